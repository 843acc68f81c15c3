#include "app/window/pole_itogov.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Characters the HTML reader keeps as they are inside a pre-wrap paragraph: printable ones, apart from the
// separators and spaces it may turn into something else.
bool tekst_kak_est(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0xA0))
            return false;
        if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator || u == QChar::ObjectReplacementCharacter
            || u == 0xFEFF || u == 0xFDD0 || u == 0xFDD1 || u >= 0xFFF0)
            return false;
        if (c.isSpace() && u != ' ')
            return false;
    }
    return true;
}

// The only character format of a block's text, or false when it has none or several.
bool edinstvenniy_format(const QTextBlock &block, QTextCharFormat *format)
{
    QTextBlock::iterator it = block.begin();
    if (it.atEnd())
        return false;
    *format = it.fragment().charFormat();
    ++it;
    return it.atEnd();
}

} // namespace

bool zamenit_stroki_itogov(QTextEdit *pole, const QVector<stroka_itogov> &pokazany,
                           const QVector<stroka_itogov> &novye)
{
    QTextDocument *doc = pole->document();
    if (doc->isModified() || doc->isUndoAvailable() || doc->isRedoAvailable())
        return false;
    if (pokazany.size() != novye.size() || doc->blockCount() != novye.size() || novye.isEmpty())
        return false;

    // Check everything first: either every changed paragraph is replaced or none.
    QVector<int> nomera;
    QVector<QTextCharFormat> formati;
    QTextBlock block = doc->begin();
    for (int i = 0; i < novye.size(); ++i, block = block.next()) {
        if (!block.isValid() || pokazany[i].zhirnaya != novye[i].zhirnaya || block.text() != pokazany[i].text)
            return false;
        if (pokazany[i].text == novye[i].text)
            continue;
        QTextCharFormat format;
        if (!tekst_kak_est(novye[i].text) || !edinstvenniy_format(block, &format))
            return false;
        nomera.append(i);
        formati.append(format);
    }

    if (!nomera.isEmpty()) {
        // The replacement is not an edit the user could undo, as writing the HTML is not.
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        QTextCursor kursor(doc);
        kursor.beginEditBlock();
        for (int j = 0; j < nomera.size(); ++j) {
            const QTextBlock b = doc->findBlockByNumber(nomera[j]);
            kursor.setPosition(b.position());
            kursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            kursor.insertText(novye[nomera[j]].text, formati[j]);
        }
        kursor.endEditBlock();
        doc->setUndoRedoEnabled(undo);
        doc->setModified(false);
    }

    const QTextCursor kursor = pole->textCursor();
    if (kursor.position() != 0 || kursor.hasSelection())
        pole->setTextCursor(QTextCursor(doc));
    pole->verticalScrollBar()->setValue(0);
    pole->horizontalScrollBar()->setValue(0);
    return true;
}
