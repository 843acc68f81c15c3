#ifndef CLIMATE_TABLE_H
#define CLIMATE_TABLE_H

#include <QString>
#include <QVector>

// One settlement row: name and four climate values as text.
using climate_row = QVector<QString>;

// The settlements of the climate table, in table order.
QVector<climate_row> climate_table_rows();

#endif
