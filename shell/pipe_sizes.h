#ifndef PIPE_SIZES_H
#define PIPE_SIZES_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The standard pipe sizes of one pipe material and the caption shown beside the size list.
struct pipe_material_sizes
{
    QString material;  // text of the material list, e.g. "Сталь"
    QStringList sizes; // size texts in list order; numbers use a decimal comma, diameters in mm
    QString caption;   // rich text for lbl_d_n_st ("<br>" breaks the line)
};

// The four materials in the order of the material list: steel, copper (mm), copper (inch), plastic.
const QVector<pipe_material_sizes> &pipe_material_list();

// The sizes of the material whose name equals `material` exactly, or nullptr for any other text.
const pipe_material_sizes *pipe_sizes_for_material(const QString &material);

// Outer diameter in mm of a size text of the material `material`, as the geometry reads it: a few sizes are
// first mapped to a nearby size; then the last blank-separated word, without brackets and with "," read as
// ".", is the diameter. None when the text holds no size: an empty text, blanks only, or a last word that is
// no number, lies below one micrometre (0.001 mm) or beyond 100,000,000 mm either way.
std::optional<double> pipe_outer_diameter_of_text(const QString &material, const QString &size_text);

// The same diameter, 0 for a text that holds no size.
double pipe_outer_diameter_mm(const QString &material, const QString &size_text);

// Whether a text is one of the sizes the size list of the material `material` offers, exactly as it words
// it; none for any other material text.
bool pipe_size_is_listed(const QString &material, const QString &size_text);

// Nominal bore DN in mm of a steel size text: its first blank-separated word, "," read as ".".
// An empty text, blanks only, or a first word that is no number, lies below 0.001 mm or beyond
// 100,000,000 mm either way give 0.
double pipe_nominal_bore_mm(const QString &size_text);

#endif
