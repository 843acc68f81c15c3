#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"
#include "app/window/myradwidget.h"
#include "shell/wizard_rules.h"

#include <QDebug>
#include <QLabel>
#include <QLayout>

namespace {

// Each tile is created on the layout's widget, which owns it, so that its pictures and overlays are styled once
// in their final place rather than first as a window of their own. Each new tile is appended to plitki as well.
void sozdat_plitki(MainWindow *window, QLabel *placeholder, QLayout *layout, const QString &group,
                   void (MainWindow::*receiver)(QString, QString, QString), QVector<MyRadWidget *> &plitki)
{
    placeholder->hide();
    for (const tile_opisanie &t : wizard_tiles_of_group(group)) {
        auto *tile = new MyRadWidget(layout->parentWidget());
        tile->init(t.obj_name, t.group, t.normal_path(), t.hover_path(), t.caption, 0, 0, t.rusname, t.code,
                   t.icon_w, t.icon_h, 0, 0, 0, 0);
        layout->addWidget(tile);
        QObject::connect(tile, &MyRadWidget::sendGroup, window, receiver);
        plitki.append(tile);
    }
}

// The tiles of plitki with this object name (the name the wizard's tile table gave them).
QList<MyRadWidget *> tiles_named(const QVector<MyRadWidget *> &plitki, const QString &name)
{
    QList<MyRadWidget *> named;
    for (MyRadWidget *tile : plitki) {
        if (tile->objectName() == name)
            named.append(tile);
    }
    return named;
}

} // namespace

void MainWindow::init_tiles()
{
    sozdat_plitki(this, ui->rw_tip_objecta_spisok, ui->horizontalLayout_tip_objecta, gruppa_tip_objecta(),
                  &MainWindow::receiveGroup_from_MRW, plitki);
    sozdat_plitki(this, ui->rw_razmeshenie_objecta_spisok, ui->horizontalLayout_razmeshenie_objecta,
                  gruppa_razmeshenie_objecta(), &MainWindow::receiveGroup_from_MRW, plitki);
    sozdat_plitki(this, ui->rw_tip_rascheta_spisok_raschetov, ui->verticalLayout_tip_rascheta,
                  gruppa_tip_rascheta(), &MainWindow::receiveGroup_from_MRW, plitki);
}

void MainWindow::start_condition()
{
    makeDisabled_all_razmeshenie_objecta_MRW();
    makeDisabled_all_tip_rascheta_MRW();
    makeDisabled_all_tip_objecta_MRW();
    makeEnabled_all_tip_objecta_MRW();
}

void MainWindow::receiveGroup_from_MRW(QString group2recieve, QString myrusname2recieve, QString myengname2recieve)
{
    Q_UNUSED(myrusname2recieve)
    // The tile has ended the editing of the focused input before it reported the click; the location field is
    // settled here all the same, also where its text changed while the field did not hold the focus, so
    // that the remembered location below and this click's pass see the settlement whose values are in use.
    vzat_mestopolojenie_iz_polya();

    if (group2recieve == gruppa_tip_objecta()) {
        tip_objecta = myengname2recieve;
        set_object_rascheta_tab();
        ui->lned_mestopolojenie_obekta->setEnabled(false);
        makeDisabled_all_razmeshenie_objecta_MRW();
        makeDisabled_all_tip_rascheta_MRW();
        ui->lned_mestopolojenie_obekta->setText(tekst_vyberite_razmeshenie());
        for (const QString &code : razmeshenie_dla_tipa_objecta(tip_objecta))
            makeEnabled_in_MRW(tile_obj_name(gruppa_razmeshenie_objecta(), code));
    }

    if (group2recieve == gruppa_razmeshenie_objecta()) {
        razmeshenie_objecta = myengname2recieve;
        // Settled above, the field shows the settlement in use or one of the wizard's own texts.
        mestopolojenie_obekta = zapomnennoe_mestopolojenie(mestopolojenie_obekta,
                                                           ui->lned_mestopolojenie_obekta->text());
        const pole_mestopolojeniya pole = pole_dla_razmesheniya(razmeshenie_objecta, mestopolojenie_obekta);
        if (pole.izmenit) {
            ui->lned_mestopolojenie_obekta->setEnabled(pole.enabled);
            ui->lned_mestopolojenie_obekta->setText(pole.text);
        }
        makeDisabled_all_tip_rascheta_MRW();
        for (const QString &code : rascheti_dla_tipa_i_razmesheniya(tip_objecta, razmeshenie_objecta))
            makeEnabled_in_MRW(tile_obj_name(gruppa_tip_rascheta(), code));
    }

    if (group2recieve == gruppa_tip_rascheta()) {
        tip_rascheta = myengname2recieve;
        ui->rascheti_tab->setEnabled(true);
        ui->object_tab->setEnabled(true);
        ui->itogi_tab->setEnabled(true);
    }

    calc_listener();
}

QString MainWindow::get_by_group_from_MRW(QString group)
{
    for (MyRadWidget *tile : plitki) {
        if (tile->getGroup() == group && tile->getActive())
            return tile->objectName();
    }
    return QString();
}

void MainWindow::makeEnabled_in_MRW(QString objectName)
{
    for (MyRadWidget *tile : tiles_named(plitki, objectName))
        tile->makeEnabled();
}

void MainWindow::makeDisabled_in_MRW(QString objectName)
{
    for (MyRadWidget *tile : tiles_named(plitki, objectName))
        tile->makeDisabled();
}

void MainWindow::makeDisabled_all_razmeshenie_objecta_MRW()
{
    for (const tile_opisanie &t : wizard_tiles_of_group(gruppa_razmeshenie_objecta()))
        makeDisabled_in_MRW(t.obj_name);
}

void MainWindow::makeDisabled_all_tip_rascheta_MRW()
{
    for (const tile_opisanie &t : wizard_tiles_of_group(gruppa_tip_rascheta()))
        makeDisabled_in_MRW(t.obj_name);
    ui->rascheti_tab->setEnabled(false);
    ui->object_tab->setEnabled(false);
    ui->itogi_tab->setEnabled(false);
}

void MainWindow::makeDisabled_all_tip_objecta_MRW()
{
    qDebug().noquote() << "makeDisabled_all_tip_objecta_MRW: ";
    for (const tile_opisanie &t : wizard_tiles_of_group(gruppa_tip_objecta()))
        makeDisabled_in_MRW(t.obj_name);
}

void MainWindow::makeEnabled_all_tip_objecta_MRW()
{
    for (const tile_opisanie &t : wizard_tiles_of_group(gruppa_tip_objecta()))
        makeEnabled_in_MRW(t.obj_name);
}
