#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"
#include "app/window/ostanovki_tab.h"
#include "shell/window_sizing.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

void MainWindow::init_window_size()
{
    // The logical resolution of the first screen (96 at 100 % scaling); the 96-DPI attribute set in main does
    // not change this reading.
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const double scale = masshtab_ekrana(screens.first()->logicalDotsPerInchX());

    switch (pravilo_okna_po_masshtabu(scale)) {
    case okno_po_dpi::minimum_1200x700:
        qDebug().noquote() << "scale: " << scale;
        // Above the form's size 1058 x 700, so the window grows to it as well.
        setMinimumSize(shirina_okna_po_dpi, vysota_okna_po_dpi);
        break;
    case okno_po_dpi::razmer_1200x700:
        resize(shirina_okna_po_dpi, vysota_okna_po_dpi);
        break;
    case okno_po_dpi::ostavit:
        break;
    }
}

void MainWindow::set_object_pictures(const QString &tier)
{
    ui->img_tip_obj_truboprovod->setPixmap(QPixmap(put_kartinki_objecta(QStringLiteral("img_truboprovod"), tier)));
    ui->img_tip_obj_vozduhovod_krugliy->setPixmap(
        QPixmap(put_kartinki_objecta(QStringLiteral("img_vozduhovod_krugliy"), tier)));
    ui->img_tip_obj_vozduhovod_pramougolniy->setPixmap(
        QPixmap(put_kartinki_objecta(QStringLiteral("img_vozduhovod_pramougolniy"), tier)));
    ui->img_tip_obj_rezervuar->setPixmap(QPixmap(put_kartinki_objecta(QStringLiteral("img_rezervuar"), tier)));
    pokazannyy_tier_kartinok = tier;
}

// The object drawings follow how much the window has grown beyond the size it had at construction; the labels
// are given new pictures only when the tier changes. The event itself is not read, and the base handler (which
// does nothing for a main window) is not called.
void MainWindow::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    const QString tier = tier_kartinok(height(), width(), MW_Height_global, MW_Width_global);
    if (!tier.isEmpty() && tier != pokazannyy_tier_kartinok)
        set_object_pictures(tier);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    ostanovki_perekluchateley(this);
    return QMainWindow::focusNextPrevChild(next);
}
