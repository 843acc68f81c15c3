// The calculator's benchmark: how long the window takes to answer the user, and whether its memory stays flat
// over a long session. Not a test; it drives the real window as the window tests do and prints one line per
// figure.
//
//   corvana_bench [startup] [window] [edits] [pick] [report] [memory]
//
// Without arguments every section runs. Offscreen (QT_QPA_PLATFORM=offscreen) it gives the in-process
// figures of a release build; under X11 (xvfb-run -a) its "startup" line is the time from process start to
// the first painted window on an X server. The start-up runs are this program started again with
// --startup-child, which does what the calculator's main does and reports the moment its window is shown and
// how long that window took inside the process; the "window" section's first-window line is the median of
// those runs.

#include <QApplication>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "app/window/mainwindow.h"
#include "app/window/myradwidget.h"
#include "app/window/report_messages.h"
#include "app/window/zapusk.h"
#include "document/word_automation.h"
#include "tests/window_test_support.h"

#ifndef CORVANA_BENCH_BUILD_TYPE
#define CORVANA_BENCH_BUILD_TYPE "unknown"
#endif

using namespace window_test;
using bench_clock = std::chrono::steady_clock;

namespace {

double ms_since(bench_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(bench_clock::now() - t0).count();
}

// Notes the window's first paint: from then on it is on the screen.
struct paint_watch : QObject
{
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the window and returns once it has been painted and its picture handed to the platform.
bool show_and_wait(QWidget &w)
{
    paint_watch watch;
    w.installEventFilter(&watch);
    w.show();
    const auto t0 = bench_clock::now();
    while (!(watch.painted && w.windowHandle() && w.windowHandle()->isExposed()) && ms_since(t0) < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    w.removeEventFilter(&watch);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QGuiApplication::sync();
    return watch.painted;
}

struct series
{
    std::vector<double> ms;
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

void print_series(const char *what, const series &s, const char *unit_note = "")
{
    std::printf("%-58s median %7.2f ms, worst %7.2f ms (%zu runs)%s\n", what, s.median(), s.worst(), s.ms.size(),
                unit_note);
    std::fflush(stdout);
}

double rss_mb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// ---- start-up, in fresh processes ----

// What main does, timed: the moment the window is on the screen, and how long building and showing it took.
int startup_child()
{
    const auto t0 = bench_clock::now();
    MainWindow w;
    show_and_wait(w);
    const double window_ms = ms_since(t0);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(bench_clock::now().time_since_epoch());
    std::printf("shown %lld window %.3f\n", static_cast<long long>(ns.count()), window_ms);
    std::fflush(stdout);
    okno_pokazano();
    return 0;
}

struct child_figures
{
    series from_start;    // process start to the shown window
    series first_window;  // the process's first window, built and shown, timed inside it
    bool failed = false;
};

// Eleven fresh processes, the first not counted (it fills the disk cache).
child_figures run_startup_children(const QString &self)
{
    child_figures f;
    for (int i = 0; i < 11; ++i) {
        QProcess p;
        const auto t0 = bench_clock::now();
        p.start(self, {QStringLiteral("--startup-child")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            f.failed = true;
            return f;
        }
        const QList<QByteArray> words = p.readAllStandardOutput().simplified().split(' ');
        const int at = words.indexOf("shown");
        if (at < 0 || at + 3 >= words.size())
            continue;
        const long long shown = words.at(at + 1).toLongLong();
        const long long start = std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
        if (i > 0) {
            f.from_start.ms.push_back((shown - start) / 1e6);
            f.first_window.ms.push_back(words.at(at + 3).toDouble());
        }
    }
    return f;
}

// The child runs, made once for both sections that quote them.
const child_figures &startup_children(const QString &self)
{
    static const child_figures f = run_startup_children(self);
    return f;
}

QByteArray with_platform(const char *what)
{
    return QByteArray(what) + " (" + QGuiApplication::platformName().toUtf8() + ")";
}

void bench_startup(const QString &self)
{
    const child_figures &f = startup_children(self);
    if (f.failed) {
        std::printf("startup: the child run failed\n");
        return;
    }
    print_series(with_platform("start-up to a shown window, from process start").constData(), f.from_start);
}

// ---- the window inside the process ----

// The first window of a process pays once for what the process sets up on first use (the font database and
// font engines, glyph pictures, the image decoders); it is timed in fresh processes. Later windows are timed
// here, one after another.
void bench_window(const QString &self)
{
    const child_figures &f = startup_children(self);
    if (f.failed)
        std::printf("window: the child run failed\n");
    else
        print_series(with_platform("window built and shown in process, first").constData(), f.first_window);

    series later;
    for (int i = 0; i < 6; ++i) {
        const auto t0 = bench_clock::now();
        {
            MainWindow w;
            show_and_wait(w);
            if (i > 0)   // the first window of this process is counted above
                later.ms.push_back(ms_since(t0));
        }
        settle();
    }
    print_series(with_platform("window built and shown in process, later").constData(), later);
}

// ---- input edits, per method ----

struct edit_case
{
    const char *method;
    const char *object;
    const char *placement;
    const char *input;
    std::vector<double> values;
};

const std::vector<edit_case> &edit_cases()
{
    static const std::vector<edit_case> cases = {
        {"nptp", "truboprovod", "na_ulice", "t_v_nptp", {90, 95, 85, 70, 60, 80}},
        {"zptp", "truboprovod", "na_ulice", "t_v_zptp", {90, 100, 80, 70, 60, 85}},
        {"pkvvp", "vozduhovod_krugliy", "v_pomeshenii", "t_v_pkvvp", {5, 0, -5, -10, -20, -15}},
        {"ztnp", "truboprovod", "v_pomeshenii", "t_v_ztnp", {90, 100, 80, 70, 60, 85}},
        {"zsptv", "truboprovod", "na_ulice", "t_v_vnachale_zsptv", {80, 90, 100, 85, 95}},
        {"zvpdvtz", "truboprovod", "na_ulice", "t_v_zvpdvtz", {5, 10, 15, 8, 12, 20}},
        {"zvonve", "rezervuar", "v_pomeshenii", "t_v_nachalnaya_zvonve", {80, 90, 100, 85, 95}},
        {"pkvvpo", "vozduhovod_pramougolniy", "na_ulice", "t_v_pkvvpo", {90, 80, 70, 60, 85}},
    };
    return cases;
}

void bench_edits()
{
    series all;
    for (const edit_case &c : edit_cases()) {
        MainWindow w;
        show_and_wait(w);
        choose(w, QLatin1String(c.object), QLatin1String(c.placement), QLatin1String(c.method));
        settle();
        auto *box = widget<QDoubleSpinBox>(w, QLatin1String(c.input));
        series s;
        for (int i = 0; i < 220; ++i) {
            const auto t0 = bench_clock::now();
            box->setValue(c.values[i % c.values.size()]);
            settle();
            if (i >= 20)
                s.ms.push_back(ms_since(t0));
        }
        all.ms.insert(all.ms.end(), s.ms.begin(), s.ms.end());
        const QByteArray label = QByteArray("input edit settled: ") + c.method + " (" + c.object + ", " + c.placement
                                 + ", " + c.input + ")";
        print_series(label.constData(), s);
    }
    print_series("input edit settled: all eight methods", all);
}

// ---- manual pick of the inner layer's line ----

void bench_pick()
{
    MainWindow w;
    show_and_wait(w);
    choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    widget<QDoubleSpinBox>(w, QStringLiteral("q_zptp"))->setValue(10);
    click_button(widget<QAbstractButton>(w, QStringLiteral("chb_ins_vnutrenniy_sloy")));
    settle();
    QComboBox *box = layer_box(w, 0);
    if (box->count() < 2) {
        std::printf("manual pick: the inner layer offers %d line(s)\n", box->count());
        return;
    }
    series s;
    for (int i = 0; i < 220; ++i) {
        const auto t0 = bench_clock::now();
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        settle();
        if (i >= 20)
            s.ms.push_back(ms_since(t0));
    }
    const QByteArray label = "manual pick of the inner layer's line (zptp, " + QByteArray::number(box->count())
                             + " lines)";
    print_series(label.constData(), s);
}

// ---- report press ----

void bench_report()
{
    QTemporaryDir folder;
    word_object::ustanovit_papku_dokumentov(folder.path());
    word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
    int messages = 0;
    ustanovit_pokaz_soobsheniy([&messages](const QString &) { ++messages; });

    MainWindow w;
    show_and_wait(w);
    choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    settle();
    auto *button = widget<QPushButton>(w, QStringLiteral("pushButton"));
    series s;
    for (int i = 0; i < 33; ++i) {
        const auto t0 = bench_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        if (i >= 3)
            s.ms.push_back(ms_since(t0));
        for (const QString &f : QDir(folder.path()).entryList({QStringLiteral("*.docx")}, QDir::Files))
            QFile::remove(folder.filePath(f));
    }
    print_series("report press (opener stubbed)", s, messages ? "  [messages shown!]" : "");

    ustanovit_pokaz_soobsheniy(nullptr);
    word_object::ustanovit_otkrivatel(nullptr);
    word_object::ustanovit_papku_dokumentov(QString());
}

// ---- memory over seeded random user actions ----

// The widgets a user can act on: tiles, spin boxes, combo boxes (the layer boxes among them), check boxes and
// radio buttons. The location field is left out: typing is not what this section measures.
struct action_targets
{
    QList<MyRadWidget *> tiles;
    QList<QAbstractSpinBox *> spins;
    QList<QComboBox *> combos;
    QList<QComboBox *> layer_boxes;
    QList<QAbstractButton *> checks;

    explicit action_targets(const QWidget &w)
    {
        tiles = w.findChildren<MyRadWidget *>();
        spins = w.findChildren<QAbstractSpinBox *>();
        for (int k = 0; k < 6; ++k)
            layer_boxes << layer_box(w, k);
        for (QComboBox *c : w.findChildren<QComboBox *>())
            if (!layer_boxes.contains(c))
                combos << c;
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
                checks << b;
    }
};

template <typename T> QList<T *> usable(const QList<T *> &all)
{
    QList<T *> r;
    for (T *w : all)
        if (w->isVisible() && w->isEnabled())
            r << w;
    return r;
}

// Deterministic across libraries: no std distribution, only the engine's own numbers.
struct seeded
{
    std::mt19937 engine{20240613u};
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(engine() % static_cast<unsigned>(n)); }
};

void random_action(const action_targets &t, seeded &rnd)
{
    // Weights of the kinds of action: tiles 1, spin boxes 4, combos 2, check boxes 2, layer boxes 1.
    static const int kinds[] = {0, 1, 1, 1, 1, 2, 2, 3, 3, 4};
    for (int attempt = 0; attempt < 20; ++attempt) {
        switch (kinds[rnd.below(10)]) {
        case 0: {
            QList<MyRadWidget *> tiles;
            for (MyRadWidget *tile : t.tiles)
                if (tile->isVisible() && tile->isTileEnabled() && !tile->getActive())
                    tiles << tile;
            if (tiles.isEmpty())
                continue;
            QTest::mouseClick(tiles.at(rnd.below(tiles.size())), Qt::LeftButton);
            return;
        }
        case 1: {
            const QList<QAbstractSpinBox *> spins = usable(t.spins);
            if (spins.isEmpty())
                continue;
            QAbstractSpinBox *s = spins.at(rnd.below(spins.size()));
            if (rnd.below(5) == 0) {
                if (auto *d = qobject_cast<QDoubleSpinBox *>(s))
                    d->setValue(d->minimum() + std::min(d->maximum() - d->minimum(), 500.0) * rnd.below(1001) / 1000.0);
                else if (auto *i = qobject_cast<QSpinBox *>(s))
                    i->setValue(i->minimum() + rnd.below(std::min(i->maximum() - i->minimum(), 500) + 1));
            } else {
                const int step = 1 + rnd.below(5);
                s->stepBy(rnd.below(2) ? step : -step);
            }
            return;
        }
        case 2:
        case 4: {
            const QList<QComboBox *> combos = usable(rnd.below(2) ? t.combos : t.layer_boxes);
            if (combos.isEmpty())
                continue;
            QComboBox *c = combos.at(rnd.below(combos.size()));
            if (c->count() > 0)
                c->setCurrentIndex(rnd.below(c->count()));
            return;
        }
        case 3: {
            const QList<QAbstractButton *> checks = usable(t.checks);
            if (checks.isEmpty())
                continue;
            click_button(checks.at(rnd.below(checks.size())));
            return;
        }
        }
    }
}

void bench_memory()
{
    MainWindow w;
    show_and_wait(w);
    const action_targets targets(w);
    seeded rnd;
    const auto t0 = bench_clock::now();
    double at_1000 = 0;
    for (int i = 1; i <= 20000; ++i) {
        random_action(targets, rnd);
        settle();
        if (i == 1000) {
            at_1000 = rss_mb();
            std::printf("%-58s %7.1f MB\n", "resident memory after 1,000 random actions", at_1000);
            std::fflush(stdout);
        }
    }
    const double at_20000 = rss_mb();
    std::printf("%-58s %7.1f MB (growth %.1f MB; %.2f ms per action)\n", "resident memory after 20,000 random actions",
                at_20000, at_20000 - at_1000, ms_since(t0) / 20000);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set up as the calculator's main sets up its application.
    podgotovit_zapusk();
    QApplication app(argc, argv);
    nastroit_prilozhenie();
    QStringList sections = app.arguments().mid(1);
    if (sections.contains(QStringLiteral("--startup-child")))
        return startup_child();
    // Every pass prints its debug lines; they are formatted as in the program but not written out.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (sections.isEmpty())
        sections = QStringList{"startup", "window", "edits", "pick", "report", "memory"};

    std::printf("corvana_bench: %s build, platform %s, Qt %s\n", CORVANA_BENCH_BUILD_TYPE,
                qPrintable(QGuiApplication::platformName()), qVersion());
    if (QLatin1String(CORVANA_BENCH_BUILD_TYPE) != QLatin1String("Release"))
        std::printf("(not a Release build: the figures are not the ones to compare)\n");
    std::fflush(stdout);

    if (sections.contains(QStringLiteral("startup")))
        bench_startup(app.applicationFilePath());
    if (sections.contains(QStringLiteral("window")))
        bench_window(app.applicationFilePath());
    if (sections.contains(QStringLiteral("edits")))
        bench_edits();
    if (sections.contains(QStringLiteral("pick")))
        bench_pick();
    if (sections.contains(QStringLiteral("report")))
        bench_report();
    if (sections.contains(QStringLiteral("memory")))
        bench_memory();
    return 0;
}
