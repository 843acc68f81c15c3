#ifndef CALC_METHODS_SURFACE_H
#define CALC_METHODS_SURFACE_H

// Thickness by the temperature of the insulation's outer surface: "pkvvp" keeps it at or above the dew
// point of the ambient air, "ztnp" brings it to a given temperature. Flat formula from a diameter of 2 m,
// root search in the ratio form below. Temperatures °C, lengths m, lambda_iz W/(m·°C), alpha_n W/(m²·°C).

#include "calc/methods_common.h"

// Diameter from which both methods take the flat formula, m.
constexpr double d_ploskoy_poverhnosti = 2.0;

// "pkvvp": substance at t_v, ambient air at t_n with relative humidity fi (a fraction).
tolshina_rascheta pkvvp_tolshina(double t_v, double t_n, double fi, double d, double alpha_n, double lambda_iz);

// "ztnp": substance at t_v, ambient at t_n, surface temperature t_p required.
// Only a t_p strictly between t_n and t_v asks for a thickness; a t_p on the substance's side of that range
// (or at t_v) needs none, and one at or beyond the ambient temperature cannot be reached by any thickness.
tolshina_rascheta ztnp_tolshina(double t_v, double t_n, double t_p, double d, double alpha_n, double lambda_iz);

#endif
