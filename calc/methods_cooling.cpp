/*
 * Finds the insulation thickness that holds a substance to a wanted end temperature, either
 * flowing through a pipe or stored in a tank. Both calculations reject bad inputs, then ask
 * storona_konechnoy_temperatury whether a formula applies, and only then derive the required
 * thermal resistance and the thickness from it.
 */
#include "calc/methods_cooling.h"

#include "calc/geometry.h"
#include "calc/solver.h"

#include <cmath>

namespace {
bool polojitelnoe(double v)
{
    return std::isfinite(v) && v > 0;
}
}

// With surroundings at 10, going from 80 to 60 needs the formula, 80 to 5 crosses the ambient
// temperature and needs no insulation, and 80 to 90 moves away from it and is impossible.
storona_konca storona_konechnoy_temperatury(double t_nachalo, double t_konec, double t_n)
{
    const double ds = t_nachalo - t_n;
    const double de = t_konec - t_n;
    if (ds == 0 || de == 0 || (ds > 0) != (de > 0))
        return storona_konca::ne_nujno;
    if (std::fabs(de) >= std::fabs(ds))
        return storona_konca::nevozmojno;
    return storona_konca::formula;
}

// Where the end temperature needs no formula, sets the result (0, or over the limit) and says false.
static bool nujna_formula(double t_nachalo, double t_konec, double t_n, tolshina_rascheta &tolshina)
{
    switch (storona_konechnoy_temperatury(t_nachalo, t_konec, t_n)) {
    case storona_konca::ne_nujno:
        return false;
    case storona_konca::nevozmojno:
        tolshina.predel = true;
        return false;
    case storona_konca::formula:
        break;
    }
    return true;
}

// At 10 outside, 90 to 50 gives K = 2 and takes the logarithm; 90 to 70 gives K = 1.33 and takes
// the mean difference, 70 / 20 = 3.5.
double zsptv_rl(double t_nachalo, double t_konec, double t_n, double l, double g, double cp)
{
    const double K = (t_nachalo - t_n) / (t_konec - t_n);
    if (K >= 2)
        return 3.6 * l / (g * cp * std::log(K));
    return 3.6 * l * ((t_nachalo + t_konec) / 2 - t_n) / (g * cp * (t_nachalo - t_konec));
}

zsptv_raschet zsptv_tolshina(double t_nachalo, double t_konec, double t_n, double g, double cp, double l,
                             double d, double alpha_n, double lambda_iz)
{
    zsptv_raschet r;
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !polojitelnoe(alpha_n) || !polojitelnoe(g)
        || !polojitelnoe(cp) || !polojitelnoe(l)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    // Must precede the division below, which would otherwise divide by zero when t_konec equals
    // t_n.
    if (!nujna_formula(t_nachalo, t_konec, t_n, r.tolshina))
        return r;
    r.K = (t_nachalo - t_n) / (t_konec - t_n);
    r.rl = zsptv_rl(t_nachalo, t_konec, t_n, l, g, cp);
    const rezultat_poiska p = poisk_forma_soprotivleniya(lambda_iz, r.rl, d, alpha_n);
    r.tolshina.result = tolshina_iz_otnosheniya(d, p.x);
    r.tolshina.predel = p.predel;
    return r;
}

zvonve_raschet zvonve_tolshina(double t_nachalo, double t_konec, double t_n, double d, double h, double z_e,
                               double z, double cp_w, double alpha_n, double lambda_iz)
{
    zvonve_raschet r;
    // The wall allowance must leave an inside to the tank.
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !(d > 2 * zvonve_b_st) || !polojitelnoe(h)
        || !polojitelnoe(z_e) || !polojitelnoe(z) || !polojitelnoe(cp_w) || !polojitelnoe(alpha_n)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    const double d_vn = d - 2 * zvonve_b_st;
    r.a = pi * d * h + pi * d * d / 4;
    // Shell plus two flat ends of end area π·d²/4 each.
    r.v_m = pi * d * d / 4 * h - pi * d_vn * d_vn / 4 * h + 2 * (pi * d * d / 4) * zvonve_b_st;
    // z_e multiplies the inner volume directly, so it is a fraction: 0.8 for 80 % full.
    r.v_w = pi * d_vn * d_vn / 4 * h * z_e;

    if (!nujna_formula(t_nachalo, t_konec, t_n, r.tolshina))
        return r;
    const double t_vm = (t_nachalo + t_konec) / 2;
    r.r_tot = 3.6 * (t_vm - t_n) * z * r.a
        / ((r.v_m * zvonve_ro_m * zvonve_cp_m + r.v_w * zvonve_ro_w * cp_w) * (t_nachalo - t_konec));
    // The wall counts as flat, so no search is needed: the outer surface's share is subtracted and
    // the rest becomes thickness.
    r.tolshina.result = (r.r_tot - 1 / alpha_n) * lambda_iz;
    return r;
}
