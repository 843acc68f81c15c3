/*
 * Drives MyRadWidget tiles with synthetic clicks and hover events and checks that they behave like
 * radio buttons within a named group. Most tests build a fresh tile_board, act on one tile, then
 * read the result from the getters, the sendGroup signal and the style sheets or visibility of the
 * tile's child widgets. Selection and disabling are also checked on the neighbours, since both
 * reach across the group. The helpers find the children by object name, so those names are part of
 * what the tests rely on.
 */
#include <QtTest>

#include <QFrame>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QSignalSpy>

#include "app/window/myradwidget.h"

// A holder with three tiles of one group, a fourth tile of that group inside a nested widget, and one tile of
// another group: the group logic must find tiles at any depth below the holder and leave other groups alone.
struct tile_board
{
    // Held by value and, through the layouts, the parent of the tiles: they are deleted with the
    // board, so the pointers below must not outlive it.
    QWidget holder;
    MyRadWidget *a = nullptr;
    MyRadWidget *b = nullptr;
    MyRadWidget *c = nullptr;
    MyRadWidget *nested = nullptr;
    MyRadWidget *other = nullptr;

    tile_board()
    {
        auto *layout = new QHBoxLayout(&holder);
        a = add(layout, "rw_tip_rascheta_a", "grp", "Тест А", "a");
        b = add(layout, "rw_tip_rascheta_b", "grp", "Тест Б", "b");
        c = add(layout, "rw_tip_rascheta_c", "grp", "Тест В", "c");
        // Created without a parent; adding it to the outer layout puts it under the holder, which
        // leaves the nested tile one level deeper than the others.
        auto *inner = new QWidget;
        auto *inner_layout = new QHBoxLayout(inner);
        nested = add(inner_layout, "rw_tip_rascheta_n", "grp", "Вложенный", "n");
        layout->addWidget(inner);
        other = add(layout, "rw_tip_objecta_o", "other", "Другая", "o");
        // Showing the holder activates the layouts, so the tiles have their real geometry before a
        // click is aimed at the centre of one.
        holder.show();
    }

    // The varying arguments are the object name, the group, and the text and code that sendGroup
    // later reports. The rest is the same for the whole board, and the tests expect it back: the
    // two picture paths in the style sheets, "cap" as the title and 42 × 34 as the picture's
    // minimum size.
    static MyRadWidget *add(QBoxLayout *layout, const char *name, const char *group, const char *rus,
                            const char *code)
    {
        auto *tile = new MyRadWidget;
        tile->init(QString::fromUtf8(name), QString::fromUtf8(group), QStringLiteral("dir/normal.png"),
                   QStringLiteral("dir/hover.png"), QStringLiteral("cap"), 0, 0, QString::fromUtf8(rus),
                   QString::fromUtf8(code), 42, 34, 0, 0, 0, 0);
        // Adding to the layout also makes the tile a child of the widget that the layout is
        // installed on, which then owns it.
        layout->addWidget(tile);
        return tile;
    }
};

// The exact text the tile must set: the path given to init, prefixed with ":/images/". The
// comparison is literal, so even a changed space in the style sheet fails the tests.
static const QString normal_style = QStringLiteral("* { background-image: url(:/images/dir/normal.png); }");
static const QString hover_style = QStringLiteral("* { background-image: url(:/images/dir/hover.png); }");

static QString icon_style(MyRadWidget *tile)
{
    return tile->findChild<QWidget *>(QStringLiteral("myicon"))->styleSheet();
}

static bool selection_shown(MyRadWidget *tile)
{
    // isVisibleTo asks whether the frame would show if the tile did, so the answer does not depend
    // on the holder being on screen.
    return tile->findChild<QFrame *>(QStringLiteral("myframe_select"))->isVisibleTo(tile);
}

static bool disabled_overlay_shown(MyRadWidget *tile)
{
    return tile->findChild<QFrame *>(QStringLiteral("myframe"))->isVisibleTo(tile);
}

// Delivers the hover event straight to the tile, so the real mouse pointer plays no part.
// sendEvent handles it before returning and does not take ownership, which is why the event can
// live on the stack.
static void hover(MyRadWidget *tile, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(tile, &event);
}

class tst_tiles : public QObject
{
    Q_OBJECT

private slots:
    void fresh_tile_is_normal_and_enabled()
    {
        tile_board board;
        for (MyRadWidget *t : {board.a, board.b, board.c, board.nested, board.other}) {
            QVERIFY(!t->getActive());
            QVERIFY(t->isTileEnabled());
            QCOMPARE(icon_style(t), normal_style);
            QVERIFY(!selection_shown(t));
            QVERIFY(!disabled_overlay_shown(t));
        }
        QCOMPARE(board.a->objectName(), QStringLiteral("rw_tip_rascheta_a"));
        QCOMPARE(board.a->getGroup(), QStringLiteral("grp"));
        QCOMPARE(board.a->getTitle(), QStringLiteral("cap"));
        QCOMPARE(board.a->findChild<QWidget *>(QStringLiteral("myicon"))->minimumSize(), QSize(42, 34));
    }

    // The signal carries group, text and code in that order. The hover picture is expected
    // although no hover event was sent: a selected tile shows the same picture as a hovered one.
    void left_release_selects_and_reports_group_name_and_code()
    {
        tile_board board;
        QSignalSpy spy(board.b, &MyRadWidget::sendGroup);
        QTest::mouseClick(board.b, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("grp"));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Тест Б"));
        QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("b"));
        QVERIFY(board.b->getActive());
        QCOMPARE(icon_style(board.b), hover_style);
        QVERIFY(selection_shown(board.b));
    }

    void release_over_the_picture_reaches_the_tile()
    {
        tile_board board;
        QSignalSpy spy(board.a, &MyRadWidget::sendGroup);
        // The click goes to the child that covers the tile, so the test passes only if the mouse
        // event travels on to the tile, and is reported once.
        QTest::mouseClick(board.a->findChild<QWidget *>(QStringLiteral("myicon")), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(board.a->getActive());
    }

    void selecting_another_tile_clears_the_group_only()
    {
        tile_board board;
        // The tile of the other group is selected first, so the two later clicks both have a
        // chance to clear it by mistake.
        QTest::mouseClick(board.other, Qt::LeftButton);
        QTest::mouseClick(board.a, Qt::LeftButton);
        QTest::mouseClick(board.b, Qt::LeftButton);

        QVERIFY(!board.a->getActive());
        QCOMPARE(icon_style(board.a), normal_style);
        QVERIFY(!selection_shown(board.a));
        QVERIFY(board.b->getActive());
        QCOMPARE(icon_style(board.b), hover_style);
        QVERIFY(selection_shown(board.b));
        int selected = 0;
        for (MyRadWidget *t : {board.a, board.b, board.c, board.nested})
            selected += t->getActive() ? 1 : 0;
        // Counting the group, nested tile included, proves that exactly one stays selected, not
        // merely that the previous one was cleared.
        QCOMPARE(selected, 1);
        // The other group keeps its selection.
        QVERIFY(board.other->getActive());
    }

    void group_search_reaches_tiles_deeper_below_the_parent()
    {
        tile_board board;
        // Selects the nested tile without a click. The click on c, a direct child of the holder,
        // must then find it one widget further down.
        board.nested->makeActive();
        QTest::mouseClick(board.c, Qt::LeftButton);
        QVERIFY(board.c->getActive());
        QVERIFY(!board.nested->getActive());
        QVERIFY(!selection_shown(board.nested));
    }

    void second_click_on_the_selected_tile_does_nothing()
    {
        tile_board board;
        QTest::mouseClick(board.a, Qt::LeftButton);
        // The spy is attached after the first click, so it counts the second one alone. The hover
        // leave that follows must not bring back the normal picture while the tile is selected.
        QSignalSpy spy(board.a, &MyRadWidget::sendGroup);
        QTest::mouseClick(board.a, Qt::LeftButton);
        hover(board.a, QEvent::HoverLeave);
        QCOMPARE(spy.count(), 0);
        QVERIFY(board.a->getActive());
        QCOMPARE(icon_style(board.a), hover_style);
    }

    void other_buttons_do_nothing_data()
    {
        QTest::addColumn<int>("button");
        // The button travels as an int, which has a built-in meta-type, and is cast back for the
        // click.
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void other_buttons_do_nothing()
    {
        QFETCH(int, button);
        tile_board board;
        QSignalSpy spy(board.a, &MyRadWidget::sendGroup);
        QTest::mouseClick(board.a, Qt::MouseButton(button));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!board.a->getActive());
        QVERIFY(!selection_shown(board.a));
    }

    // The picture and the cursor change together, and a leave undoes both as long as the tile is
    // neither selected nor disabled.
    void hover_swaps_the_picture_and_cursor()
    {
        tile_board board;
        hover(board.a, QEvent::HoverEnter);
        QCOMPARE(icon_style(board.a), hover_style);
        QCOMPARE(board.a->cursor().shape(), Qt::PointingHandCursor);
        hover(board.a, QEvent::HoverLeave);
        QCOMPARE(icon_style(board.a), normal_style);
        QCOMPARE(board.a->cursor().shape(), Qt::ArrowCursor);
    }

    void cursor_changes_only_on_hover_of_a_free_tile()
    {
        tile_board board;
        hover(board.a, QEvent::HoverEnter);
        QTest::mouseClick(board.a, Qt::LeftButton);
        // Selected under the pointer: the pointing hand stays, also through a hover leave.
        hover(board.a, QEvent::HoverLeave);
        QCOMPARE(board.a->cursor().shape(), Qt::PointingHandCursor);
        // Deselecting, disabling and enabling leave the cursor as it was.
        board.a->deActivate();
        QCOMPARE(board.a->cursor().shape(), Qt::PointingHandCursor);
        // Disabling, like deselecting, resets the state but not the cursor, so a hand set by an
        // earlier hover survives the whole sequence.
        board.a->makeDisabled();
        board.a->makeEnabled();
        QCOMPARE(board.a->cursor().shape(), Qt::PointingHandCursor);
    }

    void disabled_tile_ignores_hover_and_clicks()
    {
        tile_board board;
        // Disabled before any hover, so the arrow expected below is the untouched starting cursor.
        board.b->makeDisabled();
        QVERIFY(disabled_overlay_shown(board.b));
        QSignalSpy spy(board.b, &MyRadWidget::sendGroup);
        hover(board.b, QEvent::HoverEnter);
        QCOMPARE(icon_style(board.b), normal_style);
        QCOMPARE(board.b->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(board.b, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!board.b->getActive());

        board.b->makeEnabled();
        QVERIFY(!disabled_overlay_shown(board.b));
        QTest::mouseClick(board.b, Qt::LeftButton);
        // The spy has been counting since the tile was disabled, so a total of 1 means that the
        // ignored click added nothing.
        QCOMPARE(spy.count(), 1);
    }

    void disabling_one_tile_clears_the_whole_group_but_disables_only_it()
    {
        tile_board board;
        QTest::mouseClick(board.a, Qt::LeftButton);
        QTest::mouseClick(board.other, Qt::LeftButton);
        // Disabling c, which was not selected itself, deselects a as well: makeDisabled clears the
        // selection of the whole group, yet a stays enabled and can be clicked again.
        board.c->makeDisabled();

        QVERIFY(!board.a->getActive());
        QVERIFY(!selection_shown(board.a));
        QCOMPARE(icon_style(board.a), normal_style);
        QVERIFY(board.a->isTileEnabled());
        QVERIFY(!disabled_overlay_shown(board.a));
        QVERIFY(!board.c->isTileEnabled());
        QVERIFY(disabled_overlay_shown(board.c));
        QVERIFY(board.other->getActive());
        QVERIFY(board.other->isTileEnabled());
    }

    // makeEnabled is not the mirror image of makeDisabled: on a tile that is already enabled it
    // must leave the selection, frame and picture as they are.
    void enabling_a_selected_tile_keeps_it_selected()
    {
        tile_board board;
        QTest::mouseClick(board.a, Qt::LeftButton);
        board.a->makeEnabled();
        QVERIFY(board.a->getActive());
        QVERIFY(selection_shown(board.a));
        QCOMPARE(icon_style(board.a), hover_style);
    }

    void overlays_and_tool_tip_follow_the_object_name_data()
    {
        QTest::addColumn<QString>("obj_name");
        QTest::addColumn<QString>("disabled_style");
        QTest::addColumn<QString>("selected_style");
        QTest::addColumn<QString>("tool_tip");
        const QString green = QStringLiteral("* { background-color: rgba(116,182,67,180); }");
        const QString white = QStringLiteral("* { background-color: rgba(255,255,255,60); }");
        const QString grey = QStringLiteral("* { background-color: rgba(240,240,240,180); }");
        const QString tint = QStringLiteral("* { background-color: rgba(41,166,27,50); }");
        // The object name decides the colours of both overlays and whether there is a tool tip.
        // Object and placement tiles get none; others get the tile's text with a space on either
        // side.
        QTest::newRow("object") << "rw_tip_objecta_truboprovod" << green << white << QString();
        QTest::newRow("placement") << "rw_razmeshenie_objecta_v_kanale" << green << white << QString();
        QTest::newRow("method") << "rw_tip_rascheta_nptp" << grey << tint << QStringLiteral(" Имя тайла ");
        // The test is a case-sensitive substring test.
        QTest::newRow("upper case") << "rw_TIP_OBJECTA_x" << grey << tint << QStringLiteral(" Имя тайла ");
    }

    void overlays_and_tool_tip_follow_the_object_name()
    {
        QFETCH(QString, obj_name);
        QFETCH(QString, disabled_style);
        QFETCH(QString, selected_style);
        QFETCH(QString, tool_tip);
        MyRadWidget tile;
        tile.init(obj_name, QStringLiteral("g"), QStringLiteral("n.png"), QStringLiteral("h.png"), QString(), 0, 0,
                  QStringLiteral("Имя тайла"), QStringLiteral("code"), 58, 49, 0, 0, 0, 0);
        QCOMPARE(tile.findChild<QFrame *>(QStringLiteral("myframe"))->styleSheet(), disabled_style);
        QCOMPARE(tile.findChild<QFrame *>(QStringLiteral("myframe_select"))->styleSheet(), selected_style);
        QCOMPARE(tile.findChild<QWidget *>(QStringLiteral("myicon"))->toolTip(), tool_tip);
        // The tool tip belongs to the picture child; the tile's own stays empty.
        QVERIFY(tile.toolTip().isEmpty());
    }

    // With no parent there is no widget to search for the rest of the group, so selecting and
    // disabling must still work on the tile itself. Disabling deselects it here too.
    void tile_without_parent_selects_only_itself()
    {
        MyRadWidget tile;
        tile.init(QStringLiteral("rw_x"), QStringLiteral("g"), QStringLiteral("n.png"), QStringLiteral("h.png"),
                  QString(), 0, 0, QStringLiteral("x"), QStringLiteral("x"), 58, 49, 0, 0, 0, 0);
        tile.makeActive();
        QVERIFY(tile.getActive());
        tile.makeDisabled();
        QVERIFY(!tile.getActive());
        QVERIFY(!tile.isTileEnabled());
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_tiles)
#include "tst_tiles.moc"
