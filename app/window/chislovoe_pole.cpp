#include "app/window/chislovoe_pole.h"

#include "shell/vvod_chisla.h"

chislovoe_pole::chislovoe_pole(QWidget *parent) : QDoubleSpinBox(parent) {}

QValidator::State chislovoe_pole::validate(QString &text, int &pos) const
{
    // The box's validator has put the prefix and suffix around the number already; they keep their points.
    const int nachalo = prefix().size();
    const int dlina = text.size() - nachalo - suffix().size();
    if (dlina > 0) {
        QString chislo = text.mid(nachalo, dlina);
        if (!prinyat_tekst_chisla(chislo, locale().decimalPoint(), locale().groupSeparator()))
            return QValidator::Invalid;
        text.replace(nachalo, dlina, chislo);
    }
    return QDoubleSpinBox::validate(text, pos);
}

double chislovoe_pole::valueFromText(const QString &text) const
{
    return znachenie_polya(QDoubleSpinBox::valueFromText(text), decimals());
}
