// Painting the inputs under the form's style sheets: the shades the window gives the spin boxes, combo boxes and
// buttons change nothing that is drawn, and painting an input again stores no new picture in the style's cache
// (each paint used to store one, and memory grew over a long session).
#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>

#include <malloc.h>

#include "app/window/mainwindow.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

QList<QWidget *> painted_inputs(const QWidget &w)
{
    QList<QWidget *> inputs;
    for (QWidget *x : w.findChildren<QAbstractSpinBox *>())
        inputs << x;
    for (QWidget *x : w.findChildren<QComboBox *>())
        inputs << x;
    for (QWidget *x : w.findChildren<QPushButton *>())
        inputs << x;
    return inputs;
}

} // namespace

class tst_painting : public QObject
{
    Q_OBJECT

private slots:
    // The window as drawn with the shades and with the application's own shades in their place.
    void shades_change_nothing_drawn_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("at start") << false;
        QTest::newRow("layers chosen by hand") << true;
    }
    void shades_change_nothing_drawn()
    {
        QFETCH(bool, manual);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (manual) {
            choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
            click_button(widget<QAbstractButton>(w, QStringLiteral("chb_ins_vnutrenniy_sloy")));
        }
        settle();
        const QImage with_shades = w.grab().toImage();

        for (QWidget *x : painted_inputs(w)) {
            QPalette p = x->palette();
            const QPalette app = QApplication::palette(x);
            for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow})
                for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    p.setBrush(g, role, app.brush(g, role));
            x->setPalette(p);
        }
        settle();
        QCOMPARE(w.grab().toImage(), with_shades);
    }

    // Heap in use after the inputs have been painted many times over: flat, where each paint of a spin box used
    // to keep a picture of some kilobytes.
    void painting_again_keeps_no_new_pictures()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        const QList<QWidget *> inputs = painted_inputs(w);
        for (QWidget *x : inputs)
            x->repaint();
        settle();
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 20; ++i)
            for (QWidget *x : inputs)
                x->repaint();
        settle();
        const size_t after = mallinfo2().uordblks;
        QVERIFY2(after < before + 256 * 1024,
                 qPrintable(QStringLiteral("grew by %1 KB").arg((qint64(after) - qint64(before)) / 1024)));
    }
};

QTEST_MAIN(tst_painting)
#include "tst_painting.moc"
