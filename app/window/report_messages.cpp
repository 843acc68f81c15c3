#include "app/window/report_messages.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

std::function<void(const QString &)> &pokaz()
{
    static std::function<void(const QString &)> f;
    return f;
}

} // namespace

bool bez_ekrana()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QProcess *zapustit_otkrivatel(const QString &programma, const QString &put, QObject *vladelec,
                              std::function<void()> neudacha)
{
    // Not a child of the owner: a child would be killed when the window closes, and the signal of its end
    // would reach a window half destroyed. The owner is only watched.
    auto *process = new QProcess;
    QPointer<QObject> komu(vladelec);
    auto zakonchen = std::make_shared<bool>(false);
    auto konec = [process, komu, neudacha, zakonchen](bool udalos) {
        if (!*zakonchen) {
            *zakonchen = true;
            // Through the event loop: never inside the call that started the launcher.
            if (!udalos && komu)
                QTimer::singleShot(0, komu.data(), neudacha);
        }
        // A QProcess destroyed while it counts itself running kills the process id it holds, and a start that
        // gave no process holds -1 there: every process the user may signal. Only one that has ended goes.
        if (process->state() == QProcess::NotRunning)
            process->deleteLater();
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [konec](QProcess::ProcessError e) {
        // A crash is followed by finished(); only a launcher that never ran ends here.
        if (e == QProcess::FailedToStart)
            konec(false);
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [konec](int kod, QProcess::ExitStatus kak) { konec(kak == QProcess::NormalExit && kod == 0); });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(programma, QStringList{put});
    // Short of a descriptor for the new process (a low limit of open files), Qt 5 comes back from start() with
    // no process behind it, its id -1, and then reports neither an error nor an end: a launcher that could not
    // start. A start that failed at once has reported itself already; the guard in konec keeps one message.
    if (process->processId() <= 0)
        konec(false);
    return process;
}

bool otkrit_dokument(const QUrl &url, QWidget *okno)
{
    if (bez_ekrana()) {   // no desktop application without a real screen
        qDebug().noquote() << QStringLiteral("word_object: not opened without a screen: ") + url.toLocalFile();
        return true;
    }
    // The launcher's exit status tells whether the file was opened, which QDesktopServices::openUrl does not.
    const QString zapuskatel = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (zapuskatel.isEmpty())
        return false;
    const QString put = url.toLocalFile();
    zapustit_otkrivatel(zapuskatel, put, okno, [okno, put] { pokazat_soobshenie_otcheta(okno, tekst_ne_otkrit(put)); });
    return true;
}

QString tekst_ne_otkrit(const QString &put)
{
    return QStringLiteral("Отчет сохранен в файл\n") + QDir::toNativeSeparators(put)
           + QStringLiteral("\nОткрыть его автоматически не удалось: откройте этот файл в текстовом процессоре.");
}

QString tekst_vo_vremennoy_papke(const QString &put)
{
    return QStringLiteral("Папка документов недоступна, поэтому отчет сохранен во временную папку, в файл\n")
           + QDir::toNativeSeparators(put);
}

void pokazat_soobshenie_otcheta(QWidget *parent, const QString &text)
{
    if (pokaz()) {
        pokaz()(text);
        return;
    }
    // Without a real screen a modal box would wait for ever.
    if (bez_ekrana()) {
        qDebug().noquote() << text;
        return;
    }
    QMessageBox::warning(parent, QStringLiteral("Сохранить в Word"), text);
}

void ustanovit_pokaz_soobsheniy(std::function<void(const QString &)> f)
{
    pokaz() = std::move(f);
}
