#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>

#include "catalog/catalog.h"
#include "catalog/layer_selection.h"
#include "app/window/mainwindow.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static QString ins_name(MainWindow &w) { return w.ins_name; }
    static const ins_structure &layer(MainWindow &w, int k)
    {
        return k == 0 ? w.ins_vnutrenniy_sloy_global : k == 1 ? w.ins_sredniy_sloy_global : w.ins_narujniy_sloy_global;
    }
    static QString avtopodbor(MainWindow &w) { return w.avtopodbor; }
    static double b_i_global(MainWindow &w) { return w.b_i_global; }
    static double d_n_st_global(MainWindow &w) { return w.d_n_st_global; }
    static bool flag(MainWindow &w) { return w.perviy_probeg_global; }
    static bool flag_avtomat(MainWindow &w) { return w.perviy_probeg_global_avtomat; }
    static int manual_passes(MainWindow &w) { return w.uchet.ruchnoy_prohod_zaversheno(); }
    static int passes(MainWindow &w) { return w.uchet.chislo_prohodov(); }
    static int selection_calls(MainWindow &w) { return w.uchet.sloy_vibor_zaversheno(); }
    static void set_razmeshenie(MainWindow &w, const QString &code) { w.razmeshenie_objecta = code; }
    static void set_tip_objecta(MainWindow &w, const QString &code) { w.tip_objecta = code; }
    static void set_l_truboprovoda(MainWindow &w, double l) { w.l_truboprovoda = l; }
    static void select(MainWindow &w, double d, double b) { w.set_values_cmbx_ins_vnutrenniy_sloy(20, 90, d, b, 100); }
};
using A = MainWindowAccess;
using namespace window_test;

namespace {

QLineEdit *consumption(MainWindow &w, int layer)
{
    static const char *const names[3] = {"le_ins_vnutrenniy_sloy_rashod", "le_ins_sredniy_sloy_rashod",
                                         "le_ins_narujniy_sloy_rashod"};
    return widget<QLineEdit>(w, names[layer]);
}

QStringList items(QComboBox *b)
{
    QStringList list;
    for (int i = 0; i < b->count(); ++i)
        list << b->itemText(i);
    return list;
}

// A pipe of the given steel size outdoors with "zptp" and a heat flux, then "Автоподбор" cleared.
void manual_pipe(MainWindow &w, const QString &size, double q)
{
    choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    widget<QComboBox>(w, "cmbx_d_n_st")->setCurrentText(size);
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(q);
    click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
}

// How many layers have a line list.
int offered_layers(MainWindow &w)
{
    int offered = 0;
    for (int layer = 0; layer < 3; ++layer)
        offered += layer_box(w, 2 * layer)->count() > 0;
    return offered;
}

// Everything a layer pass computes and shows, besides the current texts of the boxes: the lists, the
// layer records, consumption, accessories, the summary, the line and thickness of the method, and how
// many passes have run.
QString layer_state(MainWindow &w)
{
    QStringList parts;
    for (int k = 0; k < 6; ++k)
        parts << items(layer_box(w, k)).join(QLatin1Char(';'));
    for (int layer = 0; layer < 3; ++layer) {
        const ins_structure &r = A::layer(w, layer);
        parts << r.ins_name << r.ins_tiporazmer << QString::number(r.ins_tolshina)
              << QString::number(r.ins_diametr_dla_rascheta) << consumption(w, layer)->text();
    }
    for (const char *name : {"rashod_kley", "rashod_lenta", "rashod_klipsi", "rashod_pokritija"})
        parts << widget<QLineEdit>(w, name)->text();
    parts << widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText() << A::ins_name(w)
          << widget<QLabel>(w, "tolshina_ins_outside_min_1")->text() << QString::number(A::passes(w))
          << QString::number(A::manual_passes(w)) << QString::number(A::selection_calls(w));
    return parts.join(QLatin1Char('|'));
}

// Gives box k the keyboard focus in an active window, as a click on it does.
void focus_box(MainWindow &w, int k)
{
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    layer_box(w, k)->setFocus();
    QVERIFY(layer_box(w, k)->hasFocus());
}

} // namespace

// The lists the window should offer for its current layers, computed with the plain list builders.
void check_lists_offered(MainWindow &w)
{
    double d = A::d_n_st_global(w);
    double rest = A::b_i_global(w);
    QCOMPARE(items(layer_box(w, 0)), layers::line_list(1, d, rest));
    for (int layer = 0; layer < 3; ++layer) {
        const QString name = layer_box(w, 2 * layer)->currentText();
        if (layer > 0) {
            if (catalog::tenths_of_mm(rest) <= 0) {
                QCOMPARE(layer_box(w, 2 * layer)->count(), 0);
                QCOMPARE(layer_box(w, 2 * layer + 1)->count(), 0);
                QVERIFY(!own_enabled(layer_box(w, 2 * layer)));
                QCOMPARE(A::layer(w, layer).ins_name, QString());
                QCOMPARE(A::layer(w, layer).ins_tolshina, 0.0);
                QVERIFY(consumption(w, layer)->text().isEmpty());
                continue;
            }
            QCOMPARE(items(layer_box(w, 2 * layer)), layers::line_list(layer + 1, d, rest));
        }
        QCOMPARE(items(layer_box(w, 2 * layer + 1)), layers::size_list(name, d, rest));
        QCOMPARE(own_enabled(layer_box(w, 2 * layer)), !name.isEmpty());
        const ins_structure expected = layers::read_layer(name, layer_box(w, 2 * layer + 1)->currentText(), d);
        const ins_structure &r = A::layer(w, layer);
        QCOMPARE(r.ins_name, expected.ins_name);
        QCOMPARE(r.ins_tolshina, expected.ins_tolshina);
        QCOMPARE(r.ins_tiporazmer, expected.ins_tiporazmer);
        QCOMPARE(r.ins_diametr_dla_rascheta, expected.ins_diametr_dla_rascheta);
        QCOMPARE(consumption(w, layer)->text().isEmpty(), r.ins_name.isEmpty());
        if (!r.ins_name.isEmpty())
            d = r.ins_diametr_narujniy_dla_rascheta;
        rest = catalog::thickness_rest(rest, r.ins_tolshina);
    }
}

class tst_manual_layers : public QObject
{
    Q_OBJECT
private slots:
    void lists_offered_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("q");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("layers_offered");
        const QStringList tubes{"Corvana R1", "Corvana R3", "Corvana R4", "Corvana R5"};
        const QStringList sheets{"Corvana L1", "Corvana L1/SA", "Corvana L4", "Corvana L4 SA", "Corvana L3",
                                 "Corvana L3 SA", "Corvana L3 VSA"};
        QTest::newRow("57 mm, one layer") << "50 (57)" << 40.0 << tubes << 1;
        QTest::newRow("57 mm, two layers") << "50 (57)" << 25.0 << tubes << 2;
        QTest::newRow("57 mm, three layers") << "50 (57)" << 10.0 << tubes << 3;
        QTest::newRow("325 mm, sheets") << "300 (325)" << 200.0 << sheets << 1;
        QTest::newRow("325 mm, two sheets") << "300 (325)" << 100.0 << sheets << 2;
    }
    void lists_offered()
    {
        QFETCH(QString, size);
        QFETCH(double, q);
        QFETCH(QStringList, lines);
        QFETCH(int, layers_offered);
        MainWindow w;
        w.show();
        manual_pipe(w, size, q);
        QCOMPARE(A::avtopodbor(w), QStringLiteral("vikluchen"));
        QCOMPARE(items(layer_box(w, 0)), lines);
        QCOMPARE(layer_box(w, 0)->currentText(), lines.first());
        QCOMPARE(A::ins_name(w), lines.first());
        QVERIFY(own_enabled(layer_box(w, 0)) && own_enabled(layer_box(w, 1)));
        QCOMPARE(offered_layers(w), layers_offered);
        check_lists_offered(w);
        // The size list starts with the size that covers the thickness (or the nearest), then the thinner ones.
        QCOMPARE(layer_box(w, 1)->currentIndex(), 0);
    }

    void a_pick_rebuilds_only_the_boxes_after_it_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<bool>("recalculates");
        QTest::newRow("layer-1 size") << 1 << false;
        QTest::newRow("layer-2 line") << 2 << false;
        QTest::newRow("layer-2 size") << 3 << false;   // of the sheet line L1: three sizes
        QTest::newRow("layer-3 line") << 4 << false;
        QTest::newRow("layer-3 size") << 5 << false;
        QTest::newRow("layer-1 line") << 0 << true;
    }
    void a_pick_rebuilds_only_the_boxes_after_it()
    {
        QFETCH(int, picked);
        QFETCH(bool, recalculates);
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 10);
        if (picked == 3)
            pick_entry(layer_box(w, 2), QStringLiteral("Corvana L1"));
        QVERIFY(layer_box(w, picked)->count() > 1);
        QList<QSignalSpy *> spies;
        for (int k = 0; k < 6; ++k)
            spies << new QSignalSpy(layer_box(w, k), &QComboBox::currentTextChanged);
        const int passes = A::manual_passes(w);
        const int calls = A::selection_calls(w);
        const QStringList next_before = picked < 5 ? items(layer_box(w, picked + 1)) : QStringList();
        const QString next_text_before = picked < 5 ? layer_box(w, picked + 1)->currentText() : QString();
        layer_box(w, picked)->setCurrentIndex(1);
        const QString pick = layer_box(w, picked)->currentText();
        for (int k = 0; k < 6; ++k) {
            if (k < picked)
                QVERIFY2(spies[k]->isEmpty(), qPrintable(QString::number(k)));
            else if (k == picked)
                QCOMPARE(spies[k]->count(), 1);
        }
        // The box after the pick is rebuilt: it reports a change when its list or its entry changed, and none
        // when it ends with the same entries and the same entry current (it is not emptied and refilled).
        if (picked < 5 && layer_box(w, picked + 1)->count() > 0) {
            const bool same = items(layer_box(w, picked + 1)) == next_before
                              && layer_box(w, picked + 1)->currentText() == next_text_before;
            QCOMPARE(spies[picked + 1]->isEmpty(), same);
        }
        QCOMPARE(layer_box(w, picked)->currentText(), pick);
        QCOMPARE(A::selection_calls(w) > calls, recalculates);
        // Every list put into a box runs one nested pass for the boxes after it, and no more.
        QVERIFY2(A::manual_passes(w) - passes <= 12, qPrintable(QString::number(A::manual_passes(w) - passes)));
        check_lists_offered(w);
        qDeleteAll(spies);
    }

    // An input that leaves every list as it is (a reserve factor) and a pick that leaves the later lists as
    // they are: the boxes keep their entries and their current entries and report no change, in both modes.
    void boxes_that_end_as_they_stand_report_no_change_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual") << true;
        QTest::newRow("automatic") << false;
    }
    void boxes_that_end_as_they_stand_report_no_change()
    {
        QFETCH(bool, manual);
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 10);
        auto *akses = widget<QDoubleSpinBox>(w, "kt_zapasa_akses");
        if (!manual) {
            click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
            // The first pass after "Автоподбор" is set again takes the layer-1 line into use once more, with its
            // own recalculation; from the next one on the boxes stay.
            akses->setValue(akses->value() + 0.1);
        }
        if (manual) {
            // Not the first entries: the current entries are kept, not put back to the first.
            layer_box(w, 1)->setCurrentIndex(layer_box(w, 1)->count() - 1);
            QVERIFY(layer_box(w, 2)->count() > 1);
            layer_box(w, 2)->setCurrentIndex(1);
        }
        QStringList before[6];
        QString current[6];
        bool enabled[6];
        QList<QSignalSpy *> spies;
        for (int k = 0; k < 6; ++k) {
            before[k] = items(layer_box(w, k));
            current[k] = layer_box(w, k)->currentText();
            enabled[k] = own_enabled(layer_box(w, k));
            spies << new QSignalSpy(layer_box(w, k), &QComboBox::currentTextChanged);
        }
        QVERIFY(!before[0].isEmpty());
        const QString consumption0 = consumption(w, 0)->text();
        const int passes = A::passes(w);
        akses->setValue(akses->value() + 0.1);
        for (int k = 0; k < 6; ++k) {
            const QByteArray at = QByteArray::number(k);
            QCOMPARE(items(layer_box(w, k)), before[k]);
            QCOMPARE(layer_box(w, k)->currentText(), current[k]);
            QCOMPARE(own_enabled(layer_box(w, k)), enabled[k]);
            QVERIFY2(spies[k]->isEmpty(), at.constData());
        }
        QCOMPARE(consumption(w, 0)->text(), consumption0);
        QCOMPARE(A::passes(w), passes + 1);   // the factor did run its recalculation
        if (manual)
            check_lists_offered(w);
        qDeleteAll(spies);
    }

    void every_pick_keeps_the_lists_consistent_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("q");
        QTest::newRow("57 mm, three layers") << "50 (57)" << 10.0;
        QTest::newRow("21.3 mm, several lines") << "15 (21,3)" << 8.0;
        QTest::newRow("325 mm, sheets") << "300 (325)" << 60.0;
    }
    void every_pick_keeps_the_lists_consistent()
    {
        QFETCH(QString, size);
        QFETCH(double, q);
        MainWindow w;
        w.show();
        manual_pipe(w, size, q);
        for (int k = 0; k < 6; ++k) {
            for (int i = layer_box(w, k)->count() - 1; i >= 0; --i) {
                if (i >= layer_box(w, k)->count())
                    continue;
                const int passes = A::manual_passes(w);
                layer_box(w, k)->setCurrentIndex(i);
                const QString at = QStringLiteral("box %1 entry %2: ").arg(k).arg(i) + shown_layers(w);
                QVERIFY2(A::manual_passes(w) - passes <= 12, qPrintable(at));
                check_lists_offered(w);
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(at));
                QCOMPARE(A::ins_name(w), layer_box(w, 0)->currentText());
            }
        }
    }

    void a_new_layer1_line_recalculates_with_its_conductivity()
    {
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 20);
        const QString r1_thickness = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
        pick_entry(layer_box(w, 0), QStringLiteral("Corvana R3"));
        QCOMPARE(A::ins_name(w), QStringLiteral("Corvana R3"));
        QCOMPARE(layer_box(w, 0)->currentText(), QStringLiteral("Corvana R3"));
        // R3 conducts more heat than R1: the thickness grows and the lists follow it.
        QVERIFY(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text().toDouble() > r1_thickness.toDouble());
        QCOMPARE(A::b_i_global(w) * 1000, widget<QLabel>(w, "tolshina_ins_outside_min_1")->text().toDouble());
        check_lists_offered(w);
        QCOMPARE(A::flag(w), true);
    }

    // A recalculation started by an unrelated input keeps the user's picks where they are still offered.
    void picks_survive_unrelated_recalculations()
    {
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 15);
        pick_entry(layer_box(w, 0), QStringLiteral("Corvana R4"));
        layer_box(w, 1)->setCurrentIndex(1);
        QVERIFY(layer_box(w, 2)->count() > 0);
        pick_entry(layer_box(w, 2), QStringLiteral("Corvana L3 SA"));
        layer_box(w, 3)->setCurrentIndex(layer_box(w, 3)->count() - 1);
        const QString picked = shown_layers(w);
        QVERIFY(picked.startsWith(QStringLiteral("Corvana R4|")));

        widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(1.2);
        QCOMPARE(shown_layers(w), picked);
        check_lists_offered(w);
        click_button(widget<QAbstractButton>(w, "chb_kley_ploshad"));
        QCOMPARE(shown_layers(w), picked);
        widget<QDoubleSpinBox>(w, "l_truboprovoda")->setValue(250);
        QCOMPARE(shown_layers(w), picked);
        check_lists_offered(w);

        // A new thickness keeps the line; a size no longer offered falls back to the first entry.
        widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(60);
        QCOMPARE(layer_box(w, 0)->currentText(), QStringLiteral("Corvana R4"));
        QCOMPARE(A::ins_name(w), QStringLiteral("Corvana R4"));
        check_lists_offered(w);
    }

    void picked_size_that_covers_clears_the_layers_above()
    {
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 40);
        QCOMPARE(offered_layers(w), 1);
        QVERIFY(layer_box(w, 1)->count() > 1);
        const QString covers = layer_box(w, 1)->currentText();
        layer_box(w, 1)->setCurrentIndex(1);   // a thinner size: the rest goes to layer 2
        QVERIFY(!A::layer(w, 1).ins_name.isEmpty());
        pick_entry(layer_box(w, 1), covers);
        QCOMPARE(A::layer(w, 0).ins_tolshina, 0.020);
        for (int layer = 1; layer < 3; ++layer) {
            QCOMPARE(layer_box(w, 2 * layer)->count(), 0);
            QVERIFY(!own_enabled(layer_box(w, 2 * layer)));
            QCOMPARE(A::layer(w, layer).ins_name, QString());
            QCOMPARE(A::layer(w, layer).ins_tolshina, 0.0);
            QCOMPARE(A::layer(w, layer).ins_diametr_dla_rascheta, 0.0);
            QVERIFY(consumption(w, layer)->text().isEmpty());
        }
        check_lists_offered(w);
    }

    void layers_that_cover_exactly_leave_no_third()
    {
        MainWindow w;
        widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy")->setChecked(false);
        A::set_tip_objecta(w, QStringLiteral("truboprovod"));
        A::set_l_truboprovoda(w, 100);
        A::select(w, 0.219, 0.050);
        QCOMPARE(shown_layers(w), QStringLiteral("Corvana L1|30 + Corvana L1|20 + -"));
        QCOMPARE(layer_box(w, 4)->count(), 0);
        QCOMPARE(A::layer(w, 2).ins_name, QString());
        QCOMPARE(consumption(w, 0)->text(), QStringLiteral("87.7 м2"));   // 100 m * pi * 0.279
        QCOMPARE(consumption(w, 1)->text(), QStringLiteral("100.3 м2"));  // 100 m * pi * 0.319
        check_lists_offered(w);
    }

    void any_thickness_is_accepted_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("layers_offered");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 3;
        QTest::newRow("not a number") << std::nan("") << 1;
        QTest::newRow("zero") << 0.0 << 1;
        QTest::newRow("negative") << -0.02 << 1;
    }
    void any_thickness_is_accepted()
    {
        QFETCH(double, b);
        QFETCH(int, layers_offered);
        MainWindow w;
        widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy")->setChecked(false);
        A::set_tip_objecta(w, QStringLiteral("truboprovod"));
        A::set_l_truboprovoda(w, 100);
        A::select(w, 0.057, b);
        QCOMPARE(offered_layers(w), layers_offered);
        for (int layer = 0; layer < 3; ++layer)
            QVERIFY(!consumption(w, layer)->text().contains(QStringLiteral("nan")));
    }

    // A typed text that is no entry of the box's list (a word, part of a name, a size) runs no pass and
    // changes nothing, letter by letter; when editing ends the box shows the text in use again. A start of an
    // entry is completed to the first entry it starts, and that entry counts when the editing ends, as a pick
    // of it does.
    void typed_text_that_is_no_choice_changes_nothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");   // "<part>": the box's second entry without its last letter
        QTest::addColumn<QString>("middle"); // middle layer's line picked first (empty: the first entry)
        QTest::addColumn<bool>("by_enter");  // editing ends by Enter, else by the focus moving on
        QTest::newRow("inner line: f") << 0 << "f" << "" << true;
        QTest::newRow("inner line: Стекловата") << 0 << "Стекловата" << "" << false;
        QTest::newRow("inner line: part of a name") << 0 << "Corvana R" << "" << true;
        QTest::newRow("inner line: a name in other case") << 0 << "corvana r3" << "" << true;
        QTest::newRow("inner line: a table identifier") << 0 << "tbl_ins_corvana_r3" << "" << false;
        QTest::newRow("inner size: 200x57 (X-57)") << 1 << "200x57 (X-57)" << "" << true;
        QTest::newRow("inner size: part of an entry") << 1 << "<part>" << "" << false;
        QTest::newRow("middle line: xyz") << 2 << "xyz" << "" << false;
        QTest::newRow("middle line: part of a name") << 2 << "Corvana L" << "" << true;
        QTest::newRow("middle size: 99") << 3 << "99" << "Corvana L1" << true;
        QTest::newRow("middle size: part of an entry") << 3 << "<part>" << "Corvana L1" << false;
        QTest::newRow("outer line: part of a name") << 4 << "Corvana " << "" << false;
        QTest::newRow("outer size: part of an entry") << 5 << "<part>" << "" << true;
    }
    void typed_text_that_is_no_choice_changes_nothing()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, middle);
        QFETCH(bool, by_enter);
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 10);
        if (!middle.isEmpty())
            pick_entry(layer_box(w, 2), middle);
        QCOMPARE(offered_layers(w), 3);
        QComboBox *b = layer_box(w, box);
        const QStringList list = items(b);
        if (text == QLatin1String("<part>")) {
            QVERIFY(list.size() > 1);
            text = list.at(1).chopped(1);
        }
        const QString in_use = b->currentText();
        const QString shown = shown_layers(w);
        const QString state = layer_state(w);
        // The entry the completion fills in (case as written), if the text starts one.
        const auto dopolneno = std::find_if(list.begin(), list.end(), [&](const QString &q) { return q.startsWith(text); });
        focus_box(w, box);
        b->lineEdit()->selectAll();
        for (int n = 1; n <= text.size(); ++n) {
            type_text(b, text.mid(n - 1, 1));
            QVERIFY2(b->currentText().startsWith(text.left(n)), qPrintable(b->currentText()));
            QCOMPARE(layer_state(w), state);
        }
        if (by_enter)
            QTest::keyClick(b, Qt::Key_Return);
        else
            widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();
        QCOMPARE(b->hasFocus(), by_enter);
        QCOMPARE(items(b), list);   // Enter adds no entry
        if (dopolneno != list.end() && *dopolneno != in_use) {
            MainWindow picked;
            picked.show();
            manual_pipe(picked, QStringLiteral("50 (57)"), 10);
            if (!middle.isEmpty())
                pick_entry(layer_box(picked, 2), middle);
            pick_entry(layer_box(picked, box), *dopolneno);
            QCOMPARE(b->currentText(), *dopolneno);
            QCOMPARE(shown_layers(w), shown_layers(picked));
            QCOMPARE(layer_state(w), layer_state(picked));
            QVERIFY(layer_state(w) != state);
        } else {
            QCOMPARE(b->currentText(), in_use);
            QCOMPARE(shown_layers(w), shown);
            QCOMPARE(layer_state(w), state);
        }
        check_lists_offered(w);
    }

    // A product line that the box's own list does not offer is no pick either: typed into the inner box it
    // would compute the thickness with a line that has no tube for this pipe, typed into the middle box it
    // would print a layer of 0 mm.
    void typed_line_not_offered_changes_nothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("inner line") << 0;
        QTest::newRow("middle line") << 2;
    }
    void typed_line_not_offered_changes_nothing()
    {
        QFETCH(int, box);
        const QString line = QStringLiteral("Corvana R2");
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 25);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QStringLiteral("33.1"));
        QComboBox *b = layer_box(w, box);
        QVERIFY(b->count() > 0);
        QCOMPARE(b->findText(line), -1);
        const QString in_use = b->currentText();
        const QString state = layer_state(w);
        focus_box(w, box);
        b->lineEdit()->selectAll();
        for (const QChar c : line)
            type_text(b, QString(c));
        QCOMPARE(b->currentText(), line);
        QCOMPARE(layer_state(w), state);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(b->currentText(), in_use);
        QCOMPARE(layer_state(w), state);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QStringLiteral("33.1"));
        QVERIFY(!widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText().contains(line));
        QVERIFY(!widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText().contains(QStringLiteral("(0 мм)")));
        check_lists_offered(w);
    }

    // The issue's case: on a round duct the inner line box typed "f" kept its line everywhere, and
    // "xyz" after "Corvana R3" keeps R3 (and its thickness) while the box reads "xyz".
    void typed_word_keeps_the_line()
    {
        MainWindow w;
        w.show();
        choose(w, QStringLiteral("vozduhovod_krugliy"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        widget<QDoubleSpinBox>(w, "d_vozduhovod_krugliy")->setValue(114);
        widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(90);
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(400);
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        const QString state = layer_state(w);
        QVERIFY(layer_box(w, 1)->count() > 0);
        layer_box(w, 0)->setEditText(QStringLiteral("f"));
        QCOMPARE(layer_state(w), state);

        pick_entry(layer_box(w, 0), QStringLiteral("Corvana R3"));
        QCOMPARE(A::ins_name(w), QStringLiteral("Corvana R3"));
        const QString r3 = layer_state(w);
        layer_box(w, 0)->setEditText(QStringLiteral("xyz"));
        QCOMPARE(layer_box(w, 0)->currentText(), QStringLiteral("xyz"));
        QCOMPARE(layer_state(w), r3);
        emit layer_box(w, 0)->lineEdit()->editingFinished();
        QCOMPARE(layer_box(w, 0)->currentText(), QStringLiteral("Corvana R3"));
        QCOMPARE(layer_state(w), r3);
    }

    // Typed letter by letter, the full line name or size entry is taken as the same pick from the list
    // would be; until then nothing changes.
    void typed_choice_is_taken_like_a_pick_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");   // "<second>": the box's second entry
        QTest::addColumn<QString>("middle");  // middle layer's line picked first (empty: the first entry)
        QTest::newRow("inner line") << 0 << "Corvana R3" << "";
        QTest::newRow("inner size") << 1 << "<second>" << "";
        QTest::newRow("middle line") << 2 << "Corvana L4" << "";
        QTest::newRow("middle size") << 3 << "<second>" << "Corvana L1";
        QTest::newRow("outer line") << 4 << "Corvana L4" << "";
        QTest::newRow("outer size") << 5 << "<second>" << "";
    }
    void typed_choice_is_taken_like_a_pick()
    {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, middle);
        MainWindow typed;
        MainWindow picked;
        typed.show();
        picked.show();
        for (MainWindow *w : {&typed, &picked}) {
            manual_pipe(*w, QStringLiteral("50 (57)"), 10);
            if (!middle.isEmpty())
                pick_entry(layer_box(*w, 2), middle);
        }
        QComboBox *b = layer_box(typed, box);
        const QString text = entry == QLatin1String("<second>") ? b->itemText(1) : entry;
        const int index = b->findText(text);
        QVERIFY2(index > 0, qPrintable(text));
        const QString state = layer_state(typed);
        focus_box(typed, box);
        b->lineEdit()->selectAll();
        for (int n = 1; n < text.size(); ++n) {
            type_text(b, text.mid(n - 1, 1));
            QCOMPARE(layer_state(typed), state);
        }
        type_text(b, text.right(1));
        QCOMPARE(b->currentText(), text);
        // The whole entry stands typed: it counts when the editing ends.
        QCOMPARE(layer_state(typed), state);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(b->currentText(), text);

        layer_box(picked, box)->setCurrentIndex(index);
        QCOMPARE(shown_layers(typed), shown_layers(picked));
        QCOMPARE(A::ins_name(typed), A::ins_name(picked));
        // The same state but for the pass counts (the pick and the typing fire the box once each).
        QCOMPARE(layer_state(typed).section(QLatin1Char('|'), 0, -4),
                 layer_state(picked).section(QLatin1Char('|'), 0, -4));
        QVERIFY(layer_state(typed) != state);
        check_lists_offered(typed);

        // Editing that ends again on the taken text, by the focus moving on, keeps it and takes nothing anew.
        const QString taken = layer_state(typed);
        widget<QDoubleSpinBox>(typed, "kt_zapasa_akses")->setFocus();
        QCOMPARE(b->currentText(), text);
        QCOMPARE(shown_layers(typed), shown_layers(picked));
        QCOMPARE(layer_state(typed), taken);
    }

    // A line name typed into the inner line box becomes the line; the same name typed again, after a word
    // that is none, is the line in use already and runs nothing.
    void typed_name_is_no_line()
    {
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 40);
        const QString thickness = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
        const QString line = A::ins_name(w);
        const QStringList sizes = items(layer_box(w, 1));
        const QString state = layer_state(w);
        layer_box(w, 0)->setEditText(QStringLiteral("Стекловата"));
        QCOMPARE(A::ins_name(w), line);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), thickness);
        QCOMPARE(items(layer_box(w, 1)), sizes);
        QCOMPARE(A::layer(w, 0).ins_name, line);
        QVERIFY(!consumption(w, 0)->text().isEmpty());
        QCOMPARE(layer_state(w), state);
        layer_box(w, 0)->setEditText(line);
        QCOMPARE(layer_state(w), state);

        // Typing a line name again makes it the line, once the editing ends.
        layer_box(w, 0)->setEditText(QStringLiteral("Corvana R4"));
        QCOMPARE(layer_state(w), state);
        press_return(layer_box(w, 0));
        QCOMPARE(A::ins_name(w), QStringLiteral("Corvana R4"));
        check_lists_offered(w);
    }

    void switching_modes()
    {
        MainWindow w;
        w.show();
        manual_pipe(w, QStringLiteral("50 (57)"), 20);
        QCOMPARE(A::flag_avtomat(w), true);
        // In manual mode the boxes are the user's.
        QVERIFY(own_enabled(layer_box(w, 0)));
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        QVERIFY(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy")->isChecked());
        QCOMPARE(A::avtopodbor(w), QStringLiteral("vkluchen"));
        QCOMPARE(A::flag_avtomat(w), true);
        for (int k = 0; k < 6; ++k)
            QVERIFY(!own_enabled(layer_box(w, k)));

        // In automatic mode the size and lower-layer slots start nothing.
        const int passes = A::manual_passes(w);
        layer_box(w, 1)->setEditText(QStringLiteral("9x57 (E-57)"));
        layer_box(w, 2)->setEditText(QStringLiteral("Corvana L1"));
        QCOMPARE(A::manual_passes(w), passes);
    }

};

QTEST_MAIN(tst_manual_layers)
#include "tst_manual_layers.moc"
