#pragma once

// What the window tests share to drive the real window as a user does: finding a widget by object name,
// clicking tiles and check/radio buttons, typing, letting the event loop settle between actions, matching a
// message that names a file made at the press, and catching the debug lines a pass prints.
// Each test keeps its own MainWindowAccess, since each reaches different private fields.

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include "app/window/myradwidget.h"
#include "report/accessories.h"
#include "shell/wizard_rules.h"

namespace window_test {

// What the event loop does between two user actions: posted events (updates, layouts, paints) and the
// deletions asked for with deleteLater.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The form's object of that name; a missing one is a broken form, so the test program stops there.
template <typename T> T *widget(const QObject &window, const QString &name)
{
    T *v = window.findChild<T *>(name);
    if (!v)
        qFatal("no widget %s", qPrintable(name));
    return v;
}

// Whether the program enabled the widget itself: the page stacks around the inputs and the results page
// stay disabled as a whole until the wizard's method step, so isEnabled() alone says nothing yet.
inline bool own_enabled(QWidget *widget)
{
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// The six layer boxes in the order the results page shows them: line and size of the inner, middle and
// outer layer.
inline QComboBox *layer_box(const QObject &window, int k)
{
    static const char *const names[6] = {"cmbx_ins_vnutrenniy_sloy_name", "cmbx_ins_vnutrenniy_sloy_tiporazmer",
                                         "cmbx_ins_sredniy_sloy_name", "cmbx_ins_sredniy_sloy_tiporazmer",
                                         "cmbx_ins_narujniy_sloy_name", "cmbx_ins_narujniy_sloy_tiporazmer"};
    return widget<QComboBox>(window, QLatin1String(names[k]));
}

// The layers the results page shows, as "line|size + line|size + -" (a dash for a layer without a line).
inline QString shown_layers(const QObject &window)
{
    QStringList parts;
    for (int layer = 0; layer < 3; ++layer) {
        const QString name = layer_box(window, 2 * layer)->currentText();
        parts << (name.isEmpty() ? QStringLiteral("-")
                                 : name + QLatin1Char('|') + layer_box(window, 2 * layer + 1)->currentText());
    }
    return parts.join(QStringLiteral(" + "));
}

// The accessory options as the results page shows them: the two reserve factors and the six check boxes.
inline aksessuary_nastroyki accessory_options(const QObject &window)
{
    aksessuary_nastroyki n;
    n.kt_zapasa_akses = widget<QDoubleSpinBox>(window, QStringLiteral("kt_zapasa_akses"))->value();
    n.kt_zapasa_ti_pokr = widget<QDoubleSpinBox>(window, QStringLiteral("kt_zapasa_ti_pokr"))->value();
    n.kley_ploshad = widget<QAbstractButton>(window, QStringLiteral("chb_kley_ploshad"))->isChecked();
    n.kley_prod = widget<QAbstractButton>(window, QStringLiteral("chb_kley_prod"))->isChecked();
    n.kley_poper = widget<QAbstractButton>(window, QStringLiteral("chb_kley_poper"))->isChecked();
    n.lenta_prod = widget<QAbstractButton>(window, QStringLiteral("chb_lenta_prod"))->isChecked();
    n.lenta_poper = widget<QAbstractButton>(window, QStringLiteral("chb_lenta_poper"))->isChecked();
    n.klipsi_ispolzovat = widget<QAbstractButton>(window, QStringLiteral("chb_klipsi_ispolzovat"))->isChecked();
    return n;
}

inline void click_tile(const QObject &window, const QString &name)
{
    MyRadWidget *tile = window.findChild<MyRadWidget *>(name);
    if (!tile)
        qFatal("no tile %s", qPrintable(name));
    QTest::mouseClick(tile, Qt::LeftButton);
}

// Object type, placement and method chosen by their tiles, in the wizard's order.
inline void choose(const QObject &window, const QString &object, const QString &placement, const QString &method)
{
    click_tile(window, QStringLiteral("rw_tip_objecta_") + object);
    click_tile(window, QStringLiteral("rw_razmeshenie_objecta_") + placement);
    click_tile(window, QStringLiteral("rw_tip_rascheta_") + method);
}

// Check boxes and radio buttons answer a click on their indicator or text only, at the left of a wide cell.
inline void click_button(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Presses the report button; returns the document this press wrote into the folder (empty when none).
inline QString press_report(const QObject &window, const QString &folder)
{
    const QStringList before = QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files);
    QTest::mouseClick(widget<QPushButton>(window, QStringLiteral("pushButton")), Qt::LeftButton);
    for (const QString &f : QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files))
        if (!before.contains(f))
            return QDir(folder).filePath(f);
    return QString();
}

// What the user is told of a written report that was not opened.
inline QString ne_otkrit(const QString &path)
{
    return QStringLiteral("Отчет сохранен в файл\n") + path
           + QStringLiteral("\nОткрыть его автоматически не удалось: откройте этот файл в текстовом процессоре.");
}

// Whether `text` is `before`, then a run that `pattern` matches, then `after`, as written: for a message that
// names a file whose name is made at the press (a date, a fresh folder).
inline bool text_around(const QString &text, const QString &before, const QString &pattern, const QString &after)
{
    const QRegularExpression whole(QStringLiteral("^") + QRegularExpression::escape(before) + pattern
                                   + QRegularExpression::escape(after) + QStringLiteral("$"));
    return whole.match(text).hasMatch();
}

// Typed as a user types, one character at a time (QTest::keyClicks drops non-Latin characters).
inline void type_text(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// A text dragged from another program onto the line edit and dropped at `tochka` (its left end by default), as
// the window system delivers it: a drag enter, then the drop. Whether the line edit took it.
inline bool drop_text(QLineEdit *pole, const QString &text, QPoint tochka = QPoint(-1, -1))
{
    if (tochka == QPoint(-1, -1))
        tochka = QPoint(0, pole->height() / 2);
    QMimeData tekst;
    tekst.setText(text);
    QDragEnterEvent enter(tochka, Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pole, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(tochka, Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pole, &drop);
    return drop.isAccepted();
}

// The columns object, placement and method, and a row for every choice the wizard offers.
inline void wizard_rows()
{
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        for (const QString &object : kody_tip_objecta())
            for (const QString &placement : razmeshenie_dla_tipa_objecta(object))
                for (const QString &method : rascheti_dla_tipa_i_razmesheniya(object, placement))
                    QTest::newRow(qPrintable(object + QLatin1Char(' ') + placement + QLatin1Char(' ') + method))
                        << object << placement << method;
}

// Picks an entry of a list box as its drop-down list does: the entry becomes the current one at once. The
// entry must be in the list.
inline void pick_entry(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("no entry ") + text));
    box->setCurrentIndex(i);
}

// Ends the editing of an editable box's text with Return, as a user does after typing. A disabled box takes
// no keys.
inline void press_return(QComboBox *box)
{
    QVERIFY(box->isEnabled());
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

// Puts a text over an editable box's whole text in one edit, then ends the editing with Return.
inline void retype_and_return(QComboBox *box, const QString &text)
{
    box->setEditText(text);
    press_return(box);
}

// Lines printed while one of the collectors below is installed; the test clears them before it acts.
inline QStringList debug_lines;
// The handler collect_debug_lines replaced; the test installs it back when it is done.
inline QtMessageHandler previous_handler = nullptr;

// Keeps the debug lines; warnings and the rest go on to the handler it replaced.
inline void collect_debug_lines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        debug_lines << message;
    else if (previous_handler)
        previous_handler(type, context, message);
}

// Keeps every message and passes none on: for one short call whose whole output the test reads.
inline void collect_all_messages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debug_lines << message;
}

} // namespace window_test
