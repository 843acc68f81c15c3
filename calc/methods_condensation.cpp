#include "calc/methods_condensation.h"

#include "calc/solver.h"

#include <cmath>

double pkvvpo_nu_vozduha(double t_v)
{
    return (6e-9 * t_v * t_v * t_v + 6e-5 * t_v * t_v + 0.0974 * t_v + 13.254) / 1000000;
}

double pkvvpo_lambda_vozduha(double t_v)
{
    return (2e-9 * t_v * t_v * t_v - 4e-6 * t_v * t_v + 0.0083 * t_v + 2.4328) / 100;
}

double pkvvpo_alpha_vnutr(double w_potoka, double d, double t_v)
{
    const double nu = pkvvpo_nu_vozduha(t_v);
    return 0.018 * std::pow(w_potoka * d / nu, 0.8) * pkvvpo_lambda_vozduha(t_v) / d;
}

pkvvpo_raschet pkvvpo_tolshina(double t_v, double t_n, double fi, double w_potoka, double d, double alpha_n,
                               double lambda_iz)
{
    pkvvpo_raschet r;
    r.alpha_vnutreny = pkvvpo_alpha_vnutr(w_potoka, d, t_v);
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !(alpha_n > 0) || !std::isfinite(t_n) || !(fi >= 0)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    // The wall is never colder than the gas when the surroundings are warmer; a dry gas cannot condense.
    // Neither needs the inner coefficient, so both hold for any gas temperature. A channel of 300 m or more
    // (metres: only an absurd typed size gets there) is taken as needing no insulation either.
    if (t_n > t_v || !(fi > 0) || d >= pkvvpo_d_predel)
        return r;
    // Below about −149.7 °C the viscosity fit turns negative and the air properties have no value.
    if (!std::isfinite(r.alpha_vnutreny) || !(r.alpha_vnutreny > 0)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    r.t_int = tochka_rosy(t_v, fi);
    // A saturated gas condenses on any wall colder than itself: unreachable unless no heat leaves it.
    if (fi >= 1 || !(r.t_int < t_v)) {
        r.tolshina.predel = t_n < t_v;
        return r;
    }
    const rezultat_poiska p =
        poisk_forma_vnutrenney_poverhnosti(lambda_iz, r.t_int, t_n, r.alpha_vnutreny, d, t_v, alpha_n);
    r.tolshina.result = tolshina_iz_otnosheniya(d, p.x);
    r.tolshina.predel = p.predel;
    return r;
}
