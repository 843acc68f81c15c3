#include "app/window/report_messages.h"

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

bool bez_ekrana()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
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
