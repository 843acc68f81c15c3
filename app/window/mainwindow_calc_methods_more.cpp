/*
 * Computes the insulation thickness for six calculation methods, one member function each. A run
 * takes its inputs from the method's entry in stranicy_metodov and the object's diameter from the
 * geometry, derives a mean temperature, and uses it to get the conductivity for the thickness
 * calculation. pokazat_tolshinu then shows the outcome and yields the number that goes on to layer
 * selection when fl is true. Layer selection ends by running the method again with fl false, which
 * refreshes the form without starting another selection. Each run also overwrites t_v_global,
 * whatever fl is.
 */
#include "app/window/mainwindow.h"
#include "app/window/zapis_vidjetov.h"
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
    // The text for the field and the number for the caller come from the same itog but travel
    // separately, so callers use itog.b_i and never parse the field back.
    const itog_tolshiny itog = itog_metoda(t.result, t.dannye_verny, t.predel);
    zapisat_tekst(ui->tolshina_ins_outside_min_1, itog.tekst);
    return itog.b_i;
}

}

void MainWindow::pkvvp(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::pkvvp));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    // Percent in the field, a fraction in the calculation: 60 becomes 0.6.
    const double fi = s.fi_os->value() / 100;
    // The page has no operating mode: the mean temperature takes 40 °C.
    const double t_m = (t_v + 40) / 2;
    // The conductivity depends on the mean temperature, so t_m has to be ready first. With t_v =
    // -20 it is (-20 + 40) / 2 = 10.
    const double lambda_iz = get_insulation_lambda(t_m);
    // The length has no part in this thickness. It is read only for the hand-over, where
    // set_values_cmbx_ins_vnutrenniy_sloy leaves it unused.
    const double l = ui->l_truboprovoda->value();

    qDebug().noquote() << "t_v: " << t_v;
    qDebug().noquote() << "t_n: " << t_n;
    qDebug().noquote() << "d_n_st: " << d_n_st;
    qDebug().noquote() << "fi: " << fi;
    qDebug().noquote() << "t_m: " << t_m;
    qDebug().noquote() << "lambda_iz: " << lambda_iz;
    qDebug().noquote() << "alpha_n: " << alpha_n;

    // The calculation gets d_n_st as the geometry gives it; diametr_dla_peredachi is applied only
    // to the diameter handed to layer selection.
    const double b_i = pokazat_tolshinu(ui, pkvvp_tolshina(t_v, t_n, fi, d_n_st, alpha_n, lambda_iz));
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::ztnp(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::ztnp));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    // Here the second term of the mean comes from the page's operating mode instead of a fixed 40:
    // t_v = 90 with a mode value of 50 gives 70.
    const double t_m = (t_v + get_rejim_raboti_ztnp()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double t_p = s.t_p->value();
    const double l = ui->l_truboprovoda->value();

    const double b_i = pokazat_tolshinu(ui, ztnp_tolshina(t_v, t_n, t_p, d_n_st, alpha_n, lambda_iz));
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::zsptv(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::zsptv));
    const double alpha_n = s.alpha_n->value();
    const double t_v_vnachale = s.t_v->value();
    // Of the two temperatures on this page, the initial one stands for t_v in the global, in the
    // mean temperature and in the hand-over; the final one enters only the thickness calculation.
    t_v_global = t_v_vnachale;
    const double t_v_vkonce = s.t_v_konec->value();
    const double t_n = s.t_n->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v_vnachale + get_rejim_raboti_zsptv()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    // The length of the object on screen: a duct carries its own length input.
    double l = ui->l_truboprovoda->value();
    // Unlike in pkvvp and ztnp, the length is an input of the calculation, so the widget chosen
    // here changes the thickness itself. Any object type other than the two ducts keeps the
    // pipeline length.
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy"))
        l = ui->l_vozduhovod_pramougolniy->value();
    else if (tip_objecta == QLatin1String("vozduhovod_krugliy"))
        l = ui->l_vozduhovod_krugliy->value();
    const double g = s.g->value();
    const double cp = s.cp->value();

    const zsptv_raschet r = zsptv_tolshina(t_v_vnachale, t_v_vkonce, t_n, g, cp, l, d_n_st, alpha_n, lambda_iz);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v_vnachale, diametr_dla_peredachi(d_n_st), b_i, l);
}

void MainWindow::zvpdvtz(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::zvpdvtz));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_n_st_vneshny = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_zvpdvtz()) / 2;
    // Entered in percent: 25 becomes 0.25. z and cp_w on the next lines go in as entered.
    const double kolvo_lda = s.kolvo_lda->value() / 100.0;
    const double z = s.z->value();
    const double cp_w = s.cp->value();
    const double lambda_iz = get_insulation_lambda(t_m);
    const double l = ui->l_truboprovoda->value();

    const zvpdvtz_raschet r = zvpdvtz_tolshina(t_v, t_n, kolvo_lda, z, cp_w, d_n_st_vneshny, alpha_n, lambda_iz);
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st_vneshny), b_i, l);
}

void MainWindow::zvonve(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::zvonve));
    const double alpha_n = s.alpha_n->value();
    const double t_v_nachalnaya = s.t_v->value();
    t_v_global = t_v_nachalnaya;
    const double t_v_konechnaya = s.t_v_konec->value();
    const double t_n = s.t_n->value();
    // The tank's own widgets, as entered in metres.
    const double d = ui->d_rezervuar->value();
    const double h = ui->h_rezervuar->value();
    // The calculation works from d and h directly; this diameter serves only the hand-over to
    // layer selection.
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    // Only z_e is scaled from percent, so 5 becomes 0.05; the neighbouring z is a separate input
    // taken unscaled.
    const double z_e = s.z_e->value() / 100;
    const double z = s.z_hran->value();
    const double cp_w = s.cp->value();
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
    const stranica_metoda &s = stranicy_metodov.at(int(metod::pkvvpo));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_ekv = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_pkvvpo()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double fi = s.fi_v->value() / 100;
    const double w_potoka = s.w_potoka->value();
    const double l = ui->l_truboprovoda->value();

    // The result carries the inner coefficient beside the thickness, and both are shown on every
    // run, also with fl false.
    const pkvvpo_raschet r = pkvvpo_tolshina(t_v, t_n, fi, w_potoka, d_ekv, alpha_n, lambda_iz);
    // The field has no slot; a coefficient without a value (no diameter, air-property fits out of range)
    // shows as 0 rather than as "nan".
    zapisat_znachenie(s.alpha_vnutr, std::isfinite(r.alpha_vnutreny) ? r.alpha_vnutreny : 0);
    // Replacing a non-finite coefficient by 0 affects its field alone: r.tolshina arrives here as
    // calculated, with its own validity flags for itog_metoda to judge.
    const double b_i = pokazat_tolshinu(ui, r.tolshina);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_ekv), b_i, l);
}
