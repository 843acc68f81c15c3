// Object geometry and thermal conductivity: the pure rules, then the window's members through the form.

#include <QtTest>

#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include "calc/conductivity.h"
#include "calc/geometry.h"
#include "app/window/mainwindow.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static double diametr(MainWindow &w) { return w.get_d_n_st_geometry_tip_objecta(); }
    static double lambda(MainWindow &w, double t_m) { return w.get_insulation_lambda(t_m); }
    static void set_ins_name(MainWindow &w, const QString &name) { w.ins_name = name; }
    static void set_material(MainWindow &w, const QString &material) { w.material_d_n = material; }
    static double d_truboprovoda(MainWindow &w) { return w.d_truboprovoda; }
    static double l_truboprovoda(MainWindow &w) { return w.l_truboprovoda; }
    static double h_vozduhovod(MainWindow &w) { return w.h_vozduhovod_pramougolniy; }
    static double b_vozduhovod(MainWindow &w) { return w.b_vozduhovod_pramougolniy; }
    static double l_vozduhovod(MainWindow &w) { return w.l_vozduhovod_pramougolniy; }
    static double d_rezervuar(MainWindow &w) { return w.d_rezervuar; }
    static double h_rezervuar(MainWindow &w) { return w.h_rezervuar; }
};

using A = MainWindowAccess;

namespace {

void vybrat_objekt(MainWindow &w, const QString &kod)
{
    window_test::click_tile(w, QStringLiteral("rw_tip_objecta_") + kod);
}

QString podpis(MainWindow &w) { return w.findChild<QLabel *>(QStringLiteral("lbl_d_n_podpis"))->text(); }

} // namespace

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
    void pipe_sizes_through_the_form_data();
    void pipe_sizes_through_the_form();
    void size_mapping_only_for_its_material();
    void ducts_and_tank_through_the_form();
    void window_conductivity_follows_product_line();
};

void tst_geometry::conductivity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("t_m");
    QTest::addColumn<double>("lambda");
    QTest::newRow("R1 at 0") << "Corvana R1" << 0.0 << 0.032;
    QTest::newRow("R1 at 40") << "Corvana R1" << 40.0 << 0.0352;
    QTest::newRow("R1 at -20") << "Corvana R1" << -20.0 << 0.0304;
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

void tst_geometry::pipe_sizes_through_the_form_data()
{
    QTest::addColumn<int>("material");     // index in the material list: steel, copper mm, copper inch, plastic
    QTest::addColumn<QString>("razmer");   // entry of the size list, or a typed text
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("caption_mm");
    QTest::newRow("steel 8 (13,5)") << 0 << "8 (13,5)" << 0.0135 << "13.5";
    QTest::newRow("steel 1400 (1420)") << 0 << "1400 (1420)" << 1.42 << "1420";
    QTest::newRow("steel 50 (57): outer, not nominal") << 0 << "50 (57)" << 0.057 << "57";
    QTest::newRow("inch 3 1/8 (79,38) maps to 76") << 2 << "3 1/8 (79,38)" << 0.076 << "76";
    QTest::newRow("inch 1/2 (12,7) maps to 12") << 2 << "1/2 (12,7)" << 0.012 << "12";
    QTest::newRow("inch 2 5/8 (66,68) unmapped") << 2 << "2 5/8 (66,68)" << 0.06668 << "66.68";
    QTest::newRow("copper mm 64 maps to 63") << 1 << "64" << 0.063 << "63";
    QTest::newRow("copper mm 66,7") << 1 << "66,7" << 0.0667 << "66.7";
    QTest::newRow("plastic 90 maps to 89") << 3 << "90" << 0.089 << "89";
    QTest::newRow("typed 57") << 0 << "57" << 0.057 << "57";
    QTest::newRow("typed text, no number") << 0 << "abc" << 0.0 << "0";
    QTest::newRow("typed blanks") << 0 << "   " << 0.0 << "0";
}

void tst_geometry::pipe_sizes_through_the_form()
{
    QFETCH(int, material);
    QFETCH(QString, razmer);
    QFETCH(double, d);
    QFETCH(QString, caption_mm);
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    w.findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st"))->setCurrentIndex(material);
    QComboBox *size = w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
    const int i = size->findText(razmer);
    if (i >= 0)
        size->setCurrentIndex(i);
    else
        size->setEditText(razmer);
    w.findChild<QDoubleSpinBox *>(QStringLiteral("l_truboprovoda"))->setValue(42);

    QVERIFY(std::fabs(A::diametr(w) - d) < 1e-12);
    QVERIFY(std::fabs(A::d_truboprovoda(w) - d) < 1e-12);
    QCOMPARE(A::l_truboprovoda(w), 42.0);
    QCOMPARE(podpis(w), podpis_diametra(d));
    QVERIFY(podpis(w).contains(QStringLiteral(" ") + caption_mm + QStringLiteral(" ")));
}

void tst_geometry::size_mapping_only_for_its_material()
{
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    w.findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st"))->setCurrentIndex(2);
    QComboBox *size = w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
    size->setCurrentIndex(size->findText(QStringLiteral("1/2 (12,7)")));
    QCOMPARE(A::diametr(w), 0.012);
    // the material text was edited away from copper in inches: the mapping no longer applies
    A::set_material(w, QStringLiteral("x"));
    QCOMPARE(A::diametr(w), 0.0127);
}

void tst_geometry::ducts_and_tank_through_the_form()
{
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    const double d_pipe = A::diametr(w);
    const QString caption = podpis(w);
    QCOMPARE(A::l_truboprovoda(w), 100.0);

    vybrat_objekt(w, QStringLiteral("vozduhovod_pramougolniy"));
    QCOMPARE(A::diametr(w), 0.48);
    QCOMPARE(A::h_vozduhovod(w), 0.6);
    QCOMPARE(A::b_vozduhovod(w), 0.4);
    QCOMPARE(A::l_vozduhovod(w), 100.0);
    QCOMPARE(podpis(w), caption);
    QCOMPARE(A::d_truboprovoda(w), d_pipe);

    vybrat_objekt(w, QStringLiteral("vozduhovod_krugliy"));
    w.findChild<QDoubleSpinBox *>(QStringLiteral("l_vozduhovod_krugliy"))->setValue(12.5);
    QCOMPARE(A::diametr(w), 0.6);
    QCOMPARE(A::d_truboprovoda(w), 0.6);
    QCOMPARE(A::l_truboprovoda(w), 12.5);
    QCOMPARE(podpis(w), caption);

    vybrat_objekt(w, QStringLiteral("rezervuar"));
    QCOMPARE(A::diametr(w), 5.0);
    QCOMPARE(A::d_rezervuar(w), 5.0);
    QCOMPARE(A::h_rezervuar(w), 3.0);
    // the other objects' fields keep their last values
    QCOMPARE(A::h_vozduhovod(w), 0.6);
    QCOMPARE(A::l_truboprovoda(w), 12.5);
}

void tst_geometry::window_conductivity_follows_product_line()
{
    MainWindow w;
    A::set_ins_name(w, QString());
    QCOMPARE(A::lambda(w, 50), 0.0361);
    A::set_ins_name(w, QStringLiteral("Corvana R2"));
    QCOMPARE(A::lambda(w, 40), 0.0373);
    A::set_ins_name(w, QStringLiteral("Corvana  R2"));
    QCOMPARE(A::lambda(w, 40), 0.0);
}

QTEST_MAIN(tst_geometry)
#include "tst_geometry.moc"
