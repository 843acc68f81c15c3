#ifndef WIZARD_RULES_H
#define WIZARD_RULES_H

#include <QString>
#include <QStringList>
#include <QVector>

// Plain rules of the selection wizard and of the page switching: which tiles exist, which placements and
// methods each choice offers, which page shows a code, and what the location field shows. No widgets here.

// Group names of the three tile groups.
QString gruppa_tip_objecta();
QString gruppa_razmeshenie_objecta();
QString gruppa_tip_rascheta();

// One selection tile as the wizard creates it.
struct tile_opisanie
{
    QString obj_name;  // the tile's object name, by which the wizard finds it
    QString group;
    QString code;      // the choice code that the tile reports
    QString caption;   // text under the picture; empty for method tiles
    QString rusname;   // display name; for method tiles also the tool tip
    QString folder;    // resource folder of its pictures below ":/images/"
    int icon_w;        // picture size, pixels
    int icon_h;

    // Paths below ":/images/" of the normal (white or grey) and the hover (blue and green) picture.
    QString normal_path() const;
    QString hover_path() const;
};

// All sixteen tiles in their order of creation: four object types, four placements, eight methods.
const QVector<tile_opisanie> &wizard_tiles();
// The tiles of one group, in order of creation.
QVector<tile_opisanie> wizard_tiles_of_group(const QString &group);
// Object name of the tile of a group with the given code ("rw_tip_rascheta_nptp"), empty for an unknown code.
QString tile_obj_name(const QString &group, const QString &code);

// Placement codes that an object type offers, in the order the wizard enables them; none for an unknown type.
QStringList razmeshenie_dla_tipa_objecta(const QString &tip_objecta);
// Method codes that an object type in a placement offers, in the order the wizard enables them;
// none for any pair that is not offered.
QStringList rascheti_dla_tipa_i_razmesheniya(const QString &tip_objecta, const QString &razmeshenie_objecta);

// Texts that the wizard writes into the location field.
QString tekst_vyberite_razmeshenie();
QString tekst_ne_primenimo();

// The remembered location after a placement tile is clicked: the field's text replaces it only when a location
// is remembered at all and the field shows neither of the wizard's own texts.
QString zapomnennoe_mestopolojenie(const QString &zapomnennoe, const QString &tekst_polya);

// What a placement does to the location field: outdoors and in a channel the field is open and shows the
// remembered location; indoors and in a tunnel it is closed and reads "not applicable".
struct pole_mestopolojeniya
{
    bool izmenit = false;  // false: the placement code is unknown and the field is left alone
    bool enabled = false;
    QString text;
};
pole_mestopolojeniya pole_dla_razmesheniya(const QString &razmeshenie_objecta, const QString &zapomnennoe);

// The location the report names: outdoors and in a channel the settlement whose climate is in use, whatever
// the field shows at the press; indoors and in a tunnel "not applicable"; for an unknown placement the
// field's text.
QString mestopolojenie_v_otchete(const QString &razmeshenie_objecta, const QString &mestopolojenie,
                                 const QString &tekst_polya);

// Object codes in the page order of the geometry page stack (the method table gives the methods' order).
QStringList kody_tip_objecta();
// Page index of a method code or of an object-type code; -1 for any other text, the empty one among them.
int index_stranicy_rascheta(const QString &tip_rascheta);
int index_stranicy_objecta(const QString &tip_objecta);

// Caption of the orientation row for an object type; empty for any other text.
QString zagolovok_raspolojeniya(const QString &tip_objecta);

#endif
