#include <QtTest>

#include "app/window/mainwindow.h"
#include "calc/methods_surface.h"
#include "method_test_access.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

// The window's method members run once on a window whose inputs are set as a user sets them: each reads
// the form, calls its method and writes the conductivity and the thickness. The methods themselves are
// tested as plain functions in tst_methods_condensation, tst_methods_cooling, tst_methods_freezing and
// tst_methods_surface.

using namespace method_test;
using namespace window_test;

namespace {
QString rezultat(MainWindow &w)
{
    return widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
}
}

class tst_methods_window : public QObject
{
    Q_OBJECT
private slots:
    // ---- condensation inside ("pkvvpo") ----

    // Round duct 600 mm indoors: t_m = (90 + 40)/2 = 65, lambda 0.0373 (0.032·1.1625 rounded up).
    // R_req 0.38004 as in tst_methods_condensation; ln(D/0.6)/(2π·0.0373) + 1/(26·π·D) reaches it at
    // b ≈ 26.53 mm → 26.6.
    void pkvvpo_window()
    {
        MainWindow w;
        bez_sp(w, "pkvvpo");
        vvesti(w, {{"t_v_pkvvpo", 90}, {"t_n_pkvvpo", 20}, {"alpha_n_pkvvpo", 26}, {"fi_pkvvpo", 75},
                   {"w_potoka_pkvvpo", 5}, {"d_vozduhovod_krugliy", 600}});
        MainWindowAccess::kody(w, "vozduhovod_krugliy", "v_pomeshenii", "pkvvpo");
        MainWindowAccess::pkvvpo(w);
        QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString("0.0373"));
        QCOMPARE(widget<QDoubleSpinBox>(w, "alpha_vnutr_pkvvpo")->value(), 11.9);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QString("26.6"));
        QCOMPARE(MainWindowAccess::t_v_global(w), 90.0);

        // Gas below the range of the air-property fits: invalid data, and the coefficient shows 0, not nan.
        widget<QDoubleSpinBox>(w, "t_v_pkvvpo")->setValue(-160);
        widget<QDoubleSpinBox>(w, "t_n_pkvvpo")->setValue(-170);
        MainWindowAccess::pkvvpo(w);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), neverno);
        QCOMPARE(widget<QDoubleSpinBox>(w, "alpha_vnutr_pkvvpo")->value(), 0.0);
    }

    // A pipe size typed in millimetres: below 300 m the search still sizes it, from 300 m on the thickness is 0
    // while the field goes on showing the gas-side coefficient.
    void huge_pipe_typed_data()
    {
        QTest::addColumn<QString>("razmer");
        QTest::addColumn<bool>("nol");
        QTest::newRow("299 m") << "299000" << false;
        QTest::newRow("300 m") << "300000" << true;
        QTest::newRow("1000 m") << "1000000" << true;
    }
    void huge_pipe_typed()
    {
        QFETCH(QString, razmer);
        QFETCH(bool, nol);
        MainWindow w;
        w.show();
        choose(w, "truboprovod", "na_ulice", "pkvvpo");
        QLineEdit *size = widget<QComboBox>(w, "cmbx_d_n_st")->lineEdit();
        size->selectAll();
        QTest::keyClick(size, Qt::Key_Delete);
        QTest::keyClicks(size, razmer);
        const QString shown = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
        if (nol)
            QCOMPARE(shown, QString("0"));
        else
            QVERIFY2(shown.toDouble() > 0, qPrintable(shown));
        QVERIFY(widget<QDoubleSpinBox>(w, "alpha_vnutr_pkvvpo")->value() > 0);
    }

    // ---- temperature change ("zsptv", "zvonve") ----

    // A round duct indoors uses its own length, not the pipe page's: 600 mm, 100 m, while the pipe page
    // says 1000 m. t_m = (80 + 40)/2 = 60 °C: lambda 0.032·1.15 = 0.0368.
    // R_L = 1.97991 (as the pure case of tst_methods_cooling); 2π·0.0368·(1.97991 − 1/(π·x·0.6·26)) = ln x
    // at x ≈ 1.5757: 0.3·0.5757 = 0.17271 m → 172.8. With 1000 m the result would be over the limit.
    void zsptv_window_duct_length()
    {
        MainWindow w;
        bez_sp(w, "zsptv");
        vvesti(w, {{"t_v_vnachale_zsptv", 80}, {"t_v_vkonce_zsptv", 75}, {"t_n_zsptv", 20}, {"alpha_n_zsptv", 26},
                   {"g_zsptv", 500}, {"cp_zsptv", 4.182}, {"d_vozduhovod_krugliy", 600},
                   {"l_vozduhovod_krugliy", 100}, {"l_truboprovoda", 1000}});
        MainWindowAccess::kody(w, "vozduhovod_krugliy", "v_pomeshenii", "zsptv");
        MainWindowAccess::zsptv(w);
        QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString("0.0368"));
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QString("172.8"));
        QCOMPARE(MainWindowAccess::t_v_global(w), 80.0);

        // The rectangular duct 600 × 400 mm (equivalent diameter 0.48 m) likewise: 138.
        widget<QDoubleSpinBox>(w, "l_vozduhovod_pramougolniy")->setValue(100);
        MainWindowAccess::kody(w, "vozduhovod_pramougolniy", "v_pomeshenii", "zsptv");
        MainWindowAccess::zsptv(w);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QString("138"));
    }

    // A tank 5 m × 3 m indoors, 80 → 75 °C in 20 °C air: lambda at t_m = 60 is 0.0368, result 9.6 as in
    // tst_methods_cooling.
    void zvonve_window()
    {
        MainWindow w;
        bez_sp(w, "zvonve");
        vvesti(w, {{"t_v_nachalnaya_zvonve", 80}, {"t_v_konechnaya_zvonve", 75}, {"t_n_zvonve", 20},
                   {"alpha_n_zvonve", 26}, {"z_e_zvonve", 90}, {"z_zvonve", 24}, {"cp_zvonve", 4.182},
                   {"d_rezervuar", 5}, {"h_rezervuar", 3}});
        MainWindowAccess::kody(w, "rezervuar", "v_pomeshenii", "zvonve");
        MainWindowAccess::zvonve(w);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QString("9.6"));
        QCOMPARE(MainWindowAccess::t_v_global(w), 80.0);

        // A final temperature above the initial one cannot be kept.
        widget<QDoubleSpinBox>(w, "t_v_konechnaya_zvonve")->setValue(85);
        MainWindowAccess::zvonve(w);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), bolee_300);
    }

    // ---- freezing ("zvpdvtz") ----

    // An 89 mm pipe outdoors in summer mode: t_m = (5 + 40)/2 = 22.5, lambda 0.032·1.05625 = 0.0338.
    // r_tot 1.9017 as in tst_methods_freezing; ln x = 2π·0.0338·(1.9017 − 1/(π·x·0.089·26)) at x ≈ 1.4681
    // → 0.0208 m → 20.9.
    void zvpdvtz_window()
    {
        MainWindow w;
        bez_sp(w, "zvpdvtz");
        vvesti(w, {{"t_v_zvpdvtz", 5}, {"t_n_zvpdvtz", -25}, {"alpha_n_zvpdvtz", 26}, {"kolvo_lda_zvpdvtz", 25},
                   {"z_zvpdvtz", 12}, {"cp_zvpdvtz", 4.182}});
        widget<QComboBox>(w, "cmbx_d_n_st")->setEditText(QStringLiteral("89"));
        MainWindowAccess::kody(w, "truboprovod", "na_ulice", "zvpdvtz");
        MainWindowAccess::zvpdvtz(w);
        QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString("0.0338"));
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), QString("20.9"));
        QCOMPARE(MainWindowAccess::t_v_global(w), 5.0);

        // A liquid at 0 °C: the invalid-input text, not a thickness.
        widget<QDoubleSpinBox>(w, "t_v_zvpdvtz")->setValue(0);
        MainWindowAccess::zvpdvtz(w);
        QCOMPARE(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text(), neverno);
    }

    // ---- surface temperature ("ztnp", "pkvvp") ----

    // Through the window: a tank of 2 m indoors (flat formula), "СП" boxes off, line "Corvana R1".
    // t_m = (90 + 40)/2 = 65 °C: lambda = 0.032·1.1625 = 0.0372 (the double lies above it) → 0.0373.
    void ztnp_window_data()
    {
        QTest::addColumn<double>("t_p");
        QTest::addColumn<QString>("pokaz");
        // K = (90 − 30)/(30 − 20) = 6: 0.0373/26·6 = 0.0086077 m → 0.0087 → 8.7.
        QTest::newRow("30 °C") << 30.0 << "8.7";
        QTest::newRow("at ambient") << 20.0 << bolee_300;
        QTest::newRow("below ambient") << 10.0 << bolee_300;
        QTest::newRow("above the substance") << 95.0 << "0";
    }
    void ztnp_window()
    {
        QFETCH(double, t_p);
        QFETCH(QString, pokaz);
        MainWindow w;
        bez_sp(w, "ztnp");
        widget<QCheckBox>(w, "chb_sp_t_p_ztnp")->setChecked(false);
        vvesti(w, {{"d_rezervuar", 2}, {"t_v_ztnp", 90}, {"t_n_ztnp", 20}, {"alpha_n_ztnp", 26}, {"t_p_ztnp", t_p}});
        MainWindowAccess::kody(w, "rezervuar", "v_pomeshenii", "ztnp");
        MainWindowAccess::ztnp(w);
        QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString("0.0373"));
        QCOMPARE(rezultat(w), pokaz);
        QCOMPARE(MainWindowAccess::t_v_global(w), 90.0);
    }

    // A 57 mm steel pipe indoors: pkvvp at 5 °C in 20 °C air of 75 %, alpha 10, line R1.
    // t_m = (5 + 40)/2 = 22.5: lambda 0.0338. K = 2.28129; S = 2·0.0338/(10·0.057)·K = 0.27055,
    // x·ln x = S at x ≈ 1.2431 → 0.057/2·0.2431 = 0.0069297 m → 0.007 after rounding up → 7.
    void pkvvp_window()
    {
        MainWindow w;
        bez_sp(w, "pkvvp");
        vvesti(w, {{"t_v_pkvvp", 5}, {"t_n_pkvvp", 20}, {"alpha_n_pkvvp", 10}, {"fi_pkvvp", 75}});
        QComboBox *razmer = widget<QComboBox>(w, "cmbx_d_n_st");
        razmer->setEditText(QStringLiteral("57"));
        // Codes last: the widget writes above run passes, which must not run the method yet.
        MainWindowAccess::kody(w, "truboprovod", "v_pomeshenii", "pkvvp");

        debug_lines.clear();
        QtMessageHandler prejniy = qInstallMessageHandler(collect_all_messages);
        MainWindowAccess::pkvvp(w);
        qInstallMessageHandler(prejniy);

        QCOMPARE(widget<QLabel>(w, "lambda_ins_outside_1")->text(), QString("0.0338"));
        const tolshina_rascheta t = pkvvp_tolshina(5, 20, 0.75, 0.057, 10, 0.0338);
        QCOMPARE(rezultat(w), tekst(t));
        QCOMPARE(rezultat(w), QString("7"));

        // The seven diagnostic lines, in order, humidity as a fraction.
        QStringList sem;
        for (const QString &s : debug_lines)
            for (const char *metka : {"t_v: ", "t_n: ", "d_n_st: ", "fi: ", "t_m: ", "lambda_iz: ", "alpha_n: "})
                if (s.startsWith(QLatin1String(metka)))
                    sem << s.simplified();
        QCOMPARE(sem, QStringList({"t_v: 5", "t_n: 20", "d_n_st: 0.057", "fi: 0.75", "t_m: 22.5",
                                   "lambda_iz: 0.0338", "alpha_n: 10"}));
    }
};

QTEST_MAIN(tst_methods_window)
#include "tst_methods_window.moc"
