/*
 * Pins the pipe size lists of four materials and the functions that read a size text as
 * millimetres. The lists are written out in full, so a changed, added or reordered entry fails
 * here. The reading tests take a material and a text, as a user might pick or type it, and expect
 * an outer diameter or, for steel texts, the nominal bore; 0 stands for a text that holds no size.
 * Listing is tested apart from reading, because many texts that read as a size are in no list.
 */
#include <QtTest>

#include <cmath>

#include "shell/pipe_sizes.h"

namespace {

// These texts are the lookup keys themselves. They are matched exactly, so a different case or a
// stray blank makes them name no material.
const QString steel = QString::fromUtf8("Сталь");
const QString copper_mm = QString::fromUtf8("Медь (мм)");
const QString copper_inch = QString::fromUtf8("Медь (дюйм)");
const QString plastic = QString::fromUtf8("Пластик");

} // namespace

class tst_pipes : public QObject
{
    Q_OBJECT
private slots:
    // ---- the lists as constant data ----

    void lists_by_material_data()
    {
        QTest::addColumn<QString>("material");
        // The count is checked before the texts, so a missing or extra entry is reported as a
        // number first.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("sizes");
        // The bore does not identify a steel size: 50 appears four times, with outer diameters 54,
        // 57, 59 and 60, and 100 three times. The whole text is the key.
        QTest::newRow("Сталь") << QString::fromUtf8("Сталь") << 35 << QString::fromUtf8("Ду (d-наружный диаметр)<br>трубопровода, мм")
            << QStringList{"8 (13,5)", "10 (17,2)", "15 (21,3)", "20 (26,9)", "25 (33,7)", "32 (42,4)", "40 (48,3)", "50 (54)", "50 (57)", "50 (59)", "50 (60)", "60 (70)", "65 (76)", "80 (88,9)", "100 (102)", "100 (108)", "100 (114)", "125 (133)", "150 (159)", "200 (219)", "250 (273)", "300 (325)", "300 (377)", "400 (426)", "500 (530)", "600 (630)", "700 (720)", "750 (750)", "800 (820)", "900 (920)", "900 (930)", "1000 (1020)", "1100 (1120)", "1200 (1220)", "1400 (1420)"};
        QTest::newRow("Медь (мм)") << QString::fromUtf8("Медь (мм)") << 26 << QString::fromUtf8("Наружный диаметр<br>трубопровода, мм")
            << QStringList{"6", "8", "10", "12", "14", "15", "16", "18", "22", "25", "28", "35", "40", "42", "54", "64", "66,7", "70", "76,1", "80", "88,9", "108", "133", "159", "219", "267"};
        // A size such as "1 1/8 (28,58)" has a blank inside its inch part, so a reader cannot take
        // the second word as the diameter; it has to take the last one.
        QTest::newRow("Медь (дюйм)") << QString::fromUtf8("Медь (дюйм)") << 17 << QString::fromUtf8("Дюйм (наружный диаметр)<br>трубопровода, мм")
            << QStringList{"1/4 (6,35)", "5/16 (7,94)", "3/8 (9,52)", "1/2 (12,7)", "5/8 (15,87)", "3/4 (19,05)", "7/8 (22,23)", "1 (25,4)", "1 1/8 (28,58)", "1 3/8 (34,93)", "1 5/8 (41,28)", "2 1/8 (53,98)", "2 5/8 (66,68)", "2 7/8 (76,10)", "3 1/8 (79,38)", "3 5/8 (92,08)", "4 1/8 (104,8)"};
        QTest::newRow("Пластик") << QString::fromUtf8("Пластик") << 12 << QString::fromUtf8("Наружный диаметр<br>трубопровода, мм")
            << QStringList{"14", "16", "20", "25", "32", "40", "50", "63", "75", "90", "110", "150"};
    }
    void lists_by_material()
    {
        QFETCH(QString, material);
        QFETCH(int, count);
        QFETCH(QString, caption);
        QFETCH(QStringList, sizes);
        const pipe_material_sizes *entry = pipe_sizes_for_material(material);
        // A failed QVERIFY leaves the function, so the lines below do not follow a null pointer.
        QVERIFY(entry);
        QCOMPARE(entry->material, material);
        QCOMPARE(entry->sizes.size(), count);
        QCOMPARE(entry->sizes, sizes);
        QCOMPARE(entry->caption, caption);
    }

    void materials_in_list_order_and_matched_exactly()
    {
        QStringList names;
        for (const pipe_material_sizes &entry : pipe_material_list())
            names.append(entry.material);
        QCOMPARE(names, (QStringList{steel, copper_mm, copper_inch, plastic}));
        // A lower-case first letter, a trailing blank and a null string must each find no entry:
        // the lookup neither trims nor folds case.
        QVERIFY(!pipe_sizes_for_material(steel.toLower()));
        QVERIFY(!pipe_sizes_for_material(steel + QLatin1Char(' ')));
        QVERIFY(!pipe_sizes_for_material(QString()));
    }

    // Every entry of every list reads as a positive outer diameter.
    void every_entry_has_a_diameter()
    {
        for (const pipe_material_sizes &entry : pipe_material_list()) {
            for (const QString &size : entry.sizes) {
                // A text that cannot be read gives 0, so d > 0 catches a list entry worded in a
                // way the reader does not understand.
                const double d = pipe_outer_diameter_mm(entry.material, size);
                QVERIFY2(std::isfinite(d) && d > 0, qPrintable(entry.material + QLatin1Char(' ') + size));
            }
        }
    }

    // ---- size texts read as millimetres ----

    void outer_diameter_of_a_size_text_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");
        // Of "8 (13,5)" the last word counts: its brackets fall away and the comma is taken as a
        // decimal point, which gives 13.5. The leading 8 is the bore and is ignored.
        QTest::newRow("steel: the outer diameter, not the bore") << steel << "8 (13,5)" << 13.5;
        QTest::newRow("steel 50 (57)") << steel << "50 (57)" << 57.0;
        QTest::newRow("steel 1400 (1420)") << steel << "1400 (1420)" << 1420.0;
        QTest::newRow("inch 1/4 (6,35)") << copper_inch << "1/4 (6,35)" << 6.35;
        // The mapped inch sizes follow no rounding rule: 12.7 becomes 12, but 15.87 becomes 15 and
        // 19.05 becomes 18. They have to be looked up one by one and cannot be replaced by a
        // formula.
        QTest::newRow("inch 1/2 mapped") << copper_inch << "1/2 (12,7)" << 12.0;
        QTest::newRow("inch 5/8 mapped") << copper_inch << "5/8 (15,87)" << 15.0;
        QTest::newRow("inch 3/4 mapped") << copper_inch << "3/4 (19,05)" << 18.0;
        QTest::newRow("inch 1 1/8 mapped") << copper_inch << "1 1/8 (28,58)" << 28.0;
        QTest::newRow("inch 2 7/8 mapped") << copper_inch << "2 7/8 (76,10)" << 76.0;
        // Two entries end at 76, this one and 2 7/8, so a diameter cannot be traced back to a
        // single list entry.
        QTest::newRow("inch 3 1/8 mapped to 76") << copper_inch << "3 1/8 (79,38)" << 76.0;
        QTest::newRow("inch 2 5/8 not mapped") << copper_inch << "2 5/8 (66,68)" << 66.68;
        QTest::newRow("copper mm 64 mapped") << copper_mm << "64" << 63.0;
        QTest::newRow("copper mm 66,7") << copper_mm << "66,7" << 66.7;
        QTest::newRow("plastic 90 mapped") << plastic << "90" << 89.0;
        QTest::newRow("plastic 110") << plastic << "110" << 110.0;
        // This material is in no list, yet the text is still read, as 12.7 and without the inch
        // mapping. Reading a size does not require a known material.
        QTest::newRow("inch mapping only for its material") << QString::fromUtf8("Латунь") << "1/2 (12,7)" << 12.7;
        // The same text "90" gives 89 for plastic and 90 here, so the material must be passed
        // along with the text.
        QTest::newRow("plastic mapping not for copper") << copper_mm << "90" << 90.0;
        QTest::newRow("typed 57") << steel << "57" << 57.0;
        QTest::newRow("typed with blanks around") << steel << "  50   (57)  " << 57.0;
        QTest::newRow("empty") << steel << "" << 0.0;
        QTest::newRow("blanks only") << steel << "   " << 0.0;
        // The last word is "mm", and the reader does not go back to the number before it.
        QTest::newRow("last word no number") << steel << "57 mm" << 0.0;
        QTest::newRow("nan is no number") << steel << "nan" << 0.0;
        QTest::newRow("inf is no number") << steel << "50 (inf)" << 0.0;
        // The sign passes through, and the optional form holds a value here as well. Code that
        // needs a positive diameter must test for it.
        QTest::newRow("negative stays negative") << steel << "-57" << -57.0;
        // Sizes beyond 100,000,000 mm either way read as no number, like a word that is none.
        QTest::newRow("1e308 is no size") << steel << "1e308" << 0.0;
        QTest::newRow("just above 1e8 mm is no size") << steel << "100000001" << 0.0;
        QTest::newRow("a fraction above 1e8 mm is no size") << copper_mm << "100000000,1" << 0.0;
        QTest::newRow("-1e308 is no size") << steel << "50 (-1e308)" << 0.0;
        // The upper bound is inclusive: 100000000 is a size, while 100000001 above is none.
        QTest::newRow("1e8 mm is the largest size") << plastic << "100000000" << 1e8;
        QTest::newRow("-1e8 mm stays negative") << steel << "-1e8" << -1e8;
        QTest::newRow("an exponent form is the size it names") << steel << "2e2" << 200.0;
        // Below one micrometre either way a size reads as no number too; so does 0.
        QTest::newRow("1e-300 is no size") << steel << "1e-300" << 0.0;
        QTest::newRow("just below a micrometre is no size") << copper_mm << "0,0009" << 0.0;
        QTest::newRow("-1e-300 is no size") << steel << "50 (-1e-300)" << 0.0;
        // Zero cannot be told apart from "no size" in the plain double result, so it is treated as
        // one.
        QTest::newRow("0 is no size") << plastic << "0" << 0.0;
        // The lower bound is inclusive too: 0.001 is kept, while 0.0009 reads as nothing.
        QTest::newRow("a micrometre is the smallest size") << copper_mm << "0,001" << 0.001;
        QTest::newRow("-0,001 stays negative") << steel << "-0,001" << -0.001;
    }
    // The diameter, and whether the text holds a size at all (0 in the table: none).
    void outer_diameter_of_a_size_text()
    {
        QFETCH(QString, material);
        QFETCH(QString, text);
        QFETCH(double, mm);
        const double d = pipe_outer_diameter_mm(material, text);
        // The tolerance is absolute. Near 1e8 neighbouring doubles lie about 1.5e-8 apart, so
        // there it asks for the exact value. The message prints 17 digits because fewer may show
        // two different doubles alike.
        QVERIFY2(std::abs(d - mm) < 1e-12, qPrintable(QString::number(d, 'g', 17)));
        const std::optional<double> razmer = pipe_outer_diameter_of_text(material, text);
        // Both functions must agree on what a size is: the optional is empty in exactly the rows
        // where the plain result is expected to be 0.
        QCOMPARE(razmer.has_value(), mm != 0);
        // "13,5" read as a size is the very double the literal 13.5 is, so the size must be the table's exactly.
        if (razmer)
            QVERIFY2(*razmer == mm, qPrintable(QString::number(*razmer, 'g', 17)));
    }

    // A material's list offers its own sizes exactly as worded, and nothing else: no size of another
    // material's list, no typed form of a size, nothing under a text that names no material.
    void listed_sizes()
    {
        for (const pipe_material_sizes &m : pipe_material_list()) {
            // The expectation comes from the list's own contents and not from whether the two
            // materials differ, since some texts stand in several lists: "16" is both a copper
            // size in millimetres and a plastic one.
            for (const pipe_material_sizes &other : pipe_material_list())
                for (const QString &size : other.sizes)
                    QVERIFY2(pipe_size_is_listed(m.material, size) == m.sizes.contains(size),
                             qPrintable(m.material + QStringLiteral(": ") + size));
            for (const QString &size : m.sizes) {
                QVERIFY2(pipe_size_is_listed(m.material, size), qPrintable(size));
                // One letter added to the material must make even its own sizes unlisted.
                QVERIFY2(!pipe_size_is_listed(m.material + QLatin1Char('x'), size), qPrintable(size));
            }
        }
        // The unlisted cases are near misses. "2e2" reads as 200 mm but is worded like no entry,
        // "8 (13.5)" has a point for the comma, "1/4 (6,35) " ends in a blank, and "медь (мм)"
        // differs from its material in case alone.
        const struct
        {
            const char *material, *size;
            bool listed;
        } cases[] = {
            {"Сталь", "50 (57)", true},         {"Медь (мм)", "50 (57)", false},
            {"Медь (дюйм)", "1/2 (12,7)", true}, {"Сталь", "1/2 (12,7)", false},
            {"Медь (мм)", "16", true},          {"Пластик", "16", true},
            {"Медь (дюйм)", "16", false},        {"Сталь", "89", false},
            {"Сталь", "2e2", false},             {"Сталь", "8 (13.5)", false},
            {"Медь (дюйм)", "1/4 (6,35) ", false}, {"Пластик", "", false},
            {"", "16", false},                   {"медь (мм)", "16", false},
        };
        for (const auto &c : cases)
            QVERIFY2(pipe_size_is_listed(QString::fromUtf8(c.material), QString::fromUtf8(c.size)) == c.listed,
                     qPrintable(QString::fromUtf8(c.material) + QStringLiteral(": ") + QString::fromUtf8(c.size)));
    }

    void nominal_bore_of_a_steel_size_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");
        // The bore is the first word, where the outer diameter is the last: 50 here, against 57
        // for the same text.
        QTest::newRow("50 (57)") << "50 (57)" << 50.0;
        QTest::newRow("8 (13,5)") << "8 (13,5)" << 8.0;
        QTest::newRow("1400 (1420)") << "1400 (1420)" << 1400.0;
        QTest::newRow("decimal comma") << "0,5 (3)" << 0.5;
        QTest::newRow("leading blanks") << "   65 (76)" << 65.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "  " << 0.0;
        // With no word before the bracket there is no bore; the outer diameter does not step in
        // for it.
        QTest::newRow("bracket first") << "(57)" << 0.0;
        QTest::newRow("nan") << "nan (57)" << 0.0;
        // Letters in front of the number are not skipped.
        QTest::newRow("no number") << "DN50" << 0.0;
        QTest::newRow("1e308 is no bore") << "1e308 (57)" << 0.0;
        // Without a bracket the text is still read from its first word; it fails here for its
        // magnitude. The bounds are those of the outer diameter, 0.001 to 1e8 mm.
        QTest::newRow("just above 1e8 mm is no bore") << "100000001" << 0.0;
        QTest::newRow("1e-300 is no bore") << "1e-300 (57)" << 0.0;
        QTest::newRow("a micrometre is a bore") << "0,001 (57)" << 0.001;
    }
    void nominal_bore_of_a_steel_size()
    {
        QFETCH(QString, text);
        QFETCH(double, mm);
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at 0, so
        // the rows that expect 0 pass with an exact 0 and not with a tiny remainder.
        QCOMPARE(pipe_nominal_bore_mm(text), mm);
    }
};

// Nothing here needs a window, so the test runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(tst_pipes)
#include "tst_pipes.moc"
