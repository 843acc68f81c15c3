#ifndef REPORT_REPORT_TABLES_H
#define REPORT_REPORT_TABLES_H

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

#include "calc/geometry.h"
#include "catalog/ins_structure.h"
#include "report/summary.h"

// Contents of the report: its title and the rows of its two tables, from plain values. The report slot
// gathers the values from the form and writes these rows into the word processor cell by cell.

// Number standing for "not gathered by the chosen method".
const double otchet_net_znacheniya = -1000;

// The report's title for a method code; empty for no or an unknown method.
QString zagolovok_otcheta(const QString &tip_rascheta);

// Input values of one report (numbers in the form's units; texts empty when absent).
struct otchet_ishodnie_dannie
{
    double t_v = otchet_net_znacheniya;
    double t_v_konechnaya = otchet_net_znacheniya;
    double t_n = otchet_net_znacheniya;
    QString sp_t_n;
    double alpha_n = otchet_net_znacheniya;
    QString sp_alpha_n;
    double q = otchet_net_znacheniya;
    QString label_q;
    double fi_os = otchet_net_znacheniya;
    double fi_v = otchet_net_znacheniya;
    double t_p = otchet_net_znacheniya;
    QString sp_t_p;
    QString raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe;
    QString chislo_chasov_raboti_bolee_menee_5000;
    double g = otchet_net_znacheniya;
    double kolvo_lda = otchet_net_znacheniya;
    double z = otchet_net_znacheniya;
    double z_hran = otchet_net_znacheniya;
    double z_e = otchet_net_znacheniya;
    double cp = otchet_net_znacheniya;
    double w_potoka = otchet_net_znacheniya;
    double alpha_vnutr = otchet_net_znacheniya;
    QString _rejim_raboti;
    double i_total = otchet_net_znacheniya;   // rows besides the four that every report has
};

struct metod_opisanie;

// Input rows of a method's report besides the four that every report has: one per value its page holds,
// one for each of its rows of radios (wind, orientation, operating hours) and, outdoors only, one for the
// operating mode.
int kolvo_strok_ishodnih(const metod_opisanie &m, bool na_ulice);

// A form caption as plain text for the report: digits (and + or -) raised by <sup> become the superscript
// characters ("Вт/м<sup>2</sup>" reads "Вт/м²"), <br> a space, every other tag goes, and the entities
// &lt; &gt; &quot; &#39; &nbsp; &amp; become their characters. A text without markup comes back unchanged.
QString tekst_bez_razmetki(const QString &podpis);

// Origin texts of the values that the code of practice can fill.
QString istochnik_t_n(bool po_sp);
QString istochnik_sp(bool po_sp);
QString tekst_raspolojeniya_truboprovoda(bool gorizontalnoe);
QString tekst_chasov_raboti(bool bolee_5000);

QString tekst_raspolojeniya(const QString &razmeshenie_objecta);
QString tekst_tipa_obekta(const QString &tip_objecta);

// The pipe's size as the size box holds it: its text, whether that text is an entry of the size list the
// box holds, the outer diameter in mm the geometry read from it (none when the text holds no size), and the
// material that list was filled for, whose unit its entries are worded in.
struct razmer_trubi
{
    QString tekst;
    bool punkt_spiska = false;
    std::optional<double> d_mm;
    QString material_spiska;
};

// The size row's value for the object: a pipe by its material as the combo box shows it, its size and its
// length; a duct's sides and the round duct's diameter in millimetres, as the page takes them; lengths and
// the tank in metres, with every digit their boxes hold. A pipe size that is an entry of the list prints as
// the list words it, in inches when the list is that of "Медь (дюйм)", whatever the material box shows; a
// typed size prints the diameter the geometry read from it, in millimetres; a text that holds no size prints
// as typed, with no unit.
QString tekst_razmera(const geometriya_obekta &g, const QString &material, const razmer_trubi &razmer);

// One row of the input-data table: a label and a value that goes as text (QString) or as a
// floating-point number (double).
struct stroka_ishodnih
{
    QString podpis;
    QVariant znachenie;
};

QVector<stroka_ishodnih> stroki_ishodnih_dannih(const otchet_ishodnie_dannie &v, const QString &raspolojenie,
                                                const QString &tip, const QString &mestopolojenie,
                                                const QString &d_n_st_text, const QString &d_n_st_size,
                                                const QString &sk_vetra);

// Water-vapour diffusion resistance text of a product line; empty for a line not in the catalog.
QString mu_faktor(const QString &ins_name);

// The results page and the accessory fields' texts, as the report prints them.
struct otchet_rezultati : stranica_rezultatov
{
    QString rashod_kley;
    QString rashod_lenta;
    QString rashod_klipsi;
};

int kolvo_strok_rezultatov(const otchet_rezultati &v);

// One written row of the results table: its number, whether cells 1 and 2 are merged first, whether
// both cells of the row are made bold before the writes, and the values of its cells in order (after a
// merge the second value goes into the cell under column 3). Texts go as QString, factors as double.
struct stroka_rezultatov
{
    int nomer = 0;
    bool obedinit = false;
    bool jirniy = false;
    QVector<QVariant> yacheyki;
};

QVector<stroka_rezultatov> stroki_rezultatov(const otchet_rezultati &v);

QString tekst_kleya(bool ploshad, bool prod, bool poper);
QString tekst_lenti(bool prod, bool poper);
QString tekst_sloya(const ins_structure &sloy, const QString &mu);

#endif
