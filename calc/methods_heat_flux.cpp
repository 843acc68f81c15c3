#include "calc/methods_heat_flux.h"
#include "calc/solver.h"

forma_q forma_nptp(bool iz_trubnogo_massiva, bool iz_ploskogo_massiva, double d, bool pramougolniy_vozduhovod)
{
    if (iz_trubnogo_massiva)
        return d > 0 ? forma_q::cilindr : forma_q::net;
    if (iz_ploskogo_massiva)
        return forma_q::ploskaya;
    if (d > 1.4 || pramougolniy_vozduhovod)
        return forma_q::ploskaya;
    if (d > 0)
        return forma_q::cilindr;
    return forma_q::net;
}

forma_q forma_zptp(double d)
{
    if (d >= 2)
        return forma_q::ploskaya;
    if (d > 0)
        return forma_q::cilindr;
    return forma_q::net;
}

tolshina_po_q tolshina_po_plotnosti_potoka(double t_v, double t_n, double q, double d, double alpha_n,
                                          double lambda_iz, forma_q forma)
{
    tolshina_po_q r;
    if (t_v == t_n)
        return r;
    // q is a magnitude: a cold object needs the thickness of the mirrored temperature difference.
    // A q of 0 turns into -0 here, so the quotient below is +inf for either sign of t_v - t_n.
    if (t_v < t_n)
        q = -q;
    const double R_L = (t_v - t_n) / q;
    if (forma == forma_q::ploskaya) {
        r.result = lambda_iz * (R_L - 1 / alpha_n);
        r.forma = forma;
    } else if (forma == forma_q::cilindr) {
        const rezultat_poiska poisk = poisk_forma_soprotivleniya(lambda_iz, R_L, d, alpha_n);
        r.result = tolshina_iz_otnosheniya(d, poisk.x);
        r.predel = poisk.predel;
        r.forma = forma;
    }
    return r;
}
