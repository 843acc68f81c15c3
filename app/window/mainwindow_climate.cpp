#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"
#include "shell/wizard_rules.h"
#include "app/window/konec_vvoda.h"
#include "app/window/zapis_vidjetov.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDebug>
#include <QLineEdit>

QStringList MainWindow::get_country_list()
{
    return climate_row_names(country_array);
}

void MainWindow::get_temperatures_from_selected_row(QString text)
{
    climate_values values;
    if (!climate_lookup(country_array, text, &values))
        return; // a name of no row changes nothing
    sp_131_13330_2012_klimatologiya_table31_5 = values.table31_5;
    sp_131_13330_2012_klimatologiya_table31_12 = values.table31_12;
    sp_131_13330_2012_klimatologiya_table41_5 = values.table41_5;
    sp_131_13330_2012_klimatologiya_table51_14 = values.table51_14;
    mestopolojenie_obekta = text;
    qDebug().noquote() << "sp_131_13330_2012_klimatologiya_table31_5: "
                       << sp_131_13330_2012_klimatologiya_table31_5;
}

void MainWindow::on_completer_activated(const QString &text)
{
    get_temperatures_from_selected_row(text);
    calc_listener();
}

bool MainWindow::vzat_mestopolojenie_iz_polya()
{
    QLineEdit *field = ui->lned_mestopolojenie_obekta;
    const QString text = field->text();
    // The wizard's own texts stand where no settlement applies.
    if (text == tekst_ne_primenimo() || text == tekst_vyberite_razmeshenie())
        return false;
    const QString name = climate_row_name(country_array, text, completer->caseSensitivity());
    // mestopolojenie_obekta names the settlement whose values are in use: every lookup sets it, and the
    // wizard copies the field's text into it only after this has run.
    const bool drugoe = !name.isEmpty() && name != mestopolojenie_obekta;
    if (drugoe)
        get_temperatures_from_selected_row(name);
    zapisat_tekst(field, mestopolojenie_obekta);
    return drugoe;
}

void MainWindow::okonchanie_vvoda_mestopolojeniya()
{
    // Enter on a highlighted row of the popup ends the editing first and then picks the row: the pick loads it.
    const QAbstractItemView *popup = completer->popup();
    if (popup->isVisible() && popup->currentIndex().isValid())
        return;
    // Qt 5 reports the end of editing on every focus loss too: a text that already names the settlement in
    // use runs no pass.
    if (vzat_mestopolojenie_iz_polya())
        calc_listener();
}

void MainWindow::init_settlements()
{
    // The form already shows the default settlement in the location field.
    get_temperatures_from_selected_row(QStringLiteral("Москва - Московская область"));

    completer = new QCompleter(get_country_list(), this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(10);
    completer->setWrapAround(true);
    ui->lned_mestopolojenie_obekta->setCompleter(completer);
    // activated() is overloaded in Qt 5; the text variant carries the picked row's name as stored.
    // The handler is no slot and the completer has no object name, so connect-by-name never sees them.
    connect(completer, QOverload<const QString &>::of(&QCompleter::activated), this,
            &MainWindow::on_completer_activated);
    // Enter, the focus leaving the field or a drop onto it takes a typed name, without the blanks around it, as
    // a pick or puts back the name in use.
    connect(new konec_vvoda(ui->lned_mestopolojenie_obekta), &konec_vvoda::zakonchen, this,
            &MainWindow::okonchanie_vvoda_mestopolojeniya);
}
