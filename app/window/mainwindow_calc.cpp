// One recalculation pass: every input change reaches calc_listener, directly inside the signal that
// reported it. Writes into input widgets below start nested passes; Qt's emit-only-on-change ends them.

#include "app/window/mainwindow.h"
#include "app/window/derjat_fokus.h"
#include "app/window/punkt_spiska.h"
#include "app/window/zapis_vidjetov.h"
#include "ui_mainwindow.h"

#include "calc/method_table.h"
#include "calc/recalc_texts.h"

#include <QLineEdit>

#include <algorithm>
#include <iterator>

void MainWindow::calc_listener()
{
    // An outermost pass ends with the focus where it began, once the pass has ended (declared first): its
    // rebuilds must not hand the next keys to another input.
    const derjat_fokus fokus(uchet.glubina_prohoda() == 0 ? this : nullptr);
    const uchet_prohodov::prohod prohod(uchet);

    set_rascheti_tab();
    get_pokritie_name();
    set_raspolojenie_objecta();

    // With layer selection; the method's caption follows.
    if (const char *kod = zapustit_metod(true))
        zapisat_tekst(ui->label_raschet_name, podpis_metoda(QLatin1String(kod)));

    // The summary of the action, once, as its last pass built it: this is the outermost pass.
    if (uchet.glubina_prohoda() == 1)
        pokazat_itogi();
}

void MainWindow::get_pokritie_name()
{
    // The item in use: a typed text that is none of the items has picked nothing.
    const QString kod = kod_pokritija(punkt_v_dele(ui->cmbx_pokritie));
    if (!kod.isEmpty())
        pokritie = kod;
}

void MainWindow::prohod_iz_spiska(QComboBox *box)
{
    const int k = int(std::find(std::begin(spiski_punktov), std::end(spiski_punktov), box) - spiski_punktov);
    if (prinyat_tekst(box, spiski_v_dele[k], box->currentText()))
        calc_listener();
}

void MainWindow::init_spiski_punktov()
{
    for (int k = 0; k < 8; ++k) {
        QComboBox *box = spiski_punktov[k];
        // The form's current entries, in use from the start.
        spiski_v_dele[k] = punkt_v_dele(box);
        dopolnyat_kak_napisano(box);
        podklyuchit_spisok(box, this, spiski_v_dele[k], [this, box] { prohod_iz_spiska(box); });
    }
}

void MainWindow::otsoedinit_spiski_punktov()
{
    for (QComboBox *box : spiski_punktov)
        otklyuchit_vvod(box, this);
}

const char *MainWindow::zapustit_metod(bool fl)
{
    // The members of the eight methods in the order of the method table (calc/method_table.h).
    static void (MainWindow::*const metody[kolvo_metodov])(bool) = {
        &MainWindow::nptp,  &MainWindow::zptp,    &MainWindow::pkvvp,  &MainWindow::ztnp,
        &MainWindow::zsptv, &MainWindow::zvpdvtz, &MainWindow::zvonve, &MainWindow::pkvvpo,
    };
    // tip_rascheta changes only on a tile click, never inside a pass.
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    if (!m)
        return nullptr;
    // The code's defaults of the page (chb_sp_t_p fills the ztnp page only), then the method.
    chb_sp_t_n();
    chb_sp_alpha_n();
    chb_sp_t_p();
    (this->*metody[int(m->m)])(fl);
    return m->kod;
}
