/*
 * Drives whole MainWindow objects, through their widgets or by direct selection calls, and checks
 * that the insulation layers left on screen agree with the window's internal records.
 * MainWindowAccess reads and sets the window state that the tests need besides the widgets, and
 * check_consistent compares that state with the layer boxes after an action. Debug output is
 * collected from init to cleanup, and line_changes counts line switches in it, so a test clears
 * debug_lines just before the action it measures. Sweeps over heat flux, temperature and every
 * wizard choice look for inputs where nested recalculations could disagree or fail to settle.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "catalog/catalog.h"
#include "catalog/layer_selection.h"
#include "app/window/mainwindow.h"
#include "window_test_support.h"

// Holds no state of its own: each helper works on the window passed in, so one test may use
// several windows.
struct MainWindowAccess
{
    // Selection calls that ran to their end, nested ones included.
    static int passes(MainWindow &w) { return w.uchet.sloy_vibor_zaversheno(); }
    // The layer-1 line the window remembers between selections. It is compared with the inner box
    // after a selection, and set beforehand to give a selection a line to start from.
    static QString ins_name(MainWindow &w) { return w.ins_name; }
    static const ins_structure &layer(MainWindow &w, int k)
    {
        // Index 0 is the inner layer, 1 the middle one, and any other value falls through to the
        // outer one. The result refers to the live record, so a later selection changes what a
        // kept reference shows.
        return k == 0 ? w.ins_vnutrenniy_sloy_global : k == 1 ? w.ins_sredniy_sloy_global : w.ins_narujniy_sloy_global;
    }
    static QString avtopodbor(MainWindow &w) { return w.avtopodbor; }
    static QString codes(MainWindow &w)
    {
        // Joined in the order object, placement, method, the same form in which
        // every_reachable_choice_ends_consistent builds the choice it asked for.
        return w.tip_objecta + QLatin1Char('/') + w.razmeshenie_objecta + QLatin1Char('/') + w.tip_rascheta;
    }
    // The diameter that the innermost layer lies on, in metres; check_consistent starts its chain
    // of diameters here.
    static double d_n_st_global(MainWindow &w) { return w.d_n_st_global; }
    // The thickness the layers were last chosen for, in metres, while the label on screen shows
    // millimetres.
    static double b_i_global(MainWindow &w) { return w.b_i_global; }
    static bool flag_avtomat(MainWindow &w) { return w.perviy_probeg_global_avtomat; }
    static void set_razmeshenie(MainWindow &w, const QString &code) { w.razmeshenie_objecta = code; }
    static void set_ins_name(MainWindow &w, const QString &name) { w.ins_name = name; }
    // Brings the nesting counter to depth through the window's own enter and leave calls. At most
    // one of the two loops runs, since the first stops exactly at depth. A test that raises the
    // counter has to bring it back before a selection can work again.
    static void set_depth(MainWindow &w, int depth)
    {
        while (w.uchet.sloy_glubina() < depth)
            w.uchet.sloy_voyti();
        while (w.uchet.sloy_glubina() > depth)
            w.uchet.sloy_viyti();
    }
    static int max_depth() { return uchet_prohodov::sloy_max_glubina; }
    static void select(MainWindow &w, double t_n, double t_v, double d, double b, double l)
    {
        // Calls the selection directly, without a calculation method, so a test can fix the
        // thickness itself. Diameter and thickness are in metres: 0.057 and 0.050 stand for a 57
        // mm pipe and 50 mm of insulation.
        w.set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, d, b, l);
    }
};
using A = MainWindowAccess;

using namespace layers;
using namespace window_test;

namespace {

// Short names for the covers expected in the rows of selection_call_writes_the_boxes_data.
const QString BEZ = cover_bez_pokritija;
const QString REK = cover_rekomenduetsa;

// Whether a row of the line's own table holds value in field f.
bool table_has(const catalog::catalog_line &line, int f, const QString &value)
{
    for (int row = 0; row < line.row_count; ++row) {
        // The table is one flat array, row after row: with 6 fields to a row, field 4 of row 2 is
        // entry 2 * 6 + 4 = 16. The field index must be below field_count, or the lookup lands in
        // the next row.
        if (line.rows[row * line.field_count + f] == value)
            return true;
    }
    return false;
}

// Layer-1 line changes the automatic choice made since the lines were last cleared.
int line_changes()
{
    int changes = 0;
    for (const QString &line : debug_lines) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^ins_name_in:  (.*) , ins_name_out:  (.*) , b_i: ")).match(line);
        // A selection that keeps its line logs the same name twice and does not count, so the
        // result is the number of real switches and not of selections. The pattern depends on the
        // exact wording and spacing of the debug line; if that changes, nothing matches and the
        // count stays 0.
        if (m.hasMatch() && m.captured(1) != m.captured(2))
            ++changes;
    }
    return changes;
}

// A round duct of d_mm outdoors with "zptp": the code's t_n and alpha switched off, 90 °C in 20 °C air, alpha 29.
void outdoor_duct_zptp(MainWindow &w, double d_mm)
{
    choose(w, QStringLiteral("vozduhovod_krugliy"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    click_button(widget<QAbstractButton>(w, "chb_sp_t_n_zptp"));
    click_button(widget<QAbstractButton>(w, "chb_sp_alpha_n_zptp"));
    widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(90);
    widget<QDoubleSpinBox>(w, "t_n_zptp")->setValue(20);
    widget<QSpinBox>(w, "alpha_n_zptp")->setValue(29);
    // The diameter goes in last, when the method and its temperatures are already set.
    widget<QDoubleSpinBox>(w, "d_vozduhovod_krugliy")->setValue(d_mm);
}

// What must hold after every user action: the boxes, records, consumption and ins_name agree, every tube
// code exists in its own line's table, and the layers cover the thickness shown where three layers can.
void check_consistent(MainWindow &w, bool thickness_shown = true)
{
    // A failing QCOMPARE or QVERIFY2 in here returns from this helper alone, and the calling test
    // runs on. Loops therefore ask QTest::currentTestFailed() after the call to stop at the input
    // that failed.
    const QString shown = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
    double sum_mm = 0;
    bool all_final_possible = true;
    // The diameter the next layer must lie on. It begins with the pipe or duct and grows to the
    // outer diameter of each filled layer, so a gap or overlap between two records shows up as a
    // mismatch; an empty layer leaves it unchanged.
    double lies_on = A::d_n_st_global(w);
    for (int layer = 0; layer < 3; ++layer) {
        const QString name = layer_box(w, 2 * layer)->currentText();
        // Boxes come in pairs, name then size: layer 1 uses boxes 2 and 3.
        const ins_structure &r = A::layer(w, layer);
        QCOMPARE(r.ins_name, name);
        if (name.isEmpty()) {
            // An unused layer must not keep the thickness of an earlier selection, which would
            // still count in later calculations.
            QCOMPARE(r.ins_tolshina, 0.0);
            continue;
        }
        // Reads the layer afresh from the two texts on screen, so the stored record is checked
        // against what the user sees and not against itself.
        const ins_structure expected = read_layer(name, layer_box(w, 2 * layer + 1)->currentText(), lies_on);
        QCOMPARE(r.ins_tolshina, expected.ins_tolshina);
        QCOMPARE(r.ins_tiporazmer, expected.ins_tiporazmer);
        QCOMPARE(r.ins_diametr_dla_rascheta, lies_on);
        lies_on = r.ins_diametr_narujniy_dla_rascheta;
        // Records hold metres and the label millimetres, so 0.030 adds 30.
        sum_mm += r.ins_tolshina * 1000;
        const catalog::catalog_line *line = catalog::find_line(name);
        // Must come before the table lookup, which dereferences the line.
        QVERIFY2(line, qPrintable(name));
        // A tube's code, a sheet's thickness, exists in the line's own table.
        QVERIFY2(table_has(*line, line->tube ? 4 : 0, r.ins_tiporazmer),
                 qPrintable(name + QLatin1Char(' ') + r.ins_tiporazmer));
        if (layer == 2)
            all_final_possible = false;   // three layers: the catalog may run out
    }
    // Compared only when the inner box is filled; with no layer chosen the remembered line has
    // nothing on screen to match.
    if (!layer_box(w, 0)->currentText().isEmpty())
        QCOMPARE(A::ins_name(w), layer_box(w, 0)->currentText());
    bool ok = false;
    // The label may hold text that is no number; ok is then false and the coverage check is
    // skipped.
    const double shown_mm = shown.toDouble(&ok);
    // Layers may be thicker than required but not thinner: 30 + 13 + 10 = 53 mm passes for 50 mm.
    // The 1e-9 absorbs rounding from the sum of metres times 1000.
    if (thickness_shown && ok && all_final_possible && !layer_box(w, 0)->currentText().isEmpty())
        QVERIFY2(sum_mm + 1e-9 >= shown_mm,
                 qPrintable(QStringLiteral("layers %1 mm under %2 mm: %3").arg(sum_mm).arg(shown).arg(shown_layers(w))));
}

} // namespace

class tst_layer_selection_window : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no debug line carries over from one
    // row to the next.
    void init()
    {
        debug_lines.clear();
        previous_handler = qInstallMessageHandler(collect_debug_lines);
    }
    // Puts the former message handler back, which init saved, so that collecting ends with the
    // test.
    void cleanup() { qInstallMessageHandler(previous_handler); }

    // ---- through the window ----

    void first_method_after_start()
    {
        MainWindow w;
        w.show();
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        QVERIFY(!layer_box(w, 0)->currentText().isEmpty());
        // One nested recalculation for the new line, and no switching back.
        QCOMPARE(line_changes(), 1);
        // The flag of the first automatic run must be down again once the choice has settled.
        QCOMPARE(A::flag_avtomat(w), false);
        QCOMPARE(A::avtopodbor(w), QStringLiteral("vkluchen"));
        check_consistent(w);
        for (int k = 0; k < 6; ++k) {
            QVERIFY(!own_enabled(layer_box(w, k)));
            // With the automatic choice on, a box holds the chosen entry or nothing, never a list
            // to pick from.
            QVERIFY(layer_box(w, k)->count() <= 1);
        }
        QVERIFY(!own_enabled(widget<QLineEdit>(w, "le_ins_vnutrenniy_sloy_rashod")));
        QVERIFY(widget<QLineEdit>(w, "le_ins_vnutrenniy_sloy_rashod")->text().endsWith(QStringLiteral(" м.п."))
                || widget<QLineEdit>(w, "le_ins_vnutrenniy_sloy_rashod")->text().endsWith(QStringLiteral(" м2")));

        // An unrelated input recalculates without touching the line.
        debug_lines.clear();
        const QString before = shown_layers(w);
        widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(1.5);
        QCOMPARE(line_changes(), 0);
        QCOMPARE(shown_layers(w), before);
        check_consistent(w);
    }

    // Inputs for which the line on layer 1 decides its own thickness: as built from the rules alone, the
    // nested recalculations alternate between two lines without end.
    void line_alternation_ends_consistent_data()
    {
        // Each row is a range of heat flux: 13 to 14 in steps of 0.05 gives 21 values, each set on
        // the same window so that it starts from the line the previous value left.
        QTest::addColumn<double>("d_mm");
        QTest::addColumn<double>("q_from");
        QTest::addColumn<double>("q_to");
        QTest::addColumn<double>("q_step");
        QTest::newRow("round duct 11 mm, R1 and R5") << 11.0 << 13.0 << 14.0 << 0.05;
        QTest::newRow("219 mm, L1 and L3 VSA") << 219.0 << 60.0 << 85.0 << 1.0;
        QTest::newRow("500 mm") << 500.0 << 100.0 << 200.0 << 5.0;
    }
    void line_alternation_ends_consistent()
    {
        QFETCH(double, d_mm);
        QFETCH(double, q_from);
        QFETCH(double, q_to);
        QFETCH(double, q_step);
        MainWindow w;
        w.show();
        outdoor_duct_zptp(w, d_mm);
        QStringList lines_seen;
        // The step is added up in floating point, so the small allowance keeps the last value of
        // the range in the sweep.
        for (double q = q_from; q <= q_to + 1e-9; q += q_step) {
            debug_lines.clear();
            const int before = A::passes(w);
            widget<QDoubleSpinBox>(w, "q_zptp")->setValue(q);
            const QString at = QStringLiteral(" at q = ") + QString::number(q);
            QVERIFY2(line_changes() <= 1, qPrintable(QString::number(line_changes()) + at));
            // Counts nested selections too. The bound of 8 for one changed input is what turns an
            // alternation that goes on too long into a failure.
            QVERIFY2(A::passes(w) - before <= 8, qPrintable(QString::number(A::passes(w) - before) + at));
            check_consistent(w);
            // Names the heat flux at which check_consistent failed, which the helper itself cannot
            // report.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
            lines_seen << layer_box(w, 0)->currentText();
            // The alternation must end by itself: a message with the nesting depth would mean that
            // the bound on nesting had cut it off.
            QVERIFY(!debug_lines.join(QLatin1Char('\n')).contains(QStringLiteral("sloy_glubina: ")));
        }
        lines_seen.removeDuplicates();
        // The sweep must meet at least two different lines. With a single one it would never cross
        // a point of alternation and would prove nothing.
        QVERIFY2(lines_seen.size() >= 2, qPrintable(lines_seen.join(QStringLiteral(", "))));
    }

    void alternating_line_cases_end_consistent_data()
    {
        QTest::addColumn<double>("d_mm");
        QTest::addColumn<double>("q");
        QTest::newRow("round duct 11 mm, q 13.45") << 11.0 << 13.45;
        QTest::newRow("219 mm, q 70") << 219.0 << 70.0;
        QTest::newRow("219 mm, q 80") << 219.0 << 80.0;
    }
    void alternating_line_cases_end_consistent()
    {
        QFETCH(double, d_mm);
        QFETCH(double, q);
        MainWindow w;
        w.show();
        outdoor_duct_zptp(w, d_mm);
        debug_lines.clear();
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(q);
        QVERIFY(line_changes() <= 1);
        check_consistent(w);
        // Repeating unrelated recalculations leaves the choice as it is.
        const QString settled = shown_layers(w);
        // Each value differs from the one before it, because a spin box signals no change when it
        // is set to the value it already has.
        for (double k : {1.05, 1.1, 1.0}) {
            debug_lines.clear();
            widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(k);
            QCOMPARE(line_changes(), 0);
            QCOMPARE(shown_layers(w), settled);
            check_consistent(w);
        }
    }

    // The normative method writes q_nptp after it has read the conductivity; a pass nested in that write may
    // change the layer-1 line. The layers left on screen must still be the ones chosen for the thickness
    // shown, and an unrelated input afterwards must not flip the line again.
    void normative_flux_write_ends_consistent_data()
    {
        QTest::addColumn<double>("d_mm");
        QTest::newRow("round duct 164 mm") << 164.0;
        QTest::newRow("round duct 273 mm") << 273.0;
        QTest::newRow("round duct 426 mm") << 426.0;
    }
    void normative_flux_write_ends_consistent()
    {
        QFETCH(double, d_mm);
        MainWindow w;
        w.show();
        choose(w, QStringLiteral("vozduhovod_krugliy"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        widget<QDoubleSpinBox>(w, "d_vozduhovod_krugliy")->setValue(d_mm);
        // Whole degrees from 60 down to 5, 56 values on one window, so each starts from the line
        // chosen for the warmer duct.
        for (double t_v = 60; t_v >= 5; t_v -= 1) {
            widget<QDoubleSpinBox>(w, "t_v_nptp")->setValue(t_v);
            const QString at = QStringLiteral(" at t_v = ") + QString::number(t_v);
            check_consistent(w);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(at));
            bool ok = false;
            const double shown_mm = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text().toDouble(&ok);
            // Compares in whole tenths of a millimetre: 0.0192 m times 10000 and a shown 19.2
            // times 10 both give 192. A difference means the layers were chosen for another
            // thickness than the one displayed.
            if (ok)
                QVERIFY2(qRound(A::b_i_global(w) * 10000) == qRound(shown_mm * 10),
                         qPrintable(QString::number(A::b_i_global(w) * 1000) + " chosen for, shown " +
                                    QString::number(shown_mm) + at));
            const QString settled = shown_layers(w);
            debug_lines.clear();
            widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(1.05);
            // Two recalculations, since a flip and a flip back would leave the same layers on
            // screen; line_changes sees both. The factor ends at 1.0, ready for the next
            // temperature.
            widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(1.0);
            QVERIFY2(line_changes() == 0, qPrintable(shown_layers(w) + " after " + settled + at));
        }
    }

    // The rows give the thickness to cover and the line in use before the call. 50 mm on 219 mm
    // becomes sheets of 30 + 20, while on 57 mm it becomes tubes of 30 and 13 with a sheet of 10
    // on top, 53 mm in all. After "Corvana R5" the 12 mm are met by a 13 mm tube of that same
    // line. A dash stands for an empty layer.
    void selection_call_writes_the_boxes_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("line_before");
        QTest::addColumn<QString>("layers");
        QTest::addColumn<QString>("cover");
        QTest::newRow("219 outdoors, 50 mm: 30 + 20") << 90.0 << 0.219 << 0.050 << "na_ulice" << "" <<
            "Corvana L1|30 + Corvana L3 VSA|20 + -" << BEZ;
        QTest::newRow("57 outdoors, 50 mm: three layers") << 90.0 << 0.057 << 0.050 << "na_ulice" << "" <<
            "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L3 VSA|10" << BEZ;
        QTest::newRow("57 outdoors, 12 mm after R5") << 90.0 << 0.057 << 0.012 << "na_ulice" << "Corvana R5" <<
            "Corvana R5|13x57 (G-57) + - + -" << BEZ;
        QTest::newRow("57 outdoors, 23.1 mm") << 90.0 << 0.057 << 0.0231 << "na_ulice" << "Corvana R1" <<
            "Corvana R1|25x57 (P-57) + - + -" << REK;
        QTest::newRow("cold 133 mm: L4 sheet") << 2.0 << 0.133 << 0.0231 << "na_ulice" << "" <<
            "Corvana L4|25 + - + -" << BEZ;
        // Without a placement no layer is chosen, and the cover picked before the call stays as it
        // was.
        QTest::newRow("no placement: nothing") << 90.0 << 0.057 << 0.0231 << "" << "Corvana R1" <<
            "- + - + -" << QStringLiteral("Сталь");
    }
    void selection_call_writes_the_boxes()
    {
        QFETCH(double, t_v);
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(QString, placement);
        QFETCH(QString, line_before);
        QFETCH(QString, layers);
        QFETCH(QString, cover);
        MainWindow w;
        // No method chosen: the cover change and the line change start passes that calculate nothing.
        pick_entry(widget<QComboBox>(w, "cmbx_pokritie"), QStringLiteral("Сталь"));
        A::set_razmeshenie(w, placement);
        A::set_ins_name(w, line_before);
        // A leftover entry in the middle layer's size box, which the selection has to remove
        // whether or not it fills that box.
        layer_box(w, 3)->addItem(QStringLiteral("stale"));
        A::select(w, 20, t_v, d, b, 100);
        QCOMPARE(shown_layers(w), layers);
        QCOMPARE(widget<QComboBox>(w, "cmbx_pokritie")->currentText(), cover);
        // Diameter and thickness are stored even in the row where no layer is chosen.
        QCOMPARE(A::d_n_st_global(w), d);
        QCOMPARE(A::b_i_global(w), b);
        for (int k = 0; k < 6; ++k) {
            QVERIFY(!own_enabled(layer_box(w, k)));
            // The count catches the leftover entry: an empty box must have no items at all, and a
            // filled one just its own.
            QVERIFY(layer_box(w, k)->count() == (layer_box(w, k)->currentText().isEmpty() ? 0 : 1));
        }
        const char *fields[3] = {"le_ins_vnutrenniy_sloy_rashod", "le_ins_sredniy_sloy_rashod",
                                 "le_ins_narujniy_sloy_rashod"};
        for (int layer = 0; layer < 3; ++layer) {
            QLineEdit *field = widget<QLineEdit>(w, fields[layer]);
            QVERIFY(!own_enabled(field));
            // A consumption is shown exactly where the layer has a name, so no figure stays beside
            // an empty layer.
            QCOMPARE(field->text().isEmpty(), layer_box(w, 2 * layer)->currentText().isEmpty());
        }
        // The thickness went straight into the selection and not through a calculation, so the
        // label is left out of the comparison.
        check_consistent(w, false);
    }

    // Follows the diameters through three layers on a 57 mm pipe. The 30 mm tube has a 60 mm bore
    // but is reckoned on the pipe itself: 57 + 2 * 30 = 117 mm outside. The 13 mm tube then adds
    // 26 mm, giving 143 mm, which is where the outer sheet starts.
    void tube_layer_read_back_on_a_pipe()
    {
        MainWindow w;
        A::set_razmeshenie(w, QStringLiteral("na_ulice"));
        A::select(w, 20, 90, 0.057, 0.050, 100);
        const ins_structure &l1 = A::layer(w, 0);
        QCOMPARE(l1.ins_tolshina, 0.030);
        // The tube's own bore, kept apart from the 57 mm it is calculated on.
        QCOMPARE(l1.ins_diametr, 0.060);
        QCOMPARE(l1.ins_tiporazmer, QStringLiteral("S-60"));
        QCOMPARE(l1.ins_tip, QStringLiteral("trubki"));
        QCOMPARE(l1.ins_diametr_dla_rascheta, 0.057);
        QCOMPARE(l1.ins_diametr_narujniy_dla_rascheta, 0.117);
        const ins_structure &l2 = A::layer(w, 1);
        QCOMPARE(l2.ins_diametr_dla_rascheta, 0.117);
        QCOMPARE(l2.ins_diametr_narujniy_dla_rascheta, 0.117 + 0.026);
        const ins_structure &l3 = A::layer(w, 2);
        QCOMPARE(l3.ins_tip, QStringLiteral("listi"));
        // A sheet has no tube code, so its size text is the thickness in millimetres.
        QCOMPARE(l3.ins_tiporazmer, QStringLiteral("10"));
        QCOMPARE(l3.ins_diametr_dla_rascheta, l2.ins_diametr_narujniy_dla_rascheta);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(A::layer(w, k).ins_finded, false);
            QVERIFY(A::layer(w, k).ins_tiporazmer_m1.isEmpty() && A::layer(w, k).ins_tiporazmer_m2.isEmpty());
        }

        // A later call that picks one layer clears the records of the other two.
        A::select(w, 20, 90, 0.057, 0.0231, 100);
        // 25 mm in one tube covers the 23.1 mm asked for, so the middle and outer layers of the
        // first call must disappear from the boxes, the records and the consumption.
        QCOMPARE(shown_layers(w), QStringLiteral("Corvana R1|25x57 (P-57) + - + -"));
        QCOMPARE(A::layer(w, 1).ins_name, QString());
        QCOMPARE(A::layer(w, 1).ins_tolshina, 0.0);
        QCOMPARE(A::layer(w, 2).ins_diametr_narujniy_dla_rascheta, 0.0);
        QVERIFY(widget<QLineEdit>(w, "le_ins_sredniy_sloy_rashod")->text().isEmpty());
    }

    void nesting_beyond_the_bound_is_refused()
    {
        MainWindow w;
        A::set_razmeshenie(w, QStringLiteral("na_ulice"));
        // Puts the counter at its limit by hand, since ordinary inputs are expected to settle long
        // before it.
        A::set_depth(w, A::max_depth());
        debug_lines.clear();
        A::select(w, 20, 90, 0.057, 0.0231, 100);
        QVERIFY(debug_lines.contains(QStringLiteral("sloy_glubina:  ") + QString::number(A::max_depth())));
        // The refused call must write nothing: the boxes of the new window are still empty.
        QCOMPARE(shown_layers(w), QStringLiteral("- + - + -"));
        // With the counter back at 0 the same call succeeds, so a refusal has no lasting effect on
        // the window.
        A::set_depth(w, 0);
        A::select(w, 20, 90, 0.057, 0.0231, 100);
        QCOMPARE(shown_layers(w), QStringLiteral("Corvana R1|25x57 (P-57) + - + -"));
    }

    // Every object, placement and method a user can reach, in both modes: no hang, no crash, and layers
    // that agree with the records and cover the thickness shown where the catalog allows.
    void every_reachable_choice_ends_consistent()
    {
        // 4 objects, 4 placements and 8 methods make 128 combinations, each tried in a new window
        // so that none inherits the layers of another.
        const QStringList objects{"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
        const QStringList placements{"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
        const QStringList methods{"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
        int reached = 0;
        for (const QString &object : objects) {
            for (const QString &placement : placements) {
                for (const QString &method : methods) {
                    MainWindow w;
                    w.show();
                    choose(w, object, placement, method);
                    // choose gives no result to test here, so the codes the window ended up with
                    // tell whether the combination was accepted.
                    if (A::codes(w) != object + QLatin1Char('/') + placement + QLatin1Char('/') + method)
                        continue;   // the wizard does not offer this choice
                    ++reached;
                    const QString at = A::codes(w);
                    check_consistent(w);
                    QVERIFY2(!QTest::currentTestFailed(), qPrintable(at));
                    click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
                    QCOMPARE(A::avtopodbor(w), QStringLiteral("vikluchen"));
                    // With the automatic choice off the layers are the user's own and may be
                    // thinner than the thickness shown, so coverage is checked again only after it
                    // is switched back on.
                    check_consistent(w, false);
                    QVERIFY2(!QTest::currentTestFailed(), qPrintable(at));
                    click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
                    QCOMPARE(A::avtopodbor(w), QStringLiteral("vkluchen"));
                    check_consistent(w);
                    QVERIFY2(!QTest::currentTestFailed(), qPrintable(at));
                    // debug_lines is not cleared inside the loops, so this covers all windows
                    // tried so far.
                    QVERIFY(!debug_lines.join(QLatin1Char('\n')).contains(QStringLiteral("sloy_glubina: ")));
                }
            }
        }
        // Guards against a test that passes because it skipped nearly everything, for example if
        // the wizard's codes changed.
        QVERIFY2(reached > 20, qPrintable(QString::number(reached)));
    }
};

QTEST_MAIN(tst_layer_selection_window)
#include "tst_layer_selection_window.moc"
