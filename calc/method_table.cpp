/*
 * Holds the constant facts of the calculation methods and answers lookups on them. Each page has
 * an array that pairs a role with a form object name, and a row of tablica_metodov points at that
 * array and stores its length. A caller first gets a row, by enum value or by code text, then asks
 * the row for captions or for the object name behind a role. The rows must stay in enum order,
 * because the enum lookup uses the value as an index. Nothing here changes at run time, so
 * returned rows can be kept without being owned.
 */
#include "calc/method_table.h"

namespace {

using p = pole_metoda;

// The widgets of each method page, by role. Every page has the substance and ambient temperatures and the
// outer coefficient with their "СП" boxes; the rest as the page carries it.

const vidjet_metoda vidjeti_nptp[] = {
    {p::t_v, "t_v_nptp"},
    {p::t_n, "t_n_nptp"},
    {p::sp_t_n, "chb_sp_t_n_nptp"},
    {p::alpha_n, "alpha_n_nptp"},
    {p::sp_alpha_n, "chb_sp_alpha_n_nptp"},
    {p::q, "q_nptp"},
    {p::podpis_q, "label_q_nptp"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_nptp"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_nptp"},
    {p::sk_vetra_5, "rb_sk_vetra_5_nptp"},
    {p::sk_vetra_10, "rb_sk_vetra_10_nptp"},
    {p::sk_vetra_15, "rb_sk_vetra_15_nptp"},
    {p::podpis_raspolojeniya, "lbl_raspolojenie_nptp"},
    {p::gorizontalnoe, "rb_raspolojenie_truboprovoda_gorizontalnoe_nptp"},
    {p::vertikalnoe, "rb_raspolojenie_truboprovoda_vertikalnoe_nptp"},
    {p::chasov_bolee_5000, "rb_chislo_chasov_raboti_bolee_5000_nptp"},
    {p::chasov_menee_5000, "rb_chislo_chasov_raboti_menee_5000_nptp"},
    {p::podpis_rejima, "lbl_rejim_raboti_nptp"},
    {p::rejim_raboti, "cmbx_rejim_raboti_nptp"},
};

// Same roles as the nptp page except the two operating-hours radios, so est() is false here for
// chasov_bolee_5000 and chasov_menee_5000.
const vidjet_metoda vidjeti_zptp[] = {
    {p::t_v, "t_v_zptp"},
    {p::t_n, "t_n_zptp"},
    {p::sp_t_n, "chb_sp_t_n_zptp"},
    {p::alpha_n, "alpha_n_zptp"},
    {p::sp_alpha_n, "chb_sp_alpha_n_zptp"},
    {p::q, "q_zptp"},
    {p::podpis_q, "label_q_zptp"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_zptp"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_zptp"},
    {p::sk_vetra_5, "rb_sk_vetra_5_zptp"},
    {p::sk_vetra_10, "rb_sk_vetra_10_zptp"},
    {p::sk_vetra_15, "rb_sk_vetra_15_zptp"},
    {p::podpis_raspolojeniya, "lbl_raspolojenie_zptp"},
    {p::gorizontalnoe, "rb_raspolojenie_truboprovoda_gorizontalnoe_zptp"},
    {p::vertikalnoe, "rb_raspolojenie_truboprovoda_vertikalnoe_zptp"},
    {p::podpis_rejima, "lbl_rejim_raboti_zptp"},
    {p::rejim_raboti, "cmbx_rejim_raboti_zptp"},
};

// No wind row and no operating mode on this page.
const vidjet_metoda vidjeti_pkvvp[] = {
    {p::t_v, "t_v_pkvvp"},
    {p::t_n, "t_n_pkvvp"},
    {p::sp_t_n, "chb_sp_t_n_pkvvp"},
    {p::alpha_n, "alpha_n_pkvvp"},
    {p::sp_alpha_n, "chb_sp_alpha_n_pkvvp"},
    {p::fi_os, "fi_pkvvp"},
    {p::podpis_raspolojeniya, "lbl_raspolojenie_pkvvp"},
    {p::gorizontalnoe, "rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp"},
    {p::vertikalnoe, "rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp"},
};

// The one page with a surface temperature and its box, which matches calc_listener calling
// chb_sp_t_p for ztnp alone.
const vidjet_metoda vidjeti_ztnp[] = {
    {p::t_v, "t_v_ztnp"},
    {p::t_n, "t_n_ztnp"},
    {p::sp_t_n, "chb_sp_t_n_ztnp"},
    {p::alpha_n, "alpha_n_ztnp"},
    {p::sp_alpha_n, "chb_sp_alpha_n_ztnp"},
    {p::t_p, "t_p_ztnp"},
    {p::sp_t_p, "chb_sp_t_p_ztnp"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_ztnp"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_ztnp"},
    {p::sk_vetra_5, "rb_sk_vetra_5_ztnp"},
    {p::sk_vetra_10, "rb_sk_vetra_10_ztnp"},
    {p::sk_vetra_15, "rb_sk_vetra_15_ztnp"},
    {p::podpis_raspolojeniya, "lbl_raspolojenie_ztnp"},
    {p::gorizontalnoe, "rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp"},
    {p::vertikalnoe, "rb_raspolojenie_truboprovoda_vertikalnoe_ztnp"},
    {p::podpis_rejima, "lbl_rejim_raboti_ztnp"},
    {p::rejim_raboti, "cmbx_rejim_raboti_ztnp"},
};

// The start temperature keeps the common role t_v although its object is named t_v_vnachale_zsptv.
// Object names therefore can't be built from role and method code; they have to come from imya().
const vidjet_metoda vidjeti_zsptv[] = {
    {p::t_v, "t_v_vnachale_zsptv"},
    {p::t_v_konec, "t_v_vkonce_zsptv"},
    {p::t_n, "t_n_zsptv"},
    {p::sp_t_n, "chb_sp_t_n_zsptv"},
    {p::alpha_n, "alpha_n_zsptv"},
    {p::sp_alpha_n, "chb_sp_alpha_n_zsptv"},
    {p::g, "g_zsptv"},
    {p::cp, "cp_zsptv"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_zsptv"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_zsptv"},
    {p::sk_vetra_5, "rb_sk_vetra_5_zsptv"},
    {p::sk_vetra_10, "rb_sk_vetra_10_zsptv"},
    {p::sk_vetra_15, "rb_sk_vetra_15_zsptv"},
    {p::podpis_raspolojeniya, "lbl_raspolojenie_zsptv"},
    {p::gorizontalnoe, "rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv"},
    {p::vertikalnoe, "rb_raspolojenie_truboprovoda_vertikalnoe_zsptv"},
    {p::podpis_rejima, "lbl_rejim_raboti_zsptv"},
    {p::rejim_raboti, "cmbx_rejim_raboti_zsptv"},
};

// This page has no orientation row, so its caption and both radios are absent, and imya() gives an
// empty text for these three roles.
const vidjet_metoda vidjeti_zvpdvtz[] = {
    {p::t_v, "t_v_zvpdvtz"},
    {p::t_n, "t_n_zvpdvtz"},
    {p::sp_t_n, "chb_sp_t_n_zvpdvtz"},
    {p::alpha_n, "alpha_n_zvpdvtz"},
    {p::sp_alpha_n, "chb_sp_alpha_n_zvpdvtz"},
    {p::kolvo_lda, "kolvo_lda_zvpdvtz"},
    {p::z, "z_zvpdvtz"},
    {p::cp, "cp_zvpdvtz"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_zvpdvtz"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_zvpdvtz"},
    {p::sk_vetra_5, "rb_sk_vetra_5_zvpdvtz"},
    {p::sk_vetra_10, "rb_sk_vetra_10_zvpdvtz"},
    {p::sk_vetra_15, "rb_sk_vetra_15_zvpdvtz"},
    {p::podpis_rejima, "lbl_rejim_raboti_zvpdvtz"},
    {p::rejim_raboti, "cmbx_rejim_raboti_zvpdvtz"},
};

// The storage time has the role z_hran, not z, even though its object is called z_zvonve; asking
// this page for z finds nothing. As on the zsptv page, t_v is the start and t_v_konec the end
// temperature.
const vidjet_metoda vidjeti_zvonve[] = {
    {p::t_v, "t_v_nachalnaya_zvonve"},
    {p::t_v_konec, "t_v_konechnaya_zvonve"},
    {p::t_n, "t_n_zvonve"},
    {p::sp_t_n, "chb_sp_t_n_zvonve"},
    {p::alpha_n, "alpha_n_zvonve"},
    {p::sp_alpha_n, "chb_sp_alpha_n_zvonve"},
    {p::z_e, "z_e_zvonve"},
    {p::z_hran, "z_zvonve"},
    {p::cp, "cp_zvonve"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_zvonve"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_zvonve"},
    {p::sk_vetra_5, "rb_sk_vetra_5_zvonve"},
    {p::sk_vetra_10, "rb_sk_vetra_10_zvonve"},
    {p::sk_vetra_15, "rb_sk_vetra_15_zvonve"},
    {p::podpis_rejima, "lbl_rejim_raboti_zvonve"},
    {p::rejim_raboti, "cmbx_rejim_raboti_zvonve"},
};

// Humidity here is that of the gas, so the role is fi_v, while the pkvvp page uses fi_os for the
// ambient air. Both object names start with fi, but a lookup with the other page's role comes back
// empty.
const vidjet_metoda vidjeti_pkvvpo[] = {
    {p::t_v, "t_v_pkvvpo"},
    {p::t_n, "t_n_pkvvpo"},
    {p::sp_t_n, "chb_sp_t_n_pkvvpo"},
    {p::alpha_n, "alpha_n_pkvvpo"},
    {p::sp_alpha_n, "chb_sp_alpha_n_pkvvpo"},
    {p::fi_v, "fi_pkvvpo"},
    {p::w_potoka, "w_potoka_pkvvpo"},
    {p::alpha_vnutr, "alpha_vnutr_pkvvpo"},
    {p::podpis_sk_vetra, "lbl_sk_vetra_pkvvpo"},
    {p::sk_vetra_net_dannyh, "rb_sk_vetra_na_pkvvpo"},
    {p::sk_vetra_5, "rb_sk_vetra_5_pkvvpo"},
    {p::sk_vetra_10, "rb_sk_vetra_10_pkvvpo"},
    {p::sk_vetra_15, "rb_sk_vetra_15_pkvvpo"},
    {p::podpis_rejima, "lbl_rejim_raboti_pkvvpo"},
    {p::rejim_raboti, "cmbx_rejim_raboti_pkvvpo"},
};

// Takes the array by reference so that its length is deduced at compile time; a plain pointer
// would not compile. An entry added to a page is thus counted without touching the table:
// vidjeti_pkvvp gives 9.
template <int n>
constexpr int kolvo(const vidjet_metoda (&)[n])
{
    return n;
}

} // namespace

// Captions with the clause of the code of practice each method follows.
const metod_opisanie tablica_metodov[kolvo_metodov] = {
    {metod::nptp, "nptp",
     "По нормированной плотности теплового потока.",
     "СП 61.13330.2012 - п. 6.1",
     nullptr, "tab_nptp", "rw_tip_rascheta_nptp",
     // pipe  duct  tank   outdoors indoors channel tunnel
     true, true, true, true, true, true, true,
     vidjeti_nptp, kolvo(vidjeti_nptp)},
    {metod::zptp, "zptp",
     "По заданной плотности теплового потока.",
     "СП 61.13330.2012 - п. 6.2",
     nullptr, "tab_zptp", "rw_tip_rascheta_zptp",
     true, true, true, true, true, true, true,
     vidjeti_zptp, kolvo(vidjeti_zptp)},
    {metod::pkvvp, "pkvvp",
     "Для предотвращения конденсации влаги из воздуха на ее поверхности.",
     "СП 61.13330.2012 - п. 6.8",
     nullptr, "tab_pkvvp", "rw_tip_rascheta_pkvvp",
     true, true, true, false, true, true, true,
     vidjeti_pkvvp, kolvo(vidjeti_pkvvp)},
    {metod::ztnp, "ztnp",
     "По заданной температуре наружной поверхности.",
     "СП 61.13330.2012 - п. 6.7",
     nullptr, "tab_ztnp", "rw_tip_rascheta_ztnp",
     true, true, true, true, true, true, true,
     vidjeti_ztnp, kolvo(vidjeti_ztnp)},
    {metod::zsptv, "zsptv",
     "По заданному снижению (повышению) температуры вещества,",
     "транспортируемого трубопроводами. СП 61.13330.2012 - п. 6.4",
     nullptr, "tab_zsptv", "rw_tip_rascheta_zsptv",
     true, true, false, true, true, true, true,
     vidjeti_zsptv, kolvo(vidjeti_zsptv)},
    {metod::zvpdvtz, "zvpdvtz",
     "По заданному времени приостановки движения жидкого вещества в трубопроводе в целях",
     "предотвращения его замерзания или увеличения вязкости. СП 61.13330.2012 - п. 6.6",
     nullptr, "tab_zvpdvtz", "rw_tip_rascheta_zvpdvtz",
     true, false, false, true, false, false, false,
     vidjeti_zvpdvtz, kolvo(vidjeti_zvpdvtz)},
    {metod::zvonve, "zvonve",
     "По заданной величине охлаждения (нагревания) вещества,",
     "сохраняемого в емкостях. СП 61.13330.2012 - п. 6.3",
     nullptr, "tab_zvonve", "rw_tip_rascheta_zvonve",
     false, false, true, true, true, true, true,
     vidjeti_zvonve, kolvo(vidjeti_zvonve)},
    {metod::pkvvpo, "pkvvpo",
     "Для предотвращения конденсации влаги на внутренних поверхностях объектов,",
     "транспортирующих газообразные вещества, содержащие водяные пары. СНиП 2.04.14-88",
     "Расчет толщины тепловой изоляции для предотвращения конденсации влаги на внутренних поверхностях "
     "объектов, транспортирующих газообразные вещества, содержащие водяные пары. СНиП 2.04.14-88",
     "tab_pkvvpo", "rw_tip_rascheta_pkvvpo",
     true, true, false, true, true, false, false,
     vidjeti_pkvvpo, kolvo(vidjeti_pkvvpo)},
};

// The stored captions are UTF-8 bytes with Cyrillic letters, so they must be decoded with
// fromUtf8; a Latin-1 conversion would garble them. Every row fills both lines, so the space
// always stands between two texts.
QString metod_opisanie::nazvanie() const
{
    return QString::fromUtf8(podpis_1) + QLatin1Char(' ') + QString::fromUtf8(podpis_2);
}

// The separator is an HTML break, so the result needs a widget that renders rich text; shown as
// plain text, the tag itself would appear. Use nazvanie() for plain text.
QString metod_opisanie::podpis() const
{
    return QString::fromUtf8(podpis_1) + QStringLiteral("<br>") + QString::fromUtf8(podpis_2);
}

// Only the pkvvpo row carries its own title; the other seven hold nullptr and fall back to
// nazvanie(). The pointer must be tested before decoding, since a null one means "use the name"
// and not "empty title".
QString metod_opisanie::zagolovok() const
{
    return zagolovok_otcheta ? QString::fromUtf8(zagolovok_otcheta) : nazvanie();
}

// Linear search through the page's array, where the first entry with the role wins, so a role
// listed twice would hide its second widget. For zptp and the role q it passes five entries and
// returns "q_zptp" from the sixth.
QString metod_opisanie::imya(pole_metoda pole) const
{
    // The row holds a bare pointer without a length, so kolvo_vidjetov is the only bound and must
    // belong to the same array.
    for (int i = 0; i < kolvo_vidjetov; ++i) {
        if (vidjeti[i].pole == pole)
            return QString::fromLatin1(vidjeti[i].imya);
    }
    // A normal answer, not an error: pkvvp has no operating mode, for example, so callers must
    // expect the empty text for rejim_raboti.
    return QString();
}

// Relies on imya() returning an empty text for a missing role, so an entry with an empty object
// name would count as absent.
bool metod_opisanie::est(pole_metoda pole) const
{
    return !imya(pole).isEmpty();
}

// Indexes without a range check, so m must be one of the enumerators. Their values run from 0 in
// declaration order: metod::ztnp is 3 and picks the fourth row. Reordering the enum or the table
// alone would silently return another method's facts.
const metod_opisanie &opisanie_metoda(metod m)
{
    return tablica_metodov[int(m)];
}

// Compares the whole code, so "pkvvpo" is not caught by the earlier "pkvvp" row although it begins
// with the same letters. The pointer leads into the table itself: the caller must not delete it.
const metod_opisanie *opisanie_metoda(const QString &kod)
{
    for (const metod_opisanie &o : tablica_metodov) {
        if (kod == QLatin1String(o.kod))
            return &o;
    }
    // Callers have to test for this before use; koefficient_teplootdachi then settles for the row
    // that names no method.
    return nullptr;
}
