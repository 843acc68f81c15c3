#include "app/window/derjat_fokus.h"

#include <QWidget>

derjat_fokus::derjat_fokus(QWidget *okno)
    : m_okno(okno)
    , m_vvod(okno ? okno->focusWidget() : nullptr)
{
}

derjat_fokus::~derjat_fokus()
{
    // The window's own focus input, whether the window is active or not: Qt moves it the same either way.
    if (!m_okno || !m_vvod)
        return;
    QWidget *seychas = m_okno->focusWidget();
    if (seychas == m_vvod)
        return;
    if (m_vvod->isEnabled() && m_vvod->isVisible() && m_vvod->window() == m_okno) {
        m_vvod->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (seychas)
        seychas->clearFocus();
}
