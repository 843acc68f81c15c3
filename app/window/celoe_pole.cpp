/*
 * Screens the typed text before QSpinBox judges it, so that a decimal fraction may stand during
 * typing but never counts as a finished value.
 */
#include "app/window/celoe_pole.h"

#include "shell/vvod_chisla.h"

#include <algorithm>

celoe_pole::celoe_pole(QWidget *parent) : QSpinBox(parent) {}

void celoe_pole::fixup(QString &text) const
{
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(',')))
        QSpinBox::fixup(text);
}

QValidator::State celoe_pole::validate(QString &text, int &pos) const
{
    const int nachalo = prefix().size();
    const int dlina = text.size() - nachalo - suffix().size();
    if (dlina <= 0)
        return QSpinBox::validate(text, pos);
    QString celaya_chast;
    bool drob = false;
    if (!prinyat_tekst_celogo(text.mid(nachalo, dlina), locale().groupSeparator(), &celaya_chast, &drob))
        return QValidator::Invalid;
    if (!drob)
        return QSpinBox::validate(text, pos);
    // The part before the point must itself be the start of a number the box could take.
    QString bez_drobi = text;
    bez_drobi.replace(nachalo, dlina, celaya_chast);
    // The cursor may lie past the shortened text: "12.5" with pos 4 becomes "12", so p is 2.
    int p = std::min(pos, int(bez_drobi.size()));
    // Even an acceptable whole part gives Intermediate, because the text still holds a fraction;
    // Invalid refuses the keystroke.
    return QSpinBox::validate(bez_drobi, p) == QValidator::Invalid ? QValidator::Invalid : QValidator::Intermediate;
}
