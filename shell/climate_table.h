#ifndef CLIMATE_TABLE_H
#define CLIMATE_TABLE_H

#include <QString>
#include <QStringList>
#include <QVector>

// One settlement row of five texts: the name ("settlement - region"), then the climate values in degrees C
// with "." as decimal point and one decimal: column 1 coldest five-day period (probability 0.92), column 2
// mean of the heating period, column 3 mean maximum of the warmest month, column 4 mean annual.
using climate_row = QVector<QString>;

// The 441 settlements of the climate table, in table order (shell/climate_data.cpp).
QVector<climate_row> climate_table_rows();

// The names (column 0) of the rows, in table order.
QStringList climate_row_names(const QVector<climate_row> &rows);

// The four climate values of a row in degrees C, read with "." as decimal point whatever the locale.
struct climate_values
{
    double table31_5 = 0;  // column 1
    double table31_12 = 0; // column 2
    double table41_5 = 0;  // column 3
    double table51_14 = 0; // column 4
};

// Finds the row whose name equals `text` exactly (case-sensitive, whole text). The scan runs over every
// row; with unique names at most one matches. Returns false and leaves `values` alone when none does.
bool climate_lookup(const QVector<climate_row> &rows, const QString &text, climate_values *values);

// The stored name of the first row, in table order, whose name equals the whole `text` under `cs`: the
// comparison of the settlement completer, given its case sensitivity. Empty when no row has that name.
QString climate_row_name(const QVector<climate_row> &rows, const QString &text, Qt::CaseSensitivity cs);

#endif
