// The layer selection pass that ends every recalculation: chooses the layers (automatically here, by hand in
// mainwindow_layers_manual.cpp), writes the boxes that change, reads the layers back with their consumption,
// runs the accessories and the method once more with layer selection switched off.
//
// Writes into the layer-1 name box and the cover box start whole recalculations inside this pass. A pass
// that sees one of them run to its end stops: the nested pass chose for the thickness of the newer line or
// cover and has already read back, run the accessories and re-run the method, and writing the outer pass's
// older choice over it would show layers that do not cover the thickness on screen.

#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDebug>

#include "catalog/catalog.h"
#include "catalog/layer_selection.h"
#include "app/window/mainwindow_layers_common.h"
#include "app/window/zapis_vidjetov.h"

void MainWindow::set_values_cmbx_ins_vnutrenniy_sloy(double t_n, double t_v, double d_n_st, double b_i, double l)
{
    Q_UNUSED(t_n);
    Q_UNUSED(l);
    if (uchet.sloy_predel())
        return;
    const uchet_prohodov::sloy_shag shag(uchet);
    const uchet_prohodov::metka do_vibora = uchet.metka_seychas();
    const bool avtomat = ui->chb_ins_vnutrenniy_sloy->isChecked();
    if (uchet.sloy_glubina() == 1) {
        // Outermost selection of a user action.
        uchet.nachalo_vneshnego_vibora();
        if (!avtomat) {
            // An unrelated input keeps the user's layers where they are still offered; switching from
            // automatic to manual starts from the lists as they come.
            uchet.zadat_jelaemye(avtopodbor == QLatin1String("vikluchen") ? sloy_teksty_do(5) : QStringList());
        }
    }

    // The layer boxes and the consumption fields keep what they show: both modes below write every box and
    // field, and a box or field that would end as it stands is not touched (no repaint, no change emitted).
    for (int layer = 0; layer < 3; ++layer)
        sloy_rashod[layer]->setEnabled(false);

    if (avtomat) {
        if (!avtomaticheskiy_podbor(t_v, d_n_st, b_i))
            return;
    } else {
        avtopodbor = QStringLiteral("vikluchen");
        d_n_st_global = d_n_st;
        b_i_global = b_i;
        ruchnoy_rejim_podbora_izolacii(QStringLiteral("posle_galochki"));
        if (uchet.vibor_posle(do_vibora))
            return;   // a new layer-1 line ran its own recalculation, with its own thickness
        if (!uchet.sloy_posle(do_vibora)) {
            // No manual pass ran to its end (the depth guard): layers 2 and 3 and the consumption go empty.
            for (int layer = 0; layer < 3; ++layer) {
                if (layer > 0)
                    sloy_ochistit(sloy_box, layer);
                sloy_rashod[layer]->clear();
            }
        }
    }

    d_n_st_global = d_n_st;
    b_i_global = b_i;
    // A manual pass that ran to its end has just run the accessories and the summary for these layers, and
    // nothing has changed since: running them again would compute and show the same.
    if (avtomat || !uchet.sloy_posle(do_vibora))
        raschet_aksessuarov();
    zapustit_metod(false);
    uchet.vibor_zavershen();
}

bool MainWindow::avtomaticheskiy_podbor(double t_v, double d_n_st, double b_i)
{
    avtopodbor = QStringLiteral("vkluchen");
    const QString ins_name_in = ins_name;
    const uchet_prohodov::metka do_vibora = uchet.metka_seychas();

    layers::auto_input in;
    in.t_v = t_v;
    in.d = d_n_st;
    in.b = b_i;
    in.razmeshenie = razmeshenie_objecta;
    in.ins_name_in = ins_name_in;
    // One change of the layer-1 line per user action (see uchet_prohodov).
    in.keep_line = uchet.derjat_liniyu(in);

    const layers::auto_choice choice = layers::choose_layers_auto(in);
    const ins_structure &sloy1 = choice.layer[0];
    const QString ins_name_out = sloy1.ins_name;
    uchet.zapomnit_liniyu(in, ins_name_out);

    if (choice.outdoor_tube_rule) {
        qDebug().noquote() << "ins_name: " << sloy1.ins_name << "ins_finded: "
                           << (sloy1.ins_finded ? "true" : "false") << ", b_i=" << b_i
                           << ", b_i*1.1=" << b_i * 1.1 << ", d_n_st=" << d_n_st;
    }
    for (const QString &cover : choice.covers) {
        vibrat_pokritie(cover);
        if (uchet.vibor_posle(do_vibora))
            return false;
    }

    if (!pokazat_vibor_avtomat(choice, ins_name_in, b_i, do_vibora))
        return false;
    schitat_sloi_avtomat(d_n_st);
    zapisat_rashod_sloev(false);
    return true;
}

bool MainWindow::pokazat_vibor_avtomat(const layers::auto_choice &choice, const QString &ins_name_in, double b_i,
                                        const uchet_prohodov::metka &do_vibora)
{
    const QString &ins_name_out = choice.layer[0].ins_name;
    // Each layer's boxes hold the choice alone, disabled: the user does not pick in automatic mode. Boxes that
    // show the choice already are left alone: emptying and refilling them would only take the same text into
    // use again (and start nothing while the layer-1 line stays).
    for (int layer = 0; layer < 3; ++layer) {
        const ins_structure &r = choice.layer[layer];
        QComboBox *name = sloy_box[2 * layer];
        QComboBox *size = sloy_box[2 * layer + 1];
        const QString size_text = r.ins_name.isEmpty()
                                      ? QString()
                                      : layers::size_text(r.ins_tolshina, r.ins_diametr, r.ins_tiporazmer);
        if (layer == 0 && !r.ins_name.isEmpty()) {
            qDebug().noquote() << "ins_name_in: " << ins_name_in << ", ins_name_out: " << ins_name_out
                               << ", b_i: " << b_i;
            if (ins_name_in != ins_name_out) {
                perviy_probeg_global_avtomat = true;
                uchet.otmetit_smenu_linii();
            }
        }
        const bool name_stays = !r.ins_name.isEmpty()
                                && sloy_pokazyvaet(name, {r.ins_name}, 0, sloy_tekst_v_dele[2 * layer])
                                && (layer > 0 || (ins_name == r.ins_name && !perviy_probeg_global_avtomat));
        if (name_stays) {
            if (!sloy_pokazyvaet(size, {size_text}, 0, sloy_tekst_v_dele[2 * layer + 1])) {
                size->clear();
                size->addItem(size_text);
            }
            name->setEnabled(false);
            size->setEnabled(false);
            continue;
        }
        sloy_ochistit(sloy_box, layer);
        if (r.ins_name.isEmpty())
            continue;
        // A layer-1 line starts a recalculation; one that ran to its end has shown the newer choice.
        name->addItem(r.ins_name);
        if (uchet.vibor_posle(do_vibora))
            return false;
        size->clear();
        size->addItem(size_text);
    }

    return true;
}

void MainWindow::schitat_sloi_avtomat(double d_n_st)
{
    const std::array<ins_structure *, 3> sloi = sloi_zapisi();
    double lies_on = d_n_st;
    for (int layer = 0; layer < 3; ++layer) {
        const QString name = sloy_tekst_v_dele[2 * layer];
        sloi[layer]->clear();
        if (!name.isEmpty())
            *sloi[layer] = layers::read_layer(name, sloy_tekst_v_dele[2 * layer + 1], lies_on);
        if (!sloi[layer]->ins_name.isEmpty())
            lies_on = sloi[layer]->ins_diametr_narujniy_dla_rascheta;
    }
}

void MainWindow::zapisat_rashod_sloev(bool ruchnoy)
{
    layers::consumption_input in;
    in.geometriya = geometriya_poley();
    in.k = ui->kt_zapasa_ti_pokr->value();

    const std::array<ins_structure *, 3> sloi = sloi_zapisi();
    double s_k = 0;
    for (int layer = 0; layer < 3; ++layer) {
        s_k += sloi[layer]->ins_tolshina;
        if (ruchnoy && layer == 1) {
            qDebug().noquote() << "manual: l_truboprovoda: " << l_truboprovoda
                               << "ins_sredniy_sloy_global.ins_diametr_narujniy_dla_rascheta: "
                               << ins_sredniy_sloy_global.ins_diametr_narujniy_dla_rascheta;
        }
        zapisat_tekst(sloy_rashod[layer], layers::consumption_text(*sloi[layer], s_k, in));
    }
}

void MainWindow::vibrat_pokritie(const QString &text)
{
    const int index = ui->cmbx_pokritie->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->cmbx_pokritie->setCurrentIndex(index);
}

void MainWindow::on_chb_ins_vnutrenniy_sloy_released()
{
    perviy_probeg_global_avtomat = true;
    calc_listener();
    perviy_probeg_global_avtomat = true;
}

void MainWindow::on_cmbx_ins_vnutrenniy_sloy_name_currentTextChanged(const QString &arg1)
{
    // Only a line of the box's list is taken: a typed word that is no line, or part of a line's name, would
    // turn the conductivity to 0 and empty the layer, and a line the list does not offer has no size here.
    if (!sloy_prinyat_tekst(0, arg1))
        return;
    ins_name = arg1;
    qDebug().noquote() << "arg1.1: " << arg1;
    if (avtopodbor == QLatin1String("vikluchen")) {
        if (uchet.sloy_predel())
            return;
        if (uchet.sloy_glubina() == 0)
            uchet.zadat_jelaemye(sloy_teksty_do(0));
        const uchet_prohodov::sloy_shag shag(uchet);
        const int ruchnyh_do = uchet.ruchnoy_prohod_zaversheno();
        if (perviy_probeg_global) {
            perviy_probeg_global = false;
            calc_listener();
        }
        // The recalculation for the new line ends in a manual pass from the size box on, with the thickness
        // of that line: the same pass as the one below, which is then not run a second time.
        if (uchet.ruchnoy_prohod_zaversheno() == ruchnyh_do)
            ruchnoy_rejim_podbora_izolacii(QStringLiteral("vnutrenniy_sloy_name"));
    } else if (avtopodbor == QLatin1String("vkluchen")) {
        if (perviy_probeg_global_avtomat) {
            perviy_probeg_global_avtomat = false;
            calc_listener();
        }
    }
}

void MainWindow::on_cmbx_ins_vnutrenniy_sloy_tiporazmer_currentTextChanged(const QString &arg1)
{
    ruchnoy_prohod_iz_slota(1, arg1, QStringLiteral("vnutrenniy_sloy_tiporazmer"));
}

void MainWindow::on_cmbx_ins_sredniy_sloy_name_currentTextChanged(const QString &arg1)
{
    ruchnoy_prohod_iz_slota(2, arg1, QStringLiteral("sredniy_sloy_name"));
}

void MainWindow::on_cmbx_ins_sredniy_sloy_tiporazmer_currentTextChanged(const QString &arg1)
{
    ruchnoy_prohod_iz_slota(3, arg1, QStringLiteral("sredniy_sloy_tiporazmer"));
}

void MainWindow::on_cmbx_ins_narujniy_sloy_name_currentTextChanged(const QString &arg1)
{
    ruchnoy_prohod_iz_slota(4, arg1, QStringLiteral("narujniy_sloy_name"));
}

void MainWindow::on_cmbx_ins_narujniy_sloy_tiporazmer_currentTextChanged(const QString &arg1)
{
    ruchnoy_prohod_iz_slota(5, arg1, QStringLiteral("narujniy_sloy_tiporazmer"));
}
