#include "shell/pipe_sizes.h"

#include "calc/geometry.h"

#include <cmath>

namespace {

// Standard pipe sizes by material as the size list offers them (steel: DN with the outer diameter;
// copper in inches: inch size with the outer diameter; copper in mm and plastic: the outer diameter).
struct pipe_material_source
{
    const char *material;
    const char *caption;
    QVector<const char *> sizes;
};

const pipe_material_source pipe_material_sources[] = {
    {"Сталь",
     "Ду (d-наружный диаметр)<br>трубопровода, мм",
     {
        "8 (13,5)", "10 (17,2)", "15 (21,3)", "20 (26,9)", "25 (33,7)", "32 (42,4)", "40 (48,3)", "50 (54)",
        "50 (57)", "50 (59)", "50 (60)", "60 (70)", "65 (76)", "80 (88,9)", "100 (102)", "100 (108)", "100 (114)",
        "125 (133)", "150 (159)", "200 (219)", "250 (273)", "300 (325)", "300 (377)", "400 (426)", "500 (530)",
        "600 (630)", "700 (720)", "750 (750)", "800 (820)", "900 (920)", "900 (930)", "1000 (1020)", "1100 (1120)",
        "1200 (1220)", "1400 (1420)"}},
    {"Медь (мм)",
     "Наружный диаметр<br>трубопровода, мм",
     {
        "6", "8", "10", "12", "14", "15", "16", "18", "22", "25", "28", "35", "40", "42", "54", "64", "66,7", "70",
        "76,1", "80", "88,9", "108", "133", "159", "219", "267"}},
    {"Медь (дюйм)",
     "Дюйм (наружный диаметр)<br>трубопровода, мм",
     {
        "1/4 (6,35)", "5/16 (7,94)", "3/8 (9,52)", "1/2 (12,7)", "5/8 (15,87)", "3/4 (19,05)", "7/8 (22,23)",
        "1 (25,4)", "1 1/8 (28,58)", "1 3/8 (34,93)", "1 5/8 (41,28)", "2 1/8 (53,98)", "2 5/8 (66,68)",
        "2 7/8 (76,10)", "3 1/8 (79,38)", "3 5/8 (92,08)", "4 1/8 (104,8)"}},
    {"Пластик",
     "Наружный диаметр<br>трубопровода, мм",
     {
        "14", "16", "20", "25", "32", "40", "50", "63", "75", "90", "110", "150"}},
};

// Sizes whose diameter the geometry takes from a nearby size, by material: material, size text, replacement.
struct pipe_size_mapping
{
    const char *material;
    const char *size_text;
    const char *replacement;
};

const pipe_size_mapping pipe_size_mappings[] = {
    {"Медь (дюйм)", "1/2 (12,7)", "1/2 (12)"},
    {"Медь (дюйм)", "5/8 (15,87)", "5/8 (15)"},
    {"Медь (дюйм)", "3/4 (19,05)", "3/4 (18)"},
    {"Медь (дюйм)", "1 1/8 (28,58)", "1 1/8 (28)"},
    {"Медь (дюйм)", "2 7/8 (76,10)", "2 7/8 (76)"},
    {"Медь (дюйм)", "3 1/8 (79,38)", "3 1/8 (76)"},
    {"Медь (мм)", "64", "63"},
    {"Пластик", "90", "89"},
};

} // namespace

// The smallest size in mm a typed text may give: below one micrometre a figure of the size would need more
// decimals than any pipe has, and "1e-300" would print as a caption of 300 digits.
constexpr double naimenshiy_razmer_mm = 0.001;

// Reads a word of a size text as millimetres, a decimal comma as a point. QString::toDouble also accepts
// "nan", "inf" and "1e308"; such a word is no size, like any other word that is no number, and so is any size
// below the smallest or beyond the geometry's largest either way (a sign is kept, so "-57" stays -57).
static std::optional<double> size_word_to_mm(QString word)
{
    word.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !(std::fabs(value) >= naimenshiy_razmer_mm) || std::fabs(value) > naibolshiy_razmer_mm)
        return std::nullopt;
    return value;
}

const QVector<pipe_material_sizes> &pipe_material_list()
{
    static const QVector<pipe_material_sizes> list = [] {
        QVector<pipe_material_sizes> materials;
        for (const pipe_material_source &source : pipe_material_sources) {
            pipe_material_sizes entry;
            entry.material = QString::fromUtf8(source.material);
            entry.caption = QString::fromUtf8(source.caption);
            for (const char *size : source.sizes)
                entry.sizes.append(QString::fromUtf8(size));
            materials.append(entry);
        }
        return materials;
    }();
    return list;
}

const pipe_material_sizes *pipe_sizes_for_material(const QString &material)
{
    for (const pipe_material_sizes &entry : pipe_material_list()) {
        if (entry.material == material)
            return &entry;
    }
    return nullptr;
}

std::optional<double> pipe_outer_diameter_of_text(const QString &material, const QString &size_text)
{
    QString text = size_text;
    for (const pipe_size_mapping &mapping : pipe_size_mappings) {
        if (material == QString::fromUtf8(mapping.material) && text == QString::fromUtf8(mapping.size_text)) {
            text = QString::fromUtf8(mapping.replacement);
            break;
        }
    }
    // Steel "50 (57)" and copper "1 1/8 (28,58)" carry the outer diameter last; plain sizes are it alone.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    // The brackets around the diameter go.
    QString word = words.last();
    word.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return size_word_to_mm(word);
}

double pipe_outer_diameter_mm(const QString &material, const QString &size_text)
{
    return pipe_outer_diameter_of_text(material, size_text).value_or(0.0);
}

bool pipe_size_is_listed(const QString &material, const QString &size_text)
{
    const pipe_material_sizes *sizes = pipe_sizes_for_material(material);
    return sizes && sizes->sizes.contains(size_text);
}

double pipe_nominal_bore_mm(const QString &size_text)
{
    const QStringList words = size_text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0.0;
    // The bore is the first word alone: no brackets are removed, so "(57)" typed alone is no bore.
    return size_word_to_mm(words.first()).value_or(0.0);
}
