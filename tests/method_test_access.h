#pragma once

// The window's method members and the codes they read, for the tests that run one method directly on a
// window whose inputs they have set; and what the method tests share to set those inputs.

#include "app/window/mainwindow.h"
#include "method_test_results.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QList>
#include <QPair>
#include <QSpinBox>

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
    static QString tip_rascheta(MainWindow &w) { return w.tip_rascheta; }
};

namespace method_test {

// "СП" boxes of the method's page off: the user's ambient temperature and coefficient count.
inline void bez_sp(MainWindow &w, const QString &metod)
{
    window_test::widget<QCheckBox>(w, "chb_sp_t_n_" + metod)->setChecked(false);
    window_test::widget<QCheckBox>(w, "chb_sp_alpha_n_" + metod)->setChecked(false);
}

// Writes the values (widget name -> number) in order, as a user types them; every write may run a pass.
inline void vvesti(MainWindow &w, const QList<QPair<QString, double>> &znacheniya)
{
    for (const auto &z : znacheniya) {
        if (QSpinBox *s = w.findChild<QSpinBox *>(z.first))
            s->setValue(int(z.second));
        else
            window_test::widget<QDoubleSpinBox>(w, z.first)->setValue(z.second);
    }
}

} // namespace method_test
