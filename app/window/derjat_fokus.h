#ifndef APP_WINDOW_DERJAT_FOKUS_H
#define APP_WINDOW_DERJAT_FOKUS_H

#include <QPointer>

class QWidget;

// Keeps the keyboard focus of a window on the input that held it when this was made, for as long as this
// lives: a pass that rebuilds that input disables it for a moment, and Qt hands the focus of a disabled
// input on to the next one (a layer box's to a reserve factor), where the next keys would change a figure.
// When this goes, the focus goes back to that input; where the input is disabled or hidden by then, no
// input keeps it. A focus that went to another window, or an input that was gone before, is left alone.
class derjat_fokus
{
public:
    explicit derjat_fokus(QWidget *okno);
    ~derjat_fokus();
    derjat_fokus(const derjat_fokus &) = delete;
    derjat_fokus &operator=(const derjat_fokus &) = delete;

private:
    QPointer<QWidget> m_okno;
    QPointer<QWidget> m_vvod;
};

#endif
