#include "app/window/page_stack_guard.h"

#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

bool is_page_switch_key(const QKeyEvent *event)
{
    const bool tab_key = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return tab_key && (event->modifiers() & Qt::ControlModifier);
}

bool page_stack_guard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && is_page_switch_key(static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::LayoutRequest) {
        auto *stack = qobject_cast<QTabWidget *>(watched);
        // A hidden stack keeps Qt's own handling: it marks itself to be laid out when shown.
        if (stack && stack->isVisible() && stack->tabBar()->isHidden()) {
            stack->updateGeometry();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
