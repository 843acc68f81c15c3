/*
 * Clicks through the window's tile wizard (object, then placement, then method) and checks what
 * each step leaves behind: which tiles react, which is selected, whether the pages are enabled and
 * what the location field shows. Expected values come partly from the rule functions of
 * wizard_rules.h and partly from lists written out in the tests. Clicks go to the tiles as mouse
 * events, so a tile's own refusal is tested along with the window's reaction, while
 * MainWindowAccess reads the codes the window has stored. Going back a step clears later
 * selections but not later codes, so tile state and stored codes are checked separately. The last
 * tests cover text typed into the location field and not yet finished when a tile is clicked.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

#include "app/window/mainwindow.h"
#include "app/window/myradwidget.h"
#include "window_test_support.h"
#include "shell/wizard_rules.h"

// Reaches members of the window that the tests could not read through its widgets. Another test
// program defines a struct of the same name with other members; that works because each has its
// own QTEST_MAIN, so the two definitions never meet in one executable.
struct MainWindowAccess
{
    static QString tip_objecta(const MainWindow &w) { return w.tip_objecta; }
    static QString razmeshenie_objecta(const MainWindow &w) { return w.razmeshenie_objecta; }
    static QString tip_rascheta(const MainWindow &w) { return w.tip_rascheta; }
    static QString mestopolojenie_obekta(const MainWindow &w) { return w.mestopolojenie_obekta; }
    // The order of these four values is part of the contract: the rows of
    // typed_location_is_settled_by_a_tile_click_data list their numbers in the same order, for
    // example -26.0, -2.2, 24.5, 5.6 for Moscow.
    static QVector<double> climate(const MainWindow &w)
    {
        return {w.sp_131_13330_2012_klimatologiya_table31_5, w.sp_131_13330_2012_klimatologiya_table31_12,
                w.sp_131_13330_2012_klimatologiya_table41_5, w.sp_131_13330_2012_klimatologiya_table51_14};
    }
    // Goes round the tiles and hands the window a group and code directly, so a test can send a
    // group that no tile has. The middle argument is left empty.
    static void receive(MainWindow &w, const QString &group, const QString &code)
    {
        w.receiveGroup_from_MRW(group, QString(), code);
    }
    // Gives the selected tile's full object name, such as "rw_tip_rascheta_zsptv", not the bare
    // code "zsptv".
    static QString selected_of_group(MainWindow &w, const QString &group) { return w.get_by_group_from_MRW(group); }
};

// Typing alone from the shared helpers: this file keeps its own debug-line handler and previous_handler.
using window_test::type_text;

namespace {

// These must equal the group names in the tile table: tile_table() asks for the tiles by them, and
// prefix_of() picks the object-name prefix by comparing with them.
const QString object_group = QStringLiteral("rg_tip_objecta");
const QString placement_group = QStringLiteral("rg_razmeshenie_objecta");
const QString method_group = QStringLiteral("rg_tip_rascheta");
// The order matters in these three lists. enabled_codes() and selected_codes() walk them and keep
// their order, and the results are compared as QStringList, where the same codes in another order
// are not equal.
const QStringList all_objects = {"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
const QStringList all_placements = {"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
const QStringList all_methods = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
// The field's three expected texts: the settlement in use at start, the prompt while no placement
// is chosen for the object, and the notice for placements where a location does not apply.
const QString moskva = QStringLiteral("Москва - Московская область");
const QString vyberite = QStringLiteral("Выберите размещение объекта");
const QString ne_primenimo = QStringLiteral("Не применимо");

// Any group other than the object and placement ones falls through to the method prefix, so a
// misspelt group looks for a method tile and usually ends in the qFatal of tile().
QString prefix_of(const QString &group)
{
    if (group == object_group)
        return QStringLiteral("rw_tip_objecta_");
    if (group == placement_group)
        return QStringLiteral("rw_razmeshenie_objecta_");
    return QStringLiteral("rw_tip_rascheta_");
}

// Stops the whole program when the tile is missing. QVERIFY cannot be used here, because on
// failure it executes a plain return and this function has to return a value. In exchange, callers
// can use the pointer unchecked.
MyRadWidget *tile(MainWindow &w, const QString &group, const QString &code)
{
    MyRadWidget *t = w.findChild<MyRadWidget *>(prefix_of(group) + code);
    if (!t)
        qFatal("no tile %s", qPrintable(prefix_of(group) + code));
    return t;
}

void click(MainWindow &w, const QString &group, const QString &code)
{
    QTest::mouseClick(tile(w, group, code), Qt::LeftButton);
}

// Codes of the group's tiles for which the tile's own state query holds, in table order.
QStringList codes_where(MainWindow &w, const QString &group, const QStringList &codes,
                        bool (MyRadWidget::*state)() const)
{
    // The member-function call needs the outer parentheses around "tile->*state", since a call
    // binds tighter than "->*".
    QStringList result;
    for (const QString &code : codes) {
        if ((tile(w, group, code)->*state)())
            result << code;
    }
    return result;
}

// Codes of the group's tiles that react to the mouse, in table order.
QStringList enabled_codes(MainWindow &w, const QString &group, const QStringList &codes)
{
    return codes_where(w, group, codes, &MyRadWidget::isTileEnabled);
}

// Returns a list rather than one code, so that two tiles left selected at the same time would fail
// a comparison with a single expected code.
QStringList selected_codes(MainWindow &w, const QString &group, const QStringList &codes)
{
    return codes_where(w, group, codes, &MyRadWidget::getActive);
}

// The pointer is null if the field is renamed, and the tests use it unchecked.
QLineEdit *location(MainWindow &w)
{
    return w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
}

// One answer for the three page stacks, which the wizard has to switch together. A window with
// only some of them enabled has no valid answer, so it aborts the run instead of returning one
// stack's state for all.
bool pages_enabled(MainWindow &w)
{
    const bool r = w.findChild<QTabWidget *>(QStringLiteral("rascheti_tab"))->isEnabled();
    const bool o = w.findChild<QTabWidget *>(QStringLiteral("object_tab"))->isEnabled();
    const bool i = w.findChild<QTabWidget *>(QStringLiteral("itogi_tab"))->isEnabled();
    if (r != o || o != i)
        qFatal("the three page stacks disagree");
    return r;
}

// Empties the field by keys, as a user does. That makes QLineEdit report an edit, which clear() or
// setText() would not do through textEdited. The field must be enabled, since a disabled widget
// ignores keys, so the tests choose "na_ulice" or "v_kanale" first.
void clear_field(QLineEdit *edit)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Kept outside any object because a Qt message handler is a plain function and can carry no state
// of its own. A test sets the wanted line and resets the count before installing the handler.
int debug_lines_seen = 0;
QString debug_line_wanted;
QtMessageHandler previous_handler = nullptr;

// Counts exact matches only, so a trailing blank in the wanted line counts too. Every message is
// then passed on to the handler that was there before, if there was one, so the test log loses
// nothing.
void count_debug_line(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (msg == debug_line_wanted)
        ++debug_lines_seen;
    if (previous_handler)
        previous_handler(type, context, msg);
}

} // namespace

// Each test that needs a window builds its own, so no selection or stored code carries over from
// one test to the next. Qt Test pairs a function with its rows by name: "object_step" runs once
// for each row made by "object_step_data".
class tst_wizard : public QObject
{
    Q_OBJECT

private slots:
    // Checks the table itself, without a window. The object name has to be the group's prefix plus
    // the code, because tile() finds the widgets by exactly that name.
    void tile_table()
    {
        const QVector<tile_opisanie> &tiles = wizard_tiles();
        QCOMPARE(tiles.size(), 16);
        QCOMPARE(wizard_tiles_of_group(object_group).size(), 4);
        QCOMPARE(wizard_tiles_of_group(placement_group).size(), 4);
        QCOMPARE(wizard_tiles_of_group(method_group).size(), 8);
        for (const tile_opisanie &t : tiles) {
            QCOMPARE(t.obj_name, prefix_of(t.group) + t.code);
            // Every picture exists in the resources at exactly the tile's picture size.
            for (const QString &path : {t.normal_path(), t.hover_path()}) {
                // A path missing from the resources gives a null image rather than an error, so it
                // is checked before the size and named in the failure message.
                const QImage picture(QStringLiteral(":/images/") + path);
                QVERIFY2(!picture.isNull(), qPrintable(path));
                QCOMPARE(picture.size(), QSize(t.icon_w, t.icon_h));
                // Looks at the picture's format: it must have an alpha channel, whether or not
                // some pixel is in fact transparent.
                QVERIFY2(picture.hasAlphaChannel(), qPrintable(path));
            }
        }
        const tile_opisanie &first = tiles.first();
        QCOMPARE(first.normal_path(), QStringLiteral("img_tip_objecta/img_tip_objecta_truboprovod_bw.png"));
        QCOMPARE(first.hover_path(), QStringLiteral("img_tip_objecta/img_tip_objecta_truboprovod_gb.png"));
        // Index 8 is the first method tile, after 4 object and 4 placement tiles. Its folder is
        // "img_tw_rascheti", which cannot be derived from the group name "rg_tip_rascheta" as
        // "img_tip_objecta" can from "rg_tip_objecta".
        QCOMPARE(tiles.at(8).hover_path(), QStringLiteral("img_tw_rascheti/img_tw_rascheti_nptp_gb.png"));
    }

    // ---- the tiles in the window ----

    void tiles_sit_in_their_bars_in_order()
    {
        MainWindow w;
        QWidget *header = w.findChild<QWidget *>(QStringLiteral("widget"));
        QWidget *central = w.findChild<QWidget *>(QStringLiteral("centralWidget"));
        const QList<MyRadWidget *> tiles = w.findChildren<MyRadWidget *>();
        // Together with the lookup of each table name below, the count shows that the window has
        // one widget per table entry and no extra tile.
        QCOMPARE(tiles.size(), 16);
        for (const tile_opisanie &t : wizard_tiles()) {
            // Hides the helper function tile() inside this loop; after the loop the name means the
            // helper again.
            MyRadWidget *tile = w.findChild<MyRadWidget *>(t.obj_name);
            QVERIFY2(tile, qPrintable(t.obj_name));
            QCOMPARE(tile->getGroup(), t.group);
            QCOMPARE(tile->getTitle(), t.caption);
            QCOMPARE(tile->parentWidget(), t.group == method_group ? central : header);
            // The tool tip belongs to the icon inside the tile, not to the tile. Method tiles show
            // their full name with a blank on each side; object and placement tiles have none.
            const QString tool_tip = tile->findChild<QWidget *>(QStringLiteral("myicon"))->toolTip();
            QCOMPARE(tool_tip, t.group == method_group ? QStringLiteral(" ") + t.rusname + QStringLiteral(" ")
                                                       : QString());
        }
        // Tiles follow their placeholder in their layout, in table order.
        const QStringList placeholders = {"rw_tip_objecta_spisok", "rw_razmeshenie_objecta_spisok",
                                          "rw_tip_rascheta_spisok_raschetov"};
        // Asks isHidden(), not !isVisible(): the window has not been shown yet, and until then
        // every child is invisible, whether it was hidden on purpose or not.
        for (const QString &name : placeholders)
            QVERIFY(w.findChild<QLabel *>(name)->isHidden());
        QCOMPARE(tile(w, method_group, "nptp")->findChild<QWidget *>(QStringLiteral("myicon"))->toolTip(),
                 QStringLiteral(" По нормированной плотности теплового потока. СП 61.13330.2012 - п. 6.1 "));
        // The layouts give the tiles their places when the window is shown; positions read before
        // that would say nothing about the order. Object tiles run from left to right, method
        // tiles from top to bottom.
        w.show();
        const int x_truba = tile(w, object_group, "truboprovod")->x();
        QVERIFY(x_truba < tile(w, object_group, "rezervuar")->x());
        QVERIFY(tile(w, method_group, "nptp")->y() < tile(w, method_group, "pkvvpo")->y());
    }

    // The location field starts enabled with a settlement in it, although no object is chosen yet;
    // the first object click is what disables it and puts the prompt there.
    void start_state()
    {
        MainWindow w;
        QCOMPARE(enabled_codes(w, object_group, all_objects), all_objects);
        QCOMPARE(enabled_codes(w, placement_group, all_placements), QStringList());
        QCOMPARE(enabled_codes(w, method_group, all_methods), QStringList());
        QCOMPARE(selected_codes(w, object_group, all_objects), QStringList());
        QVERIFY(!pages_enabled(w));
        QVERIFY(location(w)->isEnabled());
        QCOMPARE(location(w)->text(), moskva);
        QCOMPARE(MainWindowAccess::tip_objecta(w), QString());
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QString());
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QString());
    }

    // The line may appear once in a window's whole life. The clicks run through all three steps
    // and then back to the object step, so a step that printed it again would raise the count to
    // 2.
    void start_debug_line_once()
    {
        debug_lines_seen = 0;
        debug_line_wanted = QStringLiteral("makeDisabled_all_tip_objecta_MRW: ");
        // Installed before the window is built, so that lines printed during construction are
        // counted.
        previous_handler = qInstallMessageHandler(count_debug_line);
        {
            MainWindow w;
            click(w, object_group, "truboprovod");
            click(w, placement_group, "na_ulice");
            click(w, method_group, "nptp");
            click(w, object_group, "rezervuar");
        }
        // The handler is put back before the comparison, because a failing QCOMPARE returns at
        // once and would leave the counting handler installed for the tests that follow.
        qInstallMessageHandler(previous_handler);
        QCOMPARE(debug_lines_seen, 1);
    }

    void disabled_tiles_ignore_clicks_at_start_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("code");
        QTest::newRow("placement") << placement_group << "na_ulice";
        QTest::newRow("method") << method_group << "nptp";
    }

    void disabled_tiles_ignore_clicks_at_start()
    {
        QFETCH(QString, group);
        QFETCH(QString, code);
        MainWindow w;
        // The spy tells who ignored the click: a count of 0 means the tile sent nothing, not that
        // the window received the group and dropped it.
        QSignalSpy spy(tile(w, group, code), &MyRadWidget::sendGroup);
        click(w, group, code);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!tile(w, group, code)->getActive());
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QString());
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QString());
        QVERIFY(!pages_enabled(w));
    }

    void object_step_data()
    {
        QTest::addColumn<QString>("object");
        for (const QString &o : all_objects)
            QTest::newRow(qPrintable(o)) << o;
    }

    void object_step()
    {
        QFETCH(QString, object);
        MainWindow w;
        click(w, object_group, object);
        QCOMPARE(MainWindowAccess::tip_objecta(w), object);
        QCOMPARE(selected_codes(w, object_group, all_objects), QStringList{object});
        QCOMPARE(enabled_codes(w, object_group, all_objects), all_objects);
        // The rule function must list the placements in the order of all_placements, as this
        // comparison is sensitive to order.
        QCOMPARE(enabled_codes(w, placement_group, all_placements), razmeshenie_dla_tipa_objecta(object));
        QCOMPARE(selected_codes(w, placement_group, all_placements), QStringList());
        QCOMPARE(enabled_codes(w, method_group, all_methods), QStringList());
        QVERIFY(!pages_enabled(w));
        QVERIFY(!location(w)->isEnabled());
        QCOMPARE(location(w)->text(), vyberite);
        // The object's code doubles as the end of its page's name: "rezervuar" brings up
        // "tab_rezervuar". Renaming one without the other breaks the switch this line checks.
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("object_tab"))->currentWidget()->objectName(),
                 QStringLiteral("tab_") + object);
    }

    // Every pair through the tiles: an offered placement enables exactly its methods; a placement that the
    // object does not offer cannot be clicked at all.
    void placement_step_all_pairs_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        for (const QString &o : all_objects) {
            for (const QString &p : all_placements)
                QTest::newRow(qPrintable(o + "/" + p)) << o << p;
        }
    }

    void placement_step_all_pairs()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        MainWindow w;
        click(w, object_group, object);
        QSignalSpy spy(tile(w, placement_group, placement), &MyRadWidget::sendGroup);
        click(w, placement_group, placement);
        const QStringList methods = rascheti_dla_tipa_i_razmesheniya(object, placement);
        // A placement that is not offered has to fail on both sides: the rules give no methods for
        // the pair, and the disabled tile sends no signal, so the window stays at the object step.
        if (!razmeshenie_dla_tipa_objecta(object).contains(placement)) {
            QVERIFY(methods.isEmpty());
            QCOMPARE(spy.count(), 0);
            QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QString());
            QCOMPARE(selected_codes(w, placement_group, all_placements), QStringList());
            QCOMPARE(enabled_codes(w, method_group, all_methods), QStringList());
            return;
        }
        // One click must send exactly one signal; a second would run the placement step twice.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), placement);
        QCOMPARE(selected_codes(w, placement_group, all_placements), QStringList{placement});
        QCOMPARE(enabled_codes(w, method_group, all_methods), methods);
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList());
        QVERIFY(!pages_enabled(w));
        QCOMPARE(MainWindowAccess::selected_of_group(w, placement_group),
                 QStringLiteral("rw_razmeshenie_objecta_") + placement);
    }

    // The expected lists are written out here, while placement_step_all_pairs takes its own from
    // the rule functions. A change in the rules themselves therefore shows up here. One window
    // serves all the checks, so they also pass through going back to another object.
    void methods_per_pair_spot_checks()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "na_ulice");
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE(enabled_codes(w, method_group, all_methods),
                 (QStringList{"nptp", "zptp", "ztnp", "zsptv", "zvpdvtz", "pkvvpo"}));
        click(w, object_group, "rezervuar");
        click(w, placement_group, "v_pomeshenii");
        QCOMPARE(enabled_codes(w, method_group, all_methods), (QStringList{"nptp", "zptp", "pkvvp", "ztnp", "zvonve"}));
        click(w, object_group, "vozduhovod_pramougolniy");
        QCOMPARE(enabled_codes(w, placement_group, all_placements), (QStringList{"na_ulice", "v_pomeshenii"}));
    }

    void method_step_enables_pages_and_moves_selection()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "v_pomeshenii");
        click(w, method_group, "pkvvp");
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QStringLiteral("pkvvp"));
        QVERIFY(pages_enabled(w));
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList{"pkvvp"});
        // Method tiles stay offered after the choice.
        QCOMPARE(enabled_codes(w, method_group, all_methods), rascheti_dla_tipa_i_razmesheniya("truboprovod", "v_pomeshenii"));

        // Choosing another method repeats the last step only: the selection moves from "pkvvp" to
        // "zsptv" and the pages stay enabled throughout.
        click(w, method_group, "zsptv");
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QStringLiteral("zsptv"));
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList{"zsptv"});
        QVERIFY(pages_enabled(w));
        QCOMPARE(MainWindowAccess::selected_of_group(w, method_group), QStringLiteral("rw_tip_rascheta_zsptv"));
    }

    void clicking_a_selected_tile_changes_nothing()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "v_kanale");
        click(w, method_group, "ztnp");
        // A second wizard step for the placement or object would clear the method selection and the pages.
        click(w, placement_group, "v_kanale");
        click(w, object_group, "truboprovod");
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList{"ztnp"});
        QVERIFY(pages_enabled(w));
        QCOMPARE(selected_codes(w, placement_group, all_placements), QStringList{"v_kanale"});
    }

    // Going back clears the tiles and disables the pages, but the stored placement and method
    // stay. They can then be a pair that the new object does not offer: a "rezervuar" with
    // "v_kanale". Code that reads these codes must not take them for a current choice while the
    // pages are disabled.
    void going_back_to_the_object_keeps_later_codes()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "v_kanale");
        click(w, method_group, "nptp");
        QVERIFY(pages_enabled(w));

        click(w, object_group, "rezervuar");
        QCOMPARE(enabled_codes(w, placement_group, all_placements), (QStringList{"na_ulice", "v_pomeshenii"}));
        QCOMPARE(selected_codes(w, placement_group, all_placements), QStringList());
        QCOMPARE(enabled_codes(w, method_group, all_methods), QStringList());
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList());
        QVERIFY(!pages_enabled(w));
        QVERIFY(!location(w)->isEnabled());
        QCOMPARE(location(w)->text(), vyberite);
        QCOMPARE(MainWindowAccess::tip_objecta(w), QStringLiteral("rezervuar"));
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QStringLiteral("v_kanale"));
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QStringLiteral("nptp"));
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("object_tab"))->currentWidget()->objectName(),
                 QStringLiteral("tab_rezervuar"));
    }

    // The method "zvpdvtz" is offered outdoors but not in a tunnel. After the move its code is
    // still stored although its tile is now disabled and unselected, and the object's selection is
    // untouched.
    void going_back_to_the_placement_keeps_the_method_code()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "na_ulice");
        click(w, method_group, "zvpdvtz");
        click(w, placement_group, "v_tonnele");
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QStringLiteral("v_tonnele"));
        QCOMPARE(MainWindowAccess::tip_rascheta(w), QStringLiteral("zvpdvtz"));
        QCOMPARE(enabled_codes(w, method_group, all_methods), (QStringList{"nptp", "zptp", "pkvvp", "ztnp", "zsptv"}));
        QCOMPARE(selected_codes(w, method_group, all_methods), QStringList());
        QVERIFY(!pages_enabled(w));
        QCOMPARE(selected_codes(w, object_group, all_objects), QStringList{"truboprovod"});
    }

    void unknown_group_runs_no_step()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        // The code "na_ulice" would be a valid placement for this object, so only the unknown
        // group can stop the step. Had the step run, the field would show the settlement instead
        // of the prompt.
        MainWindowAccess::receive(w, QStringLiteral("rg_other"), QStringLiteral("na_ulice"));
        QCOMPARE(MainWindowAccess::tip_objecta(w), QStringLiteral("truboprovod"));
        QCOMPARE(MainWindowAccess::razmeshenie_objecta(w), QString());
        QCOMPARE(location(w)->text(), vyberite);
    }

    // ---- the location field ----

    void location_field_per_placement_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("outdoors") << "na_ulice" << true << moskva;
        QTest::newRow("indoors") << "v_pomeshenii" << false << ne_primenimo;
        QTest::newRow("channel") << "v_kanale" << true << moskva;
        QTest::newRow("tunnel") << "v_tonnele" << false << ne_primenimo;
    }

    void location_field_per_placement()
    {
        QFETCH(QString, placement);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, placement);
        QCOMPARE(location(w)->isEnabled(), enabled);
        QCOMPARE(location(w)->text(), text);
        // The remembered location stays the settlement even where the field shows the notice, so
        // the wizard's own text must not be stored as if the user had typed it.
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), moskva);
        // A method choice leaves the field alone.
        click(w, method_group, "nptp");
        QCOMPARE(location(w)->isEnabled(), enabled);
        QCOMPARE(location(w)->text(), text);
    }

    // Tiles take no focus, so typing in the location field is still going on when a tile is clicked; the click
    // finishes it before the wizard remembers the field's text: a settlement's name (in any letter case) is
    // loaded as a pick, any other text gives way to the name in use.
    void typed_location_is_settled_by_a_tile_click_data()
    {
        QTest::addColumn<QString>("typed");
        // The settlement expected to be in use after the click, which differs from the typed text
        // when that text is not a settlement's full name.
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<QVector<double>>("values");
        const QString sochi = QStringLiteral("Сочи - Краснодарский край");
        const QVector<double> sochi_values{-3.0, 6.6, 28.2, 14.3};
        const QVector<double> moskva_values{-26.0, -2.2, 24.5, 5.6};
        QTest::newRow("no settlement") << "Novoe selo" << moskva << moskva_values;
        QTest::newRow("a settlement's name") << sochi << sochi << sochi_values;
        QTest::newRow("a name in lower case") << sochi.toLower() << sochi << sochi_values;
        // The full name is needed: "Сочи" begins a known name, yet it is treated like any unknown
        // text and Moscow stays in use.
        QTest::newRow("a name's beginning") << "Сочи" << moskva << moskva_values;
    }
    void typed_location_is_settled_by_a_tile_click()
    {
        QFETCH(QString, typed);
        QFETCH(QString, settlement);
        QFETCH(QVector<double>, values);
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "na_ulice");
        clear_field(location(w));
        type_text(location(w), typed);
        // Makes sure that the typed text is still there unfinished, with nothing completed or put
        // back, so that whatever happens next is the work of the tile click.
        QCOMPARE(location(w)->text(), typed);

        click(w, placement_group, "v_pomeshenii");
        QCOMPARE(location(w)->text(), ne_primenimo);
        // Indoors the field shows the notice, so the outcome can be seen only in the remembered
        // name and the climate values. Both are checked, since a name changed without its values
        // would leave the calculation on another settlement's climate.
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), settlement);
        QCOMPARE(MainWindowAccess::climate(w), values);
        click(w, placement_group, "na_ulice");
        QCOMPARE(location(w)->text(), settlement);
        QVERIFY(location(w)->isEnabled());
        QCOMPARE(MainWindowAccess::climate(w), values);

        // Back to the object step and out again: the wizard's own text is not remembered.
        click(w, object_group, "vozduhovod_krugliy");
        // At this point the field holds the wizard's prompt. If the next click took it for typed
        // text, the settlement would be lost or replaced, which the following two lines rule out.
        QCOMPARE(location(w)->text(), vyberite);
        click(w, placement_group, "na_ulice");
        QCOMPARE(location(w)->text(), settlement);

        // A method tile settles it too.
        clear_field(location(w));
        type_text(location(w), QStringLiteral("Novoe"));
        click(w, method_group, "zptp");
        // In the Sochi rows the text put back is Sochi, which shows that unknown text gives way to
        // the name in use and not to the Moscow the window started with.
        QCOMPARE(location(w)->text(), settlement);
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), settlement);
        QCOMPARE(MainWindowAccess::climate(w), values);
    }

    // An emptied field names no settlement: the next tile click puts the name in use back, and the remembered
    // location never becomes empty.
    void emptied_location_is_put_back()
    {
        MainWindow w;
        click(w, object_group, "truboprovod");
        click(w, placement_group, "v_kanale");
        clear_field(location(w));
        click(w, placement_group, "v_tonnele");
        // The tunnel's notice covers the field, so here only the remembered name can show that the
        // empty text was not taken over.
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), moskva);
        QCOMPARE(location(w)->text(), ne_primenimo);
        click(w, placement_group, "na_ulice");
        QCOMPARE(location(w)->text(), moskva);
        clear_field(location(w));
        // A method click does not write a notice over the field, so this time the name put back
        // can be read from the field directly.
        click(w, method_group, "nptp");
        QCOMPARE(location(w)->text(), moskva);
        QVERIFY(location(w)->isEnabled());
        QCOMPARE(MainWindowAccess::mestopolojenie_obekta(w), moskva);
    }
};

// Creates the application object that widgets need and runs the slots. The .moc include after it
// supplies the meta-object code of a Q_OBJECT class declared in a .cpp file; without it the
// program does not link.
QTEST_MAIN(tst_wizard)
#include "tst_wizard.moc"
