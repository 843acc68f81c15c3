/*
 * Checks free functions that turn plain strings into lists or a single string, so no window and no
 * shared state are involved. Qt Test pairs each slot ending in _data with the slot of the same
 * name: the first fills a table, and the second runs once per row, fetches the columns by name and
 * compares one call's result with the expected value. A column name therefore has to match in both
 * slots, along with its type.
 */
#include <QtTest>

#include "shell/wizard_rules.h"

// The selection wizard's plain rules: the placements and methods each choice offers, and the remembered
// location. The tiles and the location field in the window are tested in tst_wizard.

namespace {

// The order matters: the position here picks the row of by_object in
// methods_offered_per_pair_data, and the position in all_placements picks the column.
const QStringList all_objects = {"truboprovod", "vozduhovod_pramougolniy", "vozduhovod_krugliy", "rezervuar"};
const QStringList all_placements = {"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
const QString moskva = QStringLiteral("Москва - Московская область");
// This text and the next can stand in the location field without being a settlement, so the
// remembered location must survive both.
const QString vyberite = QStringLiteral("Выберите размещение объекта");
const QString ne_primenimo = QStringLiteral("Не применимо");

} // namespace

class tst_wizard_rules : public QObject
{
    Q_OBJECT

private slots:
    void placements_offered_per_object_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("placements");
        QTest::newRow("pipeline") << "truboprovod" << QStringList{"na_ulice", "v_pomeshenii", "v_kanale", "v_tonnele"};
        QTest::newRow("rectangular duct") << "vozduhovod_pramougolniy" << QStringList{"na_ulice", "v_pomeshenii"};
        QTest::newRow("round duct") << "vozduhovod_krugliy" << QStringList{"na_ulice", "v_pomeshenii"};
        QTest::newRow("tank") << "rezervuar" << QStringList{"na_ulice", "v_pomeshenii"};
        QTest::newRow("empty") << "" << QStringList{};
        // Differs from a known object only in its capital T, so matching is case-sensitive and a
        // near miss gives an empty list, not a default.
        QTest::newRow("unknown") << "Truboprovod" << QStringList{};
    }

    void placements_offered_per_object()
    {
        QFETCH(QString, object);
        QFETCH(QStringList, placements);
        // QStringList equality includes order, so the sequence of the placements is checked as
        // well as their presence.
        QCOMPARE(razmeshenie_dla_tipa_objecta(object), placements);
    }

    // All sixteen object-and-placement pairs; the six pairs that no tile offers give no method.
    void methods_offered_per_pair_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QStringList>("methods");
        const QStringList none;
        // Outdoor lists leave out pkvvp, which the other non-empty lists have; zvpdvtz is expected
        // only for a pipeline outdoors.
        const QStringList pipe_out{"nptp", "zptp", "ztnp", "zsptv", "zvpdvtz", "pkvvpo"};
        const QStringList pipe_in{"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "pkvvpo"};
        const QStringList pipe_under{"nptp", "zptp", "pkvvp", "ztnp", "zsptv"};
        const QStringList duct_out{"nptp", "zptp", "ztnp", "zsptv", "pkvvpo"};
        const QStringList duct_in{"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "pkvvpo"};
        const QStringList tank_out{"nptp", "zptp", "ztnp", "zvonve"};
        const QStringList tank_in{"nptp", "zptp", "pkvvp", "ztnp", "zvonve"};
        // Indexed as [object][placement]: o = 1, p = 2 is the rectangular duct in v_kanale, which
        // gives none. A new object needs a row here and a new placement an entry in every row, or
        // the loops below read out of range.
        const QList<QStringList> by_object[] = {
            {pipe_out, pipe_in, pipe_under, pipe_under},
            {duct_out, duct_in, none, none},
            {duct_out, duct_in, none, none},
            {tank_out, tank_in, none, none},
        };
        for (int o = 0; o < all_objects.size(); ++o) {
            for (int p = 0; p < all_placements.size(); ++p) {
                QTest::newRow(qPrintable(all_objects[o] + "/" + all_placements[p]))
                    << all_objects[o] << all_placements[p] << by_object[o][p];
            }
        }
        // A half-made selection yields an empty list, whichever half is still blank.
        QTest::newRow("no object yet") << "" << "na_ulice" << none;
        QTest::newRow("no placement yet") << "truboprovod" << "" << none;
    }

    void methods_offered_per_pair()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QStringList, methods);
        QCOMPARE(rascheti_dla_tipa_i_razmesheniya(object, placement), methods);
    }

    void remembered_location_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed name replaces") << moskva << "Другое место" << "Другое место";
        QTest::newRow("not applicable is ignored") << moskva << ne_primenimo << moskva;
        QTest::newRow("choose placement is ignored") << moskva << vyberite << moskva;
        QTest::newRow("emptied field empties it") << moskva << "" << "";
        // An empty remembered value wins over a typed name, so once the row above has emptied it,
        // this rule alone does not fill it again.
        QTest::newRow("nothing remembered stays empty") << "" << "Другое место" << "";
    }

    void remembered_location()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, field);
        QFETCH(QString, result);
        QCOMPARE(zapomnennoe_mestopolojenie(remembered, field), result);
    }

    // The report names the settlement in use where one applies, whatever the field shows at the press.
    void reported_location_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        QTest::newRow("outdoors, a text left standing") << "na_ulice" << "zzz" << moskva;
        QTest::newRow("in a channel, the name shown") << "v_kanale" << moskva << moskva;
        QTest::newRow("indoors") << "v_pomeshenii" << ne_primenimo << ne_primenimo;
        // The placement decides before the field does: the leftover "zzz" is dropped here and
        // outdoors, but gives different results.
        QTest::newRow("in a tunnel, a text left standing") << "v_tonnele" << "zzz" << ne_primenimo;
        QTest::newRow("no placement: the field's text") << "" << vyberite << vyberite;
    }

    void reported_location()
    {
        QFETCH(QString, placement);
        QFETCH(QString, field);
        QFETCH(QString, result);
        // The settlement in use is the same in every row, so only placement and field account for
        // the differences.
        QCOMPARE(mestopolojenie_v_otchete(placement, moskva, field), result);
    }
};

QTEST_GUILESS_MAIN(tst_wizard_rules)
#include "tst_wizard_rules.moc"
