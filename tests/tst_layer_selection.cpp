/*
 * Checks with Qt Test how insulation layers are chosen for an object of a given diameter and
 * required thickness, and how layers are written as text, read back and measured for consumption.
 * Apart from two slots that build their input in place, the slots work in pairs: the one ending in
 * _data fills a table, and its partner runs once per row. Lengths go in as metres while size texts
 * show millimetres, so 0.025 on 0.057 appears as 25x57. Automatic choices are compared through
 * describe(), which flattens a result into one string, and their size codes are then looked up in
 * the catalogue. The slots share no members, so none depends on another having run.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "catalog/catalog.h"
#include "catalog/layer_selection.h"

using namespace layers;

namespace {

const QString BEZ = cover_bez_pokritija;
const QString REK = cover_rekomenduetsa;

// "line|size text" of each chosen layer, "-" for none, joined by " + ".
QString describe(const auto_choice &c)
{
    QStringList parts;
    // Empty layers keep their place in the text, so a lone first layer reads "Corvana L1|25 + - +
    // -" and a layer that lands in the wrong position fails the comparison.
    for (const ins_structure &l : c.layer) {
        if (l.ins_name.isEmpty())
            parts << QStringLiteral("-");
        else
            parts << l.ins_name + QLatin1Char('|') + size_text(l.ins_tolshina, l.ins_diametr, l.ins_tiporazmer);
    }
    return parts.join(QStringLiteral(" + "));
}

// Whether a row of the line's own table holds value in field f.
bool table_has(const catalog::catalog_line &line, int f, const QString &value)
{
    // The table is one flat array stored row after row. With 4 fields, field 3 of row 2 is element
    // 2 * 4 + 3 = 11. The caller must pass f between 0 and field_count - 1, as nothing here checks
    // it.
    for (int row = 0; row < line.row_count; ++row) {
        if (line.rows[row * line.field_count + f] == value)
            return true;
    }
    return false;
}

} // namespace

class tst_layer_selection : public QObject
{
    Q_OBJECT
private slots:
    // Values are streamed in the order of the addColumn calls and with exactly the column's type.
    // That is why the numbers are written as 90.0 and not 90: Qt Test stops on an int given to a
    // double column.
    void automatic_rules_data()
    {
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("line_before");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QString>("layers");
        // The list has one entry for each time the choice sets the cover, so its length matters as
        // well as its values. An empty list means the cover is left alone, and two BEZ entries
        // mean it was set twice.
        QTest::addColumn<QStringList>("covers");

        // Worked examples.
        QTest::newRow("57 mm outdoors, 23.1 mm") << 90.0 << 0.057 << 0.0231 << "na_ulice" << "" << ""
            << "Corvana R1|25x57 (P-57) + - + -" << QStringList{REK};
        QTest::newRow("same, R1 before") << 90.0 << 0.057 << 0.0231 << "na_ulice" << "Corvana R1" << ""
            << "Corvana R1|25x57 (P-57) + - + -" << QStringList{REK};
        // With R1 in place, R5 needs a tenth more than the required thickness: 12 * 1.1 = 13.2 mm,
        // which its 13 mm tube misses. R1 at 13 mm covers the plain 12 mm and stays.
        QTest::newRow("57 mm, 12 mm, R1 before: R5 must reach 13.2") << 90.0 << 0.057 << 0.012 << "na_ulice"
            << "Corvana R1" << "" << "Corvana R1|13x57 (J-57) + - + -" << QStringList{REK};
        // When R5 is already the line, only the plain 12 mm counts and 13 mm is enough. Together
        // with the row above this shows that the same object and thickness can give two results,
        // depending on line_before.
        QTest::newRow("57 mm, 12 mm, R5 before: R5 holds") << 90.0 << 0.057 << 0.012 << "na_ulice"
            << "Corvana R5" << "" << "Corvana R5|13x57 (G-57) + - + -" << QStringList{BEZ};
        // Here 11.8 * 1.1 = 12.98 mm, just within the 13 mm tube, so R5 replaces R1.
        QTest::newRow("57 mm, 11.8 mm: R5 takes over") << 90.0 << 0.057 << 0.0118 << "na_ulice" << "Corvana R1"
            << "" << "Corvana R5|13x57 (G-57) + - + -" << QStringList{BEZ};
        // The first layer brings the diameter to 57 + 2 * 30 = 117 mm, so the second needs a tube
        // for at least that and takes 133. The two give 43 mm, and the missing 7 mm goes to a 10
        // mm sheet.
        QTest::newRow("57 mm, 50 mm: three layers") << 90.0 << 0.057 << 0.050 << "na_ulice" << "" << ""
            << "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L3 VSA|10" << QStringList{BEZ};
        // The 30 mm sheet leaves 12 mm, covered by 15 mm of the other sheet line. Only the layer
        // that completes the thickness sets the cover here, hence one entry for two layers.
        QTest::newRow("219 mm outdoors, 42 mm") << 90.0 << 0.219 << 0.042 << "na_ulice" << "" << ""
            << "Corvana L1|30 + Corvana L3 VSA|15 + -" << QStringList{BEZ};
        QTest::newRow("cold 57 mm") << 2.0 << 0.057 << 0.0231 << "v_pomeshenii" << "" << ""
            << "Corvana R4|25x57 (P-57) + - + -" << QStringList{BEZ};
        // Above the largest R4 tube a cold object takes R4-family sheets instead of no insulation.
        QTest::newRow("cold 133 mm: L4 sheet") << 2.0 << 0.133 << 0.0231 << "na_ulice" << "" << ""
            << "Corvana L4|25 + - + -" << QStringList{BEZ};
        QTest::newRow("cold 114.5 mm rounds above 114: L4") << 2.0 << 0.1145 << 0.012 << "na_ulice" << "" << ""
            << "Corvana L4|13 + - + -" << QStringList{BEZ};
        QTest::newRow("cold 114 mm: R4 tube") << 2.0 << 0.114 << 0.012 << "na_ulice" << "" << ""
            << "Corvana R4|13x114 (J-114) + - + -" << QStringList{BEZ};
        // 25 mm leaves 15 mm, which the 20 mm sheet covers. Unlike the outdoor R1 and L1 layers
        // that fall short, a short L4 layer still sets the cover, so there are two entries.
        QTest::newRow("cold 159 mm: L4 sheet, two layers") << 2.0 << 0.159 << 0.040 << "v_kanale" << "" << ""
            << "Corvana L4|25 + Corvana L4|20 + -" << QStringList{BEZ, BEZ};

        // Boundaries.
        QTest::newRow("10 mm: R4 whatever the placement") << 90.0 << 0.010 << 0.005 << "na_ulice" << "" << ""
            << "Corvana R4|6x10 (\u0421-10) + - + -" << QStringList{BEZ};
        // The tube is the 12 mm one, since a tube must not be narrower than the object it goes on.
        // R5 passes easily, as 5 * 1.1 = 5.5 mm is below 13 mm.
        QTest::newRow("10.1 mm outdoors: R1/R5 rule") << 20.0 << 0.0101 << 0.005 << "na_ulice" << "" << ""
            << "Corvana R5|13x12 (G-12) + - + -" << QStringList{BEZ};
        QTest::newRow("159 mm is a tube object") << 90.0 << 0.159 << 0.010 << "v_pomeshenii" << "" << ""
            << "Corvana R1|13x159 (J-159) + - + -" << QStringList{BEZ};
        // A tenth of a millimetre more than the row above moves the object from tubes to sheets,
        // and the result from 13 mm to 10 mm, because the sheet line has a size that meets 10 mm
        // exactly.
        QTest::newRow("159.1 mm is a sheet object") << 90.0 << 0.1591 << 0.010 << "v_pomeshenii" << "" << ""
            << "Corvana L1|10 + - + -" << QStringList{BEZ};
        QTest::newRow("3.0 is cold") << 3.0 << 0.057 << 0.010 << "na_ulice" << "" << ""
            << "Corvana R4|13x57 (J-57) + - + -" << QStringList{BEZ};
        // The limit for a cold object lies between this row and the one before: 3.0 still belongs
        // to the cold side.
        QTest::newRow("3.1 is not") << 3.1 << 0.057 << 0.010 << "na_ulice" << "" << ""
            << "Corvana R5|13x57 (G-57) + - + -" << QStringList{BEZ};
        QTest::newRow("3.0 on a sheet object: L4") << 3.0 << 0.3 << 0.010 << "na_ulice" << "" << ""
            << "Corvana L4|10 + - + -" << QStringList{BEZ};
        // Zero is a valid requirement and does not mean "no layer": the first size that fits is
        // still chosen, and R5 wins over the earlier R1 because a tenth more than zero is still
        // zero.
        QTest::newRow("zero thickness outdoors: R5") << 90.0 << 0.057 << 0.0 << "na_ulice" << "Corvana R1" << ""
            << "Corvana R5|13x57 (G-57) + - + -" << QStringList{BEZ};
        // The size is the same as in the first outdoor example, and only the cover differs: BEZ
        // here, REK outdoors.
        QTest::newRow("indoors") << 90.0 << 0.057 << 0.0231 << "v_pomeshenii" << "" << ""
            << "Corvana R1|25x57 (P-57) + - + -" << QStringList{BEZ};
        QTest::newRow("channel as indoors") << 90.0 << 0.057 << 0.0231 << "v_kanale" << "" << ""
            << "Corvana R1|25x57 (P-57) + - + -" << QStringList{BEZ};
        QTest::newRow("tunnel as indoors") << 90.0 << 0.057 << 0.0231 << "v_tonnele" << "" << ""
            << "Corvana R1|25x57 (P-57) + - + -" << QStringList{BEZ};
        QTest::newRow("sheets indoors") << 90.0 << 0.5 << 0.0231 << "v_tonnele" << "" << ""
            << "Corvana L1|25 + - + -" << QStringList{BEZ};
        // All three layers stay empty and the cover is not set, so an unrecognised placement gives
        // an empty choice and not a default rule.
        QTest::newRow("unknown placement: nothing") << 90.0 << 0.057 << 0.0231 << "" << "" << ""
            << "- + - + -" << QStringList{};
        QTest::newRow("unknown placement on a sheet object") << 90.0 << 0.5 << 0.0231 << "x" << "" << ""
            << "- + - + -" << QStringList{};
        // 30 mm of R1 leaves 5 mm. For the second layer R5 is tried again with its extra tenth,
        // 5.5 mm, and its 13 mm tube on 133 mm is enough.
        QTest::newRow("outdoor R1 short leaves the cover, R5 on layer 2 sets it") << 90.0 << 0.057 << 0.035
            << "na_ulice" << "" << "" << "Corvana R1|30x60 (S-60) + Corvana R5|13x133 (G-133) + -"
            << QStringList{BEZ};
        // 30 + 13 + 30 = 73 mm is still 7 mm short of 80, and there is no fourth layer. The layers
        // are returned all the same, so a caller cannot take three filled layers as proof that the
        // thickness is reached.
        QTest::newRow("outdoor, nothing final: cover untouched") << 90.0 << 0.057 << 0.080 << "na_ulice" << ""
            << "" << "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L1|30" << QStringList{};
        // The sum is exactly 80 mm: 30 + 30 + 20. Only the last layer is final, so it alone sets
        // the cover.
        QTest::newRow("outdoor L1 short, L1 on layer 2 too") << 90.0 << 0.3 << 0.080 << "na_ulice" << "" << ""
            << "Corvana L1|30 + Corvana L1|30 + Corvana L3 VSA|20" << QStringList{BEZ};

        // Remainders on the tenths grid: 50 - 30 is 20 mm, so L3 VSA 20 and not 25.
        QTest::newRow("219 mm outdoors, 50 mm") << 90.0 << 0.219 << 0.050 << "na_ulice" << "" << ""
            << "Corvana L1|30 + Corvana L3 VSA|20 + -" << QStringList{BEZ};
        // 60 - 30 - 30 must come out as zero. A trace of binary noise left over would ask for a
        // needless third layer.
        QTest::newRow("layers 1 and 2 exactly cover: no layer 3") << 90.0 << 0.3 << 0.060 << "v_pomeshenii"
            << "" << "" << "Corvana L1|30 + Corvana L1|30 + -" << QStringList{BEZ, BEZ};

        // R4 family on layer 1 keeps R4 tubes up to 114 mm, then sheets.
        QTest::newRow("R4 short on 8 mm, R4 layer 2") << 20.0 << 0.008 << 0.040 << "na_ulice" << "" << ""
            << "Corvana R4|25x12 (P-12) + Corvana R4|20x60 (N-60) + -" << QStringList{BEZ, BEZ};
        // Two tubes give 50 mm and the 30 mm sheet still leaves 20 mm uncovered, so the sheet sets
        // no cover and only the two R4 entries remain.
        QTest::newRow("R4 short on 10 mm, sheet layer 3") << 20.0 << 0.010 << 0.100 << "na_ulice" << "" << ""
            << "Corvana R4|25x12 (P-12) + Corvana R4|25x60 (P-60) + Corvana L1|30" << QStringList{BEZ, BEZ};
        // Now 25 + 25 leaves 10 mm, which the sheet meets exactly. The third layer is final and
        // adds the third entry.
        QTest::newRow("R4 short on 10 mm, layer 2 above 114 mm") << 20.0 << 0.010 << 0.060 << "na_ulice"
            << "" << "" << "Corvana R4|25x12 (P-12) + Corvana R4|25x60 (P-60) + Corvana L3 VSA|10"
            << QStringList{BEZ, BEZ, BEZ};

        // A line that the pass keeps on layer 1 stays, final or not; the rest goes to layer 2.
        QTest::newRow("keep R5 short") << 90.0 << 0.057 << 0.0135 << "na_ulice" << "Corvana R5" << "Corvana R5"
            << "Corvana R5|13x57 (G-57) + Corvana R5|13x89 (G-89) + -" << QStringList{BEZ};
        // The 13 mm R5 tube misses 13.5 mm even without the extra tenth, so R5 gives way to R1 at
        // 20 mm in one layer. With R5 kept, the row above needs two layers for the same thickness.
        QTest::newRow("without keeping, R1") << 90.0 << 0.057 << 0.0135 << "na_ulice" << "Corvana R5" << ""
            << "Corvana R1|20x57 (N-57) + - + -" << QStringList{REK};
        // The input matches the 11.8 mm example where R5 took over. Only keep_line differs, and it
        // outranks the switch to R5.
        QTest::newRow("keep R1 where R5 would fit") << 90.0 << 0.057 << 0.0118 << "na_ulice" << "Corvana R1"
            << "Corvana R1" << "Corvana R1|13x57 (J-57) + - + -" << QStringList{REK};
        QTest::newRow("keep L1") << 90.0 << 0.219 << 0.020 << "na_ulice" << "Corvana L1" << "Corvana L1"
            << "Corvana L1|20 + - + -" << QStringList{REK};
        // 30 mm is short of 35, yet the kept line stays on layer 1, and the remaining 5 mm becomes
        // the second layer.
        QTest::newRow("keep L3 VSA short") << 90.0 << 0.219 << 0.035 << "na_ulice" << "Corvana L3 VSA"
            << "Corvana L3 VSA" << "Corvana L3 VSA|30 + Corvana L3 VSA|5 + -" << QStringList{BEZ};
        // Keeping is a preference and not a demand: when the kept line has no tube for the
        // diameter, the usual rule picks the line instead of leaving the layer empty.
        QTest::newRow("keep R5 where no R5 fits: R1") << 90.0 << 0.140 << 0.010 << "na_ulice" << "Corvana R5"
            << "Corvana R5" << "Corvana R1|13x159 (J-159) + - + -" << QStringList{REK};
        // R5 is not a candidate indoors, so a request to keep it is ignored and the indoor result
        // stands.
        QTest::newRow("keeping a line of another rule changes nothing") << 90.0 << 0.057 << 0.0231
            << "v_pomeshenii" << "Corvana R5" << "Corvana R5" << "Corvana R1|25x57 (P-57) + - + -"
            << QStringList{BEZ};
    }
    void automatic_rules()
    {
        QFETCH(double, t_v);
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(QString, placement);
        QFETCH(QString, line_before);
        QFETCH(QString, keep);
        QFETCH(QString, layers);
        QFETCH(QStringList, covers);
        auto_input in;
        in.t_v = t_v;
        in.d = d;
        in.b = b;
        in.razmeshenie = placement;
        in.ins_name_in = line_before;
        in.keep_line = keep;
        // Both comparisons and the table check below read this one result. A failed check leaves
        // the slot at once, so wrong layers hide a wrong cover list until they are put right.
        const auto_choice c = choose_layers_auto(in);
        QCOMPARE(describe(c), layers);
        QCOMPARE(c.covers, covers);
        // Every size code exists in its own line's table.
        for (const ins_structure &l : c.layer) {
            // An empty name marks a layer that was not used, and it has no catalogue line to look
            // up.
            if (l.ins_name.isEmpty())
                continue;
            const catalog::catalog_line *line = catalog::find_line(l.ins_name);
            // This must come before the next check, which dereferences the pointer. QVERIFY
            // returns from the slot when the line is not found.
            QVERIFY(line);
            QVERIFY2(table_has(*line, line->field_count - 1, l.ins_tiporazmer), qPrintable(l.ins_tiporazmer));
        }
    }

    // Thickness values that are not ordinary must still end in a defined choice. Large, infinite
    // and NaN requirements give the same three layers of 30, 13 and 30 mm, since no size can meet
    // them.
    void any_thickness_is_accepted_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("layers");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("infinite: three layers, none final") << inf
            << "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L1|30";
        QTest::newRow("not a number: as infinite") << std::nan("")
            << "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L1|30";
        // Any size exceeds a negative requirement, so the result equals that for zero.
        QTest::newRow("negative: the first fitting size") << -0.01 << "Corvana R5|13x57 (G-57) + - + -";
        QTest::newRow("over 300 mm") << 0.35 << "Corvana R1|30x60 (S-60) + Corvana R1|13x133 (J-133) + Corvana L1|30";
    }
    void any_thickness_is_accepted()
    {
        QFETCH(double, b);
        QFETCH(QString, layers);
        auto_input in;
        in.t_v = 90;
        in.d = 0.057;
        in.b = b;
        in.razmeshenie = QStringLiteral("na_ulice");
        QCOMPARE(describe(choose_layers_auto(in)), layers);
    }

    void t_n_and_length_play_no_part()
    {
        auto_input in;
        in.t_v = 90;
        in.d = 0.057;
        in.b = 0.050;
        in.razmeshenie = QStringLiteral("na_ulice");
        const QString first = describe(choose_layers_auto(in));
        // The second call gets the same untouched input, so a difference could only come from
        // state carried over between calls or from a change made to the input.
        QCOMPARE(describe(choose_layers_auto(in)), first);
    }

    // The diameter decides the form of the text: above zero it is thickness, x, diameter and the
    // code in brackets, and zero means a sheet, shown by thickness alone.
    void size_texts_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("tube") << 0.025 << 0.057 << "P-57" << "25x57 (P-57)";
        QTest::newRow("tube with a blank in its code") << 0.020 << 0.040 << "N -40" << "20x40 (N -40)";
        QTest::newRow("tube 13 mm") << 0.013 << 0.133 << "J-133" << "13x133 (J-133)";
        // The code of a sheet never reaches the text: "L1 25" is passed in and only 25 comes out.
        QTest::newRow("sheet") << 0.025 << 0.0 << "L1 25" << "25";
        QTest::newRow("sheet 5") << 0.005 << 0.0 << "5" << "5";
    }
    void size_texts()
    {
        QFETCH(double, thickness);
        QFETCH(double, diameter);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(size_text(thickness, diameter, code), text);
    }

    // The reverse of size_texts. The outer diameter is the one the layer lies on plus twice its
    // thickness: 0.057 + 2 * 0.025 = 0.107. The kind follows from the line name, not from the form
    // of the size text.
    void read_back_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("lies_on");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("outer");
        QTest::newRow("tube") << "Corvana R1" << "25x57 (P-57)" << 0.057 << 0.025 << 0.057 << "P-57" << "trubki"
                              << 0.107;
        QTest::newRow("tube code with a blank") << "Corvana R4" << "20x40 (N -40)" << 0.040 << 0.020 << 0.040
                                                << "N -40" << "trubki" << 0.080;
        QTest::newRow("sheet") << "Corvana L3" << "13" << 0.5 << 0.013 << 0.0 << "13" << "listi" << 0.526;
        // lies_on is the outer diameter from the tube row, which is how layers stack: 0.107 + 2 *
        // 0.013 = 0.133.
        QTest::newRow("layer 2 on the tube") << "Corvana L1" << "13" << 0.107 << 0.013 << 0.0 << "13" << "listi"
                                             << 0.133;
        // A known line without a size remains a layer of zero thickness, so its outer diameter
        // equals the one it lies on.
        QTest::newRow("empty size") << "Corvana L1" << "" << 0.2 << 0.0 << 0.0 << "" << "listi" << 0.2;
        // Text without a usable number is kept whole as the code, while thickness and diameter
        // become zero.
        QTest::newRow("typed size, no number") << "Corvana R3" << "abc" << 0.2 << 0.0 << 0.0 << "abc" << "trubki"
                                               << 0.2;
        QTest::newRow("typed nan") << "Corvana L1" << "nan" << 0.2 << 0.0 << 0.0 << "nan" << "listi" << 0.2;
        QTest::newRow("typed inf with x") << "Corvana R1" << "infxinf (P)" << 0.2 << 0.0 << 0.0 << "P"
                                          << "trubki" << 0.2;
        // A name that is no product line is no layer.
        QTest::newRow("typed name") << "Стекловата" << "25" << 0.2 << 0.0 << 0.0 << "" << "" << 0.0;
        // The size would parse well by itself, but without a known line nothing of it is kept, and
        // even the outer diameter becomes zero.
        QTest::newRow("empty name") << "" << "25x57 (P-57)" << 0.2 << 0.0 << 0.0 << "" << "" << 0.0;
    }
    void read_back()
    {
        QFETCH(QString, name);
        QFETCH(QString, size);
        QFETCH(double, lies_on);
        QFETCH(double, thickness);
        QFETCH(double, diameter);
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(double, outer);
        const ins_structure r = read_layer(name, size, lies_on);
        // QCOMPARE on doubles allows a tiny relative difference, so sums such as 0.057 + 0.05 need
        // not match to the last bit.
        QCOMPARE(r.ins_tolshina, thickness);
        QCOMPARE(r.ins_diametr, diameter);
        QCOMPARE(r.ins_tiporazmer, code);
        QCOMPARE(r.ins_tip, kind);
        QCOMPARE(r.ins_diametr_narujniy_dla_rascheta, outer);
        // An empty kind in the row stands for a rejected name, and then the name and the diameter
        // under the layer must be cleared too.
        QCOMPARE(r.ins_name, kind.isEmpty() ? QString() : name);
        QCOMPARE(r.ins_diametr_dla_rascheta, kind.isEmpty() ? 0.0 : lies_on);
        // Reading text back never marks the layer as found and leaves the three other size fields
        // empty, even when the size is a valid one.
        QCOMPARE(r.ins_finded, false);
        QVERIFY(r.ins_tiporazmer_v_mm.isEmpty() && r.ins_tiporazmer_m1.isEmpty() && r.ins_tiporazmer_m2.isEmpty());
    }

    void consumption_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("s_k");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("text");
        // pi * 0.107 * 100 = 33.615 m2, rounded up to 33.7. A tube line on the same pipe is
        // counted in metres of length instead.
        QTest::newRow("pipe sheet") << "truboprovod" << "Corvana L1" << 0.107 << 0.025 << 1.0 << 100.0 << "33.7 м2";
        QTest::newRow("pipe tube") << "truboprovod" << "Corvana R1" << 0.107 << 0.025 << 1.0 << 100.0 << "100 м.п.";
        // In binary, 1.15 * 100 falls just below 115; rounding up to tenths brings it back to a
        // plain 115 with no decimals.
        QTest::newRow("K 1.15: six digits") << "truboprovod" << "Corvana R1" << 0.107 << 0.025 << 1.15 << 100.0
                                            << "115 м.п.";
        // The text must show plain digits here, where a default six-digit number format would
        // switch to exponent form.
        QTest::newRow("a million metres") << "truboprovod" << "Corvana R1" << 0.107 << 0.025 << 1.0 << 1e6
                                          << "1000000 м.п.";
        QTest::newRow("1,234,567 metres: every digit") << "truboprovod" << "Corvana R1" << 0.107 << 0.025 << 1.0
                                                       << 1234567.0 << "1234567 м.п.";
        // pi * 0.626 * 10 = 19.67 m2, rounded up to 19.7.
        QTest::newRow("round duct sheet") << "vozduhovod_krugliy" << "Corvana L3" << 0.626 << 0.013 << 1.0 << 10.0
                                          << "19.7 м2";
        QTest::newRow("no layer") << "truboprovod" << "" << 0.0 << 0.0 << 1.0 << 100.0 << "";
        // 1/pi m outer diameter on 100 m is 100 m2 up to the last bit: no extra tenth from the noise.
        QTest::newRow("noise does not add a tenth") << "truboprovod" << "Corvana L1" << (1 / M_PI) << 0.01
                                                    << 1.0 << 100.0 << "100 м2";
    }
    void consumption()
    {
        QFETCH(QString, object);
        QFETCH(QString, line);
        QFETCH(double, outer);
        QFETCH(double, s_k);
        QFETCH(double, k);
        QFETCH(double, length);
        QFETCH(QString, text);
        ins_structure layer;
        layer.ins_name = line;
        // The row without a line also gets one of the two kinds, so its empty result does not
        // depend on an empty kind.
        layer.ins_tip = catalog::is_tube_line(line) ? catalog::kind_trubki : catalog::kind_listi;
        layer.ins_diametr_narujniy_dla_rascheta = outer;
        consumption_input in;
        in.geometriya.tip_objecta = object;
        in.k = k;
        // The round duct row uses this field as well: its length of 10 m is set here and nowhere
        // else.
        in.geometriya.l_truboprovoda = length;
        // Pipes and round ducts take their area from the layer's outer diameter. The thickness s_k
        // matters for the rectangular duct and the tank in the next slot, whose layers have no
        // outer diameter set.
        QCOMPARE(consumption_text(layer, s_k, in), text);
    }

    void consumption_duct_and_tank()
    {
        ins_structure sheet;
        sheet.ins_name = QStringLiteral("Corvana L1");
        sheet.ins_tip = catalog::kind_listi;
        consumption_input duct;
        duct.geometriya.tip_objecta = QStringLiteral("vozduhovod_pramougolniy");
        duct.geometriya.h_vozduhovod_pramougolniy = 0.6;
        duct.geometriya.b_vozduhovod_pramougolniy = 0.4;
        duct.geometriya.l_vozduhovod_pramougolniy = 100;
        // Outer perimeter with 25 mm on every side: 2 * (0.6 + 0.4 + 0.1) * 100 = 220.
        QCOMPARE(consumption_text(sheet, 0.025, duct), QStringLiteral("220 м2"));
        // 2 * (1.0 + 4 * 0.038) * 100 = 230.4 m2 is already a whole tenth and must not be pushed
        // up to 230.5.
        QCOMPARE(consumption_text(sheet, 0.038, duct), QStringLiteral("230.4 м2"));

        // Tank 5 x 3 m with 13 mm: top disc pi * 5.026^2 / 4 = 19.8395 plus shell pi * 5.026 * 3 = 47.3689.
        consumption_input tank;
        tank.geometriya.tip_objecta = QStringLiteral("rezervuar");
        tank.geometriya.d_rezervuar = 5;
        tank.geometriya.h_rezervuar = 3;
        QCOMPARE(consumption_text(sheet, 0.013, tank), QStringLiteral("67.3 м2"));
        tank.k = 1.1;
        // The factor is applied before rounding: 67.2084 * 1.1 = 73.93 becomes 74. Rounding first
        // would give 67.3 * 1.1 = 74.03 and so 74.1.
        QCOMPARE(consumption_text(sheet, 0.013, tank), QStringLiteral("74 м2"));

        // Tubes on a duct run along its length, on a tank along its height.
        ins_structure tube;
        tube.ins_name = QStringLiteral("Corvana R1");
        tube.ins_tip = catalog::kind_trubki;
        QCOMPARE(consumption_text(tube, 0.025, duct), QStringLiteral("100 м.п."));
        // The tank still carries k = 1.1 from above: 3 m * 1.1 = 3.3. As a double the product lies
        // slightly above 3.3, and that excess must not turn into 3.4.
        QCOMPARE(consumption_text(tube, 0.025, tank), QStringLiteral("3.3 м.п."));
    }

    // Rounding goes up and not to the nearest tenth, so 33.615 gives 33.7. A real excess as small
    // as 0.0001 counts, while one from binary noise does not.
    void rounding_up_to_tenths_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("33.615") << 33.615 << 33.7;
        QTest::newRow("exact tenth") << 33.6 << 33.6;
        QTest::newRow("noise above a tenth") << 33.600000000000001 << 33.6;
        QTest::newRow("just above") << 33.6001 << 33.7;
        QTest::newRow("1.1 * 70") << 1.1 * 70 << 77.0;
        QTest::newRow("zero") << 0.0 << 0.0;
    }
    void rounding_up_to_tenths()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(ceil_tenths(x), expected);
    }

    void manual_line_lists_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<QStringList>("lines");
        // The order is part of the expectation, because lists are compared element by element.
        // Rows that allow both kinds expect the tubes first and these sheets after them.
        const QStringList sheets{"Corvana L1", "Corvana L1/SA", "Corvana L4", "Corvana L4 SA", "Corvana L3",
                                 "Corvana L3 SA", "Corvana L3 VSA"};
        QTest::newRow("layer 1 on 57 mm: tubes only, R2 too small")
            << 1 << 0.057 << 0.0231 << QStringList{"Corvana R1", "Corvana R3", "Corvana R4", "Corvana R5"};
        QTest::newRow("layer 1 above 159 mm: the seven sheets") << 1 << 0.2 << 0.0231 << sheets;
        QTest::newRow("layer 1 on 20 mm: all five tubes") << 1 << 0.020 << 0.0231
            << QStringList{"Corvana R1", "Corvana R2", "Corvana R3", "Corvana R4", "Corvana R5"};
        QTest::newRow("layer 2 on 107 mm: fitting tubes and every sheet") << 2 << 0.107 << 0.010
            << QStringList{"Corvana R1", "Corvana R3", "Corvana R4", "Corvana R5"} + sheets;
        // R5 drops out because its 13 mm tubes cannot cover the remaining 15 mm, while sheets are
        // listed without regard to the rest.
        QTest::newRow("layer 3: only tubes that cover the rest") << 3 << 0.107 << 0.015
            << QStringList{"Corvana R1", "Corvana R3", "Corvana R4"} + sheets;
        QTest::newRow("layer 3 on 200 mm: sheets") << 3 << 0.2 << 0.005 << sheets;
        // 69 + 40 + 50 is 159 mm, but the binary sum may miss 0.159 by a last bit. The diameter
        // has to be cleaned up before the lookup, or the 159 mm tubes would disappear from the
        // list.
        QTest::newRow("layer 3 on 159 mm summed with binary noise: the 159 mm tubes")
            << 3 << ((0.069 + 2 * 0.020) + 2 * 0.025) << 0.010 << QStringList{"Corvana R1", "Corvana R3"} + sheets;
    }
    void manual_line_lists()
    {
        QFETCH(int, layer);
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(QStringList, lines);
        QCOMPARE(line_list(layer, d, b), lines);
    }

    // The size that covers the thickness comes first and thinner alternatives follow; how many are
    // offered depends on the line.
    void manual_size_lists_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("R1 found, second alternative") << "Corvana R1" << 0.057 << 0.0231
                                                      << QStringList{"25x57 (P-57)", "20x57 (N-57)"};
        // Nothing reaches 40 mm, so the list starts from the thickest tube. Each thickness has its
        // own set of diameters, which is why a 12 mm object gets 18 mm in one entry and 15 mm in
        // the others.
        QTest::newRow("R1 short: three") << "Corvana R1" << 0.012 << 0.040
                                         << QStringList{"30x18 (S-18)", "25x15 (P-15)", "20x15 (N-15)"};
        QTest::newRow("R4: one entry") << "Corvana R4" << 0.057 << 0.0231 << QStringList{"25x57 (P-57)"};
        QTest::newRow("L1: three sheets") << "Corvana L1" << 0.2 << 0.0231 << QStringList{"25", "20", "13"};
        QTest::newRow("L3: two") << "Corvana L3" << 0.2 << 0.0231 << QStringList{"25", "20"};
        QTest::newRow("R2 on 57 mm: none") << "Corvana R2" << 0.057 << 0.0231 << QStringList{};
        // Only the full line name is recognised. A shortened name or a table identifier gives an
        // empty list, not an error.
        QTest::newRow("typed name: none") << "R1" << 0.057 << 0.0231 << QStringList{};
        QTest::newRow("typed table identifier: none") << "tbl_ins_corvana_r1" << 0.057 << 0.0231 << QStringList{};
    }
    void manual_size_lists()
    {
        QFETCH(QString, line);
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(QStringList, sizes);
        QCOMPARE(size_list(line, d, b), sizes);
    }
};

QTEST_GUILESS_MAIN(tst_layer_selection)
#include "tst_layer_selection.moc"
