#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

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
}
