// Method inputs read from the form: orientation, operating hours, wind speed and operating mode, one member
// per method page that carries the input, each over the page's widgets from the method table.
// The wind and mode readers also switch their rows on outdoors and off elsewhere.

#include "app/window/mainwindow.h"

namespace {

// The match is exact and case-sensitive, so an empty or unknown placement code counts as not
// outdoors, just like an indoor one.
bool na_ulice(const QString &razmeshenie_objecta)
{
    return razmeshenie_objecta == QLatin1String("na_ulice");
}

} // namespace

QString MainWindow::get_raspolojenie_truboprovoda_nptp()
{
    // The enum value is the index into the page table, so the table must keep the order of metod;
    // a reordered entry would make this member read another method's buttons.
    return raspolojenie_stranicy(stranicy_metodov.at(int(metod::nptp)));
}

QString MainWindow::get_raspolojenie_truboprovoda_zptp()
{
    return raspolojenie_stranicy(stranicy_metodov.at(int(metod::zptp)));
}

// Orientation is the only input read here for pkvvp: its page has no wind input.
QString MainWindow::get_raspolojenie_truboprovoda_pkvvp()
{
    return raspolojenie_stranicy(stranicy_metodov.at(int(metod::pkvvp)));
}

QString MainWindow::get_raspolojenie_truboprovoda_ztnp()
{
    return raspolojenie_stranicy(stranicy_metodov.at(int(metod::ztnp)));
}

QString MainWindow::get_raspolojenie_truboprovoda_zsptv()
{
    return raspolojenie_stranicy(stranicy_metodov.at(int(metod::zsptv)));
}

// nptp stores this result in chislo_chasov_raboti before it looks up the normative heat flux.
QString MainWindow::get_chislo_chasov_raboti_nptp()
{
    return chislo_chasov_stranicy(stranicy_metodov.at(int(metod::nptp)));
}

// The page is fixed here, whereas chb_sp_alpha_n picks it by tip_rascheta; both pass the same
// outdoor test, so they agree on the state of the wind row.
QString MainWindow::get_sk_vetra_nptp()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::nptp)), na_ulice(razmeshenie_objecta));
}

QString MainWindow::get_sk_vetra_zptp()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::zptp)), na_ulice(razmeshenie_objecta));
}

QString MainWindow::get_sk_vetra_ztnp()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::ztnp)), na_ulice(razmeshenie_objecta));
}

QString MainWindow::get_sk_vetra_zsptv()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::zsptv)), na_ulice(razmeshenie_objecta));
}

// This page has a wind input but no orientation buttons, so chb_sp_alpha_n counts it as
// horizontal.
QString MainWindow::get_sk_vetra_zvpdvtz()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::zvpdvtz)), na_ulice(razmeshenie_objecta));
}

QString MainWindow::get_sk_vetra_zvonve()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::zvonve)), na_ulice(razmeshenie_objecta));
}

QString MainWindow::get_sk_vetra_pkvvpo()
{
    return sk_vetra_stranicy(stranicy_metodov.at(int(metod::pkvvpo)), na_ulice(razmeshenie_objecta));
}

// nptp averages the result with t_v to get the temperature for the conductivity: t_v = 90 and a
// result of 40 give (90 + 40) / 2 = 65.
double MainWindow::get_rejim_raboti_nptp()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::nptp)), na_ulice(razmeshenie_objecta));
}

// zptp uses it in the same mean, so a changed return value shifts the conductivity and with it the
// thickness.
double MainWindow::get_rejim_raboti_zptp()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::zptp)), na_ulice(razmeshenie_objecta));
}

double MainWindow::get_rejim_raboti_ztnp()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::ztnp)), na_ulice(razmeshenie_objecta));
}

double MainWindow::get_rejim_raboti_zsptv()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::zsptv)), na_ulice(razmeshenie_objecta));
}

double MainWindow::get_rejim_raboti_zvpdvtz()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::zvpdvtz)), na_ulice(razmeshenie_objecta));
}

double MainWindow::get_rejim_raboti_zvonve()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::zvonve)), na_ulice(razmeshenie_objecta));
}

// The placement is read anew at each call, so set_raspolojenie_objecta must run before the method,
// as calc_listener does.
double MainWindow::get_rejim_raboti_pkvvpo()
{
    return rejim_raboti_stranicy(stranicy_metodov.at(int(metod::pkvvpo)), na_ulice(razmeshenie_objecta));
}
