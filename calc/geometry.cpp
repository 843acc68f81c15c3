/*
 * Converts between millimetre sizes and metres: sides of 200 and 300 mm give 0.24 m.
 */
#include "calc/geometry.h"

#include "calc/tekst_chisla.h"

double ekvivalentniy_diametr_m(double h_mm, double b_mm)
{
    return 2 * h_mm * b_mm / (h_mm + b_mm) / 1000;
}

QString podpis_diametra(double d_m)
{
    return QStringLiteral("d = ") + tekst_chisla(d_m * 1000, QStringLiteral(" мм"));
}
