#include "calc/tekst_chisla.h"

#include "calc/solver.h"

#include <algorithm>
#include <cmath>

QString tekst_chisla(double v, int cifr)
{
    if (!std::isfinite(v))
        return QString::fromUtf8(tekst_neverniye_dannye);
    // The general format prints -0 as "0".
    const QString obshiy = QString::number(v, 'g', cifr);
    if (!obshiy.contains(QLatin1Char('e')))
        return obshiy;
    QString t;
    if (std::fabs(v) >= 1) {
        // From 1e6 up six significant digits leave no decimals, and rounding to them would print another
        // number than the one computed (1234567 m as 1234570 m, an area rounded up to 1234567.3 m2 as less
        // than that): every digit of the whole number, and the decimals the value has, up to the 15
        // significant digits a double holds without noise.
        const int celyh = int(std::floor(std::log10(std::fabs(v)))) + 1;
        t = QString::number(v, 'f', std::max(0, 15 - celyh));
    } else {
        // Below 1e-4: decimals down to the last significant digit, counted from the exponent of the value as
        // those digits round it (with six, 9.9999996e-6 rounds to 1.00000e-05 and prints 0.00001).
        const QString eksponencialniy = QString::number(v, 'e', cifr - 1);
        const int poryadok = eksponencialniy.mid(eksponencialniy.indexOf(QLatin1Char('e')) + 1).toInt();
        t = QString::number(v, 'f', cifr - 1 - poryadok);
    }
    if (!t.contains(QLatin1Char('.')))
        return t;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString tekst_chisla(double v)
{
    return tekst_chisla(v, 6);
}

QString tekst_chisla(double v, const QString &edinica)
{
    return std::isfinite(v) ? tekst_chisla(v) + edinica : tekst_chisla(v);
}

QString tekst_s_edinicey(const QString &tekst, const QString &edinica)
{
    bool chislo = false;
    const double v = tekst.toDouble(&chislo);
    return chislo && std::isfinite(v) ? tekst + edinica : tekst;
}
