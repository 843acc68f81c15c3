/*
 * Looks up the normative heat flux for the current object, taking placement, operating hours and
 * object type from the window's state and the temperature and diameter from the caller. The
 * remaining members forward to the shared lookup and interpolation functions.
 */
#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "shell/pipe_sizes.h"
#include "calc/heat_flux_tables.h"

#include <QComboBox>
#include <QDebug>

heat_flux_result MainWindow::q_select_from_sp_tables_result(double t, double d)
{
    // Metres to millimetres: 0.057 becomes 57, which a steel pipe then replaces by its bore, 50.
    double d_mm = d * 1000;
    // A steel pipe enters the tables with its nominal bore: "50 (57)" is DN 50, outer diameter 57 mm.
    if (material_d_n == QStringLiteral("Сталь") && tip_objecta == QLatin1String("truboprovod")) {
        d_mm = pipe_nominal_bore_mm(ui->cmbx_d_n_st->currentText());
        qDebug().noquote() << "ДУ: " << d_mm;
    }
    return normative_heat_flux(razmeshenie_objecta, chislo_chasov_raboti, tip_objecta, t, d_mm);
}

double MainWindow::q_select_from_sp_tables(double t, double d)
{
    return q_select_from_sp_tables_result(t, d).q;
}

double MainWindow::poisk_po_tablice_dla_trub(double *arr, int m, int n, double t, double d)
{
    return heat_flux_pipe_lookup(arr, m, n, t, d);
}

double MainWindow::poisk_po_tablice_dla_ploskosti(double *arr, int m, int n, double t, double d)
{
    // A flat surface is looked up by temperature alone, so d has no effect.
    Q_UNUSED(d)
    return heat_flux_flat_lookup(arr, m, n, t);
}

double MainWindow::interpolation_1x(double x00, double x01, double x02, double y00, double y02)
{
    return interpolate_linear(x00, x01, x02, y00, y02);
}
