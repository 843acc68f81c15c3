// Every method through a whole recalculation, as a user reaches it: tiles, inputs, the layer selection and the
// second run. The thickness left on screen must meet the method's own physical requirement with the
// conductivity and the heat-transfer coefficient left on screen beside it, and 0.1 mm less must not.
// This holds whatever product line the layer selection settles on, so the rows do not depend on the catalog.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <cmath>
#include <functional>

#include "app/window/mainwindow.h"
#include "method_test_access.h"
#include "window_test_support.h"

using namespace method_test;
using namespace window_test;

namespace {

void vybrat_trubu(MainWindow &w, const QString &material, const QString &razmer)
{
    QComboBox *m = widget<QComboBox>(w, "cmbx_material_d_n_st");
    m->setCurrentIndex(m->findText(material));
    QComboBox *r = widget<QComboBox>(w, "cmbx_d_n_st");
    const int i = r->findText(razmer);
    QVERIFY2(i >= 0, qPrintable(razmer));
    r->setCurrentIndex(i);
}

// Object type, placement and method chosen by their tiles; the window then holds that method.
void choose_checked(MainWindow &w, const QString &objekt, const QString &razmeshenie, const QString &metod)
{
    choose(w, objekt, razmeshenie, metod);
    QCOMPARE(MainWindowAccess::tip_rascheta(w), metod);
}

struct pokaz
{
    double b = 0;        // thickness shown, m
    double lambda = 0;   // conductivity shown, W/(m·°C)
    double alpha = 0;    // outer coefficient in the method's field, W/(m²·°C)
};

pokaz prochitat(MainWindow &w, const QString &metod)
{
    pokaz p;
    bool ok = false;
    p.b = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text().toDouble(&ok) / 1000;
    if (!ok)
        qWarning("no thickness shown: %s", qPrintable(widget<QLabel>(w, "tolshina_ins_outside_min_1")->text()));
    p.lambda = widget<QLabel>(w, "lambda_ins_outside_1")->text().toDouble();
    p.alpha = widget<QSpinBox>(w, "alpha_n_" + metod)->value();
    return p;
}

// Linear resistance of insulation b on a cylinder of diameter d with the outer film, m·°C/W.
double r_cilindr(double d, double b, double lambda, double alpha)
{
    const double D = d + 2 * b;
    return std::log(D / d) / (2 * pi * lambda) + 1 / (alpha * pi * D);
}

double tochka_rosy_magnus(double t, double fi)
{
    const double f = 17.27 * t / (237.7 + t) + std::log(fi);
    return 237.7 * f / (17.27 - f);
}

// The shown thickness meets the requirement (allowing the root search's own tolerance), 0.1 mm less does not.
void proverit(const pokaz &p, const std::function<bool(double)> &vypolneno)
{
    QVERIFY2(p.b > 0.0002, qPrintable(QString::number(p.b)));
    QVERIFY2(p.lambda > 0, qPrintable(QString::number(p.lambda)));
    const double dopusk = 0.00001;
    QVERIFY2(vypolneno(p.b + dopusk), qPrintable(QString("b = %1 m, lambda %2").arg(p.b).arg(p.lambda)));
    QVERIFY2(!vypolneno(p.b - 0.0001 - dopusk), qPrintable(QString("b = %1 m, lambda %2").arg(p.b).arg(p.lambda)));
}

} // namespace

class tst_method_balance : public QObject
{
    Q_OBJECT

private slots:
    // Steel "50 (57)" outdoors, more than 5000 h, 90 °C: normative 23.6 W/m (table 2, DN 50). The loss per
    // metre through the shown insulation on the 57 mm pipe is at most 23.6 W/m.
    void nptp()
    {
        MainWindow w;
        bez_sp(w, "nptp");
        vvesti(w, {{"t_v_nptp", 90}, {"t_n_nptp", 5}, {"alpha_n_nptp", 26}});
        vybrat_trubu(w, QStringLiteral("Сталь"), QStringLiteral("50 (57)"));
        choose_checked(w, "truboprovod", "na_ulice", "nptp");
        QCOMPARE(widget<QDoubleSpinBox>(w, "q_nptp")->value(), 23.6);
        const pokaz p = prochitat(w, "nptp");
        proverit(p, [&](double b) { return 85 / r_cilindr(0.057, b, p.lambda, p.alpha) <= 23.6; });
    }

    // The user's 45 W/m on a 600 mm round duct indoors, 90 °C in 20 °C air.
    void zptp()
    {
        MainWindow w;
        bez_sp(w, "zptp");
        vvesti(w, {{"t_v_zptp", 90}, {"t_n_zptp", 20}, {"alpha_n_zptp", 11}, {"q_zptp", 45},
                   {"d_vozduhovod_krugliy", 600}});
        choose_checked(w, "vozduhovod_krugliy", "v_pomeshenii", "zptp");
        const pokaz p = prochitat(w, "zptp");
        proverit(p, [&](double b) { return 70 / r_cilindr(0.6, b, p.lambda, p.alpha) <= 45; });
    }

    // A 5 °C pipe (plastic "90", 89 mm) in 20 °C air of 75 %: the surface stays at or above the dew point
    // 15.43 °C.
    void pkvvp()
    {
        MainWindow w;
        bez_sp(w, "pkvvp");
        vvesti(w, {{"t_v_pkvvp", 5}, {"t_n_pkvvp", 20}, {"alpha_n_pkvvp", 7}, {"fi_pkvvp", 75}});
        vybrat_trubu(w, QStringLiteral("Пластик"), QStringLiteral("90"));
        choose_checked(w, "truboprovod", "v_pomeshenii", "pkvvp");
        const pokaz p = prochitat(w, "pkvvp");
        const double t_r = tochka_rosy_magnus(20, 0.75);
        QVERIFY(std::fabs(t_r - 15.43) < 0.01);
        proverit(p, [&](double b) {
            const double D = 0.089 + 2 * b;
            const double q = 15 / r_cilindr(0.089, b, p.lambda, p.alpha);   // W/m into the pipe
            return 20 - q / (p.alpha * pi * D) >= t_r;
        });
    }

    // A 90 °C pipe (plastic "90") indoors in 20 °C air, surface at most 35 °C.
    void ztnp()
    {
        MainWindow w;
        bez_sp(w, "ztnp");
        widget<QCheckBox>(w, "chb_sp_t_p_ztnp")->setChecked(false);
        vvesti(w, {{"t_v_ztnp", 90}, {"t_n_ztnp", 20}, {"alpha_n_ztnp", 11}, {"t_p_ztnp", 35}});
        vybrat_trubu(w, QStringLiteral("Пластик"), QStringLiteral("90"));
        choose_checked(w, "truboprovod", "v_pomeshenii", "ztnp");
        const pokaz p = prochitat(w, "ztnp");
        proverit(p, [&](double b) {
            const double D = 0.089 + 2 * b;
            const double q = 70 / r_cilindr(0.089, b, p.lambda, p.alpha);
            return 20 + q / (p.alpha * pi * D) <= 35;
        });
    }

    // 500 kg/h of water (4.182 kJ/(kg·°C)) along 1000 m of the plastic "90" pipe indoors, 60 °C at the start,
    // at least 40 °C at the end in 20 °C air. The exact exponential cooling along the pipe:
    // t_end = t_n + (t_start − t_n)·exp(−3.6·l/(G·cp·R)).
    void zsptv()
    {
        MainWindow w;
        bez_sp(w, "zsptv");
        vvesti(w, {{"t_v_vnachale_zsptv", 60}, {"t_v_vkonce_zsptv", 40}, {"t_n_zsptv", 20}, {"alpha_n_zsptv", 11},
                   {"g_zsptv", 500}, {"cp_zsptv", 4.182}, {"l_truboprovoda", 1000}});
        vybrat_trubu(w, QStringLiteral("Пластик"), QStringLiteral("90"));
        choose_checked(w, "truboprovod", "v_pomeshenii", "zsptv");
        const pokaz p = prochitat(w, "zsptv");
        proverit(p, [&](double b) {
            const double r = r_cilindr(0.089, b, p.lambda, p.alpha);
            return 20 + 40 * std::exp(-3.6 * 1000 / (500 * 4.182 * r)) >= 40;
        });
    }

    // Water at 5 °C standing 12 h in the plastic "90" pipe (89 mm, wall allowance 6 mm) in −25 °C frost,
    // a quarter may freeze: per metre v_m = 0.000810531 m³, v_w = 0.00541061 m³, sensible term
    // S = 2·5·(5.41061·4.182 + 0.810531·7.8·0.462)/(5 + 50) = 4.64509, ice term
    // I = 0.25·5.41061·334/25 = 18.0714 (kJ/(m·°C)); required r_tot = 3.6·12/(S + I) = 1.90170 m·°C/W.
    void zvpdvtz()
    {
        MainWindow w;
        bez_sp(w, "zvpdvtz");
        vvesti(w, {{"t_v_zvpdvtz", 5}, {"t_n_zvpdvtz", -25}, {"alpha_n_zvpdvtz", 26}, {"kolvo_lda_zvpdvtz", 25},
                   {"z_zvpdvtz", 12}, {"cp_zvpdvtz", 4.182}});
        vybrat_trubu(w, QStringLiteral("Пластик"), QStringLiteral("90"));
        choose_checked(w, "truboprovod", "na_ulice", "zvpdvtz");
        const pokaz p = prochitat(w, "zvpdvtz");
        proverit(p, [&](double b) { return r_cilindr(0.089, b, p.lambda, p.alpha) >= 1.90170; });
    }

    // A 5 m × 3 m tank indoors, 90 % full of water (4.182) at 80 °C, at least 75 °C after 24 h in 20 °C air.
    // Shell and one end a = 66.7588 m²; steel v_m = 0.862996 m³ (shell plus two ends of π·d²/4·0.01 each);
    // water v_w = 52.5911 m³; r_tot = 3.6·57.5·24·66.7588/((0.862996·7800·0.462 + 52.5911·4182)·5)
    // = 0.297390 m²·°C/W, met by the flat wall b/lambda + 1/alpha.
    void zvonve()
    {
        MainWindow w;
        bez_sp(w, "zvonve");
        vvesti(w, {{"t_v_nachalnaya_zvonve", 80}, {"t_v_konechnaya_zvonve", 75}, {"t_n_zvonve", 20},
                   {"alpha_n_zvonve", 11}, {"z_e_zvonve", 90}, {"z_zvonve", 24}, {"cp_zvonve", 4.182},
                   {"d_rezervuar", 5}, {"h_rezervuar", 3}});
        choose_checked(w, "rezervuar", "v_pomeshenii", "zvonve");
        const pokaz p = prochitat(w, "zvonve");
        proverit(p, [&](double b) { return b / p.lambda + 1 / p.alpha >= 0.297390; });
    }

    // Air at 90 °C and 75 % moving at 5 m/s in a 600 mm round duct indoors, 20 °C outside: the inner wall stays
    // at or above the gas's dew point 82.6433 °C. Inner coefficient 0.018·Re^0.8·λ_air/d = 11.8868 W/(m²·°C).
    void pkvvpo()
    {
        MainWindow w;
        bez_sp(w, "pkvvpo");
        vvesti(w, {{"t_v_pkvvpo", 90}, {"t_n_pkvvpo", 20}, {"alpha_n_pkvvpo", 11}, {"fi_pkvvpo", 75},
                   {"w_potoka_pkvvpo", 5}, {"d_vozduhovod_krugliy", 600}});
        choose_checked(w, "vozduhovod_krugliy", "v_pomeshenii", "pkvvpo");
        QCOMPARE(widget<QDoubleSpinBox>(w, "alpha_vnutr_pkvvpo")->value(), 11.9);
        const pokaz p = prochitat(w, "pkvvpo");
        const double alpha_in = 11.8868;
        proverit(p, [&](double b) {
            const double r_vn = 1 / (alpha_in * pi * 0.6);
            const double q = 70 / (r_vn + r_cilindr(0.6, b, p.lambda, p.alpha));
            return 90 - q * r_vn >= 82.6433;
        });
    }
};

QTEST_MAIN(tst_method_balance)
#include "tst_method_balance.moc"
