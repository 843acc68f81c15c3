#ifndef APP_WINDOW_POLE_ITOGOV_H
#define APP_WINDOW_POLE_ITOGOV_H

#include <QVector>

#include "report/summary.h"

class QTextEdit;

// Brings the summary field from the lines it shows (pokazany, written by setHtml or by this function) to
// novye by replacing only the paragraphs whose text changed, each keeping its block and character format.
// The field ends as setHtml of the new summary leaves it: the same document, no undo or redo, not modified,
// the cursor at the start and the view at the top. Returns false, touching nothing, when that cannot be done
// in place: another number of paragraphs or another heading pattern, a field the user typed into or undid in,
// a document that does not hold the shown lines, or a text the HTML reader would not keep as it is. The
// caller then writes the whole HTML.
bool zamenit_stroki_itogov(QTextEdit *pole, const QVector<stroka_itogov> &pokazany,
                           const QVector<stroka_itogov> &novye);

#endif
