#ifndef CATALOG_H
#define CATALOG_H

#include <QString>

#include "catalog/catalog_data.h"
#include "catalog/ins_structure.h"

// Size search over the product tables. Plain functions of their arguments and the constant tables.
namespace catalog {

// Layer kinds of ins_structure::ins_tip.
inline const QString kind_trubki = QStringLiteral("trubki");
inline const QString kind_listi = QStringLiteral("listi");

// Thicknesses are compared and subtracted on the grid of whole tenths of a millimetre: the engine hands
// thicknesses rounded up to 0.1 mm, and 0.050 - 0.030 must stay 20.0 mm, not 19.999...
double tenths_of_mm(double metres);
// b - t in metres, computed on the tenths grid.
double thickness_rest(double b, double t);
// Diameters are compared in whole micrometres, so that d + 2*t = 0.15900000000000003 still counts as 159 mm.
double micrometres(double metres);
bool diameter_at_most(double d, double limit);
// A diameter in metres as whole millimetres, halves away from zero, taken from the micrometre grid: the
// 57.5 mm of 0.0315 + 2*0.013 = 0.057499999999999996 gives 58, not 57.
double whole_mm(double metres);

// Table by its identifier ("tbl_ins_corvana_r1") or its line name ("Corvana R1"); nullptr for any other key.
const catalog_line *find_line(const QString &key);
// Line by its name exactly (not by table identifier); nullptr for any other text.
const catalog_line *line_by_name(const QString &name);
// True for the twelve line names exactly (not for table identifiers).
bool is_line_name(const QString &name);
// True for the five tube lines "Corvana R1" .. "Corvana R5".
bool is_tube_line(const QString &name);

// Tube search: the first row whose inner diameter fits d_n (m, rounded to whole mm) and whose thickness
// covers b_oi (m); failing that the candidate of the thickest group that fits, ins_finded false.
ins_structure poisk_ins_sortament_trubki(const QString *arr, int m, int n, double b_oi, double d_n);
// Sheet search: the first row whose thickness covers b_oi, else the thickest row; d_n is not used.
ins_structure poisk_ins_sortament_listi(const QString *arr, int m, int n, double b_oi, double d_n);
// Row of a tube table with the largest inner diameter (the last of equal rows).
ins_structure poisk_max_diametr_ins_sortament_trubki(const QString *arr, int m, int n);
// Look-up by table identifier or line name: the line's search for layer thickness b_i on diameter d_n_st,
// or a cleared record when the key names no line or the tube line's largest tube is smaller than d_n_st.
ins_structure find_values_ins(double d_n_st, double b_i, const QString &name_ins);
// The same for a line already at hand.
ins_structure find_values_ins(double d_n_st, double b_i, const catalog_line &line);

// The search of one line by key (tube or sheet search as the line is made), without the size check of
// find_values_ins; a cleared record for an unknown key.
ins_structure search_line(const QString &key, double b, double d);
// Largest inner diameter (m) of a tube line, 0 for sheets and unknown keys.
double largest_tube_diameter(const QString &key);

} // namespace catalog

#endif
