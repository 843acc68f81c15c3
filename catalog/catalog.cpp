/*
 * Picks catalogue rows for a required insulation thickness and an object diameter. A key leads to
 * a line, whose flat array of text fields goes to the tube or the sheet search; both push
 * candidates into one ins_structure, which holds the latest pick and up to two earlier ones,
 * pruned at the end. Tables are in millimetres and the arguments in metres, so comparisons run on
 * rounded units. A search that finds no row thick enough still returns its last candidate, with
 * ins_finded false.
 */
#include "catalog/catalog.h"

#include <cmath>

namespace catalog {

// Whole tenths keep binary noise out of thickness comparisons: 0.0501 m becomes 501, so a 50 mm
// row, 500 tenths, falls short of it.
double tenths_of_mm(double metres)
{
    return std::round(metres * 10000.0);
}

double thickness_rest(double b, double t)
{
    // 0.12 and 0.05 give 1200 - 500 = 700, hence 0.07 m. The rest is negative when t exceeds b.
    return (tenths_of_mm(b) - tenths_of_mm(t)) / 10000.0;
}

double micrometres(double metres)
{
    return std::round(metres * 1e6);
}

bool diameter_at_most(double d, double limit)
{
    return micrometres(d) <= micrometres(limit);
}

double whole_mm(double metres)
{
    // Whole micrometres / 1000 is exact at every half millimetre, so std::round sees the true .5.
    return std::round(micrometres(metres) / 1000.0);
}

const catalog_line *find_line(const QString &key)
{
    for (const catalog_line &line : catalog_lines) {
        if (key == QString::fromUtf8(line.table_id) || key == QString::fromUtf8(line.name))
            return &line;
    }
    return nullptr;
}

const catalog_line *line_by_name(const QString &name)
{
    for (const catalog_line &line : catalog_lines) {
        if (name == QString::fromUtf8(line.name))
            return &line;
    }
    return nullptr;
}

bool is_line_name(const QString &name)
{
    return line_by_name(name) != nullptr;
}

// A table_id gives false here even for a tube line, because line_by_name compares the name only,
// unlike find_line.
bool is_tube_line(const QString &name)
{
    const catalog_line *line = line_by_name(name);
    return line && line->tube;
}

namespace {

// Moves the earlier picks one step down the alternatives and puts the new row in front.
void push(ins_structure &r, const QString &name, const QString &code, double thickness_mm, double diameter_mm)
{
    // m1 must move to m2 before the current pick overwrites it. The emptiness tests keep a blank
    // pick from being passed down as an alternative.
    if (!r.ins_tiporazmer_m1.isEmpty()) {
        r.ins_tiporazmer_m2 = r.ins_tiporazmer_m1;
        r.ins_tolshina_m2 = r.ins_tolshina_m1;
        r.ins_diametr_m2 = r.ins_diametr_m1;
    }
    if (!r.ins_tiporazmer.isEmpty()) {
        r.ins_tiporazmer_m1 = r.ins_tiporazmer;
        r.ins_tolshina_m1 = r.ins_tolshina;
        r.ins_diametr_m1 = r.ins_diametr;
    }
    r.ins_name = name;
    r.ins_tiporazmer = code;
    r.ins_tolshina = thickness_mm / 1000.0;
    r.ins_diametr = diameter_mm / 1000.0;
}

void clear_m1(ins_structure &r)
{
    r.ins_tiporazmer_m1.clear();
    r.ins_tolshina_m1 = 0;
    r.ins_diametr_m1 = 0;
}

void clear_m2(ins_structure &r)
{
    r.ins_tiporazmer_m2.clear();
    r.ins_tolshina_m2 = 0;
    r.ins_diametr_m2 = 0;
}

// Only the two lines with the longest tables keep a second, thinner alternative.
void finish_alternatives(ins_structure &r, const char *line_with_m2)
{
    if (r.ins_name != QString::fromUtf8(line_with_m2))
        clear_m2(r);
    if (r.ins_tiporazmer_m1 == r.ins_tiporazmer)
        clear_m1(r);
}

} // namespace

ins_structure poisk_ins_sortament_trubki(const QString *arr, int m, int n, double b_oi, double d_n)
{
    const double b_tenths = tenths_of_mm(b_oi);
    // A 60.4 mm object counts as 60 and takes a 60 mm tube; one of 60.5 mm counts as 61 and does
    // not.
    const double d_mm = whole_mm(d_n);
    ins_structure r;
    bool armed = true;
    for (int i = 0; i < m; ++i) {
        const QString *row = arr + i * n;
        const double thickness = row[0].toDouble();
        const double diameter = row[1].toDouble();
        // A rise in thickness against the row before, fitting or not, starts a new group; the
        // first fitting row of each group becomes a candidate. This relies on rows of equal
        // thickness standing together.
        if (i > 0 && thickness > arr[(i - 1) * n].toDouble())
            armed = true;
        if (diameter >= d_mm) {
            if (armed) {
                push(r, row[3], row[4], thickness, diameter);
                r.ins_finded = false;
                armed = false;
            }
            // The row that ends the search is normally pushed twice. With fitting rows of 30, 40
            // and 50 mm and 50 mm required, the pick and m1 are both 50 and m2 is 40;
            // finish_alternatives then clears m1, and also m2 unless the line is the one named
            // below.
            if (thickness * 10.0 >= b_tenths) {
                push(r, row[3], row[4], thickness, diameter);
                r.ins_finded = true;
                break;
            }
        }
    }
    finish_alternatives(r, "Corvana R1");
    return r;
}

ins_structure poisk_ins_sortament_listi(const QString *arr, int m, int n, double b_oi, double)
{
    const double b_tenths = tenths_of_mm(b_oi);
    ins_structure r;
    for (int i = 0; i < m; ++i) {
        const QString *row = arr + i * n;
        const double thickness = row[0].toDouble();
        // Each row is pushed once, so with 30, 40 and 50 mm and 50 mm required, m1 is 40 and m2 is
        // 30. Sheets have no diameter, hence the 0.
        push(r, row[2], row[3], thickness, 0);
        r.ins_finded = thickness * 10.0 >= b_tenths;
        if (r.ins_finded)
            break;
    }
    finish_alternatives(r, "Corvana L1");
    return r;
}

ins_structure poisk_max_diametr_ins_sortament_trubki(const QString *arr, int m, int n)
{
    ins_structure r;
    double largest = 0;
    for (int i = 0; i < m; ++i) {
        const QString *row = arr + i * n;
        const double diameter = row[1].toDouble();
        // With equal diameters the later row wins. ins_finded stays false because no thickness was
        // asked for.
        if (diameter >= largest) {
            largest = diameter;
            r.ins_name = row[3];
            r.ins_tiporazmer = row[4];
            r.ins_tolshina = row[0].toDouble() / 1000.0;
            r.ins_diametr = diameter / 1000.0;
            r.ins_finded = false;
        }
    }
    return r;
}

namespace {

// The line's own search: tube or sheet search as the line is made.
ins_structure search(const catalog_line &line, double b, double d)
{
    if (line.tube)
        return poisk_ins_sortament_trubki(line.rows, line.row_count, line.field_count, b, d);
    return poisk_ins_sortament_listi(line.rows, line.row_count, line.field_count, b, d);
}

double largest_diameter(const catalog_line &tube_line)
{
    return poisk_max_diametr_ins_sortament_trubki(tube_line.rows, tube_line.row_count, tube_line.field_count)
        .ins_diametr;
}

} // namespace

ins_structure find_values_ins(double d_n_st, double b_i, const catalog_line &line)
{
    // The unrounded diameter is checked to the micrometre, so a 60.4 mm object gets an empty
    // result when the largest tube is 60 mm. A diameter of 0 passes and fits any tube; NaN fails
    // the comparison and also returns empty. Sheet lines skip the check.
    if (line.tube && !diameter_at_most(d_n_st, largest_diameter(line)))
        return ins_structure();
    return search(line, b_i, d_n_st);
}

ins_structure find_values_ins(double d_n_st, double b_i, const QString &name_ins)
{
    const catalog_line *line = find_line(name_ins);
    return line ? find_values_ins(d_n_st, b_i, *line) : ins_structure();
}

// Goes straight to the search without the largest-diameter check of find_values_ins, so only the
// whole-millimetre comparison limits a tube's diameter.
ins_structure search_line(const QString &key, double b, double d)
{
    const catalog_line *line = find_line(key);
    return line ? search(*line, b, d) : ins_structure();
}

double largest_tube_diameter(const QString &key)
{
    const catalog_line *line = find_line(key);
    // 0 stands for an unknown key as well as for a sheet line, so callers cannot tell the two
    // apart.
    return line && line->tube ? largest_diameter(*line) : 0;
}

} // namespace catalog
