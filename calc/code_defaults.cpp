/*
 * Picks a default ambient temperature by finding the calculation method's row in a fixed table,
 * then choosing within it by placement. Outdoors the row names only a source and the number comes
 * from the caller's climate values; elsewhere the row holds the number itself. The surface
 * temperature is a separate step function of the substance temperature alone.
 */
#include "calc/code_defaults.h"

// Source: SP 61.13330.2012, design ambient temperatures by placement and method (outdoors: SP 131.13330
// climate values of the settlement; indoors 20 °C; tunnels 40 °C).
const sp_t_n_row sp_t_n_rows[8] = {
    // method         outdoors                              indoors tunnel channel
    {metod::nptp,    sp_ulica_istochnik::table51_14,       20,     40,    -1},
    {metod::zptp,    sp_ulica_istochnik::table51_14,       20,     40,    -1},
    {metod::pkvvp,   sp_ulica_istochnik::net,              20,     -1,    -1},
    {metod::ztnp,    sp_ulica_istochnik::table41_5,        20,     -1,    -1},
    {metod::zsptv,   sp_ulica_istochnik::po_temperature,   20,     40,    -1},
    {metod::zvpdvtz, sp_ulica_istochnik::table31_5,        20,     -1,    -1},
    {metod::zvonve,  sp_ulica_istochnik::po_temperature,   20,     -1,    -1},
    {metod::pkvvpo,  sp_ulica_istochnik::table31_5,        20,     -1,    -1},
};

std::optional<double> sp_t_n_znachenie(const QString &tip_rascheta, const QString &razmeshenie,
                                       const sp_klimat &klimat, double t_v_nachalo)
{
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    for (const sp_t_n_row &r : sp_t_n_rows) {
        // A null m matches no row, so the loop runs out and the answer is empty.
        if (!m || r.m != m->m)
            continue;
        double znachenie = -1;
        if (razmeshenie == QLatin1String("na_ulice")) {
            switch (r.ulica) {
            case sp_ulica_istochnik::net: return std::nullopt;
            case sp_ulica_istochnik::table31_5: return klimat.table31_5;
            case sp_ulica_istochnik::table41_5: return klimat.table41_5;
            case sp_ulica_istochnik::table51_14: return klimat.table51_14;
            case sp_ulica_istochnik::po_temperature:
                if (t_v_nachalo >= 0)
                    return klimat.table31_5;
                // Tested again rather than left to an else: a NaN start temperature fails both
                // comparisons and gets no value.
                if (t_v_nachalo < 0)
                    return klimat.table41_5;
                return std::nullopt;
            }
        } else if (razmeshenie == QLatin1String("v_pomeshenii")) {
            znachenie = r.pomeshenie;
        } else if (razmeshenie == QLatin1String("v_tonnele")) {
            znachenie = r.tonnel;
        } else if (razmeshenie == QLatin1String("v_kanale")) {
            znachenie = r.kanal;
        }
        // Catches both a -1 cell and a placement code that matched nothing above. Outdoor climate
        // values have already returned, so -25 °C there is not taken for "no value".
        if (znachenie < 0)
            return std::nullopt;
        return znachenie;
    }
    return std::nullopt;
}

// Each limit belongs to the lower step: 500 gives 45, 150 gives 40.
double sp_t_p_znachenie(double t_v)
{
    if (t_v > 500)
        return 55;
    if (t_v > 150)
        return 45;
    return 40;
}
