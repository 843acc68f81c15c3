#include "app/window/mainwindow.h"
#include "app/window/pole_itogov.h"
#include "app/window/zapis_vidjetov.h"
#include "ui_mainwindow.h"

#include <QTextEdit>

#include "calc/tekst_chisla.h"
#include "report/accessories.h"
#include "report/report_tables.h"
#include "report/summary.h"

// Accessory options and reserve factors only start a recalculation.
void MainWindow::on_chb_kley_prod_released() { calc_listener(); }
void MainWindow::on_chb_kley_poper_released() { calc_listener(); }
void MainWindow::on_chb_kley_ploshad_released() { calc_listener(); }
void MainWindow::on_chb_klipsi_ispolzovat_released() { calc_listener(); }
void MainWindow::on_chb_lenta_prod_released() { calc_listener(); }
void MainWindow::on_chb_lenta_poper_released() { calc_listener(); }
void MainWindow::on_kt_zapasa_ti_pokr_valueChanged(double) { calc_listener(); }
void MainWindow::on_kt_zapasa_akses_valueChanged(double) { calc_listener(); }

// Glue, tape, clips and cladding or paint for the layers just read back, then the result summary.
void MainWindow::raschet_aksessuarov()
{
    // Each layer's size in millimetres first: the summary and the report print it.
    for (ins_structure *sloy : sloi_zapisi())
        sloy->ins_tiporazmer_v_mm = tiporazmer_v_mm(*sloy);

    // The page as it stands: options, layers and texts. Of the fields rewritten below only the cover
    // quantity goes into the summary, and it is kept in step there.
    otchet_rezultati stranica;
    sbor_rezultatov(stranica);

    aksessuary_vhod v;
    v.geometriya = geometriya_poley();
    v.nastroyki = stranica.nastroyki;
    for (int k = 0; k < 3; ++k)
        v.sloi[k] = stranica.sloi[k];

    const aksessuary_itog r = raschet_aksessuarov_itog(v);
    zapisat_tekst(ui->rashod_kley, tekst_chisla(r.kley, QStringLiteral(" л")));
    zapisat_tekst(ui->rashod_lenta, tekst_chisla(r.lenta, QStringLiteral(" м")));
    zapisat_tekst(ui->rashod_klipsi, tekst_chisla(r.klipsi, QStringLiteral(" шт.")));
    // An unknown cover code leaves the field, and so the summary, with its previous text.
    if (tekst_rashoda_pokritija(pokritie, r, &stranica.rashod_pokritija))
        zapisat_tekst(ui->rashod_pokritija, stranica.rashod_pokritija);

    itogi_stroki = stroki_itogov(stranica, r);
    if (uchet.glubina_prohoda() == 0)
        pokazat_itogi();
}

void MainWindow::pokazat_itogi()
{
    QTextEdit *pole = ui->rezultati_raschetov_total;
    // A text the user typed into the field, or undid, is replaced as any other text.
    if (pole_kak_zapisano(pole->document()) && itogi_stroki == itogi_stroki_pokazany) {
        // The same text: only what writing it again would do besides.
        pole_v_nachalo(pole);
        return;
    }
    // Mostly one line changes (the thickness, a quantity) or a layer's line appears or goes: only those
    // paragraphs are written, the rest of the document is neither read again nor laid out again. A field
    // the user has edited is not rewritten in place: the whole HTML replaces it.
    if (!zamenit_stroki_itogov(pole, itogi_stroki_pokazany, itogi_stroki)) {
        pole->clear();
        pole->setHtml(html_iz_strok(itogi_stroki));
    }
    itogi_stroki_pokazany = itogi_stroki;
}
