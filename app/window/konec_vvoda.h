#ifndef APP_WINDOW_KONEC_VVODA_H
#define APP_WINDOW_KONEC_VVODA_H

// The end of the editing of an editable box that takes what is typed only then (the pipe boxes, the mode,
// cover and layer lists), the same for every such box:
// - the typed text counts without the blanks around it, and the box shows it so;
// - a text dropped onto the box counts as typed, with the editing ended at the drop;
// - when the focus moving into another input ended the editing, it stays in that input.

#include <QObject>
#include <QPointer>

class QComboBox;
class QValidator;
class QWidget;

class konec_vvoda : public QObject
{
    Q_OBJECT

public:
    // Made as the box's child; the box's line edit gets the validator that trims the text at the end of the
    // editing.
    explicit konec_vvoda(QComboBox *box);

    // The one attached to the box, if any.
    static konec_vvoda *u_boxa(const QComboBox *box);

signals:
    // The editing of the box ended (Return, Enter, the focus leaving, the list opening, a drop); the box's
    // text stands trimmed.
    void zakonchen();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void zakonchit();
    // The focus went on to `kuda` and the end of the editing moved it elsewhere: back to `kuda`.
    void vernut_fokus(QWidget *kuda, Qt::FocusReason prichina);

    QComboBox *m_box;
    QValidator *m_bez_probelov;
};

#endif
