// One recalculation pass: every input change reaches calc_listener, directly inside the signal that
// reported it. Writes into input widgets below start nested passes; Qt's emit-only-on-change ends them.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "calc/recalc_texts.h"

void MainWindow::calc_listener()
{
    ++chislo_prohodov;
    if (prohody_po_glubine.size() <= glubina_prohoda)
        prohody_po_glubine.resize(glubina_prohoda + 1);
    ++prohody_po_glubine[glubina_prohoda];
    ++glubina_prohoda;

    set_rascheti_tab();
    get_pokritie_name();
    set_raspolojenie_objecta();

    // Each code is tested on its own; tip_rascheta changes only on a tile click, so one matches at most.
    if (tip_rascheta == QLatin1String("nptp")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        nptp(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("nptp")));
    }
    if (tip_rascheta == QLatin1String("zptp")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        zptp(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("zptp")));
    }
    if (tip_rascheta == QLatin1String("pkvvp")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        pkvvp(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("pkvvp")));
    }
    if (tip_rascheta == QLatin1String("ztnp")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        chb_sp_t_p();
        ztnp(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("ztnp")));
    }
    if (tip_rascheta == QLatin1String("zsptv")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        zsptv(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("zsptv")));
    }
    if (tip_rascheta == QLatin1String("zvpdvtz")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        zvpdvtz(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("zvpdvtz")));
    }
    if (tip_rascheta == QLatin1String("zvonve")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        zvonve(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("zvonve")));
    }
    if (tip_rascheta == QLatin1String("pkvvpo")) {
        chb_sp_t_n();
        chb_sp_alpha_n();
        pkvvpo(true);
        ui->label_raschet_name->setText(podpis_metoda(QStringLiteral("pkvvpo")));
    }

    --glubina_prohoda;
}

void MainWindow::get_pokritie_name()
{
    // A typed text that is none of the items keeps the previous code.
    const QString kod = kod_pokritija(ui->cmbx_pokritie->currentText());
    if (!kod.isEmpty())
        pokritie = kod;
}
