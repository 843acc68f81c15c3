/*
 * Sorts the window's radio buttons into rows, then gives each row's chosen button the Tab bit and
 * clears it on the others, judging by their present state alone.
 */
#include "app/window/ostanovki_tab.h"

#include <QButtonGroup>
#include <QHash>
#include <QRadioButton>
#include <QVector>

void ostanovki_perekluchateley(QWidget *okno)
{
    // Rows in the order of the form: keyed by their group, or by the parent of ungrouped buttons.
    QHash<const QObject *, QVector<QRadioButton *>> ryady;
    QVector<const QObject *> poryadok;
    for (QRadioButton *b : okno->findChildren<QRadioButton *>()) {
        const QObject *klyuch = b->group() ? static_cast<const QObject *>(b->group())
                                : b->autoExclusive() ? static_cast<const QObject *>(b->parentWidget())
                                                     : nullptr;
        // An ungrouped button that is not auto-exclusive belongs to no row and keeps its focus
        // policy.
        if (!klyuch)
            continue;
        if (!ryady.contains(klyuch))
            poryadok.append(klyuch);
        ryady[klyuch].append(b);
    }
    for (const QObject *klyuch : poryadok) {
        const QVector<QRadioButton *> &ryad = ryady[klyuch];
        // Visibility is taken relative to okno, so a window not yet shown does not count its
        // buttons as hidden.
        auto dostupna = [okno](const QRadioButton *b) { return b->isEnabled() && b->isVisibleTo(okno); };
        QRadioButton *ostanovka = nullptr;
        for (QRadioButton *b : ryad)
            if (b->isChecked() && dostupna(b))
                ostanovka = b;
        for (QRadioButton *b : ryad)
            if (!ostanovka && dostupna(b))
                ostanovka = b;
        for (QRadioButton *b : ryad) {
            // Only the Tab bit changes: StrongFocus (11) becomes 10 and still takes clicks. A row
            // without a usable button loses every stop until a later call finds one.
            const Qt::FocusPolicy politika =
                b == ostanovka ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                               : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus);
            if (politika != b->focusPolicy())
                b->setFocusPolicy(politika);
        }
    }
}
