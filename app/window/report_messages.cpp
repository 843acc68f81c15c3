#include "app/window/report_messages.h"

#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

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

bool otkrit_dokument(const QUrl &url)
{
    if (bez_ekrana()) {   // no desktop application without a real screen
        qDebug().noquote() << QStringLiteral("word_object: not opened without a screen: ") + url.toLocalFile();
        return true;
    }
    return QDesktopServices::openUrl(url);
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
