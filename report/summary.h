#ifndef REPORT_SUMMARY_H
#define REPORT_SUMMARY_H

#include <QString>
#include <QVector>

#include "catalog/ins_structure.h"
#include "report/accessories.h"

// The rich-text result summary shown under the results page, built from plain values.

// Size of a layer in millimetres: "25x57" for a tube (thickness x inner diameter), "25" for a sheet,
// "0" for a cleared layer.
QString tiporazmer_v_mm(const ins_structure &sloy);

// Name of layer k (0 inner, 1 middle, 2 outer) as the summary and the report print it.
QString podpis_sloya(int k);

// What the results page holds once a recalculation has filled it: the summary prints it with the
// accessory quantities, the report with the accessory fields' texts.
struct stranica_rezultatov
{
    QString tolshina_text;          // the required thickness as the method wrote it (number or over-limit text)
    aksessuary_nastroyki nastroyki;
    ins_structure sloi[3];          // inner, middle, outer, with their size texts in millimetres
    QString rashod_sloev[3];        // consumption texts of the three layers
    QString pokritie_text;          // current text of the cover combo box
    QString rashod_pokritija;       // text of the cover quantity field
};

// A paragraph of the summary as the field holds it once its HTML is read: the plain text (a "<br>" in it is
// QChar::LineSeparator, escaped characters are themselves) and whether it is a bold heading.
struct stroka_itogov
{
    QString text;
    bool zhirnaya = false;
    bool operator==(const stroka_itogov &o) const { return zhirnaya == o.zhirnaya && text == o.text; }
    bool operator!=(const stroka_itogov &o) const { return !(*this == o); }
};

// The summary's paragraphs in order.
QVector<stroka_itogov> stroki_itogov(const stranica_rezultatov &stranica, const aksessuary_itog &itog);

// The summary document that holds these paragraphs. Every text that comes from the form is HTML-escaped: the
// boxes are editable and a typed "<" must show as itself.
QString html_iz_strok(const QVector<stroka_itogov> &stroki);

// The whole summary document: the document of its paragraphs.
QString html_itogov(const stranica_rezultatov &stranica, const aksessuary_itog &itog);

#endif
