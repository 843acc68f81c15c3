#ifndef HEAT_TRANSFER_TABLE_H
#define HEAT_TRANSFER_TABLE_H

#include <QString>

#include <optional>

#include "calc/method_table.h"

// Outer heat-transfer coefficient from the insulation surface to the surroundings, W/(m²·°C).
//
// One row of the table for one emissivity class, one half (substance at or above 20 °C, or below) and
// one method (none: every method that has no row of its own). Outdoors either the row's own pair
// (ob_ulica_h / ob_ulica_v) counts, or, with po_vetru set, the wind rows of the half.
struct alpha_n_row
{
    const char *klass;        // "maliy" (low emissivity: steel) or "visokiy" (high)
    bool polovina_a;          // true: substance temperature at least 20 °C
    std::optional<metod> m;   // the method with a row of its own, or none for any other method
    double pomeshenie_h;      // indoors and in a tunnel, horizontal
    double pomeshenie_v;      // indoors and in a tunnel, vertical
    double kanal;             // in a channel
    bool po_vetru;            // outdoors: take the wind rows
    double ulica_h;           // outdoors without the wind rows, horizontal
    double ulica_v;           // outdoors without the wind rows, vertical
};

struct alpha_n_wind_row
{
    const char *sk_vetra;     // wind-speed code
    double h;
    double v;
};

struct pokritie_klass_row
{
    const char *pokritie;     // cover code
    const char *klass;
};

extern const alpha_n_row alpha_n_rows[8];
extern const alpha_n_wind_row alpha_n_wind_rows_a[4];
extern const alpha_n_wind_row alpha_n_wind_rows_b[4];
extern const pokritie_klass_row pokritie_klass_rows[6];

// Coefficient where no row gives one (unknown cover, placement, orientation or wind code).
constexpr double alpha_n_bez_znacheniya = 77;

// Emissivity class of a cover code: "maliy", "visokiy" or "" for an unknown code.
QString koefficient_izluchenuja(const QString &pokritie);

// The coefficient for a cover code, the substance temperature of the last method run (°C), the placement,
// the method, the orientation and the wind-speed codes.
double koefficient_teplootdachi(const QString &pokritie, double t_v, const QString &razmeshenie,
                                const QString &tip_rascheta, const QString &raspolojenie,
                                const QString &sk_vetra);

#endif
