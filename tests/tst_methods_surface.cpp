#include <QtTest>

#include "calc/methods_surface.h"
#include "calc/solver.h"
#include "method_test_results.h"

#include <cmath>

// Thickness by the outer surface's temperature: "pkvvp" (dew point of the ambient air) and "ztnp" (a given
// surface temperature). Pure cases hold lambda_iz = 0.04 W/(m·°C) and alpha_n = 10 W/(m²·°C).

using namespace method_test;

class tst_methods_surface : public QObject
{
    Q_OBJECT
private slots:
    void pkvvp_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("fi");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("pokaz");

        // Dew point of 20 °C air at 75 %: 15.4286 °C; K = (20 − 5)/(20 − 15.4286) − 1 = 2.28129.
        // Flat: 0.04/10·2.28129 = 0.0091252 m → 9.2. Cylinder 0.1 m: S = 2·0.04/(10·0.1)·K = 0.18250,
        // x·ln x = S at x ≈ 1.1690, (0.1/2)·0.1690 = 0.0084496 m → 8.5.
        QTest::newRow("75 % flat 2 m") << 5.0 << 20.0 << 0.75 << 2.0 << "9.2";
        QTest::newRow("75 % cylinder 0.1 m") << 5.0 << 20.0 << 0.75 << 0.1 << "8.5";
        // At 99 % the dew point is 19.84 °C: flat 0.36526 m, cylinder x ≈ 4.7125 → 0.18562 m.
        QTest::newRow("99 % flat") << 5.0 << 20.0 << 0.99 << 2.0 << bolee_300;
        QTest::newRow("99 % cylinder") << 5.0 << 20.0 << 0.99 << 0.1 << "185.7";
        // Substance above the dew point: the flat formula goes negative (−1.3 mm): no insulation needed.
        QTest::newRow("above dew point flat") << 17.0 << 20.0 << 0.75 << 2.0 << "0";
        QTest::newRow("above dew point cylinder") << 17.0 << 20.0 << 0.75 << 0.1 << "0";
        QTest::newRow("at ambient") << 20.0 << 20.0 << 0.99 << 0.1 << "0";
        QTest::newRow("above ambient") << 30.0 << 20.0 << 0.99 << 2.0 << "0";
        QTest::newRow("diameter 0") << 5.0 << 20.0 << 0.75 << 0.0 << neverno;
        QTest::newRow("diameter nan") << 5.0 << 20.0 << 0.75 << qQNaN() << neverno;
        QTest::newRow("diameter negative") << 5.0 << 20.0 << 0.75 << -0.1 << neverno;
        // Saturated air condenses on any colder surface.
        QTest::newRow("saturated air") << 5.0 << 20.0 << 1.0 << 0.1 << bolee_300;
    }
    void pkvvp()
    {
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        QFETCH(double, fi);
        QFETCH(double, d);
        QFETCH(QString, pokaz);
        QCOMPARE(tekst(pkvvp_tolshina(t_v, t_n, fi, d, 10, 0.04)), pokaz);
    }

    void pkvvp_conductivity_zero_is_invalid()
    {
        QCOMPARE(tekst(pkvvp_tolshina(5, 20, 0.75, 0.1, 10, 0)), neverno);
    }

    void ztnp_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("t_p");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("pokaz");

        // Hot: 90 °C inside, 20 °C around, 35 °C at the surface: K = (90 − 35)/(35 − 20) = 3.6667.
        // Flat: 0.04/10·3.6667 = 0.014667 m → 14.7. Cylinder 0.1 m: S = 0.29333, x ≈ 1.2618 → 0.013088 m → 13.1.
        QTest::newRow("hot flat") << 90.0 << 20.0 << 35.0 << 2.0 << "14.7";
        QTest::newRow("hot cylinder") << 90.0 << 20.0 << 35.0 << 0.1 << "13.1";
        // The code's default of 40 °C: K = 50/20 = 2.5; flat 0.01 m; cylinder S = 0.2, x ≈ 1.1839 → 9.2.
        QTest::newRow("hot 40 flat") << 90.0 << 20.0 << 40.0 << 2.0 << "10";
        QTest::newRow("hot 40 cylinder") << 90.0 << 20.0 << 40.0 << 0.1 << "9.2";
        QTest::newRow("surface at the substance") << 90.0 << 20.0 << 90.0 << 2.0 << "0";
        QTest::newRow("surface at the substance, cylinder") << 90.0 << 20.0 << 90.0 << 0.1 << "0";
        // A surface allowed hotter than the substance needs nothing.
        QTest::newRow("surface above the substance flat") << 90.0 << 20.0 << 95.0 << 2.0 << "0";
        QTest::newRow("surface above the substance cylinder") << 90.0 << 20.0 << 95.0 << 0.1 << "0";
        // The surface only approaches the ambient temperature as the insulation grows: never reached.
        QTest::newRow("surface at ambient flat") << 90.0 << 40.0 << 40.0 << 2.0 << bolee_300;
        QTest::newRow("surface at ambient cylinder") << 90.0 << 40.0 << 40.0 << 0.1 << bolee_300;
        QTest::newRow("surface below ambient flat") << 90.0 << 20.0 << 15.0 << 2.0 << bolee_300;
        QTest::newRow("surface below ambient cylinder") << 90.0 << 20.0 << 15.0 << 0.1 << bolee_300;
        // Cold: 5 °C inside, 20 °C around, surface at least 10 °C.
        // Balance alpha·(t_n − t_p) = lambda·(t_p − t_v)/b: b = 0.04·5/(10·10) = 0.002 m → 2.
        // Cylinder 0.1 m: S = 2·0.04/(10·0.1)·0.5 = 0.04, x ≈ 1.0393 → 0.0019646 m → 2.
        QTest::newRow("cold flat") << 5.0 << 20.0 << 10.0 << 2.0 << "2";
        QTest::newRow("cold cylinder") << 5.0 << 20.0 << 10.0 << 0.1 << "2";
        QTest::newRow("cold surface at ambient") << 5.0 << 20.0 << 20.0 << 2.0 << bolee_300;
        QTest::newRow("cold surface above ambient") << 5.0 << 20.0 << 25.0 << 0.1 << bolee_300;
        QTest::newRow("cold surface below the substance") << 5.0 << 20.0 << 3.0 << 2.0 << "0";
        QTest::newRow("no temperature difference") << 40.0 << 40.0 << 35.0 << 2.0 << "0";
        QTest::newRow("all three equal") << 40.0 << 40.0 << 40.0 << 0.1 << "0";
        QTest::newRow("diameter 0") << 90.0 << 20.0 << 35.0 << 0.0 << neverno;
        QTest::newRow("diameter inf") << 90.0 << 20.0 << 35.0 << qInf() << neverno;
    }
    void ztnp()
    {
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        QFETCH(double, t_p);
        QFETCH(double, d);
        QFETCH(QString, pokaz);
        QCOMPARE(tekst(ztnp_tolshina(t_v, t_n, t_p, d, 10, 0.04)), pokaz);
    }
};

QTEST_GUILESS_MAIN(tst_methods_surface)
#include "tst_methods_surface.moc"
