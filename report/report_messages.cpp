#include "report/report_messages.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

std::function<void(const QString &)> &pokaz()
{
    static std::function<void(const QString &)> f;
    return f;
}

} // namespace

void pokazat_soobshenie_otcheta(QWidget *parent, const QString &text)
{
    if (pokaz()) {
        pokaz()(text);
        return;
    }
    // Without a real screen (tests under the offscreen platform) a modal box would wait for ever.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qDebug().noquote() << text;
        return;
    }
    QMessageBox::warning(parent, QStringLiteral("Сохранить в Word"), text);
}

void ustanovit_pokaz_soobsheniy(std::function<void(const QString &)> f)
{
    pokaz() = std::move(f);
}
