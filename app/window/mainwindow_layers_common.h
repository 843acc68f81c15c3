#ifndef MAINWINDOW_LAYERS_COMMON_H
#define MAINWINDOW_LAYERS_COMMON_H

// Helpers shared by the layer selection members (catalog/mainwindow_layers*.cpp).

#include <QComboBox>
#include <QDebug>
#include <QObject>
#include <QStringList>

// Layer box k, found by its object name: 0 and 1 the name and size box of layer 1, 2 and 3 of layer 2,
// 4 and 5 of layer 3.
inline QComboBox *sloy_box(const QObject *window, int k)
{
    static const char *const names[6] = {
        "cmbx_ins_vnutrenniy_sloy_name", "cmbx_ins_vnutrenniy_sloy_tiporazmer",
        "cmbx_ins_sredniy_sloy_name",    "cmbx_ins_sredniy_sloy_tiporazmer",
        "cmbx_ins_narujniy_sloy_name",   "cmbx_ins_narujniy_sloy_tiporazmer",
    };
    return window->findChild<QComboBox *>(QLatin1String(names[k]));
}

// Empties the name and size box of layer 0, 1 or 2 and takes them from the user.
inline void sloy_ochistit(const QObject *window, int layer)
{
    for (int k : {2 * layer, 2 * layer + 1}) {
        sloy_box(window, k)->clear();
        sloy_box(window, k)->setEnabled(false);
    }
}

// True, and said in the debug output, when no layer pass may start at this nesting depth.
inline bool sloy_glubina_predel(int glubina, int max_glubina)
{
    if (glubina < max_glubina)
        return false;
    qDebug().noquote() << "sloy_glubina: " << glubina;
    return true;
}

// Counts one more running layer pass for as long as it lives.
struct sloy_glubina_guard
{
    explicit sloy_glubina_guard(int &glubina) : g(glubina) { ++g; }
    ~sloy_glubina_guard() { --g; }
    sloy_glubina_guard(const sloy_glubina_guard &) = delete;
    sloy_glubina_guard &operator=(const sloy_glubina_guard &) = delete;
    int &g;
};

#endif
