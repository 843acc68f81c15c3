#include <QtTest>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "calc/solver.h"
#include "document/word_automation.h"
#include "report_docx_reader.h"
#include "window_test_support.h"

// Figures as the window, the summary and the report print them: plain decimal whatever the inputs, every
// digit of a large quantity, a unit after a number only, and a pipe size beyond 100,000,000 mm read as a
// size text with no number.

using namespace window_test;

namespace {

// The form's texts that hold figures, as "name=text": the result labels, the size caption, the layer and
// accessory fields and the six layer boxes.
QStringList teksty_poley(MainWindow &w)
{
    QStringList l;
    for (const char *name : {"tolshina_ins_outside_min_1", "lambda_ins_outside_1", "lbl_d_n_podpis"})
        l << QLatin1String(name) + QLatin1Char('=') + widget<QLabel>(w, QLatin1String(name))->text();
    for (const char *name : {"le_ins_vnutrenniy_sloy_rashod", "le_ins_sredniy_sloy_rashod", "le_ins_narujniy_sloy_rashod",
                             "rashod_kley", "rashod_lenta", "rashod_klipsi", "rashod_pokritija"})
        l << QLatin1String(name) + QLatin1Char('=') + widget<QLineEdit>(w, QLatin1String(name))->text();
    for (int k = 0; k < 6; ++k)
        l << layer_box(w, k)->objectName() + QLatin1Char('=') + layer_box(w, k)->currentText();
    return l;
}

QStringList stroki_itogov(MainWindow &w)
{
    return widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText().split(QLatin1Char('\n'));
}

// A figure that is no plain decimal: an exponent, "inf", "nan" or a negative zero.
bool ne_prostoe_chislo(const QString &text)
{
    static const QRegularExpression eksponenta(QStringLiteral("\\d[eE][+-]?\\d"));
    static const QRegularExpression minus_nol(QStringLiteral("(^|[^\\d.])-0(?![.\\d])"));
    return text.contains(eksponenta) || text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("nan"), Qt::CaseInsensitive) || text.contains(minus_nol);
}

QString razmer_truby(MainWindow &w)
{
    return widget<QComboBox>(w, "cmbx_d_n_st")->currentText();
}

// A size put into the pipe size box in one edit, as a paste over the old text does. Typed key by key, the
// sizes on the way would run passes of their own, and the heat-flux caption keeps the form of the last
// pass that computed one.
void vvesti_razmer(MainWindow &w, const QString &text)
{
    widget<QComboBox>(w, "cmbx_d_n_st")->setEditText(text);
    settle();
}

} // namespace

class tst_figures_window : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;
    QStringList soobsheniya;

    // The cells of both report tables of one press, as "table:row:column=text"; empty when no report was
    // written.
    QStringList yacheyki_otcheta(MainWindow &w)
    {
        const QString path = press_report(w, papka.path());
        if (path.isEmpty())
            return {};
        const QVector<QVector<QStringList>> tables = docx_test::report_table_texts(path);
        QFile::remove(path);
        QStringList l;
        for (int t = 0; t < tables.size(); ++t) {
            const QVector<QStringList> &rows = tables.at(t);
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows.at(r).size(); ++c)
                    l << QStringLiteral("%1:%2:%3=").arg(t).arg(r + 1).arg(c + 1) + rows.at(r).at(c);
        }
        return l;
    }

    // Every text of the form, the summary and the report that holds figures, each line checked.
    void proverit_vse_chisla(MainWindow &w, const QString &gde)
    {
        const QStringList otchet = yacheyki_otcheta(w);
        QVERIFY2(!otchet.isEmpty(), qPrintable(gde + QStringLiteral(": no report ") + soobsheniya.join(QLatin1Char('\n'))));
        for (const QString &t : teksty_poley(w) + stroki_itogov(w) + otchet)
            QVERIFY2(!ne_prostoe_chislo(t), qPrintable(gde + QStringLiteral(": ") + t));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(papka.isValid());
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
        ustanovit_pokaz_soobsheniy([this](const QString &text) { soobsheniya << text; });
        previous_handler = qInstallMessageHandler(collect_debug_lines);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previous_handler);
        ustanovit_pokaz_soobsheniy(nullptr);
        word_object::ustanovit_otkrivatel(nullptr);
        word_object::ustanovit_papku_dokumentov(QString());
    }

    void init()
    {
        soobsheniya.clear();
        debug_lines.clear();
    }

    // A pipe of 1,234,567 m with a tube layer: the tube's running metres and the clips (7 a metre) print
    // every digit in the fields, the summary and the report, and so does the length in the report.
    void pipe_of_1234567_metres_prints_every_digit()
    {
        MainWindow w;
        w.show();
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp"));
        widget<QDoubleSpinBox>(w, "l_truboprovoda")->setValue(1234567);
        settle();
        const QString sloy = layer_box(w, 0)->currentText();
        QCOMPARE(sloy, QStringLiteral("Corvana R1"));
        const QString razmer = layer_box(w, 1)->currentText();   // "20x15 (N-15)"
        const QString kod = razmer.mid(razmer.indexOf(QLatin1Char('(')) + 1).chopped(1);
        const QString v_mm = razmer.left(razmer.indexOf(QLatin1Char(' ')));

        QCOMPARE(widget<QLineEdit>(w, "le_ins_vnutrenniy_sloy_rashod")->text(), QStringLiteral("1234567 м.п."));
        QCOMPARE(widget<QLineEdit>(w, "rashod_klipsi")->text(), QStringLiteral("8641969 шт."));

        const QStringList itogi = stroki_itogov(w);
        QVERIFY2(itogi.contains(QStringLiteral("Внутренний слой: Corvana R1 ") + kod + QStringLiteral(" (") + v_mm
                                + QStringLiteral(" мм) - 1234567 м.п.")),
                 qPrintable(itogi.join(QLatin1Char('\n'))));
        QVERIFY(itogi.contains(QStringLiteral("Клипсы: 8641969 шт.")));

        const QStringList otchet = yacheyki_otcheta(w);
        QVERIFY2(otchet.contains(QStringLiteral("0:6:2=Сталь, диаметр: ") + razmer_truby(w)
                                 + QStringLiteral(" мм, длина: 1234567 м")),
                 qPrintable(otchet.join(QLatin1Char('\n'))));
        QVERIFY(otchet.contains(QStringLiteral("1:4:3=1234567 м.п.")));
        QVERIFY(otchet.contains(QStringLiteral("1:11:3=8641969 шт.")));
        for (const QString &t : teksty_poley(w) + itogi + otchet)
            QVERIFY2(!ne_prostoe_chislo(t), qPrintable(t));
    }

    // A typed pipe size beyond 100,000,000 mm gives what a size text with no number gives, field by field,
    // line by line and cell by cell; only the report's size row repeats the text as typed, with no unit.
    void oversized_pipe_size_reads_as_no_number_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("no_number");   // the same size text with no number in place of the size
        const char *const sizes[][2] = {
            {"1e308", "abc"}, {"100000001", "abc"}, {"100000000,5", "abc"}, {"-1e308", "abc"},
            // a steel size keeps its bore for the normative tables
            {"50 (1e308)", "50 (x)"},
        };
        for (const char *method : {"nptp", "zptp", "ztnp", "pkvvpo"}) {
            for (const auto &size : sizes)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(method), QLatin1String(size[0]))))
                    << QString::fromLatin1(method) << QString::fromLatin1(size[0]) << QString::fromLatin1(size[1]);
        }
    }
    void oversized_pipe_size_reads_as_no_number()
    {
        QFETCH(QString, method);
        QFETCH(QString, typed);
        QFETCH(QString, no_number);
        auto sostoyanie = [&](const QString &text) {
            MainWindow w;
            w.show();
            choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), method);
            vvesti_razmer(w, text);
            QStringList otchet = yacheyki_otcheta(w);
            // The size row holds a text with no size as typed, with no unit after it.
            otchet.replaceInStrings(QStringLiteral("диаметр: ") + text + QStringLiteral(", длина"),
                                    QStringLiteral("диаметр: <typed>, длина"));
            return teksty_poley(w) + stroki_itogov(w) + otchet;
        };
        const QStringList oversized = sostoyanie(typed);
        const QStringList bez_chisla = sostoyanie(no_number);
        QVERIFY(bez_chisla.contains(QStringLiteral("lbl_d_n_podpis=d = 0 мм")));
        QVERIFY(bez_chisla.contains(QStringLiteral("tolshina_ins_outside_min_1=") + QString::fromUtf8(tekst_neverniye_dannye)));
        QCOMPARE(oversized, bez_chisla);
        for (const QString &t : oversized)
            QVERIFY2(!ne_prostoe_chislo(t), qPrintable(t));
    }

    // The report's size row prints the pipe size the calculation took: an entry of the list as the list words
    // it, a typed size as the diameter read from it with its unit, a text that holds no size as typed with no
    // unit. A typed size computes what its plain figure computes, and one below a micrometre what a text with
    // no size computes, in every field, summary line and report cell but the size row.
    void typed_pipe_size_prints_as_computed_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");       // Return pressed, so that the list takes the text as an entry
        QTest::addColumn<QString>("size_row");
        QTest::addColumn<QString>("caption");  // the size caption under the box
        QTest::addColumn<QString>("same_as");  // a size text that computes the same; empty: none to compare
        const QString steel = QStringLiteral("Сталь"), inch = QStringLiteral("Медь (дюйм)");
        QTest::newRow("entry") << steel << "40 (48,3)" << false << "Сталь, диаметр: 40 (48,3) мм, длина: 100 м"
                               << "d = 48.3 мм" << "";
        QTest::newRow("2e2") << steel << "2e2" << false << "Сталь, диаметр: 200 мм, длина: 100 м" << "d = 200 мм"
                             << "200";
        QTest::newRow("2e2 taken into the list") << steel << "2e2" << true << "Сталь, диаметр: 200 мм, длина: 100 м"
                                                 << "d = 200 мм" << "200";
        QTest::newRow("+5") << steel << "+5" << false << "Сталь, диаметр: 5 мм, длина: 100 м" << "d = 5 мм" << "5";
        QTest::newRow("23,1") << steel << "23,1" << false << "Сталь, диаметр: 23.1 мм, длина: 100 м"
                              << "d = 23.1 мм" << "23.1";
        QTest::newRow("abc") << steel << "abc" << false << "Сталь, диаметр: abc, длина: 100 м" << "d = 0 мм" << "";
        QTest::newRow("1e-300") << steel << "1e-300" << false << "Сталь, диаметр: 1e-300, длина: 100 м"
                                << "d = 0 мм" << "abc";
        QTest::newRow("0,0009") << steel << "0,0009" << false << "Сталь, диаметр: 0,0009, длина: 100 м"
                                << "d = 0 мм" << "abc";
        QTest::newRow("inch entry") << inch << "1 (25,4)" << false
                                    << "Медь (дюйм), диаметр: 1 (25,4) дюйма, длина: 100 м" << "d = 25.4 мм" << "";
        QTest::newRow("typed under inches") << inch << "30" << false << "Медь (дюйм), диаметр: 30 мм, длина: 100 м"
                                            << "d = 30 мм" << "";
    }
    void typed_pipe_size_prints_as_computed()
    {
        QFETCH(QString, material);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, size_row);
        QFETCH(QString, caption);
        QFETCH(QString, same_as);
        bool vzyato = false;
        auto sostoyanie = [&](const QString &text, bool s_enter, QString *stroka_razmera) {
            MainWindow w;
            w.show();
            choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
            QComboBox *material_box = widget<QComboBox>(w, "cmbx_material_d_n_st");
            material_box->setCurrentIndex(material_box->findText(material));
            settle();
            vvesti_razmer(w, text);
            if (s_enter) {
                QComboBox *box = widget<QComboBox>(w, "cmbx_d_n_st");
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Return);
                settle();
                vzyato = box->findText(text) >= 0;
            }
            QStringList otchet = yacheyki_otcheta(w);
            const QStringList stroka = otchet.filter(QRegularExpression(QStringLiteral("^0:6:2=")));
            if (stroka_razmera && stroka.size() == 1)
                *stroka_razmera = stroka.first().mid(6);
            otchet.removeOne(stroka.value(0));
            return teksty_poley(w) + stroki_itogov(w) + otchet;
        };
        QString stroka;
        const QStringList vvedennoe = sostoyanie(typed, enter, &stroka);
        QCOMPARE(vzyato, enter);
        QCOMPARE(stroka, size_row);
        QVERIFY(vvedennoe.contains(QStringLiteral("lbl_d_n_podpis=") + caption));
        if (!same_as.isEmpty())
            QCOMPARE(vvedennoe, sostoyanie(same_as, false, nullptr));
        for (const QString &t : vvedennoe)
            QVERIFY2(!ne_prostoe_chislo(t), qPrintable(t));
    }

    // Where the thickness is a text, the summary and the report print it without " мм"; a thickness in
    // millimetres keeps its unit.
    void thickness_text_has_no_unit_data()
    {
        QTest::addColumn<QString>("size");       // typed into the pipe size box; empty: the list's entry
        QTest::addColumn<double>("q");           // heat flux of zptp
        QTest::addColumn<QString>("thickness");  // the result label; empty: a number of millimetres
        QTest::newRow("over the limit") << "1" << 0.0 << QString::fromUtf8(tekst_bolee_300);
        QTest::newRow("invalid data") << "abc" << 15.2 << QString::fromUtf8(tekst_neverniye_dannye);
        QTest::newRow("millimetres") << "" << 15.2 << "";
    }
    void thickness_text_has_no_unit()
    {
        QFETCH(QString, size);
        QFETCH(double, q);
        QFETCH(QString, thickness);
        MainWindow w;
        w.show();
        choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        if (!size.isEmpty())
            vvesti_razmer(w, size);
        widget<QDoubleSpinBox>(w, "q_zptp")->setValue(q);
        settle();
        const QString label = widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
        QString printed = label;
        if (thickness.isEmpty()) {
            bool number = false;
            QVERIFY2(label.toDouble(&number) > 0 && number, qPrintable(label));
            printed += QStringLiteral(" мм");
        } else {
            QCOMPARE(label, thickness);
        }
        QCOMPARE(stroki_itogov(w).value(1), QStringLiteral("Расчетная толщина теплоизоляционного слоя: ") + printed);
        const QStringList otchet = yacheyki_otcheta(w);
        QVERIFY2(otchet.contains(QStringLiteral("1:1:2=") + printed), qPrintable(otchet.join(QLatin1Char('\n'))));
    }

    // Every number box of the window at its maximum (and the pipe at the largest size a text may give), then
    // at its minimum: no field, summary line or report cell holds an exponent, "inf", "nan" or "-0".
    void boxes_at_their_limits_print_plain_figures_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("maximum");
        struct vibor
        {
            const char *object, *placement, *method;
        };
        const vibor vibory[] = {
            {"truboprovod", "na_ulice", "nptp"},     {"truboprovod", "na_ulice", "zptp"},
            {"truboprovod", "v_pomeshenii", "pkvvp"}, {"truboprovod", "na_ulice", "ztnp"},
            {"truboprovod", "na_ulice", "zsptv"},    {"truboprovod", "na_ulice", "zvpdvtz"},
            {"rezervuar", "na_ulice", "zvonve"},     {"truboprovod", "na_ulice", "pkvvpo"},
            {"rezervuar", "na_ulice", "nptp"},       {"vozduhovod_pramougolniy", "na_ulice", "zsptv"},
            {"vozduhovod_krugliy", "na_ulice", "zsptv"}, {"vozduhovod_pramougolniy", "v_pomeshenii", "pkvvp"},
        };
        for (const vibor &v : vibory)
            for (bool maximum : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 %4")
                                             .arg(QLatin1String(v.object), QLatin1String(v.placement),
                                                  QLatin1String(v.method), maximum ? "max" : "min")))
                    << QString::fromLatin1(v.object) << QString::fromLatin1(v.placement) << QString::fromLatin1(v.method)
                    << maximum;
    }
    void boxes_at_their_limits_print_plain_figures()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        QFETCH(bool, maximum);
        MainWindow w;
        w.show();
        choose(w, object, placement, method);
        for (QDoubleSpinBox *box : w.findChildren<QDoubleSpinBox *>())
            box->setValue(maximum ? box->maximum() : box->minimum());
        for (QSpinBox *box : w.findChildren<QSpinBox *>())
            box->setValue(maximum ? box->maximum() : box->minimum());
        if (object == QLatin1String("truboprovod") && maximum) {
            vvesti_razmer(w, QStringLiteral("100000000"));
            QCOMPARE(widget<QLabel>(w, "lbl_d_n_podpis")->text(), QStringLiteral("d = 100000000 мм"));
        }
        settle();
        proverit_vse_chisla(w, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(tst_figures_window)
#include "tst_figures_window.moc"
