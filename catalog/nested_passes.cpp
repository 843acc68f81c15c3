/*
 * Counts passes by nesting depth and decides when an automatic choice must keep its layer-1 line.
 * Starts and ends must pair, because the depth indexes the counts. The stored decision is matched
 * against later inputs.
 */
#include "catalog/nested_passes.h"

#include <QDebug>
#include <cmath>

void uchet_prohodov::nachalo_prohoda()
{
    ++chislo;
    if (po_glubine.size() <= glubina)
        po_glubine.resize(glubina + 1);
    // Counted before the depth grows, so an outermost pass lands in slot 0.
    ++po_glubine[glubina];
    ++glubina;
}

void uchet_prohodov::konec_prohoda()
{
    --glubina;
}

bool uchet_prohodov::sloy_predel() const
{
    if (sloy < sloy_max_glubina)
        return false;
    qDebug().noquote() << "sloy_glubina: " << sloy;
    return true;
}

uchet_prohodov::metka uchet_prohodov::metka_seychas() const
{
    metka m;
    m.prohody = chislo;
    m.vibor = vibor;
    m.ruchnoy = ruchnoy;
    return m;
}

QString uchet_prohodov::derjat_liniyu(const layers::auto_input &in) const
{
    if (!in.ins_name_in.isEmpty()
        && ((sloy > 1 && liniya_smenena)
            || (in.ins_name_in == zamok_liniya && layers::same_auto_inputs(in, zamok))))
        return in.ins_name_in;
    return QString();
}

void uchet_prohodov::zapomnit_liniyu(const layers::auto_input &in, const QString &liniya)
{
    zamok_liniya = liniya;
    zamok.d = in.d;
    zamok.t_v = in.t_v;
    zamok.razmeshenie = in.razmeshenie;
    // NaN equals nothing, itself included, so the thickness comparison in same_auto_inputs fails.
    zamok.b = !liniya.isEmpty() && liniya != in.ins_name_in ? std::nan("") : in.b;
}
