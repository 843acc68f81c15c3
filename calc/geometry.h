#ifndef CALC_GEOMETRY_H
#define CALC_GEOMETRY_H

// Object geometry in metres from the dimensions the geometry pages take (millimetres or metres).

#include <QString>

// The one π of the program: circumferences, cross-sections and areas of pipes, ducts and tanks.
constexpr double pi = 3.14159265358979323846;

// The largest size in mm a typed text may give, the geometry boxes' own maximum: a pipe of a larger size
// reads as a text with no number. Areas and quantities of sizes beyond it can overflow to infinity.
constexpr double naibolshiy_razmer_mm = 1e8;

// The object as the window hands it to the rules (layer consumption, accessories, the report's size row):
// its type code and its dimensions in metres. Each type has its own fields; the others are not read.
struct geometriya_obekta
{
    QString tip_objecta;                  // object-type code
    double d_truboprovoda = 0;            // pipe or round duct: outer diameter
    double l_truboprovoda = 0;            // pipe or round duct: length
    double h_vozduhovod_pramougolniy = 0; // rectangular duct: height, width and length
    double b_vozduhovod_pramougolniy = 0;
    double l_vozduhovod_pramougolniy = 0;
    double d_rezervuar = 0;               // tank: diameter and height
    double h_rezervuar = 0;
};

// Equivalent diameter in m of a rectangular duct's cross-section with sides h and b in mm: 2*h*b/(h+b)/1000.
double ekvivalentniy_diametr_m(double h_mm, double b_mm);

// Caption under the pipe's size box for the outer diameter d in m: "d = <mm> мм".
QString podpis_diametra(double d_m);

#endif
