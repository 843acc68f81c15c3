#include "calc/method_inputs.h"

#include <initializer_list>
#include <utility>

namespace {

struct rejim
{
    const char *tekst;  // item of the operating-mode list (UTF-8)
    double t;           // °C
};

// Items of the operating-mode list and the temperature each stands for.
const rejim rejimi[] = {
    {"На открытом воздухе в летнее время", 40},
    {"На открытом воздухе в зимнее время", 0},
    {"На открытом воздухе круглогодично", 0},
};

// Code of the last checked radio of a row, the radios tested in order (UTF-8 codes); empty if none is checked.
QString kod_otmechennogo(std::initializer_list<std::pair<bool, const char *>> ryad)
{
    QString kod;
    for (const auto &r : ryad) {
        if (r.first)
            kod = QString::fromUtf8(r.second);
    }
    return kod;
}

} // namespace

QString kod_sk_vetra(bool net_dannyh, bool v5, bool v10, bool v15)
{
    return kod_otmechennogo({{net_dannyh, "сведения отсутствуют"}, {v5, "5"}, {v10, "10"}, {v15, "15"}});
}

QString kod_sk_vetra_neprimenimo()
{
    return QStringLiteral("неприменимо");
}

QString kod_raspolojenija(bool gorizontalnoe, bool vertikalnoe)
{
    return kod_otmechennogo({{gorizontalnoe, "raspolojenie_truboprovoda_gorizontalnoe"},
                             {vertikalnoe, "raspolojenie_truboprovoda_vertikalnoe"}});
}

QString kod_chisla_chasov(bool bolee_5000, bool menee_5000)
{
    return kod_otmechennogo({{bolee_5000, "chislo_chasov_raboti_bolee_5000"},
                             {menee_5000, "chislo_chasov_raboti_menee_5000"}});
}

double temperatura_rejima_na_ulice(const QString &tekst)
{
    for (const rejim &r : rejimi) {
        if (tekst == QString::fromUtf8(r.tekst))
            return r.t;
    }
    return 40;
}
