#include <QtTest>

#include <functional>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "report/accessories.h"
#include "report/summary.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static const ins_structure &layer(MainWindow &w, int k)
    {
        return k == 0 ? w.ins_vnutrenniy_sloy_global : k == 1 ? w.ins_sredniy_sloy_global : w.ins_narujniy_sloy_global;
    }
    static QString tip_objecta(MainWindow &w) { return w.tip_objecta; }
    static QString pokritie(MainWindow &w) { return w.pokritie; }
    static double l_truboprovoda(MainWindow &w) { return w.l_truboprovoda; }
    static double h_vp(MainWindow &w) { return w.h_vozduhovod_pramougolniy; }
    static double b_vp(MainWindow &w) { return w.b_vozduhovod_pramougolniy; }
    static double l_vp(MainWindow &w) { return w.l_vozduhovod_pramougolniy; }
    static double d_rez(MainWindow &w) { return w.d_rezervuar; }
    static double h_rez(MainWindow &w) { return w.h_rezervuar; }
    static QString itogi_html(MainWindow &w) { return html_iz_strok(w.itogi_stroki); }
};
using A = MainWindowAccess;
using namespace window_test;

// The accessory fields of the window follow its layers and inputs.

namespace {

// What the accessory calculation must have seen: the window's fields, boxes and layer records.
aksessuary_vhod vhod_okna(MainWindow &w)
{
    aksessuary_vhod v;
    v.geometriya.tip_objecta = A::tip_objecta(w);
    v.geometriya.l_truboprovoda = A::l_truboprovoda(w);
    v.geometriya.h_vozduhovod_pramougolniy = A::h_vp(w);
    v.geometriya.b_vozduhovod_pramougolniy = A::b_vp(w);
    v.geometriya.l_vozduhovod_pramougolniy = A::l_vp(w);
    v.geometriya.d_rezervuar = A::d_rez(w);
    v.geometriya.h_rezervuar = A::h_rez(w);
    v.nastroyki = accessory_options(w);
    for (int k = 0; k < 3; ++k)
        v.sloi[k] = A::layer(w, k);
    return v;
}

QString tekst(MainWindow &w, const char *name)
{
    return widget<QLineEdit>(w, name)->text();
}

// Shows the window, picks the outdoor pipeline's zptp method and returns the summary pane; null if the window
// was never exposed.
QTextEdit *pole_itogov_zptp(MainWindow &w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return nullptr;
    choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    return widget<QTextEdit>(w, "rezultati_raschetov_total");
}

} // namespace

class tst_accessories_window : public QObject
{
    Q_OBJECT
private slots:
    // Through the window: after each recalculation the four fields and the summary hold the quantities of
    // the layers the window chose, and each accessory input starts a recalculation.
    void window_fields_follow_layers_and_inputs_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        QTest::newRow("pipe indoors") << "truboprovod" << "v_pomeshenii" << "nptp";
        QTest::newRow("pipe outdoors") << "truboprovod" << "na_ulice" << "zptp";
        QTest::newRow("rectangular duct") << "vozduhovod_pramougolniy" << "v_pomeshenii" << "nptp";
        QTest::newRow("round duct") << "vozduhovod_krugliy" << "v_pomeshenii" << "pkvvp";
        QTest::newRow("tank") << "rezervuar" << "v_pomeshenii" << "zvonve";
    }

    void window_fields_follow_layers_and_inputs()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        MainWindow w;
        choose(w, object, placement, method);

        aksessuary_itog r;
        auto check = [&](const char *step) {
            r = raschet_aksessuarov_itog(vhod_okna(w));
            QVERIFY2(!A::layer(w, 0).ins_name.isEmpty(), step);
            QCOMPARE(tekst(w, "rashod_kley"), QString::number(r.kley) + QStringLiteral(" л"));
            QCOMPARE(tekst(w, "rashod_lenta"), QString::number(r.lenta) + QStringLiteral(" м"));
            QCOMPARE(tekst(w, "rashod_klipsi"), QString::number(r.klipsi) + QStringLiteral(" шт."));
            QString pokritie;
            if (tekst_rashoda_pokritija(A::pokritie(w), r, &pokritie))
                QCOMPARE(tekst(w, "rashod_pokritija"), pokritie);
            for (int k = 0; k < 3; ++k)
                QCOMPARE(A::layer(w, k).ins_tiporazmer_v_mm, tiporazmer_v_mm(A::layer(w, k)));
            const QString pane = widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText();
            QVERIFY2(pane.contains(QStringLiteral("Клипсы: ") + QString::number(r.klipsi) + QStringLiteral(" шт.")), step);
            QVERIFY2(pane.contains(QStringLiteral("Внутренний слой: ") + A::layer(w, 0).ins_name), step);
        };
        check("after the method tile");
        QVERIFY(!QTest::currentTestFailed());
        const aksessuary_itog pered = r;
        QVERIFY(pered.klipsi > 0);

        widget<QAbstractButton>(w, "chb_klipsi_ispolzovat")->click();
        check("clips off");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(tekst(w, "rashod_klipsi"), QStringLiteral("0 шт."));

        widget<QAbstractButton>(w, "chb_kley_ploshad")->click();
        check("glue by area");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(r.kley > pered.kley);

        widget<QAbstractButton>(w, "chb_lenta_poper")->click();
        check("transverse tape off");
        QVERIFY(!QTest::currentTestFailed());
        widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setValue(1.5);
        check("accessory factor 1.5");
        QVERIFY(!QTest::currentTestFailed());
        widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->setValue(1.25);
        check("cladding factor 1.25");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText().contains(
            QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: 1.25")));
    }

    // The summary pane after an action whose passes build the summary it already shows: a text the user typed
    // there, or undid, is replaced, and the cursor and the view go back to the start as after any summary.
    void summary_pane_after_an_unchanged_summary_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("typed") << "typed";
        QTest::newRow("typed and undone") << "undone";
        QTest::newRow("selected and scrolled") << "selected";
    }
    void summary_pane_after_an_unchanged_summary()
    {
        QFETCH(QString, user);
        MainWindow w;
        auto *pane = pole_itogov_zptp(w);
        QVERIFY(pane);
        const QString shown = pane->toHtml();

        QTextCursor c(pane->document());
        c.setPosition(5);
        if (user == QLatin1String("selected")) {
            c.setPosition(40, QTextCursor::KeepAnchor);
            pane->setTextCursor(c);
            pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        } else {
            pane->setTextCursor(c);
            pane->insertPlainText(QStringLiteral("X"));
            if (user == QLatin1String("undone"))
                pane->document()->undo();
        }
        // The wind radio button already checked: a pass with the same inputs.
        click_button(widget<QAbstractButton>(w, "rb_sk_vetra_na_zptp"));

        QCOMPARE(pane->toHtml(), shown);
        QVERIFY(!pane->document()->isModified());
        QVERIFY(!pane->document()->isUndoAvailable());
        QVERIFY(!pane->document()->isRedoAvailable());
        QCOMPARE(pane->textCursor().position(), 0);
        QVERIFY(!pane->textCursor().hasSelection());
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QCOMPARE(pane->horizontalScrollBar()->value(), 0);
    }

    // However the pane got its text (paragraphs rewritten in place, or the whole HTML written), it holds
    // exactly what writing the summary afresh gives: the same HTML, no undo, not modified, cursor and view at
    // the start. Actions: edits that change the thickness, edits that change the number of layers, picks of a
    // line and a size by hand, and text typed (and undone) in the pane itself.
    void summary_pane_equals_a_fresh_summary_data()
    {
        QTest::addColumn<QString>("user");   // what the user does in the pane before each action
        QTest::newRow("nothing") << "";
        QTest::newRow("typed") << "typed";
        QTest::newRow("typed and undone") << "undone";
    }
    void summary_pane_equals_a_fresh_summary()
    {
        QFETCH(QString, user);
        MainWindow w;
        auto *pane = pole_itogov_zptp(w);
        QVERIFY(pane);
        auto *t_v = widget<QDoubleSpinBox>(w, "t_v_zptp");
        auto *q = widget<QDoubleSpinBox>(w, "q_zptp");

        const auto check = [&](const QString &step) {
            QTextEdit fresh;
            fresh.document()->setDefaultFont(pane->document()->defaultFont());
            fresh.setHtml(A::itogi_html(w));
            QVERIFY2(pane->toHtml() == fresh.toHtml(), qPrintable(step));
            QVERIFY2(!pane->document()->isModified(), qPrintable(step));
            QVERIFY2(!pane->document()->isUndoAvailable(), qPrintable(step));
            QVERIFY2(!pane->document()->isRedoAvailable(), qPrintable(step));
            QVERIFY2(pane->textCursor().position() == 0 && !pane->textCursor().hasSelection(), qPrintable(step));
            QVERIFY2(pane->verticalScrollBar()->value() == 0, qPrintable(step));
        };
        int in_place = 0, grew_in_place = 0, shrank_in_place = 0;
        QSet<int> block_counts;
        const auto act = [&](const QString &step, bool changes, const std::function<void()> &action) {
            QTextCursor c(pane->document());
            if (!user.isEmpty()) {
                c.setPosition(7);
                pane->setTextCursor(c);
                pane->insertPlainText(QStringLiteral("<b>X</b>"));
                if (user == QLatin1String("undone"))
                    pane->document()->undo();
            }
            // A mark on the first paragraph survives only where the paragraphs were rewritten in place.
            pane->document()->firstBlock().setUserState(7);
            const int blocks_before = pane->document()->blockCount();
            const QString before = A::itogi_html(w);
            action();
            if (changes)
                QVERIFY2(A::itogi_html(w) != before, qPrintable(step + QStringLiteral(": the summary changes")));
            const bool kept = pane->document()->firstBlock().userState() == 7;
            in_place += kept;
            const int blocks_after = pane->document()->blockCount();
            grew_in_place += kept && blocks_after > blocks_before;
            shrank_in_place += kept && blocks_after < blocks_before;
            if (user.isEmpty() && blocks_after != blocks_before)   // a layer's line came or went in place
                QVERIFY2(kept, qPrintable(step + QStringLiteral(": another number of paragraphs in place")));
            pane->document()->firstBlock().setUserState(-1);
            block_counts.insert(pane->document()->blockCount());
            check(step);
        };
        check(QStringLiteral("start"));
        const double flows[] = {10, 3, 40, 2, 15, 1};
        for (double f : flows) {
            act(QStringLiteral("q ") + QString::number(f), true, [&] { q->setValue(f); });
            act(QStringLiteral("t_v"), false, [&] { t_v->setValue(t_v->value() == 80 ? 150 : 80); });
        }
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        check(QStringLiteral("manual"));
        for (int k : {0, 1, 1, 0}) {
            QComboBox *box = layer_box(w, k);
            QVERIFY(box->count() > 1);
            act(QStringLiteral("pick ") + QString::number(k), true,
                [&] { box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0); });
        }

        QVERIFY2(block_counts.size() > 1, "the number of paragraphs changes along the way");
        if (user.isEmpty()) {
            QVERIFY(in_place > 0);   // the thickness edits rewrite only their paragraphs
            QVERIFY(grew_in_place > 0 && shrank_in_place > 0);   // and layer lines come and go in place
        } else
            QCOMPARE(in_place, 0);   // text typed in the pane, or undone, is replaced as a whole
    }

    // A line or size picked by hand runs its passes outside any recalculation: the pane shows the pick at once.
    void summary_pane_after_a_manual_pick()
    {
        MainWindow w;
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(10);
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        for (int k : {0, 1}) {
            QComboBox *box = layer_box(w, k);
            QVERIFY(box->count() > 1);
            box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
            const ins_structure &sloy = A::layer(w, 0);
            QCOMPARE(k == 0 ? sloy.ins_name
                            : sloy.ins_tiporazmer_v_mm + QStringLiteral(" (") + sloy.ins_tiporazmer + QLatin1Char(')'),
                     box->currentText());
            const QString pane = widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText();
            QVERIFY2(pane.contains(QStringLiteral("Внутренний слой: ") + sloy.ins_name + QLatin1Char(' ')
                                   + sloy.ins_tiporazmer + QStringLiteral(" (") + sloy.ins_tiporazmer_v_mm
                                   + QStringLiteral(" мм)")),
                     qPrintable(pane));
        }
    }
};

QTEST_MAIN(tst_accessories_window)
#include "tst_accessories_window.moc"
