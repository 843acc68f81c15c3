#include <QtTest>

#include <QSet>

#include "calc/method_table.h"
#include "report/report_tables.h"

// The table of the eight methods is consistent: every code once and in page order, every widget name once
// and on its own page, the rows of a page complete. The widgets themselves are checked in the form by
// tst_method_pages.

using p = pole_metoda;

class tst_method_table : public QObject
{
    Q_OBJECT

private slots:
    void codes_unique_in_page_order()
    {
        const QStringList kody = {"nptp", "zptp", "pkvvp", "ztnp", "zsptv", "zvpdvtz", "zvonve", "pkvvpo"};
        QCOMPARE(int(sizeof(tablica_metodov) / sizeof(tablica_metodov[0])), kody.size());
        for (int i = 0; i < kody.size(); ++i) {
            const metod_opisanie &m = tablica_metodov[i];
            QCOMPARE(int(m.m), i);
            QCOMPARE(QString::fromLatin1(m.kod), kody[i]);
            QCOMPARE(&opisanie_metoda(m.m), &m);
            QCOMPARE(opisanie_metoda(kody[i]), &m);
            QCOMPARE(QString::fromLatin1(m.stranica), QStringLiteral("tab_") + kody[i]);
            QCOMPARE(QString::fromLatin1(m.plitka), QStringLiteral("rw_tip_rascheta_") + kody[i]);
        }
    }

    void unknown_codes_name_no_method_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::newRow("empty") << QString();
        QTest::newRow("upper case") << "NPTP";
        QTest::newRow("blank after") << "nptp ";
        QTest::newRow("object code") << "truboprovod";
        QTest::newRow("widget name") << "t_v_nptp";
    }

    void unknown_codes_name_no_method()
    {
        QFETCH(QString, kod);
        QVERIFY(!opisanie_metoda(kod));
    }

    // The caption's two lines make the name; only pkvvpo has a report title of its own.
    void name_caption_and_title()
    {
        for (const metod_opisanie &m : tablica_metodov) {
            QVERIFY(!QString::fromUtf8(m.podpis_1).isEmpty());
            QVERIFY(!QString::fromUtf8(m.podpis_2).isEmpty());
            QCOMPARE(m.podpis(), QString::fromUtf8(m.podpis_1) + "<br>" + QString::fromUtf8(m.podpis_2));
            QCOMPARE(m.nazvanie(), QString::fromUtf8(m.podpis_1) + " " + QString::fromUtf8(m.podpis_2));
            QCOMPARE(bool(m.zagolovok_otcheta), m.m == metod::pkvvpo);
            QCOMPARE(m.zagolovok() == m.nazvanie(), m.m != metod::pkvvpo);
        }
    }

    // Every widget name of the table appears once, carries its page's code as suffix and stands for one
    // field of its page.
    void widget_names_unique_and_on_their_page()
    {
        QSet<QString> vse;
        for (const metod_opisanie &m : tablica_metodov) {
            QSet<int> polya;
            for (int i = 0; i < m.kolvo_vidjetov; ++i) {
                const QString imya = QString::fromLatin1(m.vidjeti[i].imya);
                QVERIFY2(!vse.contains(imya), qPrintable(imya));
                vse.insert(imya);
                QVERIFY2(imya.endsWith(QLatin1Char('_') + QLatin1String(m.kod)), qPrintable(imya));
                QVERIFY2(!polya.contains(int(m.vidjeti[i].pole)), qPrintable(imya));
                polya.insert(int(m.vidjeti[i].pole));
                QCOMPARE(m.imya(m.vidjeti[i].pole), imya);
            }
        }
        QCOMPARE(vse.size(), 126);
    }

    // Every page has the temperatures and the coefficient with their boxes; a row of widgets is there
    // whole or not at all.
    void rows_complete()
    {
        const QList<QList<pole_metoda>> ryady = {
            {p::t_v, p::t_n, p::sp_t_n, p::alpha_n, p::sp_alpha_n},
            {p::podpis_sk_vetra, p::sk_vetra_net_dannyh, p::sk_vetra_5, p::sk_vetra_10, p::sk_vetra_15},
            {p::podpis_raspolojeniya, p::gorizontalnoe, p::vertikalnoe},
            {p::chasov_bolee_5000, p::chasov_menee_5000},
            {p::podpis_rejima, p::rejim_raboti},
            {p::q, p::podpis_q},
            {p::t_p, p::sp_t_p},
        };
        for (const metod_opisanie &m : tablica_metodov) {
            QVERIFY2(m.est(p::t_v), m.kod);
            for (const QList<pole_metoda> &ryad : ryady) {
                for (pole_metoda pole : ryad)
                    QVERIFY2(m.est(pole) == m.est(ryad.first()), m.kod);
            }
        }
    }

    // The input rows of each method's report beyond the four every report has, outdoors and elsewhere.
    void report_input_rows_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("elsewhere");
        QTest::addColumn<int>("outdoors");
        QTest::newRow("nptp") << int(metod::nptp) << 7 << 8;
        QTest::newRow("zptp") << int(metod::zptp) << 6 << 7;
        QTest::newRow("pkvvp: no operating mode") << int(metod::pkvvp) << 5 << 5;
        QTest::newRow("ztnp") << int(metod::ztnp) << 6 << 7;
        QTest::newRow("zsptv") << int(metod::zsptv) << 8 << 9;
        QTest::newRow("zvpdvtz") << int(metod::zvpdvtz) << 7 << 8;
        QTest::newRow("zvonve") << int(metod::zvonve) << 8 << 9;
        QTest::newRow("pkvvpo") << int(metod::pkvvpo) << 7 << 8;
    }

    void report_input_rows()
    {
        QFETCH(int, m);
        QFETCH(int, elsewhere);
        QFETCH(int, outdoors);
        QCOMPARE(kolvo_strok_ishodnih(tablica_metodov[m], false), elsewhere);
        QCOMPARE(kolvo_strok_ishodnih(tablica_metodov[m], true), outdoors);
    }
};

QTEST_GUILESS_MAIN(tst_method_table)
#include "tst_method_table.moc"
