#ifndef MAINWINDOW_LAYERS_COMMON_H
#define MAINWINDOW_LAYERS_COMMON_H

// Helpers shared by the layer selection members (mainwindow_layers*.cpp).

#include <QComboBox>
#include <QStringList>

#include "app/window/zapis_vidjetov.h"

// Empties the name and size box of layer 0, 1 or 2 and takes them from the user; boxy are the six layer
// boxes as MainWindow::sloy_box holds them. An empty box is left as it is: emptying it changes nothing.
inline void sloy_ochistit(QComboBox *const (&boxy)[6], int layer)
{
    for (int k : {2 * layer, 2 * layer + 1}) {
        if (boxy[k]->count() > 0)
            boxy[k]->clear();
        boxy[k]->setEnabled(false);
    }
}

// Whether a box already shows exactly the entries of list (not empty), with entry nado current and in use
// (v_dele): emptying it and filling it again would end in the same box and the same text in use.
inline bool sloy_pokazyvaet(const QComboBox *box, const QStringList &list, int nado, const QString &v_dele)
{
    return te_je_punkty(box, list) && box->currentIndex() == nado && box->currentText() == list.at(nado)
           && v_dele == list.at(nado);
}

#endif
