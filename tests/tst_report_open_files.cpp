#include <QtTest>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include "app/window/report_messages.h"
#include "window_test_support.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <grp.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The desktop's launcher started under a limit of open files, through the program's own launching function:
// the test runs its own binary again as a child for each limit, from no descriptor to spare up to enough
// for the launcher to run. Whatever the limit, either the launcher runs and nothing is said, or the message
// with the report's path comes once.

namespace {

const char *const flag_rebenka = "--launch-short-of-descriptors";

// Exit code of a child that could not shield the other processes (see zapustit_ograjdenno).
const int ne_ograjden = 77;

// The limit of open files under which exactly `zapas` descriptors are free in this process: new descriptors
// take the lowest free numbers, and the ones this process inherited need not lie below the others. -1 when
// the open ones cannot be listed.
int predel_so_svobodnimi(int zapas)
{
    DIR *d = ::opendir("/proc/self/fd");
    if (!d)
        return -1;
    QSet<int> otkritie;
    while (dirent *e = ::readdir(d)) {
        if (e->d_name[0] != '.' && std::atoi(e->d_name) != ::dirfd(d))
            otkritie.insert(std::atoi(e->d_name));
    }
    ::closedir(d);
    int fd = 0;
    for (int svobodnih = 0; otkritie.contains(fd) || svobodnih < zapas; ++fd)
        if (!otkritie.contains(fd))
            ++svobodnih;
    return fd;
}

void napechatat(const QByteArray &stroka)
{
    std::fputs((stroka + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The child proper: the launcher started with `zapas` descriptors to spare.
// Prints "pid <id>" as the start left it, "konec <code>" when the launcher ends normally, and "soobshenie
// <base64>" for each message; it waits a while after the first of the last two, for a second message. Last,
// "strazh jiv" when a process of its own, started first, was not killed meanwhile.
int zapustit_v_rebenke(int argc, char *argv[])
{
    const pid_t strazh = ::fork();
    if (strazh == 0)
        for (;;)
            ::pause();
    QCoreApplication app(argc, argv);
    const QString otkrivatel = QFile::decodeName(argv[2]);
    const QString put = QFile::decodeName(argv[3]);
    const int zapas = std::atoi(argv[4]);
    bool konec = false;
    ustanovit_pokaz_soobsheniy([&konec](const QString &text) {
        konec = true;
        napechatat("soobshenie " + text.toUtf8().toBase64());
    });

    const int skolko = predel_so_svobodnimi(zapas);
    rlimit predel = {};
    if (skolko < 0 || ::getrlimit(RLIMIT_NOFILE, &predel) != 0)
        return 1;
    predel.rlim_cur = rlim_t(skolko);
    if (::setrlimit(RLIMIT_NOFILE, &predel) != 0)
        return 1;

    QObject vladelec;
    QPointer<QProcess> process = zapustit_otkrivatel(otkrivatel, put, &vladelec, [put] {
        pokazat_soobshenie_otcheta(nullptr, tekst_ne_otkrit(put));
    });
    napechatat("pid " + QByteArray::number(process ? process->processId() : 0));
    if (process)
        QObject::connect(process.data(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [&konec](int kod, QProcess::ExitStatus kak) {
                             if (kak == QProcess::NormalExit)
                                 napechatat("konec " + QByteArray::number(kod));
                             konec = true;
                         });
    // The application's own loop, as the program runs it: deletions asked for with deleteLater happen there.
    QElapsedTimer vremya;
    vremya.start();
    qint64 konec_v = -1;
    QTimer chasy;
    QObject::connect(&chasy, &QTimer::timeout, [&] {
        if (konec && konec_v < 0)
            konec_v = vremya.elapsed();
        if ((konec_v >= 0 && vremya.elapsed() - konec_v >= 300) || vremya.elapsed() >= 5000)
            QCoreApplication::quit();
    });
    chasy.start(50);
    QCoreApplication::exec();
    ustanovit_pokaz_soobsheniy(nullptr);
    if (strazh > 0 && ::waitpid(strazh, nullptr, WNOHANG) == 0)
        napechatat("strazh jiv");
    if (strazh > 0) {
        ::kill(strazh, SIGKILL);
        ::waitpid(strazh, nullptr, 0);
    }
    return 0;
}

// Shields every other process, then runs the child proper. A QProcess destroyed while it counts itself
// running kills the id it holds, and a start with no process behind it holds -1: a slip in the launching
// function would kill every process the user may signal. In a process-id namespace of its own (of a user
// namespace of its own when not root), the child's kill(-1) reaches its own namespace only; where none can
// be made, root falls back to the unprivileged user "nobody" for good, and anyone else does not run.
int zapustit_ograjdenno(int argc, char *argv[])
{
    const bool root = ::geteuid() == 0;
    if (::unshare(CLONE_NEWPID | (root ? 0 : CLONE_NEWUSER)) == 0) {
        const pid_t rebenok = ::fork();
        if (rebenok == 0)
            return zapustit_v_rebenke(argc, argv);
        int kak = 0;
        if (rebenok < 0 || ::waitpid(rebenok, &kak, 0) != rebenok)
            return 1;
        return WIFEXITED(kak) ? WEXITSTATUS(kak) : 1;
    }
    if (root && ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0
        && ::setresuid(65534, 65534, 65534) == 0)
        return zapustit_v_rebenke(argc, argv);
    return ne_ograjden;
}

// What one child saw.
struct ishod
{
    qint64 pid = 0;
    bool konec_0 = false;   // the launcher ended normally with 0
    bool strazh_jiv = false;
    QStringList soobsheniya;
};

ishod razobrat(const QByteArray &vivod)
{
    ishod r;
    for (const QByteArray &stroka : vivod.split('\n')) {
        if (stroka.startsWith("pid "))
            r.pid = stroka.mid(4).toLongLong();
        else if (stroka == "konec 0")
            r.konec_0 = true;
        else if (stroka == "strazh jiv")
            r.strazh_jiv = true;
        else if (stroka.startsWith("soobshenie "))
            r.soobsheniya << QString::fromUtf8(QByteArray::fromBase64(stroka.mid(11)));
    }
    return r;
}

} // namespace

class tst_report_open_files : public QObject
{
    Q_OBJECT

private slots:
    // From no descriptor to spare upwards: the start fails at once (no pipes), then Qt 5 gives a start with
    // no process behind it (id -1) that reports neither an error nor an end, then the launcher runs. The
    // message comes once in the first two cases, and never when the launcher ran and opened the file; no
    // other process is killed on the way.
    void launcher_short_of_descriptors_is_reported_once()
    {
        QTemporaryDir zdes;
        QVERIFY(zdes.isValid());
        // The child may run as another user: it enters the folder and runs the launcher.
        QVERIFY(QFile::setPermissions(zdes.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                       | QFile::ExeOther));
        const QString otkrivatel = zdes.filePath(QStringLiteral("open"));
        {
            QFile f(otkrivatel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
        }
        QVERIFY(QFile::setPermissions(otkrivatel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther));
        const QString put = zdes.filePath(QStringLiteral("Расчет теплоизоляции 2025-02-01 10-00-00 (2).docx"));

        bool bez_processa = false;
        bool zapushen = false;
        for (int zapas = 0; zapas <= 24 && !zapushen; ++zapas) {
            QProcess rebenok;
            rebenok.start(QCoreApplication::applicationFilePath(),
                          {QLatin1String(flag_rebenka), otkrivatel, put, QString::number(zapas)});
            QVERIFY(rebenok.waitForFinished(60000));
            if (rebenok.exitCode() == ne_ograjden)
                QSKIP("no process-id namespace can be made here to shield the other processes");
            QVERIFY2(rebenok.exitStatus() == QProcess::NormalExit && rebenok.exitCode() == 0,
                     rebenok.readAllStandardError().right(2000).constData());
            const ishod r = razobrat(rebenok.readAllStandardOutput());
            const QString gde = QStringLiteral("%1 to spare, process id %2").arg(zapas).arg(r.pid);
            QVERIFY2(r.strazh_jiv, qPrintable(gde + QStringLiteral(": a process beside the launcher was killed")));
            bez_processa = bez_processa || r.pid == -1;
            zapushen = r.konec_0;
            if (zapushen)
                QVERIFY2(r.soobsheniya.isEmpty(), qPrintable(gde));
            else
                QVERIFY2(r.soobsheniya == QStringList{window_test::ne_otkrit(put)},
                         qPrintable(gde + QStringLiteral(": ") + r.soobsheniya.join(QStringLiteral(" | "))));
        }
        QVERIFY2(zapushen, "the launcher never ran, with 24 descriptors to spare");
        if (!bez_processa)
            QSKIP("every start short of descriptors gave a process or failed at once: the start with no process "
                  "behind it did not arise with this Qt");
    }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], flag_rebenka) == 0)
        return zapustit_ograjdenno(argc, argv);
    QCoreApplication app(argc, argv);
    tst_report_open_files test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report_open_files.moc"
