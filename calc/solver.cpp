/*
 * Turns what a method requires, a resistance R_L or a ratio S, into an insulation thickness and
 * its result text. A condition form wraps the requirement in F(x), the bisection finds the
 * diameter ratio x where ln x stops being below F(x), and tolshina_iz_otnosheniya converts x to
 * metres. itog_metoda comes last and needs predel along with the thickness, because an exhausted
 * search still returns an ordinary-looking x.
 */
#include "calc/solver.h"

#include "calc/geometry.h"
#include "calc/tekst_chisla.h"

#include <cmath>
#include <limits>

const char *const tekst_bolee_300 = ">300, расчет невозможен";
const char *const tekst_neverniye_dannye = "неверные исходные данные";

rezultat_poiska poisk_d_b_na_d_tr(const funkciya_usloviya &F)
{
    const auto uslovie = [&F](double x) { return std::log(x) < F(x); };

    rezultat_poiska r;

    // Bracket: the end is one of 1, 11, ..., 291, 301; the condition is never evaluated at 301.
    double x = 1;
    while (uslovie(x)) {
        x = x + 10;
        if (x > 300) {
            r.predel = true;
            break;
        }
    }

    // The lower end stays at 1 even after several bracket steps. If the condition already fails at
    // 1, both ends are 1 and the search returns x = 1, a thickness of 0.
    double a = 1;
    double b = x;
    x = a + (b - a) / 2;
    // A gap far above the tolerance forces the first pass: x starts at 151 at most, where 5/151 is
    // still about 0.03.
    double prev = x + 5;
    int iteracija = 0;
    while (std::fabs((x - prev) / x) > 0.0001 && iteracija <= 100) {
        if (uslovie(x)) {
            a = x;
            prev = x;
            x = x + (b - x) / 2;
        } else {
            b = x;
            prev = x;
            x = a + (x - a) / 2;
        }
        iteracija = iteracija + 1;
    }
    r.x = x;
    r.iteracija = iteracija;
    return r;
}

double tolshina_iz_otnosheniya(double d, double x)
{
    return d / 2 * (x - 1);
}

double forma_soprotivleniya(double x, double lambda_iz, double R_L, double d, double alpha_n)
{
    // The outer film's resistance at diameter x*d comes off R_L, leaving what ln
    // x/(2*pi*lambda_iz) has to supply. An infinite R_L keeps the condition true at every bracket
    // step, so the search ends with predel.
    return 2 * pi * lambda_iz * (R_L - 1 / (pi * x * d * alpha_n));
}

double forma_otnosheniya(double x, double S)
{
    return S / x;
}

double forma_vnutrenney_poverhnosti(double x, double lambda_iz, double t_int, double t_n, double alpha_in,
                                    double d, double t_v, double alpha_n)
{
    return 2 * lambda_iz * ((t_int - t_n) / (alpha_in * d * (t_v - t_int)) - 1 / (alpha_n * x * d));
}

rezultat_poiska poisk_forma_soprotivleniya(double lambda_iz, double R_L, double d, double alpha_n)
{
    return poisk_d_b_na_d_tr(
        [=](double x) { return forma_soprotivleniya(x, lambda_iz, R_L, d, alpha_n); });
}

rezultat_poiska poisk_forma_otnosheniya(double S)
{
    return poisk_d_b_na_d_tr([=](double x) { return forma_otnosheniya(x, S); });
}

rezultat_poiska poisk_forma_vnutrenney_poverhnosti(double lambda_iz, double t_int, double t_n, double alpha_in,
                                                   double d, double t_v, double alpha_n)
{
    return poisk_d_b_na_d_tr([=](double x) {
        return forma_vnutrenney_poverhnosti(x, lambda_iz, t_int, t_n, alpha_in, d, t_v, alpha_n);
    });
}

double tochka_rosy(double t, double fi)
{
    // fi must be above 0, since log(0) ends in NaN. At 20 °C and fi 0.5, f is 1.340 - 0.693 =
    // 0.647 and the dew point about 9.3 °C.
    const double f = 17.27 * t / (237.7 + t) + std::log(fi);
    return 237.7 * f / (17.27 - f);
}

double okruglenie_tolshiny(double result)
{
    return std::ceil(result * 10000) / 10000;
}

bool dannye_dla_tolshiny_verny(double d_n_st, double lambda_iz)
{
    return std::isfinite(d_n_st) && d_n_st > 0 && std::isfinite(lambda_iz) && lambda_iz > 0;
}

double diametr_dla_peredachi(double d)
{
    return std::isfinite(d) && d > 0 ? d : 0;
}

itog_tolshiny itog_metoda(double result, bool dannye_verny, bool predel)
{
    itog_tolshiny itog;
    if (!dannye_verny || std::isnan(result) || result == -std::numeric_limits<double>::infinity()) {
        itog.b_i = 0;
        itog.tekst = QString::fromUtf8(tekst_neverniye_dannye);
        return itog;
    }
    if (predel) {
        itog.b_i = std::numeric_limits<double>::infinity();
        itog.tekst = QString::fromUtf8(tekst_bolee_300);
        return itog;
    }
    // Insulation not needed: a flat formula can go below zero; -0 would print as "-0".
    double b_i = okruglenie_tolshiny(result);
    if (!(b_i > 0))
        b_i = 0;
    itog.b_i = b_i;
    // The rounded value decides: 0.30001 m becomes 0.3001 and gets the text, while exactly 0.3 m
    // still prints 300.
    if (b_i * 1000 > 300)
        itog.tekst = QString::fromUtf8(tekst_bolee_300);
    else
        itog.tekst = tekst_chisla(b_i * 1000);
    return itog;
}
