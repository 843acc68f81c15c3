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

// The formats the HTML reader gives a paragraph of one kind (heading or plain line).
struct obrazec
{
    bool est = false;
    QTextBlockFormat blok;
    QTextCharFormat simvoli_bloka;
    QTextCharFormat simvoli;
};

// A run of old lines [stari_ot, stari_do) that gives way to new lines [novye_ot, novye_do).
struct probel
{
    int stari_ot, stari_do, novye_ot, novye_do;

    int stari() const { return stari_do - stari_ot; }
    int novye() const { return novye_do - novye_ot; }
    // The old and new lines paired in order; the rest of the longer side is removed or inserted.
    int pary() const { return qMin(stari(), novye()); }
};

// The longest run of lines the two summaries share in order stays as it is; each gap between those
// lines is rewritten: its old and new lines are paired in order, and the rest are removed or inserted
// after the last pair.
QVector<probel> probeli_mejdu(const QVector<stroka_itogov> &pokazany, const QVector<stroka_itogov> &novye)
{
    const int n_stari = pokazany.size();
    const int n_novye = novye.size();
    const int shirina = n_novye + 1;
    QVector<int> obshchie((n_stari + 1) * shirina, 0);   // shared lines of pokazany[i..] and novye[j..]
    for (int i = n_stari - 1; i >= 0; --i)
        for (int j = n_novye - 1; j >= 0; --j)
            obshchie[i * shirina + j] = pokazany[i] == novye[j]
                                            ? obshchie[(i + 1) * shirina + j + 1] + 1
                                            : qMax(obshchie[(i + 1) * shirina + j], obshchie[i * shirina + j + 1]);
    QVector<probel> probeli;
    int i = 0, j = 0, i0 = 0, j0 = 0;
    while (i < n_stari || j < n_novye) {
        if (i < n_stari && j < n_novye && pokazany[i] == novye[j]
            && obshchie[i * shirina + j] == obshchie[(i + 1) * shirina + j + 1] + 1) {
            if (i0 < i || j0 < j)
                probeli.append({i0, i, j0, j});
            i0 = ++i;
            j0 = ++j;
        } else if (j < n_novye && (i == n_stari || obshchie[i * shirina + j + 1] >= obshchie[(i + 1) * shirina + j])) {
            ++j;
        } else {
            ++i;
        }
    }
    if (i0 < n_stari || j0 < n_novye)
        probeli.append({i0, n_stari, j0, n_novye});
    return probeli;
}

// Whether every gap can be rewritten: the texts as the HTML reader would keep them, paired paragraphs of
// the same kind with one format each (put into formati), and a pattern for every inserted kind.
bool mojno_zamenit(const QVector<probel> &probeli, const QVector<stroka_itogov> &pokazany,
                   const QVector<stroka_itogov> &novye, const QVector<QTextBlock> &bloki, const obrazec obrazci[2],
                   QVector<QTextCharFormat> *formati)
{
    for (const probel &p : probeli) {
        const int pary = p.pary();
        // Paragraphs are inserted after, and removed up to the end of, the paragraph before them.
        if (p.stari() != p.novye() && p.stari_ot + pary == 0)
            return false;
        for (int k = 0; k < p.novye(); ++k) {
            const stroka_itogov &nov = novye[p.novye_ot + k];
            if (!tekst_kak_est(nov.text))
                return false;
            if (k < pary) {
                // A paired paragraph keeps its kind and its only format.
                if (pokazany[p.stari_ot + k].zhirnaya != nov.zhirnaya
                    || !edinstvenniy_format(bloki[p.stari_ot + k], &(*formati)[p.stari_ot + k]))
                    return false;
            } else if (!obrazci[nov.zhirnaya ? 1 : 0].est) {
                return false;
            }
        }
    }
    return true;
}

// Rewrites the gaps, from the last one up, in one edit block that the user cannot undo.
void zamenit_probeli(QTextDocument *doc, const QVector<probel> &probeli, const QVector<stroka_itogov> &novye,
                     const obrazec obrazci[2], const QVector<QTextCharFormat> &formati)
{
    // The rewrite is not an edit the user could undo, as writing the HTML is not.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor kursor(doc);
    kursor.beginEditBlock();
    // From the last gap up, so the paragraphs above keep their numbers; in a gap, the removed or inserted
    // paragraphs before the pairs.
    for (int g = probeli.size() - 1; g >= 0; --g) {
        const probel &p = probeli[g];
        const int pary = p.pary();
        if (p.stari() > pary) {
            // From the end of the paragraph before to the end of the last removed one: the paragraphs
            // after keep their own formats.
            const QTextBlock pered = doc->findBlockByNumber(p.stari_ot + pary - 1);
            const QTextBlock posledniy = doc->findBlockByNumber(p.stari_do - 1);
            kursor.setPosition(pered.position() + pered.length() - 1);
            kursor.setPosition(posledniy.position() + posledniy.length() - 1, QTextCursor::KeepAnchor);
            kursor.removeSelectedText();
        } else if (p.novye() > pary) {
            const QTextBlock pered = doc->findBlockByNumber(p.stari_ot + pary - 1);
            kursor.setPosition(pered.position() + pered.length() - 1);
            for (int j = p.novye_ot + pary; j < p.novye_do; ++j) {
                const obrazec &o = obrazci[novye[j].zhirnaya ? 1 : 0];
                kursor.insertBlock(o.blok, o.simvoli_bloka);
                kursor.insertText(novye[j].text, o.simvoli);
            }
        }
        for (int k = 0; k < pary; ++k) {
            const int i = p.stari_ot + k;
            const stroka_itogov &nov = novye[p.novye_ot + k];
            const QTextBlock b = doc->findBlockByNumber(i);
            kursor.setPosition(b.position());
            kursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            kursor.insertText(nov.text, formati[i]);
        }
    }
    kursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

} // namespace

bool pole_kak_zapisano(const QTextDocument *doc)
{
    return !doc->isModified() && !doc->isUndoAvailable() && !doc->isRedoAvailable();
}

bool zamenit_stroki_itogov(QTextEdit *pole, const QVector<stroka_itogov> &pokazany,
                           const QVector<stroka_itogov> &novye)
{
    QTextDocument *doc = pole->document();
    if (!pole_kak_zapisano(doc))
        return false;
    const int n_stari = pokazany.size();
    const int n_novye = novye.size();
    if (n_stari == 0 || n_novye == 0 || doc->blockCount() != n_stari)
        return false;

    // The document must hold the shown lines; the first paragraph of each kind gives the formats the HTML
    // reader gives a line of that kind.
    QVector<QTextBlock> bloki;
    bloki.reserve(n_stari);
    obrazec obrazci[2];
    QTextBlock block = doc->begin();
    for (int i = 0; i < n_stari; ++i, block = block.next()) {
        if (!block.isValid() || block.text() != pokazany[i].text)
            return false;
        bloki.append(block);
        obrazec &o = obrazci[pokazany[i].zhirnaya ? 1 : 0];
        if (!o.est && edinstvenniy_format(block, &o.simvoli)) {
            o.est = true;
            o.blok = block.blockFormat();
            o.simvoli_bloka = block.charFormat();
        }
    }

    const QVector<probel> probeli = probeli_mejdu(pokazany, novye);
    // Check everything first: either every gap is rewritten or none.
    QVector<QTextCharFormat> formati(n_stari);   // the format of each replaced paragraph
    if (!mojno_zamenit(probeli, pokazany, novye, bloki, obrazci, &formati))
        return false;
    if (!probeli.isEmpty())
        zamenit_probeli(doc, probeli, novye, obrazci, formati);
    pole_v_nachalo(pole);
    return true;
}

void pole_v_nachalo(QTextEdit *pole)
{
    const QTextCursor kursor = pole->textCursor();
    if (kursor.position() != 0 || kursor.hasSelection())
        pole->setTextCursor(QTextCursor(pole->document()));
    pole->verticalScrollBar()->setValue(0);
    pole->horizontalScrollBar()->setValue(0);
}
