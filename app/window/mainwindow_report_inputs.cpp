#include "app/window/mainwindow.h"
#include "app/window/punkt_spiska.h"
#include "ui_mainwindow.h"

#include "report/report_tables.h"

namespace {

// A value of the page, or "not gathered" where the page has no such input.
double znachenie(const QDoubleSpinBox *pole)
{
    return pole ? pole->value() : otchet_net_znacheniya;
}

double znachenie(const QSpinBox *pole)
{
    return pole ? pole->value() : otchet_net_znacheniya;
}

} // namespace

// The inputs of the chosen method as the report prints them, from the method's page. Numbers the method
// does not use stay absent; the row count covers the rows beyond the four that every report has.
void MainWindow::sbor_ishodnih_dannih(otchet_ishodnie_dannie &v) const
{
    v = otchet_ishodnie_dannie();
    const stranica_metoda *s = stranica_po_kodu(stranicy_metodov, tip_rascheta);
    if (!s)
        return;
    const bool na_ulice = razmeshenie_objecta == QLatin1String("na_ulice");

    v.t_v = znachenie(s->t_v);
    v.t_v_konechnaya = znachenie(s->t_v_konec);
    v.t_n = znachenie(s->t_n);
    v.sp_t_n = istochnik_t_n(s->sp_t_n->isChecked());
    v.alpha_n = znachenie(s->alpha_n);
    v.sp_alpha_n = istochnik_sp(s->sp_alpha_n->isChecked());
    v.q = znachenie(s->q);
    if (s->podpis_q)
        v.label_q = tekst_bez_razmetki(s->podpis_q->text());
    v.fi_os = znachenie(s->fi_os);
    v.fi_v = znachenie(s->fi_v);
    v.t_p = znachenie(s->t_p);
    if (s->sp_t_p)
        v.sp_t_p = istochnik_sp(s->sp_t_p->isChecked());
    if (s->gorizontalnoe)
        v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe =
            tekst_raspolojeniya_truboprovoda(s->gorizontalnoe->isChecked());
    if (s->chasov_bolee_5000)
        v.chislo_chasov_raboti_bolee_menee_5000 = tekst_chasov_raboti(s->chasov_bolee_5000->isChecked());
    v.g = znachenie(s->g);
    v.kolvo_lda = znachenie(s->kolvo_lda);
    v.z = znachenie(s->z);
    v.z_hran = znachenie(s->z_hran);
    v.z_e = znachenie(s->z_e);
    v.cp = znachenie(s->cp);
    v.w_potoka = znachenie(s->w_potoka);
    v.alpha_vnutr = znachenie(s->alpha_vnutr);
    // The operating mode counts outdoors only; the page of pkvvp has none whatever the placement.
    if (na_ulice && s->rejim_raboti)
        v._rejim_raboti = punkt_v_dele(s->rejim_raboti);
    v.i_total = kolvo_strok_ishodnih(*s->opisanie, na_ulice);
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
    for (int layer = 0; layer < 3; ++layer) {
        v.sloi[layer] = *sloi_zapisi()[layer];
        v.rashod_sloev[layer] = sloy_rashod[layer]->text();
    }
    v.pokritie_text = punkt_v_dele(ui->cmbx_pokritie);
    v.rashod_pokritija = ui->rashod_pokritija->text();
    v.rashod_kley = ui->rashod_kley->text();
    v.rashod_lenta = ui->rashod_lenta->text();
    v.rashod_klipsi = ui->rashod_klipsi->text();
}
