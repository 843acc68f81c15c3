// Object geometry and thermal conductivity of the insulation, as the methods use them.

#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "shell/pipe_sizes.h"
#include "calc/conductivity.h"
#include "calc/geometry.h"

#include <QDebug>

double MainWindow::get_d_n_st_geometry_tip_objecta()
{
    // Fields are in metres; duct sides and the round duct's diameter are entered in mm, the tank in m.
    if (tip_objecta == QLatin1String("truboprovod")) {
        const double d = pipe_outer_diameter_mm(material_d_n, ui->cmbx_d_n_st->currentText()) / 1000;
        d_truboprovoda = d;
        l_truboprovoda = ui->l_truboprovoda->value();
        ui->lbl_d_n_podpis->setText(podpis_diametra(d));
        return d;
    }
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy")) {
        const double h = ui->h_vozduhovod_pramougolniy->value();
        const double b = ui->b_vozduhovod_pramougolniy->value();
        const double d = ekvivalentniy_diametr_m(h, b);
        h_vozduhovod_pramougolniy = h / 1000;
        b_vozduhovod_pramougolniy = b / 1000;
        l_vozduhovod_pramougolniy = ui->l_vozduhovod_pramougolniy->value();
        return d;
    }
    if (tip_objecta == QLatin1String("vozduhovod_krugliy")) {
        const double d = ui->d_vozduhovod_krugliy->value() / 1000;
        d_truboprovoda = d;
        l_truboprovoda = ui->l_vozduhovod_krugliy->value();
        return d;
    }
    if (tip_objecta == QLatin1String("rezervuar")) {
        const double d = ui->d_rezervuar->value();
        d_rezervuar = ui->d_rezervuar->value();
        h_rezervuar = ui->h_rezervuar->value();
        return d;
    }
    // No object chosen: no method runs then; 0 makes any caller show invalid data rather than a thickness.
    return 0;
}

// The conductivity every method computes with; its result field shows it.
double MainWindow::get_insulation_lambda(double t_m)
{
    qDebug().noquote() << "ins_name: " << ins_name;
    const double lambda = teploprovodnost_izolyacii(ins_name, t_m);
    ui->lambda_ins_outside_1->setText(QString::number(lambda));
    return lambda;
}
