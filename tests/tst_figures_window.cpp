#include <QtTest>

#include <algorithm>
#include <optional>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "calc/method_table.h"
#include "calc/solver.h"
#include "calc/tekst_chisla.h"
#include "catalog/layer_selection.h"
#include "document/word_automation.h"
#include "report/accessories.h"
#include "report/report_tables.h"
#include "report_docx_reader.h"
#include "window_test_support.h"

// Figures as the window, the summary and the report print them: plain decimal whatever the inputs, every
// digit of a large quantity, a unit after a number only, and a pipe size beyond 100,000,000 mm read as a
// size text with no number.

struct MainWindowAccess
{
    static geometriya_obekta geometriya(MainWindow &w) { return w.geometriya_poley(); }
    static const ins_structure &sloy(MainWindow &w, int k)
    {
        return k == 0 ? w.ins_vnutrenniy_sloy_global : k == 1 ? w.ins_sredniy_sloy_global : w.ins_narujniy_sloy_global;
    }
};
using A = MainWindowAccess;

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

// The quantities a user reads, as the window computes them from its own records with the plain functions.
aksessuary_vhod vhod_okna(MainWindow &w)
{
    aksessuary_vhod v;
    v.geometriya = A::geometriya(w);
    v.nastroyki = accessory_options(w);
    for (int k = 0; k < 3; ++k)
        v.sloi[k] = A::sloy(w, k);
    return v;
}

// The figure of a quantity text "<figure> <unit>" in plain decimal, and its unit; false for any other text.
bool chislo_i_edinica(const QString &text, double *chislo, QString *edinica)
{
    static const QRegularExpression prostoe(QStringLiteral("^(-?\\d+(?:\\.\\d+)?) (л|м2|м|шт\\.|м\\.п\\.)$"));
    const QRegularExpressionMatch m = prostoe.match(text);
    if (!m.hasMatch())
        return false;
    *chislo = m.captured(1).toDouble();
    *edinica = m.captured(2);
    return true;
}

// The figure with the most digits of `cifry`, seven at most, that a box takes at its decimals: positive where
// its range allows, else negative ("-123.4" for a temperature down to -197). Plain decimal with '.', as the
// report prints it; empty when not even one digit fits.
QString chislo_dla_polya(const QAbstractSpinBox *pole, const QString &cifry)
{
    int znakov = 0;
    double ot = 0, do_ = 0;
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(pole)) {
        znakov = d->decimals();
        ot = d->minimum();
        do_ = d->maximum();
    } else if (auto *c = qobject_cast<const QSpinBox *>(pole)) {
        ot = c->minimum();
        do_ = c->maximum();
    }
    for (int n = 7; n > znakov; --n) {
        QString t = cifry.left(n);
        if (znakov > 0)
            t.insert(n - znakov, QLatin1Char('.'));
        for (const QString &chislo : {t, QLatin1Char('-') + t}) {
            const double v = chislo.toDouble();
            if (v >= ot && v <= do_)
                return chislo;
        }
    }
    return QString();
}

double chislo_v_pole(const QAbstractSpinBox *pole)
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(pole))
        return d->value();
    return qobject_cast<const QSpinBox *>(pole)->value();
}

// Typed over the box's whole text and taken with Return, as a user enters a number.
void vvesti_chislo(QAbstractSpinBox *pole, const QString &chislo)
{
    pole->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, chislo);
    QTest::keyClick(pole, Qt::Key_Return);
    settle();
}

// The report's input row that prints a number box of a method page: its label (the heat flux row's is the
// page's caption) and, for a value the code can fill, the "СП" box that says where the figure comes from
// (" по ТЗ" after it); an empty label for a box with no such row.
struct stroka_polya
{
    QString podpis;
    std::optional<pole_metoda> sp;
};

stroka_polya stroka_dla_polya(const metod_opisanie &m, pole_metoda pole, MainWindow &w)
{
    using p = pole_metoda;
    switch (pole) {
    case p::t_v:
        return {m.est(p::t_v_konec) ? QStringLiteral("Температура теплоносителя начальная, С")
                                    : QStringLiteral("Температура теплоносителя, С"),
                {}};
    case p::t_v_konec: return {QStringLiteral("Температура теплоносителя конечная, С"), {}};
    case p::t_n: return {QStringLiteral("Температура окружающей среды, С"), p::sp_t_n};
    case p::alpha_n: return {QStringLiteral("Коэффициент теплоотдачи, Вт/(м2*С)"), p::sp_alpha_n};
    case p::q: return {tekst_bez_razmetki(widget<QLabel>(w, m.imya(p::podpis_q))->text()), {}};
    case p::fi_os: return {QStringLiteral("Влажность окружающей среды, %"), {}};
    case p::fi_v: return {QStringLiteral("Влажность вещества, %"), {}};
    case p::t_p: return {QStringLiteral("Температура на поверхности изоляции, °С"), p::sp_t_p};
    case p::g: return {QStringLiteral("Расход теплоносителя, кг/ч"), {}};
    case p::kolvo_lda: return {QStringLiteral("Количество льда, %"), {}};
    case p::z: return {QStringLiteral("Время приостановки жидкости, ч"), {}};
    case p::z_e: return {QStringLiteral("Заполнение резервуара, %"), {}};
    case p::z_hran: return {QStringLiteral("Заданное время хранения вещества, ч"), {}};
    case p::cp: return {QStringLiteral("Теплоемкость теплоносителя, кДж/(кг * °С)"), {}};
    case p::w_potoka: return {QStringLiteral("Скорость потока, м/с"), {}};
    case p::alpha_vnutr: return {QStringLiteral("Коэффициент теплоотдачи внутр., Вт/(м2 * °С)"), {}};
    default: return {};
    }
}

} // namespace

class tst_figures_window : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;
    QStringList soobsheniya;

    // The cell texts of both report tables of one press, the written file removed; none when no report was
    // written.
    QVector<QVector<QStringList>> tablicy_otcheta(MainWindow &w)
    {
        const QString path = press_report(w, papka.path());
        if (path.isEmpty())
            return {};
        const QVector<QVector<QStringList>> tables = docx_test::report_table_texts(path);
        QFile::remove(path);
        return tables;
    }

    // The cells of both report tables of one press, as "table:row:column=text"; empty when no report was
    // written.
    QStringList yacheyki_otcheta(MainWindow &w)
    {
        const QVector<QVector<QStringList>> tables = tablicy_otcheta(w);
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
        // A text that Return adds to the box is no entry of the material's list, also where it is an entry of
        // another material's list: it prints the diameter read from it, in millimetres.
        QTest::newRow("16 under inches taken into the list")
            << inch << "16" << true << "Медь (дюйм), диаметр: 16 мм, длина: 100 м" << "d = 16 мм" << "16";
        QTest::newRow("inch size under steel taken into the list")
            << steel << "1/2 (12,7)" << true << "Сталь, диаметр: 12.7 мм, длина: 100 м" << "d = 12.7 мм" << "12,7";
        QTest::newRow("steel size under copper taken into the list")
            << QStringLiteral("Медь (мм)") << "50 (57)" << true << "Медь (мм), диаметр: 57 мм, длина: 100 м"
            << "d = 57 мм" << "57";
        QTest::newRow("inch size under steel") << steel << "1 (25,4)" << false
                                               << "Сталь, диаметр: 25.4 мм, длина: 100 м" << "d = 25.4 мм" << "25,4";
        QTest::newRow("copper entry in mm") << QStringLiteral("Медь (мм)") << "16" << false
                                            << "Медь (мм), диаметр: 16 мм, длина: 100 м" << "d = 16 мм" << "";
        QTest::newRow("inch entry under a material typed whole")
            << QStringLiteral("=Медь (дюйм)") << "1 (25,4)" << false
            << "Медь (дюйм), диаметр: 1 (25,4) дюйма, длина: 100 м" << "d = 25.4 мм" << "";
        // A material text that names no material keeps the inch list, and its entries stay in inches.
        QTest::newRow("inch entry under a typed material")
            << QStringLiteral("Медь (дюйм)x") << "1/4 (6,35)" << false
            << "Медь (дюйм)x, диаметр: 1/4 (6,35) дюйма, длина: 100 м" << "d = 6.35 мм" << "";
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
        bool vybran = true;
        auto sostoyanie = [&](const QString &text, bool s_enter, QString *stroka_razmera) {
            MainWindow w;
            w.show();
            choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
            QComboBox *material_box = widget<QComboBox>(w, "cmbx_material_d_n_st");
            // A material text that names none ("Медь (дюйм)x") is typed after its material is picked; one
            // written "=..." is typed whole over the material in use, key by key, and Return ends it.
            const bool nabran = material.startsWith(QLatin1Char('='));
            const QString imya = nabran ? material.mid(1) : material;
            const QString vybrano = imya.endsWith(QLatin1Char('x')) ? imya.chopped(1) : imya;
            if (nabran) {
                material_box->setFocus();
                material_box->lineEdit()->selectAll();
                type_text(material_box, imya);
                press_return(material_box);
            } else {
                material_box->setCurrentIndex(material_box->findText(vybrano));
            }
            vybran &= material_box->currentText() == vybrano;
            if (vybrano != imya) {
                material_box->setEditText(imya);
                press_return(material_box);
            }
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
        QVERIFY(vybran);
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

    // Every number box of the method page and of the object page holds a figure of seven significant digits,
    // or as many as its range and decimals allow, typed as a user types it: each input row of the report
    // prints the number the box holds with every digit ("123456.7" kg/h, not "123457"), a computed box as it
    // holds its value, and the size row prints the length and the tank's sizes with every digit and a duct's
    // sides and a round duct's diameter in the whole millimetres the page takes them in.
    void every_input_row_prints_every_digit_its_box_holds_data()
    {
        wizard_rows();
    }
    void every_input_row_prints_every_digit_its_box_holds()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        MainWindow w;
        w.show();
        choose(w, object, placement, method);
        settle();
        const metod_opisanie *m = opisanie_metoda(method);
        QVERIFY(m);

        // Where the code fills a value, its box opens when "СП" is cleared.
        for (pole_metoda sp : {pole_metoda::sp_t_n, pole_metoda::sp_alpha_n, pole_metoda::sp_t_p}) {
            if (!m->est(sp))
                continue;
            auto *flazhok = widget<QAbstractButton>(w, m->imya(sp));
            if (flazhok->isChecked() && flazhok->isEnabled())
                click_button(flazhok);
        }
        settle();

        // The second figure of a row, and a temperature beside another, take other digits, so that the
        // report cannot print one box's number for another's.
        const QStringList obratnie = {QStringLiteral("b_vozduhovod_pramougolniy"), QStringLiteral("d_rezervuar"),
                                      m->imya(pole_metoda::t_n), m->imya(pole_metoda::t_v_konec)};
        // The figures some boxes take, written out: their rows are read against these.
        const QMap<QString, QString> doslovno = {
            {"g_zsptv", "123456.7"},
            {"z_zvonve", "123456.7"},
            {"w_potoka_pkvvpo", "123456.7"},
            {"z_zvpdvtz", "12345.6"},
            {"cp_zsptv", "123.456"},
            {"q_zptp", "123.45"},
            {"t_v_vnachale_zsptv", "-123.4"},
            {"t_n_zsptv", "76.5"},
            {"l_truboprovoda", "123456.7"},
            {"l_vozduhovod_pramougolniy", "123456.7"},
            {"l_vozduhovod_krugliy", "123456.7"},
            {"h_vozduhovod_pramougolniy", "1234567"},
            {"b_vozduhovod_pramougolniy", "7654321"},
            {"d_vozduhovod_krugliy", "1234567"},
            {"h_rezervuar", "12345.67"},
            {"d_rezervuar", "76543.21"},
        };
        QMap<QString, QString> vvedennoe;   // box name -> the figure typed
        QList<QAbstractSpinBox *> polya;
        for (const char *stranicy : {"rascheti_tab", "object_tab"})
            polya += widget<QTabWidget>(w, QLatin1String(stranicy))->currentWidget()->findChildren<QAbstractSpinBox *>();
        for (QAbstractSpinBox *pole : polya) {
            if (!pole->isEnabled())
                continue;
            const QString chislo = chislo_dla_polya(pole, obratnie.contains(pole->objectName())
                                                              ? QStringLiteral("7654321")
                                                              : QStringLiteral("1234567"));
            QVERIFY2(!chislo.isEmpty(), qPrintable(pole->objectName()));
            if (doslovno.contains(pole->objectName()))
                QCOMPARE(chislo, doslovno.value(pole->objectName()));
            vvesti_chislo(pole, chislo);
            vvedennoe.insert(pole->objectName(), chislo);
        }
        // Nothing typed later changed a box typed before.
        for (QAbstractSpinBox *pole : polya)
            if (vvedennoe.contains(pole->objectName()))
                QVERIFY2(chislo_v_pole(pole) == vvedennoe.value(pole->objectName()).toDouble(),
                         qPrintable(pole->objectName() + QStringLiteral(" holds ") + pole->text()));

        const QVector<QVector<QStringList>> tablicy = tablicy_otcheta(w);
        QVERIFY2(!tablicy.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QStringList stroki;
        for (const QStringList &stroka : tablicy.at(0))
            stroki << stroka.join(QLatin1Char('='));
        const QString vse_stroki = stroki.join(QLatin1Char('\n'));

        // The method page: one row per number box, a typed box as typed, a computed box as it holds its value.
        int proverennyh = 0;
        for (int i = 0; i < m->kolvo_vidjetov; ++i) {
            auto *pole = w.findChild<QAbstractSpinBox *>(QLatin1String(m->vidjeti[i].imya));
            if (!pole)
                continue;
            const stroka_polya stroka = stroka_dla_polya(*m, m->vidjeti[i].pole, w);
            QVERIFY2(!stroka.podpis.isEmpty(), m->vidjeti[i].imya);
            QString figura = vvedennoe.value(pole->objectName(), tekst_chisla(chislo_v_pole(pole), cifr_vvedennogo));
            if (stroka.sp) {
                const bool po_sp = widget<QAbstractButton>(w, m->imya(*stroka.sp))->isChecked();
                figura += !po_sp                               ? QStringLiteral(" по ТЗ")
                          : *stroka.sp == pole_metoda::sp_t_n ? QStringLiteral(" по СП 131.13330.2020")
                                                              : QStringLiteral(" по СП");
            }
            QVERIFY2(stroki.contains(stroka.podpis + QLatin1Char('=') + figura),
                     qPrintable(stroka.podpis + QLatin1Char('=') + figura + QStringLiteral(" in\n") + vse_stroki));
            ++proverennyh;
        }
        QCOMPARE(proverennyh, widget<QTabWidget>(w, "rascheti_tab")->currentWidget()->findChildren<QAbstractSpinBox *>().size());

        // The object page: the size row.
        auto v = [&](const char *name) { return vvedennoe.value(QLatin1String(name)); };
        QString razmer;
        if (object == QLatin1String("truboprovod")) {
            const QString material = widget<QComboBox>(w, "cmbx_material_d_n_st")->currentText();
            razmer = QStringLiteral("Трубопровод=") + material + QStringLiteral(", диаметр: ") + razmer_truby(w)
                     + (material == QStringLiteral("Медь (дюйм)") ? QStringLiteral(" дюйма") : QStringLiteral(" мм"))
                     + QStringLiteral(", длина: ") + v("l_truboprovoda") + QStringLiteral(" м");
        } else if (object == QLatin1String("vozduhovod_pramougolniy")) {
            razmer = QStringLiteral("Воздуховод=высота:") + v("h_vozduhovod_pramougolniy") + QStringLiteral(" мм, ширина: ")
                     + v("b_vozduhovod_pramougolniy") + QStringLiteral(" мм, длина: ") + v("l_vozduhovod_pramougolniy")
                     + QStringLiteral(" м");
        } else if (object == QLatin1String("vozduhovod_krugliy")) {
            razmer = QStringLiteral("Воздуховод=диаметр:") + v("d_vozduhovod_krugliy") + QStringLiteral(" мм , длина: ")
                     + v("l_vozduhovod_krugliy") + QStringLiteral(" м");
        } else {
            razmer = QStringLiteral("Резервуар=высота:") + v("h_rezervuar") + QStringLiteral(" м, диаметр: ")
                     + v("d_rezervuar") + QStringLiteral(" м");
        }
        QVERIFY2(stroki.contains(razmer), qPrintable(razmer + QStringLiteral(" in\n") + vse_stroki));
    }

    // Quantities above a million, with every accessory option on and each cover in turn: every quantity
    // field holds its figure in plain decimal with its unit, the figure the plain functions compute, and the
    // summary and the report's results table print the same.
    void quantities_above_a_million_print_plain_figures_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("cover");
        const char *const pokritiya[] = {"Без защитного покровного слоя", "Рекомендуется защитное покрытие", "Сталь",
                                         "ПВХ лист", "Стеклоткань", "Краска"};
        // The pipe of 57 mm with zptp at its largest length, the ducts and the tank at their largest sizes:
        // each takes three layers when they are picked by hand.
        const char *const obekty[][2] = {{"truboprovod", "zptp"}, {"vozduhovod_pramougolniy", "nptp"},
                                         {"vozduhovod_krugliy", "nptp"}, {"rezervuar", "nptp"}};
        for (const auto &o : obekty)
            for (const char *p : pokritiya)
                QTest::newRow(qPrintable(QString::fromLatin1(o[0]) + QLatin1Char(' ') + QString::fromUtf8(p)))
                    << QString::fromLatin1(o[0]) << QString::fromLatin1(o[1]) << QString::fromUtf8(p);
    }
    void quantities_above_a_million_print_plain_figures()
    {
        QFETCH(QString, object);
        QFETCH(QString, method);
        QFETCH(QString, cover);
        MainWindow w;
        w.show();
        choose(w, object, QStringLiteral("na_ulice"), method);
        if (object == QLatin1String("truboprovod")) {
            widget<QComboBox>(w, "cmbx_d_n_st")->setCurrentText(QStringLiteral("50 (57)"));
            widget<QDoubleSpinBox>(w, "q_zptp")->setValue(10);
            widget<QDoubleSpinBox>(w, "l_truboprovoda")->setValue(widget<QDoubleSpinBox>(w, "l_truboprovoda")->maximum());
        } else {
            const QStringList razmery = object == QLatin1String("rezervuar") ? QStringList{"d_rezervuar", "h_rezervuar"}
                                      : object == QLatin1String("vozduhovod_krugliy")
                                          ? QStringList{"d_vozduhovod_krugliy", "l_vozduhovod_krugliy"}
                                          : QStringList{"h_vozduhovod_pramougolniy", "b_vozduhovod_pramougolniy",
                                                        "l_vozduhovod_pramougolniy"};
            for (const QString &name : razmery)
                widget<QDoubleSpinBox>(w, name)->setValue(widget<QDoubleSpinBox>(w, name)->maximum());
        }
        // By hand: the automatic choice sets the cover of the line it picks.
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        QAbstractButton *po_ploshadi = widget<QAbstractButton>(w, "chb_kley_ploshad");
        if (!po_ploshadi->isChecked())
            click_button(po_ploshadi);
        for (const char *name : {"chb_kley_ploshad", "chb_kley_prod", "chb_kley_poper", "chb_lenta_prod",
                                 "chb_lenta_poper", "chb_klipsi_ispolzovat"})
            QVERIFY2(widget<QAbstractButton>(w, QLatin1String(name))->isChecked(), name);
        QComboBox *pokritie = widget<QComboBox>(w, "cmbx_pokritie");
        pokritie->setCurrentIndex(pokritie->findText(cover));
        settle();
        QCOMPARE(pokritie->currentText(), cover);

        // Each quantity field, its text as the plain functions compute and tekst_chisla prints it, the row
        // of the results table that repeats the field, and the summary line that prints it: the whole line,
        // or (for a layer, where a start is given) the line's end after " - ". The tape's line says " м.п."
        // where the field says " м".
        struct kolichestvo
        {
            QString pole, ozhidaemoe, stroka_otcheta, nachalo_itoga, itog;
        };
        const aksessuary_itog r = raschet_aksessuarov_itog(vhod_okna(w));
        QVector<kolichestvo> kolichestva;
        kolichestva.append({QStringLiteral("rashod_kley"), tekst_chisla(r.kley, QStringLiteral(" л")),
                            QStringLiteral("Клей Corvana"), QString(),
                            QStringLiteral("Клей Corvana: по площади + продольные швы + поперечные швы - ")
                                + tekst_chisla(r.kley, QStringLiteral(" л"))});
        kolichestva.append({QStringLiteral("rashod_lenta"), tekst_chisla(r.lenta, QStringLiteral(" м")),
                            QStringLiteral("Лента Corvana"), QString(),
                            QStringLiteral("Лента Corvana (теплоизоляционная или армированная): продольные швы + "
                                           "поперечные швы - ")
                                + tekst_chisla(r.lenta, QStringLiteral(" м.п."))});
        kolichestva.append({QStringLiteral("rashod_klipsi"), tekst_chisla(r.klipsi, QStringLiteral(" шт.")),
                            QStringLiteral("Клипсы"), QString(),
                            QStringLiteral("Клипсы: ") + tekst_chisla(r.klipsi, QStringLiteral(" шт."))});
        const bool kraska = cover == QStringLiteral("Краска");
        const QString rashod_pokritija = cover == QStringLiteral("Без защитного покровного слоя") ? QStringLiteral("-")
                                         : kraska ? tekst_chisla(r.kraska, QStringLiteral(" л"))
                                                  : tekst_chisla(r.pokritie, QStringLiteral(" м2"));
        kolichestva.append({QStringLiteral("rashod_pokritija"), rashod_pokritija, QStringLiteral("Покрытие"), QString(),
                            cover + QStringLiteral(": ") + rashod_pokritija});
        layers::consumption_input in;
        in.geometriya = A::geometriya(w);
        in.k = widget<QDoubleSpinBox>(w, "kt_zapasa_ti_pokr")->value();
        const char *const polya_sloev[3] = {"le_ins_vnutrenniy_sloy_rashod", "le_ins_sredniy_sloy_rashod",
                                            "le_ins_narujniy_sloy_rashod"};
        const char *const podpisi[3] = {"Внутренний слой", "Средний слой", "Наружный слой"};
        double s_k = 0;
        for (int k = 0; k < 3; ++k) {
            s_k += A::sloy(w, k).ins_tolshina;
            // Every object here has all three layers.
            QVERIFY2(!A::sloy(w, k).ins_name.isEmpty(), podpisi[k]);
            const QString tekst = layers::consumption_text(A::sloy(w, k), s_k, in);
            kolichestva.append({QLatin1String(polya_sloev[k]), tekst, QString::fromUtf8(podpisi[k]),
                                QString::fromUtf8(podpisi[k]) + QStringLiteral(": ") + A::sloy(w, k).ins_name, tekst});
        }

        const QStringList itogi = stroki_itogov(w);
        const QVector<QVector<QStringList>> tablicy = tablicy_otcheta(w);
        QVERIFY2(!tablicy.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QCOMPARE(tablicy.size(), 2);
        for (const kolichestvo &q : kolichestva) {
            const QString pole = widget<QLineEdit>(w, q.pole)->text();
            QCOMPARE(pole, q.ozhidaemoe);
            if (pole != QLatin1String("-")) {
                double chislo = 0;
                QString edinica;
                QVERIFY2(chislo_i_edinica(pole, &chislo, &edinica), qPrintable(q.pole + QStringLiteral("=") + pole));
                QVERIFY2(chislo >= 1e6, qPrintable(q.pole + QStringLiteral("=") + pole));
            }
            const bool v_itogah = q.nachalo_itoga.isEmpty()
                                      ? itogi.contains(q.itog)
                                      : std::any_of(itogi.begin(), itogi.end(), [&](const QString &l) {
                                            return l.startsWith(q.nachalo_itoga) && l.endsWith(QStringLiteral(" - ") + q.itog);
                                        });
            QVERIFY2(v_itogah, qPrintable(q.itog + QStringLiteral(" in\n") + itogi.join(QLatin1Char('\n'))));
            QStringList v_otchete;
            for (const QStringList &stroka : tablicy.at(1))
                if (stroka.value(0) == q.stroka_otcheta)
                    v_otchete << stroka.value(2);
            QCOMPARE(v_otchete, QStringList{pole});
        }
        QVERIFY(std::any_of(tablicy.at(1).begin(), tablicy.at(1).end(), [&](const QStringList &stroka) {
            return stroka == QStringList{QStringLiteral("Покрытие"), cover, rashod_pokritija};
        }));
        for (const QString &t : teksty_poley(w) + itogi)
            QVERIFY2(!ne_prostoe_chislo(t), qPrintable(t));
        for (const QVector<QStringList> &tablica : tablicy)
            for (const QStringList &stroka : tablica)
                for (const QString &t : stroka)
                    QVERIFY2(!ne_prostoe_chislo(t), qPrintable(t));
    }
};

QTEST_MAIN(tst_figures_window)
#include "tst_figures_window.moc"
