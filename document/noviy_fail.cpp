#include "document/noviy_fail.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Names tried before the folder counts as having no free name.
const int kolvo_imen = 100;

// The whole buffer, through short writes and interrupted calls. Returns 0, or the errno of the failed call.
int zapisat_vse(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 ostalos = bytes.size();
    while (ostalos > 0) {
        const ssize_t n = ::write(fd, p, size_t(ostalos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        p += n;
        ostalos -= n;
    }
    return 0;
}

} // namespace

QString prichina_oshibki_zapisi(int kod)
{
    switch (kod) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись в эту папку");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case EEXIST:
        return QStringLiteral("нет свободного имени файла");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    default:
        // The Russian words first, so the message reads in one language; the code and the system's own text
        // after them, for whoever has to look the cause up.
        return QStringLiteral("ошибка записи, код %1: %2").arg(QString::number(kod), qt_error_string(kod));
    }
}

QString zapisat_noviy_fail(const QString &papka, const QString &osnova, const QByteArray &bytes, QString *oshibka)
{
    // An empty folder would make a name relative to the current directory.
    if (papka.isEmpty()) {
        *oshibka = prichina_oshibki_zapisi(ENOENT);
        return QString();
    }
    for (int n = 1; n <= kolvo_imen; ++n) {
        const QString imya = osnova + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + QStringLiteral(".docx");
        const QString put = QDir(papka).filePath(imya);
        const QByteArray native = QFile::encodeName(put);
        // O_EXCL: the name is taken by whatever stands there, a link that points nowhere included, and
        // taking it is one step, so no other writer slips in between. POSIX calls rather than QFile, so the
        // errno read is the one of the failed call.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int kod = errno;
            if (kod == EEXIST)
                continue;
            *oshibka = put + QStringLiteral(": ") + prichina_oshibki_zapisi(kod);
            return QString();
        }
        int kod = zapisat_vse(fd, bytes);
        // A full disk may show only when the file is closed; after EINTR the descriptor is closed all the same.
        const int zakritie = ::close(fd);
        if (kod == 0 && zakritie != 0 && errno != EINTR)
            kod = errno;
        if (kod != 0) {
            *oshibka = put + QStringLiteral(": ") + prichina_oshibki_zapisi(kod);
            ::unlink(native.constData());
            return QString();
        }
        return put;
    }
    *oshibka = papka + QStringLiteral(": ") + prichina_oshibki_zapisi(EEXIST);
    return QString();
}
