/*
 * Checks a constant product catalogue of tube and sheet lines and the functions that pick a size
 * from it. The table tests pin the order, field layout and lettering of the rows, since the
 * expected search results rest on that order. The search tests then send in a needed thickness and
 * a diameter and compare the code, the found flag and up to two alternatives that come back.
 * search_line works on a line's name, while find_values_ins also takes a table id and refuses a
 * diameter beyond the line's largest tube. The closing tests cover the rounding helpers that keep
 * binary noise from shifting a result to a neighbouring size.
 */
#include <QtTest>

#include "catalog/catalog.h"

using namespace catalog;

namespace {

// Reads single fields from a line's flat array, where the rows lie one after another. In a tube
// line field(6, 4) is element 6 * 5 + 4 = 34; in a sheet line the factor is 4. The view holds a
// plain pointer into the catalogue and checks no range, so row must stay below row_count and f
// below field_count.
struct rows_view
{
    const catalog_line *line;
    QString field(int row, int f) const { return line->rows[row * line->field_count + f]; }
};

// The name must be one the catalogue holds, because field() dereferences the pointer without a
// test. The Q_ASSERT stops debug builds on a misspelt name; it is compiled out when Qt's
// assertions are off.
rows_view table(const char *name)
{
    const catalog_line *line = find_line(QString::fromUtf8(name));
    Q_ASSERT(line);
    return rows_view{line};
}

// Searches a line by name the way the selection does, thickness and diameter in millimetres.
ins_structure search_mm(const QString &name, double b_mm, double d_mm)
{
    // The search works in metres, so 23.1 mm goes in as 0.0231. The division can leave binary
    // noise in the argument, which the search has to absorb.
    return search_line(name, b_mm / 1000, d_mm / 1000);
}

// Cyrillic letters that look the same as Latin C and E on screen. Giving them by code point keeps
// the difference visible in this source, where a typed letter could be swapped without anyone
// noticing.
const QChar cyr_es(0x0421);
const QChar cyr_ie(0x0415);

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data feeds the slot of the same
// name, which then runs once per row. A failing QCOMPARE or QVERIFY returns from the slot at once,
// so the checks after it in that run are skipped. QCOMPARE on doubles allows a tiny relative
// difference, but against 0.0 it demands an exact zero.
class tst_catalog : public QObject
{
    Q_OBJECT
private slots:
    // index is the line's position in catalog_lines, so reordering the catalogue breaks this test.
    // thicknesses lists the distinct values in row order; for the sheet lines their number equals
    // rows, since a sheet has one row per thickness, while a tube line repeats a thickness for
    // several diameters.
    void lines_in_catalog_order_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("table_id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tube");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("thicknesses");
        QTest::newRow("R1") << 0 << "tbl_ins_corvana_r1" << "Corvana R1" << true << 83 << "6 9 13 20 25 30";
        QTest::newRow("R2") << 1 << "tbl_ins_corvana_r2" << "Corvana R2" << true << 17 << "6 9 13";
        QTest::newRow("R3") << 2 << "tbl_ins_corvana_r3" << "Corvana R3" << true << 66 << "6 9 13 20 25";
        QTest::newRow("R4") << 3 << "tbl_ins_corvana_r4" << "Corvana R4" << true << 92 << "6 9 13 20 25";
        QTest::newRow("R5") << 4 << "tbl_ins_corvana_r5" << "Corvana R5" << true << 19 << "13";
        QTest::newRow("L1") << 5 << "tbl_ins_corvana_l1" << "Corvana L1" << false << 6 << "5 10 13 20 25 30";
        QTest::newRow("L1/SA") << 6 << "tbl_ins_corvana_l1sa" << "Corvana L1/SA" << false << 6 << "5 10 13 20 25 30";
        QTest::newRow("L4") << 7 << "tbl_ins_corvana_l4" << "Corvana L4" << false << 4 << "10 13 20 25";
        QTest::newRow("L4 SA") << 8 << "tbl_ins_corvana_l4_sa" << "Corvana L4 SA" << false << 4 << "10 13 20 25";
        QTest::newRow("L3") << 9 << "tbl_ins_corvana_l3" << "Corvana L3" << false << 6 << "5 10 15 20 25 30";
        QTest::newRow("L3 SA") << 10 << "tbl_ins_corvana_l3_sa" << "Corvana L3 SA" << false << 6 << "5 10 15 20 25 30";
        QTest::newRow("L3 VSA") << 11 << "tbl_ins_corvana_l3_vsa" << "Corvana L3 VSA" << false << 6 << "5 10 15 20 25 30";
    }
    void lines_in_catalog_order()
    {
        QFETCH(int, index);
        QFETCH(QString, table_id);
        QFETCH(QString, name);
        QFETCH(bool, tube);
        QFETCH(int, rows);
        QFETCH(QString, thicknesses);
        const catalog_line &line = catalog_lines[index];
        QCOMPARE(QString::fromUtf8(line.table_id), table_id);
        QCOMPARE(QString::fromUtf8(line.name), name);
        QCOMPARE(line.tube, tube);
        QCOMPARE(line.row_count, rows);
        QCOMPARE(line.field_count, tube ? 5 : 4);
        // Comparing addresses shows that both keys, the table id and the name, lead to the
        // catalogue's own entry and not to another one with equal contents.
        QCOMPARE(find_line(table_id), &line);
        QCOMPARE(find_line(name), &line);
        QCOMPARE(is_tube_line(name), tube);
        QVERIFY(is_line_name(name));
        // A table id is a valid key for find_line but does not count as a line name.
        QVERIFY(!is_line_name(table_id));

        // Thickness groups ascend; within a tube group the diameters ascend; codes are unique.
        QStringList groups;
        QSet<QString> codes;
        // A tube row is thickness, diameter, display text, line name, code. A sheet row has no
        // diameter, so its later fields move down by one and the code sits at 3 instead of 4.
        const int code_field = tube ? 4 : 3;
        for (int r = 0; r < rows; ++r) {
            const QString *row = line.rows + r * line.field_count;
            const QString th = row[0];
            // A thickness is added when it differs from the last one noted. The rows 6, 6, 9 give
            // "6 9", and a thickness that came back after another group would show up twice in the
            // joined text.
            if (groups.isEmpty() || groups.last() != th)
                groups << th;
            if (r > 0) {
                const QString *prev = row - line.field_count;
                // The fields are text, so they are compared as numbers: as strings "13" would sort
                // before "6". Equal neighbours are allowed here because a tube group spans several
                // rows.
                QVERIFY(prev[0].toInt() <= th.toInt());
                // Strictly less, so one thickness cannot list the same diameter twice. When the
                // thickness changes the diameters start again from a small one, which is why the
                // check is limited to neighbours within a group.
                if (tube && prev[0] == th)
                    QVERIFY2(prev[1].toInt() < row[1].toInt(), qPrintable(row[4]));
            }
            QVERIFY2(!codes.contains(row[code_field]), qPrintable(row[code_field]));
            codes.insert(row[code_field]);
            QCOMPARE(row[tube ? 3 : 2], name);
            // The display text is the line name, a blank and then the code for tubes or the bare
            // thickness for sheets. For the 13 mm sheet of Corvana L1 that gives "Corvana L1 13",
            // although its code is "L1 13".
            QCOMPARE(row[tube ? 2 : 1], name + QLatin1Char(' ') + (tube ? row[4] : th));
            if (tube) {
                // The number in a tube code is its inner diameter.
                QVERIFY2(row[4].endsWith(QLatin1Char('-') + row[1]), qPrintable(row[4]));
            }
        }
        QCOMPARE(groups.join(QLatin1Char(' ')), thicknesses);
    }

    void unknown_keys_find_nothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "";
        QTest::newRow("lower case") << "corvana r1";
        // This key goes past the full name "Corvana L3" and stops short of "Corvana L3 SA", so a
        // lookup that accepted a partial match in either direction would be caught.
        QTest::newRow("prefix of a longer name") << "Corvana L3 S";
        QTest::newRow("trailing blank") << "Corvana R1 ";
        QTest::newRow("table id in upper case") << "TBL_INS_CORVANA_R1";
    }
    void unknown_keys_find_nothing()
    {
        QFETCH(QString, key);
        QVERIFY(!find_line(key));
        QVERIFY(!is_tube_line(key));
        // The diameter and thickness are ordinary values that real lines can satisfy, so the empty
        // name is due to the key alone.
        QVERIFY(find_values_ins(0.057, 0.02, key).ins_name.isEmpty());
    }

    // Each row splits one thickness group of a line by the alphabet of its code letter. In the 9
    // mm group of R1 the 12 mm code starts with a Latin E and the other twelve with the Cyrillic
    // one. The two lists together must account for the whole group, so a respelt letter moves a
    // diameter from one list to the other and fails both comparisons.
    void series_letters_by_code_point_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<QString>("latin_diameters");   // rows written with the Latin letter
        QTest::addColumn<QString>("cyrillic_diameters");
        QTest::addColumn<ushort>("latin");
        QTest::addColumn<ushort>("cyrillic");
        QTest::newRow("R1 6") << "Corvana R1" << 6 << "" << "12 15 18 22 28 35" << ushort('C') << ushort(0x421);
        QTest::newRow("R1 9") << "Corvana R1" << 9 << "12" << "15 18 22 28 35 42 48 54 57 60 63 76"
                              << ushort('E') << ushort(0x415);
        QTest::newRow("R2 6") << "Corvana R2" << 6 << "" << "15 18 22 28 35" << ushort('C') << ushort(0x421);
        QTest::newRow("R2 9") << "Corvana R2" << 9 << "15 18 22 28 35 42" << "" << ushort('E') << ushort(0x415);
        QTest::newRow("R3 6") << "Corvana R3" << 6 << "6 10 12 15 18 22 25 28 35" << "" << ushort('C') << ushort(0x421);
        QTest::newRow("R3 9") << "Corvana R3" << 9 << "6 10 12 15 18 22 28 35 42 48 54 60 63 76 89 108 114" << ""
                              << ushort('E') << ushort(0x415);
        QTest::newRow("R4 6") << "Corvana R4" << 6 << "" << "6 10 12 15 18 22 25 28 35" << ushort('C') << ushort(0x421);
        QTest::newRow("R4 9") << "Corvana R4" << 9 << "6 40 48 54 57 60 63 70 76" << "10 12 15 18 22 25 28 35 42"
                              << ushort('E') << ushort(0x415);
    }
    void series_letters_by_code_point()
    {
        QFETCH(QString, line);
        QFETCH(int, thickness);
        QFETCH(QString, latin_diameters);
        QFETCH(QString, cyrillic_diameters);
        QFETCH(ushort, latin);
        QFETCH(ushort, cyrillic);
        const catalog_line *l = find_line(line);
        QStringList seen_latin;
        QStringList seen_cyrillic;
        for (int r = 0; r < l->row_count; ++r) {
            // The stride is fixed at 5 because the lines in this test's data are tube lines.
            const QString *row = l->rows + r * 5;
            if (row[0].toInt() != thickness)
                continue;
            const ushort letter = row[4].at(0).unicode();
            // The display text carries the same letter as the code.
            QCOMPARE(row[2].at(line.size() + 1).unicode(), letter);
            if (letter == latin)
                seen_latin << row[1];
            else if (letter == cyrillic)
                seen_cyrillic << row[1];
            else
                QFAIL(qPrintable(QStringLiteral("unexpected letter in ") + row[4]));
        }
        QCOMPARE(seen_latin.join(QLatin1Char(' ')), latin_diameters);
        QCOMPARE(seen_cyrillic.join(QLatin1Char(' ')), cyrillic_diameters);
    }

    void every_other_letter_is_latin()
    {
        // Only the C and E groups may carry Cyrillic letters; every other character of every text is ASCII.
        for (const catalog_line &l : catalog_lines) {
            for (int i = 0; i < l.row_count * l.field_count; ++i) {
                for (QChar c : l.rows[i]) {
                    if (c.unicode() < 128)
                        continue;
                    // A sheet line fails on the first character outside ASCII. A tube line may
                    // hold the two Cyrillic letters; which rows have them is settled by
                    // series_letters_by_code_point.
                    QVERIFY2(l.tube && (c == cyr_es || c == cyr_ie), qPrintable(l.rows[i]));
                }
            }
        }
    }

    void odd_rows_as_listed()
    {
        const rows_view r1 = table("Corvana R1");
        // The 6 mm group of R1 fills rows 0 to 5, so row 6 opens the 9 mm group with the 12 mm
        // tube and row 7 is the 15 mm one. The two codes look alike in their first letter but
        // differ in code point, so a search for one spelling misses the other.
        QCOMPARE(r1.field(6, 4), QStringLiteral("E-12"));
        QCOMPARE(r1.field(7, 4), QString(cyr_ie) + QStringLiteral("-15"));
        QVERIFY(r1.field(6, 4).at(0) != r1.field(7, 4).at(0));

        // R4, 20 mm, 40 mm keeps its blank before the hyphen, in the code and in the display text.
        const rows_view r4 = table("Corvana R4");
        // The row is found by its values and not by an index. The flag makes the test fail if no
        // such row exists, since the comparisons inside the loop would then not run at all.
        bool found = false;
        for (int r = 0; r < r4.line->row_count; ++r) {
            if (r4.field(r, 0) == QLatin1String("20") && r4.field(r, 1) == QLatin1String("40")) {
                QCOMPARE(r4.field(r, 4), QStringLiteral("N -40"));
                QCOMPARE(r4.field(r, 2), QStringLiteral("Corvana R4 N -40"));
                found = true;
            }
        }
        QVERIFY(found);

        // Sheet codes: L1 lines carry their own codes, the others the thickness itself.
        const rows_view l1 = table("Corvana L1");
        // Sheet rows run by thickness: 5, 10, 13 puts 13 mm at row 2, and in the five-step L3
        // series 25 mm is row 4.
        QCOMPARE(l1.field(2, 3), QStringLiteral("L1 13"));
        QCOMPARE(l1.field(2, 1), QStringLiteral("Corvana L1 13"));
        const rows_view l1sa = table("Corvana L1/SA");
        QCOMPARE(l1sa.field(5, 3), QStringLiteral("L1/SA 30"));
        const rows_view vsa = table("Corvana L3 VSA");
        QCOMPARE(vsa.field(4, 3), QStringLiteral("25"));
        QCOMPARE(vsa.field(4, 1), QStringLiteral("Corvana L3 VSA 25"));
        QCOMPARE(table("Corvana L4 SA").field(0, 0), QStringLiteral("10"));
        QCOMPARE(table("Corvana L4 SA").field(3, 0), QStringLiteral("25"));
    }

    // When several thicknesses share the largest diameter, the last such row wins, which is the
    // thickest because the groups ascend. R2 ends both its 9 mm and its 13 mm group at 42 mm, and
    // J-42 from the 13 mm group is expected.
    void largest_tube_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("diameter");
        QTest::newRow("R1") << "Corvana R1" << "J-159" << 0.013 << 0.159;
        QTest::newRow("R2: the 13 mm row, last of two 42 mm rows") << "Corvana R2" << "J-42" << 0.013 << 0.042;
        QTest::newRow("R3") << "Corvana R3" << "J-159" << 0.013 << 0.159;
        QTest::newRow("R4: last of three 114 mm rows") << "Corvana R4" << "P-114" << 0.025 << 0.114;
        QTest::newRow("R5") << "Corvana R5" << "G-133" << 0.013 << 0.133;
    }
    void largest_tube()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(double, thickness);
        QFETCH(double, diameter);
        const catalog_line *l = find_line(line);
        const ins_structure r = poisk_max_diametr_ins_sortament_trubki(l->rows, l->row_count, l->field_count);
        QCOMPARE(r.ins_tiporazmer, code);
        QCOMPARE(r.ins_name, line);
        QCOMPARE(r.ins_tolshina, thickness);
        QCOMPARE(r.ins_diametr, diameter);
        // The record names a row, but no needed thickness was given, so the found flag stays false
        // and no alternatives are set. Code that calls this function must not read the false flag
        // as an empty result.
        QCOMPARE(r.ins_finded, false);
        QVERIFY(r.ins_tiporazmer_m1.isEmpty() && r.ins_tiporazmer_m2.isEmpty());
        QCOMPARE(largest_tube_diameter(line), diameter);
    }

    // The expected row is the smallest diameter that fits, in the thinnest group that covers the
    // needed thickness. If no group is thick enough, the thickest fitting row comes back with
    // found false. Which alternatives are filled depends on the line and on success: R1 gives m2
    // when found and both when not, R3 gives m1 in its not-found case, and R4 and R5 leave both
    // empty here.
    void tube_search_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("b_mm");
        QTest::addColumn<double>("d_mm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        // Despite their plain names these hold the Cyrillic letters, so E + "-15" is not equal to
        // the literal "E-15". The rows that write "E-12" or "C-6" mean the Latin ones.
        const QString E = QString(cyr_ie);
        const QString C = QString(cyr_es);
        QTest::newRow("R1 57 mm, 23.1") << "Corvana R1" << 23.1 << 57.0 << "P-57" << true << "" << "N-57";
        QTest::newRow("R4 57 mm, 23.1: no alternatives") << "Corvana R4" << 23.1 << 57.0 << "P-57" << true << "" << "";
        QTest::newRow("R1 12 mm, 40: thickest candidate") << "Corvana R1" << 40.0 << 12.0 << "S-18" << false
                                                          << "P-15" << "N-15";
        QTest::newRow("R1 12 mm, 25") << "Corvana R1" << 25.0 << 12.0 << "P-15" << true << "" << "N-15";
        QTest::newRow("R1 12 mm, 13: first row of its group") << "Corvana R1" << 13.0 << 12.0 << "J-12" << true
                                                              << "" << "E-12";
        QTest::newRow("R1 12.5 mm rounds to 13") << "Corvana R1" << 9.0 << 12.5 << (E + "-15") << true << ""
                                                 << (C + "-15");
        QTest::newRow("R1 12.49 mm rounds to 12") << "Corvana R1" << 9.0 << 12.49 << "E-12" << true << ""
                                                  << (C + "-12");
        QTest::newRow("zero thickness: first fitting row") << "Corvana R1" << 0.0 << 57.0 << (E + "-57") << true
                                                           << "" << "";
        QTest::newRow("negative thickness") << "Corvana R3" << -5.0 << 0.0 << "C-6" << true << "" << "";
        QTest::newRow("zero diameter fits every row (R4 9 mm at 6 is Latin)") << "Corvana R4" << 7.0 << 0.0 << "E-6"
                                                                           << true << "" << "";
        // The 30 mm group goes from below 57 to 60, so the next larger diameter is taken. The
        // alternative is chosen within its own group, where 57 mm exists, and so differs in
        // diameter as well.
        QTest::newRow("R1 has no 57 mm tube at 30 mm") << "Corvana R1" << 28.0 << 57.0 << "S-60" << true << ""
                                                       << "P-57";
        QTest::newRow("R5 has 64 mm and no 63") << "Corvana R5" << 10.0 << 63.0 << "G-64" << true << "" << "";
        QTest::newRow("R5 too thin: not found, no alternative") << "Corvana R5" << 20.0 << 57.0 << "G-57" << false
                                                                << "" << "";
        QTest::newRow("R3 not found: m1 only") << "Corvana R3" << 40.0 << 57.0 << "P-60" << false << "N-60" << "";
        QTest::newRow("R4 20 mm at 40 mm keeps its blank") << "Corvana R4" << 20.0 << 40.0 << "N -40" << true
                                                           << "" << "";
        QTest::newRow("R4 at 133 mm: nothing fits") << "Corvana R4" << 10.0 << 133.0 << "" << false << "" << "";
        QTest::newRow("noise: 25 mm given as 24.9999999") << "Corvana R1" << 24.99999999 << 57.0 << "P-57" << true
                                                          << "" << "N-57";
        // Needed thickness is compared in tenths of a millimetre: 25.0000001 becomes 250 and the
        // 25 mm row covers it. The next case, 25.1, becomes 251 and has to move up to 30 mm.
        QTest::newRow("noise: 25 mm given as 25.0000001") << "Corvana R1" << 25.0000001 << 57.0 << "P-57" << true
                                                          << "" << "N-57";
        QTest::newRow("25.1 mm needs 30") << "Corvana R1" << 25.1 << 57.0 << "S-60" << true << "" << "P-57";
    }
    void tube_search()
    {
        QFETCH(QString, line);
        QFETCH(double, b_mm);
        QFETCH(double, d_mm);
        QFETCH(QString, code);
        QFETCH(bool, found);
        QFETCH(QString, m1);
        QFETCH(QString, m2);
        const ins_structure r = search_mm(line, b_mm, d_mm);
        QCOMPARE(r.ins_tiporazmer, code);
        // With no fitting diameter the result carries no name either, so an empty name marks a
        // search that found no row. A row that is merely too thin keeps its name and code, with
        // found false.
        QCOMPARE(r.ins_name, code.isEmpty() ? QString() : line);
        QCOMPARE(r.ins_finded, found);
        QCOMPARE(r.ins_tiporazmer_m1, m1);
        QCOMPARE(r.ins_tiporazmer_m2, m2);
        // An unused alternative must have zero sizes along with its empty code, so that no figures
        // are left over from a candidate that was dropped.
        if (m1.isEmpty())
            QVERIFY(r.ins_tolshina_m1 == 0 && r.ins_diametr_m1 == 0);
        if (m2.isEmpty())
            QVERIFY(r.ins_tolshina_m2 == 0 && r.ins_diametr_m2 == 0);
        // The search leaves these fields at their cleared values, so a caller must not expect them
        // to be filled by it.
        QVERIFY(r.ins_tip.isEmpty() && r.ins_tiporazmer_v_mm.isEmpty());
        QCOMPARE(r.ins_diametr_dla_rascheta, 0.0);
        QCOMPARE(r.ins_diametr_narujniy_dla_rascheta, 0.0);
    }

    void tube_search_values_in_metres()
    {
        // Worked example: 57 mm steel pipe, 23.1 mm with Corvana R1.
        const ins_structure r = search_mm(QStringLiteral("Corvana R1"), 23.1, 57);
        QCOMPARE(r.ins_tolshina, 0.025);
        QCOMPARE(r.ins_diametr, 0.057);
        QCOMPARE(r.ins_tolshina_m2, 0.020);
        QCOMPARE(r.ins_diametr_m2, 0.057);
        // Each thickness picks its own smallest diameter for the 12 mm pipe: 18 mm at 30 mm
        // thickness, but 15 mm at 25 and at 20. The sizes of an alternative therefore cannot be
        // copied from the main result.
        const ins_structure s = search_mm(QStringLiteral("Corvana R1"), 40, 12);
        QCOMPARE(s.ins_tolshina, 0.030);
        QCOMPARE(s.ins_diametr, 0.018);
        QCOMPARE(s.ins_tolshina_m1, 0.025);
        QCOMPARE(s.ins_diametr_m1, 0.015);
        QCOMPARE(s.ins_tolshina_m2, 0.020);
        QCOMPARE(s.ins_diametr_m2, 0.015);
    }

    // Sheets step back through thinner rows. Corvana L1 gives the next two as m1 and m2, so 23.1
    // mm yields 25 with 20 and 13, while the L3 and L4 lines here give m1 alone. Unlike the R1
    // tubes, m1 is filled on success too. The first row has nothing thinner, so both stay empty.
    void sheet_search_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("b_mm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::newRow("L1 23.1") << "Corvana L1" << 23.1 << "L1 25" << 0.025 << true << "L1 20" << "L1 13";
        QTest::newRow("L3 23.1") << "Corvana L3" << 23.1 << "25" << 0.025 << true << "20" << "";
        QTest::newRow("L4 40: thickest, not found") << "Corvana L4" << 40.0 << "25" << 0.025 << false << "20" << "";
        QTest::newRow("L1 40") << "Corvana L1" << 40.0 << "L1 30" << 0.030 << false << "L1 25" << "L1 20";
        QTest::newRow("first row: no alternatives") << "Corvana L1/SA" << 3.0 << "L1/SA 5" << 0.005 << true << ""
                                                    << "";
        QTest::newRow("zero") << "Corvana L3 VSA" << 0.0 << "5" << 0.005 << true << "" << "";
        QTest::newRow("equal thickness is covered") << "Corvana L4 SA" << 13.0 << "13" << 0.013 << true << "10"
                                                    << "";
        QTest::newRow("noise: 20 mm as 19.9999999") << "Corvana L3 VSA" << 19.9999999 << "20" << 0.020 << true
                                                    << "15" << "";
        QTest::newRow("noise: 20 mm as 20.0000001") << "Corvana L3 VSA" << 20.0000001 << "20" << 0.020 << true
                                                    << "15" << "";
    }
    void sheet_search()
    {
        QFETCH(QString, line);
        QFETCH(double, b_mm);
        QFETCH(QString, code);
        QFETCH(double, thickness);
        QFETCH(bool, found);
        QFETCH(QString, m1);
        QFETCH(QString, m2);
        // A sheet has no diameter, so the same answer is expected on a zero, an ordinary and a 5 m
        // diameter, and the diameter in the result is zero.
        for (double d_mm : {0.0, 57.0, 219.0, 5000.0}) {
            const ins_structure r = search_mm(line, b_mm, d_mm);
            QCOMPARE(r.ins_name, line);
            QCOMPARE(r.ins_tiporazmer, code);
            QCOMPARE(r.ins_tolshina, thickness);
            QCOMPARE(r.ins_diametr, 0.0);
            QCOMPARE(r.ins_finded, found);
            QCOMPARE(r.ins_tiporazmer_m1, m1);
            QCOMPARE(r.ins_tiporazmer_m2, m2);
            QCOMPARE(r.ins_diametr_m1, 0.0);
        }
    }

    void lookup_by_key_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::newRow("R5 on 159 mm: too small") << "tbl_ins_corvana_r5" << 0.159 << 0.01 << "" << false;
        // 0.1594 rounds to 159 whole millimetres, and R1 has a 159 mm tube, yet the key lookup
        // refuses it: the limit is checked on the diameter before rounding. 0.1586 lies below the
        // limit and then rounds up to 159, so it gets J-159.
        QTest::newRow("R1 by name on 0.1594: refused") << "Corvana R1" << 0.1594 << 0.01 << "" << false;
        QTest::newRow("R1 by name on 0.1586: J-159") << "Corvana R1" << 0.1586 << 0.013 << "J-159" << true;
        QTest::newRow("R1 0.1586, thicker than 13 mm") << "Corvana R1" << 0.1586 << 0.02 << "J-159" << false;
        QTest::newRow("R1 on 0.159 computed with noise") << "tbl_ins_corvana_r1" << (0.099 + 2 * 0.030) << 0.01
                                                         << "J-159" << true;
        // 69 mm + 2 x 20 mm + 2 x 25 mm sums to 0.15900000000000003 m in doubles: still the 159 mm tube.
        QTest::newRow("R1 on 159 mm summed over two layers") << "tbl_ins_corvana_r1"
                                                             << ((0.069 + 2 * 0.020) + 2 * 0.025) << 0.01 << "J-159"
                                                             << true;
        // The limit on the largest diameter belongs to tubes. A sheet is returned for 2 m as well
        // as for a zero diameter.
        QTest::newRow("sheet by id") << "tbl_ins_corvana_l3_vsa" << 2.0 << 0.012 << "15" << true;
        QTest::newRow("sheet by name") << "Corvana L1/SA" << 0.0 << 0.012 << "L1/SA 13" << true;
        QTest::newRow("R2 on 57 mm") << "Corvana R2" << 0.057 << 0.01 << "" << false;
        QTest::newRow("R4 by id on 57 mm") << "tbl_ins_corvana_r4" << 0.057 << 0.0231 << "P-57" << true;
    }
    void lookup_by_key()
    {
        QFETCH(QString, key);
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(QString, code);
        QFETCH(bool, found);
        const ins_structure r = find_values_ins(d, b, key);
        QCOMPARE(r.ins_tiporazmer, code);
        QCOMPARE(r.ins_finded, found);
        QCOMPARE(r.ins_name.isEmpty(), code.isEmpty());
    }

    void record_clear()
    {
        ins_structure fresh;
        // This search fills the main result and both alternatives, so clear() has real values to
        // remove. It leaves the other text and number fields empty and the flag false, which is
        // why those are set by hand below.
        ins_structure used = search_mm(QStringLiteral("Corvana R1"), 40, 12);
        used.ins_tip = QStringLiteral("trubki");
        used.ins_tiporazmer_v_mm = QStringLiteral("30x18");
        used.ins_diametr_dla_rascheta = 1;
        used.ins_diametr_narujniy_dla_rascheta = 2;
        used.ins_finded = true;
        used.clear();
        // The same checks run on a new record and on a cleared one, so a field added to the
        // structure needs its default and its reset to agree.
        for (const ins_structure *r : {&fresh, &used}) {
            QCOMPARE(r->ins_tolshina, 0.0);
            QCOMPARE(r->ins_diametr, 0.0);
            QCOMPARE(r->ins_diametr_dla_rascheta, 0.0);
            QCOMPARE(r->ins_diametr_narujniy_dla_rascheta, 0.0);
            QCOMPARE(r->ins_tolshina_m1, 0.0);
            QCOMPARE(r->ins_diametr_m1, 0.0);
            QCOMPARE(r->ins_tolshina_m2, 0.0);
            QCOMPARE(r->ins_diametr_m2, 0.0);
            QVERIFY(r->ins_tip.isEmpty() && r->ins_name.isEmpty() && r->ins_tiporazmer.isEmpty());
            QVERIFY(r->ins_tiporazmer_v_mm.isEmpty() && r->ins_tiporazmer_m1.isEmpty()
                    && r->ins_tiporazmer_m2.isEmpty());
            QCOMPARE(r->ins_finded, false);
        }
    }

    void tenths_grid()
    {
        QCOMPARE(thickness_rest(0.050, 0.030), 0.020);
        // Written with != because QCOMPARE would accept so small a difference and hide it.
        QVERIFY(0.050 - 0.030 != 0.020);   // the noise the grid removes
        // On the grid this is 231 - 130 = 101 tenths, or 0.0101 m.
        QCOMPARE(thickness_rest(0.0231, 0.013), 0.0101);
        QCOMPARE(tenths_of_mm(0.0231), 231.0);
        QVERIFY(diameter_at_most(0.099 + 2 * 0.030, 0.159));
        QVERIFY((0.069 + 2 * 0.020) + 2 * 0.025 > 0.159);   // the noise the micrometre grid removes
        QVERIFY(diameter_at_most((0.069 + 2 * 0.020) + 2 * 0.025, 0.159));
        // One micrometre too much is refused: 159001 against 159000. The grid must be fine enough
        // to keep this apart while still absorbing the noise of the sums above.
        QVERIFY(!diameter_at_most(0.159001, 0.159));
        QVERIFY(diameter_at_most(0.010, 0.010));
        QVERIFY(!diameter_at_most(0.0101, 0.010));
    }

    // A layer's outer diameter d + 2*t that is a half millimetre often lies just below it in binary; it
    // is a half all the same and rounds up.
    void half_millimetre_sums_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("r1_13mm");   // the Corvana R1 tube that covers 13 mm on it
        QTest::newRow("31.5 + 2*13") << 0.0315 + 2 * 0.013 << 58.0 << "J-60";
        QTest::newRow("45.5 + 2*6") << 0.0455 + 2 * 0.006 << 58.0 << "J-60";
        QTest::newRow("16.5 + 2*13") << 0.0165 + 2 * 0.013 << 43.0 << "J-48";
        QTest::newRow("88.5 + 2*13") << 0.0885 + 2 * 0.013 << 115.0 << "J-133";
        QTest::newRow("10.5 + 2*9") << 0.0105 + 2 * 0.009 << 29.0 << "J-35";
        QTest::newRow("57.5 written as such") << 0.0575 << 58.0 << "J-60";
        QTest::newRow("57.49 stays below") << 0.05749 << 57.0 << "J-57";
        QTest::newRow("12.5 rounds up") << 0.0125 << 13.0 << "J-15";
        QTest::newRow("whole 57") << 0.057 << 57.0 << "J-57";
    }
    void half_millimetre_sums()
    {
        QFETCH(double, d);
        QFETCH(double, mm);
        QFETCH(QString, r1_13mm);
        QCOMPARE(whole_mm(d), mm);
        // Both ways in must round alike, otherwise a line's name would give different tubes
        // depending on which function was called.
        QCOMPARE(search_line(QStringLiteral("Corvana R1"), 0.013, d).ins_tiporazmer, r1_13mm);
        QCOMPARE(find_values_ins(d, 0.013, QStringLiteral("Corvana R1")).ins_tiporazmer, r1_13mm);
    }

    void half_millimetre_sums_are_noisy()
    {
        // The noise the micrometre grid removes: rounding these products directly gives 57 and 114.
        QVERIFY((0.0315 + 2 * 0.013) * 1000 < 57.5);
        QVERIFY((0.0885 + 2 * 0.013) * 1000 < 114.5);
        QCOMPARE(whole_mm(-0.0005), -1.0);   // halves away from zero on both sides
    }
};

// The tests need no window, so a plain core application is enough. The moc include that follows is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_catalog)
#include "tst_catalog.moc"
