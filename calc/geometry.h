#ifndef CALC_GEOMETRY_H
#define CALC_GEOMETRY_H

// Object geometry in metres from the dimensions the geometry pages take (millimetres or metres).

#include <QString>

// The one π of the program: circumferences, cross-sections and areas of pipes, ducts and tanks.
constexpr double pi = 3.14159265358979323846;

// Equivalent diameter in m of a rectangular duct's cross-section with sides h and b in mm: 2*h*b/(h+b)/1000.
double ekvivalentniy_diametr_m(double h_mm, double b_mm);

// Caption under the pipe's size box for the outer diameter d in m: "d = <mm> мм".
QString podpis_diametra(double d_m);

#endif
