/*
 * Binds the widgets of a form to one record per calculation method and reads the choices made on
 * those pages. The binding walks the form once, then follows the method table, casting each named
 * widget to the class of its field. Later calls find a page by its method code and work through
 * the stored pointers, where a null field means the page has no such input. The wind and
 * operating-mode readers also enable or disable their rows by placement, so calling them changes
 * the form.
 */
#include "app/window/method_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <initializer_list>

#include "app/window/punkt_spiska.h"
#include "calc/method_inputs.h"

namespace {

using p = pole_metoda;

// The field's own type picks the cast. A missing widget or one of another class leaves the field
// null, since qobject_cast gives null for both.
template <class T>
bool vzat(T *&pole, QWidget *w)
{
    pole = qobject_cast<T *>(w);
    return pole != nullptr;
}

// Puts the widget w into the page's field for pole; false if w is none or not of the field's class.
bool polojit(stranica_metoda &s, pole_metoda pole, QWidget *w)
{
    switch (pole) {
    case p::t_v: return vzat(s.t_v, w);
    case p::t_v_konec: return vzat(s.t_v_konec, w);
    case p::t_n: return vzat(s.t_n, w);
    case p::t_p: return vzat(s.t_p, w);
    case p::q: return vzat(s.q, w);
    case p::fi_os: return vzat(s.fi_os, w);
    case p::fi_v: return vzat(s.fi_v, w);
    case p::g: return vzat(s.g, w);
    case p::cp: return vzat(s.cp, w);
    case p::z: return vzat(s.z, w);
    case p::z_hran: return vzat(s.z_hran, w);
    case p::z_e: return vzat(s.z_e, w);
    case p::w_potoka: return vzat(s.w_potoka, w);
    case p::alpha_vnutr: return vzat(s.alpha_vnutr, w);
    case p::alpha_n: return vzat(s.alpha_n, w);
    case p::kolvo_lda: return vzat(s.kolvo_lda, w);
    case p::sp_t_n: return vzat(s.sp_t_n, w);
    case p::sp_alpha_n: return vzat(s.sp_alpha_n, w);
    case p::sp_t_p: return vzat(s.sp_t_p, w);
    case p::sk_vetra_net_dannyh: return vzat(s.sk_vetra_net_dannyh, w);
    case p::sk_vetra_5: return vzat(s.sk_vetra_5, w);
    case p::sk_vetra_10: return vzat(s.sk_vetra_10, w);
    case p::sk_vetra_15: return vzat(s.sk_vetra_15, w);
    case p::gorizontalnoe: return vzat(s.gorizontalnoe, w);
    case p::vertikalnoe: return vzat(s.vertikalnoe, w);
    case p::chasov_bolee_5000: return vzat(s.chasov_bolee_5000, w);
    case p::chasov_menee_5000: return vzat(s.chasov_menee_5000, w);
    case p::rejim_raboti: return vzat(s.rejim_raboti, w);
    case p::podpis_q: return vzat(s.podpis_q, w);
    case p::podpis_sk_vetra: return vzat(s.podpis_sk_vetra, w);
    case p::podpis_rejima: return vzat(s.podpis_rejima, w);
    case p::podpis_raspolojeniya: return vzat(s.podpis_raspolojeniya, w);
    }
    return false;
}

} // namespace

// Pages come out in table order, one per entry, each pointing at its entry in tablica_metodov
// rather than at a copy. nenaydennye may be null; otherwise it collects the names that could not
// be bound.
QVector<stranica_metoda> najti_stranicy_metodov(QWidget *forma, QStringList *nenaydennye)
{
    // One walk over the form; the names are looked up in it, not in the form, so no widget is searched twice.
    QHash<QString, QWidget *> po_imeni;
    // If two widgets share a name, the later one in the walk replaces the earlier.
    for (QWidget *w : forma->findChildren<QWidget *>())
        po_imeni.insert(w->objectName(), w);

    QVector<stranica_metoda> stranicy;
    for (const metod_opisanie &m : tablica_metodov) {
        stranica_metoda s;
        s.opisanie = &m;
        for (int i = 0; i < m.kolvo_vidjetov; ++i) {
            const QString imya = QString::fromLatin1(m.vidjeti[i].imya);
            // polojit stands first in the condition so that the field is filled even when no list
            // was passed.
            if (!polojit(s, m.vidjeti[i].pole, po_imeni.value(imya)) && nenaydennye)
                nenaydennye->append(imya);
        }
        // Appended even with widgets missing: skipping a page would shift the positions that
        // stranica_po_kodu relies on.
        stranicy.append(s);
    }
    return stranicy;
}

// The result points into stranicy, so it holds only while that vector is alive and unchanged; an
// unknown code gives null.
const stranica_metoda *stranica_po_kodu(const QVector<stranica_metoda> &stranicy, const QString &kod)
{
    const metod_opisanie *m = opisanie_metoda(kod);
    // The enum value serves as the index, so the table must list the methods in enum order.
    return m ? &stranicy[int(m->m)] : nullptr;
}

QString sk_vetra_stranicy(const stranica_metoda &s, bool na_ulice)
{
    // This one button stands for the whole row: a page that has it must have the label and the
    // other three buttons too.
    if (!s.sk_vetra_net_dannyh)
        return QString();
    for (QWidget *w : std::initializer_list<QWidget *>{s.podpis_sk_vetra, s.sk_vetra_net_dannyh, s.sk_vetra_5,
                                                       s.sk_vetra_10, s.sk_vetra_15})
        w->setEnabled(na_ulice);
    if (!na_ulice) {
        // Checking "no data" from code emits no released signal, so this starts no recalculation.
        s.sk_vetra_net_dannyh->setChecked(true);
        return kod_sk_vetra_neprimenimo();
    }
    return kod_sk_vetra(s.sk_vetra_net_dannyh->isChecked(), s.sk_vetra_5->isChecked(), s.sk_vetra_10->isChecked(),
                        s.sk_vetra_15->isChecked());
}

double rejim_raboti_stranicy(const stranica_metoda &s, bool na_ulice)
{
    // A page without the mode box gives the same temperature as an indoor placement.
    if (!s.rejim_raboti)
        return temperatura_rejima_v_pomeshenii;
    s.podpis_rejima->setEnabled(na_ulice);
    s.rejim_raboti->setEnabled(na_ulice);
    if (!na_ulice)
        return temperatura_rejima_v_pomeshenii;
    return temperatura_rejima_na_ulice(punkt_v_dele(s.rejim_raboti));
}

QString raspolojenie_stranicy(const stranica_metoda &s)
{
    // An empty string means the page offers no orientation; where gorizontalnoe exists,
    // vertikalnoe must as well.
    if (!s.gorizontalnoe)
        return QString();
    return kod_raspolojenija(s.gorizontalnoe->isChecked(), s.vertikalnoe->isChecked());
}

QString chislo_chasov_stranicy(const stranica_metoda &s)
{
    // Same pairing as for orientation: the first button tells whether the page has the choice, and
    // the second is then read unchecked for null.
    if (!s.chasov_bolee_5000)
        return QString();
    return kod_chisla_chasov(s.chasov_bolee_5000->isChecked(), s.chasov_menee_5000->isChecked());
}
