#include <QtTest>

#include <QApplication>
#include <QProcess>
#include <QPushButton>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "app/window/zapusk.h"
#include "document/word_automation.h"
#include "folder_test_support.h"
#include "window_test_support.h"

#include <csignal>
#include <cstdio>

// The report pressed under a file-size limit, in the program as it starts: the test runs its own binary
// again as a child, through the program's start-up, under `ulimit -f`. Only the program's start-up can say
// whether a write past the limit ends the process, so the child touches no signal itself.

namespace {

const char *const flag_rebenka = "--press-report-under-limit";

// Presses in one run: the signal's handling must outlast the first write past the limit.
const int kolvo_nazhatiy = 2;

// The child: the program's start-up, a window with a method chosen, the presses. Prints every message a press
// shows, one a line, as it comes, and ends with 0; a press that ends the program ends the child before that,
// and the lines printed tell which press it was.
int nazhat_v_rebenke(int argc, char *argv[])
{
    const QString dokumenti = QFile::decodeName(argv[2]);
    podgotovit_zapusk();
    QApplication app(argc, argv);
    nastroit_prilozhenie();
    word_object::ustanovit_papku_dokumentov(dokumenti);
    word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
    ustanovit_pokaz_soobsheniy([](const QString &text) {
        std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
        std::fflush(stdout);
    });
    {
        MainWindow w;
        window_test::choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        for (int n = 0; n < kolvo_nazhatiy; ++n)
            window_test::press_report(w, dokumenti);
    }
    ustanovit_pokaz_soobsheniy(nullptr);
    return 0;
}

const char *const flag_pisatelya = "--start-a-writer";

// The child: the program's start-up, then a program started from it writes past a file-size limit of its own.
// Prints how that program ended: "crash" when the signal ended it, as it ends a program started from a
// desktop, else "exit <code>".
int zapustit_pisatelya(int argc, char *argv[])
{
    podgotovit_zapusk();
    QCoreApplication app(argc, argv);
    QProcess pisatel;
    pisatel.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                              QStringLiteral("ulimit -f 1; exec head -c 4096 /dev/zero > \"$0\""),
                                              QFile::decodeName(argv[2])});
    if (!pisatel.waitForFinished(60000))
        return 1;
    const QString kak = pisatel.exitStatus() == QProcess::CrashExit ? QStringLiteral("crash")
                                                                    : QStringLiteral("exit %1").arg(pisatel.exitCode());
    std::fputs(kak.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

class tst_report_file_limit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An ignored signal stays ignored in the programs started after: the child must begin with the
        // default action, as a program started from the desktop does, or this test would hide whether the
        // program ignores it itself.
        std::signal(SIGXFSZ, SIG_DFL);
    }

    // The template (about 114 KB) is the first file of a press to meet a 100-block limit: each press says
    // why and where, the program goes on, and the temporary folder is left as it was.
    void press_past_a_file_size_limit_is_reported()
    {
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        const QString dokumenti = zdes.filePath(QStringLiteral("dokumenti"));
        const QString vremennaya = zdes.filePath(QStringLiteral("vremennaya"));
        const QString runtime = zdes.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(dokumenti) && QDir().mkpath(vremennaya) && QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess rebenok;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), vremennaya);
        // Without a runtime folder of its own the platform makes one in the temporary folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        rebenok.setProcessEnvironment(env);
        // The paths go as the shell's positional arguments, never inside its script.
        rebenok.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("ulimit -f 100; exec \"$0\" \"$@\""),
                       QCoreApplication::applicationFilePath(), QLatin1String(flag_rebenka), dokumenti});
        QVERIFY(rebenok.waitForFinished(120000));
        const QString vivod = QString::fromUtf8(rebenok.readAllStandardOutput());
        const QByteArray oshibki = rebenok.readAllStandardError().right(2000);
        QVERIFY2(rebenok.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("a press ended the program; before it:\n") + vivod));
        QVERIFY2(rebenok.exitCode() == 0, oshibki.constData());

        const QStringList soobsheniya = vivod.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(soobsheniya.size(), kolvo_nazhatiy);
        for (const QString &s : soobsheniya) {
            QVERIFY2(s.startsWith(QStringLiteral("Отчет не сформирован: ")), qPrintable(s));
            QVERIFY2(s.contains(QStringLiteral("файл слишком велик")), qPrintable(s));
            QVERIFY2(window_test::text_around(
                         s, QStringLiteral("Отчет не сформирован: не удалось скопировать шаблон отчета (") + vremennaya
                                + QLatin1Char('/'),
                         QStringLiteral("[^/]+"), QStringLiteral("/blank_new.dot: файл слишком велик).")),
                     qPrintable(s));
        }
        QCOMPARE(folder_test::entries_in(vremennaya), QStringList());
        QCOMPARE(folder_test::entries_in(dokumenti), QStringList());
    }

    // The program keeps the signal from ending itself, not from ending the programs it starts (the launcher
    // that opens a report, and what that starts): theirs is the usual action.
    void programs_started_keep_the_signal_action()
    {
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        QProcess rebenok;
        rebenok.start(QCoreApplication::applicationFilePath(),
                      {QLatin1String(flag_pisatelya), zdes.filePath(QStringLiteral("pisatel"))});
        QVERIFY(rebenok.waitForFinished(120000));
        QCOMPARE(rebenok.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(rebenok.readAllStandardOutput()), QStringLiteral("crash"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], flag_rebenka) == 0)
        return nazhat_v_rebenke(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], flag_pisatelya) == 0)
        return zapustit_pisatelya(argc, argv);
    QCoreApplication app(argc, argv);
    tst_report_file_limit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report_file_limit.moc"
