/*
 * Checks that the main window starts at its form size and that the four object pictures move
 * between the _100, _200 and _300 tiers as the window is resized. The tier is never asked of the
 * window: shown_tier compares the pixels in the labels with the pictures that put_kartinki_objecta
 * names. resize_to drives the window and shown_tier then reads the outcome, both on the same
 * MainWindow, so a series of steps keeps its history.
 */
#include <QtTest>

#include <QLabel>
#include <QResizeEvent>

#include "app/window/mainwindow.h"
#include "shell/window_sizing.h"

struct MainWindowAccess
{
    // The casts drop a fraction, so this proves the reference size to the whole pixel only.
    static QSize reference(const MainWindow &w)
    {
        return QSize(int(w.MW_Width_global), int(w.MW_Height_global));
    }
};

namespace {

const char *const picture_labels[] = {"img_tip_obj_truboprovod", "img_tip_obj_vozduhovod_krugliy",
                                      "img_tip_obj_vozduhovod_pramougolniy", "img_tip_obj_rezervuar"};
// Entry i belongs to the label at index i above. Both arrays need the same order and four entries,
// as shown_tier counts to 4.
const char *const picture_names[] = {"img_truboprovod", "img_vozduhovod_krugliy", "img_vozduhovod_pramougolniy",
                                     "img_rezervuar"};

// The tier whose pictures all four labels show, or "?" when they match no tier or disagree.
QString shown_tier(MainWindow &w)
{
    QString found = QStringLiteral("?");
    for (const QString &tier : {QStringLiteral("_100"), QStringLiteral("_200"), QStringLiteral("_300")}) {
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            const QPixmap shown =
                w.findChild<QLabel *>(QString::fromLatin1(picture_labels[i]))->pixmap(Qt::ReturnByValue);
            // The expected picture also passes through QPixmap, so both sides have undergone the
            // same conversion before their pixels are compared.
            const QImage expected = QPixmap(put_kartinki_objecta(QString::fromLatin1(picture_names[i]), tier)).toImage();
            // Two null images compare equal, so a null on either side has to be ruled out
            // explicitly.
            if (shown.isNull() || expected.isNull() || shown.toImage() != expected)
                all = false;
        }
        if (all)
            found = tier;
    }
    return found;
}

// Resizes the window as the windowing system would and delivers the resize event.
void resize_to(MainWindow &w, int width, int height)
{
    const QSize old = w.size();
    // A hidden window only marks a resize as pending, hence the event sent by hand below. It
    // carries w.size(), not the arguments, because the minimum size may have clamped them.
    w.resize(width, height);
    QResizeEvent event(w.size(), old);
    QCoreApplication::sendEvent(&w, &event);
}

} // namespace

class tst_sizing_window : public QObject
{
    Q_OBJECT

private slots:
    // ---- the real window (offscreen reports 100 dots per inch: scale below 1.25) ----

    void window_keeps_the_form_size_below_125_percent()
    {
        MainWindow w;
        QCOMPARE(w.size(), QSize(1058, 700));
        QCOMPARE(w.minimumSize(), QSize(1024, 700));
        QCOMPARE(MainWindowAccess::reference(w), QSize(1058, 700));
    }

    void pictures_exist_in_their_sizes_data()
    {
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QSize>("size");
        QTest::newRow("form's") << "" << QSize(92, 94);
        QTest::newRow("_100") << "_100" << QSize(92, 94);
        QTest::newRow("_200") << "_200" << QSize(185, 185);
        QTest::newRow("_300") << "_300" << QSize(276, 276);
    }

    void pictures_exist_in_their_sizes()
    {
        QFETCH(QString, tier);
        QFETCH(QSize, size);
        for (const char *name : picture_names) {
            const QImage picture(put_kartinki_objecta(QString::fromLatin1(name), tier));
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.size(), size);
        }
    }

    void first_show_gives_the_100_pictures()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(shown_tier(w), QStringLiteral("_100"));
    }

    // One window resized step by step, as a user drags its edge; the expected tier after each step.
    void pictures_follow_the_window_size()
    {
        MainWindow w;
        // Neighbouring rows straddle a limit by one pixel: 1482 / 1058 is 1.4008 and gives _300,
        // 1481 gives 1.3998 and _200; 1270 is 1.2004 times and 1269 is 1.1994. The order matters,
        // since the 1040 row expects the tier left by the row before it.
        const struct { int width, height; const char *tier; } steps[] = {
            {1058, 700, "_100"},
            {1482, 980, "_300"},
            {1040, 700, "_300"},   // narrower than the reference: nothing changes
            {1481, 980, "_200"},
            {1058, 1000, "_100"},  // taller only
            {1270, 840, "_200"},
            {1269, 840, "_100"},
            {1600, 1200, "_300"},
            {1100, 750, "_100"},   // back between 1 and 1.2 times the reference
        };
        for (const auto &step : steps) {
            resize_to(w, step.width, step.height);
            QCOMPARE(w.size(), QSize(step.width, step.height));
            QVERIFY2(shown_tier(w) == QLatin1String(step.tier),
                     qPrintable(QString::number(step.width) + "x" + QString::number(step.height)));
        }
    }
};

QTEST_MAIN(tst_sizing_window)
#include "tst_sizing_window.moc"
