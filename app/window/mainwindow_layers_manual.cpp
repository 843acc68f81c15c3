// Manual layer selection: with "Автоподбор" cleared the user picks the line and size of each layer from
// lists of what fits. Every list put into a box fires that box's slot, which runs a nested pass for the
// boxes after it; the nested pass then does all the rest of the outer pass's work with the same or newer
// inputs, so the outer pass stops there.

#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>

#include <algorithm>

#include "catalog/catalog.h"
#include "catalog/layer_selection.h"
#include "app/window/mainwindow_layers_common.h"
#include "app/window/punkt_spiska.h"

namespace {

// The words of the passes in box order: a pass with word k rebuilds boxes k to 5 (box 0, the line list of
// layer 1, only after a recalculation and only once per line change).
const QStringList &slova_prohoda()
{
    static const QStringList slova{
        QStringLiteral("posle_galochki"),          QStringLiteral("vnutrenniy_sloy_name"),
        QStringLiteral("vnutrenniy_sloy_tiporazmer"), QStringLiteral("sredniy_sloy_name"),
        QStringLiteral("sredniy_sloy_tiporazmer"), QStringLiteral("narujniy_sloy_name"),
        QStringLiteral("narujniy_sloy_tiporazmer"),
    };
    return slova;
}

} // namespace

void MainWindow::ruchnoy_rejim_podbora_izolacii(QString otkuda_prishli)
{
    if (uchet.sloy_predel())
        return;
    const uchet_prohodov::sloy_shag shag(uchet);
    const uchet_prohodov::metka do_prohoda = uchet.metka_seychas();
    int pervyi = slova_prohoda().indexOf(otkuda_prishli);
    if (pervyi < 0)
        pervyi = 6;

    // Layer 1 is always open to the user; layers 2 and 3 are opened or closed at the end of the pass that
    // runs to it, once it is known which of them are offered.
    sloy_box[0]->setEnabled(true);
    sloy_box[1]->setEnabled(true);
    for (ins_structure *sloy : sloi_zapisi())
        sloy->clear();

    const double d = d_n_st_global;
    const double b = b_i_global;
    qDebug().noquote() << "otkuda_prishli: " << otkuda_prishli;

    if (pervyi == 0 && perviy_probeg_global) {
        zapolnit_sloy_spisok(0, layers::line_list(1, d, b), uchet.jelaemiy(0));
        if (uchet.sloy_posle(do_prohoda))
            return;
    }
    if (pervyi <= 1) {
        zapolnit_sloy_spisok(1, layers::size_list(sloy_tekst_v_dele[0], d, b), uchet.jelaemiy(1));
        perviy_probeg_global = true;
        if (uchet.sloy_posle(do_prohoda))
            return;
    }
    ins_vnutrenniy_sloy_global = layers::read_layer(sloy_tekst_v_dele[0], sloy_tekst_v_dele[1], d);
    if (!ruchnoy_sloi_2_3(pervyi, do_prohoda))
        return;

    for (int layer = 1; layer < 3; ++layer) {
        const bool otkryt = !sloy_tekst_v_dele[2 * layer].isEmpty();
        sloy_box[2 * layer]->setEnabled(otkryt);
        sloy_box[2 * layer + 1]->setEnabled(otkryt);
    }
    zapisat_rashod_sloev(true);
    raschet_aksessuarov();
    uchet.ruchnoy_prohod_zavershen();
}

bool MainWindow::ruchnoy_sloi_2_3(int pervyi, const uchet_prohodov::metka &do_prohoda)
{
    // Layers 2 and 3 are offered while the layers below fall short (remainders on the tenths grid).
    const std::array<ins_structure *, 3> sloi = sloi_zapisi();
    double lies_on = d_n_st_global;
    double rest = b_i_global;
    for (int layer = 1; layer < 3; ++layer) {
        const ins_structure &nije = *sloi[layer - 1];
        if (!nije.ins_name.isEmpty())
            lies_on = nije.ins_diametr_narujniy_dla_rascheta;
        rest = catalog::thickness_rest(rest, nije.ins_tolshina);
        const int name_box = 2 * layer;
        const int size_box = 2 * layer + 1;
        // A remainder that is no number offers no layer either (the comparison is false).
        const bool predlojen = catalog::tenths_of_mm(rest) > 0;
        if (!predlojen) {
            // A layer the user can no longer see is no layer in the records either.
            sloy_ochistit(sloy_box, layer);
            sloi[layer]->clear();
            continue;
        }
        qDebug().noquote() << (layer == 1 ? QStringLiteral("Включили СРЕДНИЙ слой")
                                          : QStringLiteral("Включили НАРУЖНИЙ слой"));
        if (pervyi <= name_box) {
            zapolnit_sloy_spisok(name_box, layers::line_list(layer + 1, lies_on, rest), uchet.jelaemiy(name_box));
            if (uchet.sloy_posle(do_prohoda))
                return false;
        }
        if (pervyi <= size_box) {
            zapolnit_sloy_spisok(size_box, layers::size_list(sloy_tekst_v_dele[name_box], lies_on, rest),
                                 uchet.jelaemiy(size_box));
            if (uchet.sloy_posle(do_prohoda))
                return false;
        }
        *sloi[layer] = layers::read_layer(sloy_tekst_v_dele[name_box], sloy_tekst_v_dele[size_box], lies_on);
    }
    return true;
}

void MainWindow::zapolnit_sloy_spisok(int k, const QStringList &list, const QString &jelaemiy)
{
    QComboBox *box = sloy_box[k];
    const int i = jelaemiy.isEmpty() ? -1 : list.indexOf(jelaemiy);
    // A box that would end as it stands is left alone: the same entries, the entry to be current current and
    // in use (for the line of layer 1 also the line the methods compute with). Emptying and refilling it
    // would take the same text into use again through a nested pass that computes what this pass computes.
    const int nado = std::max(i, 0);
    if (list.isEmpty() ? box->count() == 0
                       : sloy_pokazyvaet(box, list, nado, sloy_tekst_v_dele[k]) && (k != 0 || ins_name == list.at(nado)))
        return;
    box->clear();
    if (i <= 0) {
        box->addItems(list);
        return;
    }
    // The wished entry goes in first, so the box reports one change, for it; the entries before it are
    // inserted afterwards, which moves the current row without changing the current text (no signal).
    box->addItems(list.mid(i));
    if (box->count() == list.size() - i && box->currentIndex() == 0 && box->currentText() == jelaemiy)
        box->insertItems(0, list.mid(0, i));
}

void MainWindow::ruchnoy_prohod_iz_slota(int k, const QString &text, const QString &slovo)
{
    if (!sloy_prinyat_tekst(k, text) || avtopodbor != QLatin1String("vikluchen"))
        return;
    if (uchet.sloy_predel())
        return;
    // A pick by the user: the boxes after it start again from their first entries.
    if (uchet.sloy_glubina() == 0)
        uchet.zadat_jelaemye(sloy_teksty_do(k));
    const uchet_prohodov::sloy_shag shag(uchet);
    ruchnoy_rejim_podbora_izolacii(slovo);
}

void MainWindow::init_sloy_boxes()
{
    for (int k = 0; k < 6; ++k) {
        QComboBox *box = sloy_box[k];
        // A typed start counts as the entry the completion fills in, as in the mode and cover lists.
        dopolnyat_kak_napisano(box);
        // Connected here, not by name: the box's line edit ends the editing, and only by code can it be
        // reached. The emptied box has nothing in use, also when its text was already empty and the
        // emptying changed no text.
        podklyuchit_spisok(box, this, sloy_tekst_v_dele[k], [this, k] { sloy_vybran(k); });
        connect(box->model(), &QAbstractItemModel::rowsRemoved, this, [this, k, box] {
            if (box->count() == 0)
                sloy_tekst_v_dele[k].clear();
        });
    }
}

void MainWindow::otsoedinit_sloy_boxes()
{
    for (int k = 0; k < 6; ++k) {
        QComboBox *box = sloy_box[k];
        otklyuchit_vvod(box, this);
        box->model()->disconnect(this);
    }
}

bool MainWindow::sloy_prinyat_tekst(int k, const QString &text)
{
    // Only an entry of the box's own list, made current by a pick or by the end of the editing: a line the
    // list does not offer has no size that fits here, and a text on the way while typing is not taken.
    return prinyat_tekst(sloy_box[k], sloy_tekst_v_dele[k], text);
}

void MainWindow::sloy_vybran(int k)
{
    // Taken by the box's own slot, as a pick from the list is.
    static void (MainWindow::*const sloty[6])(const QString &) = {
        &MainWindow::on_cmbx_ins_vnutrenniy_sloy_name_currentTextChanged,
        &MainWindow::on_cmbx_ins_vnutrenniy_sloy_tiporazmer_currentTextChanged,
        &MainWindow::on_cmbx_ins_sredniy_sloy_name_currentTextChanged,
        &MainWindow::on_cmbx_ins_sredniy_sloy_tiporazmer_currentTextChanged,
        &MainWindow::on_cmbx_ins_narujniy_sloy_name_currentTextChanged,
        &MainWindow::on_cmbx_ins_narujniy_sloy_tiporazmer_currentTextChanged,
    };
    (this->*sloty[k])(sloy_box[k]->currentText());
}

QStringList MainWindow::sloy_teksty_do(int last) const
{
    QStringList texts;
    for (int k = 0; k < 6; ++k)
        texts << (k <= last ? sloy_tekst_v_dele[k] : QString());
    return texts;
}
