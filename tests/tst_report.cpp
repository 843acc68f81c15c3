#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "report/report_tables.h"
#include "report_expected.h"
#include "document/font_widths.h"
#include "document/table_fit.h"
#include "document/word_automation.h"
#include "shell/wizard_rules.h"
#include "folder_test_support.h"
#include "report_docx_reader.h"
#include "window_test_support.h"

#include <QPointer>
#include <QProcess>

#include <functional>
#include <memory>

// The report: "Сохранить в Word" pressed in the window with the written document read back. Its texts and
// rows as plain functions are tested in tst_report_rows.

struct MainWindowAccess
{
    static QString tip_rascheta(MainWindow &w) { return w.tip_rascheta; }
    static QString title(MainWindow &w) { return w.tip_rascheta_text_name; }
    static QString sk_vetra(MainWindow &w) { return w.sk_vetra; }
    static const ins_structure &layer(MainWindow &w, int k)
    {
        return k == 0 ? w.ins_vnutrenniy_sloy_global : k == 1 ? w.ins_sredniy_sloy_global : w.ins_narujniy_sloy_global;
    }
    static QString mu(MainWindow &w, const QString &name) { return w.poisk_mu_faktor(name); }
};
using A = MainWindowAccess;
using namespace window_test;

namespace {

// Labels of the input rows by row number of the full list; 4 and 7 and 10 depend on the inputs.
const QMap<int, QString> &podpisi_strok()
{
    static const QMap<int, QString> m = {
        {1, QStringLiteral("Расположение объекта")},
        {2, QStringLiteral("Тип объекта")},
        {3, QStringLiteral("Местоположение объекта")},
        {5, QStringLiteral("Температура теплоносителя конечная, С")},
        {6, QStringLiteral("Температура окружающей среды, С")},
        {8, QStringLiteral("Скорость ветра, м/с")},
        {9, QStringLiteral("Коэффициент теплоотдачи, Вт/(м2*С)")},
        {11, QStringLiteral("Влажность окружающей среды, %")},
        {12, QStringLiteral("Влажность вещества, %")},
        {13, QStringLiteral("Температура на поверхности изоляции, °С")},
        {14, QStringLiteral("Расположение трубопровода")},
        {15, QStringLiteral("Время работы, ч")},
        {16, QStringLiteral("Расход теплоносителя, кг/ч")},
        {17, QStringLiteral("Количество льда, %")},
        {18, QStringLiteral("Время приостановки жидкости, ч")},
        {19, QStringLiteral("Заполнение резервуара, %")},
        {20, QStringLiteral("Заданное время хранения вещества, ч")},
        {21, QStringLiteral("Теплоемкость теплоносителя, кДж/(кг * °С)")},
        {22, QStringLiteral("Скорость потока, м/с")},
        {23, QStringLiteral("Коэффициент теплоотдачи внутр., Вт/(м2 * °С)")},
        {24, QStringLiteral("Режим работы")},
    };
    return m;
}

// What a press says while no method is chosen for the object shown.
const QString net_metoda = QStringLiteral("Сначала выберите метод расчета: отчет составляется по выбранному методу.");

// What the user is told of a written report in the temporary folder (of one not opened: ne_otkrit).
QString vo_vremennoy(const QString &path)
{
    return QStringLiteral("Папка документов недоступна, поэтому отчет сохранен во временную папку, в файл\n") + path;
}

// A stand-in for the desktop's launcher: a shell script that records its arguments, one a line, into
// `zapis` and ends with `kod`; made executable unless asked not to be.
QString fake_launcher(const QString &folder, const QString &name, const QString &telo, bool ispolnyaemiy = true)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n" + telo.toUtf8() + "\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (ispolnyaemiy)
        p |= QFile::ExeOwner;
    QFile::setPermissions(path, p);
    return path;
}

// LibreOffice keeps its temporary files, the settings cache of the desktop libraries it loads and its
// runtime files where the environment says; its conversions run with all of them inside `folder`, so they
// leave nothing in /tmp or in the user's home.
QProcessEnvironment okrujenie_libreoffice(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = QDir(folder).filePath(QStringLiteral("home"));
    const QPair<QString, QString> papki[] = {
        {QStringLiteral("HOME"), home},
        {QStringLiteral("TMPDIR"), QDir(folder).filePath(QStringLiteral("tmp"))},
        {QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache")},
        {QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config")},
        {QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share")},
        {QStringLiteral("XDG_RUNTIME_DIR"), QDir(folder).filePath(QStringLiteral("run"))},
    };
    for (const auto &p : papki) {
        QDir().mkpath(p.second);
        env.insert(p.first, p.second);
    }
    QFile::setPermissions(QDir(folder).filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

// While this lives, every "true" a press prints once its template copy has been written, read and removed
// runs `deystvie`, and the lines are collected as collect_debug_lines does. Gone, it puts back the handler it
// replaced.
class pri_shablone
{
public:
    explicit pri_shablone(std::function<void()> deystvie)
    {
        deystvie_pri_shablone() = std::move(deystvie);
        bil = qInstallMessageHandler(obrabotchik);
    }
    ~pri_shablone()
    {
        qInstallMessageHandler(bil);
        deystvie_pri_shablone() = nullptr;
    }
    pri_shablone(const pri_shablone &) = delete;
    pri_shablone &operator=(const pri_shablone &) = delete;

private:
    static std::function<void()> &deystvie_pri_shablone()
    {
        static std::function<void()> f;
        return f;
    }
    static void obrabotchik(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        window_test::collect_debug_lines(type, context, message);
        if (type == QtDebugMsg && message == QLatin1String("true") && deystvie_pri_shablone())
            deystvie_pri_shablone()();
    }

    QtMessageHandler bil = nullptr;
};

// While this lives, the first "true" of a press (pri_shablone) puts a size limit on files, so the report's own
// file is cut short and the copy is not. The document (about 76 KB) is smaller than the template (about
// 114 KB): no limit set before the press stops the one and lets the other through. Gone, it puts back the
// handler it replaced, then lifts the limit.
class predel_posle_shablona
{
public:
    explicit predel_posle_shablona(rlim_t bytes)
        : pri([this, bytes] {
            if (!predel)
                predel = std::make_unique<folder_test::file_size_limit>(bytes);
        })
    {
    }

    // Whether the limit went on during the press.
    bool postavlen() const { return predel && predel->ok; }

private:
    // Declared first, so that it goes last: once no handler can put it on again.
    std::unique_ptr<folder_test::file_size_limit> predel;
    pri_shablone pri;
};

// While this lives, every "true" of a press (pri_shablone) notes what then stands in `roditel`: the press's
// private folder among it, which goes only when the press is over.
class papki_pri_shablone
{
public:
    explicit papki_pri_shablone(const QString &roditel)
        : pri([this, roditel] { imena = folder_test::entries_in(roditel); })
    {
    }

    // What stood in `roditel` at the last "true"; empty while no press printed one.
    QStringList zamecheno() const { return imena; }

private:
    QStringList imena;
    pri_shablone pri;
};

} // namespace

class tst_report : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;
    QStringList soobsheniya;
    QList<QUrl> otkritie;

    // Presses the report button; returns the document written by this press (empty when none).
    QString press(MainWindow &w)
    {
        return press_report(w, papka.path());
    }

    // Object, an offered placement and the method; then, when asked, another placement tile, which keeps
    // the method chosen before.
    bool choose(MainWindow &w, const QString &object, const QString &placement, const QString &method,
                const QString &then_placement = QString())
    {
        window_test::choose(w, object, placement, method);
        if (!then_placement.isEmpty())
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_") + then_placement);
        return A::tip_rascheta(w) == method;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(papka.isValid());
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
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
        otkritie.clear();
        debug_lines.clear();
        // A test that stopped half way leaves its own folder or opener behind.
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
    }

    // ---- through the window ----

    // The window's diffusion-resistance member gives the same texts as the plain function (tst_report_rows).
    void diffusion_resistance_texts_data()
    {
        report_test::diffusion_resistance_rows();
    }

    void diffusion_resistance_texts()
    {
        QFETCH(QString, line);
        MainWindow w;
        QTEST(A::mu(w, line), "mu");
    }

    // The input-data table of every method, indoors and outdoors, against the rows each method writes.
    void input_table_by_method_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("offered");     // placement where the method tile is offered
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("placement");   // placement of the report
        QTest::addColumn<QList<int>>("rows");     // row numbers of the full list, in order; none: no report

        const QList<int> nptp = {1, 2, 3, 4, 6, 7, 8, 9, 10, 14, 15};
        const QList<int> zptp = {1, 2, 3, 4, 6, 7, 8, 9, 10, 14};
        const QList<int> pkvvp = {1, 2, 3, 4, 6, 7, 9, 11, 14};
        const QList<int> ztnp = {1, 2, 3, 4, 6, 7, 8, 9, 13, 14};
        const QList<int> zsptv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16, 21};
        const QList<int> zvpdvtz = {1, 2, 3, 4, 6, 7, 8, 9, 17, 18, 21};
        const QList<int> zvonve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 20, 21};
        const QList<int> pkvvpo = {1, 2, 3, 4, 6, 7, 8, 9, 12, 22, 23};
        auto out = [](QList<int> r) {
            r << 24;
            return r;
        };
        const QString in = QStringLiteral("v_pomeshenii"), ul = QStringLiteral("na_ulice");
        QTest::newRow("nptp indoors") << "truboprovod" << in << "nptp" << in << nptp;
        QTest::newRow("nptp outdoors") << "truboprovod" << ul << "nptp" << ul << out(nptp);
        QTest::newRow("zptp indoors") << "truboprovod" << in << "zptp" << in << zptp;
        QTest::newRow("zptp outdoors") << "truboprovod" << ul << "zptp" << ul << out(zptp);
        QTest::newRow("pkvvp indoors") << "truboprovod" << in << "pkvvp" << in << pkvvp;
        // A method that the placement shown does not offer is no complete choice: its tile is off again.
        QTest::newRow("pkvvp outdoors") << "truboprovod" << in << "pkvvp" << ul << QList<int>();
        QTest::newRow("pkvvp in a channel") << "truboprovod" << QStringLiteral("v_kanale") << "pkvvp"
                                            << QStringLiteral("v_kanale") << pkvvp;
        QTest::newRow("ztnp indoors") << "truboprovod" << in << "ztnp" << in << ztnp;
        QTest::newRow("ztnp outdoors") << "truboprovod" << ul << "ztnp" << ul << out(ztnp);
        QTest::newRow("zsptv indoors") << "truboprovod" << in << "zsptv" << in << zsptv;
        QTest::newRow("zsptv outdoors") << "truboprovod" << ul << "zsptv" << ul << out(zsptv);
        QTest::newRow("zvpdvtz indoors") << "truboprovod" << ul << "zvpdvtz" << in << QList<int>();
        QTest::newRow("zvpdvtz outdoors") << "truboprovod" << ul << "zvpdvtz" << ul << out(zvpdvtz);
        QTest::newRow("zvonve indoors") << "rezervuar" << in << "zvonve" << in << zvonve;
        QTest::newRow("zvonve outdoors") << "rezervuar" << ul << "zvonve" << ul << out(zvonve);
        QTest::newRow("pkvvpo indoors") << "truboprovod" << in << "pkvvpo" << in << pkvvpo;
        QTest::newRow("pkvvpo outdoors") << "truboprovod" << ul << "pkvvpo" << ul << out(pkvvpo);
    }

    void input_table_by_method()
    {
        QFETCH(QString, object);
        QFETCH(QString, offered);
        QFETCH(QString, method);
        QFETCH(QString, placement);
        QFETCH(QList<int>, rows);
        MainWindow w;
        QVERIFY(choose(w, object, offered, method, placement == offered ? QString() : placement));
        const QString path = press(w);
        if (rows.isEmpty()) {
            QVERIFY(path.isEmpty());
            QCOMPARE(soobsheniya, QStringList{net_metoda});
            return;
        }
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QVERIFY(soobsheniya.isEmpty());
        QCOMPARE(A::title(w), zagolovok_otcheta(method));

        const docx_test::body b = docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
        QVERIFY(b.ok);
        const int ti = b.table_index(0);
        QVERIFY(ti >= 0);
        const auto &t = b.blocks.at(ti).rows;
        QCOMPARE(t.size(), rows.size());   // the table has exactly the rows written
        const bool end_temperature = rows.contains(5);
        for (int i = 0; i < rows.size(); ++i) {
            const int n = rows.at(i);
            QString label = podpisi_strok().value(n);
            if (n == 4)
                label = end_temperature ? QStringLiteral("Температура теплоносителя начальная, С")
                                        : QStringLiteral("Температура теплоносителя, С");
            if (n == 7)
                label = tekst_tipa_obekta(object);
            if (n == 10)
                label = widget<QLabel>(w, qPrintable(QStringLiteral("label_q_") + method))->text();
            QCOMPARE(t.at(i).size(), 2);
            QCOMPARE(t.at(i).at(0).text(), label);
            QCOMPARE(t.at(i).at(0).fill, QString());
            QCOMPARE(t.at(i).at(1).fill, i % 2 == 0 ? QStringLiteral("CCCCCC") : QString());
        }
        // Values of the rows every report has, and the origin texts.
        QCOMPARE(t.at(0).at(1).text(), tekst_raspolojeniya(placement));
        QCOMPARE(t.at(1).at(1).text(), tekst_tipa_obekta(object));
        QCOMPARE(t.at(2).at(1).text(), widget<QLineEdit>(w, "lned_mestopolojenie_obekta")->text());
        const int t_n_row = rows.indexOf(6);
        const auto *t_n = widget<QDoubleSpinBox>(w, qPrintable(QStringLiteral("t_n_") + method));
        const bool po_sp = widget<QAbstractButton>(w, qPrintable(QStringLiteral("chb_sp_t_n_") + method))->isChecked();
        QCOMPARE(t.at(t_n_row).at(1).text(), QString::number(t_n->value()) + QStringLiteral(" по ")
                                                 + (po_sp ? QStringLiteral("СП 131.13330.2020") : QStringLiteral("ТЗ")));
        if (rows.contains(8))
            QCOMPARE(t.at(rows.indexOf(8)).at(1).text(), A::sk_vetra(w));
        if (rows.contains(24))
            QCOMPARE(t.last().at(1).text(), widget<QComboBox>(w, qPrintable(QStringLiteral("cmbx_rejim_raboti_") + method))->currentText());
    }

    // One whole report of a steel pipe indoors by the normative heat flux, every cell checked.
    void golden_report()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        // The program's folder and a temporary folder of this test's own, watched over the press: what they
        // held before, not what an older build may have left there, is what they must hold after.
        const QString papka_programmi = QCoreApplication::applicationDirPath();
        const QStringList bilo_v_papke_programmi = folder_test::entries_in(papka_programmi);
        QTemporaryDir vremennaya;
        QVERIFY(vremennaya.isValid());
        QString path;
        {
            folder_test::temp_folder_at tmp(vremennaya.path());
            path = press(w);
        }
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QCOMPARE(otkritie, QList<QUrl>{QUrl::fromLocalFile(path)});
        const QMap<QString, QByteArray> files = docx_test::unzip(path);
        const docx_test::body b = docx_test::read_body(files.value(QStringLiteral("word/document.xml")));
        QVERIFY(b.ok);

        const QString date = QStringLiteral("Расчет произведен ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        const QStringList texts = b.paragraph_texts();
        const QStringList expected_texts = {
            QStringLiteral("Название проекта"), QString(),
            QStringLiteral("По нормированной плотности теплового потока. СП 61.13330.2012 - п. 6.1"),
            QString(), QString(), QString(), QString(), QStringLiteral("Исходные данные"), QString(),
            QStringLiteral("[table]"), QString(), QString(), QStringLiteral("Результаты"), QString(),
            QStringLiteral("[table]"), QString(), date};
        QCOMPARE(texts, expected_texts);
        QVERIFY(b.blocks.at(2).p.bold);
        QCOMPARE(b.blocks.at(2).p.color, QStringLiteral("FFFFFF"));
        QVERIFY(b.blocks.at(7).p.bold);

        const auto &t1 = b.blocks.at(9).rows;
        const QString alpha = QString::number(widget<QSpinBox>(w, "alpha_n_nptp")->value());
        const QStringList expected1 = {
            QStringLiteral("Расположение объекта=В помещении"),
            QStringLiteral("Тип объекта=Трубопровод"),
            QStringLiteral("Местоположение объекта=Не применимо"),
            QStringLiteral("Температура теплоносителя, С=90"),
            QStringLiteral("Температура окружающей среды, С=20 по СП 131.13330.2020"),
            QStringLiteral("Трубопровод=Сталь, диаметр: ") + widget<QComboBox>(w, "cmbx_d_n_st")->currentText()
                + QStringLiteral(" мм, длина: 100 м"),
            QStringLiteral("Скорость ветра, м/с=неприменимо"),
            QStringLiteral("Коэффициент теплоотдачи, Вт/(м2*С)=") + alpha + QStringLiteral(" по СП"),
            widget<QLabel>(w, "label_q_nptp")->text() + QStringLiteral("=11.2"),
            QStringLiteral("Расположение трубопровода=горизонтальное"),
            QStringLiteral("Время работы, ч=более 5000"),
        };
        QStringList got1;
        for (const auto &row : t1)
            got1 << row.at(0).text() + QStringLiteral("=") + row.at(1).text();
        QCOMPARE(got1, expected1);

        const auto &t2 = b.blocks.at(14).rows;
        const ins_structure &s1 = A::layer(w, 0);
        QVERIFY(!s1.ins_name.isEmpty());
        int layers = 0;
        for (int k = 0; k < 3; ++k)
            layers += A::layer(w, k).ins_name.isEmpty() ? 0 : 1;
        QCOMPARE(t2.size(), 6 + layers + 1 + 3);
        QCOMPARE(t2.at(0).size(), 2);
        QCOMPARE(t2.at(0).at(0).span, 2);
        QCOMPARE(t2.at(0).at(0).text(), QStringLiteral("Расчетная толщина теплоизоляции"));
        QCOMPARE(t2.at(0).at(1).text(), widget<QLabel>(w, "tolshina_ins_outside_min_1")->text() + QStringLiteral(" мм"));
        QVERIFY(t2.at(0).at(0).paragraphs.at(0).bold && t2.at(0).at(1).paragraphs.at(0).bold);
        QCOMPARE(t2.at(1).size(), 3);
        QCOMPARE(t2.at(1).at(0).text(), QString());
        QCOMPARE(t2.at(2).at(1).text(), QStringLiteral("1"));
        QCOMPARE(t2.at(3).at(0).text(), QStringLiteral("Внутренний слой"));
        QCOMPARE(t2.at(3).at(1).text(), s1.ins_name + QLatin1Char(' ') + s1.ins_tiporazmer + QStringLiteral(" (")
                                            + s1.ins_tiporazmer_v_mm + QStringLiteral(" мм)\nК-т сопротивления диффузии водяного пара μ ")
                                            + mu_faktor(s1.ins_name));
        QCOMPARE(t2.at(3).at(2).text(), widget<QLineEdit>(w, "le_ins_vnutrenniy_sloy_rashod")->text());
        const int cover = 3 + layers + 1;
        QCOMPARE(t2.at(cover).at(0).text(), QStringLiteral("Покрытие"));
        QCOMPARE(t2.at(cover).at(1).text(), widget<QComboBox>(w, "cmbx_pokritie")->currentText());
        QCOMPARE(t2.at(cover).at(2).text(), widget<QLineEdit>(w, "rashod_pokritija")->text());
        QCOMPARE(t2.at(cover + 2).at(0).span, 2);
        QCOMPARE(t2.at(cover + 2).at(1).text(), QStringLiteral("1"));
        QCOMPARE(t2.at(cover + 3).at(1).text(), QStringLiteral("Склеивание: продольные швы, поперечные швы"));
        QCOMPARE(t2.at(cover + 3).at(2).text(), widget<QLineEdit>(w, "rashod_kley")->text());
        QCOMPARE(t2.at(cover + 4).at(2).text(), widget<QLineEdit>(w, "rashod_lenta")->text());
        QCOMPARE(t2.at(cover + 5).at(0).text(), QStringLiteral("Клипсы"));
        QCOMPARE(t2.at(cover + 5).at(1).text(), QStringLiteral("Использовать"));
        QCOMPARE(t2.at(cover + 5).at(2).text(), widget<QLineEdit>(w, "rashod_klipsi")->text());
        for (const auto &row : t2)
            for (const auto &c : row)
                QCOMPARE(c.fill, QString());

        // The template copy was made in a private folder and removed once the document existed: neither that
        // folder nor a copy is left in the temporary folder or the program's folder.
        QVERIFY(debug_lines.contains(QStringLiteral("true")));
        QVERIFY(!debug_lines.contains(QStringLiteral("Error!")));
        QCOMPARE(folder_test::entries_in(vremennaya.path()), QStringList());
        QCOMPARE(folder_test::entries_in(papka_programmi), bilo_v_papke_programmi);

        // A second press makes a second document of its own.
        const QString second = press(w);
        QVERIFY(!second.isEmpty());
        QVERIFY(second != path);
        QCOMPARE(debug_lines.count(QStringLiteral("true")), 2);
    }

    // Going back in the wizard keeps the method code but selects no method for the object shown: a press
    // writes nothing and says what a press before any method says. A method tile clicked again reports the
    // object shown.
    void going_back_in_the_wizard_writes_no_report_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("back");        // the tile clicked after the method
        QTest::addColumn<QString>("object");      // the object shown then
        QTest::newRow("object tile") << "v_kanale" << "rw_tip_objecta_rezervuar" << "rezervuar";
        QTest::newRow("placement tile") << "na_ulice" << "rw_razmeshenie_objecta_v_pomeshenii" << "truboprovod";
    }
    void going_back_in_the_wizard_writes_no_report()
    {
        QFETCH(QString, placement);
        QFETCH(QString, back);
        QFETCH(QString, object);
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), placement, QStringLiteral("nptp")));
        QVERIFY(!press(w).isEmpty());
        otkritie.clear();
        click_tile(w, back);
        QCOMPARE(A::tip_rascheta(w), QStringLiteral("nptp"));
        QVERIFY(press(w).isEmpty());
        QCOMPARE(soobsheniya, QStringList{net_metoda});
        QVERIFY(otkritie.isEmpty());
        QVERIFY(!debug_lines.contains(QStringLiteral("Error!")));

        if (object == QLatin1String("rezervuar"))
            click_tile(w, QStringLiteral("rw_razmeshenie_objecta_v_pomeshenii"));
        click_tile(w, QStringLiteral("rw_tip_rascheta_nptp"));
        const QString path = press(w);
        QVERIFY(!path.isEmpty());
        QCOMPARE(soobsheniya.size(), 1);
        const docx_test::body b = docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
        const auto &t = b.blocks.at(b.table_index(0)).rows;
        QCOMPARE(t.at(0).at(1).text(), QStringLiteral("В помещении"));
        QCOMPARE(t.at(1).at(1).text(), tekst_tipa_obekta(object));
        QCOMPARE(t.at(2).at(1).text(), QStringLiteral("Не применимо"));
    }

    // Outdoors the count includes the operating mode. A mode the user erased picked no item: the row
    // prints the mode the thickness was computed with, the table's last row.
    void erased_mode_reports_the_mode_in_use()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp")));
        QComboBox *mode = widget<QComboBox>(w, "cmbx_rejim_raboti_nptp");
        mode->lineEdit()->selectAll();
        QTest::keyClick(mode->lineEdit(), Qt::Key_Delete);
        QCOMPARE(mode->currentText(), QString());
        const QString path = press(w);
        QVERIFY(!path.isEmpty());
        const docx_test::body b = docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
        const auto &t = b.blocks.at(b.table_index(0)).rows;
        QCOMPARE(t.size(), 12);
        QCOMPARE(t.at(10).at(0).text(), QStringLiteral("Время работы, ч"));
        QCOMPARE(t.at(11).at(0).text(), QStringLiteral("Режим работы"));
        QCOMPARE(t.at(11).at(1).text(), QStringLiteral("На открытом воздухе в летнее время"));
    }

    // Without an opener of its own the layer opens nothing under the offscreen platform of the tests.
    void offscreen_opens_no_desktop_application()
    {
        // On a real screen this press would open the document in the desktop's word processor.
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
            QSKIP("needs the offscreen platform: on a real screen the desktop would open the document");
        word_object::ustanovit_otkrivatel(nullptr);
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("ztnp")));
        const QString path = press(w);
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
        QVERIFY(!path.isEmpty());
        QVERIFY(soobsheniya.isEmpty());
    }

    void press_before_a_method_shows_a_message()
    {
        MainWindow w;
        QVERIFY(press(w).isEmpty());
        QCOMPARE(soobsheniya.size(), 1);
        QVERIFY(soobsheniya.first().contains(QStringLiteral("метод")));
        QCOMPARE(soobsheniya.first(), net_metoda);
        QCOMPARE(A::title(w), QString());
        QVERIFY(otkritie.isEmpty());
        QVERIFY(!debug_lines.contains(QStringLiteral("Error!")));

        // An object and a placement are not enough either.
        click_tile(w, QStringLiteral("rw_tip_objecta_truboprovod"));
        click_tile(w, QStringLiteral("rw_razmeshenie_objecta_na_ulice"));
        QVERIFY(press(w).isEmpty());
        QCOMPARE(soobsheniya.size(), 2);
    }

    void unwritable_or_unopened_document_is_reported()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("zptp")));

        word_object::ustanovit_otkrivatel([](const QUrl &) { return false; });
        const QString path = press(w);
        QVERIFY(!path.isEmpty());
        QCOMPARE(soobsheniya.size(), 1);
        QVERIFY(soobsheniya.first().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(soobsheniya.first(), ne_otkrit(path));

        // A folder that refuses the file: the reason in Russian, with the file that was tried. Root, whom
        // permissions do not stop, presses as an unprivileged user.
        QTemporaryDir zdes;
        const QString tolko_chtenie = folder_test::read_only_folder(zdes.path());
        word_object::ustanovit_papku_dokumentov(tolko_chtenie);
        {
            folder_test::without_root bez_root;
            if (!bez_root.ok)
                QSKIP("root cannot take an unprivileged user here, and writes as root ignore permissions");
            QVERIFY(press(w).isEmpty());
        }
        QCOMPARE(soobsheniya.size(), 2);
        QVERIFY(soobsheniya.last().startsWith(QStringLiteral("Отчет не сформирован: ")));
        QVERIFY2(soobsheniya.last().startsWith(QStringLiteral("Отчет не сформирован: не удалось записать файл отчета (")
                                               + tolko_chtenie + QStringLiteral("/Расчет теплоизоляции ")),
                 qPrintable(soobsheniya.last()));
        QVERIFY2(soobsheniya.last().endsWith(QStringLiteral(".docx: нет прав на запись в эту папку).")),
                 qPrintable(soobsheniya.last()));
        QVERIFY(QDir(tolko_chtenie).isEmpty());
        QVERIFY(debug_lines.contains(QStringLiteral("Error!")));

        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
    }

    // A report file cut short, as on a full disk, is not left behind: the documents folder holds nothing,
    // the template's private folder is gone too, and the user hears why with the file tried. The next press,
    // the limit lifted, writes its report.
    void report_cut_short_leaves_no_file()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString dokumenti = zdes.filePath(QStringLiteral("dokumenti"));
        const QString vremennaya = zdes.filePath(QStringLiteral("vremennaya"));
        QVERIFY(QDir().mkpath(dokumenti) && QDir().mkpath(vremennaya));
        word_object::ustanovit_papku_dokumentov(dokumenti);
        {
            folder_test::temp_folder_at tmp(vremennaya);
            predel_posle_shablona predel(4096);
            QTest::mouseClick(widget<QPushButton>(w, "pushButton"), Qt::LeftButton);
            QVERIFY2(predel.postavlen(), "no size limit went on after the template copy");
        }
        QCOMPARE(soobsheniya.size(), 1);
        QVERIFY2(text_around(soobsheniya.first(),
                             QStringLiteral("Отчет не сформирован: не удалось записать файл отчета (") + dokumenti
                                 + QStringLiteral("/Расчет теплоизоляции "),
                             QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"),
                             QStringLiteral(".docx: файл слишком велик).")),
                 qPrintable(soobsheniya.first()));
        QCOMPARE(folder_test::entries_in(dokumenti), QStringList());
        QCOMPARE(folder_test::entries_in(vremennaya), QStringList());
        QVERIFY(otkritie.isEmpty());
        QVERIFY(debug_lines.contains(QStringLiteral("Error!")));

        const QString path = press_report(w, dokumenti);
        word_object::ustanovit_papku_dokumentov(papka.path());
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QCOMPARE(soobsheniya.size(), 1);
        QCOMPARE(otkritie, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml"))).ok);
    }

    // A report whose close fails, as on a network disk that refuses the write only then, is not left behind
    // the message: the documents folder holds nothing, and the message names the file and the reason. A close
    // cut off by a signal (EINTR) closed the file all the same after every byte went out: the report is
    // written and opened as ever, with no message. Each row: the error of the close, and its reason (none
    // when the report is written).
    void report_whose_close_fails_is_not_left_unless_interrupted_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("prichina");
        QTest::newRow("disk full") << int(ENOSPC) << QStringLiteral("на диске нет места");
        QTest::newRow("interrupted") << int(EINTR) << QString();
    }

    void report_whose_close_fails_is_not_left_unless_interrupted()
    {
        QFETCH(int, kod);
        QFETCH(QString, prichina);
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        QTemporaryDir dokumenti;
        QVERIFY(dokumenti.isValid());
        word_object::ustanovit_papku_dokumentov(dokumenti.path());
        QString path;
        {
            folder_test::close_fails zakritie(QByteArrayLiteral(".docx"), kod);
            path = press_report(w, dokumenti.path());
            QCOMPARE(zakritie.times(), 1);
        }
        word_object::ustanovit_papku_dokumentov(papka.path());
        if (prichina.isEmpty()) {
            QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
            QCOMPARE(soobsheniya, QStringList());
            QCOMPARE(folder_test::entries_in(dokumenti.path()), QStringList{QFileInfo(path).fileName()});
            QCOMPARE(otkritie, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml"))).ok);
            return;
        }
        QCOMPARE(soobsheniya.size(), 1);
        QVERIFY2(text_around(soobsheniya.first(),
                             QStringLiteral("Отчет не сформирован: не удалось записать файл отчета (") + dokumenti.path()
                                 + QStringLiteral("/Расчет теплоизоляции "),
                             QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d"),
                             QStringLiteral(".docx: ") + prichina + QStringLiteral(").")),
                 qPrintable(soobsheniya.first()));
        QCOMPARE(folder_test::entries_in(dokumenti.path()), QStringList());
        QVERIFY(otkritie.isEmpty());
    }

    // The report the press writes is the user's to change: made as files are made, 0666 less the umask.
    void report_file_takes_the_umask_data()
    {
        QTest::addColumn<int>("maska");
        QTest::newRow("022") << 0022;
        QTest::newRow("077") << 0077;
    }

    void report_file_takes_the_umask()
    {
        QFETCH(int, maska);
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        QString path;
        {
            folder_test::umask_at s_maskoy{mode_t(maska)};
            path = press(w);
        }
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QCOMPARE(QString::number(folder_test::mode_of(path), 8), QString::number(0666 & ~maska, 8));
    }

    // A temporary folder the template's private folder cannot be made in: the press says why and which
    // folder, writes no report and leaves the folder as it was, and the current directory too (the press
    // stands in a folder of the test's own). Each row: what the temporary folder is, and the reason. Root,
    // whom permissions do not stop, presses the read-only row as an unprivileged user.
    void unusable_temporary_folder_is_reported_data()
    {
        QTest::addColumn<QString>("vremennaya");
        QTest::addColumn<QString>("prichina");
        QTest::newRow("a file") << QStringLiteral("file") << QStringLiteral("это не папка");
        // Qt names no temporary folder then; the one TMPDIR names is tried as named.
        QTest::newRow("under a file") << QStringLiteral("under a file") << QStringLiteral("это не папка");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("папка не найдена");
        QTest::newRow("read-only") << QStringLiteral("read-only") << QStringLiteral("нет прав на запись в эту папку");
    }

    void unusable_temporary_folder_is_reported()
    {
        QFETCH(QString, vremennaya);
        QFETCH(QString, prichina);
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString tekushaya = folder_test::folder_with_a_file(zdes.filePath(QStringLiteral("rabochaya")));
        folder_test::current_folder_at v_tekushey(tekushaya);
        QVERIFY(v_tekushey.ok);
        QString tmp = zdes.filePath(QStringLiteral("net_papki"));
        if (vremennaya == QLatin1String("file"))
            tmp = QFileInfo(folder_test::path_under_a_file(zdes.path())).path();
        else if (vremennaya == QLatin1String("under a file"))
            tmp = folder_test::path_under_a_file(zdes.path());
        else if (vremennaya == QLatin1String("read-only"))
            tmp = folder_test::read_only_folder(zdes.path());
        const QStringList bilo = folder_test::entries_in(zdes.path());
        {
            folder_test::temp_folder_at tmp_tut(tmp);
            std::unique_ptr<folder_test::without_root> bez_root;
            if (vremennaya == QLatin1String("read-only")) {
                bez_root = std::make_unique<folder_test::without_root>();
                if (!bez_root->ok)
                    QSKIP("root cannot take an unprivileged user here, and folders made as root ignore permissions");
            }
            QVERIFY(press(w).isEmpty());
        }
        QCOMPARE(soobsheniya, QStringList{QStringLiteral("Отчет не сформирован: не удалось создать временную папку для шаблона (")
                                          + tmp + QStringLiteral(": ") + prichina + QStringLiteral(").")});
        QCOMPARE(folder_test::entries_in(zdes.path()), bilo);
        QCOMPARE(folder_test::entries_in(tekushaya), QStringList{QStringLiteral("ostavit")});
        if (vremennaya == QLatin1String("read-only"))
            QCOMPARE(folder_test::entries_in(tmp), QStringList());
        QVERIFY(otkritie.isEmpty());
        QVERIFY(debug_lines.contains(QStringLiteral("Error!")));
    }

    // Every press makes the template's private folder under a fresh name: a folder left in the temporary folder
    // under the name the first press's had (as a press cut off by a crash leaves it) stops no later press, and
    // stays as it was with what it holds.
    void leftover_private_folder_stops_no_press()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("nptp")));
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString vremennaya = zdes.filePath(QStringLiteral("vremennaya"));
        QVERIFY(QDir().mkpath(vremennaya));
        folder_test::temp_folder_at tmp(vremennaya);
        papki_pri_shablone pri_shablone(vremennaya);

        const QString perviy = press(w);
        QVERIFY2(!perviy.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        const QStringList pervaya = pri_shablone.zamecheno();
        QCOMPARE(pervaya.size(), 1);
        QCOMPARE(folder_test::entries_in(vremennaya), QStringList());

        const QString ostavlennaya = QDir(vremennaya).filePath(pervaya.first());
        QVERIFY(QDir().mkpath(ostavlennaya));
        QFile chujoy(ostavlennaya + QStringLiteral("/chujoy"));
        QVERIFY(chujoy.open(QIODevice::WriteOnly) && chujoy.write("chujoy") == 6);
        chujoy.close();

        const QString vtoroy = press(w);
        QVERIFY2(!vtoroy.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        QVERIFY(vtoroy != perviy);
        // The second press's own folder stood beside the one left over.
        QCOMPARE(pri_shablone.zamecheno().size(), 2);
        QVERIFY(pri_shablone.zamecheno().contains(pervaya.first()));
        QCOMPARE(soobsheniya, QStringList());
        QCOMPARE(otkritie, (QList<QUrl>{QUrl::fromLocalFile(perviy), QUrl::fromLocalFile(vtoroy)}));
        QCOMPARE(folder_test::entries_in(vremennaya), pervaya);
        QCOMPARE(folder_test::entries_in(ostavlennaya), QStringList{QStringLiteral("chujoy")});
        QVERIFY(chujoy.open(QIODevice::ReadOnly));
        QCOMPARE(chujoy.readAll(), QByteArrayLiteral("chujoy"));
    }

    // A documents folder that cannot be made: the report goes into the temporary folder, and the user is
    // told so with the path, before any message of opening.
    void report_in_the_temporary_folder_says_where_it_is()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("v_pomeshenii"), QStringLiteral("ztnp")));
        QTemporaryDir zdes;
        const QString vremennaya = zdes.filePath(QStringLiteral("vremennaya"));
        QVERIFY(QDir().mkpath(vremennaya));
        folder_test::temp_folder_at tmp(vremennaya);
        word_object::ustanovit_papku_dokumentov(folder_test::path_under_a_file(zdes.path()));

        QTest::mouseClick(widget<QPushButton>(w, "pushButton"), Qt::LeftButton);
        QStringList zapisannie = QDir(vremennaya).entryList({QStringLiteral("*.docx")}, QDir::Files);
        QCOMPARE(zapisannie.size(), 1);
        const QString path = QDir(vremennaya).filePath(zapisannie.first());
        QCOMPARE(soobsheniya, QStringList{vo_vremennoy(path)});
        QCOMPARE(otkritie, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml"))).ok);

        // Not opened either: both are said, where it is first.
        word_object::ustanovit_otkrivatel([](const QUrl &) { return false; });
        QTest::mouseClick(widget<QPushButton>(w, "pushButton"), Qt::LeftButton);
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([this](const QUrl &url) {
            otkritie << url;
            return true;
        });
        zapisannie = QDir(vremennaya).entryList({QStringLiteral("*.docx")}, QDir::Files);
        zapisannie.removeOne(QFileInfo(path).fileName());
        QCOMPARE(zapisannie.size(), 1);
        const QString second = QDir(vremennaya).filePath(zapisannie.first());
        QCOMPARE(soobsheniya, (QStringList{vo_vremennoy(path), vo_vremennoy(second), ne_otkrit(second)}));

        // The documents folder usable again: no word of the temporary folder.
        soobsheniya.clear();
        QVERIFY(!press(w).isEmpty());
        QVERIFY(soobsheniya.isEmpty());
    }

    // The desktop's launcher, started and not waited for: what it ends with decides whether the user hears
    // of it. Each row: the launcher's script (or none), whether it is executable, whether it counts as failed.
    void launcher_outcome_is_reported_data()
    {
        QTest::addColumn<QString>("telo");
        QTest::addColumn<bool>("ispolnyaemiy");
        QTest::addColumn<bool>("neudacha");
        const QString zapis = QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/args\"; done\n");
        QTest::newRow("opens and exits 0") << zapis + QStringLiteral("exit 0") << true << false;
        QTest::newRow("no program for the file, exits 3") << zapis + QStringLiteral("exit 3") << true << true;
        QTest::newRow("exits 0 after a while") << zapis + QStringLiteral("sleep 0.2; exit 0") << true << false;
        QTest::newRow("killed") << zapis + QStringLiteral("kill -9 $$") << true << true;
        QTest::newRow("not executable") << zapis + QStringLiteral("exit 0") << false << true;
        QTest::newRow("missing") << QString() << true << true;
    }

    void launcher_outcome_is_reported()
    {
        QFETCH(QString, telo);
        QFETCH(bool, ispolnyaemiy);
        QFETCH(bool, neudacha);
        QTemporaryDir zdes;
        const QString launcher = telo.isNull() ? zdes.filePath(QStringLiteral("net_takogo"))
                                               : fake_launcher(zdes.path(), QStringLiteral("open"), telo, ispolnyaemiy);
        QVERIFY(!launcher.isEmpty());
        // A name a shell would split or expand, had it been given one.
        const QString fail = zdes.filePath(QStringLiteral("Расчет теплоизоляции $(echo x) `y` 'z' \"q\" ; * (2).docx"));

        QObject vladelec;
        int neudach = 0;
        QPointer<QProcess> process =
            zapustit_otkrivatel(launcher, fail, &vladelec, [&neudach] { ++neudach; });
        QVERIFY(process);
        QTRY_VERIFY_WITH_TIMEOUT(!process, 10000);
        // A failure is told once, through the event loop.
        settle();
        QCOMPARE(neudach, neudacha ? 1 : 0);
        if (!neudacha) {
            QFile args(zdes.filePath(QStringLiteral("args")));
            QVERIFY(args.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(args.readAll()), fail + QLatin1Char('\n'));
        }
    }

    // The window may close while the launcher runs: its failure then tells no one, and the process object
    // still goes away.
    void launcher_outliving_its_owner_is_harmless()
    {
        QTemporaryDir zdes;
        const QString launcher = fake_launcher(zdes.path(), QStringLiteral("open"), QStringLiteral("sleep 0.3; exit 3"));
        int neudach = 0;
        auto vladelec = std::make_unique<QObject>();
        QPointer<QProcess> process =
            zapustit_otkrivatel(launcher, zdes.filePath(QStringLiteral("a.docx")), vladelec.get(), [&neudach] { ++neudach; });
        QVERIFY(process);
        vladelec.reset();
        QVERIFY(process);   // not killed with its owner
        QTRY_VERIFY_WITH_TIMEOUT(!process, 10000);
        settle();
        QCOMPARE(neudach, 0);

        // Gone right after the launcher ended, before the failure is told.
        vladelec = std::make_unique<QObject>();
        process = zapustit_otkrivatel(fake_launcher(zdes.path(), QStringLiteral("fail"), QStringLiteral("exit 3")),
                                      zdes.filePath(QStringLiteral("a.docx")), vladelec.get(), [&neudach] { ++neudach; });
        QVERIFY(process);
        QObject::connect(process.data(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [&vladelec] { vladelec.reset(); });
        QTRY_VERIFY_WITH_TIMEOUT(!process, 10000);
        QVERIFY(!vladelec);
        settle();
        QCOMPARE(neudach, 0);
    }

    // The heat-flux caption of a flat surface is rich text in the window; the report prints it as text.
    void heat_flux_caption_is_plain_text_in_the_report_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("q");   // the heat flux at the defaults, as the report prints it
        const QString ploskaya = QStringLiteral("Плотность теплового потока, Вт/м²");
        const QString cilindr = QStringLiteral("Плотность теплового потока, Вт/м");
        QTest::newRow("rectangular duct indoors nptp") << "vozduhovod_pramougolniy" << "v_pomeshenii" << "nptp" << ploskaya << "37.4";
        QTest::newRow("rectangular duct outdoors nptp") << "vozduhovod_pramougolniy" << "na_ulice" << "nptp" << ploskaya << "38.2";
        // zptp takes the flat form only from an equivalent diameter of 2 m.
        QTest::newRow("small rectangular duct zptp") << "vozduhovod_pramougolniy" << "na_ulice" << "zptp" << cilindr << "15.2";
        QTest::newRow("tank indoors zptp") << "rezervuar" << "v_pomeshenii" << "zptp" << ploskaya << "15.2";
        QTest::newRow("tank outdoors nptp") << "rezervuar" << "na_ulice" << "nptp" << ploskaya << "38.2";
        QTest::newRow("pipe indoors nptp") << "truboprovod" << "v_pomeshenii" << "nptp" << cilindr << "11.2";
    }

    void heat_flux_caption_is_plain_text_in_the_report()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        QFETCH(QString, label);
        QFETCH(QString, q);
        MainWindow w;
        QVERIFY(choose(w, object, placement, method));
        // The window keeps its markup.
        const QString caption = widget<QLabel>(w, qPrintable(QStringLiteral("label_q_") + method))->text();
        QCOMPARE(caption.contains(QStringLiteral("<sup>")), label.endsWith(QStringLiteral("²")));
        const QString path = press(w);
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        const QByteArray xml = docx_test::unzip(path).value(QStringLiteral("word/document.xml"));
        const docx_test::body b = docx_test::read_body(xml);
        const auto &t = b.blocks.at(b.table_index(0)).rows;
        QStringList q_rows;
        for (const auto &row : t)
            if (row.at(0).text().startsWith(QStringLiteral("Плотность теплового потока")))
                q_rows << row.at(0).text() + QStringLiteral("=") + row.at(1).text();
        QCOMPARE(q_rows, QStringList{label + QStringLiteral("=") + q});
        QVERIFY(!xml.contains("sup&gt;"));
    }

    // A number row prints every digit its box holds, not six (a flow of 123456.7 kg/h is no 123457), and from
    // a million up no exponent.
    void typed_figures_print_whole_in_the_report_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("row");
        QTest::newRow("flow of seven digits") << "truboprovod" << "zsptv" << "g_zsptv" << 123456.7
                                              << QStringLiteral("Расход теплоносителя, кг/ч=123456.7");
        QTest::newRow("storage time of seven digits") << "rezervuar" << "zvonve" << "z_zvonve" << 654321.9
                                                      << QStringLiteral("Заданное время хранения вещества, ч=654321.9");
        QTest::newRow("inner heat transfer from a million up")
            << "truboprovod" << "pkvvpo" << "alpha_vnutr_pkvvpo" << 987654321.5
            << QStringLiteral("Коэффициент теплоотдачи внутр., Вт/(м2 * °С)=987654321.5");
    }

    void typed_figures_print_whole_in_the_report()
    {
        QFETCH(QString, object);
        QFETCH(QString, method);
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(QString, row);
        MainWindow w;
        QVERIFY(choose(w, object, QStringLiteral("v_pomeshenii"), method));
        widget<QDoubleSpinBox>(w, qPrintable(box))->setValue(value);
        settle();
        const QString path = press(w);
        QVERIFY2(!path.isEmpty(), qPrintable(soobsheniya.join(QLatin1Char('\n'))));
        const docx_test::body b =
            docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
        QVERIFY(b.ok);
        QStringList stroki;
        for (const auto &r : b.blocks.at(b.table_index(0)).rows)
            stroki << r.at(0).text() + QStringLiteral("=") + r.at(1).text();
        QVERIFY2(stroki.contains(row), qPrintable(stroki.join(QLatin1Char('\n'))));
    }

    // Pipe outdoors by pkvvpo at the default inputs has all three layers: the window, the summary and the
    // report spell the outer layer and the thickness line right.
    void outer_layer_and_thickness_texts_are_spelt_right()
    {
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("pkvvpo")));
        QVERIFY(!A::layer(w, 2).ins_name.isEmpty());
        QCOMPARE(widget<QLabel>(w, "lbl_narujniy_sloy")->text(), QStringLiteral("Наружный слой"));
        const QString pane = widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText();
        QVERIFY(pane.contains(QStringLiteral("Наружный слой: ") + A::layer(w, 2).ins_name));
        QVERIFY(pane.contains(QStringLiteral("Расчетная толщина теплоизоляционного слоя: ")
                              + widget<QLabel>(w, "tolshina_ins_outside_min_1")->text() + QStringLiteral(" мм")));
        const QString path = press(w);
        QVERIFY(!path.isEmpty());
        const QByteArray xml = docx_test::unzip(path).value(QStringLiteral("word/document.xml"));
        const docx_test::body b = docx_test::read_body(xml);
        QStringList labels;
        for (const auto &row : b.blocks.at(b.table_index(1)).rows)
            labels << row.at(0).text();
        QVERIFY(labels.contains(QStringLiteral("Наружный слой")));
        for (const QString &wrong : {QStringLiteral("Наружний"), QStringLiteral("толщиная")}) {
            QVERIFY(!pane.contains(wrong));
            QVERIFY(!QString::fromUtf8(xml).contains(wrong));
        }
    }

    // Both tables share the template's text width (A4 less the margins: 11900 − 709 − 420 twips) by their
    // contents: the grid and every cell carry the same widths, and at the default inputs every line of
    // every cell fits its column whole, the layer texts of the results table among them.
    void tables_are_fitted_to_their_contents_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("method");
        QTest::newRow("pipe outdoors pkvvpo") << "truboprovod" << "na_ulice" << "pkvvpo";
        QTest::newRow("rectangular duct outdoors zsptv") << "vozduhovod_pramougolniy" << "na_ulice" << "zsptv";
        QTest::newRow("round duct outdoors zsptv") << "vozduhovod_krugliy" << "na_ulice" << "zsptv";
        QTest::newRow("tank indoors zvonve") << "rezervuar" << "v_pomeshenii" << "zvonve";
    }

    void tables_are_fitted_to_their_contents()
    {
        QFETCH(QString, object);
        QFETCH(QString, placement);
        QFETCH(QString, method);
        MainWindow w;
        QVERIFY(choose(w, object, placement, method));
        const QString path = press(w);
        QVERIFY(!path.isEmpty());
        const docx_test::body b = docx_test::read_body(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
        for (int n : {0, 1}) {
            const docx_test::block &t = b.blocks.at(b.table_index(n));
            QCOMPARE(t.grid.size(), n == 0 ? 2 : 3);
            int total = 0;
            for (int g : t.grid)
                total += g;
            QCOMPARE(total, 11900 - 709 - 420);
            for (const auto &row : t.rows) {
                int column = 0;
                for (const auto &c : row) {
                    int width = 0;
                    for (int k = column; k < column + c.span; ++k)
                        width += t.grid.at(k);
                    QCOMPARE(c.width, width);
                    for (const auto &p : c.paragraphs)
                        for (const QString &line : p.text.split(QLatin1Char('\n')))
                            QVERIFY2(shirina_teksta(line, p.size / 2.0, p.bold) + 2 * otstup_yacheyki + granica_yacheyki <= width,
                                     qPrintable(QStringLiteral("%1 in %2 twips").arg(line).arg(width)));
                    column += c.span;
                }
                QCOMPARE(column, t.grid.size());
            }
        }
        // The rest of the width went to the layer texts.
        const QVector<int> &grid = b.blocks.at(b.table_index(1)).grid;
        QVERIFY(grid.at(1) > grid.at(0) && grid.at(1) > grid.at(2));
    }

    // Every report the wizard offers, at the default inputs, fits one A4 page in LibreOffice: the date line
    // does not run onto a page of its own. One conversion for all of them.
    void every_offered_report_fits_one_page()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (soffice.isEmpty() || pdfinfo.isEmpty())
            QSKIP("LibreOffice (soffice) or poppler (pdfinfo) is not installed");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QStringList reports;
        for (const QString &object : kody_tip_objecta())
            for (const QString &placement : razmeshenie_dla_tipa_objecta(object))
                for (const QString &method : rascheti_dla_tipa_i_razmesheniya(object, placement)) {
                    MainWindow w;
                    QVERIFY(choose(w, object, placement, method));
                    const QString path = press(w);
                    QVERIFY(!path.isEmpty());
                    const QString name = object + QLatin1Char('-') + placement + QLatin1Char('-') + method;
                    QVERIFY(QFile::rename(path, out.filePath(name + QStringLiteral(".docx"))));
                    reports << name;
                }
        QCOMPARE(reports.size(), 53);

        QProcess convert;
        convert.setWorkingDirectory(out.path());
        convert.setProcessEnvironment(okrujenie_libreoffice(out.path()));
        QStringList args = {QStringLiteral("-env:UserInstallation=")
                                + QUrl::fromLocalFile(out.filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                            QStringLiteral("--outdir"), out.path()};
        for (const QString &name : reports)
            args << out.filePath(name + QStringLiteral(".docx"));
        convert.start(soffice, args);
        QVERIFY(convert.waitForFinished(240000));

        QStringList not_one_page;
        for (const QString &name : reports) {
            QProcess info;
            info.start(pdfinfo, {out.filePath(name + QStringLiteral(".pdf"))});
            QVERIFY(info.waitForFinished(60000));
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                    .match(QString::fromUtf8(info.readAllStandardOutput()));
            if (!m.hasMatch() || m.captured(1) != QLatin1String("1"))
                not_one_page << name + QStringLiteral(": ") + (m.hasMatch() ? m.captured(1) : QStringLiteral("no PDF"));
        }
        QVERIFY2(not_one_page.isEmpty(), qPrintable(not_one_page.join(QStringLiteral(", "))));
    }

    // The written document read by a real word processor: LibreOffice converts it to PDF and to HTML.
    void libreoffice_reads_the_report()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        MainWindow w;
        QVERIFY(choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("pkvvpo")));
        const QString path = press(w);
        QVERIFY(!path.isEmpty());

        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString profile = QUrl::fromLocalFile(out.filePath(QStringLiteral("profile"))).toString();
        for (const char *format : {"pdf", "html"}) {
            QProcess p;
            p.setProcessEnvironment(okrujenie_libreoffice(out.path()));
            p.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                              QStringLiteral("--convert-to"), QLatin1String(format), QStringLiteral("--outdir"),
                              out.path(), path});
            QVERIFY(p.waitForFinished(180000));
        }
        // LibreOffice exits 0 even when it could not read a file: the outputs must be there.
        const QString base = out.filePath(QFileInfo(path).completeBaseName());
        QFile pdf(base + QStringLiteral(".pdf"));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), "no PDF written");
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 5000);
        QFile html_file(base + QStringLiteral(".html"));
        QVERIFY2(html_file.open(QIODevice::ReadOnly), "no HTML written");
        const QString html = QString::fromUtf8(html_file.readAll());

        // Texts as LibreOffice saw them, compared without blanks: it breaks lines in its HTML and puts the
        // band's picture in the middle of the first word.
        auto bez_probelov = [](QString t) {
            t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            t.remove(QRegularExpression(QStringLiteral("\\s")));
            return t;
        };
        const QString plain = bez_probelov(html);
        for (const QString &expected :
             {QStringLiteral("Название проекта"), zagolovok_otcheta(QStringLiteral("pkvvpo")), QStringLiteral("Исходные данные"),
              QStringLiteral("Результаты"),
              QStringLiteral("Расчет произведен ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
              QStringLiteral("Расчетная толщина теплоизоляции"), QStringLiteral("Режим работы"), QStringLiteral("μ ⩾")})
            QVERIFY2(plain.contains(bez_probelov(expected)), qPrintable(expected));
        // Shaded value cells of the input table (rows 1, 3, 5, ...) and the merged cells of the results.
        const int shaded = html.count(QRegularExpression(QStringLiteral("bgcolor=\"#cccccc\""),
                                                         QRegularExpression::CaseInsensitiveOption));
        QCOMPARE(shaded, 6);   // 12 input rows outdoors
        QCOMPARE(html.count(QStringLiteral("colspan=\"2\"")), 3);

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {pdf.fileName(), QStringLiteral("-")});
            QVERIFY(p.waitForFinished(60000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
            QVERIFY(text.contains(QStringLiteral("Название проекта")));
            QVERIFY(text.contains(QStringLiteral("Исходные данные")));
            QVERIFY(text.contains(QStringLiteral("Расчет произведен")));
        }
    }
};

QTEST_MAIN(tst_report)
#include "tst_report.moc"
