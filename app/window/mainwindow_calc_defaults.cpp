#include "app/window/mainwindow.h"
#include "app/window/zapis_vidjetov.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "calc/code_defaults.h"
#include "calc/heat_transfer_table.h"

#include <QDebug>

// Every write below that changes a field's value starts a nested recalculation inside the write (the
// field's valueChanged slot); the functions read the form afresh after it.

void MainWindow::chb_sp_t_n()
{
    const stranica_metoda *s = stranica_po_kodu(stranicy_metodov, tip_rascheta);
    if (!s)
        return;
    if (!s->sp_t_n->isChecked()) {
        s->t_n->setEnabled(true);
        return;
    }
    s->t_n->setEnabled(false);

    sp_klimat klimat;
    klimat.table31_5 = sp_131_13330_2012_klimatologiya_table31_5;
    klimat.table41_5 = sp_131_13330_2012_klimatologiya_table41_5;
    klimat.table51_14 = sp_131_13330_2012_klimatologiya_table51_14;
    // zsptv and zvonve outdoors choose the climate value by the sign of the substance's start temperature;
    // the other methods do not use it.
    const std::optional<double> t_n =
        sp_t_n_znachenie(tip_rascheta, razmeshenie_objecta, klimat, s->t_v->value());
    if (t_n)
        zapisat_znachenie(s->t_n, *t_n);
}

void MainWindow::chb_sp_alpha_n()
{
    const stranica_metoda *s = stranica_po_kodu(stranicy_metodov, tip_rascheta);

    // The wind reader also switches the wind widgets by placement, so it runs whether the box is checked or
    // not; the page of pkvvp has no wind input and gives the empty code.
    sk_vetra = s ? sk_vetra_stranicy(*s, razmeshenie_objecta == QLatin1String("na_ulice")) : QString();

    if (!s)
        return;
    if (!s->sp_alpha_n->isChecked()) {
        s->alpha_n->setEnabled(true);
        return;
    }
    s->alpha_n->setEnabled(false);

    // A page without orientation buttons (zvpdvtz, zvonve, pkvvpo) counts as horizontal.
    raspolojenie_truboprovoda = s->gorizontalnoe ? raspolojenie_stranicy(*s)
                                                 : QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe");

    // Whole numbers from 5 to 77: the truncation loses nothing and the field's range 1..100 holds them.
    zapisat_znachenie(s->alpha_n, static_cast<int>(set_koefficient_teplootdachi(tip_rascheta)));
}

void MainWindow::chb_sp_t_p()
{
    // Only the page of ztnp has a surface temperature.
    const stranica_metoda *s = stranica_po_kodu(stranicy_metodov, tip_rascheta);
    if (!s || !s->t_p)
        return;
    if (!s->sp_t_p->isChecked()) {
        s->t_p->setEnabled(true);
        return;
    }
    s->t_p->setEnabled(false);
    zapisat_znachenie(s->t_p, sp_t_p_znachenie(s->t_v->value()));
}

double MainWindow::set_koefficient_teplootdachi(QString _tip_rascheta)
{
    const double alpha = koefficient_teplootdachi(pokritie, t_v_global, razmeshenie_objecta, _tip_rascheta,
                                                  raspolojenie_truboprovoda, sk_vetra);
    qDebug().noquote() << "t_v_global: " << t_v_global;
    qDebug().noquote() << "sk_vetra: " << sk_vetra;
    qDebug().noquote() << "alpha: " << alpha;
    return alpha;
}
