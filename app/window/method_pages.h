#ifndef APP_WINDOW_METHOD_PAGES_H
#define APP_WINDOW_METHOD_PAGES_H

// The widgets of the eight method pages, taken from the form once, right after it is built, by the names
// the method table lists. Afterwards the window reaches a page's inputs through these pointers only.

#include <QString>
#include <QStringList>
#include <QVector>

#include "calc/method_table.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

// One method page; a field the page does not carry stays nullptr.
struct stranica_metoda
{
    const metod_opisanie *opisanie = nullptr;

    QDoubleSpinBox *t_v = nullptr;
    QDoubleSpinBox *t_v_konec = nullptr;
    QDoubleSpinBox *t_n = nullptr;
    QDoubleSpinBox *t_p = nullptr;
    QDoubleSpinBox *q = nullptr;
    QDoubleSpinBox *fi_os = nullptr;
    QDoubleSpinBox *fi_v = nullptr;
    QDoubleSpinBox *g = nullptr;
    QDoubleSpinBox *cp = nullptr;
    QDoubleSpinBox *z = nullptr;
    QDoubleSpinBox *z_hran = nullptr;
    QDoubleSpinBox *z_e = nullptr;
    QDoubleSpinBox *w_potoka = nullptr;
    QDoubleSpinBox *alpha_vnutr = nullptr;
    QSpinBox *alpha_n = nullptr;
    QSpinBox *kolvo_lda = nullptr;
    QCheckBox *sp_t_n = nullptr;
    QCheckBox *sp_alpha_n = nullptr;
    QCheckBox *sp_t_p = nullptr;
    QRadioButton *sk_vetra_net_dannyh = nullptr;
    QRadioButton *sk_vetra_5 = nullptr;
    QRadioButton *sk_vetra_10 = nullptr;
    QRadioButton *sk_vetra_15 = nullptr;
    QRadioButton *gorizontalnoe = nullptr;
    QRadioButton *vertikalnoe = nullptr;
    QRadioButton *chasov_bolee_5000 = nullptr;
    QRadioButton *chasov_menee_5000 = nullptr;
    QComboBox *rejim_raboti = nullptr;
    QLabel *podpis_q = nullptr;
    QLabel *podpis_sk_vetra = nullptr;
    QLabel *podpis_rejima = nullptr;
    QLabel *podpis_raspolojeniya = nullptr;
};

// The pages of the table's methods in page order, with the widgets below forma that bear the table's names.
// A name that the form lacks, or that names a widget of another class, leaves its field nullptr and goes
// into *nenaydennye: the form tests check that there is none.
QVector<stranica_metoda> najti_stranicy_metodov(QWidget *forma, QStringList *nenaydennye = nullptr);

// The page of a method code; nullptr for any other text.
const stranica_metoda *stranica_po_kodu(const QVector<stranica_metoda> &stranicy, const QString &kod);

// Wind-speed code of a page's wind row; the row is open outdoors only, and elsewhere "no data" is checked
// and the code reads "not applicable". The empty text for a page without the row.
QString sk_vetra_stranicy(const stranica_metoda &s, bool na_ulice);
// Operating-mode temperature of a page's mode list, °C; the list is open outdoors only and keeps its text
// while closed. A page without the list, or any placement but outdoors, takes the indoor temperature.
double rejim_raboti_stranicy(const stranica_metoda &s, bool na_ulice);
// Orientation code of a page's orientation radios (empty if neither is checked).
QString raspolojenie_stranicy(const stranica_metoda &s);
// Operating-hours code of a page's hours radios (empty if neither is checked).
QString chislo_chasov_stranicy(const stranica_metoda &s);

#endif
