#ifndef CATALOG_CONDUCTIVITY_H
#define CATALOG_CONDUCTIVITY_H

// Thermal conductivity of the insulation by product line and mean temperature of the layer.

#include <QString>

// Base conductivity at 0 °C in W/(m*°C) of a product line (its catalog record); the empty name (no line chosen
// yet) counts as the first line. Sets *izvestna to false and returns 0 for a name that is no line (exact comparison).
double bazovaya_teploprovodnost(const QString &ins_name, bool *izvestna = nullptr);

// Conductivity in W/(m*°C) at the mean layer temperature t_m (°C): base * (1 + k * t_m) with the line's own
// factor k (0.0025 for every line of the range), rounded up to a whole number of 0.0001 with no tolerance;
// 0 for an unknown product line.
double teploprovodnost_izolyacii(const QString &ins_name, double t_m);

#endif
