/*
 * Turns the XML of a word-processing document into an editable model and back. Parsing splits the
 * body into a flat list of blocks; paragraphs are decoded into runs, while tables and other
 * elements already in the source stay as verbatim text. Edits name their target by a range (the
 * whole document, a bookmark or a table cell), which is resolved afresh on each call. Bookmarks
 * are inclusive intervals of block indexes, so an edit that replaces blocks must go through
 * replace_blocks(), which moves them. Writing joins the saved prolog, the blocks with their
 * bookmark tags, the section properties and the epilog.
 */
#include "document/word_document.h"

#include "document/table_fit.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Elements are recognised by this namespace whatever prefix the source uses, but generated markup
// is written with the literal prefix w, so the saved prolog has to bind w to it.
const QString ns_w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// Limits of the word processor's tables.
const int max_rows = 32767;
const int max_columns = 63;

// Twips of an A4 page less 2 cm margins, for a body without section properties.
const int default_text_width = 9638;

// Font size of a table whose cells name none: the normal style of the report template, in points.
const double default_font_size = 12;

bool is_w(const QXmlStreamReader &r, const char *name)
{
    return r.namespaceUri() == ns_w && r.name() == QLatin1String(name);
}

// A missing attribute and an empty one both come back as an empty string; callers treat the two
// alike.
QString w_attr(const QXmlStreamReader &r, const char *name)
{
    return r.attributes().value(ns_w, QLatin1String(name)).toString();
}

// Offset of the '<' that opened the start element just read. A start tag holds no '<' of its own.
int start_of_element(const QString &xml, const QXmlStreamReader &r)
{
    // The reader's offset stands just past the tag's '>', so the search runs backwards from that
    // character. For a <w:p> at offset 10 the reader stands at 15, the search begins at 14 and
    // finds 10. The string must be the one the reader was built on.
    return xml.lastIndexOf(QChar('<'), int(r.characterOffset()) - 1);
}

bool on_off(const QXmlStreamReader &r)
{
    // A missing value means on: <w:b/> switches bold on, <w:b w:val="0"/> switches it off.
    const QString v = w_attr(r, "val");
    return !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off"));
}

// Expects the reader on the opening rPr tag and leaves it on the closing one. Properties other
// than the five handled here are not kept, so they are gone from a run that is written anew; a raw
// run keeps them in its source text.
void read_rpr(QXmlStreamReader &r, word_run_format *f)
{
    while (r.readNextStartElement()) {
        if (is_w(r, "rFonts")) {
            f->font = w_attr(r, "ascii");
            if (f->font.isEmpty())
                f->font = w_attr(r, "hAnsi");
        } else if (is_w(r, "b")) {
            f->bold = on_off(r);
        } else if (is_w(r, "sz")) {
            // A missing or malformed number becomes 0, which rpr_xml() takes as no size given.
            f->size_half_points = w_attr(r, "val").toInt();
        } else if (is_w(r, "color")) {
            // The automatic colour is stored as empty, the same as no colour, so no colour element
            // is written for it.
            f->color = w_attr(r, "val");
            if (f->color == QLatin1String("auto"))
                f->color.clear();
        } else if (is_w(r, "lang")) {
            f->lang = w_attr(r, "val");
        }
        // The branches read attributes only, so the child is still open here. Without this step
        // its end tag would make readNextStartElement() return false and end the loop after the
        // first property.
        r.skipCurrentElement();
    }
}

// Serves both text and attribute values, which is why the double quote is escaped too. Control
// characters pass through; clean_text() removes them from text before it is stored.
QString esc(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// Gives an empty string for a format with nothing set, which paragraph_xml() relies on to leave
// out an empty properties element. Sizes are half-points: 24 stands for 12 pt.
QString rpr_xml(const word_run_format &f)
{
    QString x;
    if (!f.font.isEmpty()) {
        const QString n = esc(f.font);
        x += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\" w:eastAsia=\"%1\"/>").arg(n);
    }
    if (f.bold)
        x += QLatin1String("<w:b/><w:bCs/>");
    if (!f.color.isEmpty())
        x += QStringLiteral("<w:color w:val=\"%1\"/>").arg(esc(f.color));
    if (f.size_half_points > 0)
        x += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(f.size_half_points);
    if (!f.lang.isEmpty())
        x += QStringLiteral("<w:lang w:val=\"%1\"/>").arg(esc(f.lang));
    return x.isEmpty() ? QString() : QLatin1String("<w:rPr>") + x + QLatin1String("</w:rPr>");
}

QString run_xml(const word_run &run)
{
    // A raw run goes out exactly as it was read; its decoded text and format are ignored, so
    // changing them has no effect on the output.
    if (run.raw)
        return run.raw_xml;
    QString x = QLatin1String("<w:r>") + rpr_xml(run.format);
    QString chunk;
    // Writes the text gathered so far, and must run before each break or tab so that the order is
    // kept: "a\tb" becomes a text element, a tab, and a second text element. The space attribute
    // protects leading and trailing blanks.
    auto flush = [&]() {
        if (!chunk.isEmpty())
            x += QLatin1String("<w:t xml:space=\"preserve\">") + esc(chunk) + QLatin1String("</w:t>");
        chunk.clear();
    };
    for (const QChar c : run.text) {
        if (c == QChar('\n')) {
            flush();
            x += QLatin1String("<w:br/>");
        } else if (c == QChar('\t')) {
            flush();
            x += QLatin1String("<w:tab/>");
        } else {
            chunk += c;
        }
    }
    flush();
    return x + QLatin1String("</w:r>");
}

// The two extra strings carry the bookmark tags that to_xml() places before and after the runs;
// paragraphs in table cells pass them empty.
QString paragraph_xml(const word_paragraph &p, const QString &before_runs, const QString &after_runs)
{
    QString x = QLatin1String("<w:p>");
    const QString mark = rpr_xml(p.mark);
    if (!p.ppr_xml.isEmpty() || !mark.isEmpty())
        x += QLatin1String("<w:pPr>") + p.ppr_xml + mark + QLatin1String("</w:pPr>");
    x += before_runs;
    for (const word_run &run : p.runs)
        x += run_xml(run);
    return x + after_runs + QLatin1String("</w:p>");
}

// Widths of the grid columns, fitted to what the cells hold now. A cell that spans columns is left out of
// the measure: it gets the columns it covers. The table is measured at the largest font size in it.
QVector<int> fitted_widths(const word_table &t)
{
    QVector<QVector<tekst_yacheyki>> columns(t.columns);
    int half_points = 0;
    for (const QVector<word_cell> &row : t.rows) {
        int column = 0;
        for (const word_cell &cell : row) {
            for (const word_paragraph &p : cell.paragraphs) {
                bool bold = false, has_text = false;
                // The paragraph mark counts towards the largest size even when there is text, so
                // an empty cell with a large mark also raises it.
                half_points = std::max(half_points, p.mark.size_half_points);
                for (const word_run &run : p.runs) {
                    if (run.raw || run.text.isEmpty())
                        continue;
                    has_text = true;
                    bold = bold || run.format.bold;
                    half_points = std::max(half_points, run.format.size_half_points);
                }
                // One bold run makes the whole paragraph measure as bold. A paragraph without text
                // is measured by its mark, which tells how text added later would look.
                if (cell.span == 1 && column < t.columns)
                    columns[column].append({p.text(), has_text ? bold : p.mark.bold});
            }
            // Advances by grid columns, not by cells: after a cell of span 2 in column 0, the next
            // cell lies in column 2.
            column += cell.span;
        }
    }
    return shirini_stolbcov(columns, half_points > 0 ? half_points / 2.0 : default_font_size, t.width);
}

QString table_xml(const word_table &t)
{
    // Holds the attributes and the closing of the tag; the loop below puts each side's element
    // name in front.
    const QString border = QStringLiteral("w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>");
    QString x = QLatin1String("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>");
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        x += QLatin1String("<w:") + QLatin1String(side) + QLatin1Char(' ') + border;
    x += QLatin1String("</w:tblBorders><w:tblLayout w:type=\"autofit\"/>");
    // The padding the widths were measured with, written out so that no program assumes another.
    x += QStringLiteral("<w:tblCellMar><w:left w:w=\"%1\" w:type=\"dxa\"/><w:right w:w=\"%1\" w:type=\"dxa\"/>"
                        "</w:tblCellMar>").arg(otstup_yacheyki);
    x += QLatin1String("<w:tblLook w:val=\"04A0\"/></w:tblPr><w:tblGrid>");
    // Both loops below index this list by grid column, so it needs an entry for each of the
    // table's columns.
    const QVector<int> widths = fitted_widths(t);
    for (int c = 0; c < t.columns; ++c)
        x += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(widths.at(c));
    x += QLatin1String("</w:tblGrid>");
    for (const QVector<word_cell> &row : t.rows) {
        x += QLatin1String("<w:tr>");
        int column = 0;
        for (const word_cell &cell : row) {
            int width = 0;
            // A merged cell is as wide as the columns it covers: with widths 1000, 2000 and 3000,
            // a cell of span 2 starting at column 1 gets 5000. The second bound keeps the index
            // inside the grid.
            for (int c = column; c < column + cell.span && c < t.columns; ++c)
                width += widths.at(c);
            column += cell.span;
            x += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(width);
            if (cell.span > 1)
                x += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(cell.span);
            if (!cell.fill.isEmpty())
                x += QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"%1\"/>").arg(esc(cell.fill));
            x += QLatin1String("</w:tcPr>");
            // A cell has to hold at least one paragraph to be valid. add_table() gives it one,
            // set_text() leaves exactly one, and merge_cells() empties the list only just before
            // appending.
            for (const word_paragraph &p : cell.paragraphs)
                x += paragraph_xml(p, QString(), QString());
            x += QLatin1String("</w:tc>");
        }
        x += QLatin1String("</w:tr>");
    }
    return x + QLatin1String("</w:tbl>");
}

// A raw run counts as content although it yields no text, so merging cells does not discard, say,
// a picture.
bool has_content(const word_paragraph &p)
{
    for (const word_run &run : p.runs)
        if (run.raw || !run.text.isEmpty())
            return true;
    return false;
}

// The format new text takes at the end of a paragraph: that of the last text run, else the mark's.
word_run_format format_at_end(const word_paragraph &p)
{
    for (int i = p.runs.size() - 1; i >= 0; --i)
        if (!p.runs.at(i).raw)
            return p.runs.at(i).format;
    return p.mark;
}

// Used when text is replaced: the new text looks like the beginning of the old. If a paragraph
// starts with a bold run followed by a plain one, its replacement is bold throughout.
word_run_format format_at_start(const word_paragraph &p)
{
    for (const word_run &run : p.runs)
        if (!run.raw)
            return run.format;
    return p.mark;
}

// append_text() joins text to a run on the strength of this test, so a field added to the run
// format has to be compared here as well.
bool same_format(const word_run_format &a, const word_run_format &b)
{
    return a.font == b.font && a.bold == b.bold && a.size_half_points == b.size_half_points && a.color == b.color
           && a.lang == b.lang;
}

// Copies the paragraph properties and mark of the base, but not its content. Empty text leaves the
// paragraph without runs, so later text takes its format from the mark.
word_paragraph paragraph_like(const word_paragraph &base, const QString &text)
{
    word_paragraph p;
    p.ppr_xml = base.ppr_xml;
    p.mark = base.mark;
    if (!text.isEmpty()) {
        word_run run;
        run.text = text;
        run.format = format_at_start(base);
        p.runs.append(run);
    }
    return p;
}

// Bookmarks as the parser meets them. A start inside a paragraph opens at that paragraph; a start between
// blocks waits for the next paragraph or table. Closed bookmarks go into the document's list.
struct bookmark_reader
{
    struct open_mark { QString id; QString name; int first; };
    QVector<open_mark> open;
    QVector<open_mark> waiting_starts;
    // Refers to the document's own list, so a bookmark is in the document as soon as its end is
    // met.
    QVector<word_bookmark> &closed;

    void start(const QXmlStreamReader &r, int block) { open.append({w_attr(r, "id"), w_attr(r, "name"), block}); }
    void start_between(const QXmlStreamReader &r, int block)
    {
        waiting_starts.append({w_attr(r, "id"), w_attr(r, "name"), block});
    }
    // A block begins: the starts waiting for it open here.
    void begin_block()
    {
        open += waiting_starts;
        waiting_starts.clear();
    }
    // A bookmark that ends before any content of block `block` includes the mark of the block before.
    void end(const QXmlStreamReader &r, int block, bool content_before)
    {
        const QString id = w_attr(r, "id");
        // An end whose id matches no open bookmark is ignored.
        for (int i = 0; i < open.size(); ++i) {
            if (open.at(i).id != id)
                continue;
            word_bookmark b;
            b.id = id;
            b.name = open.at(i).name;
            b.first = open.at(i).first;
            // A bookmark opened in block 3 whose end stands at the head of block 5 gets last = 4.
            // If start and end both stand at the head of block 3, stepping back would give 2,
            // before the start, so it stays 3. This mirrors how to_xml() places ends at the head
            // of the following paragraph.
            b.last = (!content_before && block - 1 >= b.first) ? block - 1 : block;
            // A bookmark without a name could not be looked up and is not stored, yet it is still
            // taken off the open list below.
            if (!b.name.isEmpty() && b.last >= b.first)
                closed.append(b);
            open.remove(i);
            return;
        }
    }
    // Bookmarks still open at the end run to the last block.
    void finish(int block_count)
    {
        // Starts still waiting are left out, because no block followed for them to open at.
        for (const open_mark &m : open) {
            if (!m.name.isEmpty() && m.first < block_count)
                closed.append({m.id, m.name, m.first, block_count - 1});
        }
    }
};

// The paragraph properties: the mark's run format apart, the rest kept as read.
void read_ppr(QXmlStreamReader &r, const QString &xml, word_paragraph *p)
{
    while (r.readNextStartElement()) {
        const int s = start_of_element(xml, r);
        if (is_w(r, "rPr")) {
            // The mark's format is decoded because set_bold() changes it and new text inherits it;
            // paragraph_xml() writes it again after the kept properties.
            read_rpr(r, &p->mark);
        } else {
            r.skipCurrentElement();
            p->ppr_xml += xml.mid(s, int(r.characterOffset()) - s);
        }
    }
}

// A run that began at `run_start`: text, breaks and tabs are read; anything else makes it a raw run.
word_run read_run(QXmlStreamReader &r, const QString &xml, int run_start)
{
    word_run run;
    while (r.readNextStartElement()) {
        if (is_w(r, "rPr")) {
            read_rpr(r, &run.format);
            // read_rpr() has already consumed the closing tag. Falling through to the skip at the
            // end of the loop would swallow the rest of the run.
            continue;
        }
        if (is_w(r, "t")) {
            // readElementText() also consumes the closing tag, hence the same early continue.
            run.text += r.readElementText();
            continue;
        }
        // Only a break without a type is a plain line break. One that names a type, such as a page
        // break, makes the run raw, because '\n' could not carry the type.
        if (is_w(r, "br") && w_attr(r, "type").isEmpty())
            run.text += QChar('\n');
        else if (is_w(r, "cr"))
            run.text += QChar('\n');
        else if (is_w(r, "tab"))
            run.text += QChar('\t');
        else if (!is_w(r, "lastRenderedPageBreak"))
            run.raw = true;
        r.skipCurrentElement();
    }
    // The loop goes on to the end of the run even after it has turned raw, so the offset now
    // stands behind the closing tag and the slice covers the whole run.
    if (run.raw)
        run.raw_xml = xml.mid(run_start, int(r.characterOffset()) - run_start);
    return run;
}

// The paragraph that is block `index`; elements other than properties, bookmarks and runs are kept as
// raw runs.
word_paragraph read_paragraph(QXmlStreamReader &r, const QString &xml, int index, bookmark_reader &marks)
{
    word_paragraph p;
    // Tells bookmark_reader::end() whether an end tag stands at the head of the paragraph, in
    // which case the bookmark belongs to the blocks before. Paragraph properties do not count as
    // content.
    bool content_before = false;
    while (r.readNextStartElement()) {
        const int child_start = start_of_element(xml, r);
        if (is_w(r, "pPr")) {
            read_ppr(r, xml, &p);
        } else if (is_w(r, "bookmarkStart")) {
            marks.start(r, index);
            r.skipCurrentElement();
        } else if (is_w(r, "bookmarkEnd")) {
            marks.end(r, index, content_before);
            r.skipCurrentElement();
        } else if (is_w(r, "r")) {
            p.runs.append(read_run(r, xml, child_start));
            content_before = true;
        } else {
            // Skipping first moves the offset behind the element, so the slice below takes it
            // whole. Bookmark tags nested inside it stay in that text and are not registered.
            r.skipCurrentElement();
            word_run run;
            run.raw = true;
            run.raw_xml = xml.mid(child_start, int(r.characterOffset()) - child_start);
            p.runs.append(run);
            content_before = true;
        }
    }
    return p;
}

} // namespace

QString word_paragraph::text() const
{
    QString s;
    for (const word_run &run : runs)
        if (!run.raw)
            s += run.text;
    return s;
}

QString word_document::clean_text(const QString &text)
{
    QString s = text;
    // Done first so that a Windows line end becomes one break: "a\r\nb" gives "a\nb", whereas the
    // loop alone would turn '\r' into a second '\n'.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const ushort u = c.unicode();
        if (u == '\r' || u == '\v' || u == '\f' || u == 0x2028 || u == 0x2029) {
            // Other line and paragraph separators become line breaks, so replaced text stays a
            // single paragraph.
            out += QChar('\n');
        } else if (u < 0x20 && u != '\t' && u != '\n') {
            // XML 1.0 does not allow these control characters even when escaped; one of them would
            // make the written document unreadable.
            continue;
        } else if (u == 0xFFFE || u == 0xFFFF) {
            continue;
        } else if (c.isHighSurrogate()) {
            // A pair is copied whole and the index steps over its second half. A half without its
            // partner is dropped here or in the next branch, since it is not a valid character.
            if (i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                out += c;
                out += s.at(++i);
            }
        } else if (c.isLowSurrogate()) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// The error pointer must not be null. After a failure the object holds whatever was read up to
// then, and the content it had before is gone.
bool word_document::parse(const QString &xml, QString *error)
{
    *this = word_document();
    QXmlStreamReader r(xml);
    bookmark_reader marks{{}, {}, m_bookmarks};

    if (!r.readNextStartElement() || !is_w(r, "document")) {
        *error = QStringLiteral("no document element");
        return false;
    }
    // Runs through the opening document tag and so keeps its namespace declarations, which the raw
    // pieces need when they are written back.
    m_prolog = xml.left(int(r.characterOffset()));
    // The body has to be the first child element of the document; any other element in that place
    // fails the parse.
    if (!r.readNextStartElement() || !is_w(r, "body")) {
        *error = QStringLiteral("no body element");
        return false;
    }
    m_body_open = xml.mid(start_of_element(xml, r), int(r.characterOffset()) - start_of_element(xml, r));

    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && is_w(r, "body")) {
            // Everything from the closing body tag on is kept as text. Reading stops here, so what
            // follows is copied without being parsed.
            m_epilog = xml.mid(start_of_element(xml, r));
            break;
        }
        if (!r.isStartElement())
            continue;
        const int start = start_of_element(xml, r);
        // The index the next block will get; bookmark tags between blocks are recorded against it.
        const int index = m_body.size();
        if (is_w(r, "bookmarkStart")) {
            marks.start_between(r, index);
            r.skipCurrentElement();
        } else if (is_w(r, "bookmarkEnd")) {
            marks.end(r, index, false);
            r.skipCurrentElement();
        } else if (is_w(r, "sectPr")) {
            r.skipCurrentElement();
            // Kept apart from the blocks, so that paragraphs appended later still come before it
            // when the document is written.
            m_sectpr_xml = xml.mid(start, int(r.characterOffset()) - start);
        } else if (is_w(r, "p")) {
            // Must come before the paragraph is read, because the end of a waiting bookmark may
            // lie inside it and is matched against open bookmarks only.
            marks.begin_block();
            word_block block;
            block.kind = word_block::paragraph;
            block.p = read_paragraph(r, xml, index, marks);
            m_body.append(block);
        } else {
            // A table read is kept as it was; like a paragraph, it begins the bookmarks waiting for it.
            if (is_w(r, "tbl"))
                marks.begin_block();
            r.skipCurrentElement();
            word_block block;
            block.kind = word_block::raw;
            block.raw_xml = xml.mid(start, int(r.characterOffset()) - start);
            m_body.append(block);
        }
    }
    if (r.hasError()) {
        *error = r.errorString();
        return false;
    }
    if (m_epilog.isEmpty()) {
        *error = QStringLiteral("body is not closed");
        return false;
    }
    // Needs the final block count, so it runs after the whole body has been read.
    marks.finish(m_body.size());
    return true;
}

QString word_document::to_xml() const
{
    QString x = m_prolog + m_body_open;
    for (int i = 0; i < m_body.size(); ++i) {
        const word_block &b = m_body.at(i);
        if (b.kind == word_block::raw) {
            x += b.raw_xml;
            continue;
        }
        if (b.kind == word_block::table) {
            x += table_xml(*b.t);
            continue;
        }
        // Starts at the head of their first paragraph; ends at the head of the paragraph after their last
        // one, so that the mark of the last paragraph lies inside; at its tail when no paragraph follows.
        QString before, after;
        // Ends go before starts, so a bookmark that finishes with the previous block closes before
        // the next one opens. The kind of the first block is checked because start tags are
        // written only into paragraphs; an end without its start would otherwise be left over.
        for (const word_bookmark &bm : m_bookmarks) {
            if (bm.last == i - 1 && i - 1 >= 0 && m_body.at(bm.first).kind == word_block::paragraph)
                before += QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(esc(bm.id));
        }
        for (const word_bookmark &bm : m_bookmarks) {
            if (bm.first == i)
                before += QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(esc(bm.id), esc(bm.name));
        }
        for (const word_bookmark &bm : m_bookmarks) {
            // A bookmark over blocks 2 to 3 ends at the head of block 4 if that is a paragraph. If
            // block 4 is a table, or there is none, the end goes to the tail of paragraph 3.
            const bool next_is_paragraph = i + 1 < m_body.size() && m_body.at(i + 1).kind == word_block::paragraph;
            if (bm.last == i && !next_is_paragraph && m_body.at(bm.first).kind == word_block::paragraph)
                after += QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(esc(bm.id));
        }
        x += paragraph_xml(b.p, before, after);
    }
    return x + m_sectpr_xml + m_epilog;
}

// With duplicate names the first one wins. The pointer leads into the bookmark list and must not
// be used after replace_blocks() has rebuilt it.
const word_bookmark *word_document::find_bookmark(const QString &name) const
{
    for (const word_bookmark &b : m_bookmarks)
        if (b.name == name)
            return &b;
    return nullptr;
}

// A range holds its table weakly and its cell by index, so both are checked on each use. The cell
// found can be changed although the method is const, because blocks share their tables by pointer;
// the block in the body also keeps the table alive once the local pointer is gone.
word_cell *word_document::find_cell(const word_range &range) const
{
    if (range.kind != word_range::k_cell)
        return nullptr;
    const std::shared_ptr<word_table> t = range.table.lock();
    if (!t || range.row < 0 || range.row >= t->rows.size())
        return nullptr;
    QVector<word_cell> &row = t->rows[range.row];
    if (range.cell < 0 || range.cell >= row.size())
        return nullptr;
    // The table must still be part of this document.
    for (const word_block &b : m_body)
        if (b.kind == word_block::table && b.t == t)
            return &row[range.cell];
    return nullptr;
}

// Gives inclusive block indexes for bookmark and document ranges. A cell range, an unknown
// bookmark or an empty body gives false, and the outputs are then not to be used.
bool word_document::block_range(const word_range &range, int *first, int *last) const
{
    if (range.kind == word_range::k_bookmark) {
        const word_bookmark *b = find_bookmark(range.bookmark);
        if (!b)
            return false;
        *first = b->first;
        *last = b->last;
        return *first >= 0 && *last < m_body.size() && *first <= *last;
    }
    if (range.kind == word_range::k_document && !m_body.isEmpty()) {
        *first = 0;
        *last = m_body.size() - 1;
        return true;
    }
    return false;
}

// Collects pointers in reading order, going through tables row by row and passing over raw blocks.
// They point into the model's containers and hold only until blocks, cells or paragraphs are added
// or removed.
QVector<word_paragraph *> word_document::paragraphs(const word_range &range)
{
    QVector<word_paragraph *> list;
    if (range.kind == word_range::k_cell) {
        if (word_cell *c = find_cell(range))
            for (word_paragraph &p : c->paragraphs)
                list.append(&p);
        return list;
    }
    int first = 0, last = -1;
    if (!block_range(range, &first, &last))
        return list;
    for (int i = first; i <= last; ++i) {
        word_block &b = m_body[i];
        if (b.kind == word_block::paragraph) {
            list.append(&b.p);
        } else if (b.kind == word_block::table) {
            for (QVector<word_cell> &row : b.t->rows)
                for (word_cell &c : row)
                    for (word_paragraph &p : c.paragraphs)
                        list.append(&p);
        }
    }
    return list;
}

word_paragraph *word_document::last_paragraph(const word_range &range)
{
    if (range.kind == word_range::k_document
        && (m_body.isEmpty() || m_body.last().kind != word_block::paragraph)) {
        // The body always ends with a paragraph in the word processor; give it one.
        word_block b;
        // The added paragraph takes its look from the last paragraph of the table's last cell,
        // without the text.
        if (!m_body.isEmpty() && m_body.last().kind == word_block::table && !m_body.last().t->rows.isEmpty())
            b.p = paragraph_like(m_body.last().t->rows.last().last().paragraphs.last(), QString());
        // Appending behind the last block shifts no index, so bookmarks need no adjustment here.
        m_body.append(b);
    }
    if (range.kind == word_range::k_cell) {
        word_cell *c = find_cell(range);
        return (c && !c->paragraphs.isEmpty()) ? &c->paragraphs.last() : nullptr;
    }
    int first = 0, last = -1;
    // A stretch that ends in a table or raw block has no paragraph to hand out, so append_text()
    // fails on it.
    if (!block_range(range, &first, &last) || m_body.at(last).kind != word_block::paragraph)
        return nullptr;
    return &m_body[last].p;
}

void word_document::replace_blocks(int first, int last, const QVector<word_block> &blocks, bool keep_inside)
{
    const int removed = last - first + 1;
    // Replacing blocks 2 to 4 by two blocks gives delta = -1, and a bookmark over 6 to 7 moves to
    // 5 to 6.
    const int delta = blocks.size() - removed;
    QVector<word_bookmark> kept;
    for (word_bookmark b : m_bookmarks) {
        if (b.last < first) {
            kept.append(b);
            continue;
        }
        if (b.first > last) {
            b.first += delta;
            b.last += delta;
            kept.append(b);
            continue;
        }
        // Overlaps the replaced blocks.
        if (keep_inside) {
            if (b.first > first)
                b.first = first;
            // With blocks 2 to 4 replaced by one (delta -2), a bookmark over 3 to 3 becomes 2 to
            // 2, and one over 3 to 6 becomes 2 to 4. The maximum keeps the interval from turning
            // negative when no blocks are put in.
            b.last = b.last > last ? b.last + delta : first + std::max(0, int(blocks.size()) - 1);
            kept.append(b);
        } else if (b.first < first) {
            // Without keep_inside, a bookmark that reaches into the stretch is cut back to the
            // block before it, while one that spans it grows or shrinks with it.
            b.last = b.last > last ? b.last + delta : first - 1;
            kept.append(b);
        } else if (b.last > last) {
            // A bookmark that begins inside and ends behind now starts after the new blocks: with
            // 2 to 4 replaced by two blocks, 3 to 6 becomes 4 to 5.
            b.first = last + 1 + delta;
            b.last += delta;
            kept.append(b);
        }
        // Entirely inside a replaced stretch that became a table: the bookmark goes with its text.
    }
    m_bookmarks = kept;
    m_body.remove(first, removed);
    for (int i = 0; i < blocks.size(); ++i)
        m_body.insert(first + i, blocks.at(i));
}

bool word_document::set_text(const word_range &range, const QString &text)
{
    const QString clean = clean_text(text);
    if (range.kind == word_range::k_cell) {
        word_cell *c = find_cell(range);
        if (!c)
            return false;
        // A copy, because the assignment below destroys the paragraph it was taken from.
        const word_paragraph base = c->paragraphs.isEmpty() ? word_paragraph() : c->paragraphs.first();
        c->paragraphs = {paragraph_like(base, clean)};
        return true;
    }
    int first = 0, last = -1;
    if (!block_range(range, &first, &last))
        return false;
    const word_block &head = m_body.at(first);
    word_block b;
    b.kind = word_block::paragraph;
    // Built before replace_blocks() runs, since that call removes the block that head refers to.
    b.p = paragraph_like(head.kind == word_block::paragraph ? head.p : word_paragraph(), clean);
    // Keeping the bookmark lets the same name be filled again or used for a table later.
    replace_blocks(first, last, {b}, true);
    return true;
}

bool word_document::append_text(const word_range &range, const QString &text)
{
    word_paragraph *p = last_paragraph(range);
    if (!p)
        return false;
    const QString clean = clean_text(text);
    // Empty text succeeds without leaving an empty run behind.
    if (clean.isEmpty())
        return true;
    const word_run_format f = format_at_end(*p);
    // If the last run is raw, the format comes from an earlier text run, but the text still goes
    // into a new run behind the raw one, so the order on the page is kept.
    if (!p->runs.isEmpty() && !p->runs.last().raw && same_format(p->runs.last().format, f)) {
        p->runs.last().text += clean;
    } else {
        word_run run;
        run.format = f;
        run.text = clean;
        p->runs.append(run);
    }
    return true;
}

QString word_document::text(const word_range &range) const
{
    QStringList parts;
    // The cast is needed because paragraphs() hands out changeable pointers; they are only read
    // here. Paragraphs are joined by '\r', while '\n' stays for breaks within one.
    for (word_paragraph *p : const_cast<word_document *>(this)->paragraphs(range))
        parts.append(p->text());
    return parts.join(QChar('\r'));
}

bool word_document::set_bold(const word_range &range, bool bold)
{
    const QVector<word_paragraph *> list = paragraphs(range);
    if (list.isEmpty())
        return false;
    for (word_paragraph *p : list) {
        // The mark changes too, so that text put into an empty paragraph later takes the same
        // weight. Raw runs keep theirs.
        p->mark.bold = bold;
        for (word_run &run : p->runs)
            if (!run.raw)
                run.format.bold = bold;
    }
    return true;
}

std::shared_ptr<word_table> word_document::add_table(const word_range &range, int rows, int columns)
{
    if (range.kind != word_range::k_bookmark || rows < 1 || rows > max_rows || columns < 1 || columns > max_columns)
        return nullptr;
    int first = 0, last = -1;
    if (!block_range(range, &first, &last))
        return nullptr;
    // A copy, since the block it comes from is replaced further down.
    const word_paragraph base =
        m_body.at(first).kind == word_block::paragraph ? m_body.at(first).p : word_paragraph();

    auto t = std::make_shared<word_table>();
    t->columns = columns;
    t->width = text_width();
    word_cell cell;
    // The cells start without runs, so they take the format of the base paragraph's mark, not that
    // of its text.
    cell.paragraphs = {paragraph_like(base, QString())};
    t->rows = QVector<QVector<word_cell>>(rows, QVector<word_cell>(columns, cell));

    word_block tb;
    tb.kind = word_block::table;
    tb.t = t;
    QVector<word_block> blocks = {tb};
    // A table is always followed by a paragraph; two tables in a row would run into one.
    const bool paragraph_follows = last + 1 < m_body.size() && m_body.at(last + 1).kind == word_block::paragraph;
    if (!paragraph_follows) {
        word_block after;
        after.p = paragraph_like(base, QString());
        blocks.append(after);
    }
    // The bookmark given as the range lies wholly inside the replaced stretch and is removed with
    // it, so a second call with the same name returns null. The cells are reached through the
    // returned table from then on.
    replace_blocks(first, last, blocks, false);
    return t;
}

bool word_document::merge_cells(const word_range &a, const word_range &b)
{
    // Both cells must be in the same row of the same table and differ; their order does not
    // matter, and the cells between them are merged as well.
    if (!find_cell(a) || !find_cell(b) || a.table.lock() != b.table.lock() || a.row != b.row || a.cell == b.cell)
        return false;
    QVector<word_cell> &row = a.table.lock()->rows[a.row];
    const int lo = std::min(a.cell, b.cell);
    const int hi = std::max(a.cell, b.cell);
    word_cell &into = row[lo];
    for (int k = lo + 1; k <= hi; ++k) {
        const word_cell &c = row.at(k);
        // Adding the spans keeps the row's total equal to the number of grid columns, which the
        // width calculation relies on.
        into.span += c.span;
        for (const word_paragraph &p : c.paragraphs) {
            if (!has_content(p))
                continue;
            // The empty starting paragraph gives way to the first real content. If all the cells
            // are empty it stays, so the merged cell still has a paragraph.
            if (into.paragraphs.size() == 1 && !has_content(into.paragraphs.first()))
                into.paragraphs.clear();
            into.paragraphs.append(p);
        }
    }
    // Cells to the right move down: merging cells 1 and 3 of five leaves three, and the former
    // cell 4 is now cell 2. Ranges made earlier for that row keep their old indexes.
    row.remove(lo + 1, hi - lo);
    return true;
}

bool word_document::set_shading(const word_range &cell, const QString &fill)
{
    word_cell *c = find_cell(cell);
    if (!c)
        return false;
    // Stored as given and escaped on writing; an empty value means that no shading element is
    // written.
    c->fill = fill;
    return true;
}

// Works on the section properties as text, in twips, and uses the default when the page size or
// the margins are not found.
int word_document::text_width() const
{
    const QRegularExpression page(QStringLiteral("<w:pgSz\\b[^>]*\\bw:w=\"(\\d+)\""));
    const QRegularExpression margins(QStringLiteral("<w:pgMar\\b[^>]*>"));
    const QRegularExpressionMatch pm = page.match(m_sectpr_xml);
    const QRegularExpressionMatch mm = margins.match(m_sectpr_xml);
    if (!pm.hasMatch() || !mm.hasMatch())
        return default_text_width;
    const QString mar = mm.captured(0);
    const QRegularExpression left(QStringLiteral("\\bw:left=\"(\\d+)\""));
    const QRegularExpression right(QStringLiteral("\\bw:right=\"(\\d+)\""));
    // A page 11906 wide with margins of 1134 on both sides gives 9638. A side margin that is
    // missing or not a plain number counts as 0.
    const int width = pm.captured(1).toInt() - left.match(mar).captured(1).toInt() - right.match(mar).captured(1).toInt();
    return width > 0 ? width : default_text_width;
}
