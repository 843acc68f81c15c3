/*
 * Supplies the climate table, built anew on each call as one row of five texts.
 */
#include "climate_table.h"

QVector<climate_row> climate_table_rows()
{
    return {{QStringLiteral("Москва - Московская область"), "-25.0", "-14.0", "-2.2", "-6.5"}};
}
