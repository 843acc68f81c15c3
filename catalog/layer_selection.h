#ifndef LAYER_SELECTION_H
#define LAYER_SELECTION_H

#include <QString>
#include <QStringList>

#include "calc/geometry.h"
#include "catalog/ins_structure.h"

// Choice of the insulation layers, their size texts, read-back and consumption: plain functions, no widgets.
namespace layers {

// Cover items that the rules select (inline: other files' statics may copy them during start-up).
inline const QString cover_bez_pokritija = QStringLiteral("Без защитного покровного слоя");
inline const QString cover_rekomenduetsa = QStringLiteral("Рекомендуется защитное покрытие");

// Inputs of one automatic choice.
struct auto_input
{
    double t_v = 0;          // medium temperature, °C
    double d = 0;            // object diameter, m
    double b = 0;            // required thickness, m (rounded up to 0.1 mm by the engine)
    QString razmeshenie;     // placement code
    QString ins_name_in;     // layer-1 line before this pass
    QString keep_line;       // layer-1 line this pass must keep (empty: the rules decide)
};

// Result of one automatic choice.
struct auto_choice
{
    ins_structure layer[3];  // inner, middle, outer; an empty ins_name means no layer
    QStringList covers;      // cover items the rules select, in the order they select them
    bool outdoor_tube_rule = false;  // layer 1 came from the outdoor tube rule
};

// The fixed rules: product line by object diameter, medium temperature and placement, size by the catalog
// search; a layer that falls short of its thickness hands the rest to the next one, three layers at most.
auto_choice choose_layers_auto(const auto_input &in);

// True when two automatic passes choose from the same inputs: diameters to the micrometre, medium
// temperatures exactly, thicknesses to the tenth of a millimetre, the same placement code.
bool same_auto_inputs(const auto_input &a, const auto_input &b);

// The one entry of a size box: "25x57 (P-57)" for a tube (diameter > 0), "25" for a sheet.
QString size_text(double thickness_m, double diameter_m, const QString &code);

// One layer read back from its name and size texts, lying on the diameter lies_on (m).
// A name that is no product line is no layer: the record comes back cleared.
ins_structure read_layer(const QString &name, const QString &size, double lies_on);

// What the consumption of a layer depends on besides the layer.
struct consumption_input
{
    geometriya_obekta geometriya;
    double k = 1;                    // reserve factor for insulation and cover
};

// Consumption text of a layer: running metres of tube (" м.п.") or square metres of sheet (" м2"),
// empty for no layer. s_k is the summed thickness of the layers up to and including this one.
QString consumption_text(const ins_structure &layer, double s_k, const consumption_input &in);

// Rounds up to tenths, after snapping away binary noise (33.60000000000001 stays 33.6).
double ceil_tenths(double x);

// Manual selection: the product lines offered for layer 1, 2 or 3 on diameter d with thickness b to cover.
QStringList line_list(int layer, double d, double b);
// Manual selection: up to three size texts of a line (the search result, then its thinner alternatives).
QStringList size_list(const QString &line, double d, double b);

} // namespace layers

#endif
