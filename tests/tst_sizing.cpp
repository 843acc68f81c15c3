/*
 * Checks three pure calculations with tables of inputs and expected results: the window rule
 * chosen from the screen's dots per inch, the picture tier chosen from the window size, and the
 * resource path built from a drawing name and a tier. The rows sit on and just beside the limits,
 * so a shifted limit or a strict comparison in place of an inclusive one makes a row fail. No
 * window is created and no picture is opened.
 */
#include <QtTest>

#include "shell/window_sizing.h"

// The window's size rules and picture tiers as plain functions. What the window does with them is tested
// in tst_sizing_window.

Q_DECLARE_METATYPE(okno_po_dpi)

class tst_sizing : public QObject
{
    Q_OBJECT

private slots:
    // The scale is dpi / 96. The rule changes at 1.25 (120 / 96) and at 1.5 (144 / 96), both
    // inclusive; 119 and 143 lie just below.
    void dpi_rule_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<okno_po_dpi>("rule");
        QTest::newRow("96 keeps the form's size") << 96.0 << 1.0 << okno_po_dpi::ostavit;
        QTest::newRow("100 (offscreen) keeps it") << 100.0 << 100.0 / 96 << okno_po_dpi::ostavit;
        QTest::newRow("119 keeps it") << 119.0 << 119.0 / 96 << okno_po_dpi::ostavit;
        QTest::newRow("120 resizes") << 120.0 << 1.25 << okno_po_dpi::razmer_1200x700;
        QTest::newRow("143 resizes") << 143.0 << 143.0 / 96 << okno_po_dpi::razmer_1200x700;
        QTest::newRow("144 sets the minimum") << 144.0 << 1.5 << okno_po_dpi::minimum_1200x700;
        QTest::newRow("192 sets the minimum") << 192.0 << 2.0 << okno_po_dpi::minimum_1200x700;
        QTest::newRow("72 keeps it") << 72.0 << 0.75 << okno_po_dpi::ostavit;
    }

    void dpi_rule()
    {
        QFETCH(double, dpi);
        QFETCH(double, scale);
        QFETCH(okno_po_dpi, rule);
        QCOMPARE(masshtab_ekrana(dpi), scale);
        // Feeds in the computed scale, not the table's, so the two functions are tested as a
        // chain.
        QCOMPARE(pravilo_okna_po_masshtabu(masshtab_ekrana(dpi)), rule);
    }

    // Width and height must both reach a factor of the reference: 1.4 for "_300", 1.2 for "_200",
    // 1 for "_100"; otherwise the tier is empty. For 1058 the limits are 1481.2 and 1269.6, hence
    // 1482 against 1481 and 1270 against 1269.
    void picture_tier_data()
    {
        QTest::addColumn<int>("ref_w");
        QTest::addColumn<int>("ref_h");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("tier");
        // Reference 1058 x 700 (96 dots per inch).
        QTest::newRow("96: 1482x980 largest") << 1058 << 700 << 1482 << 980 << "_300";
        QTest::newRow("96: 1481x980 width just below 1.4") << 1058 << 700 << 1481 << 980 << "_200";
        QTest::newRow("96: 1270x840 middle") << 1058 << 700 << 1270 << 840 << "_200";
        QTest::newRow("96: 1269x840 small") << 1058 << 700 << 1269 << 840 << "_100";
        QTest::newRow("96: reference itself") << 1058 << 700 << 1058 << 700 << "_100";
        QTest::newRow("96: taller only") << 1058 << 700 << 1058 << 1000 << "_100";
        QTest::newRow("96: narrower than reference") << 1058 << 700 << 1040 << 700 << "";
        QTest::newRow("96: narrower but tall") << 1058 << 700 << 1040 << 1000 << "";
        QTest::newRow("96: wide but 1 pixel low") << 1058 << 700 << 1600 << 699 << "";
        // Reference 1200 x 700 (120 dots per inch and more): equality counts.
        QTest::newRow("120: exactly 1.4") << 1200 << 700 << 1680 << 980 << "_300";
        QTest::newRow("120: exactly 1.2") << 1200 << 700 << 1440 << 840 << "_200";
        QTest::newRow("120: 1 pixel below 1.2") << 1200 << 700 << 1439 << 840 << "_100";
        // The width is exactly 1.4 times the reference, but 979 is below 980, so the lower side
        // decides.
        QTest::newRow("120: 1 pixel below 1.4") << 1200 << 700 << 1680 << 979 << "_200";
    }

    void picture_tier()
    {
        QFETCH(int, ref_w);
        QFETCH(int, ref_h);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, tier);
        // The function takes height before width, unlike the table's columns. All four are int, so
        // a swap would compile unnoticed.
        QCOMPARE(tier_kartinok(h, w, ref_h, ref_w), tier);
    }

    void picture_paths_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("path");
        QTest::newRow("pipe 300") << "img_truboprovod" << "_300" << ":/images/img_object/img_truboprovod_300.png";
        QTest::newRow("tank 100") << "img_rezervuar" << "_100" << ":/images/img_object/img_rezervuar_100.png";
        // An empty tier adds nothing between the name and ".png".
        QTest::newRow("form's picture") << "img_vozduhovod_krugliy" << ""
                                        << ":/images/img_object/img_vozduhovod_krugliy.png";
    }

    void picture_paths()
    {
        QFETCH(QString, base);
        QFETCH(QString, tier);
        QFETCH(QString, path);
        QCOMPARE(put_kartinki_objecta(base, tier), path);
    }
};

// A core application is enough for plain functions; a test using widgets or pixmaps would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_sizing)
#include "tst_sizing.moc"
