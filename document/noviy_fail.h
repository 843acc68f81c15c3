#ifndef REPORT_NOVIY_FAIL_H
#define REPORT_NOVIY_FAIL_H

#include <QByteArray>
#include <QString>

// Why a file could not be written, for the user: the usual causes (no space, no permission, a read-only
// disk, a missing folder, no free file name) in Russian; any other cause as the system words it. `kod` is
// the errno of the call that failed; EEXIST stands for "every name tried was taken".
QString prichina_oshibki_zapisi(int kod);

// Writes the bytes into `papka` under "<osnova>.docx", or "<osnova> (2).docx", "<osnova> (3).docx", ... when
// that name is taken by anything at all (a file, a folder, a link, one that points nowhere included). Never
// overwrites, never follows a link. Returns the path written; on failure an empty text, with `oshibka` set
// to the path (or the folder) and the reason; an empty `papka` is no folder.
QString zapisat_noviy_fail(const QString &papka, const QString &osnova, const QByteArray &bytes, QString *oshibka);

#endif
