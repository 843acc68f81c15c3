/*
 * Turns the main part of a document into blocks, one for each paragraph or table outside a table
 * cell, which a test can compare with what it expects. report_rows() goes through
 * report_table_texts(), which unzips the file, hands word/document.xml to read_body() and picks
 * the first two tables. The reading functions share one QXmlStreamReader and its position: each is
 * entered on the start tag of its element and must leave on that element's end tag, or the caller
 * loses its place among the siblings. bookmark_spans() makes a separate pass of its own and counts
 * paragraphs inside cells too.
 */
#ifndef TESTS_REPORT_DOCX_READER_H
#define TESTS_REPORT_DOCX_READER_H

// Reads a written .docx back for the tests: the zip entries with KZip, and the body of the main part
// as plain paragraphs and tables, independently of the code that wrote it.

#include <KZip>
#include <KArchiveDirectory>
#include <KArchiveFile>

#include <QMap>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>

namespace docx_test {

const QString w_ns = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Keys are full paths inside the archive, such as "word/document.xml". A file that cannot be
// opened as a zip gives an empty map, so a lookup in it yields empty bytes.
inline QMap<QString, QByteArray> unzip(const QString &path)
{
    QMap<QString, QByteArray> files;
    KZip zip(path);
    if (!zip.open(QIODevice::ReadOnly))
        return files;
    // Held in a std::function, not in an auto lambda, because it calls itself for each subfolder;
    // the prefix grows by "name/" at each level.
    std::function<void(const KArchiveDirectory *, const QString &)> walk = [&](const KArchiveDirectory *dir,
                                                                              const QString &prefix) {
        for (const QString &name : dir->entries()) {
            const KArchiveEntry *e = dir->entry(name);
            if (e->isDirectory())
                walk(static_cast<const KArchiveDirectory *>(e), prefix + name + QLatin1Char('/'));
            else
                files.insert(prefix + name, static_cast<const KArchiveFile *>(e)->data());
        }
    };
    walk(zip.directory(), QString());
    return files;
}

// One paragraph flattened for comparison: the formatting comes from runs that hold text, and from
// the paragraph mark only when there are none.
struct paragraph
{
    QString text;          // runs together; <w:br/> as '\n', <w:tab/> as '\t'
    bool bold = false;     // a text run or, in an empty paragraph, the mark is bold
    int size = 0;          // half-points of the first text run, else of the mark
    QString color;         // of the first text run, else of the mark
    QString jc;
    // Starts are kept by name but ends by id, as the end element carries no name; the two lists
    // cannot be matched directly.
    QStringList bookmark_starts;
    QStringList bookmark_ends;   // ids
    // Set by any run child other than rPr, t, br and tab, so it means "something that is not
    // text".
    bool has_drawing = false;
};

struct cell
{
    QVector<paragraph> paragraphs;
    // Stays 1 when the cell has no gridSpan, so the spans of a row can be added up as they are.
    int span = 1;
    int width = 0;         // tcW, twips
    QString fill;
    // Paragraphs are joined by '\r' because '\n' already stands for a line break inside one:
    // paragraphs "a" and "b" give "a\rb".
    QString text() const
    {
        QStringList l;
        for (const paragraph &p : paragraphs)
            l << p.text;
        return l.join(QLatin1Char('\r'));
    }
};

// Either a paragraph, with `p` filled, or a table, with `grid` and `rows` filled; is_table tells
// which, and the other part keeps its defaults.
struct block
{
    bool is_table = false;
    paragraph p;
    QVector<int> grid;     // gridCol widths, twips
    QVector<QVector<cell>> rows;
};

struct body
{
    QVector<block> blocks;
    // Each pair is followed by a space, the last one too, so an expected string must end with a
    // space.
    QString sectpr;   // attributes of pgSz and pgMar, as "w=... h=... top=... ..."
    bool ok = false;

    // One entry for each block, a table as "[table]", so an index in this list is also an index in
    // `blocks`.
    QStringList paragraph_texts() const
    {
        QStringList l;
        for (const block &b : blocks)
            l << (b.is_table ? QStringLiteral("[table]") : b.p.text);
        return l;
    }
    // Counts from 0; -1 when there are too few tables. `n` goes down only at a table: with
    // paragraph, table, paragraph, table and n = 1, block 1 lowers n to 0 and block 3 is returned.
    int table_index(int n) const   // block index of the n-th table
    {
        for (int i = 0; i < blocks.size(); ++i)
            if (blocks.at(i).is_table && n-- == 0)
                return i;
        return -1;
    }
};

// Compares the namespace and the local name, so the prefix the document uses does not matter, and
// a same-named element of another namespace does not match.
inline bool is(const QXmlStreamReader &r, const char *name)
{
    return r.namespaceUri() == w_ns && r.name() == QLatin1String(name);
}

// Gives an empty string for a missing attribute, which toInt() then turns into 0.
inline QString attr(const QXmlStreamReader &r, const char *name)
{
    return r.attributes().value(w_ns, QLatin1String(name)).toString();
}

// Writes only the values whose elements are present; the caller's defaults stand for the others.
inline void read_rpr(QXmlStreamReader &r, bool *bold, int *size, QString *color)
{
    while (r.readNextStartElement()) {
        // The element alone, without a val attribute, switches bold on: the empty string differs
        // from both "0" and "false".
        if (is(r, "b"))
            *bold = attr(r, "val") != QLatin1String("0") && attr(r, "val") != QLatin1String("false");
        else if (is(r, "sz"))
            *size = attr(r, "val").toInt();
        else if (is(r, "color"))
            *color = attr(r, "val");
        r.skipCurrentElement();
    }
}

inline paragraph read_paragraph(QXmlStreamReader &r)
{
    paragraph p;
    bool mark_bold = false, run_bold = false, have_run_format = false;
    int mark_size = 0;
    QString mark_color;
    while (r.readNextStartElement()) {
        if (is(r, "pPr")) {
            while (r.readNextStartElement()) {
                // read_rpr() has already consumed this element to its end tag. Skipping after it
                // would swallow the rest of pPr, so only the other branch skips.
                if (is(r, "rPr"))
                    read_rpr(r, &mark_bold, &mark_size, &mark_color);
                else {
                    if (is(r, "jc"))
                        p.jc = attr(r, "val");
                    r.skipCurrentElement();
                }
            }
        } else if (is(r, "bookmarkStart")) {
            p.bookmark_starts << attr(r, "name");
            r.skipCurrentElement();
        } else if (is(r, "bookmarkEnd")) {
            p.bookmark_ends << attr(r, "id");
            r.skipCurrentElement();
        } else if (is(r, "r")) {
            bool bold = false;
            int size = 0;
            QString color, text;
            while (r.readNextStartElement()) {
                if (is(r, "rPr"))
                    read_rpr(r, &bold, &size, &color);
                else if (is(r, "t"))
                    text += r.readElementText();
                else {
                    if (is(r, "br"))
                        text += QLatin1Char('\n');
                    else if (is(r, "tab"))
                        text += QLatin1Char('\t');
                    else
                        p.has_drawing = true;
                    r.skipCurrentElement();
                }
            }
            // A run without text does not set the format, but one holding just a break does. Size
            // and color come from the first text run, bold from any: plain "A" of size 28, then
            // bold "B" of size 20, give "AB", size 28, bold.
            if (!text.isEmpty()) {
                p.text += text;
                run_bold = run_bold || bold;
                if (!have_run_format) {
                    p.size = size;
                    p.color = color;
                    have_run_format = true;
                }
            }
        } else {
            // Other children are skipped whole, and any text nested in them does not reach p.text.
            r.skipCurrentElement();
        }
    }
    p.bold = have_run_format ? run_bold : mark_bold;
    if (!have_run_format) {
        p.size = mark_size;
        p.color = mark_color;
    }
    return p;
}

inline body read_body(const QByteArray &xml)
{
    body b;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        // Wrappers such as document, body and sectPr match no branch, so the loop simply steps
        // inside them. Paragraphs and tables are consumed whole below, which keeps the paragraphs
        // of a cell from becoming blocks of their own.
        if (!r.isStartElement())
            continue;
        if (is(r, "p")) {
            block bl;
            bl.p = read_paragraph(r);
            b.blocks << bl;
        } else if (is(r, "tbl")) {
            block bl;
            bl.is_table = true;
            while (r.readNextStartElement()) {
                if (is(r, "tblGrid")) {
                    while (r.readNextStartElement()) {
                        if (is(r, "gridCol"))
                            bl.grid << attr(r, "w").toInt();
                        r.skipCurrentElement();
                    }
                    // The inner loop has stopped at the end tag of tblGrid, so the reader is ready
                    // for the next child of the table.
                    continue;
                }
                if (!is(r, "tr")) {
                    r.skipCurrentElement();
                    continue;
                }
                QVector<cell> row;
                while (r.readNextStartElement()) {
                    if (!is(r, "tc")) {
                        r.skipCurrentElement();
                        continue;
                    }
                    cell c;
                    while (r.readNextStartElement()) {
                        if (is(r, "tcPr")) {
                            while (r.readNextStartElement()) {
                                if (is(r, "gridSpan"))
                                    c.span = attr(r, "val").toInt();
                                else if (is(r, "tcW"))
                                    c.width = attr(r, "w").toInt();
                                else if (is(r, "shd"))
                                    c.fill = attr(r, "fill");
                                r.skipCurrentElement();
                            }
                        } else if (is(r, "p")) {
                            c.paragraphs << read_paragraph(r);
                        } else {
                            // A table nested in a cell ends up here and is left out.
                            r.skipCurrentElement();
                        }
                    }
                    row << c;
                }
                bl.rows << row;
            }
            b.blocks << bl;
        } else if (is(r, "pgSz")) {
            b.sectpr += QStringLiteral("w=%1 h=%2 ").arg(attr(r, "w"), attr(r, "h"));
        } else if (is(r, "pgMar")) {
            for (const char *a : {"top", "right", "bottom", "left", "header", "footer", "gutter"})
                b.sectpr += QStringLiteral("%1=%2 ").arg(QLatin1String(a), attr(r, a));
        }
    }
    // Malformed or cut-off XML ends the loops early and leaves `ok` false, while the blocks read
    // until then stay in the result.
    b.ok = !r.hasError();
    return b;
}

// Paragraph spans of every bookmark: a bookmark ending at the head of a paragraph, before any
// content, ends with the paragraph before it.
inline QMap<QString, QPair<int, int>> bookmark_spans(const QByteArray &xml)
{
    QMap<QString, QPair<int, int>> spans;
    // Needed because an end names its bookmark only by id; the entry is taken out once the end is
    // met.
    QMap<QString, QPair<QString, int>> open;   // id -> name, first paragraph
    QXmlStreamReader r(xml);
    int paragraph_index = -1;
    // Whether the current paragraph has had a run yet. It is reset only when the next paragraph
    // opens, so an end lying between two paragraphs is judged by the one before it.
    bool content = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && is(r, "p")) {
            ++paragraph_index;
            content = false;
        } else if (r.isStartElement() && is(r, "r")) {
            content = true;
        } else if (r.isStartElement() && is(r, "bookmarkStart")) {
            open.insert(attr(r, "id"), qMakePair(attr(r, "name"), paragraph_index));
        } else if (r.isStartElement() && is(r, "bookmarkEnd")) {
            const auto o = open.take(attr(r, "id"));
            // A start in paragraph 3 with its end at the head of paragraph 5 gives (3, 4); with a
            // run before that end it gives (3, 5).
            spans.insert(o.first, qMakePair(o.second, content ? paragraph_index : paragraph_index - 1));
        }
    }
    return spans;
}

// The cell texts of the report's two tables (inputs, results) in a written document, row by row; empty when
// the document does not hold both.
inline QVector<QVector<QStringList>> report_table_texts(const QString &path)
{
    // A missing file or entry arrives here as empty bytes, has no tables and so returns the empty
    // result below.
    const body b = read_body(unzip(path).value(QStringLiteral("word/document.xml")));
    QVector<QVector<QStringList>> tables;
    for (int t = 0; t < 2; ++t) {
        const int i = b.table_index(t);
        if (i < 0)
            return {};
        QVector<QStringList> rows;
        for (const auto &row : b.blocks.at(i).rows) {
            QStringList cells;
            for (const cell &c : row)
                cells << c.text();
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// The report's two tables in a written document as "name=value" rows (the cells of a row joined by "="); none
// for no document.
inline QStringList report_rows(const QString &path)
{
    // Returns before an archive with an empty name would be opened.
    if (path.isEmpty())
        return {};
    QStringList rows;
    for (const QVector<QStringList> &table : report_table_texts(path))
        for (const QStringList &cells : table)
            rows << cells.join(QLatin1Char('='));
    return rows;
}

} // namespace docx_test

#endif
