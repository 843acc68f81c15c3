// The window as it stands right after start: state fields, visible pages, hidden tab bars and placeholders,
// a clean console, and a close that ends the event loop with 0.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "app/window/zapusk.h"
#include "window_test_support.h"

// Reads window fields that have no public route. The references and layer pointers lead into the
// window itself, so they show its current state and must not outlive it.
struct MainWindowAccess
{
    static const QString &tip_objecta(const MainWindow &w) { return w.tip_objecta; }
    static const QString &razmeshenie_objecta(const MainWindow &w) { return w.razmeshenie_objecta; }
    static const QString &tip_rascheta(const MainWindow &w) { return w.tip_rascheta; }
    static const QString &mestopolojenie_obekta(const MainWindow &w) { return w.mestopolojenie_obekta; }
    static const QString &pokritie(const MainWindow &w) { return w.pokritie; }
    static const QString &avtopodbor(const MainWindow &w) { return w.avtopodbor; }
    static double t_v_global(const MainWindow &w) { return w.t_v_global; }
    // The order of the four values is fixed here and must match the expected list in
    // default_settlement_is_loaded.
    static QVector<double> climate(const MainWindow &w)
    {
        return {w.sp_131_13330_2012_klimatologiya_table31_5, w.sp_131_13330_2012_klimatologiya_table31_12,
                w.sp_131_13330_2012_klimatologiya_table41_5, w.sp_131_13330_2012_klimatologiya_table51_14};
    }
    static QVector<const ins_structure *> layers(const MainWindow &w)
    {
        return {&w.ins_vnutrenniy_sloy_global, &w.ins_sredniy_sloy_global, &w.ins_narujniy_sloy_global};
    }
    static double reference_width(const MainWindow &w) { return w.MW_Width_global; }
    static double reference_height(const MainWindow &w) { return w.MW_Height_global; }
};

namespace {
// A message handler is a plain function pointer and cannot carry state, so the list and the
// handler to call next are kept at file level.
QStringList captured;
QtMessageHandler previous_handler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings and anything more severe are collected; debug and info output does not count
    // against a clean console.
    if (type != QtDebugMsg && type != QtInfoMsg)
        captured << message;
    // Passing each message on keeps the test framework's own output and its handling of fatal
    // messages.
    previous_handler(type, context, message);
}
} // namespace

class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void construction_prints_no_warning()
    {
        captured.clear();
        previous_handler = qInstallMessageHandler(capture);
        {
            // The window lives in its own block so that its destruction also happens while capture
            // is installed; a warning from the destructor fails the test too.
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        // The former handler returns before the verdict, so nothing the check itself reports can
        // end up in the list.
        qInstallMessageHandler(previous_handler);
        QVERIFY2(captured.isEmpty(), qPrintable(captured.join('\n')));
    }

    void window_frame()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Расчет теплоизоляции Corvana 3.062"));
        QCOMPARE(w.size(), QSize(1058, 700));
        QCOMPARE(w.minimumSize(), QSize(1024, 700));
        QCOMPARE(MainWindowAccess::reference_width(w), 1058.0);
        QCOMPARE(MainWindowAccess::reference_height(w), 700.0);
        QCOMPARE(w.styleSheet(), QString());
    }

    void style_sheet_resource_is_a_bare_byte_order_mark()
    {
        MainWindow w; // registers the resources
        QFile f(QStringLiteral(":/qss/style.qss"));
        QVERIFY(f.open(QFile::ReadOnly));
        // The mark is the entire content, so the resource carries no style rules, in line with the
        // empty style sheet that window_frame expects.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"));
    }

    void state_fields_before_any_choice()
    {
        MainWindow w;
        QVERIFY(MainWindowAccess::tip_objecta(w).isEmpty());
        QVERIFY(MainWindowAccess::razmeshenie_objecta(w).isEmpty());
        QVERIFY(MainWindowAccess::tip_rascheta(w).isEmpty());
        QCOMPARE(MainWindowAccess::t_v_global(w), -1000.0);
        QCOMPARE(MainWindowAccess::avtopodbor(w), QStringLiteral("vkluchen"));
        // The passes run by the pipe size refill during construction store only the cover code.
        QCOMPARE(MainWindowAccess::pokritie(w), QStringLiteral("bez_pokritija"));
        // All three layers must start empty, with no name, size code or thickness, and not flagged
        // as found.
        for (const ins_structure *layer : MainWindowAccess::layers(w)) {
            QVERIFY(layer->ins_name.isEmpty());
            QVERIFY(layer->ins_tiporazmer.isEmpty());
            QCOMPARE(layer->ins_tolshina, 0.0);
            QVERIFY(!layer->ins_finded);
        }
    }

    void default_settlement_is_loaded()
    {
        MainWindow w;
        const QString moscow = QStringLiteral("Москва - Московская область");
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), moscow);
        QCOMPARE(w.findChild<QLineEdit *>("lned_mestopolojenie_obekta")->text(), moscow);
        const QVector<double> expected{-26.0, -2.2, 24.5, 5.6};
        QCOMPARE(MainWindowAccess::climate(w), expected);
    }

    void pages_and_placeholders()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each pair is a page stack and the page it must open on. The pages are compared by object
        // name, so reordering the tabs does not disturb the test.
        const QList<QPair<QString, QString>> stacks{{"rascheti_tab", "tab_nptp"},
                                                    {"object_tab", "tab_truboprovod"},
                                                    {"itogi_tab", "tab_5"}};
        for (const auto &stack : stacks) {
            auto *tabs = w.findChild<QTabWidget *>(stack.first);
            QVERIFY(tabs);
            QCOMPARE(tabs->currentWidget()->objectName(), stack.second);
            // isVisible is false for every child of a window that is not shown, so without the
            // show and wait above this would pass whatever the state of the tab bar.
            QVERIFY2(!tabs->findChild<QTabBar *>()->isVisible(), qPrintable(stack.first));
            QVERIFY2(!tabs->isEnabled(), qPrintable(stack.first));
        }
        for (const char *name : {"rw_tip_objecta_spisok", "rw_razmeshenie_objecta_spisok",
                                 "rw_tip_rascheta_spisok_raschetov"})
            QVERIFY2(w.findChild<QLabel *>(name)->isHidden(), name);
        // No method has run: the thickness field and the caption are as the form sets them.
        auto *result = w.findChild<QLabel *>("tolshina_ins_outside_min_1");
        QVERIFY(result);
        QCOMPARE(result->text(), QStringLiteral("55"));
    }

    // QTabWidget changes pages on Ctrl+Tab by itself, even with its tab bar hidden. With Shift
    // held, Qt reports the key as Key_Backtab, hence the different key in the second row.
    void keyboard_cannot_switch_a_page_stack_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        for (const char *stack : {"rascheti_tab", "object_tab", "itogi_tab"}) {
            QTest::newRow(QByteArray(stack) + " ctrl+tab") << stack << int(Qt::ControlModifier) << int(Qt::Key_Tab);
            QTest::newRow(QByteArray(stack) + " ctrl+shift+tab")
                << stack << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Backtab);
        }
    }

    void keyboard_cannot_switch_a_page_stack()
    {
        QFETCH(QString, stack);
        QFETCH(int, modifiers);
        QFETCH(int, key);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *tabs = w.findChild<QTabWidget *>(stack);
        // The stacks start disabled. Left so, the key press would be ignored and the test would
        // pass without proving anything.
        tabs->setEnabled(true);
        QWidget *page = tabs->currentWidget();
        const int start = tabs->currentIndex();
        // a focusable input on the shown page
        QWidget *input = nullptr;
        // Takes the first child that could really hold the focus. isVisibleTo asks whether it
        // would show if the page did.
        for (QWidget *child : page->findChildren<QWidget *>())
            if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(page) && child->isEnabled()) {
                input = child;
                break;
            }
        QVERIFY(input);
        input->setFocus();
        // The key goes to the input, as a user's would; if the input ignores it, the event travels
        // up through the parents and can reach the page stack.
        QTest::keyClick(input, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Focus may move within the page; only the current page has to stay the same.
        QCOMPARE(tabs->currentIndex(), start);
    }

    // A new result text repaints the result, not the whole page stack around it: the captions beside it
    // get no paint event. The layout still follows the text: a longer result gets the room it needs.
    void a_new_result_repaints_the_result_only()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The three choices bring up the calculation whose input t_v_zptp is changed below, so
        // that a new value leads to a new result text.
        window_test::choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        auto *t_v = w.findChild<QDoubleSpinBox *>(QStringLiteral("t_v_zptp"));
        auto *result = w.findChild<QLabel *>(QStringLiteral("tolshina_ins_outside_min_1"));
        auto *caption = w.findChild<QLabel *>(QStringLiteral("lbl_tolshina_caption"));
        auto *layer_caption = w.findChild<QLabel *>(QStringLiteral("lbl_tip_izolyacii"));
        QVERIFY(result && caption && layer_caption && t_v);
        // Paints still pending from the choice are delivered now, before counting starts, or they
        // would be charged to the new result.
        QCoreApplication::processEvents();

        // Counts paint events for each object. Returning false lets every event go on to its
        // receiver, so the window behaves as it would without the filter.
        struct paints : QObject
        {
            QHash<QObject *, int> count;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++count[watched];
                return false;
            }
        } seen;
        // Installed on the application object, the filter sees the events of all widgets, so one
        // counter serves the result and both captions.
        qApp->installEventFilter(&seen);
        const QString before = result->text();
        t_v->setValue(t_v->value() + 40);
        // Layout and painting are deferred to the event loop; the wait gives them time to happen
        // before the counts are read.
        QTest::qWait(50);
        qApp->removeEventFilter(&seen);
        // The text must have changed and the result must have been painted, or the zero counts for
        // the captions would mean nothing. QHash::value gives 0 for a widget that was never
        // counted.
        QVERIFY(result->text() != before);
        QVERIFY(seen.count.value(result) > 0);
        QCOMPARE(seen.count.value(caption), 0);
        QCOMPARE(seen.count.value(layer_caption), 0);

        // A result text far longer than a number: the layout widens the label for it.
        const int narrow = result->width();
        result->setText(QStringLiteral(">300, расчет невозможен"));
        QTest::qWait(50);
        QVERIFY2(result->width() > narrow, qPrintable(QString::number(result->width())));
    }

    // The application set-up turns off the X11 platform's OpenGL integration for the first window (the window
    // draws without it, and loading the driver costs a fifth of the start-up) and takes that back once the
    // window is shown, so that programs started later do not inherit it; a user's own choice is left alone.
    void application_setup_skips_opengl_unless_chosen()
    {
        const bool had_96_dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi);
        // The environment and application attributes belong to the whole process, so they are
        // saved here and put back at the end for the other tests. qgetenv returns an empty array
        // for an unset variable as well as for an empty one, which is why was_set is kept
        // separately.
        const QByteArray saved = qgetenv("QT_XCB_GL_INTEGRATION");
        const bool was_set = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");

        // First case, no choice made: podgotovit_zapusk sets the variable and okno_pokazano
        // removes it again.
        qunsetenv("QT_XCB_GL_INTEGRATION");
        podgotovit_zapusk();
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
        okno_pokazano();
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));

        // Second case: a value that was there beforehand must survive both calls, so okno_pokazano
        // has to tell it from one set by podgotovit_zapusk.
        qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
        podgotovit_zapusk();
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("xcb_egl"));
        okno_pokazano();
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("xcb_egl"));

        if (was_set)
            qputenv("QT_XCB_GL_INTEGRATION", saved);
        else
            qunsetenv("QT_XCB_GL_INTEGRATION");
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, had_96_dpi);
    }

    void closing_the_window_ends_the_loop_with_zero()
    {
        MainWindow w;
        w.show();
        // The timer fires only once exec is running. A direct call to close would come before the
        // loop exists, and nothing would then end it.
        QTimer::singleShot(0, &w, &QWidget::close);
        QCOMPARE(qApp->exec(), 0);
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
