// The main window's form as the program builds it: inventory by class, every input's range and start value,
// check states, item lists, texts, button groups, grid cells, and the by-name slot connections.
#include <QtTest>

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "catalog/catalog.h"
#include "catalog/layer_selection.h"
#include "shell/climate_table.h"
#include "shell/pipe_sizes.h"
#include "shell/wizard_rules.h"
#include "window_test_support.h"

namespace {

// Objects the form creates all carry a name; Qt's own inner parts are unnamed or named "qt_...".
bool is_form_object(const QObject *o)
{
    // The name decides alone, so a control added without an object name drops out of the counts
    // and length checks below. The "qt_" test removes named inner parts such as
    // qt_spinbox_lineedit, the line edit inside each spin box, which findChildren returns together
    // with the form's own objects.
    const QString n = o->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

// It sits outside the class because a Qt message handler is a plain function with no object to
// store into. slots_connected_by_name clears it before installing capture and reads it after the
// old handler is back.
QStringList captured_warnings;

// While this handler is installed nothing is printed: debug and info messages are dropped, and
// warnings, critical and fatal messages are kept as bare text for a later check.
void capture(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        captured_warnings << msg;
}

// The Qt class a form object is built on: the form's own number box extends QDoubleSpinBox and counts as one.
const QMetaObject *qt_class(const QObject *o)
{
    // The walk starts at the object's own class and climbs until a class name begins with Q. A
    // Q_OBJECT class derived from QDoubleSpinBox needs one step and is reported as QDoubleSpinBox.
    // The climb ends at QObject at the latest, so the result is never null.
    const QMetaObject *mo = o->metaObject();
    while (mo->superClass() && !QByteArray(mo->className()).startsWith('Q'))
        mo = mo->superClass();
    return mo;
}

// Finds the grid that holds a widget or a layout (by object name) and its cell there.
struct grid_cell
{
    // An empty grid name means "not found": find_cell returns a default grid_cell for a miss, and
    // grid_cells tests this field before it compares rows and columns. A hit therefore needs a
    // grid that has an object name.
    QString grid;
    int row = -1, col = -1, rowspan = 0, colspan = 0;
};

// Searches the direct items of each grid below w and returns the first one with the given name. A
// widget placed in a row layout inside a cell is not a direct item; for it the caller passes the
// name of the row layout, as radio_rows_span_two_columns does.
grid_cell find_cell(QWidget &w, const QString &name)
{
    for (QGridLayout *g : w.findChildren<QGridLayout *>()) {
        for (int i = 0; i < g->count(); ++i) {
            QLayoutItem *it = g->itemAt(i);
            // A grid item holds a widget, a nested layout or a spacer. For a spacer both calls
            // give null, so the next line must test o before reading its name. The cast gives the
            // two branches a common pointer type.
            const QObject *o = it->widget() ? static_cast<QObject *>(it->widget()) : it->layout();
            if (o && o->objectName() == name) {
                grid_cell c;
                c.grid = g->objectName();
                // getItemPosition takes the same item index as itemAt, not a row or column number,
                // and fills all four numbers of the cell.
                g->getItemPosition(i, &c.row, &c.col, &c.rowspan, &c.colspan);
                return c;
            }
        }
    }
    return {};
}

// These codes end the object names of the eight method pages (tab_nptp, t_n_nptp and so on). The
// order counts: page_stacks compares it with the tab order of rascheti_tab. The code pkvvp is
// skipped wherever the operating-mode lists are gathered.
const char *const method_codes[] = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};

// The boxes the user types into, with the longest text each takes: names, cover and mode texts 200
// characters, sizes 32.
QList<QPair<QString, int>> editable_boxes()
{
    // The result has 20 entries: 7 mode lists, 3 boxes for material, diameter and cover, 3 for
    // each of the 3 layers, and the location line. length_limits fails if the form has an editable
    // box that is absent here, so a new box needs an entry. long_paste_keeps_the_window_fast
    // pastes in this order.
    QList<QPair<QString, int>> boxes;
    for (const char *c : method_codes) {
        // Wrapping the code in a QByteArray compares the characters; comparing two char pointers
        // with != would compare addresses.
        if (QByteArray(c) != "pkvvp")
            boxes.append({QStringLiteral("cmbx_rejim_raboti_") + QLatin1String(c), 200});
    }
    boxes.append({QStringLiteral("cmbx_material_d_n_st"), 200});
    boxes.append({QStringLiteral("cmbx_d_n_st"), 32});
    boxes.append({QStringLiteral("cmbx_pokritie"), 200});
    for (const char *layer : {"vnutrenniy", "sredniy", "narujniy"}) {
        boxes.append({QStringLiteral("cmbx_ins_%1_sloy_name").arg(QLatin1String(layer)), 200});
        boxes.append({QStringLiteral("cmbx_ins_%1_sloy_tiporazmer").arg(QLatin1String(layer)), 32});
        boxes.append({QStringLiteral("le_ins_%1_sloy_rashod").arg(QLatin1String(layer)), 200});
    }
    boxes.append({QStringLiteral("lned_mestopolojenie_obekta"), 200});
    return boxes;
}

// The line edit the user types into: the box itself or the one inside an editable combo box.
QLineEdit *typing_line(QWidget &w, const QString &name)
{
    // The result is null if the box is neither an editable combo box nor a line edit, since
    // lineEdit() of a combo box that is not editable is null. length_limits checks this for every
    // listed box before its later steps use the result without a check.
    QWidget *box = window_test::widget<QWidget>(w, name);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

} // namespace

// Qt Test runs initTestCase first, then each private slot as a test, then cleanupTestCase. A slot
// named like a test with "_data" added fills a table, and the test runs once per row, reading the
// columns with QFETCH under the names given to addColumn. Both names must stay in step when a test
// is renamed.
class tst_form : public QObject
{
    Q_OBJECT

    // One window serves every test that only reads the form; tests that change it build their own.
    MainWindow *window = nullptr;

    // Searches all levels below root, or below the shared window if no root is given, and returns
    // null after a warning if the name or the type does not match. Tests with a window of their
    // own must pass it, or they would read the shared one. The root itself is not searched, so the
    // name "MainWindow" is handled separately in texts and sizes.
    template <typename T> T *get(const QString &name, QWidget *root = nullptr)
    {
        T *w = (root ? root : window)->findChild<T *>(name);
        if (!w)
            qWarning("missing object %s", qPrintable(name));
        return w;
    }

private slots:
    // The window has no parent to delete it, so cleanupTestCase does. A test that changed this
    // window would leave its changes to all tests after it.
    void initTestCase() { window = new MainWindow; }
    void cleanupTestCase()
    {
        delete window;
        window = nullptr;
    }

    void objects_by_class_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("count");
        // Each class is counted exactly, not with its subclasses: QLabel derives from QFrame, yet
        // the 2 frames do not include the 138 labels. The figures agree with the other tables: 42
        // double and 9 whole-number boxes make the 51 rows of spin_boxes_data, and 1 + 3 + 4 line
        // edits make 8.
        const QList<QPair<const char *, int>> rows = {
            {"QLabel", 138}, {"QDoubleSpinBox", 42}, {"QRadioButton", 40}, {"QCheckBox", 24}, {"QWidget", 17},
            {"QComboBox", 16}, {"QSpinBox", 9}, {"QLineEdit", 8}, {"QTabWidget", 3}, {"QFrame", 2},
            {"QTextEdit", 1}, {"QPushButton", 1}, {"QHBoxLayout", 30}, {"QVBoxLayout", 26}, {"QGridLayout", 15},
            {"QButtonGroup", 11}};
        for (const auto &r : rows)
            QTest::newRow(r.first) << QString::fromLatin1(r.first) << r.second;
    }
    void objects_by_class()
    {
        QFETCH(QString, cls);
        QFETCH(int, count);
        // The tiles are added by the constructor, not by the form; their parts are not counted.
        int n = 0;
        // Asking for QObject rather than QWidget brings in the layouts and button groups too,
        // which have rows of their own in the table.
        for (QObject *o : window->findChildren<QObject *>()) {
            bool in_tile = false;
            // The climb begins at the object itself, so a tile is left out as well as everything
            // inside it, at any depth. It stops at the window, the root of the search.
            for (QObject *p = o; p && p != window; p = p->parent())
                in_tile = in_tile || QLatin1String(p->metaObject()->className()) == QLatin1String("MyRadWidget");
            if (!in_tile && is_form_object(o) && QLatin1String(qt_class(o)->className()) == cls)
                ++n;
        }
        QCOMPARE(n, count);
    }

    void spacers()
    {
        // Spacers are not QObjects, so findChildren cannot return them and objects_by_class has no
        // row for them. They are reached as items of the layouts that hold them.
        int n = 0;
        for (QLayout *l : window->findChildren<QLayout *>()) {
            if (!is_form_object(l) || !(qobject_cast<QBoxLayout *>(l) || qobject_cast<QGridLayout *>(l)))
                continue;
            // count() covers the direct items of one layout. A nested layout comes up as its own
            // entry in the outer loop, so no spacer is counted twice.
            for (int i = 0; i < l->count(); ++i)
                n += l->itemAt(i)->spacerItem() ? 1 : 0;
        }
        QCOMPARE(n, 42);
    }

    // Every on_<object>_<signal> slot of the window is connected to its object, with no warning on the way.
    void slots_connected_by_name()
    {
        // The list is shared by the whole program, so messages left from an earlier capture would
        // otherwise be judged here.
        captured_warnings.clear();
        // The handler surrounds nothing but the constructor, during which the slots are connected
        // by name. It is put back before the first check, because capture would swallow warnings
        // printed later.
        QtMessageHandler old = qInstallMessageHandler(capture);
        MainWindow w;
        qInstallMessageHandler(old);
        // Other warnings raised during construction are let through; a message fails the test if
        // it names connectSlotsByName, which is how Qt reports an on_ slot that has no matching
        // object or signal.
        for (const QString &m : qAsConst(captured_warnings))
            QVERIFY2(!m.contains(QLatin1String("connectSlotsByName")), qPrintable(m));

        // The search for connections below cuts each one it finds, which is why this test works on
        // a window of its own and not on the shared one.
        const QMetaObject *mo = w.metaObject();
        int on_slots = 0, connected = 0;
        // Starting at methodOffset leaves out the methods inherited from the base classes, so the
        // total counts the window's own slots.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            const QByteArray name = m.name();
            if (!name.startsWith("on_"))
                continue;
            ++on_slots;
            for (QObject *o : w.findChildren<QObject *>()) {
                // One slot name can begin with the prefixes of two objects: a name starting with
                // on_lbl_d_n_st_2_ fits both lbl_d_n_st and lbl_d_n_st_2. A prefix match is
                // therefore a candidate, and the search goes on until disconnect confirms one.
                const QByteArray prefix = "on_" + o->objectName().toLatin1() + '_';
                if (o->objectName().isEmpty() || !name.startsWith(prefix))
                    continue;
                // disconnect expects the slot as the SLOT() macro would write it: a code digit
                // followed by the full signature. Without the digit the string is not accepted as
                // a slot.
                const QByteArray slot = QByteArray::number(QSLOT_CODE) + m.methodSignature();
                // Qt has no public list of connections, so the test asks by cutting: disconnect
                // returns true if there was something to remove. The null signal stands for any
                // signal of the object, so the signal part of the slot's name need not be worked
                // out.
                if (QObject::disconnect(o, nullptr, &w, slot.constData())) {
                    ++connected;
                    break;
                }
            }
            // Checked after each slot, so the failure message names the first slot without a
            // connection. On every pass that gets this far the two counters are equal.
            QVERIFY2(connected == on_slots, name.constData());
        }
        // A slot renamed so that it no longer starts with on_ would be skipped by the loop without
        // a failure. The fixed total catches that, and it has to be changed whenever an on_ slot
        // is added or removed.
        QCOMPARE(on_slots, 131);
    }

    void spin_boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("value");
        // The parameter types turn whole numbers such as -197 into double. A table row must be fed
        // exactly the types named in addColumn, so streaming the bare integers would not fit the
        // double columns.
        auto row = [](const char *n, double lo, double hi, int dec, double step, double v) {
            QTest::newRow(n) << QString::fromLatin1(n) << lo << hi << dec << step << v;
        };
        row("t_v_nptp", -197, 105, 1, 1, 90);
        row("t_n_nptp", -197, 95, 1, 1, 20);
        // The two heat flux boxes share a range but not a start value: q_nptp starts at 0 and is
        // one of the two fields expected in disabled_widgets, while q_zptp starts at 15.2 and can
        // be edited.
        row("q_nptp", 0, 900, 2, 0.1, 0);
        row("t_v_zptp", -197, 105, 1, 1, 90);
        row("t_n_zptp", -197, 95, 1, 1, 20);
        row("q_zptp", 0, 900, 2, 0.1, 15.2);
        row("t_v_pkvvp", -197, 105, 1, 1, 5);
        row("t_n_pkvvp", -197, 95, 1, 1, 20);
        row("fi_pkvvp", 1, 99, 0, 1, 75);
        row("t_v_ztnp", -197, 105, 1, 1, 90);
        row("t_n_ztnp", -197, 95, 1, 1, 20);
        row("t_p_ztnp", 0, 95, 1, 0.1, 30);
        row("t_v_vnachale_zsptv", -197, 105, 1, 1, 80);
        row("t_v_vkonce_zsptv", -197, 105, 1, 1, 75);
        // This is the one t_n box that reaches 105; the other seven stop at 95.
        // written_values_rounded_and_clamped has a row for each of the two limits, so the
        // difference is held in two places.
        row("t_n_zsptv", -197, 105, 1, 1, 20);
        row("g_zsptv", 0.1, 1000000, 1, 0.1, 500);
        row("cp_zsptv", 0.1, 500, 3, 0.001, 4.182);
        row("t_v_zvpdvtz", -197, 105, 1, 1, 5);
        row("t_n_zvpdvtz", -197, 95, 1, 1, -25);
        row("z_zvpdvtz", 0, 100000, 1, 0.1, 12);
        row("cp_zvpdvtz", 0.1, 500, 3, 0.001, 4.182);
        row("t_v_nachalnaya_zvonve", -197, 105, 1, 1, 80);
        row("t_v_konechnaya_zvonve", -197, 105, 1, 1, 75);
        row("t_n_zvonve", -197, 95, 1, 1, 20);
        row("z_e_zvonve", 1, 100, 1, 1, 90);
        row("z_zvonve", 0.1, 1000000, 1, 0.1, 24);
        row("cp_zvonve", 0.1, 500, 3, 0.001, 4.182);
        row("t_v_pkvvpo", -197, 105, 1, 1, 90);
        row("t_n_pkvvpo", -197, 95, 1, 1, 20);
        // The range is 0 to 100 here but 1 to 99 for fi_pkvvp, so the two humidity boxes cannot
        // share a row. Both have 0 decimals and are still QDoubleSpinBox: the 9 whole-number boxes
        // are the eight alpha_n ones and kolvo_lda_zvpdvtz.
        row("fi_pkvvpo", 0, 100, 0, 1, 75);
        row("w_potoka_pkvvpo", 1, 1000000, 1, 0.1, 5);
        // Wider than the box's default 0..99.99: the inner coefficient of a fast gas flow exceeds 100.
        row("alpha_vnutr_pkvvpo", 0, 1e9, 1, 1, 0);
        row("l_truboprovoda", 0.1, 1e8, 1, 1, 100);
        // Sides and diameters of ducts are in millimetres, start at 10 and have no decimals;
        // lengths are in metres, start at 0.1 and have one. The tank below has both its sizes in
        // metres with two decimals.
        row("h_vozduhovod_pramougolniy", 10, 1e8, 0, 1, 600);
        row("b_vozduhovod_pramougolniy", 10, 1e8, 0, 1, 400);
        row("l_vozduhovod_pramougolniy", 0.1, 1e8, 1, 1, 100);
        row("d_vozduhovod_krugliy", 10, 1e8, 0, 1, 600);
        row("l_vozduhovod_krugliy", 0.1, 1e8, 1, 1, 100);
        row("d_rezervuar", 0.1, 1e8, 2, 1, 5);
        row("h_rezervuar", 0.1, 1e8, 2, 1, 3);
        // The lower limit of 1 means that a reserve factor can raise a consumption or leave it as
        // it is, but cannot lower it. With two decimals the step of 0.05 is shown exactly.
        row("kt_zapasa_ti_pokr", 1, 100, 2, 0.05, 1);
        row("kt_zapasa_akses", 1, 100, 2, 0.05, 1);
        // Whole-number boxes: decimals column is 0 by nature.
        for (const char *c : method_codes) {
            const QByteArray n = QByteArray("alpha_n_") + c;
            // The literals are written as 1.0, 100.0 and 26.0 because here they go into the row
            // directly, without the conversion that the row helper gives; the decimals stay an
            // int.
            QTest::newRow(n.constData()) << QString::fromLatin1(n) << 1.0 << 100.0 << 0 << 1.0 << 26.0;
        }
        row("kolvo_lda_zvpdvtz", 0, 100, 0, 1, 25);
    }
    void spin_boxes()
    {
        QFETCH(QString, name);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(double, value);
        // The lookup uses the common base class, since the table mixes QDoubleSpinBox and
        // QSpinBox; the cast below picks the branch. A class derived from QDoubleSpinBox passes
        // that cast as well.
        QAbstractSpinBox *box = get<QAbstractSpinBox>(name);
        QVERIFY(box);
        QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box)) {
            QCOMPARE(d->decimals(), decimals);
            // QCOMPARE on doubles allows a small relative difference, which absorbs the rounding
            // of values such as 4.182. Relative to zero there is no such room, so limits and
            // values of 0 must match exactly.
            QCOMPARE(d->minimum(), lo);
            QCOMPARE(d->maximum(), hi);
            QCOMPARE(d->singleStep(), step);
            QCOMPARE(d->value(), value);
        } else {
            auto *i = qobject_cast<QSpinBox *>(box);
            // A box of any third kind fails here instead of passing unchecked. In this branch the
            // decimals column is not read, and the doubles of the table are cut to int, which
            // loses nothing for values such as 26.0.
            QVERIFY(i);
            QCOMPARE(i->minimum(), int(lo));
            QCOMPARE(i->maximum(), int(hi));
            QCOMPARE(i->singleStep(), int(step));
            QCOMPARE(i->value(), int(value));
        }
    }

    // What the program writes is rounded to the box's decimals and held in its range.
    void written_values_rounded_and_clamped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("read");
        // 3.14159 lies well inside 0.1 to 500, so only the rounding to 3 decimals acts. The box
        // name may be a plain C string: Qt Test stores it as a QString, as the column requires.
        QTest::newRow("cp rounds to 3 decimals") << "cp_zsptv" << 3.14159 << 3.142;
        QTest::newRow("heat flux stops at 900") << "q_nptp" << 1000.0 << 900.0;
        // 130.584 is above 99.99, the default maximum of a QDoubleSpinBox, so the row fails if the
        // box loses its wider range. One decimal then turns it into 130.6.
        QTest::newRow("inner coefficient above 100 kept") << "alpha_vnutr_pkvvpo" << 130.584 << 130.6;
        QTest::newRow("duct side below 10 mm") << "h_vozduhovod_pramougolniy" << 5.0 << 10.0;
        // 0.05 can be written with the box's two decimals, so rounding leaves it alone and the
        // lower limit by itself lifts it to 0.1.
        QTest::newRow("tank diameter below 0.1 m") << "d_rezervuar" << 0.05 << 0.1;
        QTest::newRow("ambient stops at 95") << "t_n_nptp" << 100.0 << 95.0;
        QTest::newRow("ambient of zsptv reaches 105") << "t_n_zsptv" << 105.0 << 105.0;
    }
    void written_values_rounded_and_clamped()
    {
        QFETCH(QString, name);
        QFETCH(double, written);
        QFETCH(double, read);
        // Writing a value changes the form and may set off the window's slots, so each row gets a
        // fresh window.
        MainWindow w;
        QDoubleSpinBox *box = get<QDoubleSpinBox>(name, &w);
        QVERIFY(box);
        // setValue does both steps itself, rounding to the decimals and holding the result in the
        // range; value() then gives what the rest of the program would read.
        box->setValue(written);
        QCOMPARE(box->value(), read);
    }

    void check_states()
    {
        // Radio buttons: "нет данных", "Гориз." and "> 5000" start checked, every other one not.
        for (QRadioButton *rb : window->findChildren<QRadioButton *>()) {
            const QString n = rb->objectName();
            // Prefixes cover the same button on every page. By the lists in button_groups_data
            // that makes 7 wind buttons, 5 orientation buttons and 1 for the hours, so 13 of the
            // 40 radio buttons start checked, one in each exclusive set.
            const bool expected = n.startsWith(QLatin1String("rb_sk_vetra_na_"))
                || n.startsWith(QLatin1String("rb_raspolojenie_truboprovoda_gorizontalnoe_"))
                || n == QLatin1String("rb_chislo_chasov_raboti_bolee_5000_nptp");
            QVERIFY2(rb->isChecked() == expected, qPrintable(n));
        }
        // Check boxes: all checked except gluing by area.
        int boxes = 0;
        for (QCheckBox *cb : window->findChildren<QCheckBox *>()) {
            if (!is_form_object(cb))
                continue;
            ++boxes;
            QVERIFY2(cb->isChecked() == (cb->objectName() != QLatin1String("chb_kley_ploshad")),
                     qPrintable(cb->objectName()));
        }
        // Without this count the loop would also pass if it had found no check box at all.
        QCOMPARE(boxes, 24);
    }

    void button_groups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("members");
        // The order inside both helper lists is part of the expectation: buttons() returns the
        // members in the order they were added to the group, and button_groups compares the whole
        // list.
        auto wind = [](const QString &c) {
            return QStringList{"rb_sk_vetra_5_" + c, "rb_sk_vetra_10_" + c, "rb_sk_vetra_15_" + c,
                               "rb_sk_vetra_na_" + c};
        };
        auto orientation = [](const QString &c) {
            return QStringList{"rb_raspolojenie_truboprovoda_gorizontalnoe_" + c,
                               "rb_raspolojenie_truboprovoda_vertikalnoe_" + c};
        };
        QTest::newRow("buttonGroup") << "buttonGroup" << wind("zptp");
        QTest::newRow("buttonGroup_2") << "buttonGroup_2" << orientation("zptp");
        QTest::newRow("buttonGroup_3") << "buttonGroup_3" << orientation("nptp");
        QTest::newRow("buttonGroup_4") << "buttonGroup_4"
                                       << QStringList{"rb_chislo_chasov_raboti_bolee_5000_nptp",
                                                      "rb_chislo_chasov_raboti_menee_5000_nptp"};
        QTest::newRow("buttonGroup_5") << "buttonGroup_5" << wind("ztnp");
        QTest::newRow("buttonGroup_6") << "buttonGroup_6" << orientation("ztnp");
        QTest::newRow("buttonGroup_7") << "buttonGroup_7" << wind("zsptv");
        QTest::newRow("buttonGroup_8") << "buttonGroup_8" << orientation("zsptv");
        QTest::newRow("buttonGroup_9") << "buttonGroup_9" << wind("zvpdvtz");
        QTest::newRow("buttonGroup_10") << "buttonGroup_10" << wind("zvonve");
        QTest::newRow("buttonGroup_11") << "buttonGroup_11" << wind("pkvvpo");
        // The empty name marks buttons that belong to no group. These six rely on the rule that
        // radio buttons with the same parent exclude each other.
        QTest::newRow("no group") << "" << (wind("nptp") + orientation("pkvvp"));
    }
    void button_groups()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, members);
        for (const QString &m : members) {
            QRadioButton *rb = get<QRadioButton>(m);
            QVERIFY(rb);
            // A button outside any group gives a null string, which equals the empty name of the
            // "no group" row, so one comparison serves both cases.
            QCOMPARE(rb->group() ? rb->group()->objectName() : QString(), group);
        }
        // The "no group" row ends here, because there is no group object to look up.
        if (group.isEmpty())
            return;
        QButtonGroup *g = get<QButtonGroup>(group);
        QVERIFY(g);
        // The cast is needed because QCOMPARE takes two values of the same type, and parent()
        // returns a QObject pointer.
        QCOMPARE(g->parent(), static_cast<QObject *>(window));
        QVERIFY(g->exclusive());
        QStringList names;
        for (QAbstractButton *b : g->buttons())
            names << b->objectName();
        // The loop above looks up each expected button; comparing the full list also catches a
        // button in the group that the table does not name.
        QCOMPARE(names, members);
    }

    // The wind buttons of the first page are in no group, yet exclude each other and nothing else.
    void ungrouped_wind_buttons_exclude_each_other()
    {
        MainWindow w;
        w.show();
        // The page stacks start disabled, and a disabled button ignores mouse clicks, so the test
        // opens the stack by hand instead of going through the choices. The nptp page is the first
        // one and therefore already in front.
        w.findChild<QTabWidget *>("rascheti_tab")->setEnabled(true);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QRadioButton *five = get<QRadioButton>("rb_sk_vetra_5_nptp", &w);
        // By default Qt unchecks the other radio buttons of the same parent that are in no group.
        // The orientation and hours buttons are in groups of their own, so this click has to leave
        // their checked buttons as they were, which the last two checks confirm.
        QTest::mouseClick(five, Qt::LeftButton);
        QVERIFY(five->isChecked());
        QVERIFY(!get<QRadioButton>("rb_sk_vetra_na_nptp", &w)->isChecked());
        QVERIFY(get<QRadioButton>("rb_raspolojenie_truboprovoda_gorizontalnoe_nptp", &w)->isChecked());
        QVERIFY(get<QRadioButton>("rb_chislo_chasov_raboti_bolee_5000_nptp", &w)->isChecked());
    }

    void combo_boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        // The seven mode lists share these three entries in this order. The first entry is also
        // the expected current text, so a new order here changes the expected start state.
        const QStringList rejim = {QStringLiteral("На открытом воздухе в летнее время"),
                                   QStringLiteral("На открытом воздухе в зимнее время"),
                                   QStringLiteral("На открытом воздухе круглогодично")};
        for (const char *c : method_codes) {
            if (QByteArray(c) == "pkvvp")
                continue;
            const QByteArray n = QByteArray("cmbx_rejim_raboti_") + c;
            QTest::newRow(n.constData()) << QString::fromLatin1(n) << rejim;
        }
        QTest::newRow("cmbx_material_d_n_st")
            << "cmbx_material_d_n_st"
            << QStringList{QStringLiteral("Сталь"), QStringLiteral("Медь (мм)"), QStringLiteral("Медь (дюйм)"),
                           QStringLiteral("Пластик")};
        QTest::newRow("cmbx_pokritie")
            << "cmbx_pokritie"
            << QStringList{QStringLiteral("Без защитного покровного слоя"),
                           QStringLiteral("Рекомендуется защитное покрытие"), QStringLiteral("Сталь"),
                           QStringLiteral("ПВХ лист"), QStringLiteral("Стеклоткань"), QStringLiteral("Краска")};
        for (const char *layer : {"vnutrenniy", "sredniy", "narujniy"}) {
            for (const char *part : {"name", "tiporazmer"}) {
                const QString n = QStringLiteral("cmbx_ins_%1_sloy_%2").arg(layer, part);
                // The six layer lists are empty when the window is built, so their expected
                // current text is empty too.
                QTest::newRow(qPrintable(n)) << n << QStringList();
            }
        }
    }
    void combo_boxes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QComboBox *cb = get<QComboBox>(name);
        QVERIFY(cb);
        QVERIFY(cb->isEditable());
        QStringList have;
        for (int i = 0; i < cb->count(); ++i)
            have << cb->itemText(i);
        QCOMPARE(have, items);
        // value(0) gives an empty string for an empty list, where at(0) would be out of range.
        // That lets the layer lists use the same check as the filled ones.
        QCOMPARE(cb->currentText(), items.value(0));
    }

    // A typed text that is none of the items stays the current text.
    void typed_combo_text_stays()
    {
        MainWindow w;
        QComboBox *cb = get<QComboBox>("cmbx_rejim_raboti_zptp", &w);
        // On an editable box setCurrentText writes into the line edit even if no item matches; on
        // a box that is not editable it would change nothing.
        cb->setCurrentText(QStringLiteral("зимой"));
        QCOMPARE(cb->currentText(), QStringLiteral("зимой"));
        // The count stays at 3, so the typed text was not added to the list as a new item.
        QCOMPARE(cb->count(), 3);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("label_20") << "label_20" << QStringLiteral("Тип объекта");
        QTest::newRow("label_11") << "label_11" << QStringLiteral("Размещение объекта");
        QTest::newRow("label_27") << "label_27" << QStringLiteral("Местоположение объекта");
        QTest::newRow("label_28") << "label_28" << QStringLiteral("по СП 131.13330.2020");
        // This label's text is its own object name. sizes_data lists it as the placeholder of the
        // object tiles, so the text marks a spot and is no caption for the user.
        QTest::newRow("rw_tip_objecta_spisok") << "rw_tip_objecta_spisok" << QStringLiteral("rw_tip_objecta_spisok");
        QTest::newRow("pushButton") << "pushButton" << QStringLiteral("Сохранить в Word");
        QTest::newRow("lbl_t_v_nptp") << "lbl_t_v_nptp" << QStringLiteral("Температура теплоносителя, °С");
        QTest::newRow("lbl_t_n_nptp") << "lbl_t_n_nptp" << QStringLiteral("Температура окружающей среды, °С");
        // The expected text is the source with its tags, since the text property returns what was
        // set and not what is drawn. Whether the tags take effect is checked in
        // rich_text_captions.
        QTest::newRow("lbl_alpha_n_nptp") << "lbl_alpha_n_nptp" << QStringLiteral("Коэффициент теплоотдачи, Вт/(м<sup>2</sup><sub>*</sub>°С)");
        QTest::newRow("label_q_nptp") << "label_q_nptp" << QStringLiteral("Плотность теплового потока, Вт/м(м<sup>2</sup>)");
        QTest::newRow("label_q_zptp") << "label_q_zptp" << QStringLiteral("Плотность теплового потока, Вт/м(м<sup>2</sup>)");
        QTest::newRow("lbl_sk_vetra_zptp") << "lbl_sk_vetra_zptp" << QStringLiteral("Скорость ветра, м/с");
        QTest::newRow("lbl_raspolojenie_pkvvp") << "lbl_raspolojenie_pkvvp" << QStringLiteral("Расположение трубопровода");
        QTest::newRow("lbl_rejim_raboti_pkvvpo") << "lbl_rejim_raboti_pkvvpo" << QStringLiteral("Режим работы");
        QTest::newRow("lbl_chislo_chasov_raboti_nptp") << "lbl_chislo_chasov_raboti_nptp" << QStringLiteral("Время работы, ч");
        QTest::newRow("chb_sp_t_n_nptp") << "chb_sp_t_n_nptp" << QStringLiteral("СП");
        QTest::newRow("chb_sp_t_p_ztnp") << "chb_sp_t_p_ztnp" << QStringLiteral("СП");
        QTest::newRow("rb_sk_vetra_5_nptp") << "rb_sk_vetra_5_nptp" << QStringLiteral("5");
        QTest::newRow("rb_sk_vetra_10_nptp") << "rb_sk_vetra_10_nptp" << QStringLiteral("10");
        QTest::newRow("rb_sk_vetra_15_nptp") << "rb_sk_vetra_15_nptp" << QStringLiteral("15");
        QTest::newRow("rb_sk_vetra_na_nptp") << "rb_sk_vetra_na_nptp" << QStringLiteral("нет данных");
        QTest::newRow("rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv") << "rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv" << QStringLiteral("Гориз.");
        QTest::newRow("rb_raspolojenie_truboprovoda_vertikalnoe_zsptv") << "rb_raspolojenie_truboprovoda_vertikalnoe_zsptv" << QStringLiteral("Верт.");
        QTest::newRow("rb_chislo_chasov_raboti_bolee_5000_nptp") << "rb_chislo_chasov_raboti_bolee_5000_nptp" << QStringLiteral("> 5000");
        QTest::newRow("rb_chislo_chasov_raboti_menee_5000_nptp") << "rb_chislo_chasov_raboti_menee_5000_nptp" << QStringLiteral("< 5000");
        QTest::newRow("lbl_fi_pkvvp") << "lbl_fi_pkvvp" << QStringLiteral("Влажность окружающей среды, %");
        QTest::newRow("lbl_t_p_ztnp") << "lbl_t_p_ztnp" << QStringLiteral("Температура на пов-ти изоляции, °С");
        QTest::newRow("lbl_vnachale_zsptv") << "lbl_vnachale_zsptv" << QStringLiteral("В начале");
        QTest::newRow("lbl_vkonce_zsptv") << "lbl_vkonce_zsptv" << QStringLiteral("В конце");
        QTest::newRow("lbl_g_zsptv") << "lbl_g_zsptv" << QStringLiteral("Расход теплоносителя, кг/ч");
        QTest::newRow("lbl_cp_zsptv") << "lbl_cp_zsptv" << QStringLiteral("Теплоемкость тепл-ля, кДж/(кг<sub>*</sub>°С)");
        QTest::newRow("lbl_kolvo_lda_zvpdvtz") << "lbl_kolvo_lda_zvpdvtz" << QStringLiteral("Количество льда, %");
        QTest::newRow("lbl_z_zvpdvtz") << "lbl_z_zvpdvtz" << QStringLiteral("Время приостановки жидкости, ч");
        QTest::newRow("lbl_nachalnaya_zvonve") << "lbl_nachalnaya_zvonve" << QStringLiteral("Начальная");
        QTest::newRow("lbl_konechnaya_zvonve") << "lbl_konechnaya_zvonve" << QStringLiteral("Конечная");
        QTest::newRow("lbl_z_e_zvonve") << "lbl_z_e_zvonve" << QStringLiteral("Заполнение резервуара, %");
        QTest::newRow("lbl_z_zvonve") << "lbl_z_zvonve" << QStringLiteral("Заданное время хранения вещества, ч");
        QTest::newRow("lbl_fi_pkvvpo") << "lbl_fi_pkvvpo" << QStringLiteral("Влажность вещества, %");
        QTest::newRow("lbl_w_potoka_pkvvpo") << "lbl_w_potoka_pkvvpo" << QStringLiteral("Скорость потока, м/с");
        QTest::newRow("lbl_alpha_vnutr_pkvvpo") << "lbl_alpha_vnutr_pkvvpo" << QStringLiteral("К-т теплоотдачи внутр., Вт/(м<sup>2</sup><sub>*</sub>°С)");
        QTest::newRow("lbl_ishodnie_dannie_ztnp") << "lbl_ishodnie_dannie_ztnp" << QStringLiteral("Исходные данные");
        QTest::newRow("label_35") << "label_35" << QStringLiteral("Тип объекта");
        QTest::newRow("label_110") << "label_110" << QStringLiteral("Тип объекта");
        QTest::newRow("lbl_d_n_st_2") << "lbl_d_n_st_2" << QStringLiteral("ТРУБОПРОВОД");
        QTest::newRow("lbl_d_n_st_5") << "lbl_d_n_st_5" << QStringLiteral("ВОЗДУХОВОД ПРЯМОУГОЛЬНЫЙ");
        QTest::newRow("lbl_d_n_st_7") << "lbl_d_n_st_7" << QStringLiteral("ВОЗДУХОВОД КРУГЛЫЙ");
        QTest::newRow("lbl_d_n_st_4") << "lbl_d_n_st_4" << QStringLiteral("РЕЗЕРВУАР");
        QTest::newRow("lbl_d_n_st_3") << "lbl_d_n_st_3" << QStringLiteral("Материал трубопровода");
        QTest::newRow("label_34") << "label_34" << QStringLiteral("Длина трубопровода (L), м");
        QTest::newRow("label_108") << "label_108" << QStringLiteral("Высота (h), мм");
        QTest::newRow("label_134") << "label_134" << QStringLiteral("Ширина (w), мм");
        QTest::newRow("label_135") << "label_135" << QStringLiteral("Длина (L), м");
        QTest::newRow("lbl_d_n_st_13") << "lbl_d_n_st_13" << QStringLiteral("Диаметр воздуховода (d), мм");
        QTest::newRow("label_111") << "label_111" << QStringLiteral("Длина воздуховода (L), м");
        QTest::newRow("lbl_d_n_st_6") << "lbl_d_n_st_6" << QStringLiteral("Диаметр резервуара (d), м");
        QTest::newRow("label_91") << "label_91" << QStringLiteral("Высота резервуара (h), м");
        QTest::newRow("lbl_d_n_podpis") << "lbl_d_n_podpis" << QStringLiteral("");
        QTest::newRow("label_raschet_name") << "label_raschet_name" << QStringLiteral("Вид расчета<br>");
        QTest::newRow("lbl_tolshina_caption") << "lbl_tolshina_caption" << QStringLiteral("<html><head/><body><p>Расчетная толщина теплоизоляции, мм</p></body></html>");
        // The result fields hold sample figures right after construction: 55 here, then 0,0383,
        // 2,26 л, 148 м and 500 шт further down. They are compared as text, so the decimal comma
        // and the unit must match too.
        QTest::newRow("tolshina_ins_outside_min_1") << "tolshina_ins_outside_min_1" << QStringLiteral("55");
        QTest::newRow("lbl_lambda_caption") << "lbl_lambda_caption" << QStringLiteral("Коэффициент теплопроводности, Вт/(м<sub>*</sub>°С)");
        QTest::newRow("lambda_ins_outside_1") << "lambda_ins_outside_1" << QStringLiteral("0,0383");
        QTest::newRow("chb_ins_vnutrenniy_sloy") << "chb_ins_vnutrenniy_sloy" << QStringLiteral("Автоподбор");
        QTest::newRow("lbl_narujniy_sloy") << "lbl_narujniy_sloy" << QStringLiteral("Наружный слой");
        QTest::newRow("lbl_kt_zapasa_ti_pokr") << "lbl_kt_zapasa_ti_pokr" << QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия");
        QTest::newRow("lbl_kt_zapasa_akses") << "lbl_kt_zapasa_akses" << QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа");
        QTest::newRow("chb_kley_ploshad") << "chb_kley_ploshad" << QStringLiteral("по площади");
        QTest::newRow("chb_kley_prod") << "chb_kley_prod" << QStringLiteral("прод. швы");
        QTest::newRow("chb_kley_poper") << "chb_kley_poper" << QStringLiteral("попер. швы");
        QTest::newRow("chb_lenta_prod") << "chb_lenta_prod" << QStringLiteral("прод. швы");
        QTest::newRow("chb_lenta_poper") << "chb_lenta_poper" << QStringLiteral("попер. швы");
        QTest::newRow("chb_klipsi_ispolzovat") << "chb_klipsi_ispolzovat" << QStringLiteral("использовать");
        QTest::newRow("rashod_kley") << "rashod_kley" << QStringLiteral("2,26 л");
        QTest::newRow("rashod_lenta") << "rashod_lenta" << QStringLiteral("148 м");
        QTest::newRow("rashod_klipsi") << "rashod_klipsi" << QStringLiteral("500 шт");
        QTest::newRow("lbl_rashod_lenta") << "lbl_rashod_lenta" << QStringLiteral("Расход ленты на наружном слое");
        QTest::newRow("lbl_rezultat_rascheta") << "lbl_rezultat_rascheta" << QStringLiteral("Результат расчета");
        QTest::newRow("lbl_tip_izolyacii") << "lbl_tip_izolyacii" << QStringLiteral("Тип теплоизоляции и покрытия");
        QTest::newRow("lbl_aksessuari") << "lbl_aksessuari" << QStringLiteral("Аксессуары для монтажа");
        QTest::newRow("lbl_raschet_tolshini") << "lbl_raschet_tolshini" << QStringLiteral("Расчет толщины теплоизоляции");
        QTest::newRow("window title") << "MainWindow" << QStringLiteral("Расчет теплоизоляции Corvana 3.062");
        QTest::newRow("location") << "lned_mestopolojenie_obekta" << QStringLiteral("Москва - Московская область");
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The window cannot be found below itself, and its caption is the windowTitle property
        // rather than "text", so this row is compared apart from the others.
        if (name == QLatin1String("MainWindow")) {
            QCOMPARE(window->windowTitle(), text);
            return;
        }
        QObject *o = window->findChild<QObject *>(name);
        QVERIFY(o);
        // Reading the property by name lets labels, buttons, check boxes and line edits share one
        // test without casts. An object that has no text property would read as an empty string.
        QCOMPARE(o->property("text").toString(), text);
    }

    // The contact line is one line of rich text with a link that opens in the browser.
    void contact_label()
    {
        QLabel *l = get<QLabel>("label_36");
        // Without this flag a QLabel merely emits linkActivated on a click and leaves opening the
        // address to the program.
        QVERIFY(l->openExternalLinks());
        QVERIFY(Qt::mightBeRichText(l->text()));
        QVERIFY(l->text().contains(QLatin1String("<a href=\"https://corvana.example\"")));
        // With word wrap on, a narrow footer could break the line in two; with it off the label
        // asks for the width of the whole line.
        QVERIFY(!l->wordWrap());
    }

    void page_stacks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("titles");
        QStringList pages, titles;
        for (const char *c : method_codes) {
            // Page objects are the code with "tab_" in front, and tab titles are the bare code. A
            // page's place in the stack thus follows method_codes.
            pages << QStringLiteral("tab_") + QLatin1String(c);
            titles << QLatin1String(c);
        }
        QTest::newRow("rascheti_tab") << "rascheti_tab" << pages << titles;
        titles = QStringList{"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
        // pages is reused and append would add to the eight method pages, so it is emptied first;
        // the row above already holds its own copy. titles was replaced as a whole and needs no
        // clearing.
        pages.clear();
        for (const QString &t : qAsConst(titles))
            pages << "tab_" + t;
        QTest::newRow("object_tab") << "object_tab" << pages << titles;
        QTest::newRow("itogi_tab") << "itogi_tab" << QStringList{"tab_5", "tab_6"} << QStringList{"Tab 1", "Tab 2"};
    }
    void page_stacks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, titles);
        QTabWidget *t = get<QTabWidget>(name);
        QVERIFY(t);
        QCOMPARE(t->tabPosition(), QTabWidget::South);
        QCOMPARE(t->styleSheet(), QStringLiteral("background:#fcfcfc;"));
        QCOMPARE(t->currentIndex(), 0);
        // Comparing the counts first keeps pages.at(i) and titles.at(i) in range in the loop,
        // since a failed QCOMPARE leaves the test.
        QCOMPARE(t->count(), pages.size());
        for (int i = 0; i < t->count(); ++i) {
            QCOMPARE(t->widget(i)->objectName(), pages.at(i));
            QCOMPARE(t->tabText(i), titles.at(i));
        }
        // The object stack alone may do without scroll buttons; the other two stacks must have
        // them.
        QVERIFY(t->usesScrollButtons() || name == QLatin1String("object_tab"));
        QVERIFY(!t->tabsClosable() && !t->isMovable() && !t->documentMode());
    }

    void empty_second_results_page()
    {
        QWidget *p = get<QWidget>("tab_6");
        QVERIFY(!p->layout());
        // A layout is itself a child object of its page, so an empty child list rules out layouts,
        // widgets and any helper objects together.
        QVERIFY(p->children().isEmpty());
    }

    // Only the two computed fields are disabled by the form; the wizard disables the page stacks later.
    void disabled_widgets()
    {
        QStringList disabled;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // WA_ForceDisabled is set on a widget that was disabled by itself. isEnabled() would
            // not do here: it is also false for everything inside a disabled page stack and would
            // list whole pages. The stacks, the tiles and the direct children of tiles are left
            // out.
            if (is_form_object(w) && w->testAttribute(Qt::WA_ForceDisabled) && !qobject_cast<QTabWidget *>(w)
                && !w->inherits("MyRadWidget") && !(w->parentWidget() && w->parentWidget()->inherits("MyRadWidget")))
                disabled << w->objectName();
        }
        // findChildren returns the widgets in the order of the object tree, so the names are
        // sorted before they are compared with an alphabetical list.
        disabled.sort();
        QCOMPARE(disabled, (QStringList{"alpha_vnutr_pkvvpo", "q_nptp"}));
    }

    void line_edits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<bool>("right_aligned");
        QTest::newRow("lned_mestopolojenie_obekta") << "lned_mestopolojenie_obekta" << false << false;
        // The consumption of a layer can be typed over, while the four consumption fields in the
        // next loop are read-only. All seven are right-aligned, and with the location line they
        // make up the 8 line edits of the form.
        for (const char *layer : {"vnutrenniy", "sredniy", "narujniy"}) {
            const QString n = QStringLiteral("le_ins_%1_sloy_rashod").arg(QLatin1String(layer));
            QTest::newRow(qPrintable(n)) << n << false << true;
        }
        for (const char *n : {"rashod_pokritija", "rashod_kley", "rashod_lenta", "rashod_klipsi"})
            QTest::newRow(n) << QString::fromLatin1(n) << true << true;
    }
    void line_edits()
    {
        QFETCH(QString, name);
        QFETCH(bool, read_only);
        QFETCH(bool, right_aligned);
        QLineEdit *le = get<QLineEdit>(name);
        QVERIFY(le);
        QCOMPARE(le->isReadOnly(), read_only);
        // Just the right-align bit is tested, because alignment() also carries the vertical flag.
        // The conversion to bool gives both sides the same type.
        QCOMPARE(bool(le->alignment() & Qt::AlignRight), right_aligned);
    }

    // Every box the user can type into has a length limit, and every text the program puts into it fits.
    void length_limits()
    {
        // The check runs both ways: first each listed box must have its limit, then each editable
        // box found in the form must be in this list.
        QStringList listed;
        for (const auto &box : editable_boxes()) {
            QLineEdit *line = typing_line(*window, box.first);
            QVERIFY2(line, qPrintable(box.first));
            QCOMPARE(line->maxLength(), box.second);
            listed << box.first;
        }
        // No other editable box: combo boxes by their editable flag, line edits not read-only (the spin
        // boxes' own line edits are limited by their range).
        for (QComboBox *cb : window->findChildren<QComboBox *>()) {
            if (is_form_object(cb) && cb->isEditable())
                QVERIFY2(listed.contains(cb->objectName()), qPrintable(cb->objectName()));
        }
        for (QLineEdit *le : window->findChildren<QLineEdit *>()) {
            // A search for line edits also returns the one inside each editable combo box. Its
            // parent is the combo box, which the loop before has checked under its own name, so it
            // is passed over here.
            if (is_form_object(le) && !le->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(le->parent())
                && !qobject_cast<QComboBox *>(le->parent()))
                QVERIFY2(listed.contains(le->objectName()), qPrintable(le->objectName()));
        }

        // Fetches the limit from the live box instead of repeating the number. The lookup is used
        // without a null check, which holds because every name passed to it below was verified in
        // the first loop of this test.
        const auto limit = [this](const char *name) { return typing_line(*window, QLatin1String(name))->maxLength(); };
        for (const auto &box : editable_boxes()) {
            // For a plain line edit the cast gives null and the box is skipped, as it has no list
            // of entries to measure.
            if (auto *cb = qobject_cast<QComboBox *>(window_test::widget<QWidget>(*window, box.first))) {
                for (int i = 0; i < cb->count(); ++i)
                    QVERIFY(cb->itemText(i).size() <= box.second);
            }
        }
        for (const pipe_material_sizes &m : pipe_material_list()) {
            for (const QString &size : m.sizes)
                QVERIFY2(size.size() <= limit("cmbx_d_n_st"), qPrintable(size));
        }
        for (const catalog::catalog_line &line : catalog::catalog_lines) {
            // The name is converted from UTF-8 before it is measured. maxLength counts QString
            // characters, and a Cyrillic letter takes two bytes but one character. The limit of
            // the inner layer stands for all three, which share one value in editable_boxes.
            QVERIFY(QString::fromUtf8(line.name).size() <= limit("cmbx_ins_vnutrenniy_sloy_name"));
            for (int r = 0; r < line.row_count; ++r) {
                // The catalog keeps all rows of a line in one flat array, so a row starts at its
                // number times the field count. With a field count of 5, row 2 would begin at
                // element 10.
                const QString *row = line.rows + r * line.field_count;
                // size_text gets the sizes divided by 1000, so a field of 13 arrives as 0.013. A
                // tube row passes two sizes and its text from field 4; other rows pass 0 as the
                // second size and take the text from field 3. Using the program's own function
                // measures the very text it builds.
                const QString size = line.tube ? layers::size_text(row[0].toDouble() / 1000, row[1].toDouble() / 1000,
                                                                   row[4])
                                               : layers::size_text(row[0].toDouble() / 1000, 0, row[3]);
                QVERIFY2(size.size() <= limit("cmbx_ins_vnutrenniy_sloy_tiporazmer"), qPrintable(size));
            }
        }
        for (const climate_row &row : climate_table_rows())
            QVERIFY2(row.at(0).size() <= limit("lned_mestopolojenie_obekta"), qPrintable(row.at(0)));
        // The location line also has to hold these two texts, so they are measured against the
        // same limit as the place names.
        QVERIFY(tekst_vyberite_razmeshenie().size() <= limit("lned_mestopolojenie_obekta"));
        QVERIFY(tekst_ne_primenimo().size() <= limit("lned_mestopolojenie_obekta"));
    }

    // The longest text a box takes can be pasted anywhere: each box keeps at most its limit, and neither
    // the paste nor any later edit waits on a text of thousands of characters (once 0.4 to 3.6 s each).
    void long_paste_keeps_the_window_fast()
    {
        using namespace window_test;
        MainWindow w;
        w.show();
        // The object, placement and method are chosen first, then a diameter and a heat flux are
        // set, so that later edits act on a filled-in form.
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        widget<QComboBox>(w, "cmbx_d_n_st")->setCurrentText(QStringLiteral("50 (57)"));
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(10);
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));   // manual: every layer box open
        // Key presses and focus need an active window; being exposed, which is enough for the
        // mouse test above, is not enough here.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // 32767 is the default maxLength of a QLineEdit, so a box without a limit of its own would
        // keep the whole text.
        QApplication::clipboard()->setText(QString(32767, QLatin1Char('x')));

        const qint64 bound_ms = 300;   // generous: a pass takes a few milliseconds here
        QElapsedTimer timer;
        QDoubleSpinBox *t_v = widget<QDoubleSpinBox>(w, "t_v_zptp");
        QTextEdit *summary = widget<QTextEdit>(w, "rezultati_raschetov_total");
        double t = 80;
        // A QVERIFY2 that fails in here returns from the lambda and not from the test. The failure
        // is still recorded, and the loop goes on with the next box.
        const auto later_edit = [&](const QString &after) {
            timer.start();
            // The value flips between 81 and 80, starting with 81, because setting a spin box to
            // the value it already has emits no valueChanged and would measure nothing.
            t_v->setValue(t = t == 80 ? 81 : 80);
            QVERIFY2(timer.elapsed() < bound_ms, qPrintable(after + QStringLiteral(": later edit ms ")
                                                                + QString::number(timer.elapsed())));
            // The summary must stay short after each paste. Together with the time limit this
            // shows that the pasted characters are not carried on in bulk into the results text.
            QVERIFY2(summary->toPlainText().size() < 5000, qPrintable(after));
        };
        for (const auto &box : editable_boxes()) {
            QLineEdit *line = typing_line(w, box.first);
            QWidget *target = widget<QWidget>(w, box.first);
            // Which boxes are open depends on the choices made at the start. A disabled box takes
            // no keys, so there would be nothing to measure.
            if (!target->isEnabled())
                continue;
            target->setFocus();
            // The paste has to replace the old text. Into a box that is already full nothing could
            // be inserted, and the measured time would mean little.
            line->selectAll();
            timer.start();
            // For a combo box the key goes to the box itself, which hands it on to its line edit,
            // the same path as for a user who has the box in focus.
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(timer.elapsed() < bound_ms, qPrintable(box.first + QStringLiteral(": paste ms ")
                                                            + QString::number(timer.elapsed())));
            QVERIFY2(line->text().size() <= box.second, qPrintable(box.first));
            // The upper bound alone would also accept a box that the paste had emptied. A limit of
            // 32 should leave 32 of the 32767 characters.
            QVERIFY2(line->text().size() > 0, qPrintable(box.first));
            timer.start();
            // This times an ordinary edit on a full box, for example from 200 characters down to
            // 199, apart from the paste itself.
            QTest::keyClick(target, Qt::Key_Backspace);
            QVERIFY2(timer.elapsed() < bound_ms, qPrintable(box.first + QStringLiteral(": edit ms ")
                                                            + QString::number(timer.elapsed())));
            later_edit(box.first);
        }
        // Typed into the summary itself, the text goes with the next pass.
        summary->setFocus();
        // The summary is an editable QTextEdit, which has no maxLength. The check for fewer than
        // 5000 characters in later_edit can pass only if the change of temperature has replaced
        // the pasted text.
        QTest::keyClick(summary, Qt::Key_V, Qt::ControlModifier);
        later_edit(QStringLiteral("rezultati_raschetov_total"));
    }

    void summary_field()
    {
        QTextEdit *te = get<QTextEdit>("rezultati_raschetov_total");
        QVERIFY(te);
        QVERIFY(!te->isReadOnly());
        QVERIFY(te->toPlainText().isEmpty());
        // An empty text document still has one block, so 1 is the value for "nothing written", not
        // a sign of a first line.
        QCOMPARE(te->document()->blockCount(), 1);
        QCOMPARE(te->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(te->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("point_size"); // 0: the default size; below 0: a pixel size from the style sheet
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family"); // empty: the default family
        QTest::newRow("page heading") << "lbl_ishodnie_dannie_nptp" << 9 << true << "";
        QTest::newRow("pipe heading") << "label_35" << 9 << true << "";
        // The size of -14 stands for 14 pixels and matches the "font-size:14px" sheet that
        // style_sheets_data expects for label_110. The pipe heading above gets its 9 points from a
        // font instead, and label_35 has an empty sheet there.
        QTest::newRow("duct heading") << "label_110" << -14 << true << "";
        QTest::newRow("object name") << "lbl_d_n_st_2" << 0 << true << "Arial";
        QTest::newRow("tank name") << "lbl_d_n_st_4" << 0 << true << "Arial";
        QTest::newRow("header caption") << "label_20" << 0 << true << "";
        QTest::newRow("location caption") << "label_27" << 8 << true << "";
        QTest::newRow("method caption") << "label_raschet_name" << 8 << false << "";
        QTest::newRow("thickness") << "tolshina_ins_outside_min_1" << 0 << true << "";
        QTest::newRow("pipe diameter caption") << "lbl_d_n_podpis" << 0 << true << "";
        QTest::newRow("duct row caption") << "label_134" << 8 << false << "";
        QTest::newRow("column head") << "lbl_vnachale_zsptv" << 7 << false << "";
        QTest::newRow("auto selection") << "chb_ins_vnutrenniy_sloy" << 7 << false << "";
        QTest::newRow("layer name list") << "cmbx_ins_sredniy_sloy_name" << 7 << false << "";
        QTest::newRow("reserve caption") << "lbl_kt_zapasa_akses" << 7 << false << "";
        QTest::newRow("results heading") << "lbl_rezultat_rascheta" << 9 << true << "";
        QTest::newRow("contact") << "label_36" << 0 << true << "";
        QTest::newRow("plain caption") << "lbl_t_n_zptp" << 0 << false << "";
    }
    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(int, point_size);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QWidget *w = get<QWidget>(name);
        QVERIFY(w);
        const QFont f = w->font();
        QCOMPARE(f.bold(), bold);
        // 75 and 50 are the Qt 5 values of QFont::Bold and QFont::Normal. Checking the number as
        // well as bold() rules out weights in between, such as DemiBold.
        QCOMPARE(f.weight(), bold ? 75 : 50);
        // A font set in pixels has a pointSize() of -1, so such rows need the other getter. The
        // sign in the table selects it: -14 is compared as pixelSize 14.
        if (point_size < 0)
            QCOMPARE(f.pixelSize(), -point_size);
        else
            QCOMPARE(f.pointSize(), point_size ? point_size : QApplication::font().pointSize());
        // family() returns the name that was asked for, not the font the system found for it, so
        // the Arial rows do not depend on that font being installed.
        QCOMPARE(f.family(), family.isEmpty() ? QApplication::font().family() : family);
    }

    void style_sheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("central") << "centralWidget" << "background:#f0f0f0;";
        QTest::newRow("header") << "widget" << "background:#74b643;";
        QTest::newRow("footer") << "widget1" << "background:#20344b;";
        QTest::newRow("line_8") << "line_8" << "background:#ffffff;";
        QTest::newRow("line_9") << "line_9" << "background:#ffffff;";
        QTest::newRow("location") << "lned_mestopolojenie_obekta" << "background:#ffffff;";
        QTest::newRow("report button") << "pushButton" << "background:#ffffff;";
        for (const char *n : {"label_20", "label_11", "label_27", "label_28", "label_36"})
            QTest::newRow(n) << QString::fromLatin1(n) << "color:#ffffff;";
        // These three headings get both their size and their weight from the sheet, unlike
        // label_35 in the row below.
        for (const char *n : {"label_110", "label_112", "label_89"})
            QTest::newRow(n) << QString::fromLatin1(n) << "font-size:14px;font-weight:bold;";
        QTest::newRow("label_35") << "label_35" << "";
        QTest::newRow("tile column placeholder") << "rw_tip_rascheta_spisok_raschetov" << "";
    }
    void style_sheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        QWidget *w = get<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(w->styleSheet(), sheet);
    }

    void sizes_data()
    {
        // -1: not fixed by the form
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("min_w");
        QTest::addColumn<int>("min_h");
        QTest::addColumn<int>("max_w");
        QTest::addColumn<int>("max_h");
        QTest::newRow("window") << "MainWindow" << 1024 << 700 << -1 << -1;
        // Equal minimum and maximum fix the height of the header at 85, and in the same way that
        // of the footer at 33. bars_keep_their_height then checks these two numbers in a shown
        // window.
        QTest::newRow("header") << "widget" << -1 << 85 << -1 << 85;
        QTest::newRow("footer") << "widget1" << -1 << 33 << -1 << 33;
        QTest::newRow("logo") << "label" << -1 << -1 << 80 << -1;
        QTest::newRow("object tiles placeholder") << "rw_tip_objecta_spisok" << -1 << 55 << -1 << -1;
        QTest::newRow("placement tiles placeholder") << "rw_razmeshenie_objecta_spisok" << -1 << 55 << -1 << -1;
        QTest::newRow("method tiles placeholder") << "rw_tip_rascheta_spisok_raschetov" << 75 << 50 << -1 << -1;
        QTest::newRow("location") << "lned_mestopolojenie_obekta" << 200 << -1 << -1 << -1;
        QTest::newRow("footer left") << "label_40" << 103 << -1 << -1 << -1;
        QTest::newRow("operating mode") << "cmbx_rejim_raboti_zvonve" << 225 << -1 << -1 << -1;
        QTest::newRow("orientation") << "rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp" << 60 << -1 << -1 << -1;
        QTest::newRow("hours") << "rb_chislo_chasov_raboti_menee_5000_nptp" << 60 << -1 << -1 << -1;
        QTest::newRow("initial temperature") << "t_v_nachalnaya_zvonve" << 75 << -1 << -1 << -1;
        QTest::newRow("object heading") << "label_89" << -1 << -1 << -1 << 20;
        QTest::newRow("object name") << "lbl_d_n_st_7" << -1 << 20 << -1 << 20;
        QTest::newRow("tank diameter caption") << "lbl_d_n_st_6" << 140 << -1 << -1 << -1;
        QTest::newRow("layer name") << "cmbx_ins_narujniy_sloy_name" << 125 << -1 << -1 << -1;
        QTest::newRow("glue") << "rashod_kley" << 75 << -1 << 75 << -1;
        QTest::newRow("tape") << "rashod_lenta" << 75 << -1 << 75 << -1;
        // The clips field has just a maximum, while the glue and tape fields above are fixed at 75
        // by both limits.
        QTest::newRow("clips") << "rashod_klipsi" << -1 << -1 << 75 << -1;
        QTest::newRow("results heading") << "lbl_aksessuari" << -1 << -1 << -1 << 20;
    }
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(int, min_w);
        QFETCH(int, min_h);
        QFETCH(int, max_w);
        QFETCH(int, max_h);
        // get searches below the window and would not find the window itself, so its row is
        // answered directly.
        QWidget *w = name == QLatin1String("MainWindow") ? window : get<QWidget>(name);
        QVERIFY(w);
        // A minimum is a floor ("at least"); a maximum caps the size exactly.
        if (min_w >= 0)
            QVERIFY2(w->minimumWidth() >= min_w, qPrintable(QString::number(w->minimumWidth())));
        if (min_h >= 0)
            QVERIFY2(w->minimumHeight() >= min_h, qPrintable(QString::number(w->minimumHeight())));
        // A table entry of -1 skips the check, so a limit the form leaves open is neither required
        // nor forbidden by this test.
        if (max_w >= 0)
            QCOMPARE(w->maximumWidth(), max_w);
        if (max_h >= 0)
            QCOMPARE(w->maximumHeight(), max_h);
    }

    void list_lengths_and_focus()
    {
        // QComboBox shows 10 entries by default; these two lists are expected to open with up to
        // 40 before they scroll.
        QCOMPARE(get<QComboBox>("cmbx_d_n_st")->maxVisibleItems(), 40);
        QCOMPARE(get<QComboBox>("cmbx_pokritie")->maxVisibleItems(), 40);
        // The layer lists take the focus by a click only, never by Tab.
        for (const char *layer : {"vnutrenniy", "sredniy", "narujniy"})
            for (const char *part : {"name", "tiporazmer"})
                QCOMPARE(get<QComboBox>(QStringLiteral("cmbx_ins_%1_sloy_%2").arg(layer, part))->focusPolicy(),
                         Qt::ClickFocus);
    }

    void grid_cells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("colspan");
        // Rows of the method pages that every page has, in the row each page gives them.
        const QList<QPair<const char *, QVector<int>>> common = {
            // code, {t_n row, alpha_n row, wind row (-1 none), orientation row (-1 none), mode row (-1 none)}
            {"nptp", {2, 5, 4, 7, 9}},  {"zptp", {2, 4, 3, 6, 7}},    {"pkvvp", {2, 3, -1, 5, -1}},
            {"ztnp", {2, 4, 3, 6, 7}},  {"zsptv", {2, 4, 3, 5, 8}},   {"zvpdvtz", {2, 4, 3, -1, 8}},
            {"zvonve", {2, 4, 3, -1, 8}}, {"pkvvpo", {2, 4, 3, -1, 8}}};
        // Each code expands into up to seven rows. zptp with {2, 4, 3, 6, 7} puts t_n_zptp in row
        // 2, alpha_n_zptp in row 4 and the captions for wind, orientation and mode in rows 3, 6
        // and 7. A -1 adds nothing, so pkvvp yields five rows.
        for (const auto &p : common) {
            const QString c = QLatin1String(p.first);
            const QVector<int> &r = p.second;
            // The method pages share a pattern of columns: captions in 0, inputs in 1, and in 2
            // the check box belonging to the input of the same row.
            QTest::newRow(qPrintable("t_n_" + c)) << "t_n_" + c << r[0] << 1 << 1;
            QTest::newRow(qPrintable("chb_sp_t_n_" + c)) << "chb_sp_t_n_" + c << r[0] << 2 << 1;
            QTest::newRow(qPrintable("alpha_n_" + c)) << "alpha_n_" + c << r[1] << 1 << 1;
            QTest::newRow(qPrintable("chb_sp_alpha_n_" + c)) << "chb_sp_alpha_n_" + c << r[1] << 2 << 1;
            if (r[2] >= 0)
                QTest::newRow(qPrintable("lbl_sk_vetra_" + c)) << "lbl_sk_vetra_" + c << r[2] << 0 << 1;
            if (r[3] >= 0)
                QTest::newRow(qPrintable("lbl_raspolojenie_" + c)) << "lbl_raspolojenie_" + c << r[3] << 0 << 1;
            if (r[4] >= 0)
                QTest::newRow(qPrintable("lbl_rejim_raboti_" + c)) << "lbl_rejim_raboti_" + c << r[4] << 0 << 1;
        }
        // These six pages have a single t_v box in row 1. The zsptv and zvonve pages are missing
        // because they have two temperatures side by side, in columns 1 and 2, and get their own
        // rows below.
        for (const char *c : {"nptp", "zptp", "pkvvp", "ztnp", "zvpdvtz", "pkvvpo"})
            QTest::newRow(c) << QStringLiteral("t_v_") + QLatin1String(c) << 1 << 1 << 1;
        QTest::newRow("q_nptp") << "q_nptp" << 6 << 1 << 1;
        QTest::newRow("q_zptp") << "q_zptp" << 5 << 1 << 1;
        QTest::newRow("fi_pkvvp") << "fi_pkvvp" << 4 << 1 << 1;
        QTest::newRow("t_p_ztnp") << "t_p_ztnp" << 5 << 1 << 1;
        QTest::newRow("chb_sp_t_p_ztnp") << "chb_sp_t_p_ztnp" << 5 << 2 << 1;
        QTest::newRow("t_v_vnachale_zsptv") << "t_v_vnachale_zsptv" << 1 << 1 << 1;
        QTest::newRow("t_v_vkonce_zsptv") << "t_v_vkonce_zsptv" << 1 << 2 << 1;
        QTest::newRow("lbl_vkonce_zsptv") << "lbl_vkonce_zsptv" << 0 << 2 << 1;
        QTest::newRow("g_zsptv") << "g_zsptv" << 6 << 1 << 1;
        QTest::newRow("cp_zsptv") << "cp_zsptv" << 7 << 1 << 1;
        QTest::newRow("kolvo_lda_zvpdvtz") << "kolvo_lda_zvpdvtz" << 5 << 1 << 1;
        QTest::newRow("z_zvpdvtz") << "z_zvpdvtz" << 6 << 1 << 1;
        QTest::newRow("cp_zvpdvtz") << "cp_zvpdvtz" << 7 << 1 << 1;
        QTest::newRow("t_v_nachalnaya_zvonve") << "t_v_nachalnaya_zvonve" << 1 << 1 << 1;
        QTest::newRow("t_v_konechnaya_zvonve") << "t_v_konechnaya_zvonve" << 1 << 2 << 1;
        QTest::newRow("z_e_zvonve") << "z_e_zvonve" << 5 << 1 << 1;
        QTest::newRow("z_zvonve") << "z_zvonve" << 6 << 1 << 1;
        QTest::newRow("cp_zvonve") << "cp_zvonve" << 7 << 1 << 1;
        QTest::newRow("fi_pkvvpo") << "fi_pkvvpo" << 5 << 1 << 1;
        QTest::newRow("w_potoka_pkvvpo") << "w_potoka_pkvvpo" << 6 << 1 << 1;
        QTest::newRow("alpha_vnutr_pkvvpo") << "alpha_vnutr_pkvvpo" << 7 << 1 << 1;
        // On the nptp page this caption fills the gap between orientation in row 7 and mode in row
        // 9; wind, alpha_n and q take rows 4 to 6. Moving one of them means changing the code
        // table above as well.
        QTest::newRow("lbl_chislo_chasov_raboti_nptp") << "lbl_chislo_chasov_raboti_nptp" << 8 << 0 << 1;
        // Object pages: the pipe and tank grids leave column 0 empty.
        QTest::newRow("cmbx_material_d_n_st") << "cmbx_material_d_n_st" << 0 << 2 << 1;
        QTest::newRow("cmbx_d_n_st") << "cmbx_d_n_st" << 1 << 2 << 1;
        QTest::newRow("lbl_d_n_st") << "lbl_d_n_st" << 1 << 1 << 1;
        QTest::newRow("l_truboprovoda") << "l_truboprovoda" << 3 << 2 << 1;
        QTest::newRow("h_vozduhovod_pramougolniy") << "h_vozduhovod_pramougolniy" << 0 << 1 << 1;
        QTest::newRow("b_vozduhovod_pramougolniy") << "b_vozduhovod_pramougolniy" << 1 << 1 << 1;
        QTest::newRow("l_vozduhovod_pramougolniy") << "l_vozduhovod_pramougolniy" << 2 << 1 << 1;
        QTest::newRow("d_vozduhovod_krugliy") << "d_vozduhovod_krugliy" << 0 << 1 << 1;
        QTest::newRow("l_vozduhovod_krugliy") << "l_vozduhovod_krugliy" << 1 << 1 << 1;
        QTest::newRow("d_rezervuar") << "d_rezervuar" << 0 << 2 << 1;
        QTest::newRow("h_rezervuar") << "h_rezervuar" << 1 << 2 << 1;
        // Results page.
        QTest::newRow("label_raschet_name") << "label_raschet_name" << 1 << 0 << 2;
        QTest::newRow("tolshina_ins_outside_min_1") << "tolshina_ins_outside_min_1" << 2 << 1 << 1;
        QTest::newRow("lambda_ins_outside_1") << "lambda_ins_outside_1" << 3 << 1 << 1;
        // A cell is counted within the grid that holds the widget, and the table does not say
        // which grid that is. So this row can give the same row and column as label_raschet_name
        // above.
        QTest::newRow("chb_ins_vnutrenniy_sloy") << "chb_ins_vnutrenniy_sloy" << 1 << 0 << 1;
        // The columns 1, 2 and 3 stand for the inner, middle and outer layer, with the name in row
        // 4, the size in row 6 and the consumption in row 8.
        QTest::newRow("cmbx_ins_vnutrenniy_sloy_name") << "cmbx_ins_vnutrenniy_sloy_name" << 4 << 1 << 1;
        QTest::newRow("cmbx_ins_narujniy_sloy_name") << "cmbx_ins_narujniy_sloy_name" << 4 << 3 << 1;
        QTest::newRow("cmbx_ins_sredniy_sloy_tiporazmer") << "cmbx_ins_sredniy_sloy_tiporazmer" << 6 << 2 << 1;
        QTest::newRow("kt_zapasa_ti_pokr") << "kt_zapasa_ti_pokr" << 7 << 3 << 1;
        QTest::newRow("le_ins_narujniy_sloy_rashod") << "le_ins_narujniy_sloy_rashod" << 8 << 3 << 1;
        QTest::newRow("cmbx_pokritie") << "cmbx_pokritie" << 10 << 1 << 2;
        QTest::newRow("kt_zapasa_akses") << "kt_zapasa_akses" << 2 << 4 << 1;
        // Rows 3, 4 and 5 belong to glue, tape and clips. Column 2 holds the boxes for lengthwise
        // seams, column 3 those for cross seams and column 4 the consumption.
        QTest::newRow("chb_kley_ploshad") << "chb_kley_ploshad" << 3 << 1 << 1;
        QTest::newRow("chb_kley_prod") << "chb_kley_prod" << 3 << 2 << 1;
        QTest::newRow("chb_kley_poper") << "chb_kley_poper" << 3 << 3 << 1;
        QTest::newRow("rashod_kley") << "rashod_kley" << 3 << 4 << 1;
        QTest::newRow("chb_lenta_prod") << "chb_lenta_prod" << 4 << 2 << 1;
        QTest::newRow("chb_lenta_poper") << "chb_lenta_poper" << 4 << 3 << 1;
        QTest::newRow("rashod_lenta") << "rashod_lenta" << 4 << 4 << 1;
        QTest::newRow("chb_klipsi_ispolzovat") << "chb_klipsi_ispolzovat" << 5 << 1 << 1;
        QTest::newRow("rashod_klipsi") << "rashod_klipsi" << 5 << 4 << 1;
    }
    void grid_cells()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, colspan);
        const grid_cell c = find_cell(*window, name);
        // Tested first, because a miss would otherwise show up as a puzzling row of -1 instead of
        // a message with the widget's name.
        QVERIFY2(!c.grid.isEmpty(), qPrintable(name + " is in no grid"));
        QCOMPARE(c.row, row);
        QCOMPARE(c.col, col);
        QCOMPARE(c.colspan, colspan);
        // No row of the table expects a widget to span several grid rows, so this is a constant
        // and not a column.
        QCOMPARE(c.rowspan, 1);
    }

    // Radio rows and the operating-mode list sit in a row layout spanning columns 1 and 2.
    void radio_rows_span_two_columns()
    {
        for (const char *code : method_codes) {
            QWidget *page = get<QWidget>(QStringLiteral("tab_") + QLatin1String(code));
            for (QRadioButton *rb : page->findChildren<QRadioButton *>()) {
                QLayout *row = nullptr;
                // indexOf gives -1 unless the button is a direct item of the layout, so the loop
                // finds the row layout that really holds it and not one further out.
                for (QHBoxLayout *h : page->findChildren<QHBoxLayout *>())
                    if (h->indexOf(rb) >= 0)
                        row = h;
                QVERIFY2(row, qPrintable(rb->objectName()));
                // The grid cell contains the row layout and not the button, so the search goes by
                // the layout's name. A row layout without a name could not be found this way.
                const grid_cell c = find_cell(*window, row->objectName());
                QCOMPARE(c.col, 1);
                QCOMPARE(c.colspan, 2);
            }
        }
    }

    // The rich-text captions show superscript and subscript rather than their tags.
    void rich_text_captions()
    {
        for (const char *n : {"lbl_alpha_n_nptp", "label_q_nptp", "lbl_cp_zvonve", "lbl_alpha_vnutr_pkvvpo",
                              "lbl_lambda_caption", "label_raschet_name"}) {
            QLabel *l = get<QLabel>(n);
            QVERIFY(l);
            // With AutoText a QLabel decides by mightBeRichText whether to draw tags as
            // formatting. The two checks together therefore settle how the caption appears; with
            // PlainText the user would see the tags.
            QCOMPARE(l->textFormat(), Qt::AutoText);
            QVERIFY2(Qt::mightBeRichText(l->text()), n);
        }
    }

    // All growth goes to the middle area: the bars keep their height at every window size.
    void bars_keep_their_height_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("form size") << QSize(1058, 700);
        QTest::newRow("minimum") << QSize(1024, 700);
        QTest::newRow("large") << QSize(1600, 1100);
    }
    void bars_keep_their_height()
    {
        QFETCH(QSize, size);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The size is set after the window is on screen, and processEvents lets the layouts react
        // before any height is read.
        w.resize(size);
        QApplication::processEvents();
        // Confirms that the resize took effect. If the window had stayed at another size, the
        // height checks below would say nothing about the size in the table.
        QCOMPARE(w.size(), size);
        QCOMPARE(get<QWidget>("widget", &w)->height(), 85);
        QCOMPARE(get<QWidget>("widget1", &w)->height(), 33);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. In a central
        // widget 700 high, a footer 33 high that starts at 667 ends at 699, so there is no gap
        // below it.
        QCOMPARE(get<QWidget>("widget1", &w)->geometry().bottom(), w.centralWidget()->height() - 1);
    }
};

// Supplies a main function that creates the QApplication before the test object, since no widget
// can exist without one. The .moc file is included below because the class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_MAIN(tst_form)
#include "tst_form.moc"
