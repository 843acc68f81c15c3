#ifndef CODE_DEFAULTS_H
#define CODE_DEFAULTS_H

#include <QString>

#include <optional>

#include "calc/method_table.h"

// Climate values of the chosen settlement that the ambient-temperature defaults use, °C.
struct sp_klimat
{
    double table31_5 = 0;
    double table41_5 = 0;
    double table51_14 = 0;
};

// Where an outdoor ambient temperature comes from.
enum class sp_ulica_istochnik
{
    net,                // no value: the field keeps what it holds
    table31_5,
    table41_5,
    table51_14,
    po_temperature      // table31_5 for a start temperature at or above 0 °C, table41_5 below it
};

// One method's row of the ambient-temperature defaults. A negative value means "no value".
struct sp_t_n_row
{
    metod m;
    sp_ulica_istochnik ulica;   // "na_ulice"
    double pomeshenie;          // "v_pomeshenii"
    double tonnel;              // "v_tonnele"
    double kanal;               // "v_kanale"
};

extern const sp_t_n_row sp_t_n_rows[8];

// Ambient temperature by the code for the method page and placement, °C; no value where the code gives
// none (the field then keeps its current value). t_v_nachalo is the start temperature of "zsptv" or the
// initial temperature of "zvonve"; the other methods ignore it.
std::optional<double> sp_t_n_znachenie(const QString &tip_rascheta, const QString &razmeshenie,
                                       const sp_klimat &klimat, double t_v_nachalo);

// Surface temperature of "ztnp" by the code for a substance temperature t_v, °C.
double sp_t_p_znachenie(double t_v);

#endif
