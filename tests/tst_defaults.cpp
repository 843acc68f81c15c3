#include <QtTest>

#include "calc/code_defaults.h"
#include "calc/recalc_texts.h"
#include "calc/solver.h"
#include "app/window/mainwindow.h"
#include "window_test_support.h"
#include "defaults_expected.h"
#include "shell/wizard_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

// The "СП" defaults: the ambient temperature, the outer heat-transfer coefficient (with the wind and
// orientation codes) and the surface temperature of "ztnp", filled by the code while their box is checked.

struct MainWindowAccess
{
    static void kody(MainWindow &w, const QString &obj, const QString &razm, const QString &metod)
    {
        w.tip_objecta = obj;
        w.razmeshenie_objecta = razm;
        w.tip_rascheta = metod;
    }
    static void klimat(MainWindow &w, double t31_5, double t41_5, double t51_14)
    {
        w.sp_131_13330_2012_klimatologiya_table31_5 = t31_5;
        w.sp_131_13330_2012_klimatologiya_table41_5 = t41_5;
        w.sp_131_13330_2012_klimatologiya_table51_14 = t51_14;
    }
    static void chb_sp_t_n(MainWindow &w) { w.chb_sp_t_n(); }
    static void chb_sp_alpha_n(MainWindow &w) { w.chb_sp_alpha_n(); }
    static void chb_sp_t_p(MainWindow &w) { w.chb_sp_t_p(); }
    static void t_v_global(MainWindow &w, double t) { w.t_v_global = t; }
    static void raspolojenie(MainWindow &w, const QString &r) { w.raspolojenie_truboprovoda = r; }
    static QString sk_vetra(MainWindow &w) { return w.sk_vetra; }
    static QString raspolojenie(MainWindow &w) { return w.raspolojenie_truboprovoda; }
};

using namespace window_test;

namespace {
const QString bez_dannyh = QString::fromUtf8("сведения отсутствуют");
const QString neprimenimo = QString::fromUtf8("неприменимо");
const QString H = QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe");
const QString V = QStringLiteral("raspolojenie_truboprovoda_vertikalnoe");

// Substance-temperature field of a method page (the start temperature on the two pages that have two).
QString pole_t_v(const QString &metod)
{
    if (metod == "zsptv")
        return "t_v_vnachale_zsptv";
    if (metod == "zvonve")
        return "t_v_nachalnaya_zvonve";
    return "t_v_" + metod;
}

// Chooses the cover item whose code is kod: every pass takes the cover code from the box.
void vybrat_pokritie(MainWindow &w, const QString &kod)
{
    QComboBox *c = widget<QComboBox>(w, "cmbx_pokritie");
    for (int i = 0; i < c->count(); ++i)
        if (kod_pokritija(c->itemText(i)) == kod) {
            c->setCurrentIndex(i);
            return;
        }
    qFatal("no cover %s", qPrintable(kod));
}
}

class tst_defaults : public QObject
{
    Q_OBJECT
private slots:
    // Through the window: the field of the current method's page follows its "СП" box; no other page moves.
    void t_n_window_data()
    {
        QTest::addColumn<QString>("metod");
        QTest::addColumn<QString>("razm");
        QTest::addColumn<bool>("sp");
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::newRow("nptp outdoors") << "nptp" << "na_ulice" << true << 90.0 << t51_14;
        QTest::newRow("nptp indoors") << "nptp" << "v_pomeshenii" << true << 90.0 << 20.0;
        QTest::newRow("nptp tunnel") << "nptp" << "v_tonnele" << true << 90.0 << 40.0;
        QTest::newRow("nptp channel keeps") << "nptp" << "v_kanale" << true << 90.0 << 7.5;
        QTest::newRow("nptp unchecked keeps") << "nptp" << "na_ulice" << false << 90.0 << 7.5;
        QTest::newRow("pkvvp channel keeps") << "pkvvp" << "v_kanale" << true << 5.0 << 7.5;
        QTest::newRow("ztnp tunnel keeps") << "ztnp" << "v_tonnele" << true << 90.0 << 7.5;
        QTest::newRow("ztnp outdoors") << "ztnp" << "na_ulice" << true << 90.0 << t41_5;
        QTest::newRow("zsptv outdoors 0") << "zsptv" << "na_ulice" << true << 0.0 << t31_5;
        QTest::newRow("zsptv outdoors -0.1") << "zsptv" << "na_ulice" << true << -0.1 << t41_5;
        QTest::newRow("zvpdvtz outdoors") << "zvpdvtz" << "na_ulice" << true << 5.0 << t31_5;
        QTest::newRow("zvonve outdoors cold") << "zvonve" << "na_ulice" << true << -5.0 << t41_5;
        QTest::newRow("pkvvpo indoors") << "pkvvpo" << "v_pomeshenii" << true << 90.0 << 20.0;
        QTest::newRow("pkvvpo unchecked") << "pkvvpo" << "v_pomeshenii" << false << 90.0 << 7.5;
    }
    void t_n_window()
    {
        QFETCH(QString, metod);
        QFETCH(QString, razm);
        QFETCH(bool, sp);
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        MainWindow w;
        QDoubleSpinBox *pole = widget<QDoubleSpinBox>(w, "t_n_" + metod);
        QCheckBox *chb = widget<QCheckBox>(w, "chb_sp_t_n_" + metod);
        QDoubleSpinBox *drugoe = widget<QDoubleSpinBox>(w, metod == "nptp" ? "t_n_zptp" : "t_n_nptp");
        chb->setChecked(sp);
        pole->setEnabled(!sp);
        pole->setValue(7.5);
        drugoe->setValue(7.5);
        widget<QDoubleSpinBox>(w, pole_t_v(metod))->setValue(t_v);
        MainWindowAccess::klimat(w, t31_5, t41_5, t51_14);
        MainWindowAccess::kody(w, "truboprovod", razm, metod);

        MainWindowAccess::chb_sp_t_n(w);
        QCOMPARE(pole->value(), t_n);
        QCOMPARE(own_enabled(pole), !sp);
        QCOMPARE(drugoe->value(), 7.5);
    }

    // An unchecked box re-enables its field and keeps the user's value through any number of passes.
    void t_n_unchecked_keeps_user_value()
    {
        MainWindow w;
        QDoubleSpinBox *pole = widget<QDoubleSpinBox>(w, "t_n_zptp");
        MainWindowAccess::klimat(w, t31_5, t41_5, t51_14);
        MainWindowAccess::kody(w, "truboprovod", "na_ulice", "zptp");
        MainWindowAccess::chb_sp_t_n(w);
        QCOMPARE(pole->value(), t51_14);
        QVERIFY(!own_enabled(pole));
        widget<QCheckBox>(w, "chb_sp_t_n_zptp")->setChecked(false);
        MainWindowAccess::chb_sp_t_n(w);
        QVERIFY(own_enabled(pole));
        pole->setValue(12.3);
        for (int i = 0; i < 3; ++i)
            MainWindowAccess::chb_sp_t_n(w);
        QCOMPARE(pole->value(), 12.3);
    }

    void alpha_window_data()
    {
        QTest::addColumn<QString>("metod");
        QTest::addColumn<QString>("razm");
        QTest::addColumn<QString>("pokritie");
        QTest::addColumn<double>("t_v");        // both the last method's temperature and the page's
        QTest::addColumn<bool>("vert");         // vertical orientation radio checked
        QTest::addColumn<QString>("veter");     // wind radio suffix: "na", "5", "10", "15"
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("sk_vetra");
        QTest::addColumn<QString>("orient");

        QTest::newRow("nptp outdoors V no data hot") << "nptp" << "na_ulice" << "bez_pokritija" << 90.0 << true
                                                     << "na" << 35 << bez_dannyh << V;
        QTest::newRow("nptp outdoors V no data cold") << "nptp" << "na_ulice" << "bez_pokritija" << 10.0 << true
                                                      << "na" << 29 << bez_dannyh << V;
        QTest::newRow("zptp outdoors V wind 15 hot") << "zptp" << "na_ulice" << "kraska" << 90.0 << true << "15"
                                                     << 52 << "15" << V;
        QTest::newRow("zptp outdoors V wind 15 cold") << "zptp" << "na_ulice" << "kraska" << 19.9 << true << "15"
                                                      << 35 << "15" << V;
        QTest::newRow("steel nptp indoors V hot") << "nptp" << "v_pomeshenii" << "stal" << 90.0 << true << "na"
                                                  << 7 << neprimenimo << V;
        QTest::newRow("ztnp outdoors H wind 10 hot") << "ztnp" << "na_ulice" << "pvc_list" << 90.0 << false << "10"
                                                     << 10 << "10" << H;
        QTest::newRow("pkvvp indoors steel cold") << "pkvvp" << "v_pomeshenii" << "stal" << 5.0 << false << ""
                                                  << 5 << "" << H;
        QTest::newRow("pkvvp indoors high hot V") << "pkvvp" << "v_pomeshenii" << "kraska" << 25.0 << true << ""
                                                  << 12 << "" << V;
        QTest::newRow("zsptv channel") << "zsptv" << "v_kanale" << "stal" << 80.0 << true << "na" << 8
                                       << neprimenimo << V;
        // The pages without orientation buttons use the horizontal code.
        QTest::newRow("zvpdvtz outdoors wind 5") << "zvpdvtz" << "na_ulice" << "kraska" << 5.0 << false << "5"
                                                 << 20 << "5" << H;
        QTest::newRow("zvonve indoors hot") << "zvonve" << "v_pomeshenii" << "kraska" << 80.0 << false << "na"
                                            << 11 << neprimenimo << H;
        QTest::newRow("pkvvpo outdoors no data hot") << "pkvvpo" << "na_ulice" << "steklotkan" << 90.0 << false
                                                     << "na" << 29 << bez_dannyh << H;
    }
    void alpha_window()
    {
        QFETCH(QString, metod);
        QFETCH(QString, razm);
        QFETCH(QString, pokritie);
        QFETCH(double, t_v);
        QFETCH(bool, vert);
        QFETCH(QString, veter);
        QFETCH(int, alpha);
        QFETCH(QString, sk_vetra);
        QFETCH(QString, orient);
        MainWindow w;
        // Form first (no method chosen yet, so these writes run no method), then the codes.
        widget<QDoubleSpinBox>(w, pole_t_v(metod))->setValue(t_v);
        if (vert)
            widget<QRadioButton>(w, "rb_raspolojenie_truboprovoda_vertikalnoe_" + metod)->setChecked(true);
        if (!veter.isEmpty())
            widget<QRadioButton>(w, "rb_sk_vetra_" + veter + "_" + metod)->setChecked(true);
        vybrat_pokritie(w, pokritie);
        // The automatic layer selection of the nested pass would pick its own cover; read the table with the user's.
        widget<QCheckBox>(w, "chb_ins_vnutrenniy_sloy")->setChecked(false);
        MainWindowAccess::kody(w, "truboprovod", razm, metod);
        MainWindowAccess::t_v_global(w, t_v);

        QSpinBox *pole = widget<QSpinBox>(w, "alpha_n_" + metod);
        MainWindowAccess::chb_sp_alpha_n(w);
        QCOMPARE(pole->value(), alpha);
        QVERIFY(!own_enabled(pole));
        QCOMPARE(MainWindowAccess::sk_vetra(w), sk_vetra);
        QCOMPARE(MainWindowAccess::raspolojenie(w), orient);
    }

    // Unchecked: the field is enabled and kept, the orientation code kept, the wind code still refreshed.
    void alpha_unchecked()
    {
        MainWindow w;
        widget<QCheckBox>(w, "chb_sp_alpha_n_zptp")->setChecked(false);
        QSpinBox *pole = widget<QSpinBox>(w, "alpha_n_zptp");
        pole->setValue(17);
        widget<QRadioButton>(w, "rb_sk_vetra_10_zptp")->setChecked(true);
        vybrat_pokritie(w, "stal");
        MainWindowAccess::kody(w, "truboprovod", "na_ulice", "zptp");
        MainWindowAccess::raspolojenie(w, "prejniy");
        MainWindowAccess::chb_sp_alpha_n(w);
        QCOMPARE(pole->value(), 17);
        QVERIFY(own_enabled(pole));
        QCOMPARE(MainWindowAccess::raspolojenie(w), QString("prejniy"));
        QCOMPARE(MainWindowAccess::sk_vetra(w), QString("10"));
    }

    void t_p_window()
    {
        MainWindow w;
        QDoubleSpinBox *t_p = widget<QDoubleSpinBox>(w, "t_p_ztnp");
        widget<QDoubleSpinBox>(w, "t_v_ztnp")->setValue(105);
        // Another method: nothing happens.
        MainWindowAccess::kody(w, "truboprovod", "v_pomeshenii", "nptp");
        MainWindowAccess::chb_sp_t_p(w);
        QCOMPARE(t_p->value(), 30.0);
        QVERIFY(own_enabled(t_p));
        MainWindowAccess::kody(w, "truboprovod", "v_pomeshenii", "ztnp");
        MainWindowAccess::chb_sp_t_p(w);
        QCOMPARE(t_p->value(), 40.0);
        QVERIFY(!own_enabled(t_p));
        widget<QCheckBox>(w, "chb_sp_t_p_ztnp")->setChecked(false);
        MainWindowAccess::chb_sp_t_p(w);
        QVERIFY(own_enabled(t_p));
        QCOMPARE(t_p->value(), 40.0);
    }

    // As a user reaches it, by the tiles and the inputs: the ztnp page's surface temperature follows its "СП"
    // box.
    void t_p_follows_its_box_in_a_pass()
    {
        MainWindow w;
        QDoubleSpinBox *t_p = widget<QDoubleSpinBox>(w, "t_p_ztnp");
        QCOMPARE(t_p->value(), 30.0);
        choose(w, "truboprovod", "v_pomeshenii", "ztnp");
        QCOMPARE(t_p->value(), 40.0);
        QVERIFY(!own_enabled(t_p));
        // Box off: the next pass hands the field back, and the user's value stays through later passes.
        widget<QCheckBox>(w, "chb_sp_t_p_ztnp")->setChecked(false);
        widget<QDoubleSpinBox>(w, "t_v_ztnp")->setValue(95);
        QVERIFY(own_enabled(t_p));
        t_p->setValue(35);
        widget<QDoubleSpinBox>(w, "t_v_ztnp")->setValue(100);
        QCOMPARE(t_p->value(), 35.0);
    }

    // The first method after start, by the tiles: nptp on a vertical pipe outdoors, no wind data, 90 °C.
    // Before the method the last substance temperature is the start value −1000 (lower half): 29. The method
    // stores 90 and the hand-over's repeat of the defaults brings the field to the upper half: 35.
    void first_method_after_start()
    {
        MainWindow w;
        QSpinBox *alpha = widget<QSpinBox>(w, "alpha_n_nptp");
        click_tile(w, "rw_tip_objecta_truboprovod");
        click_tile(w, "rw_razmeshenie_objecta_na_ulice");
        widget<QRadioButton>(w, "rb_raspolojenie_truboprovoda_vertikalnoe_nptp")->setChecked(true);
        // A write runs its nested pass before a later-connected spy hears it, so the spy's order is that of
        // the nesting; the coefficient lines of the debug output are in computing order.
        QSignalSpy spy(alpha, QOverload<int>::of(&QSpinBox::valueChanged));
        debug_lines.clear();
        QtMessageHandler prejniy = qInstallMessageHandler(collect_all_messages);
        click_tile(w, "rw_tip_rascheta_nptp");
        qInstallMessageHandler(prejniy);
        QStringList alpha_stroki;
        for (const QString &s : debug_lines)
            if (s.startsWith(QLatin1String("alpha: ")))
                alpha_stroki << s.simplified();
        QVERIFY(!alpha_stroki.isEmpty());
        QCOMPARE(alpha_stroki.first(), QString("alpha: 29"));
        QCOMPARE(alpha_stroki.last(), QString("alpha: 35"));
        bool bylo_29 = false;
        for (const QList<QVariant> &s : spy)
            bylo_29 = bylo_29 || s.first().toInt() == 29;
        QVERIFY(bylo_29);
        QCOMPARE(alpha->value(), 35);
    }

    // Every method the wizard offers, for every object and placement, shows a thickness or the over-limit
    // text with the form's defaults and the "СП" values: never "nan", "inf", a negative number or the
    // invalid-input text.
    void every_offered_method_gives_a_thickness()
    {
        for (const QString &obj : kody_tip_objecta())
            for (const QString &razm : razmeshenie_dla_tipa_objecta(obj))
                for (const QString &metod : rascheti_dla_tipa_i_razmesheniya(obj, razm)) {
                    MainWindow w;
                    choose(w, obj, razm, metod);
                    const QString t = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
                    const QString kto = obj + " " + razm + " " + metod + ": " + t;
                    bool chislo = false;
                    const double mm = t.toDouble(&chislo);
                    QVERIFY2(t == QString::fromUtf8(tekst_bolee_300) || (chislo && std::isfinite(mm) && mm >= 0),
                             qPrintable(kto));
                    QVERIFY2(!own_enabled(widget<QDoubleSpinBox>(w, "t_n_" + metod)), qPrintable(kto));
                }
    }
};

QTEST_MAIN(tst_defaults)
#include "tst_defaults.moc"
