/*
 * Finds a normative heat flux by choosing a pair of arrays for the conditions, then one of the
 * pair for the object's shape and size, then interpolating between its headers.
 * normative_heat_flux drives the path: heat_flux_tables_for fills both records, the diameter
 * column of the pipe array decides which lookup runs, and bracket finds the cells. Row 0 holds the
 * temperatures and, in a pipe array, column 0 the diameters. Nothing is kept between calls.
 */
#include "calc/heat_flux_tables.h"

namespace {

// First index k in [first, last - 1] with x == header(k) or header(k) < x <= header(k + 1); with increasing
// headers only the first header is ever caught by equality. -1 when x lies outside [header(first),
// header(last)] or is NaN, so a caller never reads past the array.
template <typename Header>
int bracket(Header header, int first, int last, double x)
{
    // Stops before last because header(k + 1) is read too. With headers 20, 50, 100 at indices 1
    // to 3, x = 20 gives 1 by equality, x = 50 also gives 1 as the upper end, and x = 51 gives 2.
    for (int k = first; k < last; ++k) {
        if (x == header(k) || (header(k) < x && x <= header(k + 1)))
            return k;
    }
    return -1;
}

bool is_indoor(const QString &razmeshenie_objecta)
{
    return razmeshenie_objecta == QLatin1String("v_pomeshenii") || razmeshenie_objecta == QLatin1String("v_kanale")
        || razmeshenie_objecta == QLatin1String("v_tonnele");
}

} // namespace

double interpolate_linear(double x00, double x01, double x02, double y00, double y02)
{
    // x00 and x02 must differ, since their difference is the divisor. For 75 between 50 and 100
    // with values 10 and 20 the result is 10 + 0.5 * 10 = 15.
    return y00 + (x01 - x00) / (x02 - x00) * (y02 - y00);
}

double heat_flux_pipe_lookup(const double *arr, int rows, int cols, double t, double d)
{
    // One header line and two values to interpolate between are the least that each direction
    // needs.
    if (!arr || rows < 3 || cols < 3)
        return 0;
    const auto cell = [arr, cols](int i, int j) { return arr[i * cols + j]; };
    // The search starts at 1 because cell (0, 0) is the corner, neither a temperature nor a
    // diameter.
    const int j = bracket([&](int k) { return cell(0, k); }, 1, cols - 1, t);
    const int i = bracket([&](int k) { return cell(k, 0); }, 1, rows - 1, d);
    if (i < 0 || j < 0)
        return 0;
    const double y_low = interpolate_linear(cell(0, j), t, cell(0, j + 1), cell(i, j), cell(i, j + 1));
    const double y_high = interpolate_linear(cell(0, j), t, cell(0, j + 1), cell(i + 1, j), cell(i + 1, j + 1));
    return interpolate_linear(cell(i, 0), d, cell(i + 1, 0), y_low, y_high);
}

double heat_flux_flat_lookup(const double *arr, int rows, int cols, double t)
{
    // Two rows are enough here: the temperatures and one row of fluxes, with no diameter to
    // interpolate over.
    if (!arr || rows < 2 || cols < 3)
        return 0;
    const auto cell = [arr, cols](int i, int j) { return arr[i * cols + j]; };
    const int j = bracket([&](int k) { return cell(0, k); }, 1, cols - 1, t);
    if (j < 0)
        return 0;
    return interpolate_linear(cell(0, j), t, cell(0, j + 1), cell(1, j), cell(1, j + 1));
}

bool heat_flux_tables_for(const QString &razmeshenie_objecta, const QString &chislo_chasov_raboti, double t,
                          heat_flux_table *pipe, heat_flux_table *flat)
{
    const bool outdoor = razmeshenie_objecta == QLatin1String("na_ulice");
    const bool indoor = is_indoor(razmeshenie_objecta);
    const bool bolee_5000 = chislo_chasov_raboti == QLatin1String("chislo_chasov_raboti_bolee_5000");
    const bool menee_5000 = chislo_chasov_raboti == QLatin1String("chislo_chasov_raboti_menee_5000");
    // Zero belongs to the negative tables, and NaN fails both ranges, so it is refused below
    // before either output is written.
    const bool positive = 0 < t && t <= 600;
    const bool negative = -180 <= t && t <= 0;
    if (!(outdoor || indoor) || !(bolee_5000 || menee_5000) || !(positive || negative))
        return false;

    // The operating hours do not affect the choice below zero, yet an unknown hours code has
    // already been refused above.
    if (negative) {
        *pipe = outdoor ? table_of(sp_61133302012_table_6_outside_t_otricatelnie_d_menee_500)
                        : table_of(sp_61133302012_table_7_inside_t_otricatelnie_d_menee_500);
        *flat = outdoor ? table_of(sp_61133302012_table_6_outside_t_otricatelnie_d_bolee_500)
                        : table_of(sp_61133302012_table_7_inside_t_otricatelnie_d_bolee_500);
    } else if (outdoor) {
        *pipe = bolee_5000 ? table_of(sp_61133302012_table_2_outside_bolee_5000_t_polojitelnie_d_menee_1400)
                           : table_of(sp_61133302012_table_3_outside_menee_5000_t_polojitelnie_d_menee_1400);
        *flat = bolee_5000 ? table_of(sp_61133302012_table_2_outside_bolee_5000_t_polojitelnie_d_bolee_1400)
                           : table_of(sp_61133302012_table_3_outside_menee_5000_t_polojitelnie_d_bolee_1400);
    } else {
        *pipe = bolee_5000 ? table_of(sp_61133302012_table_4_inside_bolee_5000_t_polojitelnie_d_menee_1400)
                           : table_of(sp_61133302012_table_5_inside_menee_5000_t_polojitelnie_d_menee_1400);
        *flat = bolee_5000 ? table_of(sp_61133302012_table_4_inside_bolee_5000_t_polojitelnie_d_bolee_1400)
                           : table_of(sp_61133302012_table_5_inside_menee_5000_t_polojitelnie_d_bolee_1400);
    }
    return true;
}

heat_flux_result normative_heat_flux(const QString &razmeshenie_objecta, const QString &chislo_chasov_raboti,
                                     const QString &tip_objecta, double t, double d_mm)
{
    heat_flux_result result;
    heat_flux_table pipe;
    heat_flux_table flat;
    if (!heat_flux_tables_for(razmeshenie_objecta, chislo_chasov_raboti, t, &pipe, &flat))
        return result;

    // The last diameter row of the pipe array: 1400 mm for positive, 500 mm for negative temperatures.
    const double d_max = pipe.arr[(pipe.rows - 1) * pipe.cols];
    const double d_min = pipe.arr[pipe.cols];
    // The shape is tested first, so a rectangular duct takes the flat row whatever its d_mm. A
    // pipe of exactly d_max stays in the pipe array; a size below d_min, or NaN, enters neither
    // branch and leaves the result at 0 with no array.
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy") || d_mm > d_max) {
        result.q = heat_flux_flat_lookup(flat.arr, flat.rows, flat.cols, t);
        result.array = heat_flux_array::flat;
    } else if (d_min <= d_mm && d_mm <= d_max) {
        result.q = heat_flux_pipe_lookup(pipe.arr, pipe.rows, pipe.cols, t, d_mm);
        result.array = heat_flux_array::pipe;
    }
    return result;
}
