#include "app/window/mainwindow.h"
#include "app/window/zapis_vidjetov.h"
#include "ui_mainwindow.h"
#include "shell/wizard_rules.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

void MainWindow::set_rascheti_tab()
{
    const int index = index_stranicy_rascheta(tip_rascheta);
    if (index >= 0)
        ui->rascheti_tab->setCurrentIndex(index);
}

void MainWindow::set_object_rascheta_tab()
{
    const int index = index_stranicy_objecta(tip_objecta);
    if (index >= 0)
        ui->object_tab->setCurrentIndex(index);
}

void MainWindow::set_raspolojenie_objecta()
{
    const QString caption = zagolovok_raspolojeniya(tip_objecta);
    if (!caption.isEmpty())
        set_raspolojenie_objecta_change_title(caption);
}

void MainWindow::set_raspolojenie_objecta_change_title(QString text)
{
    const bool lejit = tip_objecta == QLatin1String("truboprovod") || tip_objecta == QLatin1String("vozduhovod_krugliy")
                       || tip_objecta == QLatin1String("vozduhovod_pramougolniy");
    // A tank stands: its orientation is vertical. Checking a button by program starts no recalculation,
    // since the orientation slots listen to the user's release only.
    const bool stoit = tip_objecta == QLatin1String("rezervuar");
    // The orientation row of the method pages that carry one (nptp, zptp, pkvvp, ztnp, zsptv).
    for (const stranica_metoda &s : stranicy_metodov) {
        if (s.podpis_raspolojeniya)
            zapisat_tekst(s.podpis_raspolojeniya, text);
        if (lejit && s.gorizontalnoe)
            s.gorizontalnoe->setEnabled(true);
        if (stoit) {
            if (s.gorizontalnoe)
                s.gorizontalnoe->setEnabled(false);
            if (s.vertikalnoe)
                s.vertikalnoe->setChecked(true);
        }
    }
}
