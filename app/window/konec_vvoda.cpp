#include "app/window/konec_vvoda.h"

#include "app/window/derjat_fokus.h"
#include "app/window/punkt_spiska.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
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

// While this lives, the completer shows no list of completions (its inline mode opens none on a change of the
// text); its popup mode comes back when this goes, and with it a fresh list on the next key.
class bez_spiska_dopolneniy
{
public:
    explicit bez_spiska_dopolneniy(QCompleter *c)
        : m_c(c && c->completionMode() == QCompleter::PopupCompletion ? c : nullptr)
    {
        if (!m_c)
            return;
        QAbstractItemView *spisok = m_c->popup();
        // The inline mode has Qt delete the list later. The list hands its focus to the line edit, so that
        // deleting it while the line edit holds the focus would clear that focus without ending the editing:
        // the keys would still reach the line edit, and no click elsewhere would end its editing. Cut loose,
        // the list goes alone.
        m_c->setCompletionMode(QCompleter::InlineCompletion);
        spisok->setFocusProxy(nullptr);
    }
    ~bez_spiska_dopolneniy()
    {
        if (m_c)
            m_c->setCompletionMode(QCompleter::PopupCompletion);
    }
    bez_spiska_dopolneniy(const bez_spiska_dopolneniy &) = delete;
    bez_spiska_dopolneniy &operator=(const bez_spiska_dopolneniy &) = delete;

private:
    QCompleter *m_c;
};

} // namespace

konec_vvoda::konec_vvoda(QObject *roditel, QComboBox *box, QLineEdit *pole)
    : QObject(roditel)
    , m_box(box)
    , m_pole(pole)
    , m_bez_probelov(new bez_probelov_po_krayam(this))
{
    pole->setValidator(m_bez_probelov);
    // After the box's own connection: by then the box has made a typed entry its current one.
    connect(pole, &QLineEdit::editingFinished, this, &konec_vvoda::zakonchit);
    // A drop reaches the line edit.
    pole->installEventFilter(this);
}

konec_vvoda::konec_vvoda(QComboBox *box)
    : konec_vvoda(box, box, box->lineEdit())
{
    // The box holds the focus for its line edit and hands it the focus events.
    box->installEventFilter(this);
}

konec_vvoda::konec_vvoda(QLineEdit *pole)
    : konec_vvoda(pole, nullptr, pole)
{
}

konec_vvoda *konec_vvoda::u_vidjeta(const QObject *vidjet)
{
    return vidjet->findChild<konec_vvoda *>(QString(), Qt::FindDirectChildrenOnly);
}

void konec_vvoda::zakonchit()
{
    emit zakonchen();
    if (m_box)
        vydelit_tekushiy_v_spiske(m_box);
}

void konec_vvoda::vernut_fokus(QWidget *kuda, Qt::FocusReason prichina)
{
    if (!kuda || kuda == m_box || kuda == QApplication::focusWidget() || kuda->window() != m_box->window())
        return;
    if (kuda->isEnabled() && kuda->isVisible() && (kuda->focusPolicy() & Qt::ClickFocus))
        kuda->setFocus(prichina);
}

void konec_vvoda::prinyat_perenos(QEvent *event)
{
    // A drop moves no focus, yet the passes it starts may rebuild the input being typed into: the focus stays
    // there all the same.
    const derjat_fokus fokus(m_pole->window());
    {
        // The line edit puts the dropped text where it falls, yet no editing starts or ends, since the focus
        // stays where it is: the field would show a text that nothing takes. The drop ends the editing here.
        // No completion list opens for a text taken at once; opening it would also take the focus from the
        // input being typed into for a moment and end that one's editing.
        const bez_spiska_dopolneniy bez_spiska(m_pole->completer());
        m_pole->event(event);
    }
    QString tekst = m_pole->text();
    m_bez_probelov->fixup(tekst);
    if (tekst != m_pole->text())
        m_pole->setText(tekst);
    // As Return does: a dropped entry's whole text is the box's current entry.
    if (m_box)
        vzat_punkt(m_box, tekst);
    zakonchit();
}

bool konec_vvoda::eventFilter(QObject *obj, QEvent *event)
{
    if (m_box && obj == m_box && event->type() == QEvent::FocusOut) {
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
    if (obj == m_pole && event->type() == QEvent::Drop) {
        prinyat_perenos(event);
        return true;
    }
    return QObject::eventFilter(obj, event);
}
