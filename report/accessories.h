#ifndef REPORT_ACCESSORIES_H
#define REPORT_ACCESSORIES_H

#include <QString>
#include <QStringList>

#include "calc/geometry.h"
#include "catalog/ins_structure.h"

// Accessory quantities (glue, tape, clips, paint, cladding) for the chosen insulation layers.
// Plain values in, plain values out: no widget is touched here. All lengths in metres.

// The accessory options of the results page: the two reserve factors and the six check boxes, with the
// values the form starts with. The calculation, the summary and the report all read them.
struct aksessuary_nastroyki
{
    double kt_zapasa_akses = 1;          // Ka: glue, tape, clips and paint
    double kt_zapasa_ti_pokr = 1;        // Kc: cladding
    bool kley_ploshad = false;
    bool kley_prod = true;
    bool kley_poper = true;
    bool lenta_prod = true;
    bool lenta_poper = true;
    bool klipsi_ispolzovat = true;
};

// What the accessory calculation reads: the object, the options and the three layer records.
struct aksessuary_vhod
{
    geometriya_obekta geometriya;
    aksessuary_nastroyki nastroyki;
    ins_structure sloi[3];               // inner, middle, outer
};

// The unrounded parts, summed over the present layers (paint and cladding: the last present layer).
struct aksessuary_chasti
{
    double rashod_kley_ploshad = 0;
    double rashod_kley_prodolniy = 0;
    double rashod_kley_poperechniy = 0;
    double rashod_lenta_prodolniy = 0;
    double rashod_lenta_poperechniy = 0;
    double rashod_klipsi = 0;
    double rashod_kraska = 0;
    double rashod_pokritie = 0;
};

// Rounded quantities and the texts that describe which seams are glued and taped.
struct aksessuary_itog
{
    aksessuary_chasti chasti;
    double kley = 0;              // litres, tenths
    QString rashod_kley_text;     // e.g. " продольные швы + поперечные швы"
    double lenta = 0;             // whole metres
    QString rashod_lenta_text;
    double klipsi = 0;            // count
    double kraska = 0;            // litres, tenths, with Ka
    double pokritie = 0;          // square metres, tenths, with Kc
};

// Rounds up to a whole number. A value that lies within binary noise of a whole number (700 × 1.1 gives
// 770.0000000000001) is that whole number, so no unit is gained from the noise.
double okruglenie_vverh(double x);
// The same to tenths.
double okruglenie_vverh_do_desyatyh(double x);

// What is glued or taped, as checked: "по площади" (glue only), "продольные швы", "поперечные швы", in
// this order. The summary and the report name the seams with these words.
QStringList nazvaniya_shvov(bool po_ploshadi, bool prod, bool poper);

// A layer takes part in the quantities when it has a product line and lies on something:
// for pipes and round ducts its diameter, for rectangular ducts and tanks its thickness.
bool sloy_prisutstvuet(const QString &tip_objecta, const ins_structure &sloy);

aksessuary_chasti raschet_chastey_aksessuarov(const aksessuary_vhod &vhod);
aksessuary_itog raschet_aksessuarov_itog(const aksessuary_vhod &vhod);

// Text of the cover quantity for the cover code. Returns false (and leaves *text alone) for a code the
// calculation does not know: the field then keeps its previous text.
bool tekst_rashoda_pokritija(const QString &pokritie, const aksessuary_itog &itog, QString *text);

#endif
