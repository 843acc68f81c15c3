#ifndef REPORT_REPORT_MESSAGES_H
#define REPORT_REPORT_MESSAGES_H

#include <QString>

#include <functional>

class QObject;
class QProcess;
class QUrl;
class QWidget;

// Whether the program runs without a real screen (the offscreen or minimal platform, as under the
// tests): then nothing may wait for the user or start a desktop application.
bool bez_ekrana();

// Starts the desktop's launcher `programma` on the file `put`, given as an argument of its own (no shell),
// and does not wait for it. `neudacha` runs once, from the event loop, when the launcher cannot be started
// (a start that gives no process counts as such), crashes or ends with a non-zero exit code; it does not run
// once `vladelec` is gone. The process object deletes itself when the launcher has ended or could not start;
// one left with no process behind it stays, since deleting it would kill the id it holds, -1.
QProcess *zapustit_otkrivatel(const QString &programma, const QString &put, QObject *vladelec,
                              std::function<void()> neudacha);

// Opens a written report with the desktop's launcher (xdg-open). True when the launcher started; should it
// fail later, the window `okno` shows the message of an unopened report. False when there is no launcher.
// Without a real screen it opens nothing, says so on the debug output and counts the file as opened.
bool otkrit_dokument(const QUrl &url, QWidget *okno);

// The messages of a written report: it could not be opened; it went into the temporary folder.
QString tekst_ne_otkrit(const QString &put);
QString tekst_vo_vremennoy_papke(const QString &put);

// What the report tells the user: a message box, or, in tests, whatever was installed instead.
void pokazat_soobshenie_otcheta(QWidget *parent, const QString &text);
// For tests: replaces the message box (empty function: the message box again).
void ustanovit_pokaz_soobsheniy(std::function<void(const QString &)> pokaz);

#endif
