/*
 * Answers the selection wizard's questions from the tile list, the method table and the codes
 * written out here. An object type gives its placements, and the two together give the methods, so
 * the placement rule is asked again before the method table is filtered. The location field and
 * the report's location share one placement rule. Codes are compared exactly, and the functions
 * keep no state: the remembered location is passed in and handed back.
 */
#include "shell/wizard_rules.h"

#include "calc/method_table.h"

// The tile data repeats these names as literals and tiles are found by exact comparison, so a name
// changed here must be changed there too.
QString gruppa_tip_objecta() { return QStringLiteral("rg_tip_objecta"); }
QString gruppa_razmeshenie_objecta() { return QStringLiteral("rg_razmeshenie_objecta"); }
QString gruppa_tip_rascheta() { return QStringLiteral("rg_tip_rascheta"); }

QString tile_opisanie::normal_path() const
{
    // The folder name is also the start of the file name: "img_tip_objecta" with code "rezervuar"
    // gives "img_tip_objecta/img_tip_objecta_rezervuar_bw.png".
    return folder + QLatin1Char('/') + folder + QLatin1Char('_') + code + QStringLiteral("_bw.png");
}

QString tile_opisanie::hover_path() const
{
    return folder + QLatin1Char('/') + folder + QLatin1Char('_') + code + QStringLiteral("_gb.png");
}

QVector<tile_opisanie> wizard_tiles_of_group(const QString &group)
{
    // The matching tiles are copied, so a caller may change the result without touching the shared
    // list.
    QVector<tile_opisanie> result;
    for (const tile_opisanie &tile : wizard_tiles()) {
        if (tile.group == group)
            result.append(tile);
    }
    return result;
}

QString tile_obj_name(const QString &group, const QString &code)
{
    for (const tile_opisanie &tile : wizard_tiles()) {
        if (tile.group == group && tile.code == code)
            return tile.obj_name;
    }
    return QString();
}

QStringList razmeshenie_dla_tipa_objecta(const QString &tip_objecta)
{
    if (tip_objecta == QLatin1String("truboprovod"))
        return {"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy") || tip_objecta == QLatin1String("vozduhovod_krugliy")
        || tip_objecta == QLatin1String("rezervuar"))
        return {"na_ulice", "v_pomeshenii"};
    return {};
}

QStringList rascheti_dla_tipa_i_razmesheniya(const QString &tip_objecta, const QString &razmeshenie_objecta)
{
    // Only a placement the object itself offers offers methods.
    if (razmeshenie_objecta.isEmpty() || !razmeshenie_dla_tipa_objecta(tip_objecta).contains(razmeshenie_objecta))
        return {};
    const bool truba = tip_objecta == QLatin1String("truboprovod");
    // Both duct shapes share one flag in the method table, so they are offered the same methods.
    const bool vozduhovod = tip_objecta == QLatin1String("vozduhovod_pramougolniy")
                            || tip_objecta == QLatin1String("vozduhovod_krugliy");
    const bool rezervuar = tip_objecta == QLatin1String("rezervuar");
    const QString &r = razmeshenie_objecta;

    QStringList kody;
    for (const metod_opisanie &m : tablica_metodov) {
        // A row must allow both the object and the placement: a round duct in "v_pomeshenii" needs
        // vozduhovod and v_pomeshenii set. The table's row order becomes the order of the result.
        const bool dla_obekta = (truba && m.truboprovod) || (vozduhovod && m.vozduhovod) || (rezervuar && m.rezervuar);
        const bool dla_razmesheniya = (r == QLatin1String("na_ulice") && m.na_ulice)
                                      || (r == QLatin1String("v_pomeshenii") && m.v_pomeshenii)
                                      || (r == QLatin1String("v_kanale") && m.v_kanale)
                                      || (r == QLatin1String("v_tonnele") && m.v_tonnele);
        if (dla_obekta && dla_razmesheniya)
            kody.append(QString::fromLatin1(m.kod));
    }
    return kody;
}

QString tekst_vyberite_razmeshenie() { return QStringLiteral("Выберите размещение объекта"); }
QString tekst_ne_primenimo() { return QStringLiteral("Не применимо"); }

QString zapomnennoe_mestopolojenie(const QString &zapomnennoe, const QString &tekst_polya)
{
    // The wizard's own two texts are no location; storing one would lose the remembered settlement
    // once the field is closed. An empty memory stays empty whatever the field shows.
    if (!zapomnennoe.isEmpty() && tekst_polya != tekst_ne_primenimo() && tekst_polya != tekst_vyberite_razmeshenie())
        return tekst_polya;
    return zapomnennoe;
}

pole_mestopolojeniya pole_dla_razmesheniya(const QString &razmeshenie_objecta, const QString &zapomnennoe)
{
    // An unknown code passes both branches, so izmenit keeps its default false and the caller
    // leaves the field alone.
    pole_mestopolojeniya pole;
    if (razmeshenie_objecta == QLatin1String("na_ulice") || razmeshenie_objecta == QLatin1String("v_kanale")) {
        pole.izmenit = true;
        pole.enabled = true;
        pole.text = zapomnennoe;
    } else if (razmeshenie_objecta == QLatin1String("v_pomeshenii")
               || razmeshenie_objecta == QLatin1String("v_tonnele")) {
        pole.izmenit = true;
        pole.enabled = false;
        pole.text = tekst_ne_primenimo();
    }
    return pole;
}

QString mestopolojenie_v_otchete(const QString &razmeshenie_objecta, const QString &mestopolojenie,
                                 const QString &tekst_polya)
{
    // The field's rule is reused with the settlement in use as the remembered text, so the report
    // and the field follow the same placements.
    const pole_mestopolojeniya pole = pole_dla_razmesheniya(razmeshenie_objecta, mestopolojenie);
    return pole.izmenit ? pole.text : tekst_polya;
}

QStringList kody_tip_objecta()
{
    // A code's position here is its page index, so the order must change together with the
    // geometry page stack.
    return {"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
}

int index_stranicy_rascheta(const QString &tip_rascheta)
{
    // The method table is in page order.
    const metod_opisanie *m = opisanie_metoda(tip_rascheta);
    return m ? int(m->m) : -1;
}

int index_stranicy_objecta(const QString &tip_objecta)
{
    // Positions count from 0, so "rezervuar" gives 3; indexOf itself gives -1 for a text that is
    // not listed.
    return tip_objecta.isEmpty() ? -1 : kody_tip_objecta().indexOf(tip_objecta);
}

QString zagolovok_raspolojeniya(const QString &tip_objecta)
{
    if (tip_objecta == QLatin1String("truboprovod"))
        return QStringLiteral("Расположение трубопровода");
    if (tip_objecta == QLatin1String("vozduhovod_pramougolniy") || tip_objecta == QLatin1String("vozduhovod_krugliy"))
        return QStringLiteral("Расположение воздуховода");
    if (tip_objecta == QLatin1String("rezervuar"))
        return QStringLiteral("Расположение резервуара");
    return QString();
}
