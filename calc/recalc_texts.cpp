#include "calc/recalc_texts.h"

#include "calc/method_table.h"

namespace {

struct punkt_pokritija
{
    const char *tekst;  // item of the cover list (UTF-8)
    const char *kod;
};

// Items of the cover list and their codes, in the list's order.
const punkt_pokritija pokritija[] = {
    {"Без защитного покровного слоя", "bez_pokritija"},
    {"Рекомендуется защитное покрытие", "rekomenduetsa_zashitnoe_pokritie"},
    {"Сталь", "stal"},
    {"ПВХ лист", "pvc_list"},
    {"Стеклоткань", "steklotkan"},
    {"Краска", "kraska"},
};

} // namespace

QString kod_pokritija(const QString &tekst)
{
    for (const punkt_pokritija &p : pokritija) {
        if (tekst == QString::fromUtf8(p.tekst))
            return QString::fromLatin1(p.kod);
    }
    return QString();
}

QString podpis_metoda(const QString &tip_rascheta)
{
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    return m ? m->podpis() : QString();
}
