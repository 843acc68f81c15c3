// The book-keeping of nested passes: pass counts by depth, the depth bound of layer passes, the marks that
// tell a pass whether a nested one has run to its end during its write, and the lock of the layer-1 line.

#include <QtTest>

#include <cmath>

#include "catalog/nested_passes.h"

namespace {

layers::auto_input vhod(const QString &liniya, double d, double t_v, double b, const QString &razmeshenie)
{
    layers::auto_input in;
    in.ins_name_in = liniya;
    in.d = d;
    in.t_v = t_v;
    in.b = b;
    in.razmeshenie = razmeshenie;
    return in;
}

const QString R1 = QStringLiteral("Corvana R1");
const QString L1 = QStringLiteral("Corvana L1");
const QString ULICA = QStringLiteral("na_ulice");
const QString POMESHENIE = QStringLiteral("v_pomeshenii");

} // namespace

class tst_nested_passes : public QObject
{
    Q_OBJECT

private slots:
    void passes_are_counted_by_depth();
    void layer_depth_is_bounded();
    void mark_sees_what_ran_since_data();
    void mark_sees_what_ran_since();
    void line_lock_data();
    void line_lock();
    void line_change_is_kept_inside_one_action();
    void changed_line_is_locked_once_its_thickness_is_known();
    void wished_texts();
};

void tst_nested_passes::passes_are_counted_by_depth()
{
    uchet_prohodov u;
    QCOMPARE(u.chislo_prohodov(), 0);
    QCOMPARE(u.glubina_prohoda(), 0);
    QCOMPARE(u.prohody_na_glubine(0), 0);
    {
        // An input starts a pass; two of its writes nest one pass each, the second of which nests one more.
        const uchet_prohodov::prohod vneshniy(u);
        QCOMPARE(u.glubina_prohoda(), 1);
        { const uchet_prohodov::prohod vlojenniy(u); }
        {
            const uchet_prohodov::prohod vlojenniy(u);
            QCOMPARE(u.glubina_prohoda(), 2);
            { const uchet_prohodov::prohod glubje(u); QCOMPARE(u.glubina_prohoda(), 3); }
        }
    }
    { const uchet_prohodov::prohod vtoroy(u); }
    QCOMPARE(u.chislo_prohodov(), 5);
    QCOMPARE(u.glubina_prohoda(), 0);
    QCOMPARE(u.prohody_na_glubine(0), 2);
    QCOMPARE(u.prohody_na_glubine(1), 2);
    QCOMPARE(u.prohody_na_glubine(2), 1);
    QCOMPARE(u.prohody_na_glubine(3), 0);
    QCOMPARE(u.prohody_na_glubine(-1), 0);
}

void tst_nested_passes::layer_depth_is_bounded()
{
    uchet_prohodov u;
    QCOMPARE(uchet_prohodov::sloy_max_glubina, 48);
    {
        const uchet_prohodov::sloy_shag shag(u);
        QCOMPARE(u.sloy_glubina(), 1);
        QVERIFY(!u.sloy_predel());
    }
    QCOMPARE(u.sloy_glubina(), 0);

    // One below the bound a pass may still start, and says nothing; at the bound none may, and it is said.
    for (int i = 0; i < uchet_prohodov::sloy_max_glubina - 1; ++i)
        u.sloy_voyti();
    QVERIFY(!u.sloy_predel());
    const uchet_prohodov::sloy_shag posledniy(u);
    QTest::ignoreMessage(QtDebugMsg, "sloy_glubina:  48");
    QVERIFY(u.sloy_predel());
    u.sloy_voyti();
    QTest::ignoreMessage(QtDebugMsg, "sloy_glubina:  49");
    QVERIFY(u.sloy_predel());
    u.sloy_viyti();
    QCOMPARE(u.sloy_glubina(), uchet_prohodov::sloy_max_glubina);
    // The counts of finished passes are no depth.
    u.vibor_zavershen();
    u.ruchnoy_prohod_zavershen();
    QCOMPARE(u.sloy_glubina(), uchet_prohodov::sloy_max_glubina);
}

void tst_nested_passes::mark_sees_what_ran_since_data()
{
    QTest::addColumn<QString>("run");        // what happens after the mark: p pass, v selection, r manual, s layer step
    QTest::addColumn<bool>("prohod");
    QTest::addColumn<bool>("vibor");
    QTest::addColumn<bool>("sloy");

    QTest::newRow("nothing") << "" << false << false << false;
    QTest::newRow("a recalculation pass") << "p" << true << false << false;
    QTest::newRow("a selection call finished") << "v" << false << true << true;
    QTest::newRow("a manual pass finished") << "r" << false << false << true;
    QTest::newRow("a layer pass started, not finished") << "s" << false << false << false;
    QTest::newRow("all of them") << "psvr" << true << true << true;
}

void tst_nested_passes::mark_sees_what_ran_since()
{
    QFETCH(QString, run);
    QFETCH(bool, prohod);
    QFETCH(bool, vibor);
    QFETCH(bool, sloy);

    uchet_prohodov u;
    // Earlier activity of every kind is before the mark and does not count.
    { const uchet_prohodov::prohod p(u); }
    u.vibor_zavershen();
    u.ruchnoy_prohod_zavershen();
    const uchet_prohodov::metka m = u.metka_seychas();
    QVERIFY(!u.prohod_posle(m) && !u.vibor_posle(m) && !u.sloy_posle(m));

    for (const QChar c : run) {
        if (c == QLatin1Char('p')) {
            const uchet_prohodov::prohod p(u);
        } else if (c == QLatin1Char('v')) {
            u.vibor_zavershen();
        } else if (c == QLatin1Char('r')) {
            u.ruchnoy_prohod_zavershen();
        } else {
            u.sloy_voyti();
        }
    }
    QCOMPARE(u.prohod_posle(m), prohod);
    QCOMPARE(u.vibor_posle(m), vibor);
    QCOMPARE(u.sloy_posle(m), sloy);
}

void tst_nested_passes::line_lock_data()
{
    QTest::addColumn<QString>("zapisano");   // the line the last decision chose (from the inputs of row 1)
    QTest::addColumn<QString>("liniya");     // the line now in use
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("t_v");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("razmeshenie");
    QTest::addColumn<QString>("derjat");

    // Last decision: R1 kept from d 0.057 m, 90 °C, b 0.0231 m, outdoors.
    QTest::newRow("same inputs, same line") << R1 << R1 << 0.057 << 90.0 << 0.0231 << ULICA << R1;
    QTest::newRow("diameter within half a micrometre") << R1 << R1 << 0.0570004 << 90.0 << 0.0231 << ULICA << R1;
    QTest::newRow("diameter one micrometre off") << R1 << R1 << 0.057001 << 90.0 << 0.0231 << ULICA << QString();
    QTest::newRow("thickness within the tenth of a mm") << R1 << R1 << 0.057 << 90.0 << 0.02314 << ULICA << R1;
    QTest::newRow("thickness a tenth of a mm off") << R1 << R1 << 0.057 << 90.0 << 0.0232 << ULICA << QString();
    QTest::newRow("other temperature") << R1 << R1 << 0.057 << 90.5 << 0.0231 << ULICA << QString();
    QTest::newRow("other placement") << R1 << R1 << 0.057 << 90.0 << 0.0231 << POMESHENIE << QString();
    QTest::newRow("other line in use") << R1 << L1 << 0.057 << 90.0 << 0.0231 << ULICA << QString();
    QTest::newRow("no line in use") << R1 << QString() << 0.057 << 90.0 << 0.0231 << ULICA << QString();
    QTest::newRow("no line chosen last") << QString() << R1 << 0.057 << 90.0 << 0.0231 << ULICA << QString();
}

void tst_nested_passes::line_lock()
{
    QFETCH(QString, zapisano);
    QFETCH(QString, liniya);
    QFETCH(double, d);
    QFETCH(double, t_v);
    QFETCH(double, b);
    QFETCH(QString, razmeshenie);
    QFETCH(QString, derjat);

    uchet_prohodov u;
    const uchet_prohodov::sloy_shag shag(u);
    u.nachalo_vneshnego_vibora();
    // The decision kept its line (the line in use was the one chosen), so its thickness is recorded.
    u.zapomnit_liniyu(vhod(zapisano, 0.057, 90, 0.0231, ULICA), zapisano);
    QCOMPARE(u.derjat_liniyu(vhod(liniya, d, t_v, b, razmeshenie)), derjat);
}

void tst_nested_passes::line_change_is_kept_inside_one_action()
{
    uchet_prohodov u;
    const layers::auto_input drugie = vhod(L1, 0.108, 150, 0.05, ULICA);

    // The outermost selection changes the line; a nested selection keeps the new one, whatever its inputs.
    const uchet_prohodov::sloy_shag vneshniy(u);
    u.nachalo_vneshnego_vibora();
    QVERIFY(!u.liniya_izmenena());
    u.zapomnit_liniyu(vhod(R1, 0.057, 90, 0.0231, ULICA), L1);
    u.otmetit_smenu_linii();
    QVERIFY(u.liniya_izmenena());
    QCOMPARE(u.derjat_liniyu(drugie), QString());   // the outermost selection itself: depth 1
    {
        const uchet_prohodov::sloy_shag vlojenniy(u);
        QCOMPARE(u.derjat_liniyu(drugie), L1);
        QCOMPARE(u.derjat_liniyu(vhod(QString(), 0.108, 150, 0.05, ULICA)), QString());
    }

    // The next user action starts without the change.
    u.nachalo_vneshnego_vibora();
    QVERIFY(!u.liniya_izmenena());
    const uchet_prohodov::sloy_shag vlojenniy(u);
    QCOMPARE(u.derjat_liniyu(drugie), QString());
}

void tst_nested_passes::changed_line_is_locked_once_its_thickness_is_known()
{
    uchet_prohodov u;
    const uchet_prohodov::sloy_shag shag(u);
    u.nachalo_vneshnego_vibora();
    // R1 gave way to L1: L1's thickness is not known yet, so the same inputs with L1 in use do not lock it.
    u.zapomnit_liniyu(vhod(R1, 0.057, 90, 0.0231, ULICA), L1);
    QCOMPARE(u.derjat_liniyu(vhod(L1, 0.057, 90, 0.0231, ULICA)), QString());
    QCOMPARE(u.derjat_liniyu(vhod(L1, 0.057, 90, 0.0262, ULICA)), QString());
    // The pass with L1 in use keeps it and records L1's thickness; a later pass with those inputs keeps L1.
    u.zapomnit_liniyu(vhod(L1, 0.057, 90, 0.0262, ULICA), L1);
    QCOMPARE(u.derjat_liniyu(vhod(L1, 0.057, 90, 0.0262, ULICA)), L1);
    QCOMPARE(u.derjat_liniyu(vhod(L1, 0.057, 90, 0.0231, ULICA)), QString());
    // A decision that found no line locks nothing.
    u.zapomnit_liniyu(vhod(L1, 0.057, 90, 0.0262, ULICA), QString());
    QCOMPARE(u.derjat_liniyu(vhod(L1, 0.057, 90, 0.0262, ULICA)), QString());
}

void tst_nested_passes::wished_texts()
{
    uchet_prohodov u;
    QCOMPARE(u.jelaemiy(0), QString());
    u.zadat_jelaemye({R1, QStringLiteral("25x57 (P-57)"), QString(), QString(), QString(), QString()});
    QCOMPARE(u.jelaemiy(0), R1);
    QCOMPARE(u.jelaemiy(1), QStringLiteral("25x57 (P-57)"));
    QCOMPARE(u.jelaemiy(2), QString());
    QCOMPARE(u.jelaemiy(6), QString());
    // Switching from automatic to manual wishes nothing: every box takes its list's first entry.
    u.zadat_jelaemye(QStringList());
    QCOMPARE(u.jelaemiy(0), QString());
    QCOMPARE(u.jelaemiy(1), QString());
}

QTEST_GUILESS_MAIN(tst_nested_passes)
#include "tst_nested_passes.moc"
