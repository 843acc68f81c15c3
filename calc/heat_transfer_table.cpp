#include "calc/heat_transfer_table.h"

// Source: SP 61.13330.2012, heat-transfer coefficients from the insulation surface (appendix tables for
// substances at or above 20 °C and below 20 °C), as the calculator applies them per cover class.

const pokritie_klass_row pokritie_klass_rows[6] = {
    {"stal", "maliy"},
    {"bez_pokritija", "visokiy"},
    {"rekomenduetsa_zashitnoe_pokritie", "visokiy"},
    {"pvc_list", "visokiy"},
    {"steklotkan", "visokiy"},
    {"kraska", "visokiy"},
};

const alpha_n_row alpha_n_rows[8] = {
    // klass      half A  method         indoors H/V  channel wind   outdoors H/V
    {"maliy",     true,  metod::ztnp,   6,  6,       8,      false, 6,  6},
    {"maliy",     true,  std::nullopt,  6,  7,       8,      true,  0,  0},
    {"visokiy",   true,  metod::ztnp,   10, 11,      8,      false, 10, 11},
    {"visokiy",   true,  std::nullopt,  11, 12,      8,      true,  0,  0},
    {"maliy",     false, metod::pkvvp,  5,  5,       8,      false, 77, 77},
    {"maliy",     false, std::nullopt,  6,  6,       8,      true,  0,  0},
    {"visokiy",   false, metod::pkvvp,  7,  7,       8,      false, 77, 77},
    {"visokiy",   false, std::nullopt,  11, 11,      8,      true,  0,  0},
};

const alpha_n_wind_row alpha_n_wind_rows_a[4] = {
    {"сведения отсутствуют", 29, 35},
    {"5", 20, 26},
    {"10", 26, 35},
    {"15", 35, 52},
};

// Below 20 °C the orientation changes nothing.
const alpha_n_wind_row alpha_n_wind_rows_b[4] = {
    {"сведения отсутствуют", 29, 29},
    {"5", 20, 20},
    {"10", 26, 26},
    {"15", 35, 35},
};

QString koefficient_izluchenuja(const QString &pokritie)
{
    for (const pokritie_klass_row &r : pokritie_klass_rows)
        if (pokritie == QLatin1String(r.pokritie))
            return QString::fromLatin1(r.klass);
    return QString();
}

double koefficient_teplootdachi(const QString &pokritie, double t_v, const QString &razmeshenie,
                                const QString &tip_rascheta, const QString &raspolojenie,
                                const QString &sk_vetra)
{
    const QString klass = koefficient_izluchenuja(pokritie);
    if (klass.isEmpty())
        return alpha_n_bez_znacheniya;

    // 20 °C itself belongs to the upper half.
    const bool polovina_a = t_v >= 20;
    const bool h = raspolojenie == QLatin1String("raspolojenie_truboprovoda_gorizontalnoe");
    const bool v = raspolojenie == QLatin1String("raspolojenie_truboprovoda_vertikalnoe");

    // The method's own row, if it has one in this half, else the row for any other method.
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    const alpha_n_row *row = nullptr;
    for (const alpha_n_row &r : alpha_n_rows) {
        if (klass != QLatin1String(r.klass) || r.polovina_a != polovina_a)
            continue;
        if (r.m && m && *r.m == m->m) {
            row = &r;
            break;
        }
        if (!r.m && !row)
            row = &r;
    }
    if (!row)
        return alpha_n_bez_znacheniya;

    // Below 20 °C both orientations share one value.
    auto po_orientacii = [&](double zn_h, double zn_v) {
        if (!polovina_a || h)
            return zn_h;
        if (v)
            return zn_v;
        return alpha_n_bez_znacheniya;
    };

    if (razmeshenie == QLatin1String("v_pomeshenii") || razmeshenie == QLatin1String("v_tonnele"))
        return po_orientacii(row->pomeshenie_h, row->pomeshenie_v);
    if (razmeshenie == QLatin1String("v_kanale"))
        return row->kanal;
    if (razmeshenie == QLatin1String("na_ulice")) {
        if (!row->po_vetru)
            return po_orientacii(row->ulica_h, row->ulica_v);
        for (const alpha_n_wind_row &w : polovina_a ? alpha_n_wind_rows_a : alpha_n_wind_rows_b)
            if (sk_vetra == QString::fromUtf8(w.sk_vetra))
                return po_orientacii(w.h, w.v);
        return alpha_n_bez_znacheniya;
    }
    return alpha_n_bez_znacheniya;
}
