/*
 * Turns a screen's logical resolution into a scale and a window rule, and a window's size into the
 * suffix that picks the drawings' resource files.
 */
#include "shell/window_sizing.h"

double masshtab_ekrana(double logical_dpi)
{
    return logical_dpi / 96.0;
}

okno_po_dpi pravilo_okna_po_masshtabu(double scale)
{
    // Tested from the larger limit down, as 1.5 also passes the 1.25 test: 144 dpi gives 1.5 and
    // the minimum size.
    if (scale >= 1.5)
        return okno_po_dpi::minimum_1200x700;
    if (scale >= 1.25)
        return okno_po_dpi::razmer_1200x700;
    return okno_po_dpi::ostavit;
}

QString tier_kartinok(double height, double width, double ref_height, double ref_width)
{
    const double h = height / ref_height;
    const double w = width / ref_width;
    // The comparisons include equality: exactly 1.4 times the reference already gets the largest pictures.
    if (h >= 1.4 && w >= 1.4)
        return QStringLiteral("_300");
    if (h >= 1.2 && w >= 1.2)
        return QStringLiteral("_200");
    if (h >= 1 && w >= 1)
        return QStringLiteral("_100");
    return QString();
}

QString put_kartinki_objecta(const QString &base_name, const QString &tier)
{
    return QStringLiteral(":/images/img_object/") + base_name + tier + QStringLiteral(".png");
}
