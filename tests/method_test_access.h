#pragma once

// The window's method members and the codes they read, for the tests that run one method directly on a
// window whose inputs they have set.

#include "mainwindow.h"

struct MainWindowAccess
{
    // Object, placement and method codes as the wizard leaves them, with the product line the pure
    // cases assume.
    static void kody(MainWindow &w, const QString &obj, const QString &razm, const QString &metod)
    {
        w.tip_objecta = obj;
        w.razmeshenie_objecta = razm;
        w.tip_rascheta = metod;
        w.ins_name = QStringLiteral("Corvana R1");
    }
    // Each method once, with layer selection off.
    static void pkvvp(MainWindow &w) { w.pkvvp(false); }
    static void ztnp(MainWindow &w) { w.ztnp(false); }
    static void zsptv(MainWindow &w) { w.zsptv(false); }
    static void zvonve(MainWindow &w) { w.zvonve(false); }
    static void zvpdvtz(MainWindow &w) { w.zvpdvtz(false); }
    static void pkvvpo(MainWindow &w) { w.pkvvpo(false); }
    static double t_v_global(MainWindow &w) { return w.t_v_global; }
};
