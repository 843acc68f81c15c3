/*
 * Supplies the one tile list that the wizard's lookups search. Object types and placements are
 * written out by hand, while the method tiles are derived from the method table. The list is put
 * together on the first call of wizard_tiles() and then shared by reference.
 */
#include "shell/wizard_rules.h"

#include "calc/method_table.h"

namespace {

// The method tiles in page order, named after their methods; no caption under the picture.
QVector<tile_opisanie> plitki_metodov()
{
    // Each table row gives one tile, so a new method gets its tile from its row alone. The values
    // follow the field order of tile_opisanie, which must not be changed without changing them
    // here and in the list below.
    QVector<tile_opisanie> plitki;
    for (const metod_opisanie &m : tablica_metodov)
        plitki.append({QString::fromLatin1(m.plitka), QStringLiteral("rg_tip_rascheta"), QString::fromLatin1(m.kod),
                       QString(), m.nazvanie(), QStringLiteral("img_tw_rascheti"), 58, 49});
    return plitki;
}

} // namespace

// The sixteen selection tiles in their order of creation: object types, placements, methods.
const QVector<tile_opisanie> &wizard_tiles()
{
    // A local static is built once, on first use, and lives until the program ends, so the
    // returned reference stays valid. The methods are appended last, which keeps the order of
    // creation.
    static const QVector<tile_opisanie> tiles = QVector<tile_opisanie>{
        {"rw_tip_objecta_truboprovod", "rg_tip_objecta", "truboprovod",
         "Трубопровод",
         "Трубопровод",
         "img_tip_objecta", 42, 34},
        {"rw_tip_objecta_vozduhovod_pramougolniy", "rg_tip_objecta", "vozduhovod_pramougolniy",
         "Воздуховод пр.",
         "Воздуховод прямоугольный",
         "img_tip_objecta", 42, 34},
        {"rw_tip_objecta_vozduhovod_krugliy", "rg_tip_objecta", "vozduhovod_krugliy",
         "Воздуховод кр.",
         "Воздуховод круглый",
         "img_tip_objecta", 42, 34},
        {"rw_tip_objecta_rezervuar", "rg_tip_objecta", "rezervuar",
         "Резервуар",
         "Резервуар",
         "img_tip_objecta", 42, 34},
        {"rw_razmeshenie_objecta_na_ulice", "rg_razmeshenie_objecta", "na_ulice",
         "На улице",
         "На улице",
         "img_razmeshenie_objecta", 42, 34},
        {"rw_razmeshenie_objecta_v_pomeshenii", "rg_razmeshenie_objecta", "v_pomeshenii",
         "В помещении",
         "В помещении",
         "img_razmeshenie_objecta", 42, 34},
        {"rw_razmeshenie_objecta_v_kanale", "rg_razmeshenie_objecta", "v_kanale",
         "В канале",
         "В канале",
         "img_razmeshenie_objecta", 42, 34},
        {"rw_razmeshenie_objecta_v_tonnele", "rg_razmeshenie_objecta", "v_tonnele",
         "В тоннеле",
         "В тоннеле",
         "img_razmeshenie_objecta", 42, 34},
    } + plitki_metodov();
    return tiles;
}
