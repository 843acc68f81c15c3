#pragma once

// The twelve normed heat-flux arrays by the table number of the standard, shared by the table's tests and
// the window's.

#include "calc/heat_flux_tables.h"

namespace heat_flux_test {

// The pipe array or the flat-surface array of the table of that number (2 to 7); an empty table otherwise.
inline heat_flux_table standard_table(int number, bool flat)
{
    switch (number) {
    case 2:
        return flat ? table_of(sp_61133302012_table_2_outside_bolee_5000_t_polojitelnie_d_bolee_1400)
                    : table_of(sp_61133302012_table_2_outside_bolee_5000_t_polojitelnie_d_menee_1400);
    case 3:
        return flat ? table_of(sp_61133302012_table_3_outside_menee_5000_t_polojitelnie_d_bolee_1400)
                    : table_of(sp_61133302012_table_3_outside_menee_5000_t_polojitelnie_d_menee_1400);
    case 4:
        return flat ? table_of(sp_61133302012_table_4_inside_bolee_5000_t_polojitelnie_d_bolee_1400)
                    : table_of(sp_61133302012_table_4_inside_bolee_5000_t_polojitelnie_d_menee_1400);
    case 5:
        return flat ? table_of(sp_61133302012_table_5_inside_menee_5000_t_polojitelnie_d_bolee_1400)
                    : table_of(sp_61133302012_table_5_inside_menee_5000_t_polojitelnie_d_menee_1400);
    case 6:
        return flat ? table_of(sp_61133302012_table_6_outside_t_otricatelnie_d_bolee_500)
                    : table_of(sp_61133302012_table_6_outside_t_otricatelnie_d_menee_500);
    case 7:
        return flat ? table_of(sp_61133302012_table_7_inside_t_otricatelnie_d_bolee_500)
                    : table_of(sp_61133302012_table_7_inside_t_otricatelnie_d_menee_500);
    }
    return {};
}

} // namespace heat_flux_test
