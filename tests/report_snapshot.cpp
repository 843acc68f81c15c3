// Writes what the window shows and reports for a fixed table of inputs, so that a change meant to keep
// the behaviour can be checked byte for byte: run it before and after into two folders and compare them
// (diff -r). Not a test of its own.
//
//   report_snapshot <folder>
//
// For each case <name>.document.xml is the report's word/document.xml with the date line masked,
// <name>.summary.html the result summary, <name>.page.txt the thickness, the layers and the accessory
// fields, and <name>.messages.txt what the report told the user.

#include <QApplication>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "app/window/zapusk.h"
#include "document/word_automation.h"
#include "report_docx_reader.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

// One line of the input table. The first step runs on the window as choose() left it, and each
// later one on what the earlier steps made of it, so their order is part of the case.
struct snapshot_case
{
    // The stem of the case's output files; it must be unique, or the later case overwrites the
    // files of the earlier one.
    const char *name;
    const char *object;
    const char *placement;
    const char *method;
    // "widget=value" (spin box value or combo box text) or "widget" alone (a click on a button),
    // applied in order after the method is chosen.
    QStringList steps;
};

// Changing a case's steps changes its files, so two folders can be compared only when both runs
// used the same table. A case added between them shows up as files present on one side only.
QList<snapshot_case> cases()
{
    // Has no "=", so apply() clicks it. The cases that also pick layer names put it before those
    // steps.
    const QString manual = QStringLiteral("chb_ins_vnutrenniy_sloy");
    return {
        {"nptp_pipe_in", "truboprovod", "v_pomeshenii", "nptp", {}},
        {"nptp_pipe_out_big", "truboprovod", "na_ulice", "nptp", {"cmbx_d_n_st=300 (325)", "t_v_nptp=150"}},
        {"nptp_tank_out", "rezervuar", "na_ulice", "nptp", {}},
        {"zptp_pipe_1", "truboprovod", "na_ulice", "zptp", {"q_zptp=40"}},
        {"zptp_pipe_2", "truboprovod", "na_ulice", "zptp", {"q_zptp=25"}},
        {"zptp_pipe_3", "truboprovod", "na_ulice", "zptp", {"q_zptp=10"}},
        {"zptp_sheet_2", "truboprovod", "na_ulice", "zptp", {"cmbx_d_n_st=300 (325)", "q_zptp=100"}},
        {"zptp_manual_1", "truboprovod", "na_ulice", "zptp", {"q_zptp=40", manual}},
        {"zptp_manual_2", "truboprovod", "na_ulice", "zptp", {"q_zptp=25", manual}},
        {"zptp_manual_3", "truboprovod", "na_ulice", "zptp", {"q_zptp=10", manual}},
        {"zptp_manual_pick", "truboprovod", "na_ulice", "zptp",
         {"q_zptp=10", manual, "cmbx_ins_vnutrenniy_sloy_name=Corvana R3", "cmbx_ins_sredniy_sloy_name=Corvana L1"}},
        {"zptp_manual_sheets", "truboprovod", "na_ulice", "zptp",
         {"cmbx_d_n_st=300 (325)", "q_zptp=100", manual, "cmbx_ins_vnutrenniy_sloy_name=Corvana L4 SA"}},
        {"zptp_duct_rect", "vozduhovod_pramougolniy", "v_pomeshenii", "zptp", {"q_zptp=20"}},
        {"zptp_duct_round", "vozduhovod_krugliy", "na_ulice", "zptp", {"q_zptp=15"}},
        {"pkvvp_pipe", "truboprovod", "v_pomeshenii", "pkvvp", {}},
        {"pkvvp_pipe_cold", "truboprovod", "v_pomeshenii", "pkvvp", {"t_v_pkvvp=-30", "fi_pkvvp=90"}},
        {"pkvvp_duct", "vozduhovod_pramougolniy", "v_pomeshenii", "pkvvp", {"t_v_pkvvp=-10"}},
        {"ztnp_pipe", "truboprovod", "v_pomeshenii", "ztnp", {}},
        {"ztnp_pipe_hot", "truboprovod", "na_ulice", "ztnp", {"t_v_ztnp=300", "cmbx_d_n_st=100 (108)"}},
        {"ztnp_manual", "truboprovod", "v_pomeshenii", "ztnp", {"t_v_ztnp=300", manual}},
        {"zsptv_pipe", "truboprovod", "v_pomeshenii", "zsptv", {}},
        {"zsptv_pipe_out", "truboprovod", "na_ulice", "zsptv", {"g_zsptv=500"}},
        {"zvpdvtz_pipe", "truboprovod", "na_ulice", "zvpdvtz", {}},
        {"zvpdvtz_manual", "truboprovod", "na_ulice", "zvpdvtz", {manual}},
        {"pkvvp_cold_manual", "truboprovod", "v_pomeshenii", "pkvvp", {"t_v_pkvvp=-30", "fi_pkvvp=90", manual,
                                                                       "cmbx_ins_narujniy_sloy_name=Corvana L3 VSA"}},
        {"zvpdvtz_pipe_long", "truboprovod", "na_ulice", "zvpdvtz", {"z_zvpdvtz=20"}},
        {"zvonve_tank", "rezervuar", "v_pomeshenii", "zvonve", {}},
        {"zvonve_tank_out", "rezervuar", "na_ulice", "zvonve", {"z_zvonve=48"}},
        {"pkvvpo_pipe", "truboprovod", "na_ulice", "pkvvpo", {}},
        {"pkvvpo_pipe_manual", "truboprovod", "v_pomeshenii", "pkvvpo", {manual}},
        {"options_and_factors", "truboprovod", "na_ulice", "zptp",
         {"q_zptp=10", "chb_kley_ploshad", "chb_lenta_prod", "kt_zapasa_ti_pokr=1.2", "kt_zapasa_akses=1.5",
          "l_truboprovoda=250"}},
        {"nptp_pipe_1234567_m", "truboprovod", "v_pomeshenii", "nptp", {"l_truboprovoda=1234567"}},
        {"nptp_pipe_size_1e308", "truboprovod", "na_ulice", "nptp", {"cmbx_d_n_st=1e308"}},
        {"zvonve_tank_largest", "rezervuar", "na_ulice", "zvonve",
         {"d_rezervuar=100000000", "h_rezervuar=100000000", "kt_zapasa_ti_pokr=100", "kt_zapasa_akses=100"}},
        {"zsptv_duct_largest", "vozduhovod_pramougolniy", "na_ulice", "zsptv",
         {"h_vozduhovod_pramougolniy=100000000", "b_vozduhovod_pramougolniy=100000000",
          "l_vozduhovod_pramougolniy=100000000"}},
        {"nptp_pipe_size_2e2", "truboprovod", "na_ulice", "nptp", {"cmbx_d_n_st=2e2"}},
        {"nptp_pipe_size_abc", "truboprovod", "na_ulice", "nptp", {"cmbx_d_n_st=abc"}},
        {"zsptv_seven_digit_inputs", "truboprovod", "na_ulice", "zsptv",
         {"g_zsptv=123456.7", "l_truboprovoda=123456.7", "kt_zapasa_ti_pokr=1.25"}},
    };
}

// False when no widget has that name or its type is not handled. A value the widget does not
// accept is not reported: a spin box limits it to its range, and text that is no number becomes 0.
bool apply(MainWindow &w, const QString &step)
{
    // Splits at the first "=": "cmbx_d_n_st=300 (325)" gives the name "cmbx_d_n_st" and the value
    // "300 (325)". Without one, the whole step is the name.
    const int eq = step.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? step : step.left(eq);
    const QString value = eq < 0 ? QString() : step.mid(eq + 1);
    QObject *o = w.findChild<QObject *>(name);
    if (!o)
        return false;
    // The cast picks the way to set the value. A QSpinBox needs whole-number text, as toInt()
    // turns "1.5" into 0.
    if (auto *d = qobject_cast<QDoubleSpinBox *>(o))
        d->setValue(value.toDouble());
    else if (auto *s = qobject_cast<QSpinBox *>(o))
        s->setValue(value.toInt());
    else if (auto *c = qobject_cast<QComboBox *>(o)) {
        // Typed, then the editing ends: the lists that take only their entries take one then.
        c->setCurrentText(value);
        // setCurrentText() does not emit editingFinished, so it is emitted by hand. A combo box
        // that is not editable has no line edit, hence the check.
        if (c->lineEdit())
            emit c->lineEdit()->editingFinished();
    }
    else if (auto *b = qobject_cast<QAbstractButton *>(o))
        click_button(b);
    else
        return false;
    return true;
}

// Opening with WriteOnly empties an existing file first, so a second run into the same folder
// leaves no tail of longer old contents.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Looks for a label first, then for a line edit. A widget that is gone or renamed gives
// "<missing>" in the page text, which shows as a difference instead of stopping the run.
QString field_text(MainWindow &w, const char *name)
{
    if (auto *l = w.findChild<QLabel *>(QLatin1String(name)))
        return l->text();
    if (auto *e = w.findChild<QLineEdit *>(QLatin1String(name)))
        return e->text();
    return QStringLiteral("<missing>");
}

} // namespace

// Returns 0 when every case went through, 1 when some step, report or date line failed, and 2 when
// the arguments or the folder are unusable.
int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    podgotovit_zapusk();
    QApplication app(argc, argv);
    nastroit_prilozhenie();
    // Checked after QApplication is built because it removes the options it knows, such as
    // -platform, from argc and argv; what is left must be the folder alone.
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_snapshot <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath() also succeeds for a folder that exists. Nothing in it is deleted, so files of cases
    // since dropped from the table stay there.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 2;
    }

    // The reports are written here and not in the output folder; it is removed with its contents
    // when main() ends.
    QTemporaryDir papka;
    QStringList soobsheniya;
    word_object::ustanovit_papku_dokumentov(papka.path());
    // Answers true without opening anything, so a run over all the cases starts no viewer.
    word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
    // The lambda holds a reference to `soobsheniya`, so the list is declared outside the loop and
    // outlives each window.
    ustanovit_pokaz_soobsheniy([&soobsheniya](const QString &text) { soobsheniya << text; });
    // Drops everything Qt logs. The failures below go through fprintf, which this handler does not
    // touch.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // Matched against the raw XML, so the words and the date must stand together in one text
    // element with no markup between them.
    const QRegularExpression date(QStringLiteral("Расчет произведен \\d\\d\\.\\d\\d\\.\\d{4}"));
    int failures = 0;
    QString index;
    for (const snapshot_case &c : cases()) {
        const QString name = QLatin1String(c.name);
        // Cleared before the window is built, so messages shown during construction or by the
        // steps also count for this case.
        soobsheniya.clear();
        // A new window for each case keeps the widget values set by one case out of the next.
        MainWindow w;
        w.show();
        choose(w, QLatin1String(c.object), QLatin1String(c.placement), QLatin1String(c.method));
        // A step that fails is counted, but the remaining steps and the output still follow, so
        // one run reports all the failures.
        for (const QString &step : c.steps)
            if (!apply(w, step)) {
                std::fprintf(stderr, "%s: cannot apply %s\n", c.name, qPrintable(step));
                ++failures;
            }

        QString page;
        page += QStringLiteral("layers: ") + shown_layers(w) + QLatin1Char('\n');
        // The order of the names is the order of the lines in the page file; changing it makes
        // every page differ from an earlier run.
        for (const char *f : {"tolshina_ins_outside_min_1", "le_ins_vnutrenniy_sloy_rashod", "le_ins_sredniy_sloy_rashod",
                              "le_ins_narujniy_sloy_rashod", "rashod_kley", "rashod_lenta", "rashod_klipsi",
                              "rashod_pokritija"})
            page += QLatin1String(f) + QStringLiteral(": ") + field_text(w, f) + QLatin1Char('\n');
        // Written before the report button is pressed, so the page holds the state the steps left.
        write_file(out.filePath(name + QStringLiteral(".page.txt")), page.toUtf8());
        // Gathers the layers of all the cases in one file, where a changed choice of layers is
        // seen without opening each page.
        index += name + QStringLiteral(": ") + shown_layers(w) + QLatin1Char('\n');

        auto *summary = w.findChild<QTextEdit *>(QStringLiteral("rezultati_raschetov_total"));
        write_file(out.filePath(name + QStringLiteral(".summary.html")),
                   summary ? summary->toHtml().toUtf8() : QByteArray("<missing>"));

        // An empty path means no report came out. The case then has no document file, but its
        // messages file is still written and may tell why.
        const QString path = press_report(w, papka.path());
        if (path.isEmpty()) {
            std::fprintf(stderr, "%s: no report written\n", c.name);
            ++failures;
        } else {
            QString xml = QString::fromUtf8(docx_test::unzip(path).value(QStringLiteral("word/document.xml")));
            // If the wording or form of the date line changed, the mask would no longer match and
            // the files would differ from one day to the next, so this counts as a failure. A
            // missing document.xml, read as empty text, is caught here too.
            if (!xml.contains(date)) {
                std::fprintf(stderr, "%s: no date line\n", c.name);
                ++failures;
            }
            xml.replace(date, QStringLiteral("Расчет произведен DD.MM.YYYY"));
            write_file(out.filePath(name + QStringLiteral(".document.xml")), xml.toUtf8());
            // Takes this report away so that the next case starts without it in the temporary
            // folder.
            QFile::remove(path);
        }
        // Comes after the button press, so it includes what the report said, and it is written
        // even when empty.
        write_file(out.filePath(name + QStringLiteral(".messages.txt")), soobsheniya.join(QLatin1Char('\n')).toUtf8());
    }
    write_file(out.filePath(QStringLiteral("index.txt")), index.toUtf8());
    return failures == 0 ? 0 : 1;
}
