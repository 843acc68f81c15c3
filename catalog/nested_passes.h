#ifndef NESTED_PASSES_H
#define NESTED_PASSES_H

// The book-keeping of nested passes. Every write into an input widget starts a whole recalculation inside
// the one running (Qt emits synchronously), and every list put into a layer box starts a layer pass for the
// boxes after it. A pass that writes takes a mark first and asks afterwards whether a nested pass has run
// since: if so, the nested pass has shown the newer result, and the outer one stops rather than write its
// older one over it.

#include <QString>
#include <QStringList>
#include <QVector>

#include "catalog/layer_selection.h"

class uchet_prohodov
{
public:
    // Nested layer passes beyond this depth are refused (a last guard; normal use stays far below).
    static constexpr int sloy_max_glubina = 48;

    // ---- recalculation passes ----
    // A pass starts: it is counted at the depth now running, which it deepens by one until it ends.
    void nachalo_prohoda();
    void konec_prohoda();
    // Passes started since construction, nested ones included.
    int chislo_prohodov() const { return chislo; }
    // Passes started at this nesting depth (0: by an input or a tile, 1: nested in such a pass, ...).
    int prohody_na_glubine(int glubina) const { return po_glubine.value(glubina); }
    // The depth of the pass running now; 0 between user actions.
    int glubina_prohoda() const { return glubina; }

    // One recalculation pass for as long as it lives.
    class prohod
    {
    public:
        explicit prohod(uchet_prohodov &u) : uchet(u) { uchet.nachalo_prohoda(); }
        ~prohod() { uchet.konec_prohoda(); }
        prohod(const prohod &) = delete;
        prohod &operator=(const prohod &) = delete;

    private:
        uchet_prohodov &uchet;
    };

    // ---- layer passes: selection calls, manual passes and acting layer-box slots now running ----
    int sloy_glubina() const { return sloy; }
    // True, and said in the debug output, when no layer pass may start at the depth now running.
    bool sloy_predel() const;
    void sloy_voyti() { ++sloy; }
    void sloy_viyti() { --sloy; }
    // Selection calls and manual passes that ran to their end.
    void vibor_zavershen() { ++vibor; }
    void ruchnoy_prohod_zavershen() { ++ruchnoy; }
    int sloy_vibor_zaversheno() const { return vibor; }
    int ruchnoy_prohod_zaversheno() const { return ruchnoy; }

    // One running layer pass for as long as it lives.
    class sloy_shag
    {
    public:
        explicit sloy_shag(uchet_prohodov &u) : uchet(u) { uchet.sloy_voyti(); }
        ~sloy_shag() { uchet.sloy_viyti(); }
        sloy_shag(const sloy_shag &) = delete;
        sloy_shag &operator=(const sloy_shag &) = delete;

    private:
        uchet_prohodov &uchet;
    };

    // ---- has a nested pass run since ----
    struct metka
    {
        int prohody = 0;
        int vibor = 0;
        int ruchnoy = 0;
    };
    metka metka_seychas() const;
    // A recalculation pass started since the mark (and has ended: passes run inside the write).
    bool prohod_posle(const metka &m) const { return chislo != m.prohody; }
    // A selection call ran to its end since the mark.
    bool vibor_posle(const metka &m) const { return vibor != m.vibor; }
    // A selection call or a manual pass ran to its end since the mark.
    bool sloy_posle(const metka &m) const { return vibor != m.vibor || ruchnoy != m.ruchnoy; }

    // ---- the layer-1 line of the automatic selection ----
    // The line follows its own conductivity, so a change of line can call for the other line again. One
    // change per user action: after it the nested passes keep the new line, and so does a later pass with
    // the same inputs (an unrelated input such as a reserve factor).
    // The outermost selection of a user action starts: no line has changed in it yet.
    void nachalo_vneshnego_vibora() { liniya_smenena = false; }
    // The selection running has changed the layer-1 line.
    void otmetit_smenu_linii() { liniya_smenena = true; }
    bool liniya_izmenena() const { return liniya_smenena; }
    // The line an automatic choice from in must keep: in.ins_name_in inside a nested selection after a line
    // change of this action, or when the last decision chose that line from the same inputs; else empty.
    QString derjat_liniyu(const layers::auto_input &in) const;
    // Records the automatic decision: line chosen from in. A changed line's thickness is not known yet, so
    // no later pass counts as one with the same inputs until a pass that keeps the line records it.
    void zapomnit_liniyu(const layers::auto_input &in, const QString &liniya);

    // ---- manual mode: the texts of the six layer boxes to keep current where a rebuilt list offers them ----
    void zadat_jelaemye(const QStringList &teksty) { jelaemye = teksty; }
    // The text for box k; empty (the list's first entry) when none is wished.
    QString jelaemiy(int k) const { return jelaemye.value(k); }

private:
    int chislo = 0;
    QVector<int> po_glubine;
    int glubina = 0;
    int sloy = 0;
    int vibor = 0;
    int ruchnoy = 0;
    bool liniya_smenena = false;
    // The last automatic layer-1 decision and its inputs (only d, t_v, b and razmeshenie are compared).
    QString zamok_liniya;
    layers::auto_input zamok;
    QStringList jelaemye;
};

#endif
