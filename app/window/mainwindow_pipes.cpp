#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/window/punkt_spiska.h"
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
        // An edited text that names no material only moves material_d_n: the list and caption stay. A material
        // whose list the size box holds already keeps it, and the size chosen from it.
        const pipe_material_sizes *sizes = pipe_sizes_for_material(material);
        if (sizes && material_spiska_d_n != material) {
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
    // Typing never moves the current entry: only a pick that moved it counts here; a typed text counts when
    // the editing ends.
    if (ui->cmbx_material_d_n_st->currentIndex() != indeks_materiala_v_dele)
        vzyat_material();
}

void MainWindow::vzyat_material()
{
    indeks_materiala_v_dele = ui->cmbx_material_d_n_st->currentIndex();
    const QString bylo = material_d_n;
    const QString spisok_bylo = material_spiska_d_n;
    truba_d_n_st_set_diametrs();
    // A refill has run its passes; a material text that changed without one changes what the geometry and the
    // normative tables read of the size, so the result follows it once.
    if (material_d_n != bylo && material_spiska_d_n == spisok_bylo)
        calc_listener();
}

void MainWindow::init_material_box()
{
    QComboBox *box = ui->cmbx_material_d_n_st;
    indeks_materiala_v_dele = box->currentIndex();
    // Any text is a material text, taken whole once the editing ends; a pick is taken at once.
    const auto vzyat = [this] { vzyat_material(); };
    podklyuchit_vvod(box, this, vzyat, vzyat);
    // The size box follows its text at every change; when the editing ends, a typed entry becomes its current
    // one (no text changes, so no pass), which an open list then highlights.
    QComboBox *razmery = ui->cmbx_d_n_st;
    podklyuchit_konec_vvoda(razmery, this, [razmery] { vzat_punkt(razmery, razmery->currentText()); });
}
