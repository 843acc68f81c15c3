#ifndef PAGE_STACK_GUARD_H
#define PAGE_STACK_GUARD_H

#include <QObject>

class QKeyEvent;

// True for the keys with which a QTabWidget switches pages on its own (Ctrl+Tab, Ctrl+Shift+Tab).
bool is_page_switch_key(const QKeyEvent *event);

// The page stacks have hidden tab bars and are switched by the program only; this filter swallows the
// keyboard page switch that a QTabWidget would otherwise still take from a focused child.
class page_stack_guard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
