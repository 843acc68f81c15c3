/*
 * Turns the insulation layers and the object's geometry into amounts of glue, tape, clips, paint
 * and cladding. raschet_aksessuarov_itog gets the unrounded parts from
 * raschet_chastey_aksessuarov, which walks the layers from inner to outer, then picks the seams by
 * the options, applies the reserve factors and rounds up. Rounding comes last, on the summed
 * amounts, so it does not pile up layer by layer. No state is kept between calls.
 */
#include "report/accessories.h"

#include "calc/geometry.h"
#include "calc/tekst_chisla.h"
#include "catalog/catalog.h"

#include <cmath>

namespace {

// Relative size of the binary noise that rounding up must not turn into one more unit.
const double dopusk_shuma = 1e-9;

bool truba_ili_krugliy(const QString &tip)
{
    return tip == QLatin1String("truboprovod") || tip == QLatin1String("vozduhovod_krugliy");
}

// The seams as the summary names them: " продольные швы + поперечные швы"; empty for none.
QString tekst_shvov_itoga(const QStringList &nazvaniya)
{
    return nazvaniya.isEmpty() ? QString() : QStringLiteral(" ") + nazvaniya.join(QStringLiteral(" + "));
}

} // namespace

double okruglenie_vverh(double x)
{
    // NaN and infinity come back unchanged, as there is no whole number to round them to.
    if (!std::isfinite(x))
        return x;
    const double celoe = std::round(x);
    // The tolerance is absolute up to 1 and relative above it. So 12.3 gives 13, while 5e-10 gives
    // 0. From about 5e8 the tolerance reaches one half, and every value goes to the nearest whole
    // number.
    if (std::fabs(x - celoe) <= dopusk_shuma * std::max(1.0, std::fabs(x)))
        return celoe;
    return std::ceil(x);
}

double okruglenie_vverh_do_desyatyh(double x)
{
    // For example 1.21 becomes 12.1, then 13, then 1.3.
    return okruglenie_vverh(x * 10) / 10;
}

QStringList nazvaniya_shvov(bool po_ploshadi, bool prod, bool poper)
{
    QStringList nazvaniya;
    if (po_ploshadi)
        nazvaniya << QStringLiteral("по площади");
    if (prod)
        nazvaniya << QStringLiteral("продольные швы");
    if (poper)
        nazvaniya << QStringLiteral("поперечные швы");
    return nazvaniya;
}

bool sloy_prisutstvuet(const QString &tip_objecta, const ins_structure &sloy)
{
    // A record without a product line is no layer, whatever numbers a manual pass left in it.
    if (sloy.ins_name.isEmpty())
        return false;
    if (truba_ili_krugliy(tip_objecta))
        return sloy.ins_diametr_dla_rascheta > 0;
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy") || tip_objecta == QLatin1String("rezervuar"))
        return sloy.ins_tolshina > 0;
    // An unknown object type has no layers, so all its quantities stay zero.
    return false;
}

aksessuary_chasti raschet_chastey_aksessuarov(const aksessuary_vhod &v)
{
    aksessuary_chasti c;
    const geometriya_obekta &g = v.geometriya;
    const QString &tip = g.tip_objecta;
    double s_do = 0;   // S(k-1): summed thickness of the layers below layer k
    double kt = 0;     // divisor of the transverse-seam tape: 2 for tubes, 1 for sheets

    // The order of v.sloi matters: s_do grows from layer to layer, and paint and cladding keep the
    // values of the last present layer.
    for (const ins_structure &sloy : v.sloi) {
        const double b = sloy.ins_tolshina;
        const double d_k = sloy.ins_diametr_dla_rascheta;
        const double s_k = s_do + b;   // S(k)
        s_do = s_k;

        // kt outlives the iteration: a layer of another kind keeps the divisor set by a layer
        // before it.
        if (truba_ili_krugliy(tip)) {
            if (sloy.ins_tip == catalog::kind_trubki)
                kt = 2;
            else if (sloy.ins_tip == catalog::kind_listi)
                kt = 1;
        }
        if (!sloy_prisutstvuet(tip, sloy))
            continue;

        if (truba_ili_krugliy(tip)) {
            const double l = g.l_truboprovoda;
            // Outer diameter of this layer: 0.1 m with 0.02 m of insulation gives 0.14 m.
            const double d_nar = d_k + 2 * b;
            c.rashod_kley_ploshad += pi * d_k * l * 2;
            c.rashod_kley_prodolniy += b * l * 2;
            // The bracket is the area of the layer's end ring, taken once per metre of length,
            // since the 2 / 2 cancels out. With diameters 0.1 and 0.14 the ring is about 0.00754
            // m2, so 10 m give 0.0754 m2.
            c.rashod_kley_poperechniy += (pi * d_nar * d_nar / 4 - pi * d_k * d_k / 4) * l * 2 / 2;
            c.rashod_lenta_prodolniy += l;
            // One turn around the outside per metre for sheets, half as much for tubes: at 0.14 m
            // over 10 m that is about 4.4 m or 2.2 m.
            c.rashod_lenta_poperechniy += pi * d_nar * l / kt;
            // This comes to 7 clips per metre, 5 l plus 2 l, so 70 for 10 m.
            c.rashod_klipsi += l * 5 + l / 2 * 4;
            // Assigned, not added: each present layer overwrites the one below, because only the
            // outermost surface is painted or clad. Paint is half a litre per square metre.
            c.rashod_kraska = pi * d_nar * l / 2;
            c.rashod_pokritie = pi * d_nar * l;
        } else if (tip == QLatin1String("vozduhovod_pramougolniy")) {
            const double h = g.h_vozduhovod_pramougolniy;
            const double w = g.b_vozduhovod_pramougolniy;
            const double l = g.l_vozduhovod_pramougolniy;
            const double s_nije = s_k - b;   // S(k-1)
            const double d_nar = d_k + 2 * b;
            // Insulation on both sides lengthens each side of the section by 2 * S(k). For 0.2 x
            // 0.3 m under 0.05 m the perimeter is 2 * (0.5 + 0.2) = 1.4 m.
            const double perimetr = 2 * (h + w + 4 * s_k);
            c.rashod_kley_ploshad += (h + w + 2 * s_nije) * 2 * l * 2;
            c.rashod_kley_prodolniy += b * l * 2;
            c.rashod_kley_poperechniy += (pi * d_nar * d_nar / 4 - pi * d_k * d_k / 4) * l * 2 / 2;
            c.rashod_lenta_prodolniy += l;
            c.rashod_lenta_poperechniy += perimetr * l;
            c.rashod_klipsi += l * 5 + perimetr * l * 4;
            c.rashod_kraska = perimetr * l / 2;
            c.rashod_pokritie = perimetr * l;
        } else if (tip == QLatin1String("rezervuar")) {
            const double d = g.d_rezervuar;
            const double h = g.h_rezervuar;
            const double d_izol = d + 2 * s_k;   // diameter over the insulation so far
            // Cladding and paint cover the shell and one end, both on the insulated diameter: the end is
            // the area pi*D^2/4 (not the length pi*D).
            const double ploshad = pi * d_izol * d_izol / 4 + pi * d_izol * h;
            c.rashod_kley_ploshad += pi * d_k * h * 2 + pi * d * d / 4 * 2 * 2;
            // Amounts to one vertical seam per metre of the tank's circumference, each h high and
            // b wide, counted twice. With d = 2, h = 3 and b = 0.05 that is about 1.88 m2.
            c.rashod_kley_prodolniy += b * h * 2 * pi * d;
            c.rashod_kley_poperechniy += b * h * 2;
            c.rashod_lenta_prodolniy += h * pi * d;
            c.rashod_lenta_poperechniy += pi * d_izol * h + pi * d * d / 4 * 2;
            c.rashod_klipsi += h * pi * d * 5 + pi * d_izol * h * 5;
            c.rashod_kraska = ploshad / 2;
            c.rashod_pokritie = ploshad;
        }
    }
    return c;
}

aksessuary_itog raschet_aksessuarov_itog(const aksessuary_vhod &v)
{
    aksessuary_itog r;
    r.chasti = raschet_chastey_aksessuarov(v);
    const aksessuary_chasti &c = r.chasti;
    const aksessuary_nastroyki &n = v.nastroyki;
    const double ka = n.kt_zapasa_akses;
    const double kc = n.kt_zapasa_ti_pokr;

    // Areas of the checked seams are added first, so glue is rounded up once for the whole job.
    double kley = 0;
    if (n.kley_ploshad)
        kley += c.rashod_kley_ploshad;
    if (n.kley_prod)
        kley += c.rashod_kley_prodolniy;
    if (n.kley_poper)
        kley += c.rashod_kley_poperechniy;
    // 1.1 l of glue per 4 m2 of surface or seam, in litres to tenths
    r.kley = okruglenie_vverh(kley * 1.1 / 4 * 10 * ka) / 10;
    r.rashod_kley_text = tekst_shvov_itoga(nazvaniya_shvov(n.kley_ploshad, n.kley_prod, n.kley_poper));

    double lenta = 0;
    if (n.lenta_prod)
        lenta += c.rashod_lenta_prodolniy;
    if (n.lenta_poper)
        lenta += c.rashod_lenta_poperechniy;
    // Tape is rounded to whole metres, unlike glue, paint and cladding, which go to tenths.
    r.lenta = okruglenie_vverh(lenta * ka);
    // Tape has no by-area option, hence the fixed false.
    r.rashod_lenta_text = tekst_shvov_itoga(nazvaniya_shvov(false, n.lenta_prod, n.lenta_poper));

    r.klipsi = okruglenie_vverh((n.klipsi_ispolzovat ? c.rashod_klipsi : 0) * ka);
    // Paint and cladding are both computed whatever the cover is; tekst_rashoda_pokritija later
    // picks the one to show.
    r.kraska = okruglenie_vverh(c.rashod_kraska * 10 * ka) / 10;
    r.pokritie = okruglenie_vverh(c.rashod_pokritie * kc * 10) / 10;
    return r;
}

bool tekst_rashoda_pokritija(const QString &pokritie, const aksessuary_itog &itog, QString *text)
{
    // Paint is shown in litres, the other covers in square metres. A new cover code has to be
    // added to this chain, or its quantity is not shown.
    if (pokritie == QLatin1String("bez_pokritija")) {
        *text = QStringLiteral("-");
    } else if (pokritie == QLatin1String("kraska")) {
        *text = tekst_chisla(itog.kraska, QStringLiteral(" л"));
    } else if (pokritie == QLatin1String("stal") || pokritie == QLatin1String("pvc_list")
               || pokritie == QLatin1String("steklotkan")
               || pokritie == QLatin1String("rekomenduetsa_zashitnoe_pokritie")) {
        *text = tekst_chisla(itog.pokritie, QStringLiteral(" м2"));
    } else {
        return false;
    }
    return true;
}
