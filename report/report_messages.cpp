#include "report/report_messages.h"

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
    QMessageBox::warning(parent, QStringLiteral("Сохранить в Word"), text);
}

void ustanovit_pokaz_soobsheniy(std::function<void(const QString &)> f)
{
    pokaz() = std::move(f);
}
