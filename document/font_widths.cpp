/*
 * Adds up glyph advances from the Arial table as whole 1/2048 em units and converts the sum to
 * twips only once, so no rounding builds up along the text.
 */
#include "document/font_widths.h"

namespace {

const int em = 2048;

int shirina_simvola(char16_t c, bool jirniy)
{
    for (int i = 0; i < shirini_arial_kolvo; ++i) {
        const shirini_simvolov &r = shirini_arial[i];
        if (c < r.pervyy || c > r.posledniy)
            continue;
        const int w = jirniy ? r.jirniy[c - r.pervyy] : r.obychniy[c - r.pervyy];
        return w > 0 ? w : em;
    }
    return em;
}

} // namespace

double shirina_teksta(const QString &tekst, double razmer_pt, bool jirniy)
{
    long long edinici = 0;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // A character outside the basic plane is one glyph written as two units.
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
            ++i;
        edinici += shirina_simvola(c.unicode(), jirniy);
    }
    // For example, 1024 units at 10 pt give 0.5 * 10 * 20 = 100 twips.
    return double(edinici) / em * razmer_pt * 20;
}
