/*
 * Answers the calls of a word processor's automation interface without one: querySubObject and
 * dynamicCall match the object's kind and the member's text, and act on a document held in memory.
 * Objects reached from one application share its session, and those of one document share its
 * word_doc, so an edit made through one shows in the others. Files are written only when
 * setVisible(true) runs, once per document, so edits made after that are not saved. A refused call
 * is logged and gives a null pointer or an invalid QVariant.
 */
#include "document/word_automation.h"

#include "document/noviy_fail.h"
#include "document/opc_package.h"
#include "document/word_document.h"

#include "calc/tekst_chisla.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

namespace {

const QString main_template_type =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const QString main_document_type =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");

// A template larger than this is no report template.
const qint64 max_template_size = 64 * 1024 * 1024;

// wdColorGray20 of the word processor's colour constants (0xCCCCCC, the same in BGR and RGB).
const int wd_color_gray20 = 13421772;
// Lies outside the range 0 to 0xFFFFFF, so colour_fill has to test for it before its range check.
const int wd_color_automatic = -16777216;

// A static inside a function is built on first use, so it is ready whatever order the globals of
// other files are set up in; otkrivatel works the same way.
QString &papka_dokumentov()
{
    static QString papka;
    return papka;
}

std::function<bool(const QUrl &)> &otkrivatel()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

// body is the parsed main part and the one that edits go to. The main part inside package keeps
// the template's bytes; setVisible puts the edited XML into a copy of the package.
struct word_doc
{
    opc_package package;
    QString main_part;
    word_document body;
    bool written = false;
};

// Made once per application object and held by the objects reached from it. It keeps the documents
// alive after their word_object is gone. The lists gather results over all documents, while error
// holds only the latest failure.
struct session
{
    QVector<std::shared_ptr<word_doc>> documents;
    bool visible = false;
    QStringList written;
    QStringList not_opened;
    QString error;
    bool in_temp = false;   // a document went into the temporary folder
    std::function<bool(const QUrl &)> open;
};

// Leading arguments that were given: an invalid QVariant ends the list.
QVariantList given(const QVariant &v1, const QVariant &v2, const QVariant &v3, const QVariant &v4, const QVariant &v5)
{
    // Callers compare the size of this list with the exact count they need before they read
    // args.at(n). With v3 invalid and v4 valid the size is 2.
    QVariantList list;
    for (const QVariant *v : {&v1, &v2, &v3, &v4, &v5}) {
        if (!v->isValid())
            break;
        list.append(*v);
    }
    return list;
}

// An integer argument: numbers and numeric texts, rounded to the nearest whole number.
bool whole(const QVariant &v, int *out)
{
    bool ok = false;
    const double x = v.toDouble(&ok);
    // The bound keeps the rounded value inside a 32-bit int, whose largest value is 2147483647.
    if (!ok || !std::isfinite(x) || std::fabs(x) > 2e9)
        return false;
    *out = int(std::lround(x));
    return true;
}

// A value handed to the word processor as text: numbers become text through the program's figure printer,
// with every digit a number box can hold (up to 15 significant digits, a point as decimal separator, never an
// exponent or "-0"), so an input row prints the number its box holds whatever that is.
QString as_text(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return tekst_chisla(v.toDouble(), cifr_vvedennogo);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

// Takes a constant's name, a number or a numeric text, with red in the lowest byte, and gives the
// RRGGBB text: 255 becomes FF0000. The automatic colour gives an empty text with ok true, and a
// bad value an empty text with ok false, so callers must look at ok.
QString colour_fill(const QVariant &v, bool *ok)
{
    *ok = true;
    int bgr = 0;
    if (v.userType() == QMetaType::QString) {
        const QString name = v.toString();
        if (name == QLatin1String("wdColorGray20"))
            bgr = wd_color_gray20;
        else if (name == QLatin1String("wdColorAutomatic"))
            bgr = wd_color_automatic;
        else if (!whole(v, &bgr))
            *ok = false;
    } else if (!whole(v, &bgr)) {
        *ok = false;
    }
    if (!*ok)
        return QString();
    if (bgr == wd_color_automatic)
        return QString();
    if (bgr < 0 || bgr > 0xFFFFFF) {
        *ok = false;
        return QString();
    }
    const int red = bgr & 0xFF, green = (bgr >> 8) & 0xFF, blue = (bgr >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QChar('0'))
        .arg(green, 2, 16, QChar('0'))
        .arg(blue, 2, 16, QChar('0'))
        .toUpper();
}

void log_refused(const char *kind, const char *name)
{
    qDebug().noquote() << QStringLiteral("word_object: %1 refused %2").arg(QLatin1String(kind), QLatin1String(name));
}

} // namespace

// The kind decides which members an object answers to and which fields are filled: s is set from
// the application down, doc from an added document down, and a null object has neither.
struct word_object::state
{
    enum kind_t { null, application, documents, document, bookmarks, bookmark, range, tables, table, cell, shading };
    kind_t kind = null;
    std::shared_ptr<session> s;
    std::shared_ptr<word_doc> doc;
    QString bookmark_name;
    word_range where;   // range, cell, shading and table objects
};

namespace {

const char *kind_name(word_object::state::kind_t k)
{
    switch (k) {
    case word_object::state::application: return "application";
    case word_object::state::documents: return "documents";
    case word_object::state::document: return "document";
    case word_object::state::bookmarks: return "bookmarks";
    case word_object::state::bookmark: return "bookmark";
    case word_object::state::range: return "range";
    case word_object::state::tables: return "tables";
    case word_object::state::table: return "table";
    case word_object::state::cell: return "cell";
    case word_object::state::shading: return "shading";
    default: return "null object";
    }
}

std::shared_ptr<word_doc> open_template(const QString &path)
{
    QFile f(path);
    // The size is checked before the file is opened, so an oversized file is not read into memory.
    if (f.size() > max_template_size || !f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = f.readAll();
    auto doc = std::make_shared<word_doc>();
    QString error;
    if (!doc->package.read(bytes, &error)) {
        qDebug().noquote() << QStringLiteral("word_object: template: ") + error;
        return nullptr;
    }
    doc->main_part = doc->package.main_part_name();
    // Covers a package without a main relationship, whose name comes back empty, and one that
    // names an absent part. Without this check, parts[...] below would insert an empty part.
    if (!doc->package.parts.contains(doc->main_part))
        return nullptr;
    opc_part &main = doc->package.parts[doc->main_part];
    if (!doc->body.parse(QString::fromUtf8(main.data), &error)) {
        qDebug().noquote() << QStringLiteral("word_object: template: ") + error;
        return nullptr;
    }
    // A document made from a template is a document, not a template.
    if (main.content_type == main_template_type)
        main.content_type = main_document_type;
    return doc;
}

// The folder the documents go to: the one set for tests or the user's documents folder, made when missing.
// When it cannot be made or is no folder, the temporary folder, and `vremennaya` says so.
QString documents_folder(bool *vremennaya)
{
    const QString papka = !papka_dokumentov().isEmpty()
                              ? papka_dokumentov()
                              : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!papka.isEmpty() && QDir().mkpath(papka))
        return papka;
    // Qt gives an empty temporary folder when TMPDIR names no folder; then the documents folder is tried
    // all the same, and the failed write there says why it cannot be used.
    const QString vremennaya_papka = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // When both folders are empty texts, zapisat_noviy_fail refuses the empty folder and supplies
    // the reason.
    if (vremennaya_papka.isEmpty())
        return papka;
    *vremennaya = true;
    return vremennaya_papka;
}

// "Расчет теплоизоляции <date> <time>": the file name of a report, without its number and extension.
QString imya_otcheta()
{
    // Exact to the second: a second report within the same second gets the same base name, and
    // zapisat_noviy_fail then adds " (2)" to it.
    return QStringLiteral("Расчет теплоизоляции ")
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

using object_state = word_object::state;

// The state of an object of `kind` reached from `from`: same session, document and place.
std::shared_ptr<object_state> next_state(const object_state &from, object_state::kind_t kind)
{
    // The new object gets its own copy of the place, so narrowing it leaves the parent's place
    // alone, while session and document stay shared.
    auto s = std::make_shared<object_state>(from);
    s->kind = kind;
    return s;
}

// Documents.Add: a new document from the template file; null when the file is no template.
std::shared_ptr<object_state> added_document(const object_state &documents, const QString &template_path)
{
    std::shared_ptr<word_doc> doc = open_template(template_path);
    if (!doc)
        return nullptr;
    // The session holds the document from here on, so setVisible writes it even if the caller
    // drops the returned object.
    documents.s->documents.append(doc);
    auto s = next_state(documents, object_state::document);
    s->doc = doc;
    return s;
}

// Tables.Add: a table of the given rows and columns in place of `at`, a range of the same document; the
// two behaviour arguments are checked for numbers only. Null when refused.
std::shared_ptr<object_state> added_table(const object_state &tables, const object_state *at, const QVariantList &args)
{
    int rows = 0, columns = 0, behaviour = 0, fit = 0;
    // Documents are compared by pointer: a range taken from another document is refused, even one
    // made from the same template.
    if (!at || at->kind != object_state::range || at->doc != tables.doc || !whole(args.at(1), &rows)
        || !whole(args.at(2), &columns) || !whole(args.at(3), &behaviour) || !whole(args.at(4), &fit))
        return nullptr;
    std::shared_ptr<word_table> t = tables.doc->body.add_table(at->where, rows, columns);
    if (!t)
        return nullptr;
    auto s = next_state(tables, object_state::table);
    // Starts from an empty place, so nothing carries over from the tables object. Only the table
    // is known here; table_cell fills in the row and the cell.
    s->where = word_range();
    s->where.kind = word_range::k_cell;
    s->where.table = t;
    return s;
}

// Table.Cell: the cell at a row and a column counted from 1 (after merges); null when there is none.
std::shared_ptr<object_state> table_cell(const object_state &table, const QVariantList &args)
{
    int row = 0, column = 0;
    if (!whole(args.at(0), &row) || !whole(args.at(1), &column))
        return nullptr;
    auto s = next_state(table, object_state::cell);
    // Cell(1, 2) becomes row 0, cell 1.
    s->where.row = row - 1;
    s->where.cell = column - 1;
    if (!table.doc->body.find_cell(s->where))
        return nullptr;
    return s;
}

} // namespace

// With another program name the object stays null: isNull() tells so, and calls on it are refused.
word_object::word_object(const QString &program_id, QObject *parent)
    : QObject(parent), d(std::make_shared<state>())
{
    if (program_id == QLatin1String("Word.Application")) {
        d->kind = state::application;
        d->s = std::make_shared<session>();
    }
}

word_object::word_object(std::shared_ptr<state> s, QObject *parent) : QObject(parent), d(std::move(s)) {}

word_object::~word_object() = default;

// The new object is a Qt child of the one it came from and is deleted with it, so callers need not
// delete it and must not use it after its parent is gone.
word_object *word_object::child(std::shared_ptr<state> s)
{
    return new word_object(std::move(s), this);
}

bool word_object::isNull() const
{
    return d->kind == state::null;
}

// Carries a plain pointer, not ownership, so the object must live until the call that takes it
// returns. Merge and Tables.Add unpack it with qobject_cast.
QVariant word_object::asVariant() const
{
    return QVariant::fromValue(static_cast<QObject *>(const_cast<word_object *>(this)));
}

// Members are compared as whole texts, brackets and letter case included, so a bookmark answers to
// "Range" but not to "Range()", and the spelling "Item(Qstring)" has to stay as callers write it.
// Leaving the switch by a break means refusal.
word_object *word_object::querySubObject(const char *name, const QVariant &v1, const QVariant &v2,
                                         const QVariant &v3, const QVariant &v4, const QVariant &v5)
{
    const QByteArray member(name);
    const QVariantList args = given(v1, v2, v3, v4, v5);

    switch (d->kind) {
    case state::application:
        if (member == "Documents()" && args.isEmpty())
            return child(next_state(*d, state::documents));
        break;
    case state::documents:
        if (member == "Add(QVariant)" && args.size() == 1) {
            if (std::shared_ptr<state> s = added_document(*d, args.at(0).toString()))
                return child(s);
        }
        break;
    case state::document:
        if (member == "Bookmarks()" && args.isEmpty())
            return child(next_state(*d, state::bookmarks));
        if (member == "Tables()" && args.isEmpty())
            return child(next_state(*d, state::tables));
        if (member == "Range()" && args.isEmpty()) {
            auto s = next_state(*d, state::range);
            s->where = word_range();
            s->where.kind = word_range::k_document;
            return child(s);
        }
        break;
    case state::bookmarks:
        if (member == "Item(Qstring)" && args.size() == 1 && d->doc->body.find_bookmark(args.at(0).toString())) {
            auto s = next_state(*d, state::bookmark);
            s->bookmark_name = args.at(0).toString();
            return child(s);
        }
        break;
    case state::bookmark:
        // Only the name was kept by Item, so the bookmark is looked up again: the body can be
        // edited between the two calls.
        if (member == "Range" && args.isEmpty() && d->doc->body.find_bookmark(d->bookmark_name)) {
            auto s = next_state(*d, state::range);
            s->where = word_range();
            s->where.kind = word_range::k_bookmark;
            s->where.bookmark = d->bookmark_name;
            return child(s);
        }
        break;
    case state::tables:
        if (member == "Add(Range, NumRows, NumColumns, DefaultTableBehavior, AutoFitBehavior)" && args.size() == 5) {
            // An argument that holds no word_object comes out as null here, and added_table
            // refuses it.
            auto *at = qobject_cast<word_object *>(args.at(0).value<QObject *>());
            if (std::shared_ptr<state> s = added_table(*d, at ? at->d.get() : nullptr, args))
                return child(s);
        }
        break;
    case state::table:
        if (member == "Cell(Row, Column)" && args.size() == 2) {
            if (std::shared_ptr<state> s = table_cell(*d, args))
                return child(s);
        }
        break;
    case state::cell:
        if ((member == "Range()" || member == "Range") && args.isEmpty() && d->doc->body.find_cell(d->where))
            return child(next_state(*d, state::range));
        if (member == "Shading" && args.isEmpty() && d->doc->body.find_cell(d->where))
            return child(next_state(*d, state::shading));
        break;
    default:
        break;
    }
    log_refused(kind_name(d->kind), name);
    return nullptr;
}

// "Visible" and "Text" are written when given an argument and read when given none. A read returns
// its value at once; the other calls end in QVariant(true) or an invalid QVariant. Reading Visible
// while hidden gives false in a valid QVariant, so isValid() tells success and not the value.
QVariant word_object::dynamicCall(const char *name, const QVariant &v1, const QVariant &v2, const QVariant &v3,
                                  const QVariant &v4, const QVariant &v5)
{
    const QByteArray member(name);
    const QVariantList args = given(v1, v2, v3, v4, v5);
    bool ok = false;

    switch (d->kind) {
    case state::application:
        if (member == "Visible" && args.size() == 1) {
            setVisible(args.at(0).toBool());
            ok = true;
        } else if (member == "Visible" && args.isEmpty()) {
            return QVariant(isVisible());
        }
        break;
    case state::range:
        if (member == "Text" && args.size() == 1)
            ok = d->doc->body.set_text(d->where, as_text(args.at(0)));
        else if (member == "Text" && args.isEmpty())
            return QVariant(d->doc->body.text(d->where));
        else if (member == "InsertAfter(Text)" && args.size() == 1)
            ok = d->doc->body.append_text(d->where, as_text(args.at(0)));
        else if (member == "SetBold(int)" && args.size() == 1)
            ok = d->doc->body.set_bold(d->where, args.at(0).toBool());
        break;
    case state::shading:
        if (member == "SetBackgroundPatternColor(WdColor)" && args.size() == 1) {
            // An empty fill with ok true stands for the automatic colour and goes on to
            // set_shading as it is.
            const QString fill = colour_fill(args.at(0), &ok);
            ok = ok && d->doc->body.set_shading(d->where, fill);
        }
        break;
    case state::cell:
        if (member == "Merge(LPDISPATCH)" && args.size() == 1) {
            auto *other = qobject_cast<word_object *>(args.at(0).value<QObject *>());
            // Both cells must belong to the same document object, since merge_cells works on one
            // body.
            ok = other && other->d->kind == state::cell && other->d->doc == d->doc
                 && d->doc->body.merge_cells(d->where, other->d->where);
        }
        break;
    default:
        break;
    }
    if (!ok) {
        log_refused(kind_name(d->kind), name);
        return QVariant();
    }
    return QVariant(true);
}

bool word_object::isVisible() const
{
    return d->kind == state::application && d->s->visible;
}

// Hiding only changes the flag. When shown, a document that fails leaves its reason in error and
// the loop goes on to the next, so one call can both add to written and set error.
void word_object::setVisible(bool visible)
{
    if (d->kind != state::application)
        return;
    d->s->visible = visible;
    if (!visible)
        return;
    // Showing the word processor shows its new documents: each is written once, then opened.
    for (const std::shared_ptr<word_doc> &doc : d->s->documents) {
        if (doc->written)
            continue;
        // Set before the attempt, so a document that could not be written is not tried again at
        // the next call.
        doc->written = true;
        // A copy, so the package held in memory keeps the template's main part. It costs little,
        // because Qt's containers share their data until one of them is changed.
        opc_package package = doc->package;
        package.parts[doc->main_part].data = doc->body.to_xml().toUtf8();
        QString error;
        const QByteArray bytes = package.write_zip(&error);
        QString path;
        // With no bytes the path stays empty, and the failure branch below reports the reason
        // write_zip gave.
        if (!bytes.isEmpty()) {
            bool vremennaya = false;
            const QString folder = documents_folder(&vremennaya);
            path = zapisat_noviy_fail(folder, imya_otcheta(), bytes, &error);
            if (!path.isEmpty() && vremennaya)
                d->s->in_temp = true;
        }
        if (path.isEmpty()) {
            d->s->error = error;
            qDebug().noquote() << QStringLiteral("word_object: document not written: ") + error;
            continue;
        }
        d->s->written.append(path);
        const QUrl url = QUrl::fromLocalFile(path);
        bool opened = false;
        // The opener set for the whole process goes before the session's own. With neither set,
        // the file counts as not opened, though it is still listed as written.
        if (otkrivatel())
            opened = otkrivatel()(url);
        else if (d->s->open)
            opened = d->s->open(url);
        if (!opened)
            d->s->not_opened.append(path);
    }
}

QStringList word_object::zapisannie_faili() const
{
    return d->s ? d->s->written : QStringList();
}

QStringList word_object::neotkritie_faili() const
{
    return d->s ? d->s->not_opened : QStringList();
}

QString word_object::oshibka_zapisi() const
{
    return d->s ? d->s->error : QString();
}

bool word_object::vo_vremennoy_papke() const
{
    return d->s && d->s->in_temp;
}

// Works on any object of the session and does nothing on a null object. It has to run before
// setVisible(true), because each document is handed to an opener at most once.
void word_object::otkrivat_cherez(std::function<bool(const QUrl &)> f)
{
    if (d->s)
        d->s->open = std::move(f);
}

// An empty path brings back the user's documents folder.
void word_object::ustanovit_papku_dokumentov(const QString &path)
{
    papka_dokumentov() = path;
}

// An empty function hands the opening back to the session's own opener.
void word_object::ustanovit_otkrivatel(std::function<bool(const QUrl &)> f)
{
    otkrivatel() = std::move(f);
}
