// One recalculation pass: every input change reaches calc_listener, directly inside the signal that
// reported it. Writes into input widgets below start nested passes; Qt's emit-only-on-change ends them.

#include "app/window/mainwindow.h"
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

    // With layer selection; the method's caption follows.
    if (const char *kod = zapustit_metod(true))
        ui->label_raschet_name->setText(podpis_metoda(QLatin1String(kod)));

    --glubina_prohoda;
    // The summary of the action, once, as its last pass built it.
    if (glubina_prohoda == 0)
        pokazat_itogi();
}

void MainWindow::get_pokritie_name()
{
    // A typed text that is none of the items keeps the previous code.
    const QString kod = kod_pokritija(ui->cmbx_pokritie->currentText());
    if (!kod.isEmpty())
        pokritie = kod;
}

const char *MainWindow::zapustit_metod(bool fl)
{
    // The eight method pages. tip_rascheta changes only on a tile click, so one row matches at most.
    static const struct
    {
        const char *kod;
        void (MainWindow::*metod)(bool);
    } metody[] = {
        {"nptp", &MainWindow::nptp},
        {"zptp", &MainWindow::zptp},
        {"pkvvp", &MainWindow::pkvvp},
        {"ztnp", &MainWindow::ztnp},
        {"zsptv", &MainWindow::zsptv},
        {"zvpdvtz", &MainWindow::zvpdvtz},
        {"zvonve", &MainWindow::zvonve},
        {"pkvvpo", &MainWindow::pkvvpo},
    };
    for (const auto &m : metody) {
        if (tip_rascheta != QLatin1String(m.kod))
            continue;
        // The code's defaults of the page (chb_sp_t_p fills the ztnp page only), then the method.
        chb_sp_t_n();
        chb_sp_alpha_n();
        chb_sp_t_p();
        (this->*m.metod)(fl);
        return m.kod;
    }
    return nullptr;
}
