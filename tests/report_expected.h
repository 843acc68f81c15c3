#pragma once

// The report texts the report tests expect, shared by the plain functions' tests and the window's.

#include <QtTest>

namespace report_test {

// The diffusion-resistance text of each product line ("⩾ " and the factor), and the lines that have none:
// columns "line" and "mu" of a data table.
inline void diffusion_resistance_rows()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("mu");
    const char *const rows[][2] = {
        {"Corvana R1", "4500"},    {"Corvana R2", "9000"}, {"Corvana R3", "4000"},    {"Corvana R4", "10000"},
        {"Corvana R5", "9000"},    {"Corvana L1", "4500"}, {"Corvana L1/SA", "4500"}, {"Corvana L4", "5000"},
        {"Corvana L4 SA", "5000"}, {"Corvana L3", "4000"}, {"Corvana L3 SA", "4000"}, {"Corvana L3 VSA", "9000"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString(QChar(0x2A7E)) + QLatin1Char(' ') + QLatin1String(r[1]);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("case differs") << "corvana r1" << QString();
    QTest::newRow("typed by the user") << "Corvana R1 " << QString();
}

} // namespace report_test
