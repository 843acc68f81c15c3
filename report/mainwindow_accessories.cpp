/*
 * Links the accessory options of the results page to the calculation and shows its results. A
 * changed option calls calc_listener(), while raschet_aksessuarov() collects the inputs, computes
 * the quantities, fills the fields and builds the HTML summary. It expects the three global layer
 * records to be up to date when it is called. Its steps must stay in order, because the summary
 * reads back a field that was set earlier in the same call.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "report/accessories.h"
#include "report/summary.h"

// Accessory options and reserve factors only start a recalculation.
void MainWindow::on_chb_kley_prod_released() { calc_listener(); }
// released() comes from the user's click, not from setChecked(), so ticking a box from code starts
// no recalculation here.
void MainWindow::on_chb_kley_poper_released() { calc_listener(); }
void MainWindow::on_chb_kley_ploshad_released() { calc_listener(); }
void MainWindow::on_chb_klipsi_ispolzovat_released() { calc_listener(); }
void MainWindow::on_chb_lenta_prod_released() { calc_listener(); }
void MainWindow::on_chb_lenta_poper_released() { calc_listener(); }
// valueChanged is also emitted when code sets a new value, so that starts a recalculation too. The
// argument is ignored because the factor is read from its widget.
void MainWindow::on_kt_zapasa_ti_pokr_valueChanged(double) { calc_listener(); }
void MainWindow::on_kt_zapasa_akses_valueChanged(double) { calc_listener(); }

// Glue, tape, clips and cladding or paint for the layers just read back, then the result summary.
void MainWindow::raschet_aksessuarov()
{
    aksessuary_vhod v;
    v.kt_zapasa_akses = ui->kt_zapasa_akses->value();
    v.kt_zapasa_ti_pokr = ui->kt_zapasa_ti_pokr->value();
    v.tip_objecta = tip_objecta;
    v.l_truboprovoda = l_truboprovoda;
    v.h_vozduhovod_pramougolniy = h_vozduhovod_pramougolniy;
    v.b_vozduhovod_pramougolniy = b_vozduhovod_pramougolniy;
    v.l_vozduhovod_pramougolniy = l_vozduhovod_pramougolniy;
    v.d_rezervuar = d_rezervuar;
    v.h_rezervuar = h_rezervuar;
    v.kley_ploshad = ui->chb_kley_ploshad->isChecked();
    v.kley_prod = ui->chb_kley_prod->isChecked();
    v.kley_poper = ui->chb_kley_poper->isChecked();
    v.lenta_prod = ui->chb_lenta_prod->isChecked();
    v.lenta_poper = ui->chb_lenta_poper->isChecked();
    v.klipsi_ispolzovat = ui->chb_klipsi_ispolzovat->isChecked();
    // Inner layer first: the calculation adds up thicknesses in index order.
    v.sloi[0] = ins_vnutrenniy_sloy_global;
    v.sloi[1] = ins_sredniy_sloy_global;
    v.sloi[2] = ins_narujniy_sloy_global;

    const aksessuary_itog r = raschet_aksessuarov_itog(v);
    ui->rashod_kley->setText(QString::number(r.kley) + QStringLiteral(" л"));
    ui->rashod_lenta->setText(QString::number(r.lenta) + QStringLiteral(" м"));
    ui->rashod_klipsi->setText(QString::number(r.klipsi) + QStringLiteral(" шт."));
    QString pokritie_text;
    // For an unknown cover code the field keeps its earlier text, and the summary below repeats
    // that text.
    if (tekst_rashoda_pokritija(pokritie, r, &pokritie_text))
        ui->rashod_pokritija->setText(pokritie_text);

    // The summary: each layer's size in millimetres first (the report prints it too), then the pane.
    ins_vnutrenniy_sloy_global.ins_tiporazmer_v_mm = tiporazmer_v_mm(ins_vnutrenniy_sloy_global);
    ins_sredniy_sloy_global.ins_tiporazmer_v_mm = tiporazmer_v_mm(ins_sredniy_sloy_global);
    ins_narujniy_sloy_global.ins_tiporazmer_v_mm = tiporazmer_v_mm(ins_narujniy_sloy_global);

    itogi_vhod s;
    s.tolshina_text = ui->tolshina_ins_outside_min_1->text();
    s.kt_zapasa_ti_pokr = v.kt_zapasa_ti_pokr;
    s.kt_zapasa_akses = v.kt_zapasa_akses;
    // Copied from the globals again, not from v.sloi, whose copies were made before
    // ins_tiporazmer_v_mm was filled in.
    s.sloi[0] = ins_vnutrenniy_sloy_global;
    s.sloi[1] = ins_sredniy_sloy_global;
    s.sloi[2] = ins_narujniy_sloy_global;
    s.rashod_sloev[0] = ui->le_ins_vnutrenniy_sloy_rashod->text();
    s.rashod_sloev[1] = ui->le_ins_sredniy_sloy_rashod->text();
    s.rashod_sloev[2] = ui->le_ins_narujniy_sloy_rashod->text();
    s.pokritie_text = ui->cmbx_pokritie->currentText();
    // Read back from the field, so the summary and the page show the same cover quantity.
    s.rashod_pokritija = ui->rashod_pokritija->text();
    s.rashod_kley_text = r.rashod_kley_text;
    s.kley = r.kley;
    s.rashod_lenta_text = r.rashod_lenta_text;
    s.lenta = r.lenta;
    s.klipsi = r.klipsi;
    ui->rezultati_raschetov_total->clear();
    ui->rezultati_raschetov_total->setHtml(html_itogov(s));
}
