#ifndef MAINWINDOW_LAYERS_COMMON_H
#define MAINWINDOW_LAYERS_COMMON_H

// Helpers shared by the layer selection members (catalog/mainwindow_layers*.cpp).

#include <QComboBox>
#include <QDebug>
#include <QStringList>

// Empties the name and size box of layer 0, 1 or 2 and takes them from the user; boxy are the six layer
// boxes as MainWindow::sloy_box holds them.
inline void sloy_ochistit(QComboBox *const (&boxy)[6], int layer)
{
    for (int k : {2 * layer, 2 * layer + 1}) {
        boxy[k]->clear();
        boxy[k]->setEnabled(false);
    }
}

// True, and said in the debug output, when no layer pass may start at this nesting depth.
inline bool sloy_glubina_predel(int glubina, int max_glubina)
{
    if (glubina < max_glubina)
        return false;
    qDebug().noquote() << "sloy_glubina: " << glubina;
    return true;
}

// Counts one more running layer pass for as long as it lives.
struct sloy_glubina_guard
{
    explicit sloy_glubina_guard(int &glubina) : g(glubina) { ++g; }
    ~sloy_glubina_guard() { --g; }
    sloy_glubina_guard(const sloy_glubina_guard &) = delete;
    sloy_glubina_guard &operator=(const sloy_glubina_guard &) = delete;
    int &g;
};

#endif
