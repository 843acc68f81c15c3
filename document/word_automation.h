#ifndef REPORT_WORD_AUTOMATION_H
#define REPORT_WORD_AUTOMATION_H

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QUrl;

// The word processor as the report drives it: an application object ("Word.Application") whose
// documents, bookmarks, ranges, tables, cells and shadings are reached by member texts, one call at a
// time, the way a desktop word processor's automation model is driven. The documents live in memory as
// Office Open XML; showing the application ("Visible") writes each new document as a .docx file into the
// user's documents folder (the temporary folder when that one cannot be used) under a fresh name and hands
// it to the opener the caller gave (the window gives the desktop's default application); without an opener
// a written document counts as not opened.
//
// Only the members the report uses are known; any other member text, a wrong argument or a missing
// target gives no object (querySubObject returns nullptr) or an invalid result (dynamicCall returns an
// invalid QVariant). A call that succeeded returns a valid QVariant.
class word_object : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)

public:
    // "Word.Application" makes the application object; any other program id makes a null object.
    explicit word_object(const QString &program_id, QObject *parent = nullptr);
    ~word_object() override;

    bool isNull() const;

    // A new child object for the member's result, or nullptr.
    word_object *querySubObject(const char *name, const QVariant &v1 = QVariant(), const QVariant &v2 = QVariant(),
                                const QVariant &v3 = QVariant(), const QVariant &v4 = QVariant(),
                                const QVariant &v5 = QVariant());
    // Calls a method, or sets a property when the member is a bare name with one argument.
    QVariant dynamicCall(const char *name, const QVariant &v1 = QVariant(), const QVariant &v2 = QVariant(),
                         const QVariant &v3 = QVariant(), const QVariant &v4 = QVariant(),
                         const QVariant &v5 = QVariant());
    // This object as an argument value (a range for a new table, a cell to merge with).
    QVariant asVariant() const;

    bool isVisible() const;
    void setVisible(bool visible);

    // What showing the application did (application object only): the files written, the files that
    // the desktop could not open, and why a document could not be written (empty when all went well).
    QStringList zapisannie_faili() const;
    QStringList neotkritie_faili() const;
    QString oshibka_zapisi() const;
    // Whether the documents folder could not be used, so that the files went into the temporary folder.
    bool vo_vremennoy_papke() const;

    // How the documents written on showing are opened (application object only); true when opened.
    void otkrivat_cherez(std::function<bool(const QUrl &)> otkrivatel);

    // For tests: the folder the documents go to (empty: the user's documents folder; made when missing, and
    // the temporary folder stands in when it cannot be) and the way they are opened, in place of the opener
    // given above (empty: that opener again).
    static void ustanovit_papku_dokumentov(const QString &path);
    static void ustanovit_otkrivatel(std::function<bool(const QUrl &)> otkrivatel);

    struct state;

private:
    word_object(std::shared_ptr<state> s, QObject *parent);
    word_object *child(std::shared_ptr<state> s);

    std::shared_ptr<state> d;
};

#endif
