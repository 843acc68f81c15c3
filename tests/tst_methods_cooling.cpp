#include <QtTest>

#include "calc/methods_cooling.h"
#include "calc/solver.h"
#include "method_test_results.h"

// Thickness by an allowed temperature change: "zsptv" along a pipeline or duct, "zvonve" in a tank.
// Pure cases hold alpha_n = 26 W/(m²·°C) and lambda_iz = 0.0368 W/(m·°C).

using namespace method_test;

Q_DECLARE_METATYPE(storona_konca)

class tst_methods_cooling : public QObject
{
    Q_OBJECT
private slots:
    // The end temperature judged by its side of the ambient temperature, hot and cold alike.
    void storona_data()
    {
        QTest::addColumn<double>("nachalo");
        QTest::addColumn<double>("konec");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<storona_konca>("ozhidaemo");
        QTest::newRow("hot, cools a little") << 80.0 << 75.0 << 20.0 << storona_konca::formula;
        QTest::newRow("hot, may cool to ambient") << 80.0 << 20.0 << 20.0 << storona_konca::ne_nujno;
        QTest::newRow("hot, end beyond ambient") << 80.0 << 10.0 << 20.0 << storona_konca::ne_nujno;
        QTest::newRow("hot, no change allowed") << 80.0 << 80.0 << 20.0 << storona_konca::nevozmojno;
        QTest::newRow("hot, warming asked") << 80.0 << 85.0 << 20.0 << storona_konca::nevozmojno;
        QTest::newRow("cold, warms a little") << -40.0 << -35.0 << 20.0 << storona_konca::formula;
        QTest::newRow("cold, end beyond ambient") << -40.0 << 30.0 << 20.0 << storona_konca::ne_nujno;
        QTest::newRow("cold, no change allowed") << -10.0 << -10.0 << 20.0 << storona_konca::nevozmojno;
        QTest::newRow("cold, cooling asked") << -10.0 << -15.0 << 20.0 << storona_konca::nevozmojno;
        QTest::newRow("start at ambient") << 20.0 << 10.0 << 20.0 << storona_konca::ne_nujno;
        QTest::newRow("all equal") << 20.0 << 20.0 << 20.0 << storona_konca::ne_nujno;
    }
    void storona()
    {
        QFETCH(double, nachalo);
        QFETCH(double, konec);
        QFETCH(double, t_n);
        QFETCH(storona_konca, ozhidaemo);
        QCOMPARE(storona_konechnoy_temperatury(nachalo, konec, t_n), ozhidaemo);
    }

    void zsptv_data()
    {
        QTest::addColumn<double>("nachalo");
        QTest::addColumn<double>("konec");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("rl");      // required linear resistance, m·°C/W (0: not computed)
        QTest::addColumn<QString>("pokaz");

        // g = 500 kg/h, cp = 4.182 kJ/(kg·°C): g·cp/3.6 = 580.83 W/°C.
        // K = 60/55 < 2, linear form: R_L = 3.6·100·(77.5 − 20)/(2091·5) = 20700/10455 = 1.97991.
        QTest::newRow("80 to 75, 100 m") << 80.0 << 75.0 << 20.0 << 100.0 << 0.089 << 1.97991 << "24.5";
        QTest::newRow("80 to 75, 1000 m") << 80.0 << 75.0 << 20.0 << 1000.0 << 0.089 << 19.7991 << bolee_300;
        // K = 2 exactly, logarithmic form: R_L = 360/(2091·ln 2) = 0.248384.
        QTest::newRow("60 to 40, K = 2") << 60.0 << 40.0 << 20.0 << 100.0 << 0.089 << 0.248384 << "1.2";
        QTest::newRow("60 to 40, 1000 m") << 60.0 << 40.0 << 20.0 << 1000.0 << 0.089 << 2.48384 << "33.2";
        // A cold substance warming from −40 to −35 in 20 °C air mirrors the hot case: the same R_L.
        QTest::newRow("cold -40 to -35") << -40.0 << -35.0 << 20.0 << 100.0 << 0.089 << 1.97991 << "24.5";
        // An end at or beyond the ambient temperature never binds: no insulation.
        QTest::newRow("end at ambient") << 80.0 << 20.0 << 20.0 << 100.0 << 0.089 << 0.0 << "0";
        QTest::newRow("end beyond ambient") << 80.0 << 10.0 << 20.0 << 100.0 << 0.089 << 0.0 << "0";
        QTest::newRow("start at ambient") << 20.0 << 25.0 << 20.0 << 100.0 << 0.089 << 0.0 << "0";
        QTest::newRow("all equal") << 20.0 << 20.0 << 20.0 << 100.0 << 0.089 << 0.0 << "0";
        // No change towards the ambient temperature, or a change away from it: unreachable.
        QTest::newRow("hot, no change") << 80.0 << 80.0 << 20.0 << 100.0 << 0.089 << 0.0 << bolee_300;
        QTest::newRow("hot, end above start") << 80.0 << 85.0 << 20.0 << 100.0 << 0.089 << 0.0 << bolee_300;
        QTest::newRow("cold, no change") << -10.0 << -10.0 << 20.0 << 100.0 << 0.089 << 0.0 << bolee_300;
        QTest::newRow("diameter 0") << 80.0 << 75.0 << 20.0 << 100.0 << 0.0 << 0.0 << neverno;
        QTest::newRow("diameter nan") << 80.0 << 75.0 << 20.0 << 100.0 << qQNaN() << 0.0 << neverno;
        QTest::newRow("diameter -inf") << 80.0 << 75.0 << 20.0 << 100.0 << -qInf() << 0.0 << neverno;
    }
    void zsptv()
    {
        QFETCH(double, nachalo);
        QFETCH(double, konec);
        QFETCH(double, t_n);
        QFETCH(double, l);
        QFETCH(double, d);
        QFETCH(double, rl);
        QFETCH(QString, pokaz);
        const zsptv_raschet r = zsptv_tolshina(nachalo, konec, t_n, 500, 4.182, l, d, 26, 0.0368);
        QCOMPARE(tekst(r.tolshina), pokaz);
        if (rl > 0)
            QVERIFY(qAbs(r.rl - rl) < 1e-5 * rl);
    }

    void zvonve_data()
    {
        QTest::addColumn<double>("nachalo");
        QTest::addColumn<double>("konec");
        QTest::addColumn<double>("t_n");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("r_tot");
        QTest::addColumn<QString>("pokaz");
        QTest::addColumn<double>("b_i");

        // Tank 5 m × 3 m, 90 % full, 24 h, cp 4.182. Surface a = π·5·3 + π·25/4 = 66.7588 m².
        // Steel: shell π/4·3·(25 − 4.98²) = 0.470296 m³ plus two ends 2·(π·25/4)·0.01 = 0.392699 m³
        // = 0.862995 m³; substance π/4·4.98²·3·0.9 = 52.5911 m³.
        // Heat capacity 0.862995·7800·0.462 + 52.5911·1000·4.182 = 3109.89 + 219936.0 = 223045.9 kJ/°C.
        // r_tot = 3.6·(77.5 − 20)·24·66.7588/(223045.9·5) = 0.297390; b = (0.297390 − 1/26)·0.0368
        // = 0.0095286 m → 0.0096 → 9.6.
        QTest::newRow("80 to 75") << 80.0 << 75.0 << 20.0 << 0.0368 << 0.297390 << "9.6" << 0.0096;
        // r_tot = 3.6·59.5·24·66.7588/(223045.9·1) = 1.53867; b = 0.055208 → 55.3.
        QTest::newRow("80 to 79") << 80.0 << 79.0 << 20.0 << 0.0368 << 1.53867 << "55.3" << 0.0553;
        QTest::newRow("80 to 79.9") << 80.0 << 79.9 << 20.0 << 0.0368 << 15.5031 << bolee_300 << 0.5691;
        QTest::newRow("80 to 60") << 80.0 << 60.0 << 20.0 << 0.0368 << 0.0646500 << "1" << 0.001;
        // Cold: −20 warming to −15 in 20 °C air; r_tot = 3.6·37.5·24·66.7588/(223045.9·5) = 0.193950,
        // b = (0.193950 − 0.0384615)·0.0368 = 0.0057220 → 5.8.
        QTest::newRow("cold -20 to -15") << -20.0 << -15.0 << 20.0 << 0.0368 << 0.193950 << "5.8" << 0.0058;
        QTest::newRow("end at ambient") << 80.0 << 75.0 << 75.0 << 0.04 << 0.0 << "0" << 0.0;
        QTest::newRow("end beyond ambient") << 80.0 << 10.0 << 20.0 << 0.0368 << 0.0 << "0" << 0.0;
        QTest::newRow("no change allowed") << 80.0 << 80.0 << 20.0 << 0.0368 << 0.0 << bolee_300 << qInf();
        QTest::newRow("warming asked") << 80.0 << 85.0 << 20.0 << 0.0368 << 0.0 << bolee_300 << qInf();
        QTest::newRow("cold, no change") << -10.0 << -10.0 << 20.0 << 0.0368 << 0.0 << bolee_300 << qInf();
        QTest::newRow("conductivity 0") << 80.0 << 75.0 << 20.0 << 0.0 << 0.0 << neverno << 0.0;
    }
    void zvonve()
    {
        QFETCH(double, nachalo);
        QFETCH(double, konec);
        QFETCH(double, t_n);
        QFETCH(double, lambda);
        QFETCH(double, r_tot);
        QFETCH(QString, pokaz);
        QFETCH(double, b_i);
        const zvonve_raschet r = zvonve_tolshina(nachalo, konec, t_n, 5, 3, 0.9, 24, 4.182, 26, lambda);
        const itog_tolshiny rez = itog(r.tolshina);
        QCOMPARE(rez.tekst, pokaz);
        QCOMPARE(rez.b_i, b_i);
        if (r_tot > 0)
            QVERIFY(qAbs(r.r_tot - r_tot) < 1e-5 * r_tot);
    }

    // The bare tank already keeps the temperature for one hour: r_tot = 0.0646500/24 = 0.0026938 is below
    // 1/26, the formula goes negative; the result shows 0 and 0 is handed over.
    void zvonve_bare_tank_suffices()
    {
        const zvonve_raschet r = zvonve_tolshina(80, 60, 20, 5, 3, 0.9, 1, 4.182, 26, 0.0368);
        QVERIFY(qAbs(r.r_tot - 0.0026938) < 1e-6);
        const itog_tolshiny rez = itog(r.tolshina);
        QCOMPARE(rez.tekst, QString("0"));
        QCOMPARE(rez.b_i, 0.0);
    }

    // The two ends hold 2·(π·d²/4)·b_st of steel.
    void zvonve_steel_volume()
    {
        const zvonve_raschet r = zvonve_tolshina(80, 75, 20, 5, 3, 0.9, 24, 4.182, 26, 0.0368);
        QVERIFY(qAbs(r.a - 66.7588) < 1e-4);
        QVERIFY(qAbs(r.v_m - 0.862995) < 1e-6);
        QVERIFY(qAbs(r.v_w - 52.5911) < 1e-4);
    }
};

QTEST_GUILESS_MAIN(tst_methods_cooling)
#include "tst_methods_cooling.moc"
