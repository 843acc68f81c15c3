#include "method_inputs.h"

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

} // namespace

QString kod_sk_vetra(bool net_dannyh, bool v5, bool v10, bool v15)
{
    QString kod;
    if (net_dannyh)
        kod = QStringLiteral("сведения отсутствуют");
    if (v5)
        kod = QStringLiteral("5");
    if (v10)
        kod = QStringLiteral("10");
    if (v15)
        kod = QStringLiteral("15");
    return kod;
}

QString kod_sk_vetra_neprimenimo()
{
    return QStringLiteral("неприменимо");
}

QString kod_raspolojenija(bool gorizontalnoe, bool vertikalnoe)
{
    QString kod;
    if (gorizontalnoe)
        kod = QStringLiteral("raspolojenie_truboprovoda_gorizontalnoe");
    if (vertikalnoe)
        kod = QStringLiteral("raspolojenie_truboprovoda_vertikalnoe");
    return kod;
}

QString kod_chisla_chasov(bool bolee_5000, bool menee_5000)
{
    QString kod;
    if (bolee_5000)
        kod = QStringLiteral("chislo_chasov_raboti_bolee_5000");
    if (menee_5000)
        kod = QStringLiteral("chislo_chasov_raboti_menee_5000");
    return kod;
}

double temperatura_rejima_na_ulice(const QString &tekst)
{
    for (const rejim &r : rejimi) {
        if (tekst == QString::fromUtf8(r.tekst))
            return r.t;
    }
    return 40;
}
