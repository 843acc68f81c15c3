#ifndef REPORT_FONT_WIDTHS_H
#define REPORT_FONT_WIDTHS_H

#include <QString>

// Advance widths of the report's font (Arial) for one run of characters, in 1/2048 em; 0: no glyph.
struct shirini_simvolov
{
    char16_t pervyy;
    char16_t posledniy;
    unsigned short obychniy[96];
    unsigned short jirniy[96];
};

extern const shirini_simvolov shirini_arial[];
extern const int shirini_arial_kolvo;

// Width of a text set on one line in Arial of the given size, in twips (1/20 pt). A character the table
// does not know counts one em, wider than any it knows, so that a measure errs on the wide side.
double shirina_teksta(const QString &tekst, double razmer_pt, bool jirniy);

#endif
