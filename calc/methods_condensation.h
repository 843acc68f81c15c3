#ifndef CALC_METHODS_CONDENSATION_H
#define CALC_METHODS_CONDENSATION_H

// Thickness that keeps the inner wall of a pipeline or duct carrying a humid gas at or above the gas's dew
// point ("pkvvpo"). Temperatures °C, d m (the channel's diameter, on which the insulation lies too),
// velocity m/s, lambda_iz W/(m·°C), alpha_n W/(m²·°C).

#include "calc/methods_common.h"

// Kinematic viscosity of dry air at t_v, m²/s (cubic fit).
double pkvvpo_nu_vozduha(double t_v);
// Thermal conductivity of dry air at t_v, W/(m·°C) (cubic fit).
double pkvvpo_lambda_vozduha(double t_v);
// Heat-transfer coefficient from the gas to the inner wall: 0.018·Re^0.8·λ/d, Re = w·d/ν, W/(m²·°C).
double pkvvpo_alpha_vnutr(double w_potoka, double d, double t_v);

// Channel diameter, m, from which on the method gives no thickness.
constexpr double pkvvpo_d_predel = 300;

struct pkvvpo_raschet
{
    double alpha_vnutreny = 0;  // shown in its field on every call
    double t_int = 0;           // dew point of the gas, °C (0 where not needed)
    tolshina_rascheta tolshina;
};

// fi relative humidity of the gas as a fraction.
pkvvpo_raschet pkvvpo_tolshina(double t_v, double t_n, double fi, double w_potoka, double d, double alpha_n,
                               double lambda_iz);

#endif
