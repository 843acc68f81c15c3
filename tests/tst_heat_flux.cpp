/*
 * Checks the heat-flux tables 2 to 7 and the lookups that read them, from the raw cells up to the
 * full choice of table. Most slots come in pairs: the _data slot fills rows, and Qt Test runs the
 * slot of the same name once per row. The table checks fetch an array through
 * heat_flux_test::standard_table and read it with cell(), first the frame of headers and
 * diameters, then chosen rows, trends and the data files. The lookup checks call
 * normative_heat_flux or the lower lookups and compare with values worked by hand from those same
 * cells. No state passes between slots, so they can run singly or in any order.
 */
#include <QtTest>

#include <cmath>

#include "calc/heat_flux_tables.h"
#include "heat_flux_expected.h"

#include <QFile>

// Lets the enum travel inside a QVariant, which is how addColumn and QFETCH carry a data row;
// without it the "array" column of worked_lookups does not compile.
Q_DECLARE_METATYPE(heat_flux_array)

namespace {

// The two hours codes given to normative_heat_flux. In the cases below, outdoors above 0 degrees,
// bolee leads to table 2 and menee to table 3.
const QString bolee = QStringLiteral("chislo_chasov_raboti_bolee_5000");
const QString menee = QStringLiteral("chislo_chasov_raboti_menee_5000");

// The arrays are flat and row-major, so the step from one row to the next is cols: with 15
// columns, row 8, column 3 is element 123. Neither index is checked, so callers must keep i below
// rows and j below cols.
double cell(const heat_flux_table &table, int i, int j)
{
    return table.arr[i * table.cols + j];
}

// Takes the whole row, column 0 included. For a data row that first entry is the diameter, not a
// flux, so telling_rows drops it with mid(1).
QVector<double> row_of(const heat_flux_table &table, int i)
{
    QVector<double> row;
    for (int j = 0; j < table.cols; ++j)
        row.append(cell(table, i, j));
    return row;
}

// Starts at row 1 because row 0 is the temperature header; its corner cell is no diameter.
QVector<double> first_column(const heat_flux_table &table)
{
    QVector<double> column;
    for (int i = 1; i < table.rows; ++i)
        column.append(cell(table, i, 0));
    return column;
}

// The first 0 in each header is the unused corner above the diameters. In the two positive headers
// the second 0 is a real column at 0 degrees; in the negative header that column is the last one.
// Outdoor tables have 15 columns; indoor ones have 14, as they lack the 20 degree column.
const QVector<double> positive_outdoor_header{0, 0, 20, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
const QVector<double> positive_indoor_header{0, 0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
const QVector<double> negative_header{0, -180, -160, -140, -120, -100, -80, -60, -40, -20, -10, 0};
const QVector<double> diameters_to_1400{3,   5,   10,  15,  20,  25,  40,  50,  65,  80,  100, 125, 150,
                                        200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1400};
// The first 20 of the 26 diameters, 3 to 500. Being a prefix, it keeps a diameter at the same row
// number in both lists. It must stay below diameters_to_1400, since constants in one source file
// are initialised in the order they are written.
const QVector<double> diameters_to_500 = diameters_to_1400.mid(0, 20);

} // namespace

class tst_heat_flux : public QObject
{
    Q_OBJECT
private slots:
    void shapes_and_headers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QVector<double>>("header");
        QTest::addColumn<QVector<double>>("diameters");
        // Builds the expected frame from the table number alone: 2 and 3 are outdoor positive, 4
        // and 5 indoor positive, 6 and 7 negative. Twelve data rows result, a pipe and a flat one
        // per number.
        for (int number = 2; number <= 7; ++number) {
            const QVector<double> header = number <= 3 ? positive_outdoor_header
                                         : number <= 5 ? positive_indoor_header
                                                       : negative_header;
            const QVector<double> pipe_rows = number <= 5 ? diameters_to_1400 : diameters_to_500;
            // A flat table has one data row, whose column 0 holds a marker just above the largest
            // pipe diameter: 1401 after 1400, 501 after 500.
            const QVector<double> flat_row{number <= 5 ? 1401.0 : 501.0};
            // The extra row is the header: 26 diameters give 27 rows for tables 2 to 5, and 20
            // give 21 for tables 6 and 7.
            QTest::addRow("table %d pipe", number)
                << number << false << pipe_rows.size() + 1 << header.size() << header << pipe_rows;
            QTest::addRow("table %d flat", number) << number << true << 2 << header.size() << header << flat_row;
        }
    }
    void shapes_and_headers()
    {
        QFETCH(int, number);
        QFETCH(bool, flat);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QVector<double>, header);
        QFETCH(QVector<double>, diameters);
        const heat_flux_table table = heat_flux_test::standard_table(number, flat);
        // The shape goes first. A failed QCOMPARE leaves the slot, so a wrong size is reported as
        // such and not as a puzzling difference in contents.
        QCOMPARE(table.rows, rows);
        QCOMPARE(table.cols, cols);
        QCOMPARE(row_of(table, 0), header);
        QCOMPARE(first_column(table), diameters);
    }

    void telling_rows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QVector<double>>("values");
        // Fluxes from left to right under the header of that table, without the diameter: in table
        // 2 at 50 mm, 5 stands at 0 degrees, 6 at 20, 14 at 50 and 195 at 600. Several worked
        // lookups below are computed from these rows, so a changed cell must be carried through to
        // them.
        QTest::newRow("table 2 50 mm") << 2 << false << QVector<double>{5, 6, 14, 26, 38, 51, 66, 81, 98, 115, 133, 153, 173, 195};
        QTest::newRow("table 2 flat surface") << 2 << true << QVector<double>{11, 15, 27, 41, 54, 66, 77, 89, 100, 110, 134, 153, 174, 192};
        QTest::newRow("table 3 50 mm") << 3 << false << QVector<double>{5, 7, 16, 29, 43, 57, 73, 90, 107, 126, 146, 167, 189, 212};
        QTest::newRow("table 3 flat surface") << 3 << true << QVector<double>{11, 19, 35, 54, 70, 85, 99, 112, 125, 141, 158, 174, 191, 205};
        QTest::newRow("table 4 50 mm") << 4 << false << QVector<double>{7, 10, 23, 36, 50, 64, 80, 96, 114, 133, 152, 173, 194};
        QTest::newRow("table 4 flat surface") << 4 << true << QVector<double>{15, 23, 41, 56, 69, 82, 94, 106, 118, 130, 141, 153, 165};
        QTest::newRow("table 5 50 mm") << 5 << false << QVector<double>{7, 11, 25, 40, 54, 70, 87, 105, 124, 144, 165, 187, 210};
        QTest::newRow("table 5 flat surface") << 5 << true << QVector<double>{15, 26, 46, 63, 78, 92, 105, 119, 132, 145, 158, 171, 190};
        QTest::newRow("table 6 50 mm") << 6 << false << QVector<double>{20, 19, 16, 14, 13, 11, 9, 8, 6, 5, 5};
        QTest::newRow("table 6 flat surface") << 6 << true << QVector<double>{19, 18, 17, 16, 15, 15, 14, 13, 12, 12, 11};
        QTest::newRow("table 7 50 mm") << 7 << false << QVector<double>{22, 20, 19, 17, 15, 13, 12, 10, 9, 8, 7};
        QTest::newRow("table 7 flat surface") << 7 << true << QVector<double>{23, 22, 22, 21, 20, 19, 19, 18, 17, 16, 15};
    }
    void telling_rows()
    {
        QFETCH(int, number);
        QFETCH(bool, flat);
        QFETCH(QVector<double>, values);
        const heat_flux_table table = heat_flux_test::standard_table(number, flat);
        // 50 has index 7 in the diameter list and the header takes row 0, so the pipe row is 8.
        // The long list also serves tables 6 and 7, because the short one is its prefix.
        const int row = flat ? 1 : diameters_to_1400.indexOf(50) + 1;
        // Confirms that the row is the one meant before its values are compared; otherwise a
        // shifted table would show up as a list of wrong fluxes.
        QCOMPARE(cell(table, row, 0), flat ? (number <= 5 ? 1401.0 : 501.0) : 50.0);
        QCOMPARE(row_of(table, row).mid(1), values);
    }

    void largest_pipe_value_is_table_3_at_1400_mm_and_600_degrees()
    {
        // Both inner loops start at 1 to leave out the frame. Were column 0 included, the diameter
        // 1400 would win over the largest flux, 1193.
        double largest = 0;
        for (int number = 2; number <= 7; ++number) {
            const heat_flux_table table = heat_flux_test::standard_table(number, false);
            for (int i = 1; i < table.rows; ++i)
                for (int j = 1; j < table.cols; ++j)
                    largest = std::max(largest, cell(table, i, j));
        }
        QCOMPARE(largest, 1193.0);
        // The maximum alone does not tell where it was found, so the corner cell of table 3 is
        // read as well.
        const heat_flux_table table3 = heat_flux_test::standard_table(3, false);
        QCOMPARE(cell(table3, table3.rows - 1, table3.cols - 1), 1193.0);
    }

    // Tables 2 to 5 rise with temperature; tables 6 and 7 with the distance below 0 degrees (equal
    // neighbours occur there, e.g. table 6 at 50 mm: 5 at -10 and at 0).
    void rows_rise_away_from_zero_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flat");
        for (int number = 2; number <= 7; ++number) {
            QTest::addRow("table %d pipe", number) << number << false;
            QTest::addRow("table %d flat", number) << number << true;
        }
    }
    void rows_rise_away_from_zero()
    {
        QFETCH(int, number);
        QFETCH(bool, flat);
        const heat_flux_table table = heat_flux_test::standard_table(number, flat);
        for (int i = 1; i < table.rows; ++i) {
            // Stops one column early because each step also reads the neighbour on the right.
            for (int j = 1; j + 1 < table.cols; ++j) {
                const double a = cell(table, i, j);
                const double b = cell(table, i, j + 1);
                // Fluxes are whole numbers above zero, so a slipped decimal point or an empty cell
                // turned into 0 is caught here.
                QVERIFY2(a > 0 && a == std::floor(a), qPrintable(QStringLiteral("row %1 col %2").arg(i).arg(j)));
                // Columns run from cold to hot in both kinds of table. Away from zero therefore
                // means strictly rising to the right in tables 2 to 5, and falling or level in
                // tables 6 and 7.
                if (number <= 5)
                    QVERIFY2(a < b, qPrintable(QStringLiteral("row %1 col %2").arg(i).arg(j)));
                else
                    QVERIFY2(a >= b, qPrintable(QStringLiteral("row %1 col %2").arg(i).arg(j)));
            }
            // The >= above would accept a row of equal values, so the coldest column must also
            // exceed the one at 0 degrees: 20 against 5 in table 6 at 50 mm.
            if (number >= 6)
                QVERIFY(cell(table, i, 1) > cell(table, i, table.cols - 1));
        }
    }

    // The worked cases of the lookup, entered with the diameter the tables take (for a steel pipe its
    // nominal bore).
    void worked_lookups_data()
    {
        // The first five columns are the arguments of normative_heat_flux in order; q and array
        // are the expected result. A q of 0 goes with heat_flux_array::none, meaning that no table
        // cell applies.
        QTest::addColumn<QString>("razmeshenie");
        QTest::addColumn<QString>("chasy");
        QTest::addColumn<QString>("tip_objecta");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("d_mm");
        QTest::addColumn<double>("q");
        QTest::addColumn<heat_flux_array>("array");
        const QString pipe = QStringLiteral("truboprovod");
        const QString duct = QStringLiteral("vozduhovod_pramougolniy");
        const QString round = QStringLiteral("vozduhovod_krugliy");
        const QString tank = QStringLiteral("rezervuar");
        const QString out = QStringLiteral("na_ulice");
        // At 90 degrees the point lies 40/50 of the way from column 50 to column 100: 14 + 0.8 *
        // (26 - 14) = 23.6. The diameter equals the upper row header, so that row's value stands
        // unchanged.
        QTest::newRow("bore 50 at 90: rows 40/50, cols 50/100") << out << bolee << pipe << 90.0 << 50.0 << 23.6 << heat_flux_array::pipe;
        QTest::newRow("bore 8 at 90: rows 5/10") << out << bolee << pipe << 90.0 << 8.0 << 14.2 << heat_flux_array::pipe;
        // Interpolates both ways. Row 50 gives 23.6 at 90 degrees and row 65 gives 26.4; 54 lies
        // 4/15 of the way between them, so 23.6 + 2.8 * 4/15 = 24.3466667.
        QTest::newRow("copper 54 at 90: rows 50/65") << out << bolee << pipe << 90.0 << 54.0 << 24.3466667 << heat_flux_array::pipe;
        QTest::newRow("0 degrees is negative: table 6 last col") << out << bolee << pipe << 0.0 << 50.0 << 5.0 << heat_flux_array::pipe;
        QTest::newRow("20 degrees: a header value") << out << bolee << pipe << 20.0 << 50.0 << 6.0 << heat_flux_array::pipe;
        QTest::newRow("600 degrees: last column") << out << bolee << pipe << 600.0 << 50.0 << 195.0 << heat_flux_array::pipe;
        // Table 4 has no 20 degree column, so the first bracket is 0 to 50: 7 + 3 * 0.5/50 = 7.03.
        // The next two rows show that a channel and a tunnel read the indoor table too.
        QTest::newRow("indoors at 0.5: table 4 first bracket") << QStringLiteral("v_pomeshenii") << bolee << pipe << 0.5 << 50.0 << 7.03 << heat_flux_array::pipe;
        QTest::newRow("channel at 0.5: table 4") << QStringLiteral("v_kanale") << bolee << pipe << 0.5 << 50.0 << 7.03 << heat_flux_array::pipe;
        QTest::newRow("tunnel at 0.5: table 4") << QStringLiteral("v_tonnele") << bolee << pipe << 0.5 << 50.0 << 7.03 << heat_flux_array::pipe;
        // The coldest header is still inside the table and gives its own value; ten degrees lower
        // there is no bracket and the result is none. The row at 600.5 does the same at the hot
        // end.
        QTest::newRow("channel at -180: table 7 first col") << QStringLiteral("v_kanale") << menee << pipe << -180.0 << 50.0 << 22.0 << heat_flux_array::pipe;
        QTest::newRow("channel at -190: out of range") << QStringLiteral("v_kanale") << menee << pipe << -190.0 << 50.0 << 0.0 << heat_flux_array::none;
        QTest::newRow("above 600: out of range") << out << bolee << pipe << 600.5 << 50.0 << 0.0 << heat_flux_array::none;
        QTest::newRow("bore 1400 at 100: table 3 last row") << out << menee << pipe << 100.0 << 1400.0 << 264.0 << heat_flux_array::pipe;
        // Flat row of table 2 at 90 degrees: 27 + 0.8 * (41 - 27) = 38.2. A rectangular duct gets
        // this row whatever its size, as 480 and 10 give the same flux.
        QTest::newRow("rect duct at 90: flat row of table 2") << out << bolee << duct << 90.0 << 480.0 << 38.2 << heat_flux_array::flat;
        QTest::newRow("rect duct of any size: flat row") << out << bolee << duct << 90.0 << 10.0 << 38.2 << heat_flux_array::flat;
        QTest::newRow("tank 5 m at 90: flat row of table 2") << out << bolee << tank << 90.0 << 5000.0 << 38.2 << heat_flux_array::flat;
        QTest::newRow("tank 5 m at -20: flat row of table 6") << out << bolee << tank << -20.0 << 5000.0 << 12.0 << heat_flux_array::flat;
        // A round object takes the pipe array up to its largest diameter, and that limit depends
        // on the sign of the temperature. A 600 mm duct is within 1400 at 20 degrees, but beyond
        // 500 at -10, where it takes the flat row.
        QTest::newRow("round duct 600 indoors at 20: pipe array of table 4") << QStringLiteral("v_pomeshenii") << bolee << round << 20.0 << 600.0 << 37.0 << heat_flux_array::pipe;
        QTest::newRow("round duct 600 indoors at -10: flat row of table 7") << QStringLiteral("v_pomeshenii") << bolee << round << -10.0 << 600.0 << 16.0 << heat_flux_array::flat;
        // The limit itself belongs to the pipe array: 1400 gives 215 from the last pipe row, while
        // half a millimetre more gives the flat value at 100 degrees, 41.
        QTest::newRow("1400 mm positive: still the pipe array") << out << bolee << round << 100.0 << 1400.0 << 215.0 << heat_flux_array::pipe;
        QTest::newRow("1400.5 mm positive: flat row") << out << bolee << round << 100.0 << 1400.5 << 41.0 << heat_flux_array::flat;
        // The smallest diameter is matched by equality with the first row. Below it there is
        // nothing to interpolate from, so 2.9 and 0 both give none.
        QTest::newRow("3 mm: first row by equality") << out << bolee << pipe << 100.0 << 3.0 << 14.0 << heat_flux_array::pipe;
        QTest::newRow("below 3 mm: none") << out << bolee << pipe << 90.0 << 2.9 << 0.0 << heat_flux_array::none;
        QTest::newRow("bore 0 (empty steel size): none") << out << bolee << pipe << 90.0 << 0.0 << 0.0 << heat_flux_array::none;
        QTest::newRow("empty placement") << QString() << bolee << pipe << 90.0 << 50.0 << 0.0 << heat_flux_array::none;
        QTest::newRow("empty hours code") << out << QString() << pipe << 90.0 << 50.0 << 0.0 << heat_flux_array::none;
        // Comparisons with NaN are false, so NaN fits no bracket; the expected answer is none, not
        // a NaN flux.
        QTest::newRow("NaN temperature") << out << bolee << pipe << double(NAN) << 50.0 << 0.0 << heat_flux_array::none;
        QTest::newRow("NaN diameter") << out << bolee << pipe << 90.0 << double(NAN) << 0.0 << heat_flux_array::none;
    }
    void worked_lookups()
    {
        QFETCH(QString, razmeshenie);
        QFETCH(QString, chasy);
        QFETCH(QString, tip_objecta);
        QFETCH(double, t);
        QFETCH(double, d_mm);
        QFETCH(double, q);
        QFETCH(heat_flux_array, array);
        const heat_flux_result result = normative_heat_flux(razmeshenie, chasy, tip_objecta, t, d_mm);
        // An absolute tolerance, because 24.3466667 is rounded to seven decimals and the much
        // tighter fuzzy comparison of QCOMPARE would reject it. A NaN result fails here as well.
        QVERIFY2(std::abs(result.q - q) < 1e-6, qPrintable(QString::number(result.q, 'g', 12)));
        QCOMPARE(result.array, array);
    }

    // Outside the headers the lookups give 0 instead of reading past the array.
    void lookups_never_leave_the_array_data()
    {
        // Each row is tried on both forms of table 2. A bad temperature gives 0 in both, while a
        // bad diameter affects the pipe lookup alone: the flat one takes no diameter and still
        // gives 38.2 at 90 degrees.
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("pipe_q");
        QTest::addColumn<double>("flat_q");
        QTest::newRow("t below the first header") << -1.0 << 50.0 << 0.0 << 0.0;
        QTest::newRow("t above the last header") << 601.0 << 50.0 << 0.0 << 0.0;
        QTest::newRow("t infinite") << double(INFINITY) << 50.0 << 0.0 << 0.0;
        QTest::newRow("t NaN") << double(NAN) << 50.0 << 0.0 << 0.0;
        QTest::newRow("d below the first row") << 90.0 << 2.0 << 0.0 << 38.2;
        QTest::newRow("d above the last row") << 90.0 << 1401.0 << 0.0 << 38.2;
        QTest::newRow("d NaN") << 90.0 << double(NAN) << 0.0 << 38.2;
    }
    void lookups_never_leave_the_array()
    {
        QFETCH(double, t);
        QFETCH(double, d);
        QFETCH(double, pipe_q);
        QFETCH(double, flat_q);
        const heat_flux_table pipe = heat_flux_test::standard_table(2, false);
        const heat_flux_table flat = heat_flux_test::standard_table(2, true);
        // The expected pipe value is 0 in all seven rows, and against 0 QCOMPARE accepts nothing
        // but exactly 0. The flat value 38.2 is computed, so it gets a small tolerance.
        QCOMPARE(heat_flux_pipe_lookup(pipe.arr, pipe.rows, pipe.cols, t, d), pipe_q);
        QVERIFY(std::abs(heat_flux_flat_lookup(flat.arr, flat.rows, flat.cols, t) - flat_q) < 1e-9);
    }

    void interpolation_is_linear()
    {
        // Arguments are the lower x, the wanted x, the upper x, then y at both ends. Halfway from
        // 2 to 4 is 3; the last two lines place x exactly on an end, where the result must be that
        // end's y.
        QCOMPARE(interpolate_linear(0, 5, 10, 2, 4), 3.0);
        QCOMPARE(interpolate_linear(40, 50, 50, 14, 23), 23.0);  // at the upper header: its value
        QCOMPARE(interpolate_linear(-180, -180, -160, 22, 20), 22.0);
    }

    // Every cell of the compiled arrays against the repository's data files; a missing file is a failure.
    void arrays_match_the_data_files_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<QString>("name");
        // In these names the part after "_d_" tells the form: menee is the pipe table up to the
        // limit, bolee the flat row above it.
        QTest::newRow("2 pipe") << 2 << false << QStringLiteral("table_2_outside_bolee_5000_t_polojitelnie_d_menee_1400");
        QTest::newRow("2 flat") << 2 << true << QStringLiteral("table_2_outside_bolee_5000_t_polojitelnie_d_bolee_1400");
        QTest::newRow("3 pipe") << 3 << false << QStringLiteral("table_3_outside_menee_5000_t_polojitelnie_d_menee_1400");
        QTest::newRow("3 flat") << 3 << true << QStringLiteral("table_3_outside_menee_5000_t_polojitelnie_d_bolee_1400");
        QTest::newRow("4 pipe") << 4 << false << QStringLiteral("table_4_inside_bolee_5000_t_polojitelnie_d_menee_1400");
        QTest::newRow("4 flat") << 4 << true << QStringLiteral("table_4_inside_bolee_5000_t_polojitelnie_d_bolee_1400");
        QTest::newRow("5 pipe") << 5 << false << QStringLiteral("table_5_inside_menee_5000_t_polojitelnie_d_menee_1400");
        QTest::newRow("5 flat") << 5 << true << QStringLiteral("table_5_inside_menee_5000_t_polojitelnie_d_bolee_1400");
        QTest::newRow("6 pipe") << 6 << false << QStringLiteral("table_6_outside_t_otricatelnie_d_menee_500");
        QTest::newRow("6 flat") << 6 << true << QStringLiteral("table_6_outside_t_otricatelnie_d_bolee_500");
        QTest::newRow("7 pipe") << 7 << false << QStringLiteral("table_7_inside_t_otricatelnie_d_menee_500");
        QTest::newRow("7 flat") << 7 << true << QStringLiteral("table_7_inside_t_otricatelnie_d_bolee_500");
    }
    void arrays_match_the_data_files()
    {
        QFETCH(int, number);
        QFETCH(bool, flat);
        QFETCH(QString, name);
        // The directory macro must expand to a string literal, because adjacent literals are
        // joined at compile time.
        const QString path = QStringLiteral(CORVANA_DATA_DIR "/heat-flux/sp_61133302012_") + name + QStringLiteral(".csv");
        QFile file(path);
        QVERIFY2(file.open(QFile::ReadOnly | QFile::Text), qPrintable(path + QStringLiteral(": ") + file.errorString()));
        // Dropping empty parts keeps the newline at the end of the file from counting as one more
        // row, which would break the row check below.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const heat_flux_table table = heat_flux_test::standard_table(number, flat);
        // Row and cell counts are compared before indexing, so lines[i] and cells[j] stay in
        // range.
        QCOMPARE(table.rows, lines.size());
        for (int i = 0; i < table.rows; ++i) {
            const QStringList cells = lines[i].trimmed().split(QLatin1Char(','));
            QCOMPARE(table.cols, cells.size());
            // Starts at 0 in both directions, so headers, diameters and the corner cell are
            // compared too. The comparison is plain ==, with no tolerance.
            for (int j = 0; j < table.cols; ++j) {
                bool ok = false;
                const double v = cells[j].toDouble(&ok);
                QVERIFY2(ok, qPrintable(cells[j]));
                QVERIFY2(cell(table, i, j) == v, qPrintable(QStringLiteral("row %1, column %2: %3, file %4")
                                                                .arg(i).arg(j).arg(cell(table, i, j)).arg(v)));
            }
        }
    }
};

// Nothing here needs widgets or a display, so a core application is enough.
QTEST_GUILESS_MAIN(tst_heat_flux)
#include "tst_heat_flux.moc"
