#ifndef REPORT_REPORT_MESSAGES_H
#define REPORT_REPORT_MESSAGES_H

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// Whether the program runs without a real screen (the offscreen or minimal platform, as under the
// tests): then nothing may wait for the user or start a desktop application.
bool bez_ekrana();

// Opens a written report with the desktop's default application; without a real screen it opens nothing,
// says so on the debug output and counts the file as opened.
bool otkrit_dokument(const QUrl &url);

// What the report tells the user: a message box, or, in tests, whatever was installed instead.
void pokazat_soobshenie_otcheta(QWidget *parent, const QString &text);
// For tests: replaces the message box (empty function: the message box again).
void ustanovit_pokaz_soobsheniy(std::function<void(const QString &)> pokaz);

#endif
