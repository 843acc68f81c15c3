#include "app/window/konec_vvoda.h"

#include "app/window/punkt_spiska.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Blanks at either end of a typed text (spaces, tabs, line breaks, no-break spaces) are no part of it. A
// text with such blanks is Intermediate: typing goes on as usual, and when the editing ends the line edit
// has fixup() trim it before it reports the end, and before the box's own Return handling looks the text up
// in its list or adds it there.
class bez_probelov_po_krayam : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        return text == text.trimmed() ? Acceptable : Intermediate;
    }

    void fixup(QString &text) const override { text = text.trimmed(); }
};

} // namespace

konec_vvoda::konec_vvoda(QComboBox *box)
    : QObject(box)
    , m_box(box)
    , m_bez_probelov(new bez_probelov_po_krayam(this))
{
    box->setValidator(m_bez_probelov);
    // After the box's own connection: by then the box has made a typed entry its current one.
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, &konec_vvoda::zakonchit);
    // The box holds the focus for its line edit and hands it the focus events; a drop reaches the line edit.
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
}

konec_vvoda *konec_vvoda::u_boxa(const QComboBox *box)
{
    return box->findChild<konec_vvoda *>(QString(), Qt::FindDirectChildrenOnly);
}

void konec_vvoda::zakonchit()
{
    emit zakonchen();
    vydelit_tekushiy_v_spiske(m_box);
}

void konec_vvoda::vernut_fokus(QWidget *kuda, Qt::FocusReason prichina)
{
    if (!kuda || kuda == m_box || kuda == QApplication::focusWidget() || kuda->window() != m_box->window())
        return;
    if (kuda->isEnabled() && kuda->isVisible() && (kuda->focusPolicy() & Qt::ClickFocus))
        kuda->setFocus(prichina);
}

bool konec_vvoda::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == m_box && event->type() == QEvent::FocusOut) {
        // Qt has made the widget the focus goes to the focus widget before it tells this box. The passes
        // that the end of the editing starts in here may disable, rebuild and enable that very input (a layer
        // box), and a disabled focus widget hands the focus on to the next input: "20" meant for a layer size
        // would go into a reserve factor. So the box takes the event here, and the focus goes back after it.
        const QPointer<QWidget> kuda = QApplication::focusWidget();
        const Qt::FocusReason prichina = static_cast<QFocusEvent *>(event)->reason();
        m_box->event(event);
        vernut_fokus(kuda, prichina);
        return true;
    }
    if (obj == m_box->lineEdit() && event->type() == QEvent::Drop) {
        // The line edit puts the dropped text where it falls, yet no editing starts or ends, since the focus
        // stays where it is: the box would show a text that nothing takes. The drop ends the editing.
        obj->event(event);
        QString tekst = m_box->lineEdit()->text();
        m_bez_probelov->fixup(tekst);
        if (tekst != m_box->lineEdit()->text())
            m_box->lineEdit()->setText(tekst);
        zakonchit();
        return true;
    }
    return QObject::eventFilter(obj, event);
}
