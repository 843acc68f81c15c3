#pragma once

// Folders the report tests make unusable or read-only: the temporary folder moved with TMPDIR, a path that
// lies under a regular file, writes refused by permissions even to root, files that cannot grow past a
// size or fail at their close, the umask, and the current directory moved into a folder of the test's own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "document/noviy_fail.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace folder_test {

// TMPDIR points at `path` while this lives (QDir::tempPath reads it at every call), then is as it was.
class temp_folder_at
{
public:
    explicit temp_folder_at(const QString &path)
        : was_set(qEnvironmentVariableIsSet("TMPDIR")), was(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~temp_folder_at()
    {
        if (was_set)
            qputenv("TMPDIR", was);
        else
            qunsetenv("TMPDIR");
    }
    temp_folder_at(const temp_folder_at &) = delete;
    temp_folder_at &operator=(const temp_folder_at &) = delete;

private:
    bool was_set;
    QByteArray was;
};

// A folder path no one can make: it lies under a regular file, made here in `parent` (ENOTDIR, as root too).
inline QString path_under_a_file(const QString &parent)
{
    const QString file = QDir(parent).filePath(QStringLiteral("obichniy_fail"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return file + QStringLiteral("/papka");
}

// Root writes into a read-only folder all the same: for the time this lives, a root process acts as the
// unprivileged user "nobody" (effective uid only, so it can come back). `ok` is false when that was refused.
class without_root
{
public:
    without_root()
    {
        if (::geteuid() == 0)
            dropped = ok = ::seteuid(65534) == 0;
    }
    ~without_root()
    {
        if (dropped && ::seteuid(0) != 0)
            qFatal("could not return to root");
    }
    without_root(const without_root &) = delete;
    without_root &operator=(const without_root &) = delete;

    bool ok = true;

private:
    bool dropped = false;
};

// A read-only folder inside `parent` that everyone may enter; `parent` is opened to everyone for that.
inline QString read_only_folder(const QString &parent)
{
    const QFile::Permissions enter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                     | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(parent, enter | QFile::WriteOwner);
    const QString folder = QDir(parent).filePath(QStringLiteral("tolko_chtenie"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, enter);
    return folder;
}

// A folder of the test's own inside `parent`, holding one file, "ostavit". Everyone may enter `parent` and
// change the folder, so a piece run as an unprivileged user (without_root) could remove whatever it wrongly
// took for its own. A test stands in it (current_folder_at) where a piece might take an empty path for a
// folder: all such a piece can reach lies in the test's temporary folder, and the test sees the loss.
inline QString folder_with_a_file(const QString &parent)
{
    const QFile::Permissions enter = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(parent, enter);
    const QString folder = QDir(parent).filePath(QStringLiteral("tekushaya"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, enter | QFile::WriteGroup | QFile::WriteOther);
    QFile f(QDir(folder).filePath(QStringLiteral("ostavit")));
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return folder;
}

// Every name in `folder`, hidden ones and links included; a test that must leave a folder empty reads this.
inline QStringList entries_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// A write that fails part way, as on a full disk: while this lives no file may grow past `bytes`
// (RLIMIT_FSIZE), so a write across the limit writes what fits and the next one fails with EFBIG. SIGXFSZ,
// which would end the process there, is ignored meanwhile. Then the limit and the signal's handling are as
// they were. `ok` is false when the limit could not be set.
class file_size_limit
{
public:
    explicit file_size_limit(rlim_t bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        signal_saved = ::sigaction(SIGXFSZ, &ignore, &was_signal) == 0;
        limit_saved = ::getrlimit(RLIMIT_FSIZE, &was_limit) == 0;
        if (signal_saved && limit_saved) {
            rlimit now = was_limit;
            now.rlim_cur = std::min(bytes, was_limit.rlim_max);
            ok = ::setrlimit(RLIMIT_FSIZE, &now) == 0;
        }
    }
    ~file_size_limit()
    {
        // The limit first: SIGXFSZ is handled as before only once no write can cross it.
        if (limit_saved && ::setrlimit(RLIMIT_FSIZE, &was_limit) != 0)
            qFatal("could not lift the file size limit");
        if (signal_saved)
            ::sigaction(SIGXFSZ, &was_signal, nullptr);
    }
    file_size_limit(const file_size_limit &) = delete;
    file_size_limit &operator=(const file_size_limit &) = delete;

    bool ok = false;

private:
    struct sigaction was_signal = {};
    rlimit was_limit = {};
    bool signal_saved = false;
    bool limit_saved = false;
};

// While this lives, a file the document layer writes under a name that ends with `suffix` fails at its close
// with `kod`, as on a network disk that refuses the write only then; the descriptor is closed all the same.
// times() counts the closes made to fail.
class close_fails
{
public:
    close_fails(const QByteArray &suffix, int kod)
    {
        okonchanie() = suffix;
        oshibka() = kod;
        skolko() = 0;
        ustanovit_zakritie_faila(zakrit);
    }
    ~close_fails() { ustanovit_zakritie_faila(nullptr); }
    close_fails(const close_fails &) = delete;
    close_fails &operator=(const close_fails &) = delete;

    int times() const { return skolko(); }

private:
    static QByteArray &okonchanie()
    {
        static QByteArray s;
        return s;
    }
    static int &oshibka()
    {
        static int kod = 0;
        return kod;
    }
    static int &skolko()
    {
        static int n = 0;
        return n;
    }
    static int zakrit(int fd)
    {
        char put[4096];
        const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), put, sizeof put);
        const bool otkazat = n > 0 && QByteArray(put, int(n)).endsWith(okonchanie());
        const int zakrit = ::close(fd);
        if (zakrit != 0 || !otkazat)
            return zakrit;
        ++skolko();
        errno = oshibka();
        return -1;
    }
};

// The process's umask is `mask` while this lives, then as it was.
class umask_at
{
public:
    explicit umask_at(mode_t mask) : was(::umask(mask)) {}
    ~umask_at() { ::umask(was); }
    umask_at(const umask_at &) = delete;
    umask_at &operator=(const umask_at &) = delete;

private:
    mode_t was;
};

// The permission bits of the file at `path` (set-id and sticky bits included); -1 when it cannot be read.
inline int mode_of(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The current directory is `path` while this lives, then the one before; `ok` is false when `path` could not
// be entered. A relative name written meanwhile lands in the test's own folder, where the test sees it.
class current_folder_at
{
public:
    explicit current_folder_at(const QString &path) : was(QDir::currentPath()) { ok = QDir::setCurrent(path); }
    ~current_folder_at()
    {
        if (ok && !QDir::setCurrent(was))
            qFatal("could not return to %s", qPrintable(was));
    }
    current_folder_at(const current_folder_at &) = delete;
    current_folder_at &operator=(const current_folder_at &) = delete;

    bool ok = false;

private:
    QString was;
};

} // namespace folder_test
