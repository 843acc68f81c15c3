/*
 * Checks a fixed table of 441 settlements, in which a row is a name followed by four figures kept
 * as text. The names are compared with a separately written list and the rows with the data file,
 * and the figures are tested for form, range and order. The lookup tests then cover two functions:
 * climate_lookup turns an exact name into numbers, and climate_row_name turns typed text into the
 * stored spelling.
 */
#include <QtTest>

#include <QRegularExpression>

#include <cmath>

#include "climate_expected.h"
#include "shell/climate_table.h"

// The climate table as constant data, against the data file, and its lookup. The window's location field
// is tested in tst_climate_window.

namespace {

// Joins the fields into one line, used both for failure messages and for comparing a row with the
// data file. Values stay text, so "5.0" and "5" count as different.
QString row_text(const climate_row &row)
{
    return QStringList(row.toList()).join(QLatin1Char('|'));
}

} // namespace

class tst_climate : public QObject
{
    Q_OBJECT
private slots:
    // ---- the table as constant data ----

    void table_holds_441_unique_names_in_order()
    {
        const QVector<climate_row> rows = climate_table_rows();
        QCOMPARE(rows.size(), 441);
        // The expected regions are checked before the table is. Row numbers start at 1, and each
        // region must begin right after the one before it, so a gap, an overlap or a wrong count
        // in the expected data shows up here and is not blamed on the table. After the last row,
        // 441, next_row stands at 442.
        int next_row = 1;
        for (const region_rows &region : expected_regions) {
            QCOMPARE(region.first, next_row);
            QCOMPARE(region.last - region.first + 1, region.settlements.size());
            next_row = region.last + 1;
        }
        QCOMPARE(next_row, 442);
        const QStringList expected = expected_names();
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), 5);
            QVERIFY2(rows[i][0] == expected[i], qPrintable(QStringLiteral("row %1: %2").arg(i + 1).arg(rows[i][0])));
        }
        QCOMPARE(climate_row_names(rows), expected);
        // A set drops duplicates, so a size of 441 proves the names distinct. A lookup by name
        // could not tell two equal ones apart.
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), 441);
    }

    void names_use_only_the_allowed_characters()
    {
        // Cyrillic letters without yo, blank, hyphen-minus, comma, full stop and parentheses.
        const QRegularExpression allowed(QStringLiteral("^[\\x{0410}-\\x{044F} ,.()-]+$"));
        for (const climate_row &row : climate_table_rows()) {
            const QString &name = row[0];
            QVERIFY2(allowed.match(name).hasMatch(), qPrintable(name));
            // Names are matched whole, so a stray or doubled blank in the table would make a
            // settlement impossible to find by its proper spelling.
            QVERIFY2(name == name.trimmed() && !name.contains(QStringLiteral("  ")), qPrintable(name));
            // A hyphen between blanks parts the settlement from its region; a hyphen inside a name
            // has no blanks on both sides.
            QVERIFY2(name.contains(QStringLiteral(" - ")), qPrintable(name));
        }
    }

    void telling_rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("row 1") << 1 << QString::fromUtf8("Майкоп - Республика Адыгея (Адыгея)") << QStringList{"-16.0", "2.5", "30.1", "11.7"};
        QTest::newRow("row 74") << 74 << QString::fromUtf8("Терекли-Мектеб - Республика Дагестан") << QStringList{"-17.0", "1.4", "32.9", "11.6"};
        QTest::newRow("row 177") << 177 << QString::fromUtf8("Сочи - Краснодарский край") << QStringList{"-3.0", "6.6", "28.2", "14.3"};
        QTest::newRow("row 198") << 198 << QString::fromUtf8("Челюскин, мыс - Красноярский край") << QStringList{"-41.0", "-14.7", "3.1", "-14.6"};
        QTest::newRow("row 225") << 225 << QString::fromUtf8("Москва - Московская область") << QStringList{"-26.0", "-2.2", "24.5", "5.6"};
        QTest::newRow("row 326") << 326 << QString::fromUtf8("Оймякон - Республика Саха (Якутия)") << QStringList{"-59.0", "-25.2", "22.6", "-15.6"};
        QTest::newRow("row 370") << 370 << QString::fromUtf8("Арзгир - Ставропольский край") << QStringList{"-20.0", "0.3", "32.9", "10.8"};
        QTest::newRow("row 441") << 441 << QString::fromUtf8("Ярославль - Ярославская область") << QStringList{"-29.0", "-3.5", "24.6", "4.3"};
    }
    void telling_rows()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        // Row numbers in the test data count from 1, the vector from 0.
        const climate_row stored = climate_table_rows().at(row - 1);
        QCOMPARE(stored[0], name);
        QCOMPARE(QStringList(stored.mid(1).toList()), values);
    }

    // Text form, ranges (reached exactly at the ends), whole degrees in column 1, and the order
    // column 1 < column 2 < column 4 < column 3 in every row.
    void values_lie_in_their_ranges_and_order()
    {
        const QRegularExpression one_decimal(QStringLiteral("^-?\\d+\\.\\d$"));
        // Index c stands for column c + 1. Row 326 supplies the lows of columns 1, 2 and 4 and row
        // 198 that of column 3; the highs come from row 177 and, in column 3, from rows 74 and
        // 370.
        const double low[4] = {-59.0, -25.2, 3.1, -15.6};
        const double high[4] = {-3.0, 6.6, 32.9, 14.3};
        // Starting values far outside the table, so the first row replaces them.
        double seen_low[4] = {1e9, 1e9, 1e9, 1e9};
        double seen_high[4] = {-1e9, -1e9, -1e9, -1e9};
        for (const climate_row &row : climate_table_rows()) {
            double v[4];
            for (int c = 0; c < 4; ++c) {
                const QString &text = row[c + 1];
                QVERIFY2(one_decimal.match(text).hasMatch(), qPrintable(row_text(row)));
                bool ok = false;
                v[c] = text.toDouble(&ok);
                QVERIFY2(ok && v[c] >= low[c] && v[c] <= high[c], qPrintable(row_text(row)));
                seen_low[c] = std::min(seen_low[c], v[c]);
                seen_high[c] = std::max(seen_high[c], v[c]);
            }
            QVERIFY2(row[1].endsWith(QStringLiteral(".0")), qPrintable(row_text(row)));
            // The indices are one less than the column numbers. Row 1 reads -16.0 < 2.5 < 11.7 <
            // 30.1.
            QVERIFY2(v[0] < v[1] && v[1] < v[3] && v[3] < v[2], qPrintable(row_text(row)));
        }
        // The limits must be reached as well as kept, so changing the row that holds an extreme
        // fails even if the new value is within range.
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(seen_low[c], low[c]);
            QCOMPARE(seen_high[c], high[c]);
        }
    }

    // The compiled table is the repository's data file, row for row; a missing file is a failure.
    void table_matches_the_data_file()
    {
        // The macro has to expand to a string literal, since it is joined to the file name at
        // compile time.
        const QString path = QStringLiteral(CORVANA_DATA_DIR "/climate.tsv");
        QFile file(path);
        // Text mode turns Windows line ends into a single newline, so no carriage return is left
        // on the last field.
        QVERIFY2(file.open(QFile::ReadOnly | QFile::Text), qPrintable(path + QStringLiteral(": ") + file.errorString()));
        // Skipping empty parts drops the piece after the final newline, which would otherwise
        // count as a row.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeFirst(); // header
        const QVector<climate_row> rows = climate_table_rows();
        QCOMPARE(lines.size(), rows.size());
        // The first five tab-separated columns are compared; further columns in the file are
        // ignored.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(row_text(rows[i]), QStringList(lines[i].split(QLatin1Char('\t')).mid(0, 5)).join(QLatin1Char('|')));
    }

    // ---- the lookup ----

    void lookup_matches_whole_names_exactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QVector<double>>("values");
        // An empty list means that the figures are not compared. The found rows with an empty list
        // test the spelling of the name alone.
        const QVector<double> none;
        QTest::newRow("default settlement") << moscow_name << true << moscow;
        QTest::newRow("lower case") << moscow_name.toLower() << false << none;
        QTest::newRow("empty") << QString() << false << none;
        QTest::newRow("prefix only") << QString::fromUtf8("Москва") << false << none;
        QTest::newRow("trailing blank") << moscow_name + QLatin1Char(' ') << false << none;
        // Two settlements share the name Berezovo, so the region is needed to get the right
        // figures.
        QTest::newRow("Berezovo, Yugra") << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра") << true << QVector<double>{-42.0, -9.7, 21.4, -3.2};
        QTest::newRow("Berezovo, Chukotka") << QString::fromUtf8("Березово - Чукотский автономный округ") << true << QVector<double>{-50.0, -14.5, 18.3, -8.9};
        QTest::newRow("Oymyakon") << QString::fromUtf8("Оймякон - Республика Саха (Якутия)") << true << QVector<double>{-59.0, -25.2, 22.6, -15.6};
        QTest::newRow("comma in the name") << QString::fromUtf8("Лопатка, мыс - Камчатский край") << true << QVector<double>{};
        QTest::newRow("hyphen then blank") << QString::fromUtf8("Александровск- Сахалинский - Сахалинская область") << true << QVector<double>{};
        QTest::newRow("island prefix") << QString::fromUtf8("о.Беринга - Камчатский край") << true << QVector<double>{};
        QTest::newRow("island prefix with a blank") << QString::fromUtf8("о. Беринга - Камчатский край") << false << none;
    }
    void lookup_matches_whole_names_exactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QVector<double>, values);
        climate_values got;
        // No figure in the table comes near 100, so finding it afterwards shows that a failed
        // lookup wrote nothing to this field.
        got.table31_5 = 100;
        QCOMPARE(climate_lookup(climate_table_rows(), text, &got), found);
        if (!found)
            QCOMPARE(got.table31_5, 100.0); // untouched
        // The fields are listed in the table's column order, so a lookup that mixed up two columns
        // fails here.
        if (!values.isEmpty())
            QCOMPARE((QVector<double>{got.table31_5, got.table31_12, got.table41_5, got.table51_14}), values);
    }

    // The field's text is a settlement's name when it equals a row's whole name as the completer compares.
    void row_name_as_the_completer_compares_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("case_sensitive");
        QTest::addColumn<QString>("name");
        QTest::newRow("stored name") << sochi_name << false << sochi_name;
        QTest::newRow("lower case") << sochi_name.toLower() << false << sochi_name;
        QTest::newRow("upper case") << moscow_name.toUpper() << false << moscow_name;
        QTest::newRow("lower case, case-sensitive") << sochi_name.toLower() << true << QString();
        QTest::newRow("beginning only") << QString::fromUtf8("Сочи") << false << QString();
        QTest::newRow("leading blank") << QLatin1Char(' ') + sochi_name << false << QString();
        QTest::newRow("trailing blank") << sochi_name + QLatin1Char(' ') << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("Berezovo, Chukotka") << QString::fromUtf8("березово - чукотский автономный округ") << false
                                            << QString::fromUtf8("Березово - Чукотский автономный округ");
    }
    void row_name_as_the_completer_compares()
    {
        QFETCH(QString, text);
        QFETCH(bool, case_sensitive);
        QFETCH(QString, name);
        QCOMPARE(climate_row_name(climate_table_rows(), text, case_sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive),
                 name);
    }
};

// The table and its lookup need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_climate)
#include "tst_climate.moc"
