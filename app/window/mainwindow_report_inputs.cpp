#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "report/report_tables.h"

// The inputs of the chosen method as the report prints them. Numbers the method does not use stay
// absent; the row count covers the rows beyond the four that every report has.
void MainWindow::sbor_ishodnih_dannih(otchet_ishodnie_dannie &v) const
{
    v = otchet_ishodnie_dannie();
    const bool na_ulice = razmeshenie_objecta == QLatin1String("na_ulice");

    if (tip_rascheta == QLatin1String("nptp")) {
        v.t_v = ui->t_v_nptp->value();
        v.t_n = ui->t_n_nptp->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_nptp->isChecked());
        v.alpha_n = ui->alpha_n_nptp->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_nptp->isChecked());
        v.q = ui->q_nptp->value();
        v.label_q = tekst_bez_razmetki(ui->label_q_nptp->text());
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_nptp->isChecked());
        v.chislo_chasov_raboti_bolee_menee_5000 = tekst_chasov_raboti(ui->rb_chislo_chasov_raboti_bolee_5000_nptp->isChecked());
        v.i_total = 7;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_nptp->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("zptp")) {
        v.t_v = ui->t_v_zptp->value();
        v.t_n = ui->t_n_zptp->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_zptp->isChecked());
        v.alpha_n = ui->alpha_n_zptp->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_zptp->isChecked());
        v.q = ui->q_zptp->value();
        v.label_q = tekst_bez_razmetki(ui->label_q_zptp->text());
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zptp->isChecked());
        v.i_total = 6;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_zptp->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("pkvvp")) {
        // No operating mode for this method, whatever the placement.
        v.t_v = ui->t_v_pkvvp->value();
        v.t_n = ui->t_n_pkvvp->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_pkvvp->isChecked());
        v.alpha_n = ui->alpha_n_pkvvp->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_pkvvp->isChecked());
        v.fi_os = ui->fi_pkvvp->value();
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp->isChecked());
        v.i_total = 5;
    }
    if (tip_rascheta == QLatin1String("ztnp")) {
        v.t_v = ui->t_v_ztnp->value();
        v.t_n = ui->t_n_ztnp->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_ztnp->isChecked());
        v.alpha_n = ui->alpha_n_ztnp->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_ztnp->isChecked());
        v.t_p = ui->t_p_ztnp->value();
        v.sp_t_p = istochnik_sp(ui->chb_sp_t_p_ztnp->isChecked());
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp->isChecked());
        v.i_total = 6;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_ztnp->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("zsptv")) {
        v.t_v = ui->t_v_vnachale_zsptv->value();
        v.t_v_konechnaya = ui->t_v_vkonce_zsptv->value();
        v.t_n = ui->t_n_zsptv->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_zsptv->isChecked());
        v.alpha_n = ui->alpha_n_zsptv->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_zsptv->isChecked());
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(ui->rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv->isChecked());
        v.g = ui->g_zsptv->value();
        v.cp = ui->cp_zsptv->value();
        v.i_total = 8;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_zsptv->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("zvpdvtz")) {
        v.t_v = ui->t_v_zvpdvtz->value();
        v.t_n = ui->t_n_zvpdvtz->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_zvpdvtz->isChecked());
        v.alpha_n = ui->alpha_n_zvpdvtz->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_zvpdvtz->isChecked());
        v.kolvo_lda = ui->kolvo_lda_zvpdvtz->value();
        v.z = ui->z_zvpdvtz->value();
        v.cp = ui->cp_zvpdvtz->value();
        v.i_total = 7;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_zvpdvtz->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("zvonve")) {
        v.t_v = ui->t_v_nachalnaya_zvonve->value();
        v.t_v_konechnaya = ui->t_v_konechnaya_zvonve->value();
        v.t_n = ui->t_n_zvonve->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_zvonve->isChecked());
        v.alpha_n = ui->alpha_n_zvonve->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_zvonve->isChecked());
        v.z_hran = ui->z_zvonve->value();
        v.z_e = ui->z_e_zvonve->value();
        v.cp = ui->cp_zvonve->value();
        v.i_total = 8;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_zvonve->currentText();
            v.i_total += 1;
        }
    }
    if (tip_rascheta == QLatin1String("pkvvpo")) {
        v.t_v = ui->t_v_pkvvpo->value();
        v.t_n = ui->t_n_pkvvpo->value();
        v.sp_t_n = istochnik_t_n(ui->chb_sp_t_n_pkvvpo->isChecked());
        v.alpha_n = ui->alpha_n_pkvvpo->value();
        v.sp_alpha_n = istochnik_sp(ui->chb_sp_alpha_n_pkvvpo->isChecked());
        v.fi_v = ui->fi_pkvvpo->value();
        v.w_potoka = ui->w_potoka_pkvvpo->value();
        v.alpha_vnutr = ui->alpha_vnutr_pkvvpo->value();
        v.i_total = 7;
        if (na_ulice) {
            v._rejim_raboti = ui->cmbx_rejim_raboti_pkvvpo->currentText();
            v.i_total += 1;
        }
    }
}

// The results page as the form holds it: the report prints what the last recalculation left there, and
// the recalculation itself reads its options and layers from here.
void MainWindow::sbor_rezultatov(otchet_rezultati &v)
{
    v = otchet_rezultati();
    v.tolshina_text = ui->tolshina_ins_outside_min_1->text();
    aksessuary_nastroyki &n = v.nastroyki;
    n.kt_zapasa_ti_pokr = ui->kt_zapasa_ti_pokr->value();
    n.kt_zapasa_akses = ui->kt_zapasa_akses->value();
    n.kley_ploshad = ui->chb_kley_ploshad->isChecked();
    n.kley_prod = ui->chb_kley_prod->isChecked();
    n.kley_poper = ui->chb_kley_poper->isChecked();
    n.lenta_prod = ui->chb_lenta_prod->isChecked();
    n.lenta_poper = ui->chb_lenta_poper->isChecked();
    n.klipsi_ispolzovat = ui->chb_klipsi_ispolzovat->isChecked();
    v.sloi[0] = ins_vnutrenniy_sloy_global;
    v.sloi[1] = ins_sredniy_sloy_global;
    v.sloi[2] = ins_narujniy_sloy_global;
    for (int layer = 0; layer < 3; ++layer)
        v.rashod_sloev[layer] = sloy_rashod[layer]->text();
    v.pokritie_text = ui->cmbx_pokritie->currentText();
    v.rashod_pokritija = ui->rashod_pokritija->text();
    v.rashod_kley = ui->rashod_kley->text();
    v.rashod_lenta = ui->rashod_lenta->text();
    v.rashod_klipsi = ui->rashod_klipsi->text();
}
