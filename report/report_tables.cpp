/*
 * Turns a method code, an object's geometry and values handed in by the caller into the wording of
 * a report: its title and the rows of its two tables, returned as data. Small text functions word
 * single cells; the input rows receive such texts ready-made, while the result rows call the
 * layer, glue and tape functions themselves. Each table also has a counting function, which must
 * change together with the function that builds its rows. Nothing but constants is kept between
 * calls.
 */
#include "report/report_tables.h"

#include "calc/method_table.h"
#include "calc/tekst_chisla.h"
#include "catalog/catalog.h"
#include "report/accessories.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Exact comparison works because an unset field still holds the very constant it was initialised
// with. A value of exactly -1000 therefore counts as absent, while 0 and other negative
// temperatures are kept.
bool est(double v)
{
    return v != otchet_net_znacheniya;
}

} // namespace

QString zagolovok_otcheta(const QString &tip_rascheta)
{
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    return m ? m->zagolovok() : QString();
}

// Each entry listed below, and the operating mode, has one optional row in stroki_ishodnih_dannih.
// A value added to one function must be added to the other, or this count plus the four fixed rows
// no longer equals the rows built.
int kolvo_strok_ishodnih(const metod_opisanie &m, bool na_ulice)
{
    using p = pole_metoda;
    // The radios of a row give one value: the first radio of each row stands for it.
    static const pole_metoda stroki[] = {
        p::t_v,  p::t_v_konec, p::t_n,    p::alpha_n, p::q,        p::fi_os,       p::fi_v,
        p::t_p,  p::g,         p::cp,     p::z,       p::z_hran,   p::z_e,         p::kolvo_lda,
        p::w_potoka, p::alpha_vnutr, p::sk_vetra_net_dannyh, p::gorizontalnoe, p::chasov_bolee_5000,
    };
    int n = 0;
    for (pole_metoda pole : stroki) {
        if (m.est(pole))
            ++n;
    }
    if (na_ulice && m.est(p::rejim_raboti))
        ++n;
    return n;
}

// The order of steps matters: raised text first, while its tags can still be found, then breaks,
// other tags, and entities last. Decoding entities earlier would turn "&lt;b&gt;" into something
// that looks like a tag and gets removed.
QString tekst_bez_razmetki(const QString &podpis)
{
    static const QRegularExpression sup(QStringLiteral("<sup>(.*?)</sup>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    // A letter must follow "<" or "</", so a bare comparison such as "t < 5" is not taken for a
    // tag.
    static const QRegularExpression teg(QStringLiteral("</?[A-Za-z][^<>]*>"));
    // The two strings run in parallel: "2" at index 2 of the first becomes "²" at index 2 of the
    // second. Both must keep the same length and order.
    static const QString cifri = QStringLiteral("0123456789+-");
    static const QString verhnie = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻");

    QString t;
    int posle = 0;
    QRegularExpressionMatchIterator it = sup.globalMatch(podpis);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        t += podpis.mid(posle, m.capturedStart() - posle);
        QString podnyatoe = m.captured(1);
        // Stays true while every character has a raised form. For "2a" the loop changes the 2 but
        // ends with false, so the captured original is appended and no half-converted text comes
        // out.
        bool vse = !podnyatoe.isEmpty();
        for (QChar &c : podnyatoe) {
            const int i = cifri.indexOf(c);
            vse = vse && i >= 0;
            if (i >= 0)
                c = verhnie.at(i);
        }
        // Anything else raised stays as it was written, without its tags.
        t += vse ? podnyatoe : m.captured(1);
        posle = m.capturedEnd();
    }
    t += podpis.mid(posle);
    t.replace(br, QStringLiteral(" "));
    t.remove(teg);
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&#39;"), QLatin1String("'"));
    t.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
    // This goes last: "&amp;lt;" must end as "&lt;", whereas decoding the ampersand first would
    // make it "<".
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return t;
}

QString istochnik_t_n(bool po_sp)
{
    return po_sp ? QStringLiteral("СП 131.13330.2020") : QStringLiteral("ТЗ");
}

QString istochnik_sp(bool po_sp)
{
    return po_sp ? QStringLiteral("СП") : QStringLiteral("ТЗ");
}

QString tekst_raspolojeniya_truboprovoda(bool gorizontalnoe)
{
    return gorizontalnoe ? QStringLiteral("горизонтальное") : QStringLiteral("вертикальное");
}

QString tekst_chasov_raboti(bool bolee_5000)
{
    return bolee_5000 ? QStringLiteral("более 5000") : QStringLiteral("менее 5000");
}

QString tekst_raspolojeniya(const QString &razmeshenie_objecta)
{
    if (razmeshenie_objecta == QLatin1String("na_ulice"))
        return QStringLiteral("На улице");
    if (razmeshenie_objecta == QLatin1String("v_pomeshenii"))
        return QStringLiteral("В помещении");
    if (razmeshenie_objecta == QLatin1String("v_tonnele"))
        return QStringLiteral("В тоннеле");
    if (razmeshenie_objecta == QLatin1String("v_kanale"))
        return QStringLiteral("В канале");
    return QString();
}

QString tekst_tipa_obekta(const QString &tip_objecta)
{
    if (tip_objecta == QLatin1String("truboprovod"))
        return QStringLiteral("Трубопровод");
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy") || tip_objecta == QLatin1String("vozduhovod_krugliy"))
        return QStringLiteral("Воздуховод");
    if (tip_objecta == QLatin1String("rezervuar"))
        return QStringLiteral("Резервуар");
    return QString();
}

// The object type decides which fields of g are read; material and razmer matter for a pipe alone.
// An unknown type gives an empty string.
QString tekst_razmera(const geometriya_obekta &g, const QString &material, const razmer_trubi &razmer)
{
    // The page takes these in whole millimetres: rounding gives back exactly the number typed, without
    // the binary noise of metres times 1000.
    auto mm = [](double metri) { return tekst_chisla(std::round(metri * 1000)); };
    // Lengths and the tank's sizes as their boxes hold them.
    auto vvedennoe = [](double v) { return tekst_chisla(v, cifr_vvedennogo); };
    if (g.tip_objecta == QLatin1String("truboprovod")) {
        QString diametr;
        // The list entry is tested before the diameter because a listed text can yield a diameter
        // too: "50 (57)" must print as "50 (57) мм", not as "57 мм".
        if (razmer.punkt_spiska)
            diametr = razmer.tekst
                      + (razmer.material_spiska == QStringLiteral("Медь (дюйм)") ? QStringLiteral(" дюйма")
                                                                                 : QStringLiteral(" мм"));
        else if (razmer.d_mm)
            diametr = vvedennoe(*razmer.d_mm) + QStringLiteral(" мм");
        else
            diametr = razmer.tekst;
        return material + QStringLiteral(", диаметр: ") + diametr + QStringLiteral(", длина: ")
               + vvedennoe(g.l_truboprovoda) + QStringLiteral(" м");
    }
    if (g.tip_objecta == QLatin1String("vozduhovod_pramougolniy"))
        return QStringLiteral("высота:") + mm(g.h_vozduhovod_pramougolniy) + QStringLiteral(" мм, ширина: ")
               + mm(g.b_vozduhovod_pramougolniy) + QStringLiteral(" мм, длина: ")
               + vvedennoe(g.l_vozduhovod_pramougolniy) + QStringLiteral(" м");
    if (g.tip_objecta == QLatin1String("vozduhovod_krugliy"))
        return QStringLiteral("диаметр:") + mm(g.d_truboprovoda) + QStringLiteral(" мм , длина: ")
               + vvedennoe(g.l_truboprovoda) + QStringLiteral(" м");
    if (g.tip_objecta == QLatin1String("rezervuar"))
        return QStringLiteral("высота:") + vvedennoe(g.h_rezervuar) + QStringLiteral(" м, диаметр: ")
               + vvedennoe(g.d_rezervuar) + QStringLiteral(" м");
    return QString();
}

// Rows are appended in printed order, so moving a test moves its row. The place, type, location
// and d_n_st rows are added whatever they hold; each other row needs a gathered number or a
// non-empty text.
QVector<stroka_ishodnih> stroki_ishodnih_dannih(const otchet_ishodnie_dannie &v, const QString &raspolojenie,
                                                const QString &tip, const QString &mestopolojenie,
                                                const QString &d_n_st_text, const QString &d_n_st_size,
                                                const QString &sk_vetra)
{
    QVector<stroka_ishodnih> s;
    auto tekst = [&](const QString &podpis, const QString &znachenie) { s.append({podpis, QVariant(znachenie)}); };
    auto chislo = [&](const QString &podpis, double znachenie) { s.append({podpis, QVariant(znachenie)}); };
    const QString po = QStringLiteral(" по ");

    tekst(QStringLiteral("Расположение объекта"), raspolojenie);
    tekst(QStringLiteral("Тип объекта"), tip);
    tekst(QStringLiteral("Местоположение объекта"), mestopolojenie);
    if (est(v.t_v))
        chislo(est(v.t_v_konechnaya) ? QStringLiteral("Температура теплоносителя начальная, С")
                                     : QStringLiteral("Температура теплоносителя, С"),
               v.t_v);
    if (est(v.t_v_konechnaya))
        chislo(QStringLiteral("Температура теплоносителя конечная, С"), v.t_v_konechnaya);
    // A value with an origin becomes one text, so -25 with "ТЗ" reads "-25 по ТЗ"; alpha_n and t_p
    // are joined the same way and also go as strings, not numbers.
    if (est(v.t_n))
        tekst(QStringLiteral("Температура окружающей среды, С"), tekst_chisla(v.t_n) + po + v.sp_t_n);
    tekst(d_n_st_text, d_n_st_size);
    if (!sk_vetra.isEmpty())
        tekst(QStringLiteral("Скорость ветра, м/с"), sk_vetra);
    if (est(v.alpha_n))
        tekst(QStringLiteral("Коэффициент теплоотдачи, Вт/(м2*С)"), tekst_chisla(v.alpha_n) + po + v.sp_alpha_n);
    // The caption comes with the data here, so label_q must be filled whenever q is.
    if (est(v.q))
        chislo(v.label_q, v.q);
    if (est(v.fi_os))
        chislo(QStringLiteral("Влажность окружающей среды, %"), v.fi_os);
    if (est(v.fi_v))
        chislo(QStringLiteral("Влажность вещества, %"), v.fi_v);
    if (est(v.t_p))
        tekst(QStringLiteral("Температура на поверхности изоляции, °С"), tekst_chisla(v.t_p) + po + v.sp_t_p);
    if (!v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe.isEmpty())
        tekst(QStringLiteral("Расположение трубопровода"), v.raspolojenie_truboprovoda_gorizontalnoe_vertikalnoe);
    if (!v.chislo_chasov_raboti_bolee_menee_5000.isEmpty())
        tekst(QStringLiteral("Время работы, ч"), v.chislo_chasov_raboti_bolee_menee_5000);
    if (est(v.g))
        chislo(QStringLiteral("Расход теплоносителя, кг/ч"), v.g);
    if (est(v.kolvo_lda))
        chislo(QStringLiteral("Количество льда, %"), v.kolvo_lda);
    if (est(v.z))
        chislo(QStringLiteral("Время приостановки жидкости, ч"), v.z);
    if (est(v.z_e))
        chislo(QStringLiteral("Заполнение резервуара, %"), v.z_e);
    if (est(v.z_hran))
        chislo(QStringLiteral("Заданное время хранения вещества, ч"), v.z_hran);
    if (est(v.cp))
        chislo(QStringLiteral("Теплоемкость теплоносителя, кДж/(кг * °С)"), v.cp);
    if (est(v.w_potoka))
        chislo(QStringLiteral("Скорость потока, м/с"), v.w_potoka);
    if (est(v.alpha_vnutr))
        chislo(QStringLiteral("Коэффициент теплоотдачи внутр., Вт/(м2 * °С)"), v.alpha_vnutr);
    if (!v._rejim_raboti.isEmpty())
        tekst(QStringLiteral("Режим работы"), v._rejim_raboti);
    return s;
}

// The empty text for an unknown product leaves the second line of tekst_sloya ending after "μ ".
QString mu_faktor(const QString &ins_name)
{
    const catalog::catalog_line *line = catalog::line_by_name(ins_name);
    return line ? QString::fromUtf8(line->mu) : QString();
}

QString tekst_kleya(bool ploshad, bool prod, bool poper)
{
    const QStringList nazvaniya = nazvaniya_shvov(ploshad, prod, poper);
    return nazvaniya.isEmpty() ? QStringLiteral("не предусмотрено") : nazvaniya.join(QStringLiteral(", "));
}

QString tekst_lenti(bool prod, bool poper)
{
    return nazvaniya_shvov(false, prod, poper).join(QStringLiteral(", "));
}

QString tekst_sloya(const ins_structure &sloy, const QString &mu)
{
    return sloy.ins_name + QStringLiteral(" ") + sloy.ins_tiporazmer + QStringLiteral(" (") + sloy.ins_tiporazmer_v_mm
           + QStringLiteral(" мм)") + QChar(0x000A) + QStringLiteral("К-т сопротивления диффузии водяного пара μ ")
           + mu;
}

// Gives the highest row number the table can need, not the number of entries stroki_rezultatov
// returns. The 6 covers rows 1 to 3, the number left after the layers, the one left before the
// accessory factor, and that factor; the last 3 are for glue, tape and clips, with or without
// texts. One layer and a cover give 6 + 1 + 1 + 3 = 11.
int kolvo_strok_rezultatov(const otchet_rezultati &v)
{
    int n = 6;
    for (const ins_structure &s : v.sloi)
        if (!s.ins_name.isEmpty())
            ++n;
    if (!v.pokritie_text.isEmpty())
        ++n;
    return n + 3;
}

// Some row numbers get no entry, so a row must be placed by its nomer and not by its index in the
// vector. With one layer, a cover and all three accessories the numbers are 1, 3, 4, 6, 8, 9, 10,
// 11.
QVector<stroka_rezultatov> stroki_rezultatov(const otchet_rezultati &v)
{
    const aksessuary_nastroyki &n = v.nastroyki;
    QVector<stroka_rezultatov> s;
    s.append({1, true, true,
              {QStringLiteral("Расчетная толщина теплоизоляции"), tekst_s_edinicey(v.tolshina_text, QStringLiteral(" мм"))}});
    s.append({3, true, false, {QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия"), n.kt_zapasa_ti_pokr}});
    int i = 4;
    // Absent layers take no number, so the present ones stay adjacent. The caption goes by k, so
    // an outer layer keeps its name when the middle one is missing.
    for (int k = 0; k < 3; ++k) {
        if (v.sloi[k].ins_name.isEmpty())
            continue;
        s.append({i, false, false,
                  {podpis_sloya(k), tekst_sloya(v.sloi[k], mu_faktor(v.sloi[k].ins_name)), v.rashod_sloev[k]}});
        ++i;
    }
    // Leaves one number without an entry after the layers; the step after the cover does the same.
    // Both happen even without a cover, as the fixed part of kolvo_strok_rezultatov expects.
    ++i;
    if (!v.pokritie_text.isEmpty()) {
        s.append({i, false, false, {QStringLiteral("Покрытие"), v.pokritie_text, v.rashod_pokritija}});
        ++i;
    }
    ++i;
    s.append({i, true, false, {QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа"), n.kt_zapasa_akses}});
    ++i;
    // The consumption text decides whether an accessory has a row; the settings just word its
    // middle cell. The number advances for written rows alone, so without glue the tape takes the
    // glue's place.
    if (!v.rashod_kley.isEmpty()) {
        s.append({i, false, false,
                  {QStringLiteral("Клей Corvana"),
                   QStringLiteral("Склеивание: ") + tekst_kleya(n.kley_ploshad, n.kley_prod, n.kley_poper), v.rashod_kley}});
        ++i;
    }
    if (!v.rashod_lenta.isEmpty()) {
        s.append({i, false, false,
                  {QStringLiteral("Лента Corvana"), QStringLiteral("Склеивание: ") + tekst_lenti(n.lenta_prod, n.lenta_poper),
                   v.rashod_lenta}});
        ++i;
    }
    if (!v.rashod_klipsi.isEmpty()) {
        s.append({i, false, false,
                  {QStringLiteral("Клипсы"),
                   n.klipsi_ispolzovat ? QStringLiteral("Использовать") : QStringLiteral("Не использовать"),
                   v.rashod_klipsi}});
        ++i;
    }
    return s;
}
