#ifndef APP_WINDOW_CHISLOVOE_POLE_H
#define APP_WINDOW_CHISLOVOE_POLE_H

#include <QDoubleSpinBox>

// The form's number box with decimals: a typed "." or "," is the decimal point whatever the widget's
// locale, and a group separator is never taken (shell/vvod_chisla.h). The shown text keeps the locale's
// form. The form builds every such box as this class.
class chislovoe_pole : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit chislovoe_pole(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
};

#endif
