#ifndef APP_WINDOW_POLE_ITOGOV_H
#define APP_WINDOW_POLE_ITOGOV_H

#include <QVector>

#include "report/summary.h"

class QTextDocument;
class QTextEdit;

// Whether the field's document is as the program last wrote it: not typed into, nothing to undo or redo.
bool pole_kak_zapisano(const QTextDocument *doc);

// Brings the summary field from the lines it shows (pokazany, written by setHtml or by this function) to
// novye by rewriting only the gaps between the lines the two share: the longest run of lines they share in
// order stays as it is, and in each gap the old and new paragraphs are paired in order and replaced, the
// extra old ones removed and the extra new ones inserted. A replaced paragraph keeps its block and character
// format; an inserted one takes those of a paragraph of its kind (heading or plain line) already in the
// document.
// The field ends as setHtml of the new summary leaves it: the same document, no undo or redo, not modified,
// the cursor at the start and the view at the top. Returns false, touching nothing, when that cannot be done
// in place: no lines on either side, a paragraph that would change kind, no paragraph of a needed kind in the
// document, lines to insert or remove at the very start, a field the user typed into or undid in, a document
// that does not hold the shown lines, or a text the HTML reader would not keep as it is. The caller then
// writes the whole HTML.
bool zamenit_stroki_itogov(QTextEdit *pole, const QVector<stroka_itogov> &pokazany,
                           const QVector<stroka_itogov> &novye);

// The cursor at the start with nothing selected and the view at the top, as writing the HTML leaves the field.
void pole_v_nachalo(QTextEdit *pole);

#endif
