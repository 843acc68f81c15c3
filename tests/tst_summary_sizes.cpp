#include <QtTest>

#include "report/summary.h"

// Layer sizes in millimetres as the summary and the report print them. The summary document itself is read
// as the results pane shows it in tst_summary.

class tst_summary_sizes : public QObject
{
    Q_OBJECT
private slots:
    void size_in_millimetres_data()
    {
        QTest::addColumn<double>("tolshina");
        QTest::addColumn<double>("diametr");
        QTest::addColumn<QString>("text");
        QTest::newRow("tube") << 0.025 << 0.057 << "25x57";
        QTest::newRow("sheet") << 0.013 << 0.0 << "13";
        QTest::newRow("cleared layer") << 0.0 << 0.0 << "0";
        QTest::newRow("tenths") << 0.0231 << 0.0 << "23.1";
        QTest::newRow("thick tube") << 0.032 << 0.114 << "32x114";
    }

    void size_in_millimetres()
    {
        QFETCH(double, tolshina);
        QFETCH(double, diametr);
        ins_structure s;
        s.ins_tolshina = tolshina;
        s.ins_diametr = diametr;
        QTEST(tiporazmer_v_mm(s), "text");
    }
};

QTEST_GUILESS_MAIN(tst_summary_sizes)
#include "tst_summary_sizes.moc"
