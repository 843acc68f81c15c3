#include "calc/methods_freezing.h"

#include "calc/geometry.h"
#include "calc/solver.h"

#include <cmath>

zvpdvtz_raschet zvpdvtz_tolshina(double t_v, double t_n, double kolvo_lda, double z, double cp_w, double d,
                                 double alpha_n, double lambda_iz)
{
    zvpdvtz_raschet r;
    if (!dannye_dla_tolshiny_verny(d, lambda_iz) || !(alpha_n > 0) || !(cp_w > 0) || !(z >= 0)
        || !(kolvo_lda >= 0) || !std::isfinite(t_v) || !std::isfinite(t_n)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    // Already at the freezing point: there is no cooling phase to size against.
    if (!(t_v > zvpdvtz_t_v_z)) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    // A pipe whose wall allowance leaves no bore holds no liquid.
    const double d_vn = d - zvpdvtz_stenka;
    if (d_vn < 0) {
        r.tolshina.dannye_verny = false;
        return r;
    }
    // No frost: the liquid never reaches its freezing point.
    if (!(t_n < zvpdvtz_t_v_z))
        return r;

    r.v_m = pi * d * d / 4 - pi * d_vn * d_vn / 4;
    r.v_w = pi * d_vn * d_vn / 4;
    r.S = 2 * (t_v - zvpdvtz_t_v_z) * (r.v_w * zvpdvtz_ro_w * cp_w + r.v_m * zvpdvtz_ro_m * zvpdvtz_cp_m)
        / (t_v + zvpdvtz_t_v_z - 2 * t_n);
    r.I = kolvo_lda * r.v_w * zvpdvtz_ro_w * zvpdvtz_r_w / (zvpdvtz_t_v_z - t_n);
    // 3.6: hours and kJ into seconds and J.
    r.r_tot = 3.6 * z / (r.S + r.I);

    const rezultat_poiska p = poisk_forma_soprotivleniya(lambda_iz, r.r_tot, d, alpha_n);
    r.tolshina.result = tolshina_iz_otnosheniya(d, p.x);
    r.tolshina.predel = p.predel;
    return r;
}
