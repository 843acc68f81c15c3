#ifndef CALC_METHOD_TABLE_H
#define CALC_METHOD_TABLE_H

// The eight calculation methods in one table, in the order of the method page stack: each method's code,
// caption and report title, its page and tile, the objects and placements the wizard offers it for, and the
// widgets of its page by object name. This library has no widgets: the window maps the names to its
// widgets once, after its form is built. Every other place that needs a fact of a method reads it here.

#include <QString>

enum class metod
{
    nptp,
    zptp,
    pkvvp,
    ztnp,
    zsptv,
    zvpdvtz,
    zvonve,
    pkvvpo
};
constexpr int kolvo_metodov = 8;

// What a widget of a method page stands for, grouped by the widget's class.
enum class pole_metoda
{
    // QDoubleSpinBox
    t_v,                  // substance temperature, °C; the start temperature for zsptv and zvonve
    t_v_konec,            // end temperature, °C (zsptv, zvonve)
    t_n,                  // ambient temperature, °C
    t_p,                  // surface temperature, °C (ztnp)
    q,                    // heat flux density
    fi_os,                // humidity of the ambient air, % (pkvvp)
    fi_v,                 // humidity of the substance, % (pkvvpo)
    g,                    // flow of the substance, kg/h
    cp,                   // heat capacity of the substance, kJ/(kg·°C)
    z,                    // time the flow stops, h (zvpdvtz)
    z_hran,               // storage time, h (zvonve)
    z_e,                  // filling of the tank, %
    w_potoka,             // flow speed, m/s
    alpha_vnutr,          // inner heat-transfer coefficient: computed, shown, reported
    // QSpinBox
    alpha_n,              // outer heat-transfer coefficient, W/(m²·°C)
    kolvo_lda,            // share of ice, %
    // QCheckBox: the value by the code of practice
    sp_t_n,
    sp_alpha_n,
    sp_t_p,
    // QRadioButton: the wind row, the orientation row, the operating hours
    sk_vetra_net_dannyh,
    sk_vetra_5,
    sk_vetra_10,
    sk_vetra_15,
    gorizontalnoe,
    vertikalnoe,
    chasov_bolee_5000,
    chasov_menee_5000,
    // QComboBox
    rejim_raboti,         // operating mode
    // QLabel: the captions that the form switches or rewrites
    podpis_q,
    podpis_sk_vetra,
    podpis_rejima,
    podpis_raspolojeniya
};

struct vidjet_metoda
{
    pole_metoda pole;
    const char *imya;     // object name in the form
};

struct metod_opisanie
{
    metod m;
    const char *kod;
    const char *podpis_1;            // caption on the result page, first line (UTF-8)
    const char *podpis_2;            // second line; the method's name is both lines joined by a space
    const char *zagolovok_otcheta;   // the report's title where it is not the name; nullptr: the name
    const char *stranica;            // object name of its page in the method page stack
    const char *plitka;              // object name of its tile
    // The wizard offers the method for these object kinds in these placements (among those the object offers).
    bool truboprovod;
    bool vozduhovod;                 // both duct kinds
    bool rezervuar;
    bool na_ulice;
    bool v_pomeshenii;
    bool v_kanale;
    bool v_tonnele;
    const vidjet_metoda *vidjeti;    // the widgets of its page
    int kolvo_vidjetov;

    // Caption lines joined by a space: the tile's name and tool tip.
    QString nazvanie() const;
    // Caption of the result page: first line, "<br>", second line.
    QString podpis() const;
    QString zagolovok() const;
    // Object name of the page's widget for a field; empty where the page has none.
    QString imya(pole_metoda pole) const;
    bool est(pole_metoda pole) const;
};

// The eight methods in page order: tablica_metodov[int(m)] describes m.
extern const metod_opisanie tablica_metodov[kolvo_metodov];

const metod_opisanie &opisanie_metoda(metod m);
// The method of a code (exact comparison); nullptr for any other text, the empty one among them.
const metod_opisanie *opisanie_metoda(const QString &kod);

#endif
