#ifndef REPORT_WORD_DOCUMENT_H
#define REPORT_WORD_DOCUMENT_H

#include <QString>
#include <QVector>

#include <memory>

// The body of a word-processing document (the main part of an Office Open XML package) held in memory:
// paragraphs with their runs, tables and whole-paragraph bookmarks. It knows the few edits the report
// makes (replace text, add a table, append text, bold, merge, shade) and writes itself back as XML.
// Parts of the body it does not understand (pictures, shapes, foreign elements) are kept as raw XML.

struct word_run_format
{
    QString font;              // the same font for all scripts; empty: from the style
    bool bold = false;
    int size_half_points = 0;  // 0: from the style
    QString color;             // RRGGBB; empty: automatic
    QString lang;              // e.g. ru-RU; empty: from the style
};

struct word_run
{
    bool raw = false;          // a run with content other than text, kept as it was read
    QString text;              // '\n' is a line break, '\t' a tab
    word_run_format format;
    QString raw_xml;
};

struct word_paragraph
{
    QString ppr_xml;           // paragraph properties other than the mark's run properties, as read
    word_run_format mark;      // format of the paragraph mark: what text typed at its end gets
    QVector<word_run> runs;

    QString text() const;      // the text runs run together
};

struct word_cell
{
    QVector<word_paragraph> paragraphs;
    int span = 1;              // grid columns covered (horizontal merge)
    QString fill;              // shading RRGGBB; empty: none
};

struct word_table
{
    int columns = 0;           // grid columns
    int width = 0;             // twips the columns share, fitted to the contents when written
    QVector<QVector<word_cell>> rows;
};

struct word_block
{
    enum kind_t { paragraph, table, raw } kind = paragraph;
    word_paragraph p;
    std::shared_ptr<word_table> t;
    QString raw_xml;
};

// A bookmark always spans whole blocks, first to last, each with its paragraph mark.
struct word_bookmark
{
    QString id;
    QString name;
    int first = 0;
    int last = 0;
};

// Where an edit applies: a bookmark's paragraphs, one table cell, or the whole body.
struct word_range
{
    enum kind_t { k_none, k_bookmark, k_cell, k_document } kind = k_none;
    QString bookmark;
    std::weak_ptr<word_table> table;
    int row = 0;    // 0-based
    int cell = 0;   // 0-based, counted after merges
};

class word_document
{
public:
    // Reads the XML of the main document part. Returns false with a reason on a malformed part.
    bool parse(const QString &xml, QString *error);
    QString to_xml() const;

    const word_bookmark *find_bookmark(const QString &name) const;
    word_cell *find_cell(const word_range &range) const;

    // Replaces the range's text; the new text keeps the format of the range's first paragraph and
    // of its first run. A bookmark range becomes one paragraph that keeps the bookmark.
    bool set_text(const word_range &range, const QString &text);
    // Appends at the end of the range's last paragraph, in the format of the text already there.
    bool append_text(const word_range &range, const QString &text);
    QString text(const word_range &range) const;
    bool set_bold(const word_range &range, bool bold);
    // A table of rows x columns in place of the bookmark's paragraphs, as wide as the text; its columns are
    // fitted to what the cells hold when the document is written. Refused (null, document unchanged)
    // for a row count outside 1..32767, a column count outside 1..63, or a range that is not a bookmark.
    std::shared_ptr<word_table> add_table(const word_range &range, int rows, int columns);
    // Merges two cells of one row and everything between them into the first.
    bool merge_cells(const word_range &a, const word_range &b);
    bool set_shading(const word_range &cell, const QString &fill);

    int block_count() const { return m_body.size(); }
    const QVector<word_block> &body() const { return m_body; }
    const QVector<word_bookmark> &bookmarks() const { return m_bookmarks; }

    // Normalises a text for the document: line ends become one line break, characters that XML 1.0
    // cannot carry are dropped.
    static QString clean_text(const QString &text);

private:
    bool block_range(const word_range &range, int *first, int *last) const;
    QVector<word_paragraph *> paragraphs(const word_range &range);
    word_paragraph *last_paragraph(const word_range &range);
    void replace_blocks(int first, int last, const QVector<word_block> &blocks, bool keep_inside);
    int text_width() const;

    QString m_prolog;       // XML declaration and the root start tag, as read
    QString m_body_open;    // the body start tag, as read
    QVector<word_block> m_body;
    QString m_sectpr_xml;   // the final section properties, as read
    QString m_epilog;       // closing tags
    QVector<word_bookmark> m_bookmarks;
};

#endif
