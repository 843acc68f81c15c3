/*
 * Compares koefficient_teplootdachi with a second, hand-written form of the same table. ozhidaemoe
 * works out the expected value by nested conditions; vsya_tablica runs both over all combinations
 * of its input lists, while po_tablice pins single cases to literal numbers and so does not depend
 * on ozhidaemoe being right. The last two tests look at the row data and the cover classes
 * directly. Everything is a pure function of its arguments.
 */
#include <QtTest>

#include "calc/heat_transfer_table.h"

// The outer heat-transfer coefficient by cover class, substance-temperature half, method, placement,
// orientation and wind speed.

namespace {
// Orientation codes. They are compared as whole strings, so any other text counts as neither
// orientation.
const QString H = QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe");
const QString V = QStringLiteral("raspolojenie_truboprovoda_vertikalnoe");
const QString bez_dannyh = QString::fromUtf8("сведения отсутствуют");
const QString neprimenimo = QString::fromUtf8("неприменимо");

// The code's table written out as it reads, row by row, independent of the program's data layout.
double ozhidaemoe(const QString &pokritie, double t_v, const QString &razm, const QString &metod, const QString &orient,
                  const QString &veter)
{
    // Bare steel is in one class and the five other known covers in the second. An unknown or
    // empty cover returns 77 at once, before placement is looked at, so even a channel gives 77
    // then.
    QString klass;
    if (pokritie == "stal")
        klass = "maliy";
    else if (pokritie == "bez_pokritija" || pokritie == "rekomenduetsa_zashitnoe_pokritie" || pokritie == "pvc_list"
             || pokritie == "steklotkan" || pokritie == "kraska")
        klass = "visokiy";
    else
        return 77;
    const bool maliy = klass == "maliy";
    const bool vnutri = razm == "v_pomeshenii" || razm == "v_tonnele";
    const bool hor = orient == H;
    const bool ver = orient == V;
    // 20 itself belongs to the upper half. Orientation matters in this half alone; the code for
    // lower temperatures does not read it.
    if (t_v >= 20) {
        // A channel has one value, 8, for both classes and both halves, and is settled before
        // method, orientation or wind.
        if (razm == "v_kanale")
            return 8;
        // Must precede the general indoor and outdoor branches: ztnp has its own values and
        // ignores wind. Vertical steel indoors gives 6 here, but 7 in the branch below.
        if (metod == "ztnp" && (vnutri || razm == "na_ulice")) {
            if (hor) return maliy ? 6 : 10;
            if (ver) return maliy ? 6 : 11;
            return 77;
        }
        if (vnutri) {
            if (hor) return maliy ? 6 : 11;
            if (ver) return maliy ? 7 : 12;
            return 77;
        }
        if (razm == "na_ulice") {
            // Both start at 77, so a wind code that matches none of the four, such as an empty
            // one, ends as 77 for either orientation.
            double h = 77, v = 77;
            if (veter == bez_dannyh) { h = 29; v = 35; }
            if (veter == "5") { h = 20; v = 26; }
            if (veter == "10") { h = 26; v = 35; }
            if (veter == "15") { h = 35; v = 52; }
            if (hor) return h;
            if (ver) return v;
        }
        return 77;
    }
    if (razm == "v_kanale")
        return 8;
    // Below 20 degrees pkvvp has its own indoor pair, 5 and 7; the other methods, ztnp among them,
    // take 6 and 11.
    if (vnutri) {
        if (metod == "pkvvp")
            return maliy ? 5 : 7;
        return maliy ? 6 : 11;
    }
    if (razm == "na_ulice") {
        // Outdoors, pkvvp has no value in the lower half whatever the wind. The other methods take
        // the numbers that the upper half gives for horizontal.
        if (metod == "pkvvp")
            return 77;
        if (veter == bez_dannyh) return 29;
        if (veter == "5") return 20;
        if (veter == "10") return 26;
        if (veter == "15") return 35;
    }
    return 77;
}
}

class tst_heat_transfer : public QObject
{
    Q_OBJECT
private slots:
    void po_tablice_data()
    {
        QTest::addColumn<QString>("pokritie");
        QTest::addColumn<double>("t_v");
        QTest::addColumn<QString>("razm");
        QTest::addColumn<QString>("metod");
        QTest::addColumn<QString>("orient");
        QTest::addColumn<QString>("veter");
        QTest::addColumn<double>("alpha");

        const QString np = neprimenimo;
        // This row and the next differ by 0.1 degree: vertical at wind 15 gives 52 in the upper
        // half, but 35 in the lower, where orientation no longer counts.
        QTest::newRow("20 exactly is the upper half") << "kraska" << 20.0 << "na_ulice" << "zptp" << V << "15" << 52.0;
        QTest::newRow("19.9 is the lower half") << "kraska" << 19.9 << "na_ulice" << "zptp" << V << "15" << 35.0;
        QTest::newRow("start value -1000 is the lower half")
            << "bez_pokritija" << -1000.0 << "na_ulice" << "nptp" << V << bez_dannyh << 29.0;
        QTest::newRow("nptp after 90 °C, vertical, no wind data")
            << "bez_pokritija" << 90.0 << "na_ulice" << "nptp" << V << bez_dannyh << 35.0;
        // The same steel pipe three times: 7 when hot, 6 when cold because orientation drops out,
        // and 6 when hot with ztnp because that method has its own row.
        QTest::newRow("steel nptp indoors V at 90") << "stal" << 90.0 << "v_pomeshenii" << "nptp" << V << np << 7.0;
        QTest::newRow("steel nptp indoors V at 10") << "stal" << 10.0 << "v_pomeshenii" << "nptp" << V << np << 6.0;
        QTest::newRow("steel ztnp indoors V at 90") << "stal" << 90.0 << "v_pomeshenii" << "ztnp" << V << np << 6.0;
        QTest::newRow("ztnp outdoors H at 90 ignores wind")
            << "steklotkan" << 90.0 << "na_ulice" << "ztnp" << H << "15" << 10.0;
        QTest::newRow("ztnp outdoors V at 20") << "pvc_list" << 20.0 << "na_ulice" << "ztnp" << V << "5" << 11.0;
        QTest::newRow("ztnp outdoors below 20 takes the wind rows")
            << "steklotkan" << 10.0 << "na_ulice" << "ztnp" << H << bez_dannyh << 29.0;
        QTest::newRow("pkvvp indoors steel below 20") << "stal" << 5.0 << "v_pomeshenii" << "pkvvp" << H << "" << 5.0;
        QTest::newRow("pkvvp indoors other cover below 20")
            << "pvc_list" << 5.0 << "v_pomeshenii" << "pkvvp" << H << "" << 7.0;
        QTest::newRow("pkvvp indoors steel at 20, V") << "stal" << 20.0 << "v_pomeshenii" << "pkvvp" << V << "" << 7.0;
        QTest::newRow("pkvvp indoors high class at 25, H")
            << "kraska" << 25.0 << "v_pomeshenii" << "pkvvp" << H << "" << 11.0;
        // This 77 comes from the method and the half, the next one from the empty wind code: in
        // the upper half pkvvp does read the wind.
        QTest::newRow("pkvvp outdoors below 20") << "kraska" << 5.0 << "na_ulice" << "pkvvp" << H << "" << 77.0;
        QTest::newRow("empty wind code outdoors, upper half")
            << "kraska" << 25.0 << "na_ulice" << "pkvvp" << H << "" << 77.0;
        QTest::newRow("channel steel hot") << "stal" << 90.0 << "v_kanale" << "nptp" << H << np << 8.0;
        QTest::newRow("channel high cold pkvvp") << "kraska" << 5.0 << "v_kanale" << "pkvvp" << V << np << 8.0;
        // A tunnel shares the indoor values: vertical, upper half, non-steel cover gives 12.
        QTest::newRow("tunnel as indoors") << "bez_pokritija" << 90.0 << "v_tonnele" << "zsptv" << V << np << 12.0;
        QTest::newRow("wind 10 H upper") << "stal" << 50.0 << "na_ulice" << "zvonve" << H << "10" << 26.0;
        QTest::newRow("wind 5 lower") << "stal" << 0.0 << "na_ulice" << "zvpdvtz" << H << "5" << 20.0;
        QTest::newRow("empty cover code") << "" << 90.0 << "v_pomeshenii" << "nptp" << H << np << 77.0;
        QTest::newRow("unknown placement") << "kraska" << 90.0 << "" << "nptp" << H << np << 77.0;
    }
    void po_tablice()
    {
        QFETCH(QString, pokritie);
        QFETCH(double, t_v);
        QFETCH(QString, razm);
        QFETCH(QString, metod);
        QFETCH(QString, orient);
        QFETCH(QString, veter);
        QFETCH(double, alpha);
        QCOMPARE(koefficient_teplootdachi(pokritie, t_v, razm, metod, orient, veter), alpha);
    }

    // Every cover × half × method × placement × orientation × wind against the table as written above.
    void vsya_tablica()
    {
        // The last two covers are unknown on purpose, so the 77 path is run with every other input
        // as well.
        const QStringList pokritiya = {"stal", "bez_pokritija", "rekomenduetsa_zashitnoe_pokritie", "pvc_list",
                                       "steklotkan", "kraska", "", "latun"};
        // 19.9 and 20 stand on both sides of the limit, the outer two well inside each half.
        const QList<double> temperatury = {-1000, 19.9, 20, 90};
        const QStringList metody = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
        const QStringList razm = {"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
        const QStringList orient = {H, V};
        const QStringList veter = {bez_dannyh, "5", "10", "15", neprimenimo, ""};
        int n = 0;
        for (const QString &p : pokritiya)
            for (double t : temperatury)
                for (const QString &m : metody)
                    for (const QString &r : razm)
                        for (const QString &o : orient)
                            for (const QString &w : veter) {
                                const double a = koefficient_teplootdachi(p, t, r, m, o, w);
                                // Exact comparison is sound here: the coefficients are small whole
                                // numbers, which a double holds exactly.
                                if (a != ozhidaemoe(p, t, r, m, o, w))
                                    QFAIL(qPrintable(QString("%1 %2 %3 %4 %5 %6: %7")
                                                         .arg(p).arg(t).arg(r, m, o, w).arg(a)));
                                ++n;
                            }
        // 12288 combinations. The factors are written out by hand, so shortening one of the lists
        // fails the test instead of quietly covering less.
        QCOMPARE(n, 8 * 4 * 8 * 4 * 2 * 6);
    }

    // Every coefficient the table gives fits the integer field (1..100) and is one of the code's values.
    void znacheniya_v_diapazone()
    {
        // 77 is in the list because it is also a legitimate answer, the one given when no row
        // fits.
        const QList<double> dopustimye = {5, 6, 7, 8, 10, 11, 12, 20, 26, 29, 35, 52, 77};
        // Reads the row data itself, so a wrong number is found even in a row that no lookup
        // reaches.
        for (const alpha_n_row &r : alpha_n_rows)
            for (double a : {r.pomeshenie_h, r.pomeshenie_v, r.kanal})
                QVERIFY(dopustimye.contains(a));
        for (const alpha_n_wind_row &w : alpha_n_wind_rows_a) {
            QVERIFY(dopustimye.contains(w.h));
            QVERIFY(dopustimye.contains(w.v));
        }
        // These rows must hold the same value for both orientations, just as ozhidaemoe ignores
        // orientation below 20 degrees outdoors.
        for (const alpha_n_wind_row &w : alpha_n_wind_rows_b)
            QCOMPARE(w.h, w.v);
    }

    void klass_pokritija()
    {
        QCOMPARE(koefficient_izluchenuja("stal"), QString("maliy"));
        QCOMPARE(koefficient_izluchenuja("rekomenduetsa_zashitnoe_pokritie"), QString("visokiy"));
        // Codes are case-sensitive: "Stal" is not "stal", and an unknown cover gives an empty
        // class.
        QCOMPARE(koefficient_izluchenuja("Stal"), QString());
    }
};

// Runs without any application object, as the tested functions need neither events nor widgets.
QTEST_APPLESS_MAIN(tst_heat_transfer)
#include "tst_heat_transfer.moc"
