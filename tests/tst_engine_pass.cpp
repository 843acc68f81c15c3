// The recalculation pass through the real window: tiles choose object, placement and method; inputs change
// as a user changes them; the result field, the conductivity and the captions are read back.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

#include "app/window/mainwindow.h"
#include "calc/method_inputs.h"
#include "calc/recalc_texts.h"
#include "calc/solver.h"
#include "window_test_support.h"

// Drives a real MainWindow the way a user does, by tiles, field writes and clicks, and then reads
// the result labels and the window's private state through the accessor struct. The tests rely on
// passes running synchronously: once a setValue, setCurrentIndex or click returns, the labels
// already show the new result. The heat-flux tests put the shown thickness back into the flux
// formula and compare it with the flux field. The pass-counting tests work with differences of the
// window's counters, because construction and the tile clicks have already run passes.
struct MainWindowAccess
{
    // all passes so far, nested ones included
    static int prohody(MainWindow &w) { return w.uchet.chislo_prohodov(); }
    // passes started by an input or a tile, not nested in another pass
    static int vneshnie_prohody(MainWindow &w) { return w.uchet.prohody_na_glubine(0); }
    // Depth of the passes running at this moment: 0 between passes, 1 in a handler that the outer
    // pass reaches by writing a field once the nested pass of that write has ended.
    static int glubina(MainWindow &w) { return w.uchet.glubina_prohoda(); }
    static QString pokritie(MainWindow &w) { return w.pokritie; }
    static QString tip_rascheta(MainWindow &w) { return w.tip_rascheta; }
    static void set_tip_rascheta(MainWindow &w, const QString &kod) { w.tip_rascheta = kod; }
    // A bare assignment, which starts no pass. A test that sets the name therefore calls zptp or
    // nptp itself before it reads the labels.
    static void set_ins_name(MainWindow &w, const QString &name) { w.ins_name = name; }
    static double t_v_global(MainWindow &w) { return w.t_v_global; }
    // In metres, while the thickness label is in millimetres: the tests multiply this by 1000
    // before they compare the two. It can also be infinite, after a root search that found
    // nothing.
    static double b_i_global(MainWindow &w) { return w.b_i_global; }
    // Also in metres: the size "50 (57)" gives 0.057, the outer diameter in the brackets.
    static double d_n_st_global(MainWindow &w) { return w.d_n_st_global; }
    static QString chislo_chasov_raboti(MainWindow &w) { return w.chislo_chasov_raboti; }
    static void calc_listener(MainWindow &w) { w.calc_listener(); }
    static void nptp(MainWindow &w, bool fl) { w.nptp(fl); }
    static void zptp(MainWindow &w, bool fl) { w.zptp(fl); }
    static QString sk_vetra_nptp(MainWindow &w) { return w.get_sk_vetra_nptp(); }
    static QString sk_vetra_zptp(MainWindow &w) { return w.get_sk_vetra_zptp(); }
    static double rejim_nptp(MainWindow &w) { return w.get_rejim_raboti_nptp(); }
    static double rejim_zptp(MainWindow &w) { return w.get_rejim_raboti_zptp(); }
    static QString raspolojenie_nptp(MainWindow &w) { return w.get_raspolojenie_truboprovoda_nptp(); }
    static QString chislo_chasov_nptp(MainWindow &w) { return w.get_chislo_chasov_raboti_nptp(); }
};

using A = MainWindowAccess;
using namespace window_test;

namespace {

const double pi = 3.14159265358979323846;

// The two captions differ in the unit only, per square metre or per metre of length. They are how
// the tests see which formula the method took, so they must match the label to the character,
// markup included.
const QString q_ploskost = QStringLiteral("Плотность теплового потока, Вт/м<sup>2</sup>");
const QString q_cilindr = QStringLiteral("Плотность теплового потока, Вт/м");
const QString forma_vid_rascheta = QStringLiteral("Вид расчета<br>");
const QString tekst_leto = QStringLiteral("На открытом воздухе в летнее время");
const QString tekst_zima = QStringLiteral("На открытом воздухе в зимнее время");
const QString tekst_kruglogodichno = QStringLiteral("На открытом воздухе круглогодично");
const QString net_svedeniy = QStringLiteral("сведения отсутствуют");
const QString neprimenimo = QStringLiteral("неприменимо");
const QString pokritie_kraska = QStringLiteral("Краска");

// Object type, placement and method chosen by their tiles, as a user does; the window then holds that method.
void choose_checked(MainWindow &w, const QString &objekt, const QString &razmeshenie, const QString &metod)
{
    choose(w, objekt, razmeshenie, metod);
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the lines
    // after the call still run, on a window that may hold another method.
    QCOMPARE(A::tip_rascheta(w), metod);
}

QString tolshina(MainWindow &w) { return widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(); }

// Heat flux through insulation of thickness delta (m): per metre of a cylinder of diameter d, or per m2.
double potok_cilindr(double t_v, double t_n, double d, double delta, double lam, double alpha)
{
    // The layer adds its thickness on both sides: d = 0.0135 and delta = 0.05 give D = 0.1135. The
    // first term below is the resistance of the layer, the second that of the outer surface, which
    // shrinks as D grows. The absolute difference lets the same formula serve contents colder than
    // the air.
    const double D = d + 2 * delta;
    return std::fabs(t_v - t_n) / (std::log(D / d) / (2 * pi * lam) + 1 / (pi * D * alpha));
}

double potok_ploskost(double t_v, double t_n, double delta, double lam, double alpha)
{
    // With delta 0.05, lam 0.04 and alpha 10 the resistance is 1.25 + 0.1 = 1.35, so 70 degrees of
    // difference give about 51.9 W/m2. With delta 0 only the surface term is left and the flux is
    // alpha times the difference.
    return std::fabs(t_v - t_n) / (delta / lam + 1 / alpha);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a slot from the one
// of the same name with "_data" added, once per row. The class has no fields and each test builds
// its own window, so nothing carries over from one test or row to the next.
class tst_engine_pass : public QObject
{
    Q_OBJECT

private slots:
    void pass_without_method();
    void cover_code_data();
    void cover_code();
    void method_captions_data();
    void method_captions();
    void heat_flux_methods_on_each_object_data();
    void heat_flux_methods_on_each_object();
    void normative_flux_unit_follows_table_row_data();
    void normative_flux_unit_follows_table_row();
    void invalid_diameter_is_not_a_thickness_data();
    void invalid_diameter_is_not_a_thickness();
    void unknown_product_line_is_not_a_thickness();
    void negative_flat_thickness_shows_zero();
    void exhausted_root_search_shows_over_300();
    void equal_temperatures_give_zero();
    void hand_over_matches_shown_thickness();
    void method_reads_inputs_and_remembers_substance_temperature();
    void one_pass_per_input_change_data();
    void one_pass_per_input_change();
    void unchanged_value_runs_no_pass_data();
    void unchanged_value_runs_no_pass();
    void nested_pass_from_q_nptp_ends();
    void released_checked_radio_runs_one_pass();
    void wind_and_mode_follow_placement();
    void mode_temperature_outdoors_data();
    void mode_temperature_outdoors();
    void orientation_and_hours_readers();
};

void tst_engine_pass::pass_without_method()
{
    MainWindow w;
    // The pipe size refill during construction already ran passes with empty codes.
    QVERIFY(A::prohody(w) > 0);
    // The cover code is filled although no method is chosen: a pass takes it from the box before
    // any method is involved.
    QCOMPARE(A::pokritie(w), QStringLiteral("bez_pokritija"));
    QCOMPARE(widget<QLabel>(w, "label_raschet_name")->text(), forma_vid_rascheta);

    click_tile(w, QStringLiteral("rw_tip_objecta_truboprovod"));
    click_tile(w, QStringLiteral("rw_razmeshenie_objecta_na_ulice"));
    QVERIFY(A::tip_rascheta(w).isEmpty());
    QCOMPARE(widget<QLabel>(w, "label_raschet_name")->text(), forma_vid_rascheta);
    // This is the text the form holds until a method writes its result. method_captions relies on
    // the same number having gone after a method was chosen.
    QCOMPARE(tolshina(w), QStringLiteral("55"));
    // The start value is still there because it is the method that stores its substance
    // temperature here, and none has run.
    QCOMPARE(A::t_v_global(w), -1000.0);
}

void tst_engine_pass::cover_code_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kod");
    // In the order of the items in the cover box: the position in this array is the item index of
    // the row. A reordered box needs the same change here, and in the tests that select a cover by
    // index.
    const char *kody[] = {"bez_pokritija", "rekomenduetsa_zashitnoe_pokritie", "stal", "pvc_list", "steklotkan",
                          "kraska"};
    for (int i = 0; i < 6; ++i)
        QTest::addRow("item %d", i) << i << QString::fromLatin1(kody[i]);
}

void tst_engine_pass::cover_code()
{
    QFETCH(int, index);
    QFETCH(QString, kod);
    MainWindow w;
    QComboBox *cmbx = widget<QComboBox>(w, "cmbx_pokritie");
    // Starting from the last item makes the next selection a real change in rows 0 to 4. In row 5
    // it is the same index again, and the code simply has to stay.
    cmbx->setCurrentIndex(5);
    QCOMPARE(A::pokritie(w), QStringLiteral("kraska"));
    cmbx->setCurrentIndex(index);
    QCOMPARE(A::pokritie(w), kod);
    QCOMPARE(kod_pokritija(cmbx->itemText(index)), kod);
    // A typed text that is none of the items keeps the code, also when its editing ends. No method is
    // chosen, so the box takes no keys: its editing is ended by its own signal.
    for (const QString &text : {cmbx->itemText(index) + QStringLiteral(" "), QStringLiteral("xyz")}) {
        // setEditText changes the text without ending the editing, so the code is checked twice:
        // while the text is only typed, and after the editing has ended.
        cmbx->setEditText(text);
        QCOMPARE(A::pokritie(w), kod);
        emit cmbx->lineEdit()->editingFinished();
        QCOMPARE(A::pokritie(w), kod);
        // The refused text does not stay in the box: the text of the still selected item is put
        // back, so box and code agree again.
        QCOMPARE(cmbx->currentText(), cmbx->itemText(index));
    }
    // A typed item counts when its editing ends, not before.
    cmbx->setEditText(pokritie_kraska);
    // In row 5 the typed text is the selected item's own text, so the code is "kraska" before the
    // editing ends as well; in the other rows the old code still has to hold here.
    QCOMPARE(A::pokritie(w), index == 5 ? QStringLiteral("kraska") : kod);
    emit cmbx->lineEdit()->editingFinished();
    QCOMPARE(A::pokritie(w), QStringLiteral("kraska"));
}

void tst_engine_pass::method_captions_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("razmeshenie");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("podpis");
    // The object and placement of a row must be a combination in which the method can be chosen,
    // since choose_checked goes by the tiles. zvonve is taken on a tank and pkvvp on an indoor
    // pipe, the others on an outdoor pipe. The expected texts contain the line breaks as markup
    // because the raw label text is compared.
    QTest::newRow("nptp") << "truboprovod" << "na_ulice" << "nptp" << QStringLiteral("По нормированной плотности теплового потока.<br>СП 61.13330.2012 - п. 6.1");
    QTest::newRow("zptp") << "truboprovod" << "na_ulice" << "zptp" << QStringLiteral("По заданной плотности теплового потока.<br>СП 61.13330.2012 - п. 6.2");
    QTest::newRow("pkvvp") << "truboprovod" << "v_pomeshenii" << "pkvvp" << QStringLiteral("Для предотвращения конденсации влаги из воздуха на ее поверхности.<br>СП 61.13330.2012 - п. 6.8");
    QTest::newRow("ztnp") << "truboprovod" << "na_ulice" << "ztnp" << QStringLiteral("По заданной температуре наружной поверхности.<br>СП 61.13330.2012 - п. 6.7");
    QTest::newRow("zsptv") << "truboprovod" << "na_ulice" << "zsptv" << QStringLiteral("По заданному снижению (повышению) температуры вещества,<br>транспортируемого трубопроводами. СП 61.13330.2012 - п. 6.4");
    QTest::newRow("zvpdvtz") << "truboprovod" << "na_ulice" << "zvpdvtz" << QStringLiteral("По заданному времени приостановки движения жидкого вещества в трубопроводе в целях<br>предотвращения его замерзания или увеличения вязкости. СП 61.13330.2012 - п. 6.6");
    QTest::newRow("zvonve") << "rezervuar" << "na_ulice" << "zvonve" << QStringLiteral("По заданной величине охлаждения (нагревания) вещества,<br>сохраняемого в емкостях. СП 61.13330.2012 - п. 6.3");
    QTest::newRow("pkvvpo") << "truboprovod" << "na_ulice" << "pkvvpo" << QStringLiteral("Для предотвращения конденсации влаги на внутренних поверхностях объектов,<br>транспортирующих газообразные вещества, содержащие водяные пары. СНиП 2.04.14-88");
}

void tst_engine_pass::method_captions()
{
    QFETCH(QString, objekt);
    QFETCH(QString, razmeshenie);
    QFETCH(QString, kod);
    QFETCH(QString, podpis);
    MainWindow w;
    w.show();
    choose_checked(w, objekt, razmeshenie, kod);
    QCOMPARE(widget<QLabel>(w, "label_raschet_name")->text(), podpis);
    // The page's object name is "tab_" plus the method code. The fields follow the same pattern,
    // with the code as suffix, and the tests below build their widget names from it; renaming a
    // page or a field breaks these lookups.
    QCOMPARE(widget<QTabWidget>(w, "rascheti_tab")->currentWidget()->objectName(), QStringLiteral("tab_") + kod);
    QVERIFY(tolshina(w) != QStringLiteral("55"));
}

void tst_engine_pass::heat_flux_methods_on_each_object_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("razmeshenie");
    QTest::addColumn<QString>("metod");
    // Only the cylinder formula uses it. In the flat rows it tells the reader the size but does
    // not enter the check.
    QTest::addColumn<double>("d");        // calculation diameter, m
    QTest::addColumn<bool>("ploskost");   // flat formula (W/m2) rather than the cylinder (W/m)
    QTest::addColumn<double>("q_zptp");   // given heat flux for zptp
    for (const char *r : {"na_ulice", "v_pomeshenii"}) {
        // nptp: the 8 mm steel pipe and the 600 mm round duct take pipe rows; the rectangular duct and the
        // 5 m tank the flat row.
        QTest::addRow("pipe %s nptp", r) << "truboprovod" << r << "nptp" << 0.0135 << false << 0.0;
        // nptp takes the formula from the table row it found, zptp from the diameter. That is why
        // this duct is flat here and a cylinder in its zptp row, although the diameter is 0.48 in
        // both.
        QTest::addRow("rect duct %s nptp", r) << "vozduhovod_pramougolniy" << r << "nptp" << 0.48 << true << 0.0;
        QTest::addRow("round duct %s nptp", r) << "vozduhovod_krugliy" << r << "nptp" << 0.6 << false << 0.0;
        QTest::addRow("tank %s nptp", r) << "rezervuar" << r << "nptp" << 5.0 << true << 0.0;
        // zptp: flat from 2 m up; the rectangular duct's equivalent 0.48 m is a cylinder
        QTest::addRow("pipe %s zptp", r) << "truboprovod" << r << "zptp" << 0.0135 << false << 15.2;
        QTest::addRow("rect duct %s zptp", r) << "vozduhovod_pramougolniy" << r << "zptp" << 0.48 << false << 120.0;
        QTest::addRow("round duct %s zptp", r) << "vozduhovod_krugliy" << r << "zptp" << 0.6 << false << 150.0;
        QTest::addRow("tank %s zptp", r) << "rezervuar" << r << "zptp" << 5.0 << true << 40.0;
    }
}

void tst_engine_pass::heat_flux_methods_on_each_object()
{
    QFETCH(QString, objekt);
    QFETCH(QString, razmeshenie);
    QFETCH(QString, metod);
    QFETCH(double, d);
    QFETCH(bool, ploskost);
    QFETCH(double, q_zptp);
    MainWindow w;
    w.show();
    choose_checked(w, objekt, razmeshenie, metod);
    if (metod == QLatin1String("zptp"))
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(q_zptp);

    // Read after the write of q_zptp, whose pass has ended by now. Read any earlier, the label
    // would belong to the page's default flux.
    const QString text = tolshina(w);
    bool ok = false;
    const double delta = text.toDouble(&ok) / 1000;
    // The ok flag rejects the label's texts, and the range rejects 0. Both matter for the check at
    // the end, which needs a real layer to make 0.1 mm thinner.
    QVERIFY2(ok && delta > 0 && delta <= 0.3, qPrintable(text));
    const double lam = widget<QLabel>(w, "lambda_ins_outside_1")->text().toDouble(&ok);
    QVERIFY(ok && lam > 0.02 && lam < 0.05);

    // The temperatures and the coefficient are read from the page instead of being fixed in the
    // rows, because the code defaults fill t_n and alpha_n by method and placement. The check then
    // holds for whatever values the method really used.
    const double t_v = w.findChild<QDoubleSpinBox *>(QStringLiteral("t_v_") + metod)->value();
    const double t_n = w.findChild<QDoubleSpinBox *>(QStringLiteral("t_n_") + metod)->value();
    const double alpha = w.findChild<QSpinBox *>(QStringLiteral("alpha_n_") + metod)->value();
    const double q = w.findChild<QDoubleSpinBox *>(QStringLiteral("q_") + metod)->value();
    QVERIFY(q > 0);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("label_q_") + metod)->text(), ploskost ? q_ploskost : q_cilindr);

    // The shown thickness is the smallest 0.1 mm step that keeps the flux at or below q.
    const auto potok = [&](double t) {
        return ploskost ? potok_ploskost(t_v, t_n, t, lam, alpha) : potok_cilindr(t_v, t_n, d, t, lam, alpha);
    };
    // q_nptp shows the looked-up value to two decimals; the method used it unrounded.
    const double dopusk = 0.006;
    // Two-sided check: the shown thickness has to satisfy the limit and one that is 0.0001 m
    // thinner has to miss it. Rounding q to two decimals shifts it by at most 0.005, which the
    // tolerance of 0.006 covers. For q = 15.2 the first flux may reach 15.20752, and the second
    // must be above 15.19248.
    QVERIFY2(potok(delta) <= q * (1 + 1e-4) + dopusk, qPrintable(QString::number(potok(delta))));
    QVERIFY2(potok(delta - 0.0001) > q * (1 - 1e-4) - dopusk, qPrintable(QString::number(potok(delta - 0.0001))));
}

void tst_engine_pass::normative_flux_unit_follows_table_row_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("razmeshenie");
    QTest::addColumn<QString>("razmer");   // pipe size text, or duct diameter in mm
    QTest::addColumn<double>("t_v");
    // -1 means that the row expects no particular flux: the test compares the shown value only
    // when this is above 0, and otherwise checks just the unit and the resulting thickness.
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("ploskost");
    // Steel 1400 (1420): the 1400 mm pipe row, W/m, so the cylinder formula on 1.42 m (not the flat one).
    QTest::newRow("steel 1400 (1420) outdoors") << "truboprovod" << "na_ulice" << "1400 (1420)" << 90.0 << -1.0
                                                << false;
    // Round duct 600 mm indoors below 0 °C: the flat row of table 7 (16 W/m2), so the flat formula.
    QTest::newRow("round duct 600 at -10") << "vozduhovod_krugliy" << "v_pomeshenii" << "600" << -10.0 << 16.0
                                           << true;
    // The same duct above 0 °C: pipe array of table 4 (W/m), cylinder formula.
    QTest::newRow("round duct 600 at 50") << "vozduhovod_krugliy" << "v_pomeshenii" << "600" << 50.0 << -1.0
                                          << false;
}

void tst_engine_pass::normative_flux_unit_follows_table_row()
{
    QFETCH(QString, objekt);
    QFETCH(QString, razmeshenie);
    QFETCH(QString, razmer);
    QFETCH(double, t_v);
    QFETCH(double, q);
    QFETCH(bool, ploskost);
    MainWindow w;
    w.show();
    choose_checked(w, objekt, razmeshenie, QStringLiteral("nptp"));
    double d = 0;
    if (objekt == QLatin1String("truboprovod")) {
        QComboBox *cmbx = widget<QComboBox>(w, "cmbx_d_n_st");
        const int i = cmbx->findText(razmer);
        // findText returns -1 for a missing size. Selecting -1 would clear the selection and the
        // rest would test something else, so the test stops here.
        QVERIFY(i >= 0);
        cmbx->setCurrentIndex(i);
        // The outer diameter from the brackets of "1400 (1420)", in metres. The number before the
        // brackets picks the table row, but the heat flows through a cylinder of the outer size.
        d = 1.42;
    } else {
        widget<QDoubleSpinBox>(w, "d_vozduhovod_krugliy")->setValue(razmer.toDouble());
        d = razmer.toDouble() / 1000;
    }
    // Written after the size, so that the last pass sees both values of the row. For the duct it
    // is the temperature alone that decides between the flat row at -10 and the pipe array at 50.
    widget<QDoubleSpinBox>(w, "t_v_nptp")->setValue(t_v);

    const double q_shown = widget<QDoubleSpinBox>(w, "q_nptp")->value();
    if (q > 0)
        QCOMPARE(q_shown, q);
    QCOMPARE(widget<QLabel>(w, "label_q_nptp")->text(), ploskost ? q_ploskost : q_cilindr);

    bool ok = false;
    const double delta = tolshina(w).toDouble(&ok) / 1000;
    QVERIFY2(ok && delta > 0, qPrintable(tolshina(w)));
    const double lam = widget<QLabel>(w, "lambda_ins_outside_1")->text().toDouble();
    const double alpha = widget<QSpinBox>(w, "alpha_n_nptp")->value();
    // Indoors the code default is 20, so the row at -10 has a difference of 30 degrees with the
    // heat flowing inwards; the flux helpers take its absolute value.
    const double t_n = widget<QDoubleSpinBox>(w, "t_n_nptp")->value();
    const double potok = ploskost ? potok_ploskost(t_v, t_n, delta, lam, alpha)
                                  : potok_cilindr(t_v, t_n, d, delta, lam, alpha);
    // The lower limit is looser than in the test before: rounding the thickness up lowers the flux
    // somewhat, and 3 % leaves room for it. With q = 16 the recomputed flux must lie above 15.52
    // and at or below 16.006.
    QVERIFY2(potok <= q_shown + 0.006 && potok > q_shown * 0.97, qPrintable(QString::number(potok)));
}

void tst_engine_pass::invalid_diameter_is_not_a_thickness_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("no number") << "abc";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("negative") << "-57";
    QTest::newRow("steel bore with no outer diameter") << "50 (x)";
}

void tst_engine_pass::invalid_diameter_is_not_a_thickness()
{
    QFETCH(QString, tekst);
    MainWindow w;
    w.show();
    for (const char *metod : {"nptp", "zptp"}) {
        choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QLatin1String(metod));
        // Unlike the cover box, the size box acts on the text as it is typed: the result is
        // compared right after setEditText, with no end of editing in between.
        widget<QComboBox>(w, "cmbx_d_n_st")->setEditText(tekst);
        QCOMPARE(tolshina(w), QString::fromUtf8(tekst_neverniye_dannye));
        // back to a real size: the thickness returns
        widget<QComboBox>(w, "cmbx_d_n_st")->setCurrentIndex(3);
        // A refused text must not leave the window stuck. The second method also starts from this
        // valid size, so its failure text comes from its own pass.
        QVERIFY(tolshina(w).toDouble() > 0);
    }
}

void tst_engine_pass::unknown_product_line_is_not_a_thickness()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    A::set_ins_name(w, QStringLiteral("corvana R1"));
    A::zptp(w, false);
    // A name that matches no product line gives a conductivity of 0, and that is what the label
    // shows. The thickness must not be 0 as well, because 0 there means that no insulation is
    // needed.
    QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QStringLiteral("0"));
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_neverniye_dannye));
    // the flat form with q 0 would give 0 * inf = NaN; it shows the same text, never "nan"
    choose_checked(w, QStringLiteral("rezervuar"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    A::set_ins_name(w, QStringLiteral("abc"));
    A::nptp(w, false);
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_neverniye_dannye));
}

void tst_engine_pass::negative_flat_thickness_shows_zero()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("rezervuar"), QStringLiteral("v_pomeshenii"), QStringLiteral("zptp"));
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(90);
    widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(21);
    // The outcome rests on this default: with t_v = 21 the difference is 1 degree, so the bare
    // surface gives off alpha W/m2 in numbers. As long as alpha is below 90, the permitted flux is
    // not reached even without insulation.
    QCOMPARE(widget<QDoubleSpinBox>(w, "t_n_zptp")->value(), 20.0);
    QCOMPARE(widget<QLabel>(w, "label_q_zptp")->text(), q_ploskost);
    // lambda*(1/90 - 1/alpha) is below zero: no insulation needed
    QCOMPARE(tolshina(w), QStringLiteral("0"));
}

void tst_engine_pass::exhausted_root_search_shows_over_300()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    // A typed 1 mm pipe with a heat flux of 0: the search runs out of its bracket at x = 301; 150*d would be
    // only 150 mm.
    widget<QComboBox>(w, "cmbx_d_n_st")->setEditText(QStringLiteral("1"));
    // A finite layer cannot bring the flux down to 0 while the temperatures differ, so the search
    // has no root to find. With x as the ratio of the outer to the inner diameter, its end at 301
    // would mean (301 - 1) / 2 * 1 mm = 150 mm, which looks like an ordinary result. Hence the
    // separate outcome for a failed search.
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(0);
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_bolee_300));
    // the same with nptp, where no table applies below 3 mm (q = 0)
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    // The typed 1 mm is still in the size box after the change of method. The flux of 0 now comes
    // from the table lookup and not from an input.
    QCOMPARE(widget<QDoubleSpinBox>(w, "q_nptp")->value(), 0.0);
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_bolee_300));
}

void tst_engine_pass::equal_temperatures_give_zero()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp"));
    QLabel *label_q = widget<QLabel>(w, "label_q_nptp");
    QCOMPARE(label_q->text(), q_cilindr);
    // A foreign text shows whether the method writes the caption: any write would replace it.
    // Comparing with the usual caption could not tell an untouched label from one written again
    // with the same words.
    label_q->setText(QStringLiteral("marker"));
    widget<QDoubleSpinBox>(w, "t_v_nptp")->setValue(20);  // indoors t_n = 20 by the code
    QCOMPARE(tolshina(w), QStringLiteral("0"));
    // The flux is above 0, so the thickness of 0 comes from the equal temperatures and not from an
    // empty table lookup.
    QVERIFY(widget<QDoubleSpinBox>(w, "q_nptp")->value() > 0);
    QCOMPARE(label_q->text(), QStringLiteral("marker"));
}

void tst_engine_pass::hand_over_matches_shown_thickness()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    QComboBox *size = widget<QComboBox>(w, "cmbx_d_n_st");
    size->setCurrentIndex(size->findText(QStringLiteral("50 (57)")));
    QCOMPARE(A::d_n_st_global(w), 0.057);
    // The stored thickness is the same rounded value that the label shows, only in metres; an
    // unrounded one would fail this comparison.
    QCOMPARE(A::b_i_global(w) * 1000, tolshina(w).toDouble());

    // invalid diameter: nothing to insulate is handed over
    size->setEditText(QStringLiteral("abc"));
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_neverniye_dannye));
    // The label shows a text, but the stored values have to be numbers that later steps can
    // calculate with. Both go to 0, so the thickness and diameter of the previous valid size,
    // 0.057, do not linger.
    QCOMPARE(A::b_i_global(w), 0.0);
    QCOMPARE(A::d_n_st_global(w), 0.0);
    size->setEditText(QStringLiteral("-57"));
    QCOMPARE(A::d_n_st_global(w), 0.0);

    // exhausted search: beyond any thickness
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    size->setEditText(QStringLiteral("1"));
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(0);
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_bolee_300));
    // Infinity keeps the order right: compared with any limit it is larger, where a 0 would read
    // as no insulation needed. The label shows the same text for this case and the next one, and
    // only the stored value tells them apart.
    QVERIFY(std::isinf(A::b_i_global(w)) && A::b_i_global(w) > 0);

    // above 300 mm: the large value itself
    choose_checked(w, QStringLiteral("vozduhovod_krugliy"), QStringLiteral("v_pomeshenii"), QStringLiteral("zptp"));
    // 1990 mm stays just under the 2 m from which zptp uses the flat formula, so this is the
    // largest kind of cylinder. The search does find a root here, beyond 300 mm.
    widget<QDoubleSpinBox>(w, "d_vozduhovod_krugliy")->setValue(1990);
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(45);
    QCOMPARE(tolshina(w), QString::fromUtf8(tekst_bolee_300));
    QVERIFY(std::isfinite(A::b_i_global(w)) && A::b_i_global(w) > 0.3);
    QCOMPARE(A::d_n_st_global(w), 1.99);

    // negative flat thickness: 0
    choose_checked(w, QStringLiteral("rezervuar"), QStringLiteral("v_pomeshenii"), QStringLiteral("zptp"));
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(90);
    widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(21);
    QCOMPARE(tolshina(w), QStringLiteral("0"));
    QCOMPARE(A::b_i_global(w), 0.0);
    // -0.0 compares equal to 0.0, so the line above would accept a negative zero. The sign bit is
    // checked to make sure that the result is a plain 0.
    QVERIFY(!std::signbit(A::b_i_global(w)));
}

void tst_engine_pass::method_reads_inputs_and_remembers_substance_temperature()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    widget<QDoubleSpinBox>(w, "t_v_zptp")->setValue(77);
    QCOMPARE(A::t_v_global(w), 77.0);
    // Calling the method directly, outside a pass, reads the same field again and must store the
    // same temperature.
    A::zptp(w, false);
    QCOMPARE(A::t_v_global(w), 77.0);
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    // Each method page has its own temperature field. The 77 typed on the zptp page is not carried
    // over, and the stored value becomes the 90 that the nptp page holds.
    QCOMPARE(A::t_v_global(w), 90.0);
    QCOMPARE(A::chislo_chasov_raboti(w), QStringLiteral("chislo_chasov_raboti_bolee_5000"));
}

void tst_engine_pass::one_pass_per_input_change_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("metod");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");   // new value or item index; radio buttons and check boxes are clicked
    // True for the substance temperature, the pipe size and the yearly hours. The other inputs on
    // the nptp page leave the looked-up flux alone, and on the zptp page q_nptp is not written
    // with a new value at all.
    QTest::addColumn<bool>("q_menyaetsa");  // the change alters the normative flux: q_nptp nests a pass
    QTest::newRow("t_v_nptp") << "truboprovod" << "nptp" << "t_v_nptp" << 95.0 << true;
    QTest::newRow("t_n_nptp") << "truboprovod" << "nptp" << "t_n_nptp" << 5.0 << false;
    QTest::newRow("alpha_n_nptp") << "truboprovod" << "nptp" << "alpha_n_nptp" << 15.0 << false;
    QTest::newRow("l_truboprovoda") << "truboprovod" << "nptp" << "l_truboprovoda" << 55.0 << false;
    QTest::newRow("cmbx_d_n_st") << "truboprovod" << "nptp" << "cmbx_d_n_st" << 5.0 << true;
    QTest::newRow("hours < 5000") << "truboprovod" << "nptp" << "rb_chislo_chasov_raboti_menee_5000_nptp" << 0.0
                                  << true;
    // The button is already checked, so the click changes no input, yet it still has to start one
    // pass. released_checked_radio_runs_one_pass looks at the same rule more closely.
    QTest::newRow("hours > 5000 (already)") << "truboprovod" << "nptp" << "rb_chislo_chasov_raboti_bolee_5000_nptp"
                                            << 0.0 << false;
    QTest::newRow("wind 10 (nptp)") << "truboprovod" << "nptp" << "rb_sk_vetra_10_nptp" << 0.0 << false;
    QTest::newRow("vertical (nptp)") << "truboprovod" << "nptp" << "rb_raspolojenie_truboprovoda_vertikalnoe_nptp"
                                     << 0.0 << false;
    QTest::newRow("mode winter (nptp)") << "truboprovod" << "nptp" << "cmbx_rejim_raboti_nptp" << 1.0 << false;
    QTest::newRow("t_v_zptp") << "truboprovod" << "zptp" << "t_v_zptp" << 95.0 << false;
    QTest::newRow("t_n_zptp") << "truboprovod" << "zptp" << "t_n_zptp" << 5.0 << false;
    QTest::newRow("alpha_n_zptp") << "truboprovod" << "zptp" << "alpha_n_zptp" << 15.0 << false;
    QTest::newRow("q_zptp") << "truboprovod" << "zptp" << "q_zptp" << 30.0 << false;
    QTest::newRow("wind 15 (zptp)") << "truboprovod" << "zptp" << "rb_sk_vetra_15_zptp" << 0.0 << false;
    QTest::newRow("vertical (zptp)") << "truboprovod" << "zptp" << "rb_raspolojenie_truboprovoda_vertikalnoe_zptp"
                                     << 0.0 << false;
    QTest::newRow("mode all year (zptp)") << "truboprovod" << "zptp" << "cmbx_rejim_raboti_zptp" << 2.0 << false;
    QTest::newRow("duct h") << "vozduhovod_pramougolniy" << "zptp" << "h_vozduhovod_pramougolniy" << 500.0 << false;
    QTest::newRow("duct b") << "vozduhovod_pramougolniy" << "zptp" << "b_vozduhovod_pramougolniy" << 500.0 << false;
    QTest::newRow("duct l") << "vozduhovod_pramougolniy" << "zptp" << "l_vozduhovod_pramougolniy" << 50.0 << false;
    QTest::newRow("round d") << "vozduhovod_krugliy" << "zptp" << "d_vozduhovod_krugliy" << 500.0 << false;
    QTest::newRow("round l") << "vozduhovod_krugliy" << "zptp" << "l_vozduhovod_krugliy" << 50.0 << false;
    QTest::newRow("tank d") << "rezervuar" << "zptp" << "d_rezervuar" << 4.0 << false;
    QTest::newRow("tank h") << "rezervuar" << "zptp" << "h_rezervuar" << 4.0 << false;
    QTest::newRow("cover") << "truboprovod" << "zptp" << "cmbx_pokritie" << 2.0 << false;
    // The click switches the default off, which hands the field back with the value it holds. The
    // inputs of the method stay the same, but the pass still has to run once.
    QTest::newRow("code default t_n (nptp)") << "truboprovod" << "nptp" << "chb_sp_t_n_nptp" << 0.0 << false;
    QTest::newRow("code default alpha (zptp)") << "truboprovod" << "zptp" << "chb_sp_alpha_n_zptp" << 0.0 << false;
}

void tst_engine_pass::one_pass_per_input_change()
{
    QFETCH(QString, objekt);
    QFETCH(QString, metod);
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(bool, q_menyaetsa);
    MainWindow w;
    w.show();
    choose_checked(w, objekt, QStringLiteral("na_ulice"), metod);
    // the code's default of t_n would overwrite a typed ambient temperature: let the user's value count
    if (widget.startsWith(QLatin1String("t_n_"))) {
        // The box is switched off by a click before the counters are read below, so the pass of
        // this click is not taken for one of the change under test.
        QCheckBox *chb = w.findChild<QCheckBox *>(QStringLiteral("chb_sp_t_n_") + metod);
        click_button(chb);
        QVERIFY(!chb->isChecked());
    }
    if (widget.startsWith(QLatin1String("alpha_n_"))) {
        QCheckBox *chb = w.findChild<QCheckBox *>(QStringLiteral("chb_sp_alpha_n_") + metod);
        click_button(chb);
        QVERIFY(!chb->isChecked());
    }

    // The handler adds the passes counted since just before the change, the running outer one
    // included. One changed write with one nested pass therefore gives 2, and no changed write
    // leaves 0.
    int q_pisem = 0;  // nested passes that ran inside the method's write of q_nptp
    int pered_q = 0;
    // qualified: the row's column "widget" hides the lookup here
    QDoubleSpinBox *q_nptp = window_test::widget<QDoubleSpinBox>(w, "q_nptp");
    // connected after the window's own slot: runs once the nested pass of this write has ended
    connect(q_nptp, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [&]() { q_pisem += A::prohody(w) - pered_q; });
    // Both counters are read after the last preparing step and right before the change. Anything
    // placed between here and the write that starts a pass would spoil the differences.
    const int vse = A::prohody(w);
    const int vneshnie = A::vneshnie_prohody(w);
    pered_q = vse;

    // Looked up as a plain QObject because the rows name widgets of different kinds; the casts
    // below pick the matching way to change it. Spin boxes and combo boxes signal only a real
    // change, so the value in a row has to differ from what the form holds. The click on a button
    // works without that.
    QObject *target = w.findChild<QObject *>(widget);
    QVERIFY(target);
    if (auto *sb = qobject_cast<QDoubleSpinBox *>(target))
        sb->setValue(value);
    else if (auto *ib = qobject_cast<QSpinBox *>(target))
        ib->setValue(int(value));
    else if (auto *cb = qobject_cast<QComboBox *>(target))
        cb->setCurrentIndex(int(value));
    else if (auto *rb = qobject_cast<QAbstractButton *>(target))
        click_button(rb);

    // exactly one pass started by the change; whatever it nests has ended when the change returns
    QCOMPARE(A::vneshnie_prohody(w) - vneshnie, 1);
    QCOMPARE(A::glubina(w), 0);
    const int vsego = A::prohody(w) - vse;
    // The upper limit catches a chain of passes that feed each other. The exact number is left
    // open, because the defaults a pass writes into its fields may nest passes of their own.
    QVERIFY2(vsego >= 1 && vsego <= 10, qPrintable(QString::number(vsego)));
    if (q_menyaetsa)
        QVERIFY(q_pisem >= 2);  // the outer pass was running and one nested in the write of q_nptp
    else
        QCOMPARE(q_pisem, 0);
}

void tst_engine_pass::unchanged_value_runs_no_pass_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    // The flux the page starts with. A spin box signals nothing when the value set equals the one
    // it holds, and without the signal there is no pass.
    QTest::newRow("same value") << "q_zptp" << 15.2;
    QTest::newRow("rounds to the same two decimals") << "q_zptp" << 15.2004;
    // With one decimal the box rounds this to 100.0, the length it already holds, so it compares
    // as unchanged.
    QTest::newRow("length, one decimal") << "l_truboprovoda" << 100.04;
}

void tst_engine_pass::unchanged_value_runs_no_pass()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    const int before = A::prohody(w);
    w.findChild<QDoubleSpinBox *>(widget)->setValue(value);
    QCOMPARE(A::prohody(w), before);
    // beyond the range while the box holds its upper end
    // qualified: the row's column "widget" hides the lookup here
    QDoubleSpinBox *q = window_test::widget<QDoubleSpinBox>(w, "q_zptp");
    // This write does run passes, so the count is taken again after it. The next one asks for
    // 1000, which the box cuts back to 900, and that is no change any more.
    q->setValue(900);
    const int at_max = A::prohody(w);
    q->setValue(1000);
    QCOMPARE(A::prohody(w), at_max);
}

void tst_engine_pass::nested_pass_from_q_nptp_ends()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    QDoubleSpinBox *q = widget<QDoubleSpinBox>(w, "q_nptp");
    const double q_before = q->value();

    // What a handler connected after the window's slot sees when q_nptp changes: the depth of the pass
    // that wrote it, and the passes run so far (the nested one included).
    QVector<int> glubina_pri_zapisi;
    QVector<int> prohody_pri_zapisi;
    connect(q, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [&]() {
        glubina_pri_zapisi.append(A::glubina(w));
        prohody_pri_zapisi.append(A::prohody(w));
    });
    const int before = A::prohody(w);
    // A higher substance temperature raises the normative flux. The outer pass writes it to
    // q_nptp, the signal of that field starts the nested pass, and only then does the handler
    // above record its numbers.
    widget<QDoubleSpinBox>(w, "t_v_nptp")->setValue(95);

    QVERIFY(q->value() > q_before);
    // one change of q_nptp, written from inside the outer pass, with one nested pass run inside the write;
    // the nested pass wrote the same q and started nothing more
    QCOMPARE(glubina_pri_zapisi.size(), 1);
    // Depth 1 means that the outer pass is still running and the nested one has already ended. A 0
    // would mean that the field was written outside any pass, a 2 that the nested pass had written
    // it.
    QCOMPARE(glubina_pri_zapisi.at(0), 1);
    QVERIFY(prohody_pri_zapisi.at(0) - before >= 2);
    QCOMPARE(A::glubina(w), 0);

    // settled: a further pass writes what the widgets hold and changes q no more
    A::calc_listener(w);
    // The list did not grow, so the pass wrote the same flux and the field sent no signal. This is
    // what ends the nesting: a pass over unchanged inputs has to repeat its own results exactly.
    QCOMPARE(glubina_pri_zapisi.size(), 1);
}

void tst_engine_pass::released_checked_radio_runs_one_pass()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    QRadioButton *rb = widget<QRadioButton>(w, "rb_sk_vetra_na_nptp");
    QVERIFY(rb->isChecked());
    const int before = A::prohody(w);
    // Clicking a checked radio button does not toggle it, so a pass bound to the toggling would be
    // missed here. The pass has to follow the release of the button.
    click_button(rb);
    QCOMPARE(A::prohody(w) - before, 1);
    // checking from code starts nothing
    widget<QRadioButton>(w, "rb_sk_vetra_5_nptp")->setChecked(true);
    // setChecked does toggle the button, but there is no release. Code may therefore set radio
    // buttons without starting a pass, and the new choice takes effect with the next one.
    QCOMPARE(A::prohody(w) - before, 1);
}

void tst_engine_pass::wind_and_mode_follow_placement()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    QRadioButton *v10 = widget<QRadioButton>(w, "rb_sk_vetra_10_nptp");
    click_button(v10);
    QVERIFY(v10->isChecked());
    QCOMPARE(A::sk_vetra_nptp(w), QStringLiteral("10"));
    QComboBox *rejim = widget<QComboBox>(w, "cmbx_rejim_raboti_nptp");
    rejim->setCurrentIndex(1);  // winter
    // Outdoors the winter item gives 0, which differs from the 40 expected in the other
    // placements. This is needed for the loop to show that the item is ignored there.
    QCOMPARE(A::rejim_nptp(w), 0.0);

    for (const char *mesto : {"v_pomeshenii", "v_kanale", "v_tonnele"}) {
        choose_checked(w, QStringLiteral("truboprovod"), QLatin1String(mesto), QStringLiteral("nptp"));
        QCOMPARE(A::sk_vetra_nptp(w), neprimenimo);
        QCOMPARE(A::rejim_nptp(w), 40.0);
        for (const char *name : {"lbl_sk_vetra_nptp", "rb_sk_vetra_na_nptp", "rb_sk_vetra_5_nptp",
                                 "rb_sk_vetra_10_nptp", "rb_sk_vetra_15_nptp", "lbl_rejim_raboti_nptp",
                                 "cmbx_rejim_raboti_nptp"})
            QVERIFY2(!widget<QWidget>(w, name)->isEnabled(), name);
        // The two choices are treated differently when their widgets are disabled: the wind falls
        // back to the "na" button and the 10 is lost, while the mode box keeps its item and only
        // its value stops counting.
        QVERIFY(widget<QRadioButton>(w, "rb_sk_vetra_na_nptp")->isChecked());
        QCOMPARE(rejim->currentIndex(), 1);
    }

    // back outdoors: the wind choice is gone, the mode choice counts again
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    // The same "na" button stands for two codes: outdoors it means that no data are available, in
    // the other placements that wind does not apply. The placement decides, so the button alone is
    // not enough to tell them apart.
    QCOMPARE(A::sk_vetra_nptp(w), net_svedeniy);
    QVERIFY(widget<QRadioButton>(w, "rb_sk_vetra_na_nptp")->isChecked());
    QVERIFY(widget<QWidget>(w, "rb_sk_vetra_15_nptp")->isEnabled());
    QVERIFY(rejim->isEnabled());
    QCOMPARE(A::rejim_nptp(w), 0.0);
    QCOMPARE(A::sk_vetra_zptp(w), net_svedeniy);
}

void tst_engine_pass::mode_temperature_outdoors_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("t");
    QTest::newRow("summer") << tekst_leto << 40.0;
    QTest::newRow("winter") << tekst_zima << 0.0;
    QTest::newRow("all year") << tekst_kruglogodichno << 0.0;
    // A text that is none of the items counts like summer, whether it is empty or typed. The word
    // in the next row is not the item's text, so it does not select winter.
    QTest::newRow("cleared") << QString() << 40.0;
    QTest::newRow("typed other text") << QStringLiteral("winter") << 40.0;
}

void tst_engine_pass::mode_temperature_outdoors()
{
    QFETCH(QString, tekst);
    QFETCH(double, t);
    MainWindow w;
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    retype_and_return(widget<QComboBox>(w, "cmbx_rejim_raboti_zptp"), tekst);
    QCOMPARE(A::rejim_zptp(w), t);
    // the mean temperature of the layer follows it: (t_v + t)/2 with t_v = 90 and the first line
    const double expected = std::ceil(0.032 * (1 + 0.0025 * (90 + t) / 2) * 10000) / 10000;
    // For 40 the mean is (90 + 40) / 2 = 65 and the conductivity 0.032 * 1.1625 = 0.0372; for 0
    // the mean is 45 and it is 0.0356. The name is set first, and the method is then called
    // directly because the assignment starts no pass.
    A::set_ins_name(w, QString());
    A::zptp(w, false);
    // Compared as text: QString::number drops trailing zeros, so the label must be written in the
    // same short form and not with a fixed number of decimals.
    QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString::number(expected));
}

void tst_engine_pass::orientation_and_hours_readers()
{
    MainWindow w;
    w.show();
    choose_checked(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    // These four lines fix what the page gives before anything is clicked. The 40 is the summer
    // value, so the mode box starts on an item or text that counts as summer.
    QCOMPARE(A::raspolojenie_nptp(w), QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe"));
    QCOMPARE(A::chislo_chasov_nptp(w), QStringLiteral("chislo_chasov_raboti_bolee_5000"));
    QCOMPARE(A::sk_vetra_nptp(w), net_svedeniy);
    QCOMPARE(A::rejim_nptp(w), 40.0);
    click_button(widget<QRadioButton>(w, "rb_chislo_chasov_raboti_menee_5000_nptp"));
    QCOMPARE(A::chislo_chasov_nptp(w), QStringLiteral("chislo_chasov_raboti_menee_5000"));
    // The reader above takes the hours straight from the buttons, while this field is filled by
    // the method. Its new value shows that the click has run a pass.
    QCOMPARE(A::chislo_chasov_raboti(w), QStringLiteral("chislo_chasov_raboti_menee_5000"));
    // a tank forces the vertical orientation on the method pages
    choose_checked(w, QStringLiteral("rezervuar"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
    // Nothing was clicked here: the page was horizontal before, and choosing the tank alone turns
    // it.
    QCOMPARE(A::raspolojenie_nptp(w), QStringLiteral("raspolojenie_truboprovoda_vertikalnoe"));
}

// The main function has to create a full QApplication, because the tests build widgets. The
// include after it brings in the meta-object code of the test class, which is needed since the
// class is declared in this source file and not in a header.
QTEST_MAIN(tst_engine_pass)
#include "tst_engine_pass.moc"
