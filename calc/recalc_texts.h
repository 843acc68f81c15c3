#ifndef CALC_RECALC_TEXTS_H
#define CALC_RECALC_TEXTS_H

// Texts of one recalculation pass: the cover code of the cover list's text and the method captions.

#include <QString>

// Cover code of an item text of the cover list (exact comparison); the empty text for any other text.
QString kod_pokritija(const QString &tekst);

// Caption of a method for the result page: first line, "<br>", second line; empty for an unknown code.
QString podpis_metoda(const QString &tip_rascheta);

#endif
