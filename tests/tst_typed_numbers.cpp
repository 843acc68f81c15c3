// Numbers typed into the form's boxes under several system languages: "." and "," are both the decimal
// point, a group separator is never taken and a second point is refused, so a typed number means what was
// typed; the result the form shows is the one for that number.
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <cmath>

#include "app/window/celoe_pole.h"
#include "app/window/chislovoe_pole.h"
#include "app/window/mainwindow.h"
#include "calc/methods_heat_flux.h"
#include "calc/solver.h"
#include "shell/pipe_sizes.h"
#include "shell/vvod_chisla.h"
#include "window_test_support.h"

using namespace window_test;

Q_DECLARE_METATYPE(QLocale)

namespace {

const QChar nbsp(0x00A0);   // the Russian group separator

QLocale russkiy() { return QLocale(QLocale::Russian, QLocale::Russia); }
QLocale angliyskiy() { return QLocale(QLocale::English, QLocale::UnitedStates); }
QLocale nemeckiy() { return QLocale(QLocale::German, QLocale::Germany); }

// A window built under the locale, the outdoor pipe's "zptp" chosen: its boxes are enabled and shown.
// The default locale must be set before the window is built, since each box takes it when created.
MainWindow *okno_zptp(const QLocale &locale)
{
    QLocale::setDefault(locale);
    auto *w = new MainWindow;
    w->show();
    choose(*w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    settle();
    return w;
}

// As a user types over the box's number: all of it selected, then key by key.
void napechatat(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    type_text(box, text);
    settle();
}

// As a user pastes over the box's number: all of it selected, the text from the clipboard.
void vstavit(QAbstractSpinBox *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    settle();
}

// The same double, sign of a zero included. QCOMPARE takes any double within 1e-12 of an expected 0 as
// equal, so a box that kept 1e-20 of a pasted "-1e-20" would pass it.
bool tot_zhe_double(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

class tst_typed_numbers : public QObject
{
    Q_OBJECT

    QLocale iskhodnaya;

private slots:
    void initTestCase() { iskhodnaya = QLocale(); }
    void cleanup() { QLocale::setDefault(iskhodnaya); }

    // The rule itself, for the decimal point and group separator of a locale.
    void pravilo_data()
    {
        QTest::addColumn<QString>("chislo");
        QTest::addColumn<QChar>("tochka");
        QTest::addColumn<QChar>("razdelitel");
        QTest::addColumn<bool>("prinyat");
        QTest::addColumn<QString>("stalo");
        const QChar zpt(','), tch('.');
        QTest::newRow("ru: point becomes comma") << "20.5" << zpt << nbsp << true << "20,5";
        QTest::newRow("ru: comma kept") << "20,5" << zpt << nbsp << true << "20,5";
        QTest::newRow("en: comma becomes point") << "20,5" << tch << zpt << true << "20.5";
        QTest::newRow("de: point becomes comma") << "1.234" << zpt << tch << true << "1,234";
        QTest::newRow("en: thousands comma is a point") << "1,234" << tch << zpt << true << "1.234";
        // The box itself refuses the second point.
        QTest::newRow("two points both rewritten") << "2.0,5" << zpt << nbsp << true << "2,0,5";
        QTest::newRow("negative") << "-5.5" << zpt << nbsp << true << "-5,5";
        QTest::newRow("empty") << "" << zpt << nbsp << true << "";
        QTest::newRow("ru: group separator refused") << QString("1" + QString(nbsp) + "234") << zpt << nbsp << false
                                                     << QString("1" + QString(nbsp) + "234");
        QTest::newRow("ru: blank refused") << "1 234" << zpt << nbsp << false << "1 234";
        QTest::newRow("blank at the end refused") << "20 " << tch << zpt << false << "20 ";
        QTest::newRow("de-CH: apostrophe group refused") << "1'234" << tch << QChar('\'') << false << "1'234";
    }
    void pravilo()
    {
        QFETCH(QString, chislo);
        QFETCH(QChar, tochka);
        QFETCH(QChar, razdelitel);
        QFETCH(bool, prinyat);
        QFETCH(QString, stalo);
        QCOMPARE(prinyat_tekst_chisla(chislo, tochka, razdelitel), prinyat);
        QCOMPARE(chislo, stalo);
    }

    // The whole-number rule: the part before a decimal point, and whether there was one.
    void pravilo_celogo_data()
    {
        QTest::addColumn<QString>("chislo");
        QTest::addColumn<QChar>("razdelitel");
        QTest::addColumn<bool>("prinyat");
        QTest::addColumn<QString>("celaya");
        QTest::addColumn<bool>("drob");
        QTest::newRow("whole") << "25" << QChar(',') << true << "25" << false;
        QTest::newRow("en: comma is a point, not thousands") << "2,5" << QChar(',') << true << "2" << true;
        QTest::newRow("ru: point") << "2.5" << nbsp << true << "2" << true;
        QTest::newRow("point at the end") << "2," << nbsp << true << "2" << true;
        QTest::newRow("letter after the point") << "2,a" << nbsp << false << "2,a" << false;
        QTest::newRow("ru: group separator") << QString("1" + QString(nbsp) + "2") << nbsp << false
                                             << QString("1" + QString(nbsp) + "2") << false;
        QTest::newRow("blank") << "1 2" << QChar(',') << false << "1 2" << false;
    }
    void pravilo_celogo()
    {
        QFETCH(QString, chislo);
        QFETCH(QChar, razdelitel);
        QFETCH(bool, prinyat);
        QFETCH(QString, celaya);
        QFETCH(bool, drob);
        QString chast;
        bool est_drob = true;
        QCOMPARE(prinyat_tekst_celogo(chislo, razdelitel, &chast, &est_drob), prinyat);
        if (prinyat) {
            QCOMPARE(chast, celaya);
            QCOMPARE(est_drob, drob);
        }
    }

    // The number a box holds for a value read from its text: its decimals, never minus zero.
    void znachenie_polya_pravilo_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("znakov");
        QTest::addColumn<double>("stalo");
        QTest::newRow("1e-5 in one decimal") << 1e-5 << 1 << 0.0;
        QTest::newRow("-1e-20 in one decimal") << -1e-20 << 1 << 0.0;
        QTest::newRow("-0") << -0.0 << 2 << 0.0;
        QTest::newRow("-0.04 in one decimal") << -0.04 << 1 << 0.0;
        QTest::newRow("10.556 in two decimals") << 10.556 << 2 << 10.56;
        QTest::newRow("12345.67 in one decimal") << 12345.67 << 1 << 12345.7;
        QTest::newRow("4.1826 in three decimals") << 4.1826 << 3 << 4.183;
        QTest::newRow("-5.5 kept") << -5.5 << 1 << -5.5;
        QTest::newRow("a whole number in no decimals") << 600.4 << 0 << 600.0;
        QTest::newRow("already in its decimals") << 20.5 << 2 << 20.5;
    }
    void znachenie_polya_pravilo()
    {
        QFETCH(double, v);
        QFETCH(int, znakov);
        QFETCH(double, stalo);
        const double r = znachenie_polya(v, znakov);
        QCOMPARE(r, stalo);
        QVERIFY2(tot_zhe_double(r, stalo), qPrintable(QString::number(r, 'g', 17)));
        QVERIFY(!std::signbit(r) || stalo < 0);
        QVERIFY(std::isnan(znachenie_polya(std::nan(""), 1)));
    }

    // A pasted exponent form is taken rounded to the box's decimals, as digits typed beyond them are, and
    // never as minus zero: the box holds the number it shows, under every system language.
    void pasted_exponent_form_is_held_as_shown_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");   // after editing ends, in the locale's form
        const QString t_v = QStringLiteral("t_v_zptp");     // -197..105, 1 decimal
        const QString q = QStringLiteral("q_zptp");         // 0..900, 2 decimals
        const QString l = QStringLiteral("l_truboprovoda"); // 0.1..1e8, 1 decimal
        for (const QLocale &locale : {russkiy(), angliyskiy(), nemeckiy()}) {
            const QString lc = locale.name() + QLatin1Char(' ');
            const QString tochka(locale.decimalPoint());
            QTest::newRow(qPrintable(lc + "1e-5")) << locale << t_v << "1e-5" << 0.0 << "0" + tochka + "0";
            QTest::newRow(qPrintable(lc + "-1e-20")) << locale << t_v << "-1e-20" << 0.0 << "0" + tochka + "0";
            QTest::newRow(qPrintable(lc + "-0")) << locale << t_v << "-0" << 0.0 << "0" + tochka + "0";
            QTest::newRow(qPrintable(lc + "-4e-2")) << locale << t_v << "-4e-2" << 0.0 << "0" + tochka + "0";
            QTest::newRow(qPrintable(lc + "10556e-3")) << locale << q << "10556e-3" << 10.56 << "10" + tochka + "56";
            QTest::newRow(qPrintable(lc + "1234567e-2")) << locale << l << "1234567e-2" << 12345.7
                                                         << "12345" + tochka + "7";
        }
    }
    void pasted_exponent_form_is_held_as_shown()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QScopedPointer<MainWindow> w(okno_zptp(locale));
        QDoubleSpinBox *pole = widget<QDoubleSpinBox>(*w, box);
        vstavit(pole, pasted);
        QCOMPARE(pole->text(), pasted);
        QCOMPARE(pole->value(), value);
        QVERIFY(!std::signbit(pole->value()));
        QVERIFY2(tot_zhe_double(pole->value(), value), qPrintable(QString::number(pole->value(), 'g', 17)));
        QTest::keyClick(pole, Qt::Key_Return);
        settle();
        QCOMPARE(pole->value(), value);
        QVERIFY(!std::signbit(pole->value()));
        QVERIFY2(tot_zhe_double(pole->value(), value), qPrintable(QString::number(pole->value(), 'g', 17)));
        QCOMPARE(pole->text(), shown);
    }

    // The heat flux pasted as "10556e-3" is computed as the 10.56 W/m the box shows: the thickness is the
    // one for "10.56" typed.
    void pasted_heat_flux_computes_the_shown_number()
    {
        QScopedPointer<MainWindow> w(okno_zptp(angliyskiy()));
        QDoubleSpinBox *q = widget<QDoubleSpinBox>(*w, "q_zptp");
        QLabel *tolshina = widget<QLabel>(*w, "tolshina_ins_outside_min_1");
        napechatat(q, QStringLiteral("10.56"));
        const QString pri_10_56 = tolshina->text();
        napechatat(q, QStringLiteral("20"));
        QVERIFY(tolshina->text() != pri_10_56);
        vstavit(q, QStringLiteral("10556e-3"));
        QCOMPARE(q->value(), 10.56);
        QCOMPARE(tolshina->text(), pri_10_56);
    }

    // Every number box is one of the form's own, so none of them reads a typed number by the locale alone.
    void form_number_boxes()
    {
        MainWindow w;
        int s_drobyu = 0, celye = 0;
        for (QDoubleSpinBox *box : w.findChildren<QDoubleSpinBox *>()) {
            QVERIFY2(qobject_cast<chislovoe_pole *>(box), qPrintable(box->objectName()));
            ++s_drobyu;
        }
        for (QSpinBox *box : w.findChildren<QSpinBox *>()) {
            QVERIFY2(qobject_cast<celoe_pole *>(box), qPrintable(box->objectName()));
            ++celye;
        }
        QCOMPARE(s_drobyu, 42);
        QCOMPARE(celye, 9);
    }

    // Typed key by key over the whole number: the value, and the text as the box shows it while typing, in
    // the locale's own form. After Enter the value stays.
    void typed_number_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        const QString q = QStringLiteral("q_zptp");         // 0..900, 2 decimals
        const QString t_v = QStringLiteral("t_v_zptp");     // -197..105, 1 decimal
        const QString l = QStringLiteral("l_truboprovoda"); // 0.1..1e8, 1 decimal: Qt takes thousands here
        const QString k = QStringLiteral("kt_zapasa_akses"); // 1..100, 2 decimals
        const QString ru_1_234 = QString("1" + QString(nbsp) + "234");

        QTest::newRow("ru 20.5") << russkiy() << q << "20.5" << 20.5 << "20,5";
        QTest::newRow("ru 20,5") << russkiy() << q << "20,5" << 20.5 << "20,5";
        QTest::newRow("en 20.5") << angliyskiy() << q << "20.5" << 20.5 << "20.5";
        QTest::newRow("en 20,5") << angliyskiy() << q << "20,5" << 20.5 << "20.5";
        QTest::newRow("de 20.5") << nemeckiy() << q << "20.5" << 20.5 << "20,5";
        QTest::newRow("de 20,5") << nemeckiy() << q << "20,5" << 20.5 << "20,5";
        QTest::newRow("ru -5.5") << russkiy() << t_v << "-5.5" << -5.5 << "-5,5";
        QTest::newRow("en -5,5") << angliyskiy() << t_v << "-5,5" << -5.5 << "-5.5";
        QTest::newRow("en 1,05 reserve") << angliyskiy() << k << "1,05" << 1.05 << "1.05";

        // A second point is refused; the digit after it goes on the number.
        QTest::newRow("ru second point") << russkiy() << q << "20.5,1" << 20.51 << "20,51";
        QTest::newRow("en second point") << angliyskiy() << q << "20,5.1" << 20.51 << "20.51";
        QTest::newRow("de second point") << nemeckiy() << q << "2.0.5" << 2.05 << "2,05";

        // "," and "." are never thousands: "1,234" is 1.234, cut to the box's decimals as any typed decimal.
        QTest::newRow("en 1,234 in a 2-decimal box") << angliyskiy() << q << "1,234" << 1.23 << "1.23";
        QTest::newRow("en 1,234 in a long box") << angliyskiy() << l << "1,234" << 1.2 << "1.2";
        QTest::newRow("de 1.234 in a long box") << nemeckiy() << l << "1.234" << 1.2 << "1,2";
        QTest::newRow("ru 1,234 in a long box") << russkiy() << l << "1,234" << 1.2 << "1,2";
        // A blank, the Russian group separator among them, is refused: the digits join up as typed.
        QTest::newRow("ru 1 234 (nbsp) in a long box") << russkiy() << l << ru_1_234 << 1234.0 << "1234";
        QTest::newRow("ru 1 234 (blank) in a long box") << russkiy() << l << "1 234" << 1234.0 << "1234";
        QTest::newRow("en 1 234 (blank) in a long box") << angliyskiy() << l << "1 234" << 1234.0 << "1234";
    }
    void typed_number()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QScopedPointer<MainWindow> w(okno_zptp(locale));
        QDoubleSpinBox *pole = widget<QDoubleSpinBox>(*w, box);
        QVERIFY(pole->isEnabled());
        napechatat(pole, typed);
        QCOMPARE(pole->text(), shown);
        QCOMPARE(pole->value(), value);
        QTest::keyClick(pole, Qt::Key_Enter);
        QCOMPARE(pole->value(), value);
    }

    // The heat flux typed either way gives the thickness the method gives for 20.5 W/m. With the first steel
    // size outdoors that is 10.6 mm, while 205 W/m, the number a refused point would leave, gives 0.
    void typed_heat_flux_result_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        for (const QLocale &locale : {russkiy(), angliyskiy(), nemeckiy()}) {
            for (const char *typed : {"20.5", "20,5"}) {
                const QByteArray name = locale.name().toLatin1() + ' ' + typed;
                QTest::newRow(name.constData()) << locale << QString::fromLatin1(typed);
            }
        }
    }
    void typed_heat_flux_result()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QScopedPointer<MainWindow> w(okno_zptp(locale));
        QDoubleSpinBox *q = widget<QDoubleSpinBox>(*w, "q_zptp");
        napechatat(q, typed);
        QTest::keyClick(q, Qt::Key_Enter);
        settle();
        QCOMPARE(q->value(), 20.5);

        // The method's pure function on the inputs the form shows, for the heat flux meant.
        const double t_v = widget<QDoubleSpinBox>(*w, "t_v_zptp")->value();
        const double t_n = widget<QDoubleSpinBox>(*w, "t_n_zptp")->value();
        const double alpha_n = widget<QSpinBox>(*w, "alpha_n_zptp")->value();
        const double lambda = widget<QLabel>(*w, "lambda_ins_outside_1")->text().toDouble();
        const double d = pipe_outer_diameter_mm(QString::fromUtf8("Сталь"),
                                                widget<QComboBox>(*w, "cmbx_d_n_st")->currentText()) / 1000;
        const auto tolshina = [&](double potok) {
            const tolshina_po_q r = tolshina_po_plotnosti_potoka(t_v, t_n, potok, d, alpha_n, lambda, forma_zptp(d));
            return itog_metoda(r.result, dannye_dla_tolshiny_verny(d, lambda), r.predel).tekst;
        };
        QVERIFY2(tolshina(20.5) != tolshina(205), "the case tells 20.5 from 205");
        QCOMPARE(widget<QLabel>(*w, "tolshina_ins_outside_min_1")->text(), tolshina(20.5));
        QCOMPARE(widget<QLabel>(*w, "tolshina_ins_outside_min_1")->text(), QStringLiteral("10.6"));
    }

    // In a whole-number box, under every locale: a point or a comma typed after a digit never joins the
    // digits before and after it into one number; a blank or a group separator is refused as a key.
    void whole_number_box_refuses_separators_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        for (const QLocale &locale : {russkiy(), angliyskiy(), nemeckiy()}) {
            for (const QString &sep : {QStringLiteral("."), QStringLiteral(","), QStringLiteral(" "), QString(nbsp)}) {
                const QByteArray name = locale.name().toLatin1() + " U+" + QByteArray::number(sep.at(0).unicode(), 16);
                QTest::newRow(name.constData()) << locale << sep;
            }
        }
    }
    // A blank or group separator is refused; a decimal point makes no whole number, so "2,5" is never 25:
    // the box keeps 2, the value typed before the point, and shows it again after Enter.
    void whole_number_box_refuses_separators()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QScopedPointer<MainWindow> w(okno_zptp(locale));
        click_button(widget<QAbstractButton>(*w, "chb_sp_alpha_n_zptp"));
        QSpinBox *alpha = widget<QSpinBox>(*w, "alpha_n_zptp");
        QVERIFY(alpha->isEnabled());
        const bool tochka = separator == QLatin1String(".") || separator == QLatin1String(",");
        napechatat(alpha, QStringLiteral("2") + separator);
        QCOMPARE(alpha->text(), tochka ? QStringLiteral("2") + separator : QStringLiteral("2"));
        QCOMPARE(alpha->value(), 2);
        type_text(alpha, QStringLiteral("5"));
        QCOMPARE(alpha->value(), tochka ? 2 : 25);
        QTest::keyClick(alpha, Qt::Key_Return);
        QCOMPARE(alpha->value(), tochka ? 2 : 25);
        QCOMPARE(alpha->text(), tochka ? QStringLiteral("2") : QStringLiteral("25"));
        // Letters after a point are refused as anywhere else.
        if (tochka) {
            napechatat(alpha, QStringLiteral("3") + separator + QStringLiteral("a"));
            QCOMPARE(alpha->text(), QStringLiteral("3") + separator);
        }
    }
};

QTEST_MAIN(tst_typed_numbers)
#include "tst_typed_numbers.moc"
