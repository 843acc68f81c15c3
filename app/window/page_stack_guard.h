#ifndef PAGE_STACK_GUARD_H
#define PAGE_STACK_GUARD_H

#include <QObject>

class QKeyEvent;

// True for the keys with which a QTabWidget switches pages on its own (Ctrl+Tab, Ctrl+Shift+Tab).
bool is_page_switch_key(const QKeyEvent *event);

// The page stacks have hidden tab bars and are switched by the program only; this filter swallows the
// keyboard page switch that a QTabWidget would otherwise still take from a focused child.
// It also hands a layout request from inside a page up to the window without the repaint that QTabWidget
// gives it: QTabWidget answers every such request (a result label with a longer text, say) by placing its
// stack again and repainting itself whole, every widget of the visible page with it. With the tab bar
// hidden the stack's place follows from the widget's own size alone, and a resize places it anyway.
class page_stack_guard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
