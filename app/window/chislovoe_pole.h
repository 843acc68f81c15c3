#ifndef APP_WINDOW_CHISLOVOE_POLE_H
#define APP_WINDOW_CHISLOVOE_POLE_H

#include <QDoubleSpinBox>

// The form's number box with decimals: a typed "." or "," is the decimal point whatever the widget's
// locale, and a group separator is never taken (shell/vvod_chisla.h). Whatever form a text comes in, the box
// holds the number it shows. The shown text keeps the locale's form. The form builds every such box as this
// class.
class chislovoe_pole : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit chislovoe_pole(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    // The number of the text, rounded to the box's decimals and never minus zero (shell/vvod_chisla.h).
    double valueFromText(const QString &text) const override;
};

#endif
