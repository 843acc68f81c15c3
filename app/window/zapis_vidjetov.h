#ifndef APP_WINDOW_ZAPIS_VIDJETOV_H
#define APP_WINDOW_ZAPIS_VIDJETOV_H

// Writes into widgets that touch a widget only when its value changes. A write of the value a widget
// already holds emits nothing either way, but it still lays out, repaints and (for a line edit) resets the
// cursor: on the path of every recalculation those writes are most of the time an edit takes.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

inline void zapisat_tekst(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

inline void zapisat_tekst(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Setting a style sheet polishes the widget and all its children again even when the sheet is the same.
inline void zapisat_stil(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// The value as the box would hold it: rounded to its decimals, then kept inside its range.
inline double znachenie_v_pole(const QDoubleSpinBox *box, double value)
{
    const double rounded = QString::number(value, 'f', box->decimals()).toDouble();
    return std::min(std::max(rounded, box->minimum()), box->maximum());
}

// A changed value starts the box's slot (a nested pass) exactly as setValue does; an equal one does nothing.
inline void zapisat_znachenie(QDoubleSpinBox *box, double value)
{
    if (znachenie_v_pole(box, value) != box->value())
        box->setValue(value);
}

inline void zapisat_znachenie(QSpinBox *box, int value)
{
    if (std::min(std::max(value, box->minimum()), box->maximum()) != box->value())
        box->setValue(value);
}

// Whether the box holds exactly these entries, in this order.
inline bool te_je_punkty(const QComboBox *box, const QStringList &list)
{
    if (box->count() != list.size())
        return false;
    for (int i = 0; i < list.size(); ++i) {
        if (box->itemText(i) != list.at(i))
            return false;
    }
    return true;
}

#endif
