#include "app/window/page_stack_guard.h"

#include <QKeyEvent>

bool is_page_switch_key(const QKeyEvent *event)
{
    const bool tab_key = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab_key && (event->modifiers() & Qt::ControlModifier);
}

bool page_stack_guard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && is_page_switch_key(static_cast<QKeyEvent *>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
