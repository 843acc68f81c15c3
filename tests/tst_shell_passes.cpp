// How many recalculation passes the shell itself starts: one per wizard step, one per settlement picked
// from the completer or entered in the location field, two per refill of the pipe size list, and none for anything that changes no input.
// Counted at nesting depth 0, so the passes that a method nests into its own writes do not blur the count.
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "app/window/mainwindow.h"
#include "window_test_support.h"

// Gives the tests read access to the window's pass counter, completer and climate value. The
// functions take a const window, so reading them starts no pass.
struct MainWindowAccess
{
    // A running total since construction; a test of one action must subtract the value read before
    // it.
    static int outer_passes(const MainWindow &w) { return w.uchet.prohody_na_glubine(0); }
    // Must be back at 0 once an action is over; another value means a pass was entered and not
    // left.
    static int depth(const MainWindow &w) { return w.uchet.glubina_prohoda(); }
    static QCompleter *completer(const MainWindow &w) { return w.completer; }
    static double climate_t51_14(const MainWindow &w) { return w.sp_131_13330_2012_klimatologiya_table51_14; }
};
using A = MainWindowAccess;
using namespace window_test;

namespace {

// Looks the field up by object name at each call and gives null if the form has no such child.
QLineEdit *location(MainWindow &w)
{
    return w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
}

QComboBox *combo(MainWindow &w, const char *name)
{
    return w.findChild<QComboBox *>(QString::fromLatin1(name));
}

// The user actions of the table below. Each starts from a window with a pipeline outdoors chosen by its
// tiles and the method "nptp", unless it says otherwise.
enum class action {
    object_tile,
    placement_tile,
    placement_tile_indoors,
    method_tile,
    selected_tile_again,
    disabled_tile,
    settlement_picked,
    settlement_typed_not_picked,
    settlement_typed_and_entered,
    no_settlement_entered,
    settlement_typed_then_placement_tile,
    material_changed,
    same_material,
    material_edited_to_no_material,
};

} // namespace

// Lets the enum travel through the test table as a QVariant. The macro specialises a Qt template,
// so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(action)

class tst_shell_passes : public QObject
{
    Q_OBJECT

private slots:
    // Only the pipe size refill of the constructor starts passes: the emptied list and its first entry.
    void construction_runs_the_two_refill_passes()
    {
        MainWindow w;
        QCOMPARE(A::outer_passes(w), 2);
        QCOMPARE(A::depth(w), 0);
    }

    // The expected number is the increase caused by the action alone. Changing the material gives
    // 2 because the size list is refilled, once for the emptied list and once for its first entry,
    // as in the constructor.
    void passes_per_user_action_data()
    {
        QTest::addColumn<action>("what");
        QTest::addColumn<int>("passes");
        QTest::newRow("object tile") << action::object_tile << 1;
        QTest::newRow("placement tile (field shows the location)") << action::placement_tile << 1;
        QTest::newRow("placement tile (field reads not applicable)") << action::placement_tile_indoors << 1;
        QTest::newRow("method tile") << action::method_tile << 1;
        QTest::newRow("selected tile clicked again") << action::selected_tile_again << 0;
        QTest::newRow("disabled tile") << action::disabled_tile << 0;
        QTest::newRow("settlement picked from the completer") << action::settlement_picked << 1;
        QTest::newRow("settlement typed, not picked") << action::settlement_typed_not_picked << 0;
        QTest::newRow("settlement typed and entered") << action::settlement_typed_and_entered << 1;
        QTest::newRow("no settlement entered") << action::no_settlement_entered << 0;
        QTest::newRow("settlement typed, then a placement tile") << action::settlement_typed_then_placement_tile << 1;
        QTest::newRow("another pipe material") << action::material_changed << 2;
        QTest::newRow("the material already shown") << action::same_material << 0;
        QTest::newRow("material text edited to no material") << action::material_edited_to_no_material << 0;
    }

    // Builds a new window for each row, brings it to the common starting state, performs one
    // action and compares the growth of the counter. No row depends on what another left behind.
    void passes_per_user_action()
    {
        QFETCH(action, what);
        QFETCH(int, passes);
        MainWindow w;
        w.show();
        // The popup, focus and mouse steps below need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        QComboBox *material = combo(w, "cmbx_material_d_n_st");
        QCompleter *completer = A::completer(w);
        // Typing into the field already opens the popup; the picking below must not count that.
        if (what == action::settlement_picked) {
            QTest::mouseClick(location(w), Qt::LeftButton);
            location(w)->selectAll();
            // These lower-case letters begin "Оймякон", the name expected after the pick, so the
            // row also relies on matching that ignores case.
            type_text(location(w), QString::fromUtf8("оймя"));
        }

        // Read after the preparation, so the passes of the constructor, the tile choice and the
        // typing above stay out of the result. New preparation steps belong above this line.
        const int before = A::outer_passes(w);
        switch (what) {
        case action::object_tile:
            click_tile(w, QStringLiteral("rw_tip_objecta_rezervuar"));
            break;
        case action::placement_tile:
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_v_kanale"));
            break;
        case action::placement_tile_indoors:
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_v_pomeshenii"));
            break;
        case action::method_tile:
            click_tile(w, QStringLiteral("rw_tip_rascheta_zptp"));
            break;
        case action::selected_tile_again:
            // Clicks the chosen tile of each of the three groups; a pass from any one of them
            // would make the sum differ from 0.
            click_tile(w, QStringLiteral("rw_tip_rascheta_nptp"));
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_na_ulice"));
            click_tile(w, QStringLiteral("rw_tip_objecta_truboprovod"));
            break;
        case action::disabled_tile:
            click_tile(w, QStringLiteral("rw_tip_rascheta_pkvvp"));
            break;
        case action::settlement_picked:
            QVERIFY(completer->popup()->isVisible());
            // Down highlights the first match and Return accepts it. The text check that follows
            // proves that a settlement was picked, so the single pass cannot come from something
            // else.
            QTest::keyClick(completer->popup(), Qt::Key_Down);
            QTest::keyClick(completer->popup(), Qt::Key_Return);
            QCOMPARE(location(w)->text(), QString::fromUtf8("Оймякон - Республика Саха (Якутия)"));
            break;
        case action::settlement_typed_not_picked:
            // Selecting everything first makes the typed name replace the old text. The name is
            // complete, yet without Return or a pick it must start no pass.
            location(w)->selectAll();
            type_text(location(w), QString::fromUtf8("Сочи - Краснодарский край"));
            break;
        case action::settlement_typed_and_entered:
        case action::no_settlement_entered:
            QTest::mouseClick(location(w), Qt::LeftButton);
            location(w)->selectAll();
            type_text(location(w), what == action::no_settlement_entered ? QStringLiteral("xyz")
                                                                         : QString::fromUtf8("Сочи - Краснодарский край"));
            // An open popup receives the keys in place of the field, so Return is sent to it when
            // visible and to the field otherwise. The casts give both branches one pointer type,
            // which the conditional operator needs.
            QTest::keyClick(completer->popup()->isVisible() ? static_cast<QWidget *>(completer->popup())
                                                            : static_cast<QWidget *>(location(w)),
                            Qt::Key_Return);
            // Unknown text such as "xyz" must give way to the previous settlement, which is why
            // that row expects 0 passes; a known name stays and costs one.
            QCOMPARE(location(w)->text(), what == action::no_settlement_entered
                                              ? QString::fromUtf8("Москва - Московская область")
                                              : QString::fromUtf8("Сочи - Краснодарский край"));
            break;
        case action::settlement_typed_then_placement_tile:
            location(w)->selectAll();
            type_text(location(w), QString::fromUtf8("Сочи - Краснодарский край"));
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_v_kanale"));
            // The count of 1 would look the same if the typed name were ignored, so the climate
            // value is compared as well: the tile click must take in the pending settlement and
            // the new placement in one pass.
            QCOMPARE(A::climate_t51_14(w), 14.3);
            break;
        case action::material_changed:
            // The entry must exist: findText gives -1 for an unknown text, and that index would
            // clear the choice instead of changing the material.
            material->setCurrentIndex(material->findText(QString::fromUtf8("Медь (дюйм)")));
            break;
        case action::same_material:
            // Index 0 is already current, so the combo box reports no index change.
            material->setCurrentIndex(0);
            break;
        case action::material_edited_to_no_material:
            // Moves the cursor to the end without selecting, so that "x" is appended and the text
            // becomes "Стальx", which names no material.
            material->lineEdit()->end(false);
            QTest::keyClicks(material->lineEdit(), QStringLiteral("x"));
            QCOMPARE(material->currentText(), QString::fromUtf8("Стальx"));
            break;
        }
        QCOMPARE(A::outer_passes(w) - before, passes);
        QCOMPARE(A::depth(w), 0);
    }
};

QTEST_MAIN(tst_shell_passes)
#include "tst_shell_passes.moc"
