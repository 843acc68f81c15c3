#ifndef REPORT_TABLE_FIT_H
#define REPORT_TABLE_FIT_H

#include <QString>
#include <QVector>

// Column widths of a report table fitted to its contents, the way the word processor's "fit to contents"
// lays a table out, so that the document shows the same widths whatever program opens it.

// One paragraph of a cell: its text ('\n' a line break) and whether it is set in bold.
struct tekst_yacheyki
{
    QString tekst;
    bool jirniy = false;
};

// Left and right padding inside every cell of the report's tables, twips on each side.
const int otstup_yacheyki = 108;
// The ½ pt border between cells, in twips: a program that takes it from the text width, half on each side,
// would otherwise wrap a line measured to the twip.
const int granica_yacheyki = 10;

// Widths in twips of a table's columns, given the paragraphs of the cells of each column (cells that span
// several columns left out), the font size in points and the width available, in twips.
//
// Each column needs at least its longest unbreakable word and, to keep every line whole, its longest line,
// both with the cell padding and the border. When the lines fit side by side, each column gets what its lines need and
// the rest goes to the column that needs the most, so the table spans the width available. When they do
// not, the other columns still keep their lines whole and the widest one wraps, down to its longest word.
// Below that every column starts from its longest word and the room left is shared in proportion to what
// each still lacks; and when even the words do not fit, the words' widths are scaled down to the width.
// The widths add up to the width available (for a width of at least one twip a column).
QVector<int> shirini_stolbcov(const QVector<QVector<tekst_yacheyki>> &stolbci, double razmer_pt, int shirina);

#endif
