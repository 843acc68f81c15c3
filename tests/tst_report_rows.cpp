/*
 * Table-driven checks compare the text functions of the report with exact expected strings:
 * titles, size lines, layer, glue and tape texts, captions, and the numbered result rows. A slot
 * ending in _data fills a table, and Qt Test then runs the slot of the same name once per table
 * row, where QFETCH reads the inputs and QTEST compares with the named column. The results tests
 * start from one example value, change a few fields for each case, and flatten the returned rows
 * to strings so that number, merging, boldness and cells are compared together. The slots share no
 * state, so each can run alone.
 */
#include <QtTest>

#include "report/report_tables.h"
#include "report_expected.h"

// The report's texts and rows as plain functions. "Сохранить в Word" pressed in the window, with the written
// document read back, is tested in tst_report.

Q_DECLARE_METATYPE(otchet_rezultati)

namespace {

// The literals go through fromUtf8 because layer names may be Cyrillic, as "Своя марка" below. All
// three parameters have the same type, so swapped arguments would compile: the order is name, size
// code, size in millimetres. The last comes without a unit, since tekst_sloya adds " мм" itself.
// Other fields of the structure keep their defaults.
ins_structure sloy(const char *name, const char *kod, const char *mm)
{
    ins_structure s;
    s.ins_name = QString::fromUtf8(name);
    s.ins_tiporazmer = QString::fromUtf8(kod);
    s.ins_tiporazmer_v_mm = QString::fromUtf8(mm);
    return s;
}

// The base case has one layer, at index 0, and a cover. The settings in nastroyki are left at
// their defaults, and the expected rows rely on them: both factors 1, glue and tape on both kinds
// of seam, clips used. Changing a default there changes the expected texts below.
otchet_rezultati rezultati_primer()
{
    otchet_rezultati v;
    v.tolshina_text = QStringLiteral("23.1");
    v.sloi[0] = sloy("Corvana R1", "P-57", "25x57");
    v.rashod_sloev[0] = QStringLiteral("100 м.п.");
    v.pokritie_text = QStringLiteral("Рекомендуется защитное покрытие");
    v.rashod_pokritija = QStringLiteral("33.7 м2");
    v.rashod_kley = QStringLiteral("1.6 л");
    v.rashod_lenta = QStringLiteral("117 м");
    v.rashod_klipsi = QStringLiteral("700 шт.");
    return v;
}

// "row:cell|cell|cell" per written row, '*' after a merged row's number and '!' for bold.
QStringList opisanie(const QVector<stroka_rezultatov> &stroki)
{
    // One string per row keeps a failed list comparison readable: it points at the first row that
    // differs.
    QStringList l;
    for (const stroka_rezultatov &s : stroki) {
        QStringList cells;
        // The '#' marks a cell that holds a real double, so a factor of 1 gives "#1" while the
        // text "1" would give "1". A factor turned into text by mistake therefore fails the test
        // even though it would look the same when read.
        for (const QVariant &v : s.yacheyki)
            cells << (v.userType() == QMetaType::Double ? QStringLiteral("#") + QString::number(v.toDouble()) : v.toString());
        // The row number is the one the row carries, not its place in the list, so blank report
        // rows show up as gaps: 1, 3, 4. A merged bold first row reads "1*!:" followed by its
        // cells.
        l << QString::number(s.nomer) + (s.obedinit ? QStringLiteral("*") : QString()) + (s.jirniy ? QStringLiteral("!") : QString())
                 + QStringLiteral(":") + cells.join(QLatin1Char('|'));
    }
    return l;
}

} // namespace

class tst_report_rows : public QObject
{
    Q_OBJECT

private slots:
    // ---- texts and rows as plain functions ----

    void title_by_method_data()
    {
        // Column names and types must match the QFETCH and QTEST calls of the paired slot. Plain
        // ASCII literals may be streamed into a QString column, because Qt Test converts them.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("title");
        QTest::newRow("nptp") << "nptp" << QStringLiteral("По нормированной плотности теплового потока. СП 61.13330.2012 - п. 6.1");
        QTest::newRow("zptp") << "zptp" << QStringLiteral("По заданной плотности теплового потока. СП 61.13330.2012 - п. 6.2");
        QTest::newRow("pkvvp") << "pkvvp" << QStringLiteral("Для предотвращения конденсации влаги из воздуха на ее поверхности. СП 61.13330.2012 - п. 6.8");
        QTest::newRow("ztnp") << "ztnp" << QStringLiteral("По заданной температуре наружной поверхности. СП 61.13330.2012 - п. 6.7");
        QTest::newRow("zsptv") << "zsptv" << QStringLiteral("По заданному снижению (повышению) температуры вещества, транспортируемого трубопроводами. СП 61.13330.2012 - п. 6.4");
        QTest::newRow("zvpdvtz") << "zvpdvtz" << QStringLiteral("По заданному времени приостановки движения жидкого вещества в трубопроводе в целях предотвращения его замерзания или увеличения вязкости. СП 61.13330.2012 - п. 6.6");
        QTest::newRow("zvonve") << "zvonve" << QStringLiteral("По заданной величине охлаждения (нагревания) вещества, сохраняемого в емкостях. СП 61.13330.2012 - п. 6.3");
        QTest::newRow("pkvvpo") << "pkvvpo" << QStringLiteral("Расчет толщины тепловой изоляции для предотвращения конденсации влаги на внутренних поверхностях объектов, транспортирующих газообразные вещества, содержащие водяные пары. СНиП 2.04.14-88");
        // No method chosen gives an empty title, not a default one.
        QTest::newRow("none") << "" << "";
        // Codes are matched with their case: "NPTP" is unknown although "nptp" has a title, and an
        // unknown code gives an empty string.
        QTest::newRow("unknown") << "NPTP" << "";
    }

    void title_by_method()
    {
        QFETCH(QString, kod);
        QTEST(zagolovok_otcheta(kod), "title");
    }

    void diffusion_resistance_texts_data()
    {
        // The helper has to add the columns "line" and "mu", since the paired slot asks for them
        // by these names.
        report_test::diffusion_resistance_rows();
    }

    void diffusion_resistance_texts()
    {
        QFETCH(QString, line);
        // The result is the factor with its sign and without the μ, for instance "⩾ 10000" for
        // "Corvana R4"; the words before it come from tekst_sloya.
        QTEST(mu_faktor(line), "mu");
    }

    void size_row_texts_data()
    {
        // The comparison is exact, spaces and punctuation included. Only the pipe texts carry a
        // material, so the other objects leave it empty.
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("text");
        QTest::newRow("steel pipe") << "truboprovod" << QStringLiteral("Сталь")
                                    << QStringLiteral("Сталь, диаметр: 50 (57) мм, длина: 100 м");
        // The unit follows the list: the same entry "50 (57)" ends in "дюйма" here and in "мм" for
        // steel.
        QTest::newRow("copper in inches") << "truboprovod" << QStringLiteral("Медь (дюйм)")
                                          << QStringLiteral("Медь (дюйм), диаметр: 50 (57) дюйма, длина: 100 м");
        // Duct sides are converted from metres, 0.6 to 600 mm, while the duct's length and a
        // tank's sizes stay in metres.
        QTest::newRow("rectangular duct") << "vozduhovod_pramougolniy" << QString()
                                          << QStringLiteral("высота:600 мм, ширина: 400 мм, длина: 100 м");
        QTest::newRow("round duct") << "vozduhovod_krugliy" << QString() << QStringLiteral("диаметр:600 мм , длина: 100 м");
        QTest::newRow("tank") << "rezervuar" << QString() << QStringLiteral("высота:3 м, диаметр: 5 м");
        // An empty object type gives an empty text even though the geometry is filled in.
        QTest::newRow("none") << "" << QString() << QString();
    }

    void size_row_texts()
    {
        QFETCH(QString, tip);
        QFETCH(QString, material);
        // The geometry in metres, as the window reads the object page: 600 x 400 mm sides, a 600 mm round duct.
        geometriya_obekta g;
        // The type decides which of the fields below are read, so one filled geometry serves every
        // row. A round duct takes its diameter and length from the pipe's fields. For a pipe the
        // 0.6 m diameter must not show: the chosen list entry is printed as "50 (57)".
        g.tip_objecta = tip;
        g.d_truboprovoda = 0.6;
        g.l_truboprovoda = 100;
        g.h_vozduhovod_pramougolniy = 0.6;
        g.b_vozduhovod_pramougolniy = 0.4;
        g.l_vozduhovod_pramougolniy = 100;
        g.h_rezervuar = 3;
        g.d_rezervuar = 5;
        // An entry of the material's own list.
        QTEST(tekst_razmera(g, material, {QStringLiteral("50 (57)"), true, 57.0, material}), "text");
    }

    // A pipe size of the list prints as the list words it, in inches for copper in inches; a typed text the
    // geometry reads as a size prints that diameter in millimetres, whatever the material; a text that holds
    // no size prints as typed with no unit. Lengths and a tank's sizes print every digit their boxes hold.
    void size_row_of_a_pipe_size_data()
    {
        // Here the size, the list it belongs to and its reading in millimetres vary separately, to
        // show which of them decides the printed number and which the unit.
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("list");   // the material the size list was filled for
        QTest::addColumn<bool>("entry");
        QTest::addColumn<double>("mm");      // read by the geometry; 0: no size
        QTest::addColumn<double>("length");  // the pipe's length or the tank's height and diameter, m
        QTest::addColumn<QString>("text");
        const QString steel = QStringLiteral("Сталь"), inch = QStringLiteral("Медь (дюйм)");
        const QString pipe = QStringLiteral("truboprovod");
        QTest::newRow("steel entry") << pipe << steel << "40 (48,3)" << steel << true << 48.3 << 100.0
                                     << QStringLiteral("Сталь, диаметр: 40 (48,3) мм, длина: 100 м");
        // The reading of 12 mm differs on purpose from the 12,7 in the entry, so the row fails if
        // a list entry is printed from its diameter instead of its own wording.
        QTest::newRow("inch entry") << pipe << inch << "1/2 (12,7)" << inch << true << 12.0 << 100.0
                                    << QStringLiteral("Медь (дюйм), диаметр: 1/2 (12,7) дюйма, длина: 100 м");
        // A typed size is printed from its reading: "2e2" becomes 200, and in the next row "+57,3"
        // loses its plus and gets a decimal point.
        QTest::newRow("typed exponent form") << pipe << steel << "2e2" << steel << false << 200.0 << 100.0
                                             << QStringLiteral("Сталь, диаметр: 200 мм, длина: 100 м");
        QTest::newRow("typed plus and comma") << pipe << steel << "+57,3" << steel << false << 57.3 << 100.0
                                              << QStringLiteral("Сталь, диаметр: 57.3 мм, длина: 100 м");
        // This has the form of a list entry but is not one, so only the diameter read from it, 58,
        // is printed.
        QTest::newRow("typed steel form") << pipe << steel << "50 (58)" << steel << false << 58.0 << 100.0
                                          << QStringLiteral("Сталь, диаметр: 58 мм, длина: 100 м");
        // Inches belong to list entries only; a typed 30 is a millimetre size even while the inch
        // list is shown.
        QTest::newRow("typed under inches is read in mm") << pipe << inch << "30" << inch << false << 30.0 << 100.0
                                                          << QStringLiteral("Медь (дюйм), диаметр: 30 мм, длина: 100 м");
        // Formatting with the default six significant digits would give 57.1235, so this row
        // guards the full precision.
        QTest::newRow("typed many digits") << pipe << steel << "57.123456789" << steel << false << 57.123456789 << 100.0
                                           << QStringLiteral("Сталь, диаметр: 57.123456789 мм, длина: 100 м");
        QTest::newRow("no size") << pipe << steel << "abc" << steel << false << 0.0 << 100.0
                                 << QStringLiteral("Сталь, диаметр: abc, длина: 100 м");
        // The text is a valid number, yet it comes with no size read, so it is repeated as typed
        // and gets neither unit.
        QTest::newRow("no size under inches") << pipe << inch << "1e-300" << inch << false << 0.0 << 100.0
                                              << QStringLiteral("Медь (дюйм), диаметр: 1e-300, длина: 100 м");
        // The unit is the list's: an inch entry stays in inches under a material text that names none.
        QTest::newRow("inch entry under a typed material")
            << pipe << QStringLiteral("Медь (дюйм)x") << "1/4 (6,35)" << inch << true << 6.35 << 100.0
            << QStringLiteral("Медь (дюйм)x, диаметр: 1/4 (6,35) дюйма, длина: 100 м");
        // The reverse of the row above: the material text contains "(дюйм)", but the entry comes
        // from the steel list and stays in millimetres. Looking for the word in the material text
        // would break this case.
        QTest::newRow("steel entry under a typed material")
            << pipe << QStringLiteral("Медь (дюйм)x") << "50 (57)" << steel << true << 57.0 << 100.0
            << QStringLiteral("Медь (дюйм)x, диаметр: 50 (57) мм, длина: 100 м");
        // With six significant digits this length would print as 123457.
        QTest::newRow("length of seven digits") << pipe << steel << "40 (48,3)" << steel << true << 48.3 << 123456.7
                                                << QStringLiteral("Сталь, диаметр: 40 (48,3) мм, длина: 123456.7 м");
        QTest::newRow("tank of seven digits") << "rezervuar" << QString() << QString() << QString() << false << 0.0 << 12345.67
                                              << QStringLiteral("высота:12345.67 м, диаметр: 12345.67 м");
    }
    void size_row_of_a_pipe_size()
    {
        QFETCH(QString, tip);
        QFETCH(QString, material);
        QFETCH(QString, size);
        QFETCH(QString, list);
        QFETCH(bool, entry);
        QFETCH(double, mm);
        QFETCH(double, length);
        geometriya_obekta g;
        g.tip_objecta = tip;
        // The geometry holds metres, as the window fills it, while the columns and razmer.d_mm are
        // in millimetres.
        g.d_truboprovoda = mm / 1000;
        g.l_truboprovoda = length;
        // Height and diameter take the same number, so one length column serves both pipes and
        // tanks.
        g.h_rezervuar = length;
        g.d_rezervuar = length;
        // The initialiser follows the order of the members: text, whether it is a list entry, the
        // diameter read, the material of the list. The diameter starts empty.
        razmer_trubi razmer{size, entry, std::nullopt, list};
        // Zero in the table means that no size was read. The optional must then stay empty,
        // because a stored 0 would be a diameter and not the absence of one.
        if (mm != 0)
            razmer.d_mm = mm;
        QTEST(tekst_razmera(g, material, razmer), "text");
    }

    // Sides and diameters typed in whole millimetres come back in the size row as typed, every digit and
    // without an exponent, also where the metres times 1000 carry binary noise (1024195 mm / 1000 * 1000).
    void size_row_prints_millimetres_as_typed()
    {
        // The last value is the one that default formatting would turn into "1e+08"; the
        // seven-digit ones would lose digits at six significant places.
        const QVector<QPair<double, QString>> cases = {
            {10.0, "10"}, {600.0, "600"}, {1001.0, "1001"}, {1024195.0, "1024195"}, {1024205.0, "1024205"},
            {99999999.0, "99999999"}, {1e8, "100000000"}};
        // A failed QCOMPARE leaves the whole slot, so later values are not tried; the failure
        // message shows the text and with it the value concerned.
        for (const auto &c : cases) {
            const double mm = c.first;
            geometriya_obekta duct;
            duct.tip_objecta = QStringLiteral("vozduhovod_pramougolniy");
            duct.h_vozduhovod_pramougolniy = mm / 1000;
            duct.b_vozduhovod_pramougolniy = mm / 1000;
            duct.l_vozduhovod_pramougolniy = 100;
            // A duct needs neither a material nor a pipe size, so both are passed empty. Height
            // and width are equal, so both conversions are checked with each value.
            QCOMPARE(tekst_razmera(duct, QString(), {}),
                     QStringLiteral("высота:") + c.second + QStringLiteral(" мм, ширина: ") + c.second
                         + QStringLiteral(" мм, длина: 100 м"));
            // A separate geometry with only the pipe fields set shows that the round duct does not
            // depend on the rectangular ones.
            geometriya_obekta round;
            round.tip_objecta = QStringLiteral("vozduhovod_krugliy");
            round.d_truboprovoda = mm / 1000;
            round.l_truboprovoda = 100;
            QCOMPARE(tekst_razmera(round, QString(), {}),
                     QStringLiteral("диаметр:") + c.second + QStringLiteral(" мм , длина: 100 м"));
        }
    }

    void placement_and_type_texts()
    {
        QCOMPARE(tekst_raspolojeniya(QStringLiteral("na_ulice")), QStringLiteral("На улице"));
        QCOMPARE(tekst_raspolojeniya(QStringLiteral("v_pomeshenii")), QStringLiteral("В помещении"));
        QCOMPARE(tekst_raspolojeniya(QStringLiteral("v_tonnele")), QStringLiteral("В тоннеле"));
        QCOMPARE(tekst_raspolojeniya(QStringLiteral("v_kanale")), QStringLiteral("В канале"));
        // An empty code gives an empty text.
        QCOMPARE(tekst_raspolojeniya(QString()), QString());
        QCOMPARE(tekst_tipa_obekta(QStringLiteral("truboprovod")), QStringLiteral("Трубопровод"));
        // Both duct shapes share one word; the shape shows only in the size row, as two sides or a
        // diameter.
        QCOMPARE(tekst_tipa_obekta(QStringLiteral("vozduhovod_pramougolniy")), QStringLiteral("Воздуховод"));
        QCOMPARE(tekst_tipa_obekta(QStringLiteral("vozduhovod_krugliy")), QStringLiteral("Воздуховод"));
        QCOMPARE(tekst_tipa_obekta(QStringLiteral("rezervuar")), QStringLiteral("Резервуар"));
        QCOMPARE(tekst_tipa_obekta(QStringLiteral("x")), QString());
    }

    void glue_and_tape_descriptions()
    {
        // The flags are area, longitudinal seams, cross seams, and the parts are printed in that
        // order, joined by commas.
        QCOMPARE(tekst_kleya(false, true, true), QStringLiteral("продольные швы, поперечные швы"));
        QCOMPARE(tekst_kleya(true, true, true), QStringLiteral("по площади, продольные швы, поперечные швы"));
        QCOMPARE(tekst_kleya(false, false, true), QStringLiteral("поперечные швы"));
        // With no flag set, glue says "не предусмотрено", while tape below gives an empty string.
        // The results rows depend on this difference.
        QCOMPARE(tekst_kleya(false, false, false), QStringLiteral("не предусмотрено"));
        QCOMPARE(tekst_lenti(true, true), QStringLiteral("продольные швы, поперечные швы"));
        QCOMPARE(tekst_lenti(false, false), QString());
        // The layer text has two lines: name, code and millimetres, then the diffusion factor
        // passed in by the caller.
        QCOMPARE(tekst_sloya(sloy("Corvana R4", "P-57", "25x57"), mu_faktor(QStringLiteral("Corvana R4"))),
                 QStringLiteral("Corvana R4 P-57 (25x57 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 10000"));
        // A line without a known factor is passed an empty string and keeps the words up to "μ "
        // with the trailing space.
        QCOMPARE(tekst_sloya(sloy("Своя марка", "13", "13"), QString()),
                 QStringLiteral("Своя марка 13 (13 мм)\nК-т сопротивления диффузии водяного пара μ "));
    }

    void results_rows_data()
    {
        // A column of this type works only because the type is declared to Qt's meta-type system
        // at the top.
        QTest::addColumn<otchet_rezultati>("v");
        // The count includes blank rows, which the list of written rows leaves out. In these cases
        // it is 9, plus one for each layer, plus one for a cover: the example gives 9 + 1 + 1 =
        // 11, with rows 2, 5 and 7 blank.
        QTest::addColumn<int>("kolvo");
        QTest::addColumn<QStringList>("stroki");

        const QString sloy1 = QStringLiteral("Corvana R1 P-57 (25x57 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 4500");
        // The accessory rows are kept without numbers, since their place depends on how many
        // layers and covers stand above them; each case puts its own number in front.
        const QStringList hvost = {
            QStringLiteral("Клей Corvana|Склеивание: продольные швы, поперечные швы|1.6 л"),
            QStringLiteral("Лента Corvana|Склеивание: продольные швы, поперечные швы|117 м"),
            QStringLiteral("Клипсы|Использовать|700 шт."),
        };
        // The rows of the example up to the accessory factor.
        const QStringList primer_do_aksessuarov = {
            QStringLiteral("1*!:Расчетная толщина теплоизоляции|23.1 мм"),
            QStringLiteral("3*:Коэффициент запаса на расход теплоизоляции и покрытия|#1"),
            QStringLiteral("4:Внутренний слой|") + sloy1 + QStringLiteral("|100 м.п."),
            QStringLiteral("6:Покрытие|Рекомендуется защитное покрытие|33.7 м2"),
            QStringLiteral("8*:Коэффициент запаса на расход аксессуаров для монтажа|#1")};
        // Streaming v into a table row stores a copy, so the same variable can be changed for the
        // next case without touching the rows already added.
        otchet_rezultati v = rezultati_primer();
        QTest::newRow("one layer and a cover: 11 rows")
            << v << 11
            << primer_do_aksessuarov + QStringList{QStringLiteral("9:") + hvost[0], QStringLiteral("10:") + hvost[1],
                                                   QStringLiteral("11:") + hvost[2]};

        v = rezultati_primer();
        // The layer and cover quantities stay filled in, so this case shows that the layer itself
        // and the cover's text decide whether a row exists. The blank rows after both groups
        // remain: after row 3 the next written one is 6.
        v.sloi[0].clear();
        v.pokritie_text.clear();
        // This text is printed as it is, whereas the numeric "23.1" gets " мм" added.
        v.tolshina_text = QStringLiteral(">300, расчет невозможен");
        v.nastroyki.kt_zapasa_ti_pokr = 1.25;
        v.nastroyki.kt_zapasa_akses = 1.5;
        QTest::newRow("no layer, empty cover text: 9 rows")
            << v << 9
            << QStringList{QStringLiteral("1*!:Расчетная толщина теплоизоляции|>300, расчет невозможен"),
                           QStringLiteral("3*:Коэффициент запаса на расход теплоизоляции и покрытия|#1.25"),
                           QStringLiteral("6*:Коэффициент запаса на расход аксессуаров для монтажа|#1.5"),
                           QStringLiteral("7:") + hvost[0], QStringLiteral("8:") + hvost[1], QStringLiteral("9:") + hvost[2]};

        // The index fixes the caption: 0 is inner, 1 middle, 2 outer. Each quantity is taken from
        // the same index as its layer.
        v = rezultati_primer();
        v.sloi[1] = sloy("Corvana L3", "13", "13");
        v.sloi[2] = sloy("Corvana L3 VSA", "10", "10");
        v.rashod_sloev[1] = QStringLiteral("4.2 м2");
        v.rashod_sloev[2] = QStringLiteral("4.9 м2");
        QStringList tri = {
            QStringLiteral("1*!:Расчетная толщина теплоизоляции|23.1 мм"),
            QStringLiteral("3*:Коэффициент запаса на расход теплоизоляции и покрытия|#1"),
            QStringLiteral("4:Внутренний слой|") + sloy1 + QStringLiteral("|100 м.п."),
            QStringLiteral("5:Средний слой|Corvana L3 13 (13 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 4000|4.2 м2"),
            QStringLiteral("6:Наружный слой|Corvana L3 VSA 10 (10 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 9000|4.9 м2"),
            QStringLiteral("8:Покрытие|Рекомендуется защитное покрытие|33.7 м2"),
            QStringLiteral("10*:Коэффициент запаса на расход аксессуаров для монтажа|#1"),
            QStringLiteral("11:") + hvost[0], QStringLiteral("12:") + hvost[1], QStringLiteral("13:") + hvost[2]};
        QTest::newRow("three layers and a cover: 13 rows") << v << 13 << tri;

        // Only the inner layer goes. The others keep their captions, since these follow the index
        // and not the order of appearance, but they move up to rows 4 and 5, and the total drops
        // from 13 to 12.
        v.sloi[0].clear();
        tri = QStringList{
            QStringLiteral("1*!:Расчетная толщина теплоизоляции|23.1 мм"),
            QStringLiteral("3*:Коэффициент запаса на расход теплоизоляции и покрытия|#1"),
            QStringLiteral("4:Средний слой|Corvana L3 13 (13 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 4000|4.2 м2"),
            QStringLiteral("5:Наружный слой|Corvana L3 VSA 10 (10 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 9000|4.9 м2"),
            QStringLiteral("7:Покрытие|Рекомендуется защитное покрытие|33.7 м2"),
            QStringLiteral("9*:Коэффициент запаса на расход аксессуаров для монтажа|#1"),
            QStringLiteral("10:") + hvost[0], QStringLiteral("11:") + hvost[1], QStringLiteral("12:") + hvost[2]};
        QTest::newRow("middle and outer only: rows 4 and 5") << v << 12 << tri;

        v = rezultati_primer();
        // An empty quantity text removes the glue row even though gluing is switched on below. The
        // count stays 11, so tape and clips take rows 9 and 10 and row 11 is left blank.
        v.rashod_kley.clear();
        // Clips that are switched off keep their row and quantity; only the middle cell changes to
        // "Не использовать".
        v.nastroyki.klipsi_ispolzovat = false;
        v.nastroyki.kley_ploshad = true;
        // With no seams the tape description is empty, which leaves "Склеивание: " with its
        // trailing space.
        v.nastroyki.lenta_prod = v.nastroyki.lenta_poper = false;
        QTest::newRow("empty glue text: tape and clips move up, last row stays empty")
            << v << 11
            << primer_do_aksessuarov + QStringList{QStringLiteral("9:Лента Corvana|Склеивание: |117 м"),
                                                   QStringLiteral("10:Клипсы|Не использовать|700 шт.")};
    }

    void results_rows()
    {
        QFETCH(otchet_rezultati, v);
        // The count needs its own check because a blank row at the end cannot be seen in the list
        // of written rows.
        QTEST(kolvo_strok_rezultatov(v), "kolvo");
        QTEST(opisanie(stroki_rezultatov(v)), "stroki");
    }

    // Form captions become plain text for the report.
    void caption_without_markup_data()
    {
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("flat heat flux") << QStringLiteral("Плотность теплового потока, Вт/м<sup>2</sup>")
                                        << QStringLiteral("Плотность теплового потока, Вт/м²");
        QTest::newRow("the form's first caption") << QStringLiteral("Плотность теплового потока, Вт/м(м<sup>2</sup>)")
                                                  << QStringLiteral("Плотность теплового потока, Вт/м(м²)");
        QTest::newRow("plain text unchanged") << QStringLiteral("Плотность теплового потока, Вт/м")
                                              << QStringLiteral("Плотность теплового потока, Вт/м");
        // The subscript tags go but their content stays, as the asterisk shows.
        QTest::newRow("subscript tag dropped") << QStringLiteral("Коэффициент теплоотдачи, Вт/(м<sup>2</sup><sub>*</sub>°С)")
                                               << QStringLiteral("Коэффициент теплоотдачи, Вт/(м²*°С)");
        QTest::newRow("upper-case tags, cube") << QStringLiteral("м<SUP>3</SUP>/ч") << QStringLiteral("м³/ч");
        // The minus sign is raised together with the digit.
        QTest::newRow("negative power") << QStringLiteral("10<sup>-6</sup>") << QStringLiteral("10⁻⁶");
        // Content that is not a number is kept at normal height, so no letters are lost.
        QTest::newRow("raised word keeps its letters") << QStringLiteral("t<sup>max</sup>") << QStringLiteral("tmax");
        QTest::newRow("document frame") << QStringLiteral("<html><head/><body><p>Расчетная толщина теплоизоляции, мм</p></body></html>")
                                        << QStringLiteral("Расчетная толщина теплоизоляции, мм");
        // Simply dropping the tag would join the two words it separates.
        QTest::newRow("line break becomes a space") << QStringLiteral("Наружный диаметр<br>трубопровода, мм")
                                                    << QStringLiteral("Наружный диаметр трубопровода, мм");
        QTest::newRow("entities") << QStringLiteral("a &lt; b &amp;&amp; c &gt; &quot;d&quot;")
                                  << QStringLiteral("a < b && c > \"d\"");
        // Removing everything between '<' and '>' would leave only "t  2" here, so a bare
        // comparison sign must not be taken for the start of a tag.
        QTest::newRow("comparison signs are no tags") << QStringLiteral("t < 5, q > 2") << QStringLiteral("t < 5, q > 2");
        QTest::newRow("empty") << QString() << QString();
    }

    void caption_without_markup()
    {
        QFETCH(QString, podpis);
        QTEST(tekst_bez_razmetki(podpis), "tekst");
    }

    // ---- through the window ----
};

// This main creates a QCoreApplication and no window system connection, so the tests need no
// display; a slot that created a widget would not work here. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_report_rows)
#include "tst_report_rows.moc"
