#ifndef HEAT_FLUX_TABLES_H
#define HEAT_FLUX_TABLES_H

#include "calc/heat_flux_data.h"

#include <QString>

// Which array a normative heat flux came from, and so its unit: a pipe array gives W/m (per metre of
// pipe, for the cylinder formula), a flat-surface row W/m2 (for the flat formula).
enum class heat_flux_array
{
    none, // no table applies; the flux is 0
    pipe, // W/m
    flat, // W/m2
};

struct heat_flux_result
{
    double q = 0;
    heat_flux_array array = heat_flux_array::none;
};

// One array of the standard: row-major, `rows` x `cols`, arr pointing at cell (0, 0).
struct heat_flux_table
{
    const double *arr = nullptr;
    int rows = 0;
    int cols = 0;
};

// The record of one of the arrays of calc/heat_flux_data.h.
template <int Rows, int Cols>
heat_flux_table table_of(const double (&arr)[Rows][Cols])
{
    return heat_flux_table{&arr[0][0], Rows, Cols};
}

// Linear interpolation: y00 + (x01 - x00) / (x02 - x00) * (y02 - y00).
double interpolate_linear(double x00, double x01, double x02, double y00, double y02);

// Lookup in a pipe array by temperature t (degrees C) and diameter d (mm): first in temperature on the two
// bracketing rows, then in diameter. A value equal to the first header is taken at that header; any other
// lies in the half-open bracket (H(k), H(k+1)]. A t or d outside the headers' range (or NaN) gives 0: the
// search never leaves the array.
double heat_flux_pipe_lookup(const double *arr, int rows, int cols, double t, double d);

// Lookup in the data row (row 1) of a flat-surface array by temperature t, bracketed as above; 0 outside.
double heat_flux_flat_lookup(const double *arr, int rows, int cols, double t);

// The pipe and flat-surface arrays that apply to a placement code, an operating-hours code and the sign
// of t (0 < t <= 600: tables 2 to 5; -180 <= t <= 0: tables 6 and 7). False when none applies.
bool heat_flux_tables_for(const QString &razmeshenie_objecta, const QString &chislo_chasov_raboti, double t,
                          heat_flux_table *pipe, heat_flux_table *flat);

// The normative heat-flux density for a substance temperature t (degrees C) and the diameter D (mm) with
// which the tables are entered. A rectangular duct always takes the flat-surface row; any other object
// takes the pipe array while D lies within its diameter range (3 to 1400 mm, negative temperatures 3 to
// 500 mm) and the flat-surface row above it. Below 3 mm, out of the temperature range, or for an unknown
// placement or hours code the result is 0 from no array.
heat_flux_result normative_heat_flux(const QString &razmeshenie_objecta, const QString &chislo_chasov_raboti,
                                     const QString &tip_objecta, double t, double d_mm);

#endif
