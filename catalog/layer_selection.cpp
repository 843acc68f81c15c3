#include "catalog/layer_selection.h"

#include <QRegularExpression>
#include <cmath>

#include "calc/geometry.h"
#include "calc/tekst_chisla.h"
#include "catalog/catalog.h"

namespace layers {

namespace {

const QString R1 = QStringLiteral("Corvana R1");
const QString R4 = QStringLiteral("Corvana R4");
const QString R5 = QStringLiteral("Corvana R5");
const QString L1 = QStringLiteral("Corvana L1");
const QString L4 = QStringLiteral("Corvana L4");
const QString L4_SA = QStringLiteral("Corvana L4 SA");
const QString L3_VSA = QStringLiteral("Corvana L3 VSA");

// t_v at or below this (°C) is a cold medium.
constexpr double t_v_per = 3;
// Objects up to this diameter (m) always take Corvana R4 tubes.
constexpr double small_pipe_limit = 0.010;
// Corvana R5 replaces Corvana R1 on layer 1 outdoors only when it covers this much more.
constexpr double r5_trial_factor = 1.1;

enum class placement { outdoor, indoor, other };

placement classify(const QString &code)
{
    if (code == QLatin1String("na_ulice"))
        return placement::outdoor;
    if (code == QLatin1String("v_pomeshenii") || code == QLatin1String("v_kanale")
        || code == QLatin1String("v_tonnele"))
        return placement::indoor;
    return placement::other;
}

bool has_line(const ins_structure &r)
{
    return !r.ins_name.isEmpty();
}

bool is_r4_family(const QString &name)
{
    return name == R4 || name == L4 || name == L4_SA;
}

// Final results set the cover by the line that covers the thickness; others leave it.
void outdoor_cover(const ins_structure &r, const QString &recommend_line, const QString &bare_line,
                   QStringList &covers)
{
    if (r.ins_finded && r.ins_name == recommend_line)
        covers << cover_rekomenduetsa;
    else if (r.ins_finded && r.ins_name == bare_line)
        covers << cover_bez_pokritija;
}

ins_structure sheet_rule(double t_v, placement p, double b, double d, const QString &keep, QStringList &covers)
{
    if (t_v <= t_v_per) {
        covers << cover_bez_pokritija;
        return catalog::search_line(L4, b, d);
    }
    if (p == placement::outdoor) {
        ins_structure r;
        if (keep == L1 || keep == L3_VSA) {
            r = catalog::search_line(keep, b, d);
        } else {
            r = catalog::search_line(L3_VSA, b, d);
            if (!r.ins_finded)
                r = catalog::search_line(L1, b, d);
        }
        outdoor_cover(r, L1, L3_VSA, covers);
        return r;
    }
    if (p == placement::indoor) {
        covers << cover_bez_pokritija;
        return catalog::search_line(L1, b, d);
    }
    return ins_structure();
}

// Layer 1: tubes on an object no wider than the largest tube, sheets on a wider one. The cover items and
// whether the outdoor tube rule chose go into `out`.
ins_structure first_layer(const auto_input &in, placement p, double largest_tube, auto_choice &out)
{
    const double d = in.d;
    const double b = in.b;
    ins_structure l1;
    if (catalog::diameter_at_most(d, largest_tube)) {
        if (catalog::diameter_at_most(d, small_pipe_limit)) {
            l1 = catalog::search_line(R4, b, d);
            out.covers << cover_bez_pokritija;
        } else if (in.t_v <= t_v_per) {
            l1 = catalog::search_line(R4, b, d);
            // Cold objects above the largest R4 tube take R4 sheets rather than no insulation at all.
            if (!has_line(l1))
                l1 = catalog::search_line(L4, b, d);
            out.covers << cover_bez_pokritija;
        } else if (p == placement::outdoor) {
            out.outdoor_tube_rule = true;
            const ins_structure r1 = catalog::search_line(R1, b, d);
            if (in.keep_line == R5) {
                const ins_structure r5 = catalog::search_line(R5, b, d);
                l1 = has_line(r5) ? r5 : r1;
            } else if (in.keep_line == R1) {
                l1 = r1;
            } else {
                l1 = r1;
                const double trial_b = in.ins_name_in == R5 ? b : r5_trial_factor * b;
                const ins_structure trial = catalog::search_line(R5, trial_b, d);
                if (trial.ins_finded)
                    l1 = trial;
            }
            outdoor_cover(l1, R1, R5, out.covers);
        } else if (p == placement::indoor) {
            l1 = catalog::search_line(R1, b, d);
            out.covers << cover_bez_pokritija;
        }
    } else {
        l1 = sheet_rule(in.t_v, p, b, d, in.keep_line, out.covers);
    }
    return l1;
}

} // namespace

auto_choice choose_layers_auto(const auto_input &in)
{
    auto_choice out;
    const placement p = classify(in.razmeshenie);
    const double d = in.d;
    const double b = in.b;
    double largest_tube = catalog::largest_tube_diameter(R1);

    // Layer 1.
    ins_structure &l1 = out.layer[0];
    l1 = first_layer(in, p, largest_tube, out);

    if (!has_line(l1) || l1.ins_finded)
        return out;

    // Layer 2 lies on layer 1 and covers the rest.
    ins_structure &l2 = out.layer[1];
    const double b2 = catalog::thickness_rest(b, l1.ins_tolshina);
    const double d2 = d + 2 * l1.ins_tolshina;
    if (is_r4_family(l1.ins_name))
        largest_tube = catalog::largest_tube_diameter(R4);
    if (catalog::diameter_at_most(d2, largest_tube)) {
        if (is_r4_family(l1.ins_name) || in.t_v <= t_v_per) {
            l2 = catalog::search_line(R4, b2, d2);
            if (has_line(l2))
                out.covers << cover_bez_pokritija;
            else
                l2 = sheet_rule(in.t_v, p, b2, d2, QString(), out.covers);
        } else if (p == placement::outdoor) {
            l2 = catalog::search_line(R5, b2, d2);
            if (!l2.ins_finded)
                l2 = catalog::search_line(R1, b2, d2);
            outdoor_cover(l2, R1, R5, out.covers);
        } else if (p == placement::indoor) {
            l2 = catalog::search_line(R1, b2, d2);
            out.covers << cover_bez_pokritija;
        }
    } else {
        l2 = sheet_rule(in.t_v, p, b2, d2, QString(), out.covers);
    }

    if (!has_line(l2) || l2.ins_finded)
        return out;

    // Layer 3: sheets only; a layer 3 that falls short stays so.
    const double b3 = catalog::thickness_rest(b2, l2.ins_tolshina);
    const double d3 = d2 + 2 * l2.ins_tolshina;
    out.layer[2] = sheet_rule(in.t_v, p, b3, d3, QString(), out.covers);
    return out;
}

bool same_auto_inputs(const auto_input &a, const auto_input &b)
{
    return catalog::micrometres(a.d) == catalog::micrometres(b.d) && a.t_v == b.t_v
        && catalog::tenths_of_mm(a.b) == catalog::tenths_of_mm(b.b) && a.razmeshenie == b.razmeshenie;
}

QString size_text(double thickness_m, double diameter_m, const QString &code)
{
    if (diameter_m != 0)
        return tekst_chisla(thickness_m * 1000) + QLatin1Char('x') + tekst_chisla(diameter_m * 1000)
            + QLatin1String(" (") + code + QLatin1Char(')');
    return tekst_chisla(thickness_m * 1000);
}

namespace {

// A size read from text: not a number, not finite or below zero reads as 0.
double size_number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0)
        return 0;
    return v;
}

} // namespace

ins_structure read_layer(const QString &name, const QString &size, double lies_on)
{
    ins_structure r;
    if (!catalog::is_line_name(name))
        return r;
    static const QRegularExpression diameter_pattern(QStringLiteral("x(.+?) "));
    static const QRegularExpression code_pattern(QStringLiteral("\\((.+?)\\)"));

    r.ins_name = name;
    const int x = size.indexOf(QLatin1Char('x'));
    r.ins_tolshina = size_number(x < 0 ? size : size.left(x)) / 1000.0;
    const QRegularExpressionMatch dm = diameter_pattern.match(size);
    r.ins_diametr = dm.hasMatch() ? size_number(dm.captured(1)) / 1000.0 : 0;
    r.ins_diametr_dla_rascheta = lies_on;
    r.ins_diametr_narujniy_dla_rascheta = lies_on + 2 * r.ins_tolshina;
    const QRegularExpressionMatch cm = code_pattern.match(size);
    r.ins_tiporazmer = cm.hasMatch() ? cm.captured(1) : QString();
    if (r.ins_tiporazmer.isEmpty())
        r.ins_tiporazmer = size;
    r.ins_tip = catalog::is_tube_line(name) ? catalog::kind_trubki : catalog::kind_listi;
    return r;
}

double ceil_tenths(double x)
{
    double y = x * 10;
    const double nearest = std::round(y);
    if (std::fabs(y - nearest) <= 1e-9 * std::max(1.0, std::fabs(y)))
        y = nearest;
    return std::ceil(y) / 10;
}

QString consumption_text(const ins_structure &layer, double s_k, const consumption_input &in)
{
    if (layer.ins_name.isEmpty())
        return QString();
    const geometriya_obekta &g = in.geometriya;
    double tube_metres = 0;
    double area = 0;
    if (g.tip_objecta == QLatin1String("truboprovod") || g.tip_objecta == QLatin1String("vozduhovod_krugliy")) {
        tube_metres = g.l_truboprovoda * in.k;
        area = g.l_truboprovoda * pi * layer.ins_diametr_narujniy_dla_rascheta;
    } else if (g.tip_objecta == QLatin1String("vozduhovod_pramougolniy")) {
        // A tube on a duct of small equivalent diameter runs along the duct.
        tube_metres = g.l_vozduhovod_pramougolniy * in.k;
        area = 2 * (g.h_vozduhovod_pramougolniy + g.b_vozduhovod_pramougolniy + 4 * s_k) * g.l_vozduhovod_pramougolniy;
    } else if (g.tip_objecta == QLatin1String("rezervuar")) {
        // A tube on a slim tank runs along its height. The sheet covers the top (a disc, on the
        // insulated diameter) and the shell.
        tube_metres = g.h_rezervuar * in.k;
        const double outer = g.d_rezervuar + 2 * s_k;
        area = pi * outer * outer / 4 + pi * outer * g.h_rezervuar;
    }
    if (layer.ins_tip == catalog::kind_trubki)
        return tekst_chisla(tube_metres, QStringLiteral(" м.п."));
    return tekst_chisla(ceil_tenths(area * in.k), QStringLiteral(" м2"));
}

QStringList line_list(int layer, double d, double b)
{
    QStringList tubes;
    QStringList sheets;
    for (const catalog::catalog_line &line : catalog::catalog_lines) {
        const ins_structure r = catalog::find_values_ins(d, b, line);
        if (r.ins_name.isEmpty())
            continue;
        if (line.tube) {
            // The outer layer offers only tubes that cover the rest in one go.
            if (layer != 3 || r.ins_finded)
                tubes << r.ins_name;
        } else {
            sheets << r.ins_name;
        }
    }
    if (layer == 1)
        return tubes.isEmpty() ? sheets : tubes;
    return tubes + sheets;
}

QStringList size_list(const QString &line, double d, double b)
{
    // A typed table identifier is no line either: the read-back would not take it as one.
    if (!catalog::is_line_name(line))
        return QStringList();
    const ins_structure r = catalog::find_values_ins(d, b, line);
    QStringList sizes;
    if (!r.ins_tiporazmer.isEmpty())
        sizes << size_text(r.ins_tolshina, r.ins_diametr, r.ins_tiporazmer);
    if (!r.ins_tiporazmer_m1.isEmpty())
        sizes << size_text(r.ins_tolshina_m1, r.ins_diametr_m1, r.ins_tiporazmer_m1);
    if (!r.ins_tiporazmer_m2.isEmpty())
        sizes << size_text(r.ins_tolshina_m2, r.ins_diametr_m2, r.ins_tiporazmer_m2);
    return sizes;
}

} // namespace layers
