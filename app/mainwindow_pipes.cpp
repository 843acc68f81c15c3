#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "pipe_sizes.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>

void MainWindow::truba_d_n_st_set_diametrs()
{
    qDebug().noquote() << "Зашли в замену диаметров " << tip_rascheta;

    QComboBox *cmbx_material = findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st"));
    QComboBox *cmbx_size = findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st"));
    QLabel *lbl_size = findChild<QLabel *>(QStringLiteral("lbl_d_n_st"));
    if (!cmbx_material || !cmbx_size)
        return;

    const QString material = cmbx_material->currentText();
    if (material_d_n != material) {
        material_d_n = material;
        // An edited text that names no material only moves material_d_n: the list and caption stay.
        if (const pipe_material_sizes *sizes = pipe_sizes_for_material(material)) {
            // clear() passes once with an empty size text and addItems() once with the first entry;
            // both passes run inside these calls, and the caption follows them.
            cmbx_size->clear();
            cmbx_size->addItems(sizes->sizes);
            if (lbl_size)
                lbl_size->setText(sizes->caption);
        }
    }
    cmbx_size->setMaxVisibleItems(40);
}

void MainWindow::on_cmbx_material_d_n_st_currentTextChanged()
{
    truba_d_n_st_set_diametrs();
}
