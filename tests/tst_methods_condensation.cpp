#include <QtTest>

#include "calc/methods_condensation.h"
#include "calc/solver.h"
#include "method_test_results.h"

#include <cmath>

// Thickness against condensation on the inner wall of an object carrying a humid gas ("pkvvpo"). Pure cases
// hold alpha_n = 26 W/(m²·°C) and lambda_iz = 0.0368 W/(m·°C).

using namespace method_test;

namespace {
const double pi = 3.14159265358979323846;

// Linear thermal resistance of insulation b on a diameter d plus the outer surface, m·°C/W.
double soprotivlenie(double b, double d, double lambda, double alpha_n)
{
    const double D = d + 2 * b;
    return std::log(D / d) / (2 * pi * lambda) + 1 / (alpha_n * pi * D);
}
}

class tst_methods_condensation : public QObject
{
    Q_OBJECT
private slots:
    void air_properties()
    {
        // At 90 °C: ν = (0.004374 + 0.486 + 8.766 + 13.254)·1e-6 = 2.2510374e-5 m²/s,
        // λ = (0.001458 − 0.0324 + 0.747 + 2.4328)/100 = 0.03148858 W/(m·°C).
        QVERIFY(qAbs(pkvvpo_nu_vozduha(90) - 2.2510374e-5) < 1e-12);
        QVERIFY(qAbs(pkvvpo_lambda_vozduha(90) - 0.03148858) < 1e-12);
        // Re = 5·0.6/2.2510374e-5 = 133272; alpha = 0.018·133272^0.8·0.0314886/0.6 = 11.8868.
        QVERIFY(qAbs(pkvvpo_alpha_vnutr(5, 0.6, 90) - 11.8868) < 1e-4);
        QVERIFY(qAbs(pkvvpo_alpha_vnutr(5, 0.089, 90) - 17.4107) < 1e-4);
        QVERIFY(qAbs(pkvvpo_alpha_vnutr(20, 0.6, 90) - 36.0341) < 1e-4);
        QVERIFY(qAbs(pkvvpo_alpha_vnutr(100, 0.6, 90) - 130.584) < 1e-3);
        QVERIFY(qAbs(pkvvpo_alpha_vnutr(5, 299, 90) - 3.43211) < 1e-5);
    }

    void pkvvpo_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("fi");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("t_int");     // dew point of the gas; 0: not checked
        QTest::addColumn<QString>("pokaz");

        // Round duct 600 mm, gas 90 °C at 75 %, air 20 °C, 5 m/s: alpha_in 11.8868, dew point 82.6433 °C.
        // Per metre the gas gives alpha_in·π·d·(t_v − t_int) to the wall and the wall passes the same through
        // the insulation: R_req = (t_int − t_n)/(alpha_in·π·d·(t_v − t_int))
        //   = 62.6433/(11.8868·π·0.6·7.3567) = 0.38004 m·°C/W.
        // b = 26.2 mm (D = 0.6524 m): ln(1.08733)/(2π·0.0368) + 1/(26·π·0.6524) = 0.36211 + 0.01877 = 0.38088,
        // just above; b = 26.1 mm gives 0.37956, just below. So 26.2 (the condition without the π in front of
        // the inner term's divisor asked for 7.1).
        QTest::newRow("duct 600 mm") << 90.0 << 20.0 << 0.75 << 5.0 << 0.6 << 82.6433 << "26.2";
        QTest::newRow("pipe 89 mm") << 90.0 << 20.0 << 0.75 << 5.0 << 0.089 << 82.6433 << "20.8";
        QTest::newRow("air -25") << 90.0 << -25.0 << 0.75 << 5.0 << 0.6 << 82.6433 << "47.5";
        QTest::newRow("gas 20, air -10") << 20.0 << -10.0 << 0.75 << 5.0 << 0.6 << 15.4286 << "14.3";
        QTest::newRow("humidity 50 %") << 90.0 << 20.0 << 0.5 << 5.0 << 0.6 << 0.0 << "8.3";
        QTest::newRow("humidity 95 %") << 90.0 << 20.0 << 0.95 << 5.0 << 0.6 << 0.0 << "208.5";
        QTest::newRow("humidity 99 %") << 90.0 << 20.0 << 0.99 << 5.0 << 0.6 << 0.0 << bolee_300;
        QTest::newRow("humidity 100 %") << 90.0 << 20.0 << 1.0 << 5.0 << 0.6 << 0.0 << bolee_300;
        QTest::newRow("humidity 100 %, no heat flow") << 20.0 << 20.0 << 1.0 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("dry gas") << 90.0 << 20.0 << 0.0 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("air warmer than gas") << 90.0 << 95.0 << 0.75 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("air as warm as gas") << 20.0 << 20.0 << 0.75 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("velocity 20") << 90.0 << 20.0 << 0.75 << 20.0 << 0.6 << 0.0 << "7.4";
        QTest::newRow("velocity 100") << 90.0 << 20.0 << 0.75 << 100.0 << 0.6 << 0.0 << "1";
        // Below 300 m the root search sizes any channel; from 300 m on the thickness is 0, even where the gas is
        // saturated or too cold for the air-property fits.
        QTest::newRow("299 m") << 90.0 << 20.0 << 0.75 << 5.0 << 299.0 << 0.0 << "79.9";
        QTest::newRow("just under 300 m") << 90.0 << 20.0 << 0.75 << 5.0 << 299.9999 << 0.0 << "80.2";
        QTest::newRow("300 m") << 90.0 << 20.0 << 0.75 << 5.0 << 300.0 << 0.0 << "0";
        QTest::newRow("300 m, humidity 100 %") << 90.0 << 20.0 << 1.0 << 5.0 << 300.0 << 0.0 << "0";
        QTest::newRow("300 m, gas -160") << -160.0 << -170.0 << 0.75 << 5.0 << 300.0 << 0.0 << "0";
        QTest::newRow("1e9 m") << 90.0 << 20.0 << 0.75 << 5.0 << 1e9 << 0.0 << "0";
        // The air-property fits have no value below about −149.7 °C.
        QTest::newRow("gas -160") << -160.0 << -170.0 << 0.75 << 5.0 << 0.6 << 0.0 << neverno;
        // There no coefficient is needed where no thickness is: warmer air keeps the wall above the gas, and a
        // dry gas has nothing to condense.
        QTest::newRow("gas -160, air warmer") << -160.0 << -20.0 << 0.75 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("gas -160, dry") << -160.0 << -170.0 << 0.0 << 5.0 << 0.6 << 0.0 << "0";
        QTest::newRow("diameter 0") << 90.0 << 20.0 << 0.75 << 5.0 << 0.0 << 0.0 << neverno;
        QTest::newRow("diameter nan") << 90.0 << 20.0 << 0.75 << 5.0 << qQNaN() << 0.0 << neverno;
    }
    void pkvvpo()
    {
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        QFETCH(double, fi);
        QFETCH(double, w);
        QFETCH(double, d);
        QFETCH(double, t_int);
        QFETCH(QString, pokaz);
        const pkvvpo_raschet r = pkvvpo_tolshina(t_v, t_n, fi, w, d, 26, 0.0368);
        QCOMPARE(tekst(r.tolshina), pokaz);
        if (t_int != 0)
            QVERIFY(qAbs(r.t_int - t_int) < 1e-4);
    }

    // Every thickness shown keeps the inner wall at the dew point: the rounded thickness gives at least the
    // resistance that the heat balance asks for, and 0.2 mm less gives less.
    void satisfies_heat_balance_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("fi");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("d");
        QTest::newRow("duct 600") << 90.0 << 20.0 << 0.75 << 5.0 << 0.6;
        QTest::newRow("pipe 89") << 90.0 << 20.0 << 0.75 << 5.0 << 0.089;
        QTest::newRow("cold air") << 20.0 << -10.0 << 0.75 << 5.0 << 0.6;
        QTest::newRow("95 %") << 90.0 << 20.0 << 0.95 << 5.0 << 0.6;
        QTest::newRow("fast gas") << 90.0 << 20.0 << 0.75 << 20.0 << 0.315;
    }
    void satisfies_heat_balance()
    {
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        QFETCH(double, fi);
        QFETCH(double, w);
        QFETCH(double, d);
        const pkvvpo_raschet r = pkvvpo_tolshina(t_v, t_n, fi, w, d, 26, 0.0368);
        const double b = itog_metoda(r.tolshina.result).b_i;
        QVERIFY(b > 0);
        const double R_req = (r.t_int - t_n) / (r.alpha_vnutreny * pi * d * (t_v - r.t_int));
        QVERIFY2(soprotivlenie(b, d, 0.0368, 26) >= R_req * (1 - 1e-6), qPrintable(QString::number(b)));
        QVERIFY2(soprotivlenie(b - 0.0002, d, 0.0368, 26) < R_req, qPrintable(QString::number(b)));
    }
};

QTEST_GUILESS_MAIN(tst_methods_condensation)
#include "tst_methods_condensation.moc"
