#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "calc/code_defaults.h"
#include "calc/heat_transfer_table.h"

#include <QDebug>

namespace {

// The widgets of one method page that the "СП" boxes govern.
struct sp_stranica
{
    QDoubleSpinBox *t_n = nullptr;
    QCheckBox *chb_t_n = nullptr;
    QSpinBox *alpha_n = nullptr;
    QCheckBox *chb_alpha_n = nullptr;
};

// The page of the method code, tested in the order nptp, zptp, pkvvp, ztnp, zsptv, zvpdvtz, zvonve, pkvvpo;
// an empty record for any other code.
sp_stranica sp_stranica_metoda(Ui_MainWindow *ui, const QString &kod)
{
    if (kod == QLatin1String("nptp"))
        return {ui->t_n_nptp, ui->chb_sp_t_n_nptp, ui->alpha_n_nptp, ui->chb_sp_alpha_n_nptp};
    if (kod == QLatin1String("zptp"))
        return {ui->t_n_zptp, ui->chb_sp_t_n_zptp, ui->alpha_n_zptp, ui->chb_sp_alpha_n_zptp};
    if (kod == QLatin1String("pkvvp"))
        return {ui->t_n_pkvvp, ui->chb_sp_t_n_pkvvp, ui->alpha_n_pkvvp, ui->chb_sp_alpha_n_pkvvp};
    if (kod == QLatin1String("ztnp"))
        return {ui->t_n_ztnp, ui->chb_sp_t_n_ztnp, ui->alpha_n_ztnp, ui->chb_sp_alpha_n_ztnp};
    if (kod == QLatin1String("zsptv"))
        return {ui->t_n_zsptv, ui->chb_sp_t_n_zsptv, ui->alpha_n_zsptv, ui->chb_sp_alpha_n_zsptv};
    if (kod == QLatin1String("zvpdvtz"))
        return {ui->t_n_zvpdvtz, ui->chb_sp_t_n_zvpdvtz, ui->alpha_n_zvpdvtz, ui->chb_sp_alpha_n_zvpdvtz};
    if (kod == QLatin1String("zvonve"))
        return {ui->t_n_zvonve, ui->chb_sp_t_n_zvonve, ui->alpha_n_zvonve, ui->chb_sp_alpha_n_zvonve};
    if (kod == QLatin1String("pkvvpo"))
        return {ui->t_n_pkvvpo, ui->chb_sp_t_n_pkvvpo, ui->alpha_n_pkvvpo, ui->chb_sp_alpha_n_pkvvpo};
    return {};
}

}

// Every write below that changes a field's value starts a nested recalculation inside the write (the
// field's valueChanged slot); the functions read the form afresh after it.

void MainWindow::chb_sp_t_n()
{
    const sp_stranica s = sp_stranica_metoda(ui, tip_rascheta);
    if (!s.t_n)
        return;
    if (!s.chb_t_n->isChecked()) {
        s.t_n->setEnabled(true);
        return;
    }
    s.t_n->setEnabled(false);

    // zsptv and zvonve outdoors choose the climate value by the sign of the substance's start temperature.
    double t_v_nachalo = 0;
    if (tip_rascheta == QLatin1String("zsptv"))
        t_v_nachalo = ui->t_v_vnachale_zsptv->value();
    else if (tip_rascheta == QLatin1String("zvonve"))
        t_v_nachalo = ui->t_v_nachalnaya_zvonve->value();

    sp_klimat klimat;
    klimat.table31_5 = sp_131_13330_2012_klimatologiya_table31_5;
    klimat.table41_5 = sp_131_13330_2012_klimatologiya_table41_5;
    klimat.table51_14 = sp_131_13330_2012_klimatologiya_table51_14;
    const std::optional<double> t_n = sp_t_n_znachenie(tip_rascheta, razmeshenie_objecta, klimat, t_v_nachalo);
    if (t_n)
        s.t_n->setValue(*t_n);
}

void MainWindow::chb_sp_alpha_n()
{
    const sp_stranica s = sp_stranica_metoda(ui, tip_rascheta);

    // The wind readers also switch the wind widgets by placement, so they run whether the box is checked or
    // not; the page of pkvvp has no wind input.
    sk_vetra = QString();
    if (tip_rascheta == QLatin1String("nptp"))
        sk_vetra = get_sk_vetra_nptp();
    else if (tip_rascheta == QLatin1String("zptp"))
        sk_vetra = get_sk_vetra_zptp();
    else if (tip_rascheta == QLatin1String("pkvvp"))
        sk_vetra = QString();
    else if (tip_rascheta == QLatin1String("ztnp"))
        sk_vetra = get_sk_vetra_ztnp();
    else if (tip_rascheta == QLatin1String("zsptv"))
        sk_vetra = get_sk_vetra_zsptv();
    else if (tip_rascheta == QLatin1String("zvpdvtz"))
        sk_vetra = get_sk_vetra_zvpdvtz();
    else if (tip_rascheta == QLatin1String("zvonve"))
        sk_vetra = get_sk_vetra_zvonve();
    else if (tip_rascheta == QLatin1String("pkvvpo"))
        sk_vetra = get_sk_vetra_pkvvpo();

    if (!s.alpha_n)
        return;
    if (!s.chb_alpha_n->isChecked()) {
        s.alpha_n->setEnabled(true);
        return;
    }
    s.alpha_n->setEnabled(false);

    if (tip_rascheta == QLatin1String("nptp"))
        raspolojenie_truboprovoda = get_raspolojenie_truboprovoda_nptp();
    else if (tip_rascheta == QLatin1String("zptp"))
        raspolojenie_truboprovoda = get_raspolojenie_truboprovoda_zptp();
    else if (tip_rascheta == QLatin1String("pkvvp"))
        raspolojenie_truboprovoda = get_raspolojenie_truboprovoda_pkvvp();
    else if (tip_rascheta == QLatin1String("ztnp"))
        raspolojenie_truboprovoda = get_raspolojenie_truboprovoda_ztnp();
    else if (tip_rascheta == QLatin1String("zsptv"))
        raspolojenie_truboprovoda = get_raspolojenie_truboprovoda_zsptv();
    else if (sp_bez_raspolojenija(tip_rascheta))
        raspolojenie_truboprovoda = QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe");

    // Whole numbers from 5 to 77: the truncation loses nothing and the field's range 1..100 holds them.
    s.alpha_n->setValue(static_cast<int>(set_koefficient_teplootdachi(tip_rascheta)));
}

void MainWindow::chb_sp_t_p()
{
    if (tip_rascheta != QLatin1String("ztnp"))
        return;
    if (!ui->chb_sp_t_p_ztnp->isChecked()) {
        ui->t_p_ztnp->setEnabled(true);
        return;
    }
    ui->t_p_ztnp->setEnabled(false);
    ui->t_p_ztnp->setValue(sp_t_p_znachenie(ui->t_v_ztnp->value()));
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
