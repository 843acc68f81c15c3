#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"
#include "shell/wizard_rules.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

void MainWindow::set_rascheti_tab()
{
    const int index = index_stranicy_rascheta(tip_rascheta);
    if (index >= 0)
        ui->rascheti_tab->setCurrentIndex(index);
}

void MainWindow::set_object_rascheta_tab()
{
    const int index = index_stranicy_objecta(tip_objecta);
    if (index >= 0)
        ui->object_tab->setCurrentIndex(index);
}

void MainWindow::set_raspolojenie_objecta()
{
    const QString caption = zagolovok_raspolojeniya(tip_objecta);
    if (!caption.isEmpty())
        set_raspolojenie_objecta_change_title(caption);
}

void MainWindow::set_raspolojenie_objecta_change_title(QString text)
{
    // The orientation row of the five method pages that carry one, in page order nptp, zptp, ztnp, pkvvp, zsptv.
    QLabel *const captions[] = {ui->lbl_raspolojenie_nptp, ui->lbl_raspolojenie_zptp, ui->lbl_raspolojenie_ztnp,
                                ui->lbl_raspolojenie_pkvvp, ui->lbl_raspolojenie_zsptv};
    QRadioButton *const gorizontalnoe[] = {
        ui->rb_raspolojenie_truboprovoda_gorizontalnoe_nptp, ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zptp,
        ui->rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp, ui->rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp,
        ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv};
    QRadioButton *const vertikalnoe[] = {
        ui->rb_raspolojenie_truboprovoda_vertikalnoe_nptp, ui->rb_raspolojenie_truboprovoda_vertikalnoe_zptp,
        ui->rb_raspolojenie_truboprovoda_vertikalnoe_ztnp, ui->rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp,
        ui->rb_raspolojenie_truboprovoda_vertikalnoe_zsptv};

    for (QLabel *label : captions)
        label->setText(text);

    if (tip_objecta == QLatin1String("truboprovod") || tip_objecta == QLatin1String("vozduhovod_krugliy")
        || tip_objecta == QLatin1String("vozduhovod_pramougolniy")) {
        for (QRadioButton *rb : gorizontalnoe)
            rb->setEnabled(true);
    }
    if (tip_objecta == QLatin1String("rezervuar")) {
        // A tank stands: its orientation is vertical. Checking a button by program starts no recalculation,
        // since the orientation slots listen to the user's release only.
        for (QRadioButton *rb : gorizontalnoe)
            rb->setEnabled(false);
        for (QRadioButton *rb : vertikalnoe)
            rb->setChecked(true);
    }
}
