// The codes the method inputs read from a row of radio buttons, and the caption of an unknown method, as
// plain functions. The window's readers are tested in tst_engine_pass.

#include <QtTest>

#include "calc/method_inputs.h"
#include "calc/recalc_texts.h"

namespace {
const QString net_svedeniy = QStringLiteral("сведения отсутствуют");
const QString neprimenimo = QStringLiteral("неприменимо");
}

class tst_method_inputs : public QObject
{
    Q_OBJECT

private slots:
    void reader_codes_data();
    void reader_codes();
};

void tst_method_inputs::reader_codes_data()
{
    // check states of the radios of one row, in the order the readers test them
    QTest::addColumn<bool>("r1");
    QTest::addColumn<bool>("r2");
    QTest::addColumn<bool>("r3");
    QTest::addColumn<bool>("r4");
    QTest::addColumn<QString>("veter");
    QTest::addColumn<QString>("raspolojenie");  // from r1, r2
    QTest::addColumn<QString>("chasy");         // from r1, r2
    const QString bolee = QStringLiteral("chislo_chasov_raboti_bolee_5000");
    const QString menee = QStringLiteral("chislo_chasov_raboti_menee_5000");
    QTest::newRow("no data, horizontal") << true << false << false << false << net_svedeniy
                                         << "raspolojenie_truboprovoda_gorizontalnoe" << bolee;
    QTest::newRow("5, vertical") << false << true << false << false << "5" << "raspolojenie_truboprovoda_vertikalnoe"
                                 << menee;
    QTest::newRow("10") << false << false << true << false << "10" << "" << "";
    QTest::newRow("15") << false << false << false << true << "15" << "" << "";
    QTest::newRow("none checked") << false << false << false << false << "" << "" << "";
    QTest::newRow("several checked: the last one counts") << true << true << false << true << "15"
                                                          << "raspolojenie_truboprovoda_vertikalnoe" << menee;
}

void tst_method_inputs::reader_codes()
{
    QFETCH(bool, r1);
    QFETCH(bool, r2);
    QFETCH(bool, r3);
    QFETCH(bool, r4);
    QFETCH(QString, veter);
    QFETCH(QString, raspolojenie);
    QFETCH(QString, chasy);
    QCOMPARE(kod_sk_vetra(r1, r2, r3, r4), veter);
    QCOMPARE(kod_raspolojenija(r1, r2), raspolojenie);
    QCOMPARE(kod_chisla_chasov(r1, r2), chasy);
    QCOMPARE(kod_sk_vetra_neprimenimo(), neprimenimo);
    QVERIFY(podpis_metoda(QString()).isEmpty());
    QVERIFY(podpis_metoda(QStringLiteral("NPTP")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_method_inputs)
#include "tst_method_inputs.moc"
