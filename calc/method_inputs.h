#ifndef CALC_METHOD_INPUTS_H
#define CALC_METHOD_INPUTS_H

// Codes and the operating-mode temperature that a method page's radio buttons and mode list stand for.

#include <QString>

// Wind-speed code outdoors from the check states of the four wind radios, tested in the order
// "no data", 5, 10, 15 (the last checked one counts; none checked gives the empty text).
QString kod_sk_vetra(bool net_dannyh, bool v5, bool v10, bool v15);

// Wind-speed code of any placement but outdoors.
QString kod_sk_vetra_neprimenimo();

// Orientation code: horizontal if its radio is checked, then vertical if that one is (empty if neither).
QString kod_raspolojenija(bool gorizontalnoe, bool vertikalnoe);

// Operating-hours code: more than 5000 h, then fewer than 5000 h, as above.
QString kod_chisla_chasov(bool bolee_5000, bool menee_5000);

// Operating-mode temperature in °C outdoors for the mode list's text: 40 for the summer item, 0 for the
// winter and all-year items, 40 for any other text (exact comparison).
double temperatura_rejima_na_ulice(const QString &tekst);

// Operating-mode temperature in °C for any placement but outdoors.
const double temperatura_rejima_v_pomeshenii = 40;

#endif
