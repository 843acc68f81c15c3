// The shared thickness arithmetic: root search, condition forms, dew point, rounding and the result text.

#include <QtTest>

#include <cmath>
#include <limits>

#include "calc/solver.h"

namespace {
const double inf = std::numeric_limits<double>::infinity();
// The trailing underscore keeps the name apart from the C library function nan.
const double nan_ = std::numeric_limits<double>::quiet_NaN();
}

class tst_solver : public QObject
{
    Q_OBJECT

private slots:
    void resistance_form_data();
    void resistance_form();
    void ratio_form();
    void bracket_exhausted();
    void no_insulation_needed();
    void nan_condition_is_false();
    void inner_surface_form_matches_its_formula();
    void dew_point_data();
    void dew_point();
    void rounding_data();
    void rounding();
    void result_text_data();
    void result_text();
    void input_check_data();
    void input_check();
    void hand_over_diameter_data();
    void hand_over_diameter();
};

// The expected ratios fit ln x = 2π · 0.04 · (R_L - 1 / (10 · π · 0.1 · x)). For R_L 1 and x =
// 1.2030 the right side is 0.2513 · (1 - 0.2646) = 0.1848, which is ln 1.2030. The thickness is
// then 0.1 · (1.2030 - 1) / 2 = 0.01015 m, shown in millimetres as 10.2.
void tst_solver::resistance_form_data()
{
    QTest::addColumn<double>("R_L");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("shown");
    // lambda 0.04, alpha 10, d = 0.1 m
    QTest::newRow("R_L 3: bracket to 11") << 3.0 << 2.0439 << 0.05219 << "52.2";
    QTest::newRow("R_L 1") << 1.0 << 1.2030 << 0.01015 << "10.2";
    QTest::newRow("R_L 2 (q 35 W/m at 70 K)") << 2.0 << 1.5711 << 0.028557 << "28.6";
}

void tst_solver::resistance_form()
{
    QFETCH(double, R_L);
    QFETCH(double, x);
    QFETCH(double, thickness);
    QFETCH(QString, shown);
    const rezultat_poiska r = poisk_forma_soprotivleniya(0.04, R_L, 0.1, 10);
    QVERIFY(!r.predel);
    QVERIFY2(std::fabs(r.x - x) < 0.0005, qPrintable(QString::number(r.x)));
    // A count in this range shows that a bracket was really narrowed; a search that stops at its
    // starting point reports 1, as in no_insulation_needed.
    QVERIFY(r.iteracija >= 10 && r.iteracija <= 20);
    const double t = tolshina_iz_otnosheniya(0.1, r.x);
    // The tolerance of 0.03 mm is finer than the 0.1 mm step of the shown text.
    QVERIFY2(std::fabs(t - thickness) < 0.00003, qPrintable(QString::number(t)));
    QCOMPARE(itog_metoda(t).tekst, shown);
    // the condition of the found ratio sits on the boundary ln x = F(x)
    QVERIFY(std::fabs(std::log(r.x) - forma_soprotivleniya(r.x, 0.04, R_L, 0.1, 10)) < 0.001);
}

void tst_solver::ratio_form()
{
    const rezultat_poiska r = poisk_forma_otnosheniya(0.2);
    QVERIFY(!r.predel);
    QVERIFY(std::fabs(r.x - 1.1839) < 0.0005);
    const double t = tolshina_iz_otnosheniya(0.1, r.x);
    QVERIFY(std::fabs(t - 0.00920) < 0.00003);
    QCOMPARE(itog_metoda(t).tekst, QStringLiteral("9.2"));
}

void tst_solver::bracket_exhausted()
{
    // An infinite F(x) stays above ln x for every x, so the search never meets an upper end for
    // its bracket and has to stop at its own limit.
    const rezultat_poiska r = poisk_d_b_na_d_tr([](double) { return inf; });
    QVERIFY(r.predel);
    QCOMPARE(r.iteracija, 13);
    // The returned ratio still looks like an ordinary number near 301. Only predel tells a caller
    // that it is no root.
    QVERIFY(r.x > 300.9 && r.x < 301);

    // Without the guard a 1 mm object would show about 150 mm; the search did not find a root.
    const double thin = tolshina_iz_otnosheniya(0.001, r.x);
    // 0.001 · (301 - 1) / 2 is about 0.15 m, below the 0.3 m limit, so the size alone cannot
    // reveal the failure and itog_metoda has to be given predel.
    QVERIFY(thin < 0.3);
    const itog_tolshiny itog = itog_metoda(thin, true, r.predel);
    QCOMPARE(itog.tekst, QString::fromUtf8(tekst_bolee_300));
    QVERIFY(std::isinf(itog.b_i) && itog.b_i > 0);

    // A condition that stops holding at 291 is a normal bracket [281, 291].
    const rezultat_poiska r2 = poisk_d_b_na_d_tr([](double x) { return x < 290.5 ? inf : -inf; });
    QVERIFY(!r2.predel);
    QVERIFY(std::fabs(r2.x - 290.5) < 0.05);
}

// With F(1) = 0 and ln 1 = 0 the condition already fails at the start, as it needs F(x) strictly
// above ln x. The ratio stays 1 and the thickness comes out as 0.
void tst_solver::no_insulation_needed()
{
    const rezultat_poiska r = poisk_forma_otnosheniya(0.0);
    QCOMPARE(r.x, 1.0);
    QCOMPARE(r.iteracija, 1);
    QVERIFY(!r.predel);
    QCOMPARE(itog_metoda(tolshina_iz_otnosheniya(0.1, r.x)).tekst, QStringLiteral("0"));
}

// A comparison with NaN is false, so the search ends at ratio 1 just as when no insulation is
// needed. Were the test written in negated form, NaN would count as true and the search would run
// on to its limit.
void tst_solver::nan_condition_is_false()
{
    const rezultat_poiska r = poisk_d_b_na_d_tr([](double) { return std::numeric_limits<double>::quiet_NaN(); });
    QCOMPARE(r.x, 1.0);
    QVERIFY(!r.predel);
}

void tst_solver::inner_surface_form_matches_its_formula()
{
    const double x = 1.5, lam = 0.035, t_int = 24, t_n = -20, a_in = 20, d = 0.4, t_v = 25, a_n = 10;
    // By hand: 44 / (20 · 0.4 · 1) = 5.5, less 1 / (10 · 1.5 · 0.4) = 0.1667, times 0.07 gives
    // 0.3733. That is below ln 1.5 = 0.405, so the root lies under 1.5. The formula divides by t_v
    // - t_int, so the two must differ.
    const double expected = 2 * lam * ((t_int - t_n) / (a_in * d * (t_v - t_int)) - 1 / (a_n * x * d));
    QCOMPARE(forma_vnutrenney_poverhnosti(x, lam, t_int, t_n, a_in, d, t_v, a_n), expected);
    const rezultat_poiska r = poisk_forma_vnutrenney_poverhnosti(lam, t_int, t_n, a_in, d, t_v, a_n);
    QVERIFY(r.x > 1 && !r.predel);
    // Putting the root back into the equation checks it without a tabulated value.
    QVERIFY(std::fabs(std::log(r.x) - forma_vnutrenney_poverhnosti(r.x, lam, t_int, t_n, a_in, d, t_v, a_n))
            < 0.001);
}

// Humidity is passed as a fraction, 0.75 for 75 %. At 1 the dew point equals the air temperature,
// so those rows allow almost no tolerance.
void tst_solver::dew_point_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("20 °C, 75 %") << 20.0 << 0.75 << 15.4 << 0.05;
    QTest::newRow("saturated air: the temperature itself") << 20.0 << 1.0 << 20.0 << 1e-9;
    QTest::newRow("saturated at -10") << -10.0 << 1.0 << -10.0 << 1e-9;
    QTest::newRow("0 °C, 50 %") << 0.0 << 0.5 << -9.18 << 0.05;
}

void tst_solver::dew_point()
{
    QFETCH(double, t);
    QFETCH(double, fi);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double tr = tochka_rosy(t, fi);
    QVERIFY2(std::fabs(tr - expected) <= tolerance, qPrintable(QString::number(tr)));
}

// Values are metres, rounded up to the next 0.0001 m, that is 0.1 mm. Up means towards +inf:
// -35.556 steps become -35. The last row guards against representation error lifting 0.3 to
// 0.3001, which would push exactly 300 mm over the limit in result_text_data.
void tst_solver::rounding_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.05219 up") << 0.05219 << 0.0522;
    QTest::newRow("0.00001 up to 0.0001") << 0.00001 << 0.0001;
    QTest::newRow("0.30001 up") << 0.30001 << 0.3001;
    QTest::newRow("negative towards +inf") << -0.0035556 << -0.0035;
    QTest::newRow("exact 0.3 stays") << 0.3 << 0.3;
}

void tst_solver::rounding()
{
    QFETCH(double, raw);
    QFETCH(double, rounded);
    QCOMPARE(okruglenie_tolshiny(raw), rounded);
}

// Text and handed value part ways at the edges. Above 300 mm the text is fixed while the rounded
// thickness is still handed on; negative results give 0 for both; NaN, -inf and invalid inputs
// give the error text with 0. An exhausted search hands on +inf even though its result of 0.15 is
// within range.
void tst_solver::result_text_data()
{
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("exhausted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("handed");
    const QString over = QString::fromUtf8(tekst_bolee_300);
    const QString bad = QString::fromUtf8(tekst_neverniye_dannye);
    QTest::newRow("23.1") << 0.0231 << true << false << "23.1" << 0.0231;
    QTest::newRow("0") << 0.0 << true << false << "0" << 0.0;
    QTest::newRow("0.00001 shows 0.1") << 0.00001 << true << false << "0.1" << 0.0001;
    QTest::newRow("exactly 300 mm") << 0.3 << true << false << "300" << 0.3;
    QTest::newRow("just above 300 mm") << 0.30001 << true << false << over << 0.3001;
    QTest::newRow("large value handed over") << 0.47181 << true << false << over << 0.4719;
    QTest::newRow("+inf: beyond") << inf << true << false << over << inf;
    QTest::newRow("negative shows 0, hands 0") << -0.0035556 << true << false << "0" << 0.0;
    QTest::newRow("tiny negative is not -0") << -0.00001 << true << false << "0" << 0.0;
    QTest::newRow("NaN") << nan_ << true << false << bad << 0.0;
    QTest::newRow("-inf") << -inf << true << false << bad << 0.0;
    QTest::newRow("invalid inputs") << 0.05 << false << false << bad << 0.0;
    QTest::newRow("bracket exhausted") << 0.15 << true << true << over << inf;
}

void tst_solver::result_text()
{
    QFETCH(double, result);
    QFETCH(bool, valid);
    QFETCH(bool, exhausted);
    QFETCH(QString, shown);
    QFETCH(double, handed);
    const itog_tolshiny itog = itog_metoda(result, valid, exhausted);
    QCOMPARE(itog.tekst, shown);
    QCOMPARE(itog.b_i, handed);
    // QCOMPARE treats -0.0 and 0.0 as equal, so the sign needs its own check. Rounding -0.00001 up
    // is a case that can produce -0.0.
    QVERIFY(!std::signbit(itog.b_i));
}

// Zero is refused along with negative values: the surface terms of the condition forms divide by
// the diameter.
void tst_solver::input_check_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ordinary") << 0.057 << 0.0352 << true;
    QTest::newRow("diameter 0") << 0.0 << 0.0352 << false;
    QTest::newRow("negative diameter") << -0.057 << 0.0352 << false;
    QTest::newRow("nan diameter") << nan_ << 0.0352 << false;
    QTest::newRow("inf diameter") << inf << 0.0352 << false;
    QTest::newRow("conductivity 0 (unknown line)") << 0.057 << 0.0 << false;
    QTest::newRow("negative conductivity") << 0.057 << -0.01 << false;
}

void tst_solver::input_check()
{
    QFETCH(double, d);
    QFETCH(double, lambda);
    QFETCH(bool, ok);
    QCOMPARE(dannye_dla_tolshiny_verny(d, lambda), ok);
}

// Unlike the input check, this never refuses: a finite positive diameter passes unchanged, and
// zero, negative or non-finite ones become 0.
void tst_solver::hand_over_diameter_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("handed");
    QTest::newRow("ordinary") << 0.057 << 0.057;
    QTest::newRow("tank 5 m") << 5.0 << 5.0;
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("negative") << -0.057 << 0.0;
    QTest::newRow("nan") << nan_ << 0.0;
    QTest::newRow("+inf") << inf << 0.0;
    QTest::newRow("-inf") << -inf << 0.0;
}

void tst_solver::hand_over_diameter()
{
    QFETCH(double, d);
    QFETCH(double, handed);
    const double v = diametr_dla_peredachi(d);
    QCOMPARE(v, handed);
    QVERIFY(!std::signbit(v));
}

// These tests call plain functions and need no application object. A test that uses widgets or an
// event loop would need QTEST_MAIN.
QTEST_APPLESS_MAIN(tst_solver)
#include "tst_solver.moc"
