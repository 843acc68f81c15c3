/*
 * Searches settlement rows held as texts: lists their names, reads the climate values for an exact
 * name, or finds the stored spelling of a name under a chosen case sensitivity.
 */
#include "shell/climate_table.h"

QStringList climate_row_names(const QVector<climate_row> &rows)
{
    QStringList names;
    names.reserve(rows.size());
    // value(0) gives an empty string for an empty row, so name indexes still match row indexes.
    for (const climate_row &row : rows)
        names.append(row.value(0));
    return names;
}

bool climate_lookup(const QVector<climate_row> &rows, const QString &text, climate_values *values)
{
    bool found = false;
    for (const climate_row &row : rows) {
        // The size test comes first so that the at() calls below stay in range.
        if (row.size() < 5 || row.at(0) != text)
            continue;
        // QString::toDouble reads the C locale, so "-2.2" is -2.2 on a Russian desktop too.
        values->table31_5 = row.at(1).toDouble();
        values->table31_12 = row.at(2).toDouble();
        values->table41_5 = row.at(3).toDouble();
        values->table51_14 = row.at(4).toDouble();
        found = true;
    }
    return found;
}

QString climate_row_name(const QVector<climate_row> &rows, const QString &text, Qt::CaseSensitivity cs)
{
    for (const climate_row &row : rows) {
        if (!row.isEmpty() && row.at(0).compare(text, cs) == 0)
            return row.at(0);
    }
    return QString();
}
