#include "document/noviy_fail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Names tried before the folder counts as having no free name.
const int kolvo_imen = 100;

using zakrivatel = int (*)(int);

zakrivatel &zakrit_fail()
{
    static zakrivatel f = ::close;
    return f;
}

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

// A new file under that name with the bytes, made with the given mode. Returns 0, or the errno of the failed
// call; EEXIST when the name is taken, by anything at all. A file begun and not written whole is removed.
int zapisat_v_noviy(const QByteArray &native, const QByteArray &bytes, mode_t prava)
{
    // O_EXCL: the name is taken by whatever stands there, a link that points nowhere included, and taking it
    // is one step, so no other writer slips in between. POSIX calls rather than QFile, so the errno read is
    // the one of the failed call.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
    if (fd < 0)
        return errno;
    int kod = zapisat_vse(fd, bytes);
    // A full disk may show only when the file is closed; after EINTR the descriptor is closed all the same.
    const int zakritie = zakrit_fail()(fd);
    if (kod == 0 && zakritie != 0 && errno != EINTR)
        kod = errno;
    if (kod != 0)
        ::unlink(native.constData());
    return kod;
}

QString s_prichinoy(const QString &gde, int kod)
{
    return gde + QStringLiteral(": ") + prichina_oshibki_zapisi(kod);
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
        return QStringLiteral("папка не найдена");
    case ENOTDIR:
        return QStringLiteral("это не папка");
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
        const int kod = zapisat_v_noviy(QFile::encodeName(put), bytes, 0666);
        if (kod == EEXIST)
            continue;
        if (kod != 0) {
            *oshibka = s_prichinoy(put, kod);
            return QString();
        }
        return put;
    }
    *oshibka = s_prichinoy(papka, EEXIST);
    return QString();
}

bool zapisat_kopiyu(const QString &put, const QByteArray &bytes, QString *oshibka)
{
    // Read-only, as the resource a copy is made from is.
    const int kod = zapisat_v_noviy(QFile::encodeName(put), bytes, 0444);
    if (kod != 0)
        *oshibka = s_prichinoy(put, kod);
    return kod == 0;
}

void ustanovit_zakritie_faila(int (*zakrit)(int fd))
{
    zakrit_fail() = zakrit ? zakrit : ::close;
}

lichnaya_papka::lichnaya_papka(const QString &roditel)
{
    // An empty parent would make the folder relative to the current directory.
    if (roditel.isEmpty()) {
        m_oshibka = prichina_oshibki_zapisi(ENOENT);
        return;
    }
    // Named as QTemporaryDir names its folders, after the program.
    const QString imya = QCoreApplication::applicationName();
    QByteArray shablon = QFile::encodeName(QDir(roditel).filePath(
        (imya.isEmpty() ? QStringLiteral("qt_temp") : imya) + QStringLiteral("-XXXXXX")));
    // mkdtemp makes the folder with mode 0700 under a name no one had, in one step.
    if (!::mkdtemp(shablon.data())) {
        const int kod = errno;
        m_oshibka = s_prichinoy(roditel, kod);
        return;
    }
    m_put = QFile::decodeName(shablon);
}

lichnaya_papka::~lichnaya_papka()
{
    if (!m_put.isEmpty())
        QDir(m_put).removeRecursively();
}
