/*
 * Opens compiled-in pictures by resource path and checks that they load, have the expected pixel
 * size and an alpha channel, that hover tiles differ from normal ones and that certain drawings
 * are identical. Each check is a pair: a "_data" slot adds rows of paths, and the slot of the same
 * name without the suffix runs once per row. The rows share nothing but the resource collection
 * registered in initTestCase, so they can run singly.
 */
#include <QtTest>

#include <QImage>
#include <QPixmap>

// Every picture the program loads from ":/images/": the tiles build their paths from the folder,
// the code and "_bw" / "_gb"; the form and the resize handler name the object drawings and the logo.
class tst_resources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the collection before the first path is opened. Without this call the linker
        // may drop the registration if the resources sit in a static library, and the ":/" paths
        // would then not resolve.
        Q_INIT_RESOURCE(resources);
    }

    // Adds 50 rows: 16 tile codes in two states, four objects in four tiers, the logo and the
    // placeholder.
    void picture_loads_at_its_size_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        const struct { const char *folder; QStringList codes; int w, h; } tile_groups[] = {
            {"img_tip_objecta",
             {"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"}, 42, 34},
            {"img_razmeshenie_objecta", {"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"}, 42, 34},
            {"img_tw_rascheti",
             {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"}, 58, 49},
        };
        for (const auto &g : tile_groups) {
            const QString folder = QString::fromLatin1(g.folder);
            for (const QString &code : g.codes) {
                for (const char *state : {"_bw.png", "_gb.png"}) {
                    // The folder name occurs twice, as directory and as file prefix:
                    // ":/images/img_tip_objecta/img_tip_objecta_truboprovod_bw.png".
                    const QString path = QStringLiteral(":/images/") + folder + QLatin1Char('/') + folder
                        + QLatin1Char('_') + code + QLatin1String(state);
                    QTest::newRow(qPrintable(path)) << path << g.w << g.h;
                }
            }
        }

        const struct { const char *suffix; int w, h; } tiers[] = {
            {"", 92, 94}, {"_100", 92, 94}, {"_200", 185, 185}, {"_300", 276, 276}};
        for (const char *object : {"truboprovod", "vozduhovod_krugliy", "vozduhovod_pramougolniy", "rezervuar"}) {
            for (const auto &t : tiers) {
                const QString path = QStringLiteral(":/images/img_object/img_") + QLatin1String(object)
                    + QLatin1String(t.suffix) + QStringLiteral(".png");
                QTest::newRow(qPrintable(path)) << path << t.w << t.h;
            }
        }

        // The logo must fit the header label (at most 80 wide) inside the 85 px bar with its 5 px margins.
        QTest::newRow("logo") << QStringLiteral(":/images/logo/cv_logo_prog.png") << 78 << 72;
        // This picture is listed singly because it is expected in the "_gb" state alone, while the
        // loop above would also ask for "_bw".
        QTest::newRow("method list placeholder")
            << QStringLiteral(":/images/img_tw_rascheti/img_tw_rascheti_spisok_raschetov_gb.png") << 58 << 49;
    }

    void picture_loads_at_its_size()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        const QPixmap pixmap(path);
        // Checked before the size so that a missing file is reported by its path and not as a size
        // mismatch.
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        QCOMPARE(pixmap.size(), QSize(width, height));
        // Tiles and drawings stand on coloured grounds: they need transparency.
        QVERIFY(QImage(path).hasAlphaChannel());
    }

    void tile_hover_picture_differs_from_normal_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::newRow("object") << QStringLiteral(":/images/img_tip_objecta/img_tip_objecta_truboprovod");
        QTest::newRow("placement") << QStringLiteral(":/images/img_razmeshenie_objecta/img_razmeshenie_objecta_v_kanale");
        QTest::newRow("method") << QStringLiteral(":/images/img_tw_rascheti/img_tw_rascheti_zvpdvtz");
    }

    void tile_hover_picture_differs_from_normal()
    {
        QFETCH(QString, stem);
        const QImage normal(stem + QStringLiteral("_bw.png"));
        const QImage hover(stem + QStringLiteral("_gb.png"));
        // Both must be loaded first: a null image differs from a loaded one, so one missing file
        // would pass the comparison below.
        QVERIFY(!normal.isNull() && !hover.isNull());
        QVERIFY(normal != hover);
    }

    // The form's pictures and the "_100" tier are one drawing, so the first resize shows no jump;
    // the pipe and the round duct share their drawing.
    void first_tier_matches_the_form_picture_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        for (const char *object : {"truboprovod", "vozduhovod_krugliy", "vozduhovod_pramougolniy", "rezervuar"}) {
            const QString stem = QStringLiteral(":/images/img_object/img_") + QLatin1String(object);
            QTest::newRow(object) << stem + QStringLiteral(".png") << stem + QStringLiteral("_100.png");
        }
        // "_100" needs no row: both objects' "_100" pictures equal their plain ones above, and the
        // plain ones are compared here.
        for (const char *tier : {"", "_200", "_300"}) {
            QTest::newRow(qPrintable(QStringLiteral("pipe = round duct") + QLatin1String(tier)))
                << QStringLiteral(":/images/img_object/img_truboprovod") + QLatin1String(tier) + QStringLiteral(".png")
                << QStringLiteral(":/images/img_object/img_vozduhovod_krugliy") + QLatin1String(tier)
                    + QStringLiteral(".png");
        }
    }

    void first_tier_matches_the_form_picture()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const QImage ia(a);
        const QImage ib(b);
        // One null check is enough, since a missing second picture fails the comparison; two null
        // images would compare equal.
        QVERIFY(!ia.isNull());
        QCOMPARE(ia, ib);
    }
};

// QPixmap needs a GUI application object, which this macro creates.
QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
