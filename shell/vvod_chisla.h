#ifndef SHELL_VVOD_CHISLA_H
#define SHELL_VVOD_CHISLA_H

#include <QChar>
#include <QString>

// The number part of a text typed into a number box, as the box takes it. "." and "," both stand for the
// decimal point and are rewritten as tochka, the locale's own, so that "20.5" and "20,5" mean 20.5 under
// every system language. A blank or the locale's group separator is refused (false, chislo left as it was):
// the box would drop it or read it as thousands, and the number would silently be another one.
bool prinyat_tekst_chisla(QString &chislo, QChar tochka, QChar razdelitel_grupp);

// The number part of a text typed into a whole-number box. A blank or group separator is refused as above
// (false). A decimal point ("." or ",") followed by digits only is taken for the time being, but the text is
// no whole number: *drob is set, and celaya_chast is the part before the point. The box then keeps the value
// it had (and shows it again when editing ends) rather than drop the point and read "2,5" as 25.
bool prinyat_tekst_celogo(const QString &chislo, QChar razdelitel_grupp, QString *celaya_chast, bool *drob);

// The number a box with `znakov` decimals holds for a value read from its text: rounded to those decimals, as
// the box rounds digits typed beyond them, and never minus zero. The box's check that refuses extra decimals
// counts the characters after the decimal point: an exponent form with no point ("1e-5", "-1e-20", "2e1")
// passes it, and the box would otherwise hold 0.00001 while it shows 0.0; one with a point counts its exponent
// among the decimals, so "1.26e1" is refused by a box with fewer than four (every box of the form has at most
// three). "-0" would be held as minus zero. A value that is no finite number comes back as it is.
double znachenie_polya(double v, int znakov);

#endif
