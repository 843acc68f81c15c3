#ifndef SHELL_VVOD_CHISLA_H
#define SHELL_VVOD_CHISLA_H

#include <QChar>
#include <QString>

// The number part of a text typed into a number box, as the box takes it. "." and "," both stand for the
// decimal point and are rewritten as tochka, the locale's own, so that "20.5" and "20,5" mean 20.5 under
// every system language. A blank or the locale's group separator is refused (false, chislo left as it was):
// the box would drop it or read it as thousands, and the number would silently be another one.
bool prinyat_tekst_chisla(QString &chislo, QChar tochka, QChar razdelitel_grupp);

#endif
