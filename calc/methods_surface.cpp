#include "calc/methods_surface.h"

#include "calc/solver.h"

#include <cmath>

namespace {

// Flat formula for d >= 2 m, else x·ln x = S with S = 2·lambda_iz/(alpha_n·d)·K; K is the dimensionless
// ratio (t_hot_side − t_surface)/(t_surface − t_other) that both methods reduce to.
tolshina_rascheta po_otnosheniyu(double K, double d, double alpha_n, double lambda_iz)
{
    tolshina_rascheta r;
    if (d >= d_ploskoy_poverhnosti) {
        r.result = lambda_iz / alpha_n * K;
        return r;
    }
    const double S = 2 * lambda_iz / (alpha_n * d) * K;
    const rezultat_poiska p = poisk_forma_otnosheniya(S);
    r.result = tolshina_iz_otnosheniya(d, p.x);
    r.predel = p.predel;
    return r;
}

}

tolshina_rascheta pkvvp_tolshina(double t_v, double t_n, double fi, double d, double alpha_n, double lambda_iz)
{
    tolshina_rascheta r;
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !(alpha_n > 0)) {
        r.dannye_verny = false;
        return r;
    }
    // A substance at or above the ambient temperature keeps its surface above the dew point.
    if (!(t_v < t_n))
        return r;
    // Dry air has no dew point.
    if (!(fi > 0))
        return r;
    const double t_r = tochka_rosy(t_n, fi);
    // Saturated air condenses on any surface colder than itself (the form's 99 % keeps t_r below t_n).
    if (!(t_r < t_n)) {
        r.predel = true;
        return r;
    }
    const double K = (t_n - t_v) / (t_n - t_r) - 1;
    return po_otnosheniyu(K, d, alpha_n, lambda_iz);
}

tolshina_rascheta ztnp_tolshina(double t_v, double t_n, double t_p, double d, double alpha_n, double lambda_iz)
{
    tolshina_rascheta r;
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !(alpha_n > 0)) {
        r.dannye_verny = false;
        return r;
    }
    // The surface lies between the substance and the ambient temperature for every thickness: it approaches
    // t_n as the insulation grows and equals neither end. Measured from the substance towards the ambient side:
    const double k_srede = t_n - t_v;     // the whole way
    const double do_pov = t_p - t_v;      // the way the surface must go
    if (k_srede == 0)
        return r;                          // no heat flows: any surface temperature is as good as none
    const double dola = do_pov / k_srede;  // 0 at the substance, 1 at the ambient temperature
    if (!(dola > 0))
        return r;                          // allowed at the substance's temperature or beyond: none needed
    if (!(dola < 1)) {
        r.predel = true;                   // at or beyond the ambient temperature: unreachable
        return r;
    }
    const double K = (t_v - t_p) / (t_p - t_n);
    return po_otnosheniyu(K, d, alpha_n, lambda_iz);
}
