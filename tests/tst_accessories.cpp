/*
 * Checks the accessory arithmetic with numbers that can be worked by hand, without opening a
 * window. Three builders assemble complete inputs for a pipe, a rectangular duct and a tank; a
 * test takes a fresh copy, changes a few fields and passes it to the calculation. The tests go
 * from unrounded parts to rounded totals with their seam texts, then to the cover text, number
 * printing and the rounding helpers. Each slot ending in _data defines typed columns and rows, and
 * Qt Test runs the slot of the same name once per row.
 */
#include <QtTest>

#include "calc/tekst_chisla.h"
#include "report/accessories.h"
#include "report/summary.h"

// Accessory quantities as plain arithmetic: the worked examples of glue, tape, clips, paint and cladding.

namespace {

// Builds a layer with just the fields set here; the rest keep the defaults of ins_structure.
// Thickness and diameter are in metres, and the outer diameter adds the thickness on both sides:
// 0.057 + 2 x 0.025 = 0.107. In a stack, that result has to be passed as the inner diameter of the
// next layer.
ins_structure sloy(const char *name, const char *tip, double tolshina, double na_diametre)
{
    ins_structure s;
    s.ins_name = QString::fromUtf8(name);
    s.ins_tip = QString::fromLatin1(tip);
    s.ins_tolshina = tolshina;
    s.ins_diametr_dla_rascheta = na_diametre;
    s.ins_diametr_narujniy_dla_rascheta = na_diametre + 2 * tolshina;
    return s;
}

// Pipe of 57 mm outer diameter, 100 m, one 25 mm tube layer; check boxes as the form starts.
aksessuary_vhod truba_57()
{
    aksessuary_vhod v;
    v.geometriya.tip_objecta = QStringLiteral("truboprovod");
    v.geometriya.l_truboprovoda = 100;
    v.sloi[0] = sloy("Corvana R1", "trubki", 0.025, 0.057);
    return v;
}

// Duct of 0.6 x 0.4 m, 100 m long, with two sheet layers. The first layer's diameter is the
// equivalent one, 2 x 0.6 x 0.4 / (0.6 + 0.4) = 0.48, and the second starts at 0.48 + 2 x 0.025 =
// 0.53.
aksessuary_vhod vozduhovod_600x400()
{
    aksessuary_vhod v;
    v.geometriya.tip_objecta = QStringLiteral("vozduhovod_pramougolniy");
    v.geometriya.h_vozduhovod_pramougolniy = 0.6;
    v.geometriya.b_vozduhovod_pramougolniy = 0.4;
    v.geometriya.l_vozduhovod_pramougolniy = 100;
    v.sloi[0] = sloy("Corvana L1", "listi", 0.025, 0.48);
    v.sloi[1] = sloy("Corvana L3", "listi", 0.013, 0.53);
    return v;
}

aksessuary_vhod rezervuar_5x3()
{
    aksessuary_vhod v;
    v.geometriya.tip_objecta = QStringLiteral("rezervuar");
    v.geometriya.d_rezervuar = 5;
    v.geometriya.h_rezervuar = 3;
    v.sloi[0] = sloy("Corvana L1", "listi", 0.03, 5);
    return v;
}

} // namespace

// QFETCH and addColumn carry the whole input struct through the meta-type system, so it must be
// declared at global scope, outside the unnamed namespace and before the first use in the class.
Q_DECLARE_METATYPE(aksessuary_vhod)

class tst_accessories : public QObject
{
    Q_OBJECT
private slots:
    void pipe_parts_before_rounding()
    {
        // The parts come before factors, litres and check boxes: the area part is filled although
        // its box starts unchecked. Area glue covers two faces, 2 x 3.1416 x 0.057 x 100 = 35.81
        // m2, and the lengthwise seam 2 x 0.025 x 100 = 5 m2. Transverse tape is half of 3.1416 x
        // 0.107 x 100, or 16.81 m. Values that are not round are scaled and passed through qRound
        // to compare a fixed number of digits.
        const aksessuary_chasti c = raschet_chastey_aksessuarov(truba_57());
        QCOMPARE(qRound(c.rashod_kley_ploshad * 100), 3581);
        QCOMPARE(c.rashod_kley_prodolniy, 5.0);
        QCOMPARE(qRound(c.rashod_kley_poperechniy * 1000), 644);
        QCOMPARE(c.rashod_lenta_prodolniy, 100.0);
        QCOMPARE(qRound(c.rashod_lenta_poperechniy * 100), 1681);
        QCOMPARE(c.rashod_klipsi, 700.0);
    }

    void rectangular_duct_area_grows_by_lower_layers()
    {
        aksessuary_vhod v = vozduhovod_600x400();
        v.nastroyki.kley_ploshad = true;
        v.nastroyki.kley_prod = v.nastroyki.kley_poper = false;
        v.sloi[1].ins_name.clear();   // only the first layer: its area part alone
        const double pervaya = raschet_chastey_aksessuarov(v).rashod_kley_ploshad;
        // Two faces of the perimeter: 2 x 2 x (0.6 + 0.4) x 100 = 400 m2. The second layer gives 2
        // x 2 x 1.05 x 100 = 420.
        QCOMPARE(qRound(pervaya * 1000), 400000);
        const double obe = raschet_chastey_aksessuarov(vozduhovod_600x400()).rashod_kley_ploshad;
        QCOMPARE(qRound((obe - pervaya) * 1000), 420000);   // the second uses h + w + 0.05
    }

    void quantities_data()
    {
        // The values in a row must follow this order and these exact types, which is why whole
        // numbers are written as 700.0: an int in a double column fails in Qt Test.
        QTest::addColumn<aksessuary_vhod>("vhod");
        QTest::addColumn<double>("kley");
        QTest::addColumn<QString>("kley_text");
        QTest::addColumn<double>("lenta");
        QTest::addColumn<QString>("lenta_text");
        QTest::addColumn<double>("klipsi");
        QTest::addColumn<double>("kraska");
        QTest::addColumn<double>("pokritie");

        const QString prod_poper = QStringLiteral(" продольные швы + поперечные швы");
        const QString poper = QStringLiteral(" поперечные швы");

        // Glue is (5 + 0.644) x 0.275 = 1.552, rounded up to 1.6 l; tape is 100 + 16.81, up to 117
        // m. Cladding is 3.1416 x 0.107 x 100 = 33.62, up to 33.7 m2, and paint is half of the
        // unrounded area, 16.81, up to 16.9 l.
        QTest::newRow("pipe, start boxes") << truba_57() << 1.6 << prod_poper << 117.0 << prod_poper << 700.0
                                           << 16.9 << 33.7;
        // Each variant starts again from the builder, so an earlier row's changes do not leak into
        // the next one; the row keeps its own copy of the input.
        aksessuary_vhod v = truba_57();
        v.nastroyki.kley_ploshad = true;
        QTest::newRow("pipe, glue by area too")
            << v << 11.5 << QStringLiteral(" по площади + продольные швы + поперечные швы") << 117.0 << prod_poper
            << 700.0 << 16.9 << 33.7;
        v = truba_57();
        v.nastroyki.kt_zapasa_akses = 1.5;
        // The factor is applied before rounding: paint is 16.81 x 1.5 = 25.21, up to 25.3, whereas
        // 16.9 x 1.5 would end at 25.4.
        QTest::newRow("pipe, Ka 1.5 leaves cladding") << v << 2.4 << prod_poper << 176.0 << prod_poper << 1050.0
                                                      << 25.3 << 33.7;
        v = truba_57();
        v.nastroyki.kt_zapasa_ti_pokr = 1.5;
        QTest::newRow("pipe, Kc 1.5 changes cladding only") << v << 1.6 << prod_poper << 117.0 << prod_poper
                                                            << 700.0 << 16.9 << 50.5;
        v = truba_57();
        v.sloi[0].ins_tip = QStringLiteral("listi");
        QTest::newRow("pipe, sheet layer tapes the whole circumference")
            << v << 1.6 << prod_poper << 134.0 << prod_poper << 700.0 << 16.9 << 33.7;
        v = truba_57();
        v.sloi[1] = sloy("Corvana R1", "trubki", 0.013, 0.107);
        v.sloi[2] = sloy("Corvana L3", "listi", 0.010, 0.133);
        // Glue, tape and clips add up over the layers, 3 x 700 = 2100 clips, while paint and
        // cladding use just the outermost diameter, 0.133 + 2 x 0.010 = 0.153 m, giving 48.07 m2.
        QTest::newRow("pipe, three layers: sums, outer cladding")
            << v << 3.1 << prod_poper << 386.0 << prod_poper << 2100.0 << 24.1 << 48.1;
        v = truba_57();
        v.nastroyki.kley_prod = false;
        v.nastroyki.lenta_prod = false;
        QTest::newRow("only transverse seams") << v << 0.2 << poper << 17.0 << poper << 700.0 << 16.9 << 33.7;
        v = truba_57();
        v.nastroyki.kley_prod = v.nastroyki.kley_poper = false;
        v.nastroyki.lenta_prod = v.nastroyki.lenta_poper = false;
        v.nastroyki.klipsi_ispolzovat = false;
        // Paint and cladding have no check box here, so they keep their values when the seams and
        // clips are switched off.
        QTest::newRow("nothing checked") << v << 0.0 << QString() << 0.0 << QString() << 0.0 << 16.9 << 33.7;

        QTest::newRow("rectangular duct, two layers") << vozduhovod_600x400() << 3.8 << prod_poper << 651.0
                                                      << prod_poper << 2802.0 << 115.2 << 230.4;
        // Tank: shell and one end on the insulated diameter 5.06 m.
        QTest::newRow("tank, one sheet layer") << rezervuar_5x3() << 0.9 << prod_poper << 135.0 << prod_poper
                                               << 475.0 << 33.9 << 67.8;

        // A cleared layer 2 with a diameter left by the read-back, and a layer 3 without a name: no layer.
        v = truba_57();
        v.sloi[1] = sloy("", "listi", 0.013, 0.107);
        QTest::newRow("layer without a product line adds nothing")
            << v << 1.6 << prod_poper << 117.0 << prod_poper << 700.0 << 16.9 << 33.7;

        // The seam text follows the check boxes and not the quantity, so it stays filled in even
        // when the amounts are zero.
        v = truba_57();
        v.geometriya.tip_objecta = QStringLiteral("neizvestniy");
        QTest::newRow("unknown object type") << v << 0.0 << prod_poper << 0.0 << prod_poper << 0.0 << 0.0 << 0.0;
        v = truba_57();
        v.sloi[0].clear();
        QTest::newRow("no layer at all") << v << 0.0 << prod_poper << 0.0 << prod_poper << 0.0 << 0.0 << 0.0;

        // Binary noise must not add a unit: 700 x 1.1 is 770 clips; 400 m2 of glue area gives 110.0 l.
        v = truba_57();
        v.nastroyki.kt_zapasa_akses = 1.1;
        QTest::newRow("clips x 1.1 stay whole") << v << 1.8 << prod_poper << 129.0 << prod_poper << 770.0 << 18.5
                                                << 33.7;
        // Cladding for one layer is 2 x (0.65 + 0.45) x 100 = 220 m2, and paint is half of that.
        v = vozduhovod_600x400();
        v.sloi[1].clear();
        v.nastroyki.kley_ploshad = true;
        v.nastroyki.kley_prod = v.nastroyki.kley_poper = false;
        QTest::newRow("glue, paint and cladding on whole tenths stay there") << v << 110.0 << QStringLiteral(" по площади") << 320.0
                                                << prod_poper << 1380.0 << 110.0 << 220.0;
    }

    void quantities()
    {
        QFETCH(aksessuary_vhod, vhod);
        const aksessuary_itog r = raschet_aksessuarov_itog(vhod);
        QTEST(r.kley, "kley");
        QTEST(r.rashod_kley_text, "kley_text");
        QTEST(r.lenta, "lenta");
        QTEST(r.rashod_lenta_text, "lenta_text");
        QTEST(r.klipsi, "klipsi");
        QTEST(r.kraska, "kraska");
        QTEST(r.pokritie, "pokritie");
    }

    void cover_text_by_code_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("izvesten");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << "bez_pokritija" << true << "-";
        QTest::newRow("paint") << "kraska" << true << QStringLiteral("16.9 л");
        QTest::newRow("steel") << "stal" << true << QStringLiteral("33.7 м2");
        QTest::newRow("pvc") << "pvc_list" << true << QStringLiteral("33.7 м2");
        QTest::newRow("glass cloth") << "steklotkan" << true << QStringLiteral("33.7 м2");
        QTest::newRow("recommended") << "rekomenduetsa_zashitnoe_pokritie" << true << QStringLiteral("33.7 м2");
        QTest::newRow("unknown keeps the field") << "chto-to" << false << "prejniy";
        QTest::newRow("empty keeps the field") << "" << false << "prejniy";
    }

    void cover_text_by_code()
    {
        QFETCH(QString, kod);
        // Seeded with a marker so that an unknown code can be told apart: the function then
        // returns false and must leave the string untouched.
        QString text = QStringLiteral("prejniy");
        QTEST(tekst_rashoda_pokritija(kod, raschet_aksessuarov_itog(truba_57()), &text), "izvesten");
        QTEST(text, "text");
    }

    // Quantities from a million up print every digit, in the fields and the summary alike.
    void large_quantities_print_whole()
    {
        aksessuary_vhod v = truba_57();
        v.geometriya.l_truboprovoda = 1e6;
        aksessuary_itog r = raschet_aksessuarov_itog(v);
        QCOMPARE(tekst_chisla(r.klipsi), QStringLiteral("7000000"));
        // 7 clips a metre: rounded to six digits this would read 8.64197e+06.
        v.geometriya.l_truboprovoda = 1234567;
        r = raschet_aksessuarov_itog(v);
        QCOMPARE(tekst_chisla(r.klipsi), QStringLiteral("8641969"));
    }

    void rounding_up_data()
    {
        // The same input goes through both helpers: 33.001 rises to 34 in whole units but to 33.1
        // in tenths. An excess as small as floating-point noise is ignored, so 770.0000000000001
        // stays 770.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("celoe");
        QTest::addColumn<double>("desyatie");
        QTest::newRow("exact") << 33.0 << 33.0 << 33.0;
        QTest::newRow("a little above") << 33.001 << 34.0 << 33.1;
        QTest::newRow("noise above") << 770.0000000000001 << 770.0 << 770.0;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
        QTest::newRow("tenths noise") << 0.30000000000000004 << 1.0 << 0.3;
    }

    void rounding_up()
    {
        QFETCH(double, x);
        QTEST(okruglenie_vverh(x), "celoe");
        QTEST(okruglenie_vverh_do_desyatyh(x), "desyatie");
    }
};

// Runs the slots without a GUI application, which is enough because no widget is created here. The
// moc include has to follow the class, since the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_accessories)
#include "tst_accessories.moc"
