#include <QtTest>

#include "calc/code_defaults.h"
#include "defaults_expected.h"

// The "СП" default tables as plain functions: the ambient temperature by method and placement, and the
// surface temperature of "ztnp". The window's fields are tested in tst_defaults.

class tst_defaults_tables : public QObject
{
    Q_OBJECT
private slots:
    void t_n_table_data()
    {
        QTest::addColumn<QString>("metod");
        QTest::addColumn<QString>("razm");
        QTest::addColumn<double>("t_v");
        QTest::addColumn<double>("t_n");   // NaN: no value, the field keeps what it holds

        const double net = qQNaN();
        const QStringList metody = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
        // outdoors, indoors, tunnel, channel
        const QList<QList<double>> znachenija = {
            {t51_14, 20, 40, net}, {t51_14, 20, 40, net}, {net, 20, net, net}, {t41_5, 20, net, net},
            {t31_5, 20, 40, net},  {t31_5, 20, net, net}, {t31_5, 20, net, net}, {t31_5, 20, net, net}};
        const QStringList razm = {"na_ulice", "v_pomeshenii", "v_tonnele", "v_kanale"};
        for (int m = 0; m < metody.size(); ++m)
            for (int r = 0; r < razm.size(); ++r)
                QTest::newRow(qPrintable(metody[m] + " " + razm[r]))
                    << metody[m] << razm[r] << 5.0 << znachenija[m][r];
        // Outdoors zsptv and zvonve choose by the sign of the start temperature: 0 counts as not below 0.
        QTest::newRow("zsptv outdoors start 0") << "zsptv" << "na_ulice" << 0.0 << t31_5;
        QTest::newRow("zsptv outdoors start -0.1") << "zsptv" << "na_ulice" << -0.1 << t41_5;
        QTest::newRow("zvonve outdoors start -5") << "zvonve" << "na_ulice" << -5.0 << t41_5;
        QTest::newRow("zvonve outdoors start 0") << "zvonve" << "na_ulice" << 0.0 << t31_5;
        QTest::newRow("no placement") << "nptp" << "" << 5.0 << net;
    }
    void t_n_table()
    {
        QFETCH(QString, metod);
        QFETCH(QString, razm);
        QFETCH(double, t_v);
        QFETCH(double, t_n);
        const std::optional<double> v = sp_t_n_znachenie(metod, razm, sp_klimat{t31_5, t41_5, t51_14}, t_v);
        QCOMPARE(v.has_value(), !qIsNaN(t_n));
        if (v)
            QCOMPARE(*v, t_n);
    }

    void t_p_table()
    {
        QCOMPARE(sp_t_p_znachenie(105), 40.0);
        QCOMPARE(sp_t_p_znachenie(150), 40.0);
        QCOMPARE(sp_t_p_znachenie(150.1), 45.0);
        QCOMPARE(sp_t_p_znachenie(500), 45.0);
        QCOMPARE(sp_t_p_znachenie(501), 55.0);
    }
};

QTEST_GUILESS_MAIN(tst_defaults_tables)
#include "tst_defaults_tables.moc"
