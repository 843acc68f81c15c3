#ifndef CALC_METHODS_FREEZING_H
#define CALC_METHODS_FREEZING_H

// Thickness that keeps a standing liquid in a pipeline from freezing beyond an admissible ice share while
// the flow stops ("zvpdvtz"). Per metre of pipeline; temperatures °C, lengths m, lambda_iz W/(m·°C),
// alpha_n W/(m²·°C), heat capacity kJ/(kg·°C), stop time h.

#include "calc/methods_common.h"

constexpr double zvpdvtz_t_v_z = 0;        // freezing temperature of the liquid, °C
constexpr double zvpdvtz_stenka = 0.006;   // outer minus inner diameter of the pipe, m
constexpr double zvpdvtz_ro_m = 7800;      // wall density, kg/m³
constexpr double zvpdvtz_cp_m = 0.462;     // wall heat capacity, kJ/(kg·°C)
constexpr double zvpdvtz_ro_w = 1000;      // liquid density, kg/m³
constexpr double zvpdvtz_r_w = 334;        // latent heat of freezing, kJ/kg

struct zvpdvtz_raschet
{
    double v_m = 0;     // wall volume, m³/m
    double v_w = 0;     // liquid volume, m³/m
    double S = 0;       // sensible-heat term, kJ/(m·°C)
    double I = 0;       // ice term, kJ/(m·°C)
    double r_tot = 0;   // required linear thermal resistance, m·°C/W
    tolshina_rascheta tolshina;
};

// t_v liquid temperature when the flow stops, t_n ambient, kolvo_lda admissible ice share (a fraction),
// z stop time, cp_w liquid heat capacity, d outer diameter of the pipe.
// A liquid at or below its freezing point, or a pipe too thin for its wall, is outside the method (invalid
// data); an ambient temperature at or above the freezing point needs no insulation; every other positive
// diameter takes the root search in the resistance form.
zvpdvtz_raschet zvpdvtz_tolshina(double t_v, double t_n, double kolvo_lda, double z, double cp_w, double d,
                                 double alpha_n, double lambda_iz);

#endif
