#ifndef APP_WINDOW_KONEC_VVODA_H
#define APP_WINDOW_KONEC_VVODA_H

// The end of the editing of a typed field that takes what is typed only then (the pipe boxes, the mode, cover
// and layer lists, the location field), the same for every such field:
// - the typed text counts without the blanks around it, and the field shows it so;
// - a text dropped onto the field counts as typed, with the editing ended at the drop; the passes the drop
//   starts leave the keyboard focus where it was (derjat_fokus);
// - a box: when the focus moving into another input ended the editing, it stays in that input, and a text that
//   ends as an entry's whole text is the box's current entry.

#include <QObject>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QValidator;
class QWidget;

class konec_vvoda : public QObject
{
    Q_OBJECT

public:
    // Made as the box's child; the box's line edit gets the validator that trims the text at the end of the
    // editing.
    explicit konec_vvoda(QComboBox *box);
    // The same for a line edit of its own, made as its child.
    explicit konec_vvoda(QLineEdit *pole);

    // The one attached to the box or line edit, if any.
    static konec_vvoda *u_vidjeta(const QObject *vidjet);

signals:
    // The editing ended (Return, Enter, the focus leaving, a box's list opening, a drop); the text stands
    // trimmed.
    void zakonchen();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    konec_vvoda(QObject *roditel, QComboBox *box, QLineEdit *pole);
    void zakonchit();
    void prinyat_perenos(QEvent *event);
    // The focus went on to `kuda` and the end of the editing moved it elsewhere: back to `kuda`.
    void vernut_fokus(QWidget *kuda, Qt::FocusReason prichina);

    QComboBox *m_box;   // none for a line edit of its own
    QLineEdit *m_pole;
    QValidator *m_bez_probelov;
};

#endif
