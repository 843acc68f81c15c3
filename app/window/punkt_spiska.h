#ifndef APP_WINDOW_PUNKT_SPISKA_H
#define APP_WINDOW_PUNKT_SPISKA_H

// The editable list boxes whose items stand for fixed choices (the operating modes, the cover): a typed
// text counts only when it is an item's whole text, and the box's current entry is the item in use.

#include <QComboBox>
#include <QString>

// The item the box has in use: its current entry, whatever is being typed over it.
inline QString punkt_v_dele(const QComboBox *box)
{
    return box->itemText(box->currentIndex());
}

// Whether the box's text picks one of its items (the whole text, exactly); that item becomes the current
// entry. Any other text picks nothing and leaves the current entry as it is.
inline bool vzat_punkt(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    // A typed item is shown already: making it current changes no text and emits no text change.
    if (i != box->currentIndex())
        box->setCurrentIndex(i);
    return true;
}

#endif
