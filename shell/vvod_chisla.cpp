#include "shell/vvod_chisla.h"

#include <QString>

#include <cmath>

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

bool prinyat_tekst_celogo(const QString &chislo, QChar razdelitel_grupp, QString *celaya_chast, bool *drob)
{
    *celaya_chast = chislo;
    *drob = false;
    for (int i = 0; i < chislo.size(); ++i) {
        const QChar c = chislo.at(i);
        // The points first, as for numbers with decimals.
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            for (int j = i + 1; j < chislo.size(); ++j) {
                if (!chislo.at(j).isDigit())
                    return false;
            }
            *celaya_chast = chislo.left(i);
            *drob = true;
            return true;
        }
        if (c == razdelitel_grupp || c.isSpace())
            return false;
    }
    return true;
}

double znachenie_polya(double v, int znakov)
{
    if (!std::isfinite(v))
        return v;
    // The rounding the box itself applies to a value it is given.
    const double r = QString::number(v, 'f', znakov).toDouble();
    return r == 0 ? 0.0 : r;
}
