#include "calc/recalc_texts.h"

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

struct podpis
{
    const char *kod;
    const char *stroka_1;
    const char *stroka_2;
};

// Captions of the eight methods with the clause of the code of practice each follows.
const podpis podpisi[] = {
    {"nptp", "По нормированной плотности теплового потока.",
     "СП 61.13330.2012 - п. 6.1"},
    {"zptp", "По заданной плотности теплового потока.",
     "СП 61.13330.2012 - п. 6.2"},
    {"pkvvp", "Для предотвращения конденсации влаги из воздуха на ее поверхности.",
     "СП 61.13330.2012 - п. 6.8"},
    {"ztnp", "По заданной температуре наружной поверхности.",
     "СП 61.13330.2012 - п. 6.7"},
    {"zsptv", "По заданному снижению (повышению) температуры вещества,",
     "транспортируемого трубопроводами. СП 61.13330.2012 - п. 6.4"},
    {"zvpdvtz", "По заданному времени приостановки движения жидкого вещества в трубопроводе в целях",
     "предотвращения его замерзания или увеличения вязкости. СП 61.13330.2012 - п. 6.6"},
    {"zvonve", "По заданной величине охлаждения (нагревания) вещества,",
     "сохраняемого в емкостях. СП 61.13330.2012 - п. 6.3"},
    {"pkvvpo", "Для предотвращения конденсации влаги на внутренних поверхностях объектов,",
     "транспортирующих газообразные вещества, содержащие водяные пары. СНиП 2.04.14-88"},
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
    for (const podpis &p : podpisi) {
        if (tip_rascheta == QLatin1String(p.kod))
            return QString::fromUtf8(p.stroka_1) + QStringLiteral("<br>") + QString::fromUtf8(p.stroka_2);
    }
    return QString();
}
