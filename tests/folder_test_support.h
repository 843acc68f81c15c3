#pragma once

// Folders the report tests make unusable or read-only: the temporary folder moved with TMPDIR, a path that
// lies under a regular file, and writes refused by permissions even to root.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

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

} // namespace folder_test
