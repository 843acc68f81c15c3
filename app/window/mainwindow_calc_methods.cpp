// The heat-flux methods: thickness by the normative heat flux of the code's tables ("nptp") and by a heat
// flux the user gives ("zptp"). Each reads all its inputs into locals before its first write into an
// input widget: writing q_nptp starts a nested pass.

#include "app/window/mainwindow.h"
#include "app/window/zapis_vidjetov.h"
#include "ui_mainwindow.h"

#include "calc/heat_flux_tables.h"
#include "calc/methods_heat_flux.h"
#include "calc/solver.h"

namespace {

QString podpis_q(forma_q forma, const QString &prejnaya)
{
    if (forma == forma_q::ploskaya)
        return QStringLiteral("Плотность теплового потока, Вт/м<sup>2</sup>");
    if (forma == forma_q::cilindr)
        return QStringLiteral("Плотность теплового потока, Вт/м");
    return prejnaya;  // no formula ran: the caption keeps its text
}

} // namespace

void MainWindow::nptp(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::nptp));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_nptp()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double l = ui->l_truboprovoda->value();
    const bool pramougolniy = tip_objecta == QLatin1String("vozduhovod_pramougolniy");

    chislo_chasov_raboti = get_chislo_chasov_raboti_nptp();
    const heat_flux_result q_norm = q_select_from_sp_tables_result(t_v, d_n_st);
    // A changed q starts a nested pass here; it recomputes the same q, so its own write changes nothing.
    const uchet_prohodov::metka do_zapisi = uchet.metka_seychas();
    zapisat_znachenie(s.q, q_norm.q);
    // That nested pass has already shown the thickness and chosen the layers for the current inputs. Its
    // layer selection may have changed the product line, so the conductivity read above can be stale:
    // going on would hand a stale thickness to the layer selection and cover the shown one with layers
    // chosen for another.
    if (uchet.prohod_posle(do_zapisi))
        return;

    // The formula follows the row the value came from: W/m only into the cylinder, W/m2 only into the flat.
    const bool verny = dannye_dla_tolshiny_verny(d_n_st, lambda_iz);
    tolshina_po_q r;
    if (verny) {
        const forma_q forma = forma_nptp(q_norm.array == heat_flux_array::pipe,
                                         q_norm.array == heat_flux_array::flat, d_n_st, pramougolniy);
        r = tolshina_po_plotnosti_potoka(t_v, t_n, q_norm.q, d_n_st, alpha_n, lambda_iz, forma);
        zapisat_tekst(s.podpis_q, podpis_q(r.forma, s.podpis_q->text()));
    }

    const itog_tolshiny itog = itog_metoda(r.result, verny, r.predel);
    zapisat_tekst(ui->tolshina_ins_outside_min_1, itog.tekst);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), itog.b_i, l);
}

void MainWindow::zptp(bool fl)
{
    const stranica_metoda &s = stranicy_metodov.at(int(metod::zptp));
    const double alpha_n = s.alpha_n->value();
    const double t_v = s.t_v->value();
    t_v_global = t_v;
    const double t_n = s.t_n->value();
    const double d_n_st = get_d_n_st_geometry_tip_objecta();
    const double t_m = (t_v + get_rejim_raboti_zptp()) / 2;
    const double lambda_iz = get_insulation_lambda(t_m);
    const double l = ui->l_truboprovoda->value();
    const double q = s.q->value();

    const bool verny = dannye_dla_tolshiny_verny(d_n_st, lambda_iz);
    tolshina_po_q r;
    if (verny) {
        r = tolshina_po_plotnosti_potoka(t_v, t_n, q, d_n_st, alpha_n, lambda_iz, forma_zptp(d_n_st));
        zapisat_tekst(s.podpis_q, podpis_q(r.forma, s.podpis_q->text()));
    }

    const itog_tolshiny itog = itog_metoda(r.result, verny, r.predel);
    zapisat_tekst(ui->tolshina_ins_outside_min_1, itog.tekst);
    if (fl)
        set_values_cmbx_ins_vnutrenniy_sloy(t_n, t_v, diametr_dla_peredachi(d_n_st), itog.b_i, l);
}
