#ifndef APP_WINDOW_PUNKT_SPISKA_H
#define APP_WINDOW_PUNKT_SPISKA_H

// The editable list boxes whose entries are the only choices (the operating modes, the cover, the layer
// boxes): the box's current entry is the entry in use. A pick from the list, the arrow keys and the wheel
// move the current entry and are taken at once; typing never moves it, so what is typed counts only when
// the editing ends, and then only as an entry's whole text. A text that picked nothing gives way to the
// entry in use. The pipe material box is connected the same way (podklyuchit_vvod), but takes any text.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QString>

#include "app/window/konec_vvoda.h"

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

// Whether a new text of the box is to be taken like a pick: the text of its current entry, and not the text
// in use (v_dele) already. A taken text becomes the text in use; any other text changes nothing. A text on
// the way while typing, or one the inline completion filled in, is none: the current entry stays where it
// was until the editing ends (konec_vvoda_punkta).
inline bool prinyat_tekst(const QComboBox *box, QString &v_dele, const QString &text)
{
    if (text.isEmpty() || text == v_dele || text != punkt_v_dele(box))
        return false;
    v_dele = text;
    return true;
}

// Editing of the box ended (Return, Enter or focus gone): a text that was not taken gives way to the text in
// use, which is no change and starts nothing.
inline void vernut_tekst_v_dele(QComboBox *box, const QString &v_dele)
{
    if (box->currentText() != v_dele)
        box->setEditText(v_dele);
}

// Editing of the box ended: whether its text, as it stands after the completion, is an entry's whole text,
// which is now the current entry and to be taken like a pick (prinyat_tekst then says whether it is new). Any
// other text has given way to the text in use.
inline bool konec_vvoda_punkta(QComboBox *box, const QString &v_dele)
{
    if (vzat_punkt(box, box->currentText()))
        return true;
    vernut_tekst_v_dele(box, v_dele);
    return false;
}

// Puts the highlight of the box's drop-down list on its current entry. Opening the list ends the editing
// after the list has highlighted the entry then current; a typed entry taken at that end moves the current
// entry, and the open list must show the one in use, not the one before it.
inline void vydelit_tekushiy_v_spiske(QComboBox *box)
{
    QAbstractItemView *spisok = box->view();
    if (!spisok || !spisok->isVisible() || !spisok->selectionModel())
        return;
    const QModelIndex tekushiy = box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    if (spisok->currentIndex() == tekushiy)
        return;
    spisok->selectionModel()->setCurrentIndex(tekushiy, QItemSelectionModel::ClearAndSelect);
    if (tekushiy.isValid())
        spisok->scrollTo(tekushiy);
}

// Connects the end of the editing of an editable box with kontekst as the receiver: konec runs when the
// editing ends (Return, Enter, the focus gone or a drop, after the completion), with the text trimmed of the
// blanks around it (konec_vvoda).
template <typename Konec>
void podklyuchit_konec_vvoda(QComboBox *box, QObject *kontekst, Konec konec)
{
    QObject::connect(new konec_vvoda(box), &konec_vvoda::zakonchen, kontekst, konec);
}

// As podklyuchit_konec_vvoda, and vybor runs at a pick by the list, the arrow keys or the wheel, which counts
// at once (a move onto the text that stands typed changes no text and so reaches no text slot).
template <typename Konec, typename Vybor>
void podklyuchit_vvod(QComboBox *box, QObject *kontekst, Konec konec, Vybor vybor)
{
    podklyuchit_konec_vvoda(box, kontekst, konec);
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), kontekst, vybor);
}

// Connects a box that takes only its entries: when the editing ends, a whole entry is taken through vzyat and
// any other text gives way to the text in use (v_dele, which must live as long as kontekst); a pick goes
// through vzyat as well.
template <typename Vzyat>
void podklyuchit_spisok(QComboBox *box, QObject *kontekst, QString &v_dele, Vzyat vzyat)
{
    podklyuchit_vvod(
        box, kontekst,
        [box, &v_dele, vzyat] {
            if (konec_vvoda_punkta(box, v_dele))
                vzyat();
        },
        vzyat);
}

// Inline completion of a typed start, matched case as written: the box's own end of editing makes current
// the entry its completer matches, and a case-blind one would take a text that differs from an entry in case
// as that entry.
inline void dopolnyat_kak_napisano(QComboBox *box)
{
    if (QCompleter *dopolnenie = box->completer())
        dopolnenie->setCaseSensitivity(Qt::CaseSensitive);
}

// Undoes podklyuchit_konec_vvoda and podklyuchit_vvod (and so podklyuchit_spisok) before the widgets are taken
// down: hiding a closing window ends the editing of its focused box.
inline void otklyuchit_vvod(QComboBox *box, QObject *kontekst)
{
    delete konec_vvoda::u_vidjeta(box);
    QObject::disconnect(box, QOverload<int>::of(&QComboBox::activated), kontekst, nullptr);
}

#endif
