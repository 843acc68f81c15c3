// Object geometry and thermal conductivity as pure rules. The window's members through the form are
// tested in tst_geometry_window.

#include <QtTest>

#include <cmath>

#include "catalog/conductivity.h"
#include "calc/geometry.h"

// Checks three calculations without opening a window: conductivity from a product name and a
// temperature, the equivalent diameter of a rectangular duct, and the text of a diameter caption.
// Qt Test runs a function that has a _data partner once per row of that partner's table, and
// QFETCH reads the row's columns by name. The handling of an empty name and the known flag are
// checked in one function without a table.
class tst_geometry : public QObject
{
    Q_OBJECT

private slots:
    void conductivity_data();
    void conductivity();
    void empty_name_counts_as_first_line();
    void equivalent_diameter_data();
    void equivalent_diameter();
    void diameter_caption_data();
    void diameter_caption();
};

void tst_geometry::conductivity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("t_m");
    QTest::addColumn<double>("lambda");
    QTest::newRow("R1 at 0") << "Corvana R1" << 0.0 << 0.032;
    QTest::newRow("R1 at 40") << "Corvana R1" << 40.0 << 0.0352;
    QTest::newRow("R1 at -20") << "Corvana R1" << -20.0 << 0.0304;
    // The R1 rows rise by 0.00008 per degree from 0.032 at zero, so 50 gives 0.032 + 0.004 =
    // 0.036. The computed double lies slightly above that, and rounding up at the fourth decimal
    // makes it 0.0361.
    QTest::newRow("R1 at 50: double just above 0.036 goes up") << "Corvana R1" << 50.0 << 0.0361;
    QTest::newRow("R2 at 40") << "Corvana R2" << 40.0 << 0.0373;
    QTest::newRow("R3 at 65") << "Corvana R3" << 65.0 << 0.0416;
    QTest::newRow("R4 at 45") << "Corvana R4" << 45.0 << 0.0346;
    QTest::newRow("R5 as R2") << "Corvana R5" << 40.0 << 0.0373;
    QTest::newRow("L1 as R1") << "Corvana L1" << 40.0 << 0.0352;
    QTest::newRow("L1/SA as R1") << "Corvana L1/SA" << 40.0 << 0.0352;
    QTest::newRow("L4 as R4") << "Corvana L4" << 45.0 << 0.0346;
    QTest::newRow("L4 SA as R4") << "Corvana L4 SA" << 45.0 << 0.0346;
    QTest::newRow("L3 as R3") << "Corvana L3" << 65.0 << 0.0416;
    QTest::newRow("L3 SA as R3") << "Corvana L3 SA" << 65.0 << 0.0416;
    QTest::newRow("L3 VSA as R3") << "Corvana L3 VSA" << 65.0 << 0.0416;
    // A name has to match exactly, and one that does not must give exactly 0: QCOMPARE's tolerance
    // for doubles is relative, so it leaves no room around zero.
    QTest::newRow("letter case differs: unknown") << "corvana R1" << 40.0 << 0.0;
    QTest::newRow("extra blank: unknown") << "Corvana R1 " << 40.0 << 0.0;
    QTest::newRow("typed text: unknown") << "abc" << 40.0 << 0.0;
}

void tst_geometry::conductivity()
{
    QFETCH(QString, name);
    QFETCH(double, t_m);
    QFETCH(double, lambda);
    QCOMPARE(teploprovodnost_izolyacii(name, t_m), lambda);
}

void tst_geometry::empty_name_counts_as_first_line()
{
    for (double t_m : {-90.0, -20.0, 0.0, 22.5, 50.0, 65.0, 300.0})
        QCOMPARE(teploprovodnost_izolyacii(QString(), t_m), teploprovodnost_izolyacii("Corvana R1", t_m));
    // Starts false so that only the call can make it true; the second call then has to clear it
    // again.
    bool known = false;
    QCOMPARE(bazovaya_teploprovodnost(QString(), &known), 0.032);
    QVERIFY(known);
    QCOMPARE(bazovaya_teploprovodnost("Corvana X", &known), 0.0);
    QVERIFY(!known);
}

void tst_geometry::equivalent_diameter_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    // Sides are in millimetres, the result in metres. The rows agree with 2hb / (h + b): 2 * 600 *
    // 400 / 1000 = 480 mm, or 0.48, and a square gives its own side.
    QTest::newRow("600 x 400") << 600.0 << 400.0 << 0.48;
    QTest::newRow("square 500") << 500.0 << 500.0 << 0.5;
    QTest::newRow("smallest 10 x 10") << 10.0 << 10.0 << 0.01;
}

void tst_geometry::equivalent_diameter()
{
    QFETCH(double, h);
    QFETCH(double, b);
    QFETCH(double, d);
    QVERIFY(std::fabs(ekvivalentniy_diametr_m(h, b) - d) < 1e-12);
}

void tst_geometry::diameter_caption_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("caption");
    // The argument is in metres and the caption in millimetres, so 0.0135 becomes 13.5.
    QTest::newRow("13.5 mm") << 0.0135 << QString::fromUtf8("d = 13.5 мм");
    QTest::newRow("76 mm, no trailing point") << 0.076 << QString::fromUtf8("d = 76 мм");
    QTest::newRow("1420 mm") << 1.42 << QString::fromUtf8("d = 1420 мм");
    QTest::newRow("66.68 mm") << 0.06668 << QString::fromUtf8("d = 66.68 мм");
    QTest::newRow("0") << 0.0 << QString::fromUtf8("d = 0 мм");
}

void tst_geometry::diameter_caption()
{
    QFETCH(double, d);
    QFETCH(QString, caption);
    QCOMPARE(podpis_diametra(d), caption);
}

QTEST_GUILESS_MAIN(tst_geometry)
#include "tst_geometry.moc"
