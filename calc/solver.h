#ifndef CALC_SOLVER_H
#define CALC_SOLVER_H

// The common arithmetic of the eight thickness methods: the root search for a cylindrical object, its three
// condition forms, the dew point, and the frame's last steps (rounding, result text, value handed over).
// Plain functions over plain values; no widget is touched here.

#include <QString>

#include <functional>

// ---- root search ----

// F(x) of the condition ln x < F(x) that holds while the required ratio D/d lies above x.
using funkciya_usloviya = std::function<double(double)>;

struct rezultat_poiska
{
    double x = 1;          // ratio D/d found, 1 <= x < 301
    bool predel = false;   // the bracket reached its end: the condition still held at x = 291
    int iteracija = 0;     // bisection passes made (at most 101)
};

// Bracketing in steps of 10 from x = 1 up to 301, then bisection until the relative step is at most 1e-4
// or 101 passes are made. A condition that is NaN is false (IEEE comparison), so it ends the bracket.
rezultat_poiska poisk_d_b_na_d_tr(const funkciya_usloviya &F);

// Thickness in m of the insulation on an object of diameter d (m) for the ratio x: d/2 * (x - 1).
double tolshina_iz_otnosheniya(double d, double x);

// The three condition forms. lambda_iz W/(m*°C), alpha_n and alpha_in W/(m2*°C), d m, temperatures °C.
// Resistance form: 2*pi*lambda_iz*(R_L - 1/(pi*x*d*alpha_n)); R_L required linear resistance, m*°C/W.
double forma_soprotivleniya(double x, double lambda_iz, double R_L, double d, double alpha_n);
// Ratio form: S/x with a dimensionless S (the root satisfies x*ln x = S).
double forma_otnosheniya(double x, double S);
// Inner-surface form, from the heat balance per metre
//   alpha_in*pi*d*(t_v - t_int) = (t_int - t_n)/(ln x/(2*pi*lambda_iz) + 1/(alpha_n*pi*x*d)):
//   2*lambda_iz*((t_int - t_n)/(alpha_in*d*(t_v - t_int)) - 1/(alpha_n*x*d)); t_int the inner wall's
//   temperature, t_v the gas's.
double forma_vnutrenney_poverhnosti(double x, double lambda_iz, double t_int, double t_n, double alpha_in,
                                    double d, double t_v, double alpha_n);

// Shorthands: the root search with one of the forms above.
rezultat_poiska poisk_forma_soprotivleniya(double lambda_iz, double R_L, double d, double alpha_n);
rezultat_poiska poisk_forma_otnosheniya(double S);
rezultat_poiska poisk_forma_vnutrenney_poverhnosti(double lambda_iz, double t_int, double t_n, double alpha_in,
                                                   double d, double t_v, double alpha_n);

// ---- dew point ----

// Magnus formula (17.27, 237.7 °C): dew point in °C of air at t °C and relative humidity fi (a fraction).
double tochka_rosy(double t, double fi);

// ---- frame: rounding, result text, hand-over ----

// Shown when the thickness exceeds 300 mm or cannot be reached by the root search.
extern const char *const tekst_bolee_300;        // ">300, расчет невозможен"
// Shown when the inputs cannot give a thickness (diameter not finite and positive, conductivity not positive,
// or a formula that ends in NaN or minus infinity).
extern const char *const tekst_neverniye_dannye;  // "неверные исходные данные"

// Rounds a thickness in m up to the next 0.0001 m (ceil, towards plus infinity, no tolerance).
double okruglenie_tolshiny(double result);

// True when the object's diameter (m) and the conductivity allow a thickness at all.
bool dannye_dla_tolshiny_verny(double d_n_st, double lambda_iz);

// The object's diameter (m) handed to the layer selection with the thickness: one that is no finite positive
// number goes over as 0, like the empty size list while it is refilled.
double diametr_dla_peredachi(double d);

// What the frame shows and hands over for one computed thickness.
struct itog_tolshiny
{
    double b_i = 0;    // thickness handed to the layer selection, m (rounded; +inf when beyond any limit)
    QString tekst;     // text of the result field: millimetres or one of the two texts above
};

// The frame's steps 9 and 10 with the guards of this program:
// - dannye_verny false, or result NaN or minus infinity: the "invalid data" text, 0 handed over;
// - predel (root search bracket exhausted): the ">300" text, +inf handed over;
// - a negative thickness (no insulation needed): "0", 0 handed over;
// - otherwise rounded up to 0.0001 m; above 300 mm (plus infinity included) the ">300" text with the
//   rounded value handed over, else the millimetres in general format.
itog_tolshiny itog_metoda(double result, bool dannye_verny = true, bool predel = false);

#endif
