#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "calc/methods_condensation.h"
#include "calc/methods_cooling.h"
#include "calc/methods_freezing.h"
#include "calc/methods_surface.h"
#include "calc/solver.h"

#include <QDebug>

#include <cmath>

// Each method reads every input into locals before it writes anything into the form: a write into an input
// widget, and the hand-over, start nested recalculations that must not change what this call computes.

namespace {

// Frame steps 9 and 10: round, show the thickness or its text; returns the value to hand over, m.
double pokazat_tolshinu(Ui_MainWindow *ui, const tolshina_rascheta &t)
{
    const itog_tolshiny itog = itog_metoda(t.result, t.dannye_verny, t.predel);
    ui->tolshina_ins_outside_min_1->setText(itog.tekst);
    return itog.b_i;
}

}

void MainWindow::pkvvp(bool fl)
{
    const double alpha_n = ui->alpha_n_pkvvp->value();
    const double t_v = ui->t_v_pkvvp->value();
    t_v_global = t_v;
    const double t_n = ui->t_n_pkvvp->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double fi = ui->fi_pkvvp->value() / 100;
    // The page has no operating mode: the mean temperature takes 40 °C.
    const double t_m = (t_v + 40) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double l = ui->l_truboprovoda->value();

    qDebug().noquote() << "t_v: " << t_v;
    qDebug().noquote() << "t_n: " << t_n;
    qDebug().noquote() << "d_n_st: " << d_n_st;
    qDebug().noquote() << "fi: " << fi;
    qDebug().noquote() << "t_m: " << t_m;
    qDebug().noquote() << "lambda_iz: " << lambda_iz;
    qDebug().noquote() << "alpha_n: " << alpha_n;

    const double b_i = pokazat_tolshinu(ui, pkvvp_tolshina(t_v, t_n, fi, d_n_st, alpha_n, lambda_iz));
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::ztnp(bool fl)
{
    const double alpha_n = ui->alpha_n_ztnp->value();
    const double t_v = ui->t_v_ztnp->value();
    t_v_global = t_v;
    const double t_n = ui->t_n_ztnp->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_ztnp()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double t_p = ui->t_p_ztnp->value();
    const double l = ui->l_truboprovoda->value();

    const double b_i = pokazat_tolshinu(ui, ztnp_tolshina(t_v, t_n, t_p, d_n_st, alpha_n, lambda_iz));
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::zsptv(bool fl)
{
    const double alpha_n = ui->alpha_n_zsptv->value();
    const double t_v_vnachale = ui->t_v_vnachale_zsptv->value();
    t_v_global = t_v_vnachale;
    const double t_v_vkonce = ui->t_v_vkonce_zsptv->value();
    const double t_n = ui->t_n_zsptv->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v_vnachale + get_rejim_raboti_zsptv()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    // The length of the object on screen: a duct carries its own length input.
    double l = ui->l_truboprovoda->value();
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy"))
        l = ui->l_vozduhovod_pramougolniy->value();
    else if (tip_objecta == QLatin1String("vozduhovod_krugliy"))
        l = ui->l_vozduhovod_krugliy->value();
    const double g = ui->g_zsptv->value();
    const double cp = ui->cp_zsptv->value();

    const zsptv_raschet r = zsptv_tolshina(t_v_vnachale, t_v_vkonce, t_n, g, cp, l, d_n_st, alpha_n, lambda_iz);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v_vnachale, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::zvpdvtz(bool fl)
{
    const double alpha_n = ui->alpha_n_zvpdvtz->value();
    const double t_v = ui->t_v_zvpdvtz->value();
    t_v_global = t_v;
    const double t_n = ui->t_n_zvpdvtz->value();
    const double d_n_st_vneshny = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_zvpdvtz()) / 2;
    const double kolvo_lda = ui->kolvo_lda_zvpdvtz->value() / 100.0;
    const double z = ui->z_zvpdvtz->value();
    const double cp_w = ui->cp_zvpdvtz->value();
    const double lambda_iz = get_insulation_lambda(t_m);
    const double l = ui->l_truboprovoda->value();

    const zvpdvtz_raschet r = zvpdvtz_tolshina(t_v, t_n, kolvo_lda, z, cp_w, d_n_st_vneshny, alpha_n, lambda_iz);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st_vneshny), b_i, l);
}

void MainWindow::zvonve(bool fl)
{
    const double alpha_n = ui->alpha_n_zvonve->value();
    const double t_v_nachalnaya = ui->t_v_nachalnaya_zvonve->value();
    t_v_global = t_v_nachalnaya;
    const double t_v_konechnaya = ui->t_v_konechnaya_zvonve->value();
    const double t_n = ui->t_n_zvonve->value();
    // The tank's own widgets, as entered in metres.
    const double d = ui->d_rezervuar->value();
    const double h = ui->h_rezervuar->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double z_e = ui->z_e_zvonve->value() / 100;
    const double z = ui->z_zvonve->value();
    const double cp_w = ui->cp_zvonve->value();
    const double t_m = (t_v_nachalnaya + get_rejim_raboti_zvonve()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);

    const zvonve_raschet r =
        zvonve_tolshina(t_v_nachalnaya, t_v_konechnaya, t_n, d, h, z_e, z, cp_w, alpha_n, lambda_iz);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    // The tank height stands where the other methods hand over the length.
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v_nachalnaya, diametr_dla_peredachi(d_n_st), b_i, h);
}

void MainWindow::pkvvpo(bool fl)
{
    const double alpha_n = ui->alpha_n_pkvvpo->value();
    const double t_v = ui->t_v_pkvvpo->value();
    t_v_global = t_v;
    const double t_n = ui->t_n_pkvvpo->value();
    const double d_ekv = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_pkvvpo()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double fi = ui->fi_pkvvpo->value() / 100;
    const double w_potoka = ui->w_potoka_pkvvpo->value();
    const double l = ui->l_truboprovoda->value();

    const pkvvpo_raschet r = pkvvpo_tolshina(t_v, t_n, fi, w_potoka, d_ekv, alpha_n, lambda_iz);
    // The field has no slot; a coefficient without a value (no diameter, air-property fits out of range)
    // shows as 0 rather than as "nan".
    ui->alpha_vnutr_pkvvpo->setValue(std::isfinite(r.alpha_vnutreny) ? r.alpha_vnutreny : 0);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_ekv), b_i, l);
}
