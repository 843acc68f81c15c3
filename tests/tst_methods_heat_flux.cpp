// Thickness by heat-flux density ("nptp" normative, "zptp" given): formula choice and worked values,
// with lambda 0.04 W/(m*°C) and alpha 10 W/(m2*°C) unless a row says otherwise.

#include <QtTest>

#include <cmath>

#include "calc/methods_heat_flux.h"
#include "calc/solver.h"

// Qt Test stores column values in QVariant, so forma_q must be declared as a metatype at global
// scope before addColumn<forma_q> and QFETCH name it below.
Q_DECLARE_METATYPE(forma_q)

class tst_methods_heat_flux : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one named the same plus _data: the _data slot fills the table,
    // then the test slot runs once per row. Renaming one of the two alone breaks the link.
    void thickness_data();
    void thickness();
    void nptp_formula_follows_table_row_data();
    void nptp_formula_follows_table_row();
    void zptp_formula_by_diameter_data();
    void zptp_formula_by_diameter();
    void steel_1400_uses_per_metre_value_on_cylinder();
};

void tst_methods_heat_flux::thickness_data()
{
    QTest::addColumn<double>("t_v");
    QTest::addColumn<double>("t_n");
    // The unit follows the formula under test: W/m² for ploskaya, W per metre of length for
    // cilindr.
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("d");
    // The formula asked for. The last column, used, is the one the result reports, and the two
    // differ when the temperatures are equal.
    QTest::addColumn<forma_q>("forma");
    QTest::addColumn<double>("raw");       // unrounded thickness, m (checked to 3e-5)
    QTest::addColumn<QString>("shown");
    QTest::addColumn<forma_q>("used");

    const QString over = QString::fromUtf8(tekst_bolee_300);
    // Flat: b = lambda·(Δt/q − 1/alpha) = 0.04·(70/90 − 0.1) = 0.027111 m, shown rounded up to the
    // next 0.1 mm as 27.2.
    QTest::newRow("flat 90/20, q 90") << 90.0 << 20.0 << 90.0 << 2.0 << forma_q::ploskaya << 0.027111 << "27.2"
                                      << forma_q::ploskaya;
    // Cylinder: Δt/q = 70/35 = 2 must equal ln x/(2π·lambda) + 1/(π·x·d·alpha) with x = 1 + 2b/d.
    // At x ≈ 1.571 the terms are about 1.80 and 0.20, so b ≈ 0.0286 m.
    QTest::newRow("cylinder d 0.1, 90/20, q 35") << 90.0 << 20.0 << 35.0 << 0.1 << forma_q::cilindr << 0.028557
                                                 << "28.6" << forma_q::cilindr;
    // 15/7.5 is again 2, so only the size of the temperature difference may count, not its sign.
    QTest::newRow("cold object mirrors: 5/20, q 7.5") << 5.0 << 20.0 << 7.5 << 0.1 << forma_q::cilindr << 0.028557
                                                     << "28.6" << forma_q::cilindr;
    // Insulation not needed: the flat formula goes below zero; shown and handed over as 0.
    QTest::newRow("flat 21/20 negative shows 0") << 21.0 << 20.0 << 90.0 << 2.0 << forma_q::ploskaya << -0.0035556
                                                 << "0" << forma_q::ploskaya;
    QTest::newRow("zptp flat d 2, q 45") << 90.0 << 20.0 << 45.0 << 2.0 << forma_q::ploskaya << 0.058222 << "58.3"
                                         << forma_q::ploskaya;
    QTest::newRow("zptp cylinder d 0.1, q 45") << 90.0 << 20.0 << 45.0 << 0.1 << forma_q::cilindr << 0.019802
                                               << "19.9" << forma_q::cilindr;
    // The raw thickness stays at 0.47195 m; the 300 mm limit shows up only in the text.
    QTest::newRow("zptp cylinder d 1.99, q 45") << 90.0 << 20.0 << 45.0 << 1.99 << forma_q::cilindr << 0.47195
                                                << over << forma_q::cilindr;
    // A cylinder is requested, yet net must come back: with no temperature difference the result
    // is 0 without either formula.
    QTest::newRow("equal temperatures: 0, no formula") << 20.0 << 20.0 << 90.0 << 0.1 << forma_q::cilindr << 0.0
                                                       << "0" << forma_q::net;
    QTest::newRow("no formula (diameter 0)") << 90.0 << 20.0 << 90.0 << 0.0 << forma_q::net << 0.0 << "0"
                                             << forma_q::net;
}

void tst_methods_heat_flux::thickness()
{
    QFETCH(double, t_v);
    QFETCH(double, t_n);
    QFETCH(double, q);
    QFETCH(double, d);
    QFETCH(forma_q, forma);
    QFETCH(double, raw);
    QFETCH(QString, shown);
    QFETCH(forma_q, used);
    const tolshina_po_q r = tolshina_po_plotnosti_potoka(t_v, t_n, q, d, 10, 0.04, forma);
    // The raw value is compared before rounding and may be negative. The tolerance of 0.03 mm is
    // finer than the 0.1 mm display step.
    QVERIFY2(std::fabs(r.result - raw) < 0.00003, qPrintable(QString::number(r.result, 'g', 10)));
    // predel stays false even for the row of 0.47195 m, so the ">300" text there follows from the
    // thickness itself.
    QVERIFY(!r.predel);
    QCOMPARE(r.forma, used);
    QCOMPARE(itog_metoda(r.result, true, r.predel).tekst, shown);
}

void tst_methods_heat_flux::nptp_formula_follows_table_row_data()
{
    QTest::addColumn<bool>("pipe_array");
    QTest::addColumn<bool>("flat_row");
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("rect_duct");
    QTest::addColumn<forma_q>("forma");
    // The row the value came from decides its unit and so the formula, whatever the diameter.
    QTest::newRow("pipe array above 1.4 m (steel 1400 (1420))") << true << false << 1.42 << false << forma_q::cilindr;
    QTest::newRow("flat row below 1.4 m (round duct 600 at -10)") << false << true << 0.6 << false << forma_q::ploskaya;
    QTest::newRow("flat row for a rectangular duct") << false << true << 0.48 << true << forma_q::ploskaya;
    QTest::newRow("pipe array, small pipe") << true << false << 0.057 << false << forma_q::cilindr;
    QTest::newRow("flat row, tank 5 m") << false << true << 5.0 << false << forma_q::ploskaya;
    // No table applied (q = 0): by the geometry; either formula then shows ">300".
    QTest::newRow("no table, round duct 1400 mm") << false << false << 1.4 << false << forma_q::cilindr;
    // Without a table row the cylinder still applies at exactly 1.4 m; the next row, 1 mm larger,
    // is flat.
    QTest::newRow("no table, round duct 1401 mm") << false << false << 1.401 << false << forma_q::ploskaya;
    // The rectangular shape outweighs the diameter: 0.3 m would otherwise be a cylinder.
    QTest::newRow("no table, rectangular duct") << false << false << 0.3 << true << forma_q::ploskaya;
    QTest::newRow("no table, diameter 0") << false << false << 0.0 << false << forma_q::net;
}

void tst_methods_heat_flux::nptp_formula_follows_table_row()
{
    QFETCH(bool, pipe_array);
    QFETCH(bool, flat_row);
    QFETCH(double, d);
    QFETCH(bool, rect_duct);
    QFETCH(forma_q, forma);
    QCOMPARE(forma_nptp(pipe_array, flat_row, d, rect_duct), forma);
}

void tst_methods_heat_flux::zptp_formula_by_diameter_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<forma_q>("forma");
    // Here the switch to flat comes at 2 m, not just above 1.4 m as in forma_nptp without a table,
    // so the two choices can't share one limit.
    QTest::newRow("2 m is flat") << 2.0 << forma_q::ploskaya;
    QTest::newRow("1.99 m is a cylinder") << 1.99 << forma_q::cilindr;
    QTest::newRow("0.1 m") << 0.1 << forma_q::cilindr;
    QTest::newRow("0") << 0.0 << forma_q::net;
    QTest::newRow("negative") << -0.1 << forma_q::net;
}

void tst_methods_heat_flux::zptp_formula_by_diameter()
{
    QFETCH(double, d);
    QFETCH(forma_q, forma);
    QCOMPARE(forma_zptp(d), forma);
}

void tst_methods_heat_flux::steel_1400_uses_per_metre_value_on_cylinder()
{
    // 264 W/m for the 1400 row of table 3 at 100 °C. Taken as W/m2 in the flat formula it gave 8.2 mm.
    const double lambda = 0.0373, alpha = 29;
    // The contrast value: 0.0373·(105/264 − 1/29) ≈ 0.01355 m, inside the bracket checked next.
    const tolshina_po_q wrong = tolshina_po_plotnosti_potoka(100, -5, 264, 1.42, alpha, lambda, forma_q::ploskaya);
    QVERIFY(wrong.result > 0.013 && wrong.result < 0.014);
    const tolshina_po_q r = tolshina_po_plotnosti_potoka(100, -5, 264, 1.42, alpha, lambda,
                                                         forma_nptp(true, false, 1.42, false));
    QCOMPARE(r.forma, forma_q::cilindr);
    // The cylinder loses exactly q per metre through its outer diameter D = x*d at that thickness.
    const double pi = 3.14159265358979323846;
    const double x = 1 + 2 * r.result / 1.42;
    // Puts the thickness back into the heat balance: at x ≈ 1.0959 the two resistances sum to
    // about 0.3977 m·°C/W, and 105/0.3977 ≈ 264 W/m.
    const double q_back = (100 - -5) / (std::log(x) / (2 * pi * lambda) + 1 / (pi * x * 1.42 * alpha));
    QVERIFY2(std::fabs(q_back - 264) < 0.5, qPrintable(QString::number(q_back)));
    // A narrow margin: about 0.0681 m against 5·0.01355 ≈ 0.0677 m, so a small change to lambda or
    // alpha above can fail this check.
    QVERIFY(r.result > 5 * wrong.result);
}

// Runs without an application object, which is enough while the tests call plain functions and
// need no event loop or widgets.
QTEST_APPLESS_MAIN(tst_methods_heat_flux)
#include "tst_methods_heat_flux.moc"
