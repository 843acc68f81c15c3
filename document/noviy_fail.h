#ifndef REPORT_NOVIY_FAIL_H
#define REPORT_NOVIY_FAIL_H

#include <QByteArray>
#include <QString>

// Why a file could not be written, for the user, always in Russian, lower case and with no final period,
// since callers go on after it: the causes a write meets (no space, no permission, a read-only disk, a
// missing folder, no free file name, a file too large, an I/O error, too many open files, a name too long)
// in words of their own; any other cause as "ошибка записи, код N: <the system's text>", with no brackets of
// its own, since callers put the reason in theirs. `kod` is the errno of the call that failed; EEXIST stands
// for "every name tried was taken".
QString prichina_oshibki_zapisi(int kod);

// Writes the bytes into `papka` under "<osnova>.docx", or "<osnova> (2).docx", "<osnova> (3).docx", ... when
// that name is taken by anything at all (a file, a folder, a link, one that points nowhere included). Never
// overwrites, never follows a link. Returns the path written; on failure an empty text, with `oshibka` set
// to the path (or the folder) and the reason; an empty `papka` is no folder.
QString zapisat_noviy_fail(const QString &papka, const QString &osnova, const QByteArray &bytes, QString *oshibka);

#endif
