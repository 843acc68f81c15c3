#ifndef MAINWINDOW_LAYERS_COMMON_H
#define MAINWINDOW_LAYERS_COMMON_H

// Helpers shared by the layer selection members (mainwindow_layers*.cpp).

#include <QComboBox>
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

#endif
