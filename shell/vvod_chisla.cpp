#include "shell/vvod_chisla.h"

bool prinyat_tekst_chisla(QString &chislo, QChar tochka, QChar razdelitel_grupp)
{
    QString tekst = chislo;
    // The points first: under English "," and under German "." are the group separator as well.
    for (QChar &c : tekst) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = tochka;
        else if (c == razdelitel_grupp || c.isSpace())
            return false;
    }
    chislo = tekst;
    return true;
}
