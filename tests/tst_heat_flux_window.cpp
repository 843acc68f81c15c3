/*
 * Checks that the main window reaches the same heat-flux values as the free lookup functions. The
 * first test puts a size text in the window's combo box, writes the conditions into its fields
 * through MainWindowAccess, then asks for a flux and compares both the number and the array used.
 * The second passes table 2 straight to the window's own lookup members. A new window is built for
 * each data row, so no setting carries over.
 */
#include <QtTest>

#include <cmath>

#include "calc/heat_flux_tables.h"
#include "heat_flux_expected.h"
#include "app/window/mainwindow.h"

#include <QComboBox>

// Static forwarders through which the tests touch the window's fields and members; a renamed
// member needs a change here alone.
struct MainWindowAccess
{
    static void set_conditions(MainWindow &w, const QString &tip_objecta, const QString &razmeshenie,
                               const QString &chasy, const QString &material)
    {
        // Writes the fields directly instead of operating the widgets, so a case depends on these
        // four values, the size box and the two numbers passed in.
        w.tip_objecta = tip_objecta;
        w.razmeshenie_objecta = razmeshenie;
        w.chislo_chasov_raboti = chasy;
        w.material_d_n = material;
    }
    static heat_flux_result q(MainWindow &w, double t, double d) { return w.q_select_from_sp_tables_result(t, d); }
    static double q_plain(MainWindow &w, double t, double d) { return w.q_select_from_sp_tables(t, d); }
    static double interpolation(MainWindow &w, double x00, double x01, double x02, double y00, double y02)
    {
        return w.interpolation_1x(x00, x01, x02, y00, y02);
    }
    static double trub(MainWindow &w, const double *arr, int m, int n, double t, double d)
    {
        // The member takes a non-const pointer, hence the cast. It must only read: the tests pass
        // in the expected tables, and a write would change or break the reference data.
        return w.poisk_po_tablice_dla_trub(const_cast<double *>(arr), m, n, t, d);
    }
    static double ploskost(MainWindow &w, const double *arr, int m, int n, double t, double d)
    {
        return w.poisk_po_tablice_dla_ploskosti(const_cast<double *>(arr), m, n, t, d);
    }
};

// Needed in each test program that has a heat_flux_array column, so that QFETCH can take it out of
// a QVariant.
Q_DECLARE_METATYPE(heat_flux_array)

class tst_heat_flux_window : public QObject
{
    Q_OBJECT
private slots:
    // The window's members: a steel pipe enters with its nominal bore read from the size box, every other
    // material or object with the calculation diameter.
    void window_enters_steel_pipes_with_the_bore_data()
    {
        QTest::addColumn<QString>("tip_objecta");
        QTest::addColumn<QString>("razmeshenie");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("size_text");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("q");
        QTest::addColumn<heat_flux_array>("array");
        const QString steel = QString::fromUtf8("Сталь");
        const QString pipe = QStringLiteral("truboprovod");
        const QString out = QStringLiteral("na_ulice");
        // The diameter is passed in metres, the bore is in millimetres. With 57 mm the flux would
        // be 23.6 + 2.8 * 7/15, about 24.9; 23.6 shows that 50 was used. The next row has another
        // outer diameter and the same bore, hence the same flux.
        QTest::newRow("steel 50 (57): bore 50") << pipe << out << steel << "50 (57)" << 90.0 << 0.057 << 23.6 << heat_flux_array::pipe;
        QTest::newRow("steel 50 (60): bore 50") << pipe << out << steel << "50 (60)" << 90.0 << 0.060 << 23.6 << heat_flux_array::pipe;
        QTest::newRow("steel 8 (13,5): bore 8") << pipe << out << steel << "8 (13,5)" << 90.0 << 0.0135 << 14.2 << heat_flux_array::pipe;
        QTest::newRow("steel 50 (57) at 0: table 6") << pipe << out << steel << "50 (57)" << 0.0 << 0.057 << 5.0 << heat_flux_array::pipe;
        // A text without a leading number counts as bore 0, which lies below the 3 mm row. The
        // result is none, even though a usable diameter of 0.057 is passed.
        QTest::newRow("steel, empty size: bore 0") << pipe << out << steel << "" << 90.0 << 0.057 << 0.0 << heat_flux_array::none;
        QTest::newRow("steel, size no number: bore 0") << pipe << out << steel << "abc (57)" << 90.0 << 0.057 << 0.0 << heat_flux_array::none;
        // 0.054 m becomes 54 mm and is interpolated between rows 50 and 65.
        QTest::newRow("copper 54: the diameter itself") << pipe << out << QString::fromUtf8("Медь (мм)") << "54" << 90.0 << 0.054 << 24.3466667 << heat_flux_array::pipe;
        // The size box still says 50, but a duct is no pipe, so 600 mm is used and table 4 gives
        // 37.
        QTest::newRow("round duct, material steel: no bore") << QStringLiteral("vozduhovod_krugliy") << QStringLiteral("v_pomeshenii") << steel << "50 (57)" << 20.0 << 0.6 << 37.0 << heat_flux_array::pipe;
    }
    void window_enters_steel_pipes_with_the_bore()
    {
        QFETCH(QString, tip_objecta);
        QFETCH(QString, razmeshenie);
        QFETCH(QString, material);
        QFETCH(QString, size_text);
        QFETCH(double, t);
        QFETCH(double, d);
        QFETCH(double, q);
        QFETCH(heat_flux_array, array);
        MainWindow w;
        auto *size = w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
        // findChild returns null when the name does not match; this ends the test before the
        // pointer is used.
        QVERIFY(size);
        size->setCurrentText(size_text);
        // Comes after the size text, so anything that changing the box sets off at once cannot
        // overwrite these fields.
        MainWindowAccess::set_conditions(w, tip_objecta, razmeshenie, QStringLiteral("chislo_chasov_raboti_bolee_5000"),
                                         material);
        const heat_flux_result result = MainWindowAccess::q(w, t, d);
        QVERIFY2(std::abs(result.q - q) < 1e-6, qPrintable(QString::number(result.q, 'g', 12)));
        QCOMPARE(result.array, array);
        // The plain member must return the same number as the one that also reports the array.
        QCOMPARE(MainWindowAccess::q_plain(w, t, d), result.q);
    }

    void window_lookup_members_follow_the_pure_lookups()
    {
        MainWindow w;
        const heat_flux_table pipe = heat_flux_test::standard_table(2, false);
        const heat_flux_table flat = heat_flux_test::standard_table(2, true);
        // The lookup members take millimetres, unlike the two q members, which take metres.
        QVERIFY(std::abs(MainWindowAccess::trub(w, pipe.arr, pipe.rows, pipe.cols, 90, 50) - 23.6) < 1e-9);
        // The flat lookup ignores the diameter it is passed.
        QVERIFY(std::abs(MainWindowAccess::ploskost(w, flat.arr, flat.rows, flat.cols, 90, 123) - 38.2) < 1e-9);
        QCOMPARE(MainWindowAccess::interpolation(w, 0, 5, 10, 2, 4), 3.0);
    }
};

// A QWidget needs a QApplication, which this macro creates.
QTEST_MAIN(tst_heat_flux_window)
#include "tst_heat_flux_window.moc"
