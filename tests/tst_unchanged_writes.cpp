// The window leaves a widget alone when a pass would write what it already holds. These tests hold the
// places where "already holds" must mean exactly that: the whole list, the wished entry wherever it now
// stands, an empty list, the current entry, and a line edit's editing state.

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include "app/window/mainwindow.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static void fill(MainWindow &w, int k, const QStringList &list, const QString &wish)
    {
        w.zapolnit_sloy_spisok(k, list, wish);
    }
    static QString in_use(MainWindow &w, int k) { return w.sloy_tekst_v_dele[k]; }
};
using A = MainWindowAccess;
using namespace window_test;

namespace {

QStringList items(QComboBox *b)
{
    QStringList list;
    for (int i = 0; i < b->count(); ++i)
        list << b->itemText(i);
    return list;
}

void focus(MainWindow &w, QWidget *widget)
{
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    widget->setFocus();
    QVERIFY(widget->hasFocus());
}

// A rectangular duct in a room, condensation method at 80 % humidity, layers picked by hand; then, when
// asked, another humidity.
void manual_duct(MainWindow &w, double then_humidity = 0)
{
    choose(w, QStringLiteral("vozduhovod_pramougolniy"), QStringLiteral("v_pomeshenii"), QStringLiteral("pkvvp"));
    widget<QDoubleSpinBox>(w, "fi_pkvvp")->setValue(80);
    click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
    if (then_humidity > 0)
        widget<QDoubleSpinBox>(w, "fi_pkvvp")->setValue(then_humidity);
}

} // namespace

class tst_unchanged_writes : public QObject
{
    Q_OBJECT
private slots:
    // A size list that differs only in its last entry is another list: it replaces the box's entries.
    void list_differing_in_its_last_entry_is_written()
    {
        MainWindow w;
        w.show();
        manual_duct(w);
        pick_entry(layer_box(w, 0), QStringLiteral("Corvana L3 VSA"));
        QCOMPARE(items(layer_box(w, 1)), QStringList({"20", "15"}));
        pick_entry(layer_box(w, 0), QStringLiteral("Corvana L4 SA"));
        QCOMPARE(items(layer_box(w, 1)), QStringList({"20", "13"}));
        QCOMPARE(layer_box(w, 1)->currentText(), QStringLiteral("20"));
    }

    // The wished size keeps being the size in use when the list around it changes and it moves to another
    // place; the layers above follow from it.
    void wished_size_stays_current_when_it_moves()
    {
        MainWindow w;
        w.show();
        manual_duct(w);
        QCOMPARE(layer_box(w, 0)->currentText(), QStringLiteral("Corvana L1"));
        QCOMPARE(items(layer_box(w, 1)), QStringList({"20", "13", "10"}));
        QCOMPARE(layer_box(w, 1)->currentText(), QStringLiteral("20"));
        QCOMPARE(layer_box(w, 2)->count(), 0);
        widget<QDoubleSpinBox>(w, "fi_pkvvp")->setValue(85);
        QCOMPARE(items(layer_box(w, 1)), QStringList({"25", "20", "13"}));
        QCOMPARE(layer_box(w, 1)->currentIndex(), 1);
        QCOMPARE(layer_box(w, 1)->currentText(), QStringLiteral("20"));
        QCOMPARE(A::in_use(w, 1), QStringLiteral("20"));
        QCOMPARE(shown_layers(w), QStringLiteral("Corvana L1|20 + Corvana L1|5 + -"));
    }

    // An empty list empties a box that holds entries, and the box has no text in use: no layer keeps the
    // size of a line it no longer has.
    void empty_list_empties_the_box()
    {
        MainWindow w;
        w.show();
        manual_duct(w, 85);
        for (int k : {1, 3}) {
            QVERIFY(layer_box(w, k)->count() > 0);
            A::fill(w, k, QStringList(), QString());
            QCOMPARE(layer_box(w, k)->count(), 0);
            QCOMPARE(layer_box(w, k)->currentText(), QString());
            QCOMPARE(A::in_use(w, k), QString());
        }
    }

    // After a box puts back the line in use, its current entry is that line: Down goes to the next one.
    void current_entry_follows_the_line_in_use_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("inner line") << 0 << "Corvana L4";
        QTest::newRow("middle line") << 2 << "Corvana L3";
    }
    void current_entry_follows_the_line_in_use()
    {
        QFETCH(int, box);
        QFETCH(QString, line);
        MainWindow w;
        w.show();
        manual_duct(w, 85);
        QComboBox *b = layer_box(w, box);
        const QStringList list = items(b);
        const int i = list.indexOf(line);
        QVERIFY(i > 0 && i + 1 < list.size());
        focus(w, b);
        b->lineEdit()->selectAll();
        type_text(b, line);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(A::in_use(w, box), line);
        b->lineEdit()->selectAll();
        type_text(b, QStringLiteral("xyz"));
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(b->currentText(), line);
        QCOMPARE(b->currentIndex(), i);
        QTest::keyClick(b, Qt::Key_Down);
        QCOMPARE(b->currentText(), list.at(i + 1));
        QCOMPARE(A::in_use(w, box), list.at(i + 1));
    }

    // A pass that leaves the location field's text as it is does not set it again: the cursor, the
    // selection and the undo history stay the user's.
    void location_field_keeps_its_editing_state()
    {
        MainWindow w;
        w.show();
        QLineEdit *field = widget<QLineEdit>(w, "lned_mestopolojenie_obekta");
        const QString before = field->text();
        const QString omsk = QStringLiteral("Омск - Омская область");
        focus(w, field);
        field->selectAll();
        type_text(field, omsk);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), omsk);
        QVERIFY(field->isUndoAvailable());
        QCOMPARE(field->cursorPosition(), omsk.size());
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), before);
    }
};

QTEST_MAIN(tst_unchanged_writes)
#include "tst_unchanged_writes.moc"
