#ifndef REPORT_SUMMARY_H
#define REPORT_SUMMARY_H

#include <QString>

#include "catalog/ins_structure.h"

// The rich-text result summary shown under the results page, built from plain values.

// Size of a layer in millimetres: "25x57" for a tube (thickness x inner diameter), "25" for a sheet,
// "0" for a cleared layer.
QString tiporazmer_v_mm(const ins_structure &sloy);

struct itogi_vhod
{
    QString tolshina_text;          // the required thickness as the method wrote it (number or over-limit text)
    double kt_zapasa_ti_pokr = 1;   // Kc
    double kt_zapasa_akses = 1;     // Ka
    ins_structure sloi[3];          // inner, middle, outer, with their size texts in millimetres
    QString rashod_sloev[3];        // consumption texts of the three layers
    QString pokritie_text;          // current text of the cover combo box
    QString rashod_pokritija;       // text of the cover quantity field
    QString rashod_kley_text;
    double kley = 0;
    QString rashod_lenta_text;
    double lenta = 0;
    double klipsi = 0;
};

// The whole summary document. Every text that comes from the form is HTML-escaped: the boxes are
// editable and a typed "<" must show as itself.
QString html_itogov(const itogi_vhod &vhod);

#endif
