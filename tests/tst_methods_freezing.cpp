#include <QtTest>

#include "calc/methods_freezing.h"
#include "calc/solver.h"
#include "method_test_results.h"

// Thickness that keeps a standing liquid from freezing beyond its ice share ("zvpdvtz"). Pure cases hold
// alpha_n = 26 W/(m²·°C) and lambda_iz = 0.0368 W/(m·°C); liquid 5 °C, air −25 °C, cp 4.182 unless stated.

using namespace method_test;

class tst_methods_freezing : public QObject
{
    Q_OBJECT
private slots:
    void zvpdvtz_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("led");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("r_tot");   // required linear resistance, m·°C/W; < 0: not checked
        QTest::addColumn<QString>("pokaz");

        // 89 mm pipe: bore 0.083 m; wall π/4·(0.089² − 0.083²) = 0.000810531 m³/m, water π/4·0.083²
        // = 0.00541061 m³/m. S = 2·5·(0.00541061·4182 + 0.000810531·3603.6)/(5 + 50) = 4.64509,
        // I = 0.25·0.00541061·334000/25 = 18.0714; r_tot = 3.6·12/22.7165 = 1.9017 → 23.2.
        QTest::newRow("89 mm, 25 %, 12 h") << 5.0 << -25.0 << 0.25 << 12.0 << 0.089 << 1.9017 << "23.2";
        QTest::newRow("4 h") << 5.0 << -25.0 << 0.25 << 4.0 << 0.089 << 0.6339 << "5.6";
        QTest::newRow("100 h") << 5.0 << -25.0 << 0.25 << 100.0 << 0.089 << 15.8475 << bolee_300;
        QTest::newRow("no ice allowed") << 5.0 << -25.0 << 0.0 << 12.0 << 0.089 << 9.30014 << bolee_300;
        QTest::newRow("all may freeze") << 5.0 << -25.0 << 1.0 << 12.0 << 0.089 << 0.561544 << "4.8";
        QTest::newRow("57 mm") << 5.0 << -25.0 << 0.25 << 12.0 << 0.057 << 4.95995 << "59.8";
        QTest::newRow("1420 mm holds heat for 12 h") << 5.0 << -25.0 << 0.25 << 12.0 << 1.42 << 0.0067 << "0";
        // 2 m and more take the root search too. Bore 1.994 m: wall π/4·(4 − 3.976036) = 0.0188213,
        // water 3.12277 m³/m; S = 10·(3.12277·4182 + 0.0188213·3603.6)/55 = 2386.77, I = 0.25·3.12277·334000/25
        // = 10430.06; over 1000 h r_tot = 3600/12816.83 = 0.280881; ln x = 2π·0.0368·(0.280881 − 1/(π·x·2·26))
        // at x ≈ 1.06569: 1·0.06569 m → 65.7.
        QTest::newRow("2 m, 1000 h") << 5.0 << -25.0 << 0.25 << 1000.0 << 2.0 << 0.280881 << "65.7";
        QTest::newRow("2 m, 12 h") << 5.0 << -25.0 << 0.25 << 12.0 << 2.0 << 0.00337057 << "0";
        // A 6 mm pipe has no bore: only the wall's heat counts.
        QTest::newRow("6 mm") << 5.0 << -25.0 << 0.25 << 12.0 << 0.006 << 2331.94 << bolee_300;
        QTest::newRow("no frost") << 5.0 << 0.5 << 0.25 << 12.0 << 0.089 << -1.0 << "0";
        QTest::newRow("air at the freezing point") << 5.0 << 0.0 << 0.25 << 12.0 << 0.089 << -1.0 << "0";
        QTest::newRow("air at the freezing point, no ice") << 5.0 << 0.0 << 0.0 << 12.0 << 0.089 << -1.0 << "0";
        QTest::newRow("no stop") << 5.0 << -25.0 << 0.25 << 0.0 << 0.089 << 0.0 << "0";
        // A liquid already at its freezing point is outside the method.
        QTest::newRow("liquid at 0") << 0.0 << -25.0 << 0.25 << 12.0 << 0.089 << -1.0 << neverno;
        QTest::newRow("liquid below 0") << -5.0 << -25.0 << 0.25 << 12.0 << 0.089 << -1.0 << neverno;
        QTest::newRow("liquid at twice the ambient") << -50.0 << -25.0 << 0.25 << 12.0 << 0.089 << -1.0 << neverno;
        // A pipe thinner than its 6 mm wall allowance has no bore at all.
        QTest::newRow("5 mm") << 5.0 << -25.0 << 0.25 << 12.0 << 0.005 << -1.0 << neverno;
        QTest::newRow("diameter 0") << 5.0 << -25.0 << 0.25 << 12.0 << 0.0 << -1.0 << neverno;
        QTest::newRow("diameter nan") << 5.0 << -25.0 << 0.25 << 12.0 << qQNaN() << -1.0 << neverno;
    }
    void zvpdvtz()
    {
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        QFETCH(double, led);
        QFETCH(double, z);
        QFETCH(double, d);
        QFETCH(double, r_tot);
        QFETCH(QString, pokaz);
        const zvpdvtz_raschet r = zvpdvtz_tolshina(t_v, t_n, led, z, 4.182, d, 26, 0.0368);
        QCOMPARE(tekst(r.tolshina), pokaz);
        if (r_tot > 0)
            QVERIFY2(qAbs(r.r_tot - r_tot) < 1e-4 * r_tot, qPrintable(QString::number(r.r_tot)));
        if (r_tot == 0)
            QCOMPARE(r.r_tot, 0.0);
    }

    void zvpdvtz_terms()
    {
        const zvpdvtz_raschet r = zvpdvtz_tolshina(5, -25, 0.25, 12, 4.182, 0.089, 26, 0.0368);
        QVERIFY(qAbs(r.v_m - 0.000810531) < 1e-9);
        QVERIFY(qAbs(r.v_w - 0.00541061) < 1e-8);
        QVERIFY(qAbs(r.S - 4.64509) < 1e-5);
        QVERIFY(qAbs(r.I - 18.0714) < 1e-4);
        QCOMPARE(itog_metoda(r.tolshina.result).b_i, 0.0232);
    }
};

QTEST_GUILESS_MAIN(tst_methods_freezing)
#include "tst_methods_freezing.moc"
