#ifndef INS_STRUCTURE_H
#define INS_STRUCTURE_H

#include <QString>

// One chosen insulation layer. Lengths in metres.
struct ins_structure
{
    double ins_tolshina = 0;
    double ins_diametr = 0;
    double ins_diametr_dla_rascheta = 0;
    double ins_diametr_narujniy_dla_rascheta = 0;
    QString ins_tip;            // "trubki" (tube) or "listi" (sheet)
    QString ins_name;           // product line
    QString ins_tiporazmer;     // size code
    QString ins_tiporazmer_v_mm;
    bool ins_finded = false;
    double ins_tolshina_m1 = 0;
    double ins_diametr_m1 = 0;
    QString ins_tiporazmer_m1;
    double ins_tolshina_m2 = 0;
    double ins_diametr_m2 = 0;
    QString ins_tiporazmer_m2;

    void clear() { *this = ins_structure(); }
};

#endif
