// Method inputs read from the form: orientation, operating hours, wind speed and operating mode.
// The wind and mode readers also switch their rows on outdoors and off elsewhere.

#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "calc/method_inputs.h"

namespace {

bool na_ulice(const QString &razmeshenie_objecta)
{
    return razmeshenie_objecta == QLatin1String("na_ulice");
}

// Checking "no data" from code emits no released signal, so this starts no recalculation.
QString sk_vetra_po_forme(bool na_ulice, QLabel *lbl, QRadioButton *na, QRadioButton *v5, QRadioButton *v10,
                          QRadioButton *v15)
{
    const bool vkl = na_ulice;
    lbl->setEnabled(vkl);
    na->setEnabled(vkl);
    v5->setEnabled(vkl);
    v10->setEnabled(vkl);
    v15->setEnabled(vkl);
    if (!vkl) {
        na->setChecked(true);
        return kod_sk_vetra_neprimenimo();
    }
    return kod_sk_vetra(na->isChecked(), v5->isChecked(), v10->isChecked(), v15->isChecked());
}

// The mode list keeps its text while disabled; it counts again once the object is back outdoors.
double rejim_po_forme(bool na_ulice, QLabel *lbl, QComboBox *cmbx)
{
    lbl->setEnabled(na_ulice);
    cmbx->setEnabled(na_ulice);
    if (!na_ulice)
        return temperatura_rejima_v_pomeshenii;
    return temperatura_rejima_na_ulice(cmbx->currentText());
}

} // namespace

QString MainWindow::get_raspolojenie_truboprovoda_nptp()
{
    return kod_raspolojenija(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_nptp->isChecked(),
                             ui->rb_raspolojenie_truboprovoda_vertikalnoe_nptp->isChecked());
}

QString MainWindow::get_raspolojenie_truboprovoda_zptp()
{
    return kod_raspolojenija(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zptp->isChecked(),
                             ui->rb_raspolojenie_truboprovoda_vertikalnoe_zptp->isChecked());
}

QString MainWindow::get_raspolojenie_truboprovoda_pkvvp()
{
    return kod_raspolojenija(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp->isChecked(),
                             ui->rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp->isChecked());
}

QString MainWindow::get_raspolojenie_truboprovoda_ztnp()
{
    return kod_raspolojenija(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp->isChecked(),
                             ui->rb_raspolojenie_truboprovoda_vertikalnoe_ztnp->isChecked());
}

QString MainWindow::get_raspolojenie_truboprovoda_zsptv()
{
    return kod_raspolojenija(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv->isChecked(),
                             ui->rb_raspolojenie_truboprovoda_vertikalnoe_zsptv->isChecked());
}

QString MainWindow::get_chislo_chasov_raboti_nptp()
{
    return kod_chisla_chasov(ui->rb_chislo_chasov_raboti_bolee_5000_nptp->isChecked(),
                             ui->rb_chislo_chasov_raboti_menee_5000_nptp->isChecked());
}

QString MainWindow::get_sk_vetra_nptp()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_nptp, ui->rb_sk_vetra_na_nptp,
                             ui->rb_sk_vetra_5_nptp, ui->rb_sk_vetra_10_nptp, ui->rb_sk_vetra_15_nptp);
}

QString MainWindow::get_sk_vetra_zptp()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_zptp, ui->rb_sk_vetra_na_zptp,
                             ui->rb_sk_vetra_5_zptp, ui->rb_sk_vetra_10_zptp, ui->rb_sk_vetra_15_zptp);
}

QString MainWindow::get_sk_vetra_ztnp()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_ztnp, ui->rb_sk_vetra_na_ztnp,
                             ui->rb_sk_vetra_5_ztnp, ui->rb_sk_vetra_10_ztnp, ui->rb_sk_vetra_15_ztnp);
}

QString MainWindow::get_sk_vetra_zsptv()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_zsptv, ui->rb_sk_vetra_na_zsptv,
                             ui->rb_sk_vetra_5_zsptv, ui->rb_sk_vetra_10_zsptv, ui->rb_sk_vetra_15_zsptv);
}

QString MainWindow::get_sk_vetra_zvpdvtz()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_zvpdvtz, ui->rb_sk_vetra_na_zvpdvtz,
                             ui->rb_sk_vetra_5_zvpdvtz, ui->rb_sk_vetra_10_zvpdvtz, ui->rb_sk_vetra_15_zvpdvtz);
}

QString MainWindow::get_sk_vetra_zvonve()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_zvonve, ui->rb_sk_vetra_na_zvonve,
                             ui->rb_sk_vetra_5_zvonve, ui->rb_sk_vetra_10_zvonve, ui->rb_sk_vetra_15_zvonve);
}

QString MainWindow::get_sk_vetra_pkvvpo()
{
    return sk_vetra_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_sk_vetra_pkvvpo, ui->rb_sk_vetra_na_pkvvpo,
                             ui->rb_sk_vetra_5_pkvvpo, ui->rb_sk_vetra_10_pkvvpo, ui->rb_sk_vetra_15_pkvvpo);
}

double MainWindow::get_rejim_raboti_nptp()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_nptp, ui->cmbx_rejim_raboti_nptp);
}

double MainWindow::get_rejim_raboti_zptp()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_zptp, ui->cmbx_rejim_raboti_zptp);
}

double MainWindow::get_rejim_raboti_ztnp()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_ztnp, ui->cmbx_rejim_raboti_ztnp);
}

double MainWindow::get_rejim_raboti_zsptv()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_zsptv, ui->cmbx_rejim_raboti_zsptv);
}

double MainWindow::get_rejim_raboti_zvpdvtz()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_zvpdvtz,
                          ui->cmbx_rejim_raboti_zvpdvtz);
}

double MainWindow::get_rejim_raboti_zvonve()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_zvonve, ui->cmbx_rejim_raboti_zvonve);
}

double MainWindow::get_rejim_raboti_pkvvpo()
{
    return rejim_po_forme(na_ulice(razmeshenie_objecta), ui->lbl_rejim_raboti_pkvvpo, ui->cmbx_rejim_raboti_pkvvpo);
}
