#ifndef CALC_METHODS_COOLING_H
#define CALC_METHODS_COOLING_H

// Thickness by an allowed change of the substance's temperature towards the ambient one: "zsptv" along a
// pipeline or duct with a mass flow, "zvonve" in a tank over a storage time. Temperatures °C, lengths m,
// lambda_iz W/(m·°C), alpha_n W/(m²·°C), mass flow kg/h, heat capacities kJ/(kg·°C), times h.

#include "calc/methods_common.h"

// Where the end temperature lies, seen from the start temperature and the ambient one.
enum class storona_konca
{
    ne_nujno,      // nothing to keep: start at the ambient temperature, or end at it or beyond it
    nevozmojno,    // end not closer to the ambient temperature than the start: no thickness holds it
    formula        // end strictly between start and ambient: the method's formula applies
};

// The same judgement for hot and cold substances: with ds = start − ambient and de = end − ambient,
// ds = 0 or de = 0 or de of the other sign: ne_nujno; |de| >= |ds| with the same sign: nevozmojno.
storona_konca storona_konechnoy_temperatury(double t_nachalo, double t_konec, double t_n);

// ---- "zsptv" ----

struct zsptv_raschet
{
    double K = 0;               // (t_nachalo − t_n)/(t_konec − t_n)
    double rl = 0;              // required linear thermal resistance, m·°C/W
    tolshina_rascheta tolshina;
};

// 3.6 turns kg/h · kJ/(kg·°C) into W/°C. Logarithmic form for K >= 2, linear form below.
double zsptv_rl(double t_nachalo, double t_konec, double t_n, double l, double g, double cp);

// Root search in the resistance form on the object's diameter d for any d > 0.
zsptv_raschet zsptv_tolshina(double t_nachalo, double t_konec, double t_n, double g, double cp, double l,
                             double d, double alpha_n, double lambda_iz);

// ---- "zvonve" ----

// Wall of the tank and stored substance.
constexpr double zvonve_b_st = 0.010;   // wall thickness, m
constexpr double zvonve_ro_m = 7800;    // wall density, kg/m³
constexpr double zvonve_cp_m = 0.462;   // wall heat capacity, kJ/(kg·°C)
constexpr double zvonve_ro_w = 1000;    // substance density, kg/m³

struct zvonve_raschet
{
    double a = 0;               // heat-releasing surface: shell and one end, m²
    double v_m = 0;             // steel of the shell and both ends, m³
    double v_w = 0;             // stored substance, m³
    double r_tot = 0;           // required thermal resistance of the insulated surface, m²·°C/W
    tolshina_rascheta tolshina;
};

// d and h outer diameter and height of the tank, z_e filling as a fraction, z storage time in h.
zvonve_raschet zvonve_tolshina(double t_nachalo, double t_konec, double t_n, double d, double h, double z_e,
                               double z, double cp_w, double alpha_n, double lambda_iz);

#endif
