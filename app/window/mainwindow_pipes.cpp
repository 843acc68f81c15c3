#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "shell/pipe_sizes.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>

void MainWindow::truba_d_n_st_set_diametrs()
{
    qDebug().noquote() << "Зашли в замену диаметров " << tip_rascheta;

    const QString material = ui->cmbx_material_d_n_st->currentText();
    if (material_d_n != material) {
        material_d_n = material;
        // An edited text that names no material only moves material_d_n: the list and caption stay.
        if (const pipe_material_sizes *sizes = pipe_sizes_for_material(material)) {
            material_spiska_d_n = material;
            // clear() passes once with an empty size text and addItems() once with the first entry;
            // both passes run inside these calls, and the caption follows them.
            ui->cmbx_d_n_st->clear();
            ui->cmbx_d_n_st->addItems(sizes->sizes);
            ui->lbl_d_n_st->setText(sizes->caption);
        }
    }
    ui->cmbx_d_n_st->setMaxVisibleItems(40);
}

void MainWindow::on_cmbx_material_d_n_st_currentTextChanged()
{
    truba_d_n_st_set_diametrs();
}
