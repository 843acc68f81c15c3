/*
 * Builds real MainWindow objects and checks which method page, object page and orientation row
 * they show for given object and method codes. The table-driven tests write a code straight into
 * the window, call the one setter concerned and read the result from the widgets, with a fresh
 * window for each row so that nothing carries over. The tile tests go through clicks instead and
 * depend on state carrying over from one choice to the next. Widgets are found by object name, so
 * renaming one in the form breaks the lookups here.
 */
#include <QtTest>

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "app/window/mainwindow.h"
#include "window_test_support.h"
#include "shell/wizard_rules.h"

// Forwards to the window's fields and setters. Writing a code through it does not switch a page by
// itself: the tests write the code first and then call the matching setter, which reads it.
struct MainWindowAccess
{
    static void set_tip_objecta(MainWindow &w, const QString &code) { w.tip_objecta = code; }
    static void set_tip_rascheta(MainWindow &w, const QString &code) { w.tip_rascheta = code; }
    static void set_rascheti_tab(MainWindow &w) { w.set_rascheti_tab(); }
    static void set_object_rascheta_tab(MainWindow &w) { w.set_object_rascheta_tab(); }
    static void set_raspolojenie_objecta(MainWindow &w) { w.set_raspolojenie_objecta(); }
};

using namespace window_test;

namespace {

// The five method pages with an orientation row.
const QStringList orientation_pages = {"nptp", "zptp", "ztnp", "pkvvp", "zsptv"};
// Three captions serve four object types, because both duct shapes share the duct text.
const QString caption_pipe = QStringLiteral("Расположение трубопровода");
const QString caption_duct = QStringLiteral("Расположение воздуховода");
const QString caption_tank = QStringLiteral("Расположение резервуара");

// Returns the object name of the page in front, so the tests compare names and not positions. The
// stack must name an existing QTabWidget, as the lookup result is used unchecked.
QString current_page(MainWindow &w, const char *stack)
{
    return w.findChild<QTabWidget *>(QString::fromLatin1(stack))->currentWidget()->objectName();
}

// The page argument is the bare method code, without the "tab_" prefix that the page names carry.
// It must be one of orientation_pages.
QLabel *caption(MainWindow &w, const QString &page)
{
    return w.findChild<QLabel *>(QStringLiteral("lbl_raspolojenie_") + page);
}

QRadioButton *gorizontalnoe(MainWindow &w, const QString &page)
{
    return w.findChild<QRadioButton *>(QStringLiteral("rb_raspolojenie_truboprovoda_gorizontalnoe_") + page);
}

QRadioButton *vertikalnoe(MainWindow &w, const QString &page)
{
    return w.findChild<QRadioButton *>(QStringLiteral("rb_raspolojenie_truboprovoda_vertikalnoe_") + page);
}

} // namespace

class tst_pages : public QObject
{
    Q_OBJECT

private slots:
    // From the page of "zvonve": a method code shows its page, any other text keeps the page shown.
    void method_page_per_code_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("index");
        // The order matters: the loop index becomes the expected tab index, so "nptp" must sit at
        // 0, "zvonve" at 6 and "pkvvpo" at 7. Moving a tab in the form means moving its code here.
        const QStringList codes = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
        for (int i = 0; i < codes.size(); ++i)
            QTest::newRow(qPrintable(codes[i])) << codes[i] << QStringLiteral("tab_") + codes[i] << i;
        // 6 is the place of "zvonve" in the list above, the page the test body switches to before
        // it applies the row's code.
        QTest::newRow("empty keeps the page") << "" << "tab_zvonve" << 6;
        // Were codes matched without regard to case, this row would land on tab_nptp at index 0.
        QTest::newRow("upper case keeps the page") << "NPTP" << "tab_zvonve" << 6;
        QTest::newRow("object code keeps the page") << "truboprovod" << "tab_zvonve" << 6;
    }

    void method_page_per_code()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(int, index);
        MainWindow w;
        // A new window already stands on the first page. Moving to "zvonve" before trying the code
        // tells "keeps the page" apart from "falls back to the first page", which would look alike
        // from the start page.
        QCOMPARE(current_page(w, "rascheti_tab"), QStringLiteral("tab_nptp"));
        MainWindowAccess::set_tip_rascheta(w, QStringLiteral("zvonve"));
        MainWindowAccess::set_rascheti_tab(w);
        MainWindowAccess::set_tip_rascheta(w, code);
        MainWindowAccess::set_rascheti_tab(w);
        QCOMPARE(current_page(w, "rascheti_tab"), page);
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("rascheti_tab"))->currentIndex(), index);
    }

    void object_page_per_code_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("pipeline") << "truboprovod" << "tab_truboprovod";
        QTest::newRow("rectangular duct") << "vozduhovod_pramougolniy" << "tab_vozduhovod_pramougolniy";
        QTest::newRow("round duct") << "vozduhovod_krugliy" << "tab_vozduhovod_krugliy";
        QTest::newRow("tank") << "rezervuar" << "tab_rezervuar";
        QTest::newRow("empty keeps the page") << "" << "tab_vozduhovod_krugliy";
        // "nptp" is a valid method code, so this row also shows that the object setter does not
        // react to codes of the other kind.
        QTest::newRow("unknown keeps the page") << "nptp" << "tab_vozduhovod_krugliy";
    }

    void object_page_per_code()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        MainWindow w;
        QCOMPARE(current_page(w, "object_tab"), QStringLiteral("tab_truboprovod"));
        // The round duct is not the start page, so a row that expects the page to be kept cannot
        // pass through a reset to the pipeline page.
        MainWindowAccess::set_tip_objecta(w, QStringLiteral("vozduhovod_krugliy"));
        MainWindowAccess::set_object_rascheta_tab(w);
        MainWindowAccess::set_tip_objecta(w, code);
        MainWindowAccess::set_object_rascheta_tab(w);
        QCOMPARE(current_page(w, "object_tab"), page);
    }

    void orientation_row_per_object_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("pipeline") << "truboprovod" << caption_pipe << false;
        QTest::newRow("rectangular duct") << "vozduhovod_pramougolniy" << caption_duct << false;
        QTest::newRow("round duct") << "vozduhovod_krugliy" << caption_duct << false;
        QTest::newRow("tank") << "rezervuar" << caption_tank << true;
    }

    void orientation_row_per_object()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(bool, vertical);
        MainWindow w;
        QList<QSignalSpy *> spies;
        for (const QString &page : orientation_pages) {
            // The spies are attached before the setter runs, two for each page, so that a release
            // during the change would be counted.
            spies << new QSignalSpy(vertikalnoe(w, page), &QRadioButton::released);
            spies << new QSignalSpy(gorizontalnoe(w, page), &QRadioButton::released);
        }
        MainWindowAccess::set_tip_objecta(w, object);
        MainWindowAccess::set_raspolojenie_objecta(w);
        for (const QString &page : orientation_pages) {
            QCOMPARE(caption(w, page)->text(), text);
            // One flag drives both buttons: for the tank the horizontal one is disabled and
            // unchecked and the vertical one checked. For the other objects the horizontal one is
            // checked, which relies on the fresh window; after a tank it would stay unchecked, as
            // tank_then_pipeline shows.
            QCOMPARE(own_enabled(gorizontalnoe(w, page)), !vertical);
            QCOMPARE(gorizontalnoe(w, page)->isChecked(), !vertical);
            QCOMPARE(vertikalnoe(w, page)->isChecked(), vertical);
            QVERIFY(own_enabled(vertikalnoe(w, page)));
        }
        // A check state set by the program reports no release, so it starts no recalculation.
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->count(), 0);
        // The spies have no parent object, so the test deletes them itself once the checks are
        // through.
        qDeleteAll(spies);
    }

    void no_object_type_touches_nothing()
    {
        MainWindow w;
        // "x" is a text no object type has as its caption, so finding it again afterwards proves
        // that the setter did not write the label, not even with the same text.
        for (const QString &page : orientation_pages)
            caption(w, page)->setText(QStringLiteral("x"));
        MainWindowAccess::set_tip_objecta(w, QString());
        MainWindowAccess::set_raspolojenie_objecta(w);
        MainWindowAccess::set_tip_objecta(w, QStringLiteral("nptp"));
        MainWindowAccess::set_raspolojenie_objecta(w);
        for (const QString &page : orientation_pages) {
            QCOMPARE(caption(w, page)->text(), QStringLiteral("x"));
            QVERIFY(gorizontalnoe(w, page)->isChecked());
            QVERIFY(own_enabled(gorizontalnoe(w, page)));
        }
    }

    // Through the tiles: a tank forces the vertical orientation; a pipeline after it enables the horizontal
    // button again but leaves the vertical one checked.
    void tank_then_pipeline()
    {
        MainWindow w;
        choose(w, QStringLiteral("rezervuar"), QStringLiteral("v_pomeshenii"), QStringLiteral("pkvvp"));
        for (const QString &page : orientation_pages) {
            QCOMPARE(caption(w, page)->text(), caption_tank);
            QVERIFY(!own_enabled(gorizontalnoe(w, page)));
            QVERIFY(vertikalnoe(w, page)->isChecked());
        }
        click_tile(w, QStringLiteral("rw_tip_objecta_truboprovod"));
        for (const QString &page : orientation_pages) {
            QCOMPARE(caption(w, page)->text(), caption_pipe);
            QVERIFY(own_enabled(gorizontalnoe(w, page)));
            // The same object on a fresh window has the horizontal button checked. Here the choice
            // forced by the tank outlives it, so the order of clicks decides the result.
            QVERIFY(!gorizontalnoe(w, page)->isChecked());
            QVERIFY(vertikalnoe(w, page)->isChecked());
        }
    }

    void first_page_before_any_method()
    {
        // With an object and a placement chosen but no method, the object page has already
        // followed the tile while the method pages still stand on their start page.
        MainWindow w;
        click_tile(w, QStringLiteral("rw_tip_objecta_vozduhovod_krugliy"));
        click_tile(w, QStringLiteral("rw_razmeshenie_objecta_na_ulice"));
        QCOMPARE(current_page(w, "rascheti_tab"), QStringLiteral("tab_nptp"));
        QCOMPARE(current_page(w, "object_tab"), QStringLiteral("tab_vozduhovod_krugliy"));
        for (const QString &page : orientation_pages)
            QCOMPARE(caption(w, page)->text(), caption_duct);
    }

    // A user clicking through every allowed combination of object, placement and method sees the object's
    // geometry page, the method's input page, the object's orientation caption and enabled pages.
    void every_allowed_combination_shows_its_pages()
    {
        // One window serves all the rounds, so anything left over from an earlier combination
        // would show up as a wrong page or caption in a later one.
        MainWindow w;
        const QStringList objects = {"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
        int combinations = 0;
        for (const QString &object : objects) {
            // The combinations come from the wizard's own rules, so the loops follow a change of
            // those rules by themselves; the fixed total at the end is what notices it.
            for (const QString &placement : razmeshenie_dla_tipa_objecta(object)) {
                for (const QString &method : rascheti_dla_tipa_i_razmesheniya(object, placement)) {
                    const QString where = object + "/" + placement + "/" + method;
                    choose(w, object, placement, method);
                    QVERIFY2(current_page(w, "rascheti_tab") == "tab_" + method, qPrintable(where));
                    QVERIFY2(current_page(w, "object_tab") == "tab_" + object, qPrintable(where));
                    // QWidget::isEnabled is also false when a parent is disabled, so this covers
                    // the containers around the pages too.
                    QVERIFY2(w.findChild<QTabWidget *>(QStringLiteral("rascheti_tab"))->isEnabled(),
                             qPrintable(where));
                    const QString expected = zagolovok_raspolojeniya(object);
                    // All five orientation rows are checked in each round, though just one method
                    // page is in front: the row must be right on hidden pages as well.
                    for (const QString &page : orientation_pages) {
                        QVERIFY2(caption(w, page)->text() == expected, qPrintable(where));
                        QVERIFY2(own_enabled(gorizontalnoe(w, page)) == (object != "rezervuar"), qPrintable(where));
                    }
                    ++combinations;
                    // Leave the object step free for the next round: pick another object first.
                    click_tile(w, QStringLiteral("rw_tip_objecta_") + (object == "truboprovod" ? "rezervuar" : "truboprovod"));
                }
            }
        }
        // The sum is 53. Without it, a rule function that returned an empty or shortened list
        // would make the loops run less often and the test would still pass.
        QCOMPARE(combinations, 6 + 6 + 5 + 5 + 5 + 6 + 5 + 6 + 4 + 5);
    }
};

// The tests create widgets, which need a QApplication; this macro sets one up before they run.
QTEST_MAIN(tst_pages)
#include "tst_pages.moc"
