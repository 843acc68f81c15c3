// Object geometry and thermal conductivity of the insulation, as the methods use them.

#include "app/window/mainwindow.h"
#include "app/window/zapis_vidjetov.h"
#include "ui_mainwindow.h"

#include "shell/pipe_sizes.h"
#include "catalog/conductivity.h"
#include "calc/geometry.h"
#include "calc/tekst_chisla.h"

#include <QDebug>

geometriya_obekta MainWindow::geometriya_stranicy() const
{
    // Duct sides and the round duct's diameter are entered in mm, the tank and all lengths in m.
    geometriya_obekta g;
    g.tip_objecta = tip_objecta;
    if (tip_objecta == QLatin1String("truboprovod")) {
        g.d_truboprovoda = pipe_outer_diameter_mm(material_d_n, ui->cmbx_d_n_st->currentText()) / 1000;
        g.l_truboprovoda = ui->l_truboprovoda->value();
    } else if (tip_objecta == QLatin1String("vozduhovod_pramougolniy")) {
        g.h_vozduhovod_pramougolniy = ui->h_vozduhovod_pramougolniy->value() / 1000;
        g.b_vozduhovod_pramougolniy = ui->b_vozduhovod_pramougolniy->value() / 1000;
        g.l_vozduhovod_pramougolniy = ui->l_vozduhovod_pramougolniy->value();
    } else if (tip_objecta == QLatin1String("vozduhovod_krugliy")) {
        g.d_truboprovoda = ui->d_vozduhovod_krugliy->value() / 1000;
        g.l_truboprovoda = ui->l_vozduhovod_krugliy->value();
    } else if (tip_objecta == QLatin1String("rezervuar")) {
        g.d_rezervuar = ui->d_rezervuar->value();
        g.h_rezervuar = ui->h_rezervuar->value();
    }
    return g;
}

geometriya_obekta MainWindow::geometriya_poley() const
{
    geometriya_obekta g;
    g.tip_objecta = tip_objecta;
    g.d_truboprovoda = d_truboprovoda;
    g.l_truboprovoda = l_truboprovoda;
    g.h_vozduhovod_pramougolniy = h_vozduhovod_pramougolniy;
    g.b_vozduhovod_pramougolniy = b_vozduhovod_pramougolniy;
    g.l_vozduhovod_pramougolniy = l_vozduhovod_pramougolniy;
    g.d_rezervuar = d_rezervuar;
    g.h_rezervuar = h_rezervuar;
    return g;
}

double MainWindow::get_d_n_st_geometry_tip_objecta()
{
    // Only the shown object's fields change; the others keep what an earlier object left in them.
    const geometriya_obekta g = geometriya_stranicy();
    if (tip_objecta == QLatin1String("truboprovod")) {
        d_truboprovoda = g.d_truboprovoda;
        l_truboprovoda = g.l_truboprovoda;
        zapisat_tekst(ui->lbl_d_n_podpis, podpis_diametra(g.d_truboprovoda));
        return g.d_truboprovoda;
    }
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy")) {
        h_vozduhovod_pramougolniy = g.h_vozduhovod_pramougolniy;
        b_vozduhovod_pramougolniy = g.b_vozduhovod_pramougolniy;
        l_vozduhovod_pramougolniy = g.l_vozduhovod_pramougolniy;
        // From the sides in mm as entered.
        return ekvivalentniy_diametr_m(ui->h_vozduhovod_pramougolniy->value(), ui->b_vozduhovod_pramougolniy->value());
    }
    if (tip_objecta == QLatin1String("vozduhovod_krugliy")) {
        d_truboprovoda = g.d_truboprovoda;
        l_truboprovoda = g.l_truboprovoda;
        return g.d_truboprovoda;
    }
    if (tip_objecta == QLatin1String("rezervuar")) {
        d_rezervuar = g.d_rezervuar;
        h_rezervuar = g.h_rezervuar;
        return g.d_rezervuar;
    }
    // No object chosen: no method runs then; 0 makes any caller show invalid data rather than a thickness.
    return 0;
}

// The conductivity every method computes with; its result field shows it.
double MainWindow::get_insulation_lambda(double t_m)
{
    qDebug().noquote() << "ins_name: " << ins_name;
    const double lambda = teploprovodnost_izolyacii(ins_name, t_m);
    zapisat_tekst(ui->lambda_ins_outside_1, tekst_chisla(lambda));
    return lambda;
}
