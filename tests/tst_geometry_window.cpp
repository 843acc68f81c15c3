// Object geometry and thermal conductivity: the window's members through the form.

#include <QtTest>

#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include "app/window/mainwindow.h"
#include "calc/geometry.h"
#include "window_test_support.h"

// Drives the main window's form as a user would, by clicking object tiles and filling widgets
// found by object name, then compares the geometry and conductivity the window works out.
// MainWindowAccess, used under the alias A, passes calls and field reads on to the window's own
// members. The tests call the diameter getter after changing the form and only then read the
// stored sizes. Each test builds its own window, so nothing carries over from one to another,
// while steps inside a test build on the earlier ones.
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

// The code must equal the end of the tile's object name: "rezervuar" clicks
// "rw_tip_objecta_rezervuar".
void vybrat_objekt(MainWindow &w, const QString &kod)
{
    window_test::click_tile(w, QStringLiteral("rw_tip_objecta_") + kod);
}

// Looks the label up on every call, so the text is the current one and can be compared before and
// after a step.
QString podpis(MainWindow &w) { return w.findChild<QLabel *>(QStringLiteral("lbl_d_n_podpis"))->text(); }

} // namespace

class tst_geometry_window : public QObject
{
    Q_OBJECT

private slots:
    void pipe_sizes_through_the_form_data();
    void pipe_sizes_through_the_form();
    void size_mapping_only_for_its_material();
    void ducts_and_tank_through_the_form();
    void window_conductivity_follows_product_line();
};

void tst_geometry_window::pipe_sizes_through_the_form_data()
{
    QTest::addColumn<int>("material");     // index in the material list: steel, copper mm, copper inch, plastic
    QTest::addColumn<QString>("razmer");   // entry of the size list, or a typed text
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("caption_mm");
    // For a listed size the number in brackets counts, read with a decimal comma: "8 (13,5)" is
    // 13.5 mm, stored as 0.0135 m.
    QTest::newRow("steel 8 (13,5)") << 0 << "8 (13,5)" << 0.0135 << "13.5";
    QTest::newRow("steel 1400 (1420)") << 0 << "1400 (1420)" << 1.42 << "1420";
    QTest::newRow("steel 50 (57): outer, not nominal") << 0 << "50 (57)" << 0.057 << "57";
    // Some sizes are replaced by a nearby one after reading: 79.38 becomes 76 here, while 66.68
    // two rows below stays as it is.
    QTest::newRow("inch 3 1/8 (79,38) maps to 76") << 2 << "3 1/8 (79,38)" << 0.076 << "76";
    QTest::newRow("inch 1/2 (12,7) maps to 12") << 2 << "1/2 (12,7)" << 0.012 << "12";
    QTest::newRow("inch 2 5/8 (66,68) unmapped") << 2 << "2 5/8 (66,68)" << 0.06668 << "66.68";
    QTest::newRow("copper mm 64 maps to 63") << 1 << "64" << 0.063 << "63";
    QTest::newRow("copper mm 66,7") << 1 << "66,7" << 0.0667 << "66.7";
    QTest::newRow("plastic 90 maps to 89") << 3 << "90" << 0.089 << "89";
    QTest::newRow("typed 57") << 0 << "57" << 0.057 << "57";
    // Text without a number gives a diameter of 0, not the previous value.
    QTest::newRow("typed text, no number") << 0 << "abc" << 0.0 << "0";
    QTest::newRow("typed blanks") << 0 << "   " << 0.0 << "0";
}

void tst_geometry_window::pipe_sizes_through_the_form()
{
    QFETCH(int, material);
    QFETCH(QString, razmer);
    QFETCH(double, d);
    QFETCH(QString, caption_mm);
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    // Set before the size, so that the search below runs on the list as it stands for this
    // material.
    w.findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st"))->setCurrentIndex(material);
    QComboBox *size = w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
    // findText matches the whole entry and returns -1 if there is none, which sends the row down
    // the typed path. "57" is typed, since it is only part of "50 (57)".
    const int i = size->findText(razmer);
    if (i >= 0)
        size->setCurrentIndex(i);
    else
        size->setEditText(razmer);
    // Differs from the 100 a new window starts with, so the length check below cannot pass on the
    // default.
    w.findChild<QDoubleSpinBox *>(QStringLiteral("l_truboprovoda"))->setValue(42);

    // An absolute limit also suits the rows that expect 0, where a relative one would leave no
    // room.
    QVERIFY(std::fabs(A::diametr(w) - d) < 1e-12);
    QVERIFY(std::fabs(A::d_truboprovoda(w) - d) < 1e-12);
    QCOMPARE(A::l_truboprovoda(w), 42.0);
    QCOMPARE(podpis(w), podpis_diametra(d));
    // Checks the number apart from podpis_diametra, which the line above relies on. The blanks on
    // both sides stop "76" from matching inside a longer number.
    QVERIFY(podpis(w).contains(QStringLiteral(" ") + caption_mm + QStringLiteral(" ")));
}

void tst_geometry_window::size_mapping_only_for_its_material()
{
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    w.findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st"))->setCurrentIndex(2);
    QComboBox *size = w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
    size->setCurrentIndex(size->findText(QStringLiteral("1/2 (12,7)")));
    QCOMPARE(A::diametr(w), 0.012);
    // the material text was edited away from copper in inches: the mapping no longer applies
    A::set_material(w, QStringLiteral("x"));
    // The size box still holds the same entry, yet the result goes from 0.012 to the plain 12.7
    // mm, so the getter decides on the stored material text.
    QCOMPARE(A::diametr(w), 0.0127);
}

void tst_geometry_window::ducts_and_tank_through_the_form()
{
    MainWindow w;
    vybrat_objekt(w, QStringLiteral("truboprovod"));
    // The pipe's diameter and caption are kept as a baseline: the rectangular duct must change
    // neither.
    const double d_pipe = A::diametr(w);
    const QString caption = podpis(w);
    QCOMPARE(A::l_truboprovoda(w), 100.0);

    vybrat_objekt(w, QStringLiteral("vozduhovod_pramougolniy"));
    // Follows from the starting sides of 0.6 and 0.4 m: 2 * 0.6 * 0.4 / 1.0 = 0.48.
    QCOMPARE(A::diametr(w), 0.48);
    QCOMPARE(A::h_vozduhovod(w), 0.6);
    QCOMPARE(A::b_vozduhovod(w), 0.4);
    QCOMPARE(A::l_vozduhovod(w), 100.0);
    QCOMPARE(podpis(w), caption);
    QCOMPARE(A::d_truboprovoda(w), d_pipe);

    vybrat_objekt(w, QStringLiteral("vozduhovod_krugliy"));
    w.findChild<QDoubleSpinBox *>(QStringLiteral("l_vozduhovod_krugliy"))->setValue(12.5);
    QCOMPARE(A::diametr(w), 0.6);
    // A round duct shares the pipe's fields, so its 0.6 and 12.5 replace the pipe's diameter and
    // length. The caption still shows the pipe's text.
    QCOMPARE(A::d_truboprovoda(w), 0.6);
    QCOMPARE(A::l_truboprovoda(w), 12.5);
    QCOMPARE(podpis(w), caption);

    vybrat_objekt(w, QStringLiteral("rezervuar"));
    QCOMPARE(A::diametr(w), 5.0);
    QCOMPARE(A::d_rezervuar(w), 5.0);
    QCOMPARE(A::h_rezervuar(w), 3.0);
    // the other objects' fields keep their last values
    QCOMPARE(A::h_vozduhovod(w), 0.6);
    // This is the round duct's length, the last one written to the shared field, not the pipe's
    // 100.
    QCOMPARE(A::l_truboprovoda(w), 12.5);
}

void tst_geometry_window::window_conductivity_follows_product_line()
{
    MainWindow w;
    // An empty name counts as the first product line, hence the same 0.0361 at 50 as for R1.
    A::set_ins_name(w, QString());
    QCOMPARE(A::lambda(w, 50), 0.0361);
    A::set_ins_name(w, QStringLiteral("Corvana R2"));
    QCOMPARE(A::lambda(w, 40), 0.0373);
    // Two blanks instead of one make the name unknown, and the window passes on the 0 without
    // falling back to the first line.
    A::set_ins_name(w, QStringLiteral("Corvana  R2"));
    QCOMPARE(A::lambda(w, 40), 0.0);
}

// Widgets need a full QApplication, which this macro creates, unlike the guiless one.
QTEST_MAIN(tst_geometry_window)
#include "tst_geometry_window.moc"
