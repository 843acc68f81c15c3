#ifndef WINDOW_SIZING_H
#define WINDOW_SIZING_H

#include <QString>

// What the window does with its size on a screen of a given logical resolution.
enum class okno_po_dpi {
    ostavit,            // keep the form's size and minimum size
    razmer_1200x700,    // resize to 1200 x 700, keep the form's minimum size
    minimum_1200x700    // minimum size 1200 x 700, which also makes the window that large
};

// scale = dpi / 96; from 1.5 up the minimum grows, from 1.25 up the size grows, below that nothing changes.
double masshtab_ekrana(double logical_dpi);
okno_po_dpi pravilo_okna_po_masshtabu(double scale);

// Size the window takes under the rules above: width and height, pixels.
constexpr int shirina_okna_po_dpi = 1200;
constexpr int vysota_okna_po_dpi = 700;

// Picture tier of the object drawings for a window of the given size against the reference size:
// "_300" from 1.4 times the reference in both directions, "_200" from 1.2, "_100" from 1, and the empty text
// (change nothing) when the window is smaller than the reference in either direction.
QString tier_kartinok(double height, double width, double ref_height, double ref_width);

// Resource path of an object drawing in a tier, for a base name such as "img_truboprovod".
QString put_kartinki_objecta(const QString &base_name, const QString &tier);

#endif
