// The keyboard goes round the whole window: Tab and Shift+Tab reach every usable input shown, panel after
// panel (header, method page, object page, results page, footer), and come back round. A row of radio
// buttons is one stop, at its checked button, and the arrow keys move inside it. The summary takes Tab as
// text, as a text field does; Shift+Tab leaves it. Ctrl+Tab never switches a page.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

// The layer boxes take the focus by a click only, never by Tab.
const QStringList tolko_po_kliku = {"cmbx_ins_vnutrenniy_sloy_name", "cmbx_ins_vnutrenniy_sloy_tiporazmer",
                                    "cmbx_ins_sredniy_sloy_name",    "cmbx_ins_sredniy_sloy_tiporazmer",
                                    "cmbx_ins_narujniy_sloy_name",   "cmbx_ins_narujniy_sloy_tiporazmer"};

// The panels in the order the keyboard goes through them.
const char *const paneli[] = {"widget", "rascheti_tab", "object_tab", "itogi_tab", "widget1"};

int panel(MainWindow &w, QWidget *v)
{
    for (int i = 0; i < 5; ++i)
        if (widget<QWidget>(w, QLatin1String(paneli[i]))->isAncestorOf(v))
            return i;
    return -1;
}

bool usable(MainWindow &w, QWidget *v)
{
    return v->isEnabled() && v->isVisibleTo(&w);
}

// The row a radio button belongs to: its button group, or the parent of ungrouped buttons.
QList<QRadioButton *> row_of(QRadioButton *b)
{
    QList<QRadioButton *> row;
    for (QRadioButton *r : b->parentWidget()->findChildren<QRadioButton *>())
        if (b->group() ? r->group() == b->group() : !r->group())
            row << r;
    return row;
}

// What Tab must reach, read from what the window shows: every usable input, and of each row of radio
// buttons its checked button (or its first usable one when the checked one cannot be used).
QSet<QWidget *> expected_stops(MainWindow &w)
{
    QSet<QWidget *> stops;
    for (QWidget *v : w.findChildren<QWidget *>()) {
        if (!usable(w, v) || tolko_po_kliku.contains(v->objectName()))
            continue;
        auto *radio = qobject_cast<QRadioButton *>(v);
        if (radio) {
            QRadioButton *stop = nullptr;
            for (QRadioButton *r : row_of(radio))
                if (r->isChecked() && usable(w, r))
                    stop = r;
            for (QRadioButton *r : row_of(radio))
                if (!stop && usable(w, r))
                    stop = r;
            if (stop == radio)
                stops << v;
            continue;
        }
        // The line edits inside number and list boxes are the boxes' own.
        const bool vnutri = qobject_cast<QAbstractSpinBox *>(v->parentWidget())
                            || qobject_cast<QComboBox *>(v->parentWidget());
        if (vnutri)
            continue;
        if (qobject_cast<QAbstractSpinBox *>(v) || qobject_cast<QComboBox *>(v) || qobject_cast<QCheckBox *>(v)
            || qobject_cast<QLineEdit *>(v) || qobject_cast<QTextEdit *>(v) || qobject_cast<QPushButton *>(v))
            stops << v;
    }
    return stops;
}

QString names(const QList<QWidget *> &list)
{
    QStringList n;
    for (QWidget *v : list)
        n << v->objectName();
    return n.join(QStringLiteral(", "));
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focused_name()
{
    return focused() ? focused()->objectName() : QStringLiteral("<none>");
}

void press(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, mod);
    settle();
}

void show_and_activate(MainWindow &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
    settle();
}

// Tab from the report button round to the summary, where Tab stays; the stops in order.
QList<QWidget *> tab_round(MainWindow &w)
{
    QWidget *button = widget<QWidget>(w, QStringLiteral("pushButton"));
    QWidget *summary = widget<QWidget>(w, QStringLiteral("rezultati_raschetov_total"));
    button->setFocus(Qt::OtherFocusReason);
    settle();
    QList<QWidget *> stops;
    for (int i = 0; i < 200 && focused() != summary; ++i) {
        press(Qt::Key_Tab);
        if (stops.contains(focused()))
            break;
        stops << focused();
    }
    return stops;
}

// Shift+Tab from the report button until it is reached again; the stops in order, the button last.
QList<QWidget *> backtab_round(MainWindow &w)
{
    QWidget *button = widget<QWidget>(w, QStringLiteral("pushButton"));
    button->setFocus(Qt::OtherFocusReason);
    settle();
    QList<QWidget *> stops;
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        if (stops.contains(focused()))
            break;
        stops << focused();
        if (focused() == button)
            break;
    }
    return stops;
}

QList<int> page_indexes(MainWindow &w)
{
    QList<int> p;
    for (const char *stack : {"rascheti_tab", "object_tab", "itogi_tab"})
        p << widget<QTabWidget>(w, QLatin1String(stack))->currentIndex();
    return p;
}

} // namespace

class tst_keyboard_round : public QObject
{
    Q_OBJECT

private slots:
    // The passes' debug lines say nothing here; keep warnings.
    void initTestCase() { previous_handler = qInstallMessageHandler(collect_debug_lines); }
    void cleanupTestCase() { qInstallMessageHandler(previous_handler); }

    void round_reaches_every_input_data()
    {
        wizard_rows();
    }

    // For every object, placement and method: Tab from the report button comes round to the settlement
    // field (or, where it is closed, the first input of the method page) and reaches every usable input shown
    // once, panel after panel, up to the summary, which keeps Tab; Shift+Tab goes the same way back and leaves
    // the summary. Ctrl+Tab at any stop neither switches a page nor moves the focus.
    void round_reaches_every_input()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        MainWindow w;
        show_and_activate(w);
        choose(w, object, placement, method);
        settle();

        QWidget *settlement = widget<QWidget>(w, QStringLiteral("lned_mestopolojenie_obekta"));
        QWidget *summary = widget<QWidget>(w, QStringLiteral("rezultati_raschetov_total"));
        QWidget *button = widget<QWidget>(w, QStringLiteral("pushButton"));
        const QSet<QWidget *> expected = expected_stops(w);

        const QList<QWidget *> forward = tab_round(w);
        QVERIFY2(!forward.isEmpty() && forward.last() == summary, qPrintable(names(forward)));
        if (settlement->isEnabled())
            QCOMPARE(forward.first(), settlement);
        else
            QCOMPARE(panel(w, forward.first()), 1);
        QSet<QWidget *> reached(forward.begin(), forward.end());
        reached << button;
        QCOMPARE(forward.size() + 1, reached.size());
        QList<QWidget *> missing, extra;
        for (QWidget *v : expected)
            if (!reached.contains(v))
                missing << v;
        for (QWidget *v : reached)
            if (!expected.contains(v))
                extra << v;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not reached: ") + names(missing)));
        QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("reached, not an input: ") + names(extra)));
        for (int i = 1; i < forward.size(); ++i)
            QVERIFY2(panel(w, forward[i - 1]) <= panel(w, forward[i]), qPrintable(names(forward)));
        // Every method page's inputs are reached: its first and last usable ones among them.
        QVERIFY(std::any_of(forward.begin(), forward.end(), [&](QWidget *v) { return panel(w, v) == 1; }));
        QVERIFY(std::any_of(forward.begin(), forward.end(), [&](QWidget *v) { return panel(w, v) == 2; }));

        // The summary takes Tab as text: the focus stays.
        press(Qt::Key_Tab);
        QCOMPARE(focused(), summary);

        // Backwards: the report button, then the same stops in reverse order, then round to the button.
        QList<QWidget *> backward = backtab_round(w);
        QVERIFY2(!backward.isEmpty() && backward.last() == button, qPrintable(names(backward)));
        backward.removeLast();
        QList<QWidget *> reversed(forward.rbegin(), forward.rend());
        QCOMPARE(names(backward), names(reversed));

        // Ctrl+Tab at every stop: no page switch, no focus move.
        const QList<int> pages = page_indexes(w);
        for (QWidget *v : forward) {
            v->setFocus(Qt::TabFocusReason);
            settle();
            press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(page_indexes(w), pages);
            QCOMPARE(focused(), v);
        }
    }

    // Inside a row of radio buttons the arrow keys move the focus and pick the button, which recomputes;
    // Tab then leaves the row at once, and Tab back in lands on the button picked.
    void arrows_move_inside_a_row()
    {
        MainWindow w;
        show_and_activate(w);
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        auto *net = widget<QRadioButton>(w, QStringLiteral("rb_sk_vetra_na_nptp"));
        auto *v15 = widget<QRadioButton>(w, QStringLiteral("rb_sk_vetra_15_nptp"));
        auto *sp_alpha = widget<QWidget>(w, QStringLiteral("chb_sp_alpha_n_nptp"));
        QVERIFY(net->isChecked());
        const QString alpha_before = widget<QAbstractSpinBox>(w, QStringLiteral("alpha_n_nptp"))->text();

        // Tab into the wind row from the box before it lands on the checked "no data".
        widget<QWidget>(w, QStringLiteral("chb_sp_t_n_nptp"))->setFocus(Qt::OtherFocusReason);
        settle();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(net));
        // Left goes to the button beside it: 15 m/s is picked and the coefficient by the code follows.
        press(Qt::Key_Left);
        QCOMPARE(focused(), static_cast<QWidget *>(v15));
        QVERIFY(v15->isChecked());
        QVERIFY(!net->isChecked());
        QVERIFY(widget<QAbstractSpinBox>(w, QStringLiteral("alpha_n_nptp"))->text() != alpha_before);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), sp_alpha);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), static_cast<QWidget *>(v15));
    }

    // A click on a button of a row that is not the row's stop picks it and gives it the focus, after Tab has
    // set the stops: the arrow keys then move on inside the row, and the box that had the focus keeps its
    // value. A button that Tab passes by must still take the focus by a click.
    void click_in_a_row_takes_the_focus_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("box");       // reached by Tab before the click
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("next");      // the button the arrow key moves to
        QTest::newRow("wind, pipe nptp") << "truboprovod" << "na_ulice" << "nptp" << "t_v_nptp" << "rb_sk_vetra_5_nptp"
                                         << int(Qt::Key_Right) << "rb_sk_vetra_10_nptp";
        QTest::newRow("wind, tank zvonve") << "rezervuar" << "na_ulice" << "zvonve" << "z_e_zvonve"
                                           << "rb_sk_vetra_15_zvonve" << int(Qt::Key_Left) << "rb_sk_vetra_10_zvonve";
        QTest::newRow("wind, round duct pkvvpo") << "vozduhovod_krugliy" << "na_ulice" << "pkvvpo" << "w_potoka_pkvvpo"
                                                 << "rb_sk_vetra_10_pkvvpo" << int(Qt::Key_Right)
                                                 << "rb_sk_vetra_15_pkvvpo";
        QTest::newRow("orientation, pipe indoors pkvvp")
            << "truboprovod" << "v_pomeshenii" << "pkvvp" << "fi_pkvvp"
            << "rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp" << int(Qt::Key_Left)
            << "rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp";
        QTest::newRow("orientation, pipe ztnp") << "truboprovod" << "na_ulice" << "ztnp" << "t_v_ztnp"
                                                << "rb_raspolojenie_truboprovoda_vertikalnoe_ztnp" << int(Qt::Key_Left)
                                                << "rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp";
        QTest::newRow("working hours, pipe nptp") << "truboprovod" << "na_ulice" << "nptp" << "t_v_nptp"
                                                  << "rb_chislo_chasov_raboti_menee_5000_nptp" << int(Qt::Key_Left)
                                                  << "rb_chislo_chasov_raboti_bolee_5000_nptp";
    }
    void click_in_a_row_takes_the_focus()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        QFETCH(QString, box);
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(QString, next);
        MainWindow w;
        show_and_activate(w);
        choose(w, object, placement, method);
        settle();
        auto *pole = widget<QAbstractSpinBox>(w, box);
        auto *knopka = widget<QRadioButton>(w, clicked);
        auto *sosed = widget<QRadioButton>(w, next);

        // Tab from the report button round to the box.
        widget<QWidget>(w, QStringLiteral("pushButton"))->setFocus(Qt::OtherFocusReason);
        settle();
        for (int i = 0; i < 200 && focused() != pole; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focused_name(), box);
        const QString v_pole = pole->text();
        QVERIFY(!knopka->isChecked());
        QVERIFY2(!(knopka->focusPolicy() & Qt::TabFocus), "the clicked button is its row's stop");

        click_button(knopka);
        settle();
        QVERIFY(knopka->isChecked());
        QCOMPARE(focused_name(), clicked);

        press(Qt::Key(key));
        QCOMPARE(focused_name(), next);
        QVERIFY(sosed->isChecked());
        QVERIFY(!knopka->isChecked());
        QCOMPARE(pole->text(), v_pole);
    }

    // A row whose stop the program disables stays in the round: the orientation row of a pipe, left by the
    // keyboard on "horizontal", is reached at "vertical" once a tank has disabled "horizontal".
    void row_stays_reachable_when_its_stop_is_disabled()
    {
        MainWindow w;
        show_and_activate(w);
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        auto *gor = widget<QRadioButton>(w, QStringLiteral("rb_raspolojenie_truboprovoda_gorizontalnoe_nptp"));
        auto *vert = widget<QRadioButton>(w, QStringLiteral("rb_raspolojenie_truboprovoda_vertikalnoe_nptp"));
        QVERIFY(tab_round(w).contains(gor));
        gor->setFocus(Qt::TabFocusReason);
        settle();

        choose(w, QStringLiteral("rezervuar"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        QVERIFY(!gor->isEnabled());
        QVERIFY(vert->isChecked());
        const QList<QWidget *> round = tab_round(w);
        QVERIFY2(round.contains(vert), qPrintable(names(round)));
        QVERIFY(!round.contains(gor));
    }
};

QTEST_MAIN(tst_keyboard_round)
#include "tst_keyboard_round.moc"
