#ifndef CALC_METHODS_HEAT_FLUX_H
#define CALC_METHODS_HEAT_FLUX_H

// Thickness by a heat-flux density: the normative one of the code's tables ("nptp") or one the user gives
// ("zptp"). Plain functions; the members in app/window/mainwindow_calc_methods.cpp read the form and call them.

// Which formula the heat flux enters: none (no thickness computed), the flat surface (q in W/m2) or the
// cylinder (q in W per metre of length, solved by the root search).
enum class forma_q { net, ploskaya, cilindr };

struct tolshina_po_q
{
    double result = 0;          // unrounded thickness, m
    bool predel = false;        // the root search ran out of its bracket
    forma_q forma = forma_q::net;  // formula actually used; net when no formula ran (caption stays)
};

// "nptp": the formula follows the kind of table row the normative value came from, so that a value per
// metre of pipe never enters the flat formula and one per square metre never the cylinder formula.
// iz_trubnogo_massiva: the lookup took a pipe array; iz_ploskogo_massiva: it took a flat-surface row;
// neither (no table applies, q = 0): by the geometry, flat above 1.4 m or for a rectangular duct.
forma_q forma_nptp(bool iz_trubnogo_massiva, bool iz_ploskogo_massiva, double d, bool pramougolniy_vozduhovod);

// "zptp": flat at d >= 2 m, cylinder for 0 < d < 2 m, none otherwise.
forma_q forma_zptp(double d);

// The thickness for heat flux q (magnitude; its sign follows t_v - t_n) through insulation of conductivity
// lambda_iz on an object of diameter d (m) with outer heat-transfer coefficient alpha_n, by the formula forma.
// Equal temperatures give 0 before any division (forma net).
tolshina_po_q tolshina_po_plotnosti_potoka(double t_v, double t_n, double q, double d, double alpha_n,
                                          double lambda_iz, forma_q forma);

#endif
