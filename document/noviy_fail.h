#ifndef REPORT_NOVIY_FAIL_H
#define REPORT_NOVIY_FAIL_H

#include <QByteArray>
#include <QString>

// Why a file could not be written, for the user, always in Russian, lower case and with no final period,
// since callers go on after it: the causes a write meets (no space, no permission, a read-only disk, a
// missing folder, a path that is no folder, no free file name, a file too large, an I/O error, too many open
// files, a name too long) in words of their own; any other cause as "ошибка записи, код N: <the system's
// text>", with no brackets of its own, since callers put the reason in theirs. `kod` is the errno of the call
// that failed; EEXIST stands for "every name tried was taken".
QString prichina_oshibki_zapisi(int kod);

// Writes the bytes into `papka` under "<osnova>.docx", or "<osnova> (2).docx", "<osnova> (3).docx", ... when
// that name is taken by anything at all (a file, a folder, a link, one that points nowhere included). Never
// overwrites, never follows a link. Returns the path written; on failure an empty text, with `oshibka` set
// to the path (or the folder) and the reason; an empty `papka` is no folder.
QString zapisat_noviy_fail(const QString &papka, const QString &osnova, const QByteArray &bytes, QString *oshibka);

// Writes the bytes into a new read-only file at `put`; a name taken by anything at all is a failure, and what
// stands there is left alone. Returns whether it was written; on failure `oshibka` is set to the path and the
// reason, and no part of the copy is left.
bool zapisat_kopiyu(const QString &put, const QByteArray &bytes, QString *oshibka);

// For tests: how a file written here is closed, in place of ::close (nullptr: ::close again), to meet a close
// that fails, as on a network disk that refuses the write only then. Like ::close, it closes the descriptor
// whatever it returns.
void ustanovit_zakritie_faila(int (*zakrit)(int fd));

// A folder of this process's own (mode 0700), made inside `roditel` under a fresh name for one task, and
// removed with everything in it when this goes. put() is empty when it could not be made; oshibka() then
// holds `roditel` and the reason (the reason alone for an empty `roditel`, which is no folder).
class lichnaya_papka
{
public:
    explicit lichnaya_papka(const QString &roditel);
    ~lichnaya_papka();
    lichnaya_papka(const lichnaya_papka &) = delete;
    lichnaya_papka &operator=(const lichnaya_papka &) = delete;

    QString put() const { return m_put; }
    QString oshibka() const { return m_oshibka; }

private:
    QString m_put;
    QString m_oshibka;
};

#endif
