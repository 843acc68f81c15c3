#include <QtTest>

#include <cmath>
#include <limits>

#include "calc/solver.h"
#include "calc/tekst_chisla.h"

// Figures as the fields, the summary and the report print them: the general format wherever it is plain
// decimal, every digit from a million up, fixed notation below 1e-4, never an exponent or "-0".

class tst_tekst_chisla : public QObject
{
    Q_OBJECT
private slots:
    void figures_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        // as the general format prints them
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("conductivity") << 0.0359 << "0.0359";
        QTest::newRow("thickness") << 23.1 << "23.1";
        QTest::newRow("six digits of 114.99999999999999") << 114.99999999999999 << "115";
        QTest::newRow("tenths") << 33.7 << "33.7";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("reserve factor") << 1.25 << "1.25";
        QTest::newRow("six digits of 123456.7") << 123456.7 << "123457";
        QTest::newRow("negative") << -197.5 << "-197.5";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        QTest::newRow("just below a million") << 999999.0 << "999999";
        QTest::newRow("999999.4") << 999999.4 << "999999";
        QTest::newRow("1e-4") << 1e-4 << "0.0001";
        QTest::newRow("six digits just above 1e-4") << 0.0001234567 << "0.000123457";
        // from a million up: the whole number, every digit
        QTest::newRow("999999.5 keeps its half") << 999999.5 << "999999.5";
        QTest::newRow("a million") << 1e6 << "1000000";
        QTest::newRow("1234567") << 1234567.0 << "1234567";
        QTest::newRow("1234567.5") << 1234567.5 << "1234567.5";
        QTest::newRow("an area rounded up to tenths keeps its tenth") << 1234567.3 << "1234567.3";
        QTest::newRow("digits past the fifteenth are noise") << 1234567.123456789 << "1234567.12345679";
        QTest::newRow("-1234567") << -1234567.0 << "-1234567";
        QTest::newRow("the boxes' maximum") << 1e8 << "100000000";
        QTest::newRow("clips of 1e8 m") << 7e8 << "700000000";
        QTest::newRow("1e15 and a fraction") << 1e15 + 0.25 << "1000000000000000";
        // below 1e-4: fixed notation, six significant digits, trailing zeros dropped
        QTest::newRow("1.234567e-5") << 1.234567e-5 << "0.0000123457";
        QTest::newRow("-1.234567e-5") << -1.234567e-5 << "-0.0000123457";
        QTest::newRow("5e-5") << 5e-5 << "0.00005";
        QTest::newRow("1e-7") << 1e-7 << "0.0000001";
        QTest::newRow("9.9999949e-5") << 9.9999949e-5 << "0.0000999999";
        QTest::newRow("9.999996e-5 rounds to 1e-4") << 9.999996e-5 << "0.0001";
    }
    void figures()
    {
        QFETCH(double, v);
        QTEST(tekst_chisla(v), "text");
    }

    // A figure a user typed prints every digit its box holds: the general format with fifteen significant
    // digits wherever that is plain, never an exponent or "-0". The report prints the inputs so.
    void typed_figures_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("a temperature") << 90.0 << "90";
        QTest::newRow("a heat flux") << 20.55 << "20.55";
        QTest::newRow("a length of seven digits keeps its tenth") << 123456.7 << "123456.7";
        QTest::newRow("a tank's height of seven digits") << 12345.67 << "12345.67";
        QTest::newRow("the boxes' largest length") << 99999999.9 << "99999999.9";
        QTest::newRow("a flow of a million") << 1e6 << "1000000";
        QTest::newRow("binary noise of a sum stays hidden") << 0.1 + 0.2 << "0.3";
        QTest::newRow("-0") << -0.0 << "0";
        QTest::newRow("1e-5 a box could once hold") << 1e-5 << "0.00001";
        QTest::newRow("-1e-20") << -1e-20 << "-0.00000000000000000001";
        QTest::newRow("1e15") << 1e15 << "1000000000000000";
        QTest::newRow("1e20") << 1e20 << "100000000000000000000";
    }
    void typed_figures()
    {
        QFETCH(double, v);
        QTEST(tekst_chisla(v, cifr_vvedennogo), "text");
    }

    // A value that is no finite number prints the invalid-data text, and no unit follows it.
    void no_finite_number_data()
    {
        QTest::addColumn<double>("v");
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::nan("");
    }
    void no_finite_number()
    {
        QFETCH(double, v);
        const QString neverno = QString::fromUtf8(tekst_neverniye_dannye);
        QCOMPARE(tekst_chisla(v), neverno);
        QCOMPARE(tekst_chisla(v, QStringLiteral(" м2")), neverno);
        QCOMPARE(tekst_chisla(v, cifr_vvedennogo), neverno);
    }

    void unit_follows_a_number()
    {
        QCOMPARE(tekst_chisla(33.7, QStringLiteral(" м2")), QStringLiteral("33.7 м2"));
        QCOMPARE(tekst_chisla(1234567, QStringLiteral(" м.п.")), QStringLiteral("1234567 м.п."));
        QCOMPARE(tekst_chisla(-0.0, QStringLiteral(" л")), QStringLiteral("0 л"));
    }

    void unit_follows_a_thickness_text_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("printed");
        QTest::newRow("millimetres") << "23.1" << "23.1 мм";
        QTest::newRow("zero") << "0" << "0 мм";
        QTest::newRow("the form's start text") << "55" << "55 мм";
        QTest::newRow("over the limit") << QString::fromUtf8(tekst_bolee_300) << QString::fromUtf8(tekst_bolee_300);
        QTest::newRow("invalid data") << QString::fromUtf8(tekst_neverniye_dannye)
                                      << QString::fromUtf8(tekst_neverniye_dannye);
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inf is no number") << "inf" << "inf";
    }
    void unit_follows_a_thickness_text()
    {
        QFETCH(QString, tekst);
        QTEST(tekst_s_edinicey(tekst, QStringLiteral(" мм")), "printed");
    }

    // Over twenty decades either way: no exponent, never "-0", the general format wherever it prints plain
    // decimal, and the printed number within six significant digits of the value (fifteen from 1e6 up).
    void sweep_of_magnitudes()
    {
        for (int p = -20; p <= 20; ++p) {
            for (double m : {1.0, 1.5, 2.718281828459045, 9.87654321, 9.9999995}) {
                for (double sign : {1.0, -1.0}) {
                    const double v = sign * m * std::pow(10.0, p);
                    const QString t = tekst_chisla(v);
                    const QString where = QString::number(v, 'g', 17) + QStringLiteral(" -> ") + t;
                    QVERIFY2(!t.contains(QLatin1Char('e')) && !t.contains(QLatin1Char('E')), qPrintable(where));
                    QVERIFY2(t != QLatin1String("-0"), qPrintable(where));
                    const QString obshiy = QString::number(v);
                    if (!obshiy.contains(QLatin1Char('e')))
                        QCOMPARE(t, obshiy);
                    bool ok = false;
                    const double back = t.toDouble(&ok);
                    QVERIFY2(ok, qPrintable(where));
                    const double dopusk = (std::fabs(v) >= 1e6 ? 1e-14 : 5e-6) * std::fabs(v);
                    QVERIFY2(std::fabs(back - v) <= dopusk * (1 + 1e-12), qPrintable(where));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(tst_tekst_chisla)
#include "tst_tekst_chisla.moc"
