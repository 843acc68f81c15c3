#ifndef APP_WINDOW_CELOE_POLE_H
#define APP_WINDOW_CELOE_POLE_H

#include <QSpinBox>

// The form's whole-number box: a group separator is never taken, and a typed decimal point makes the text no
// whole number, which the box does not take, instead of a number ten times too large (shell/vvod_chisla.h).
// The form builds every such box as this class.
class celoe_pole : public QSpinBox
{
    Q_OBJECT

public:
    explicit celoe_pole(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    // QSpinBox's own fixup drops group separators, which would make "2,5" under English the whole number 25.
    void fixup(QString &text) const override;
};

#endif
