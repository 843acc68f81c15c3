/*
 * Builds a sample result page and its accessory quantities, turns them into the summary, and
 * checks the outcome as text lines and as pane content. primer and itog_primera supply the same
 * starting data throughout, and the tests change single fields of it. The text tests go through
 * html_itogov and read the HTML back with stroki. The last test follows the second route, in which
 * stroki_itogov makes the lines, html_iz_strok writes them out and zamenit_stroki_itogov edits a
 * live pane, and requires both routes to agree.
 */
#include <QtTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "app/window/pole_itogov.h"

#include "report/summary.h"

// The result summary: the rich-text document of the results pane, read back as the pane shows it (a text
// document, hence a window test). Layer sizes in millimetres are tested in tst_summary_sizes.

namespace {

// The size text is derived from the other fields, so it has to be filled in last. A thickness of
// 0.025 with diameter 0.057 appears as 25x57 мм in the summary; with diameter 0 only the thickness
// remains, as in 13 мм.
ins_structure sloy(const char *name, const char *kod, double tolshina, double diametr)
{
    ins_structure s;
    s.ins_name = QString::fromUtf8(name);
    s.ins_tiporazmer = QString::fromUtf8(kod);
    s.ins_tolshina = tolshina;
    s.ins_diametr = diametr;
    s.ins_tiporazmer_v_mm = tiporazmer_v_mm(s);
    return s;
}

// Pipe 57 mm, 100 m, one R1 tube 25x57, factors 1, start boxes, recommended cladding.
stranica_rezultatov primer()
{
    stranica_rezultatov v;
    v.tolshina_text = QStringLiteral("23.1");
    v.sloi[0] = sloy("Corvana R1", "P-57", 0.025, 0.057);
    // The two unused layers have no name but still get their size text from the same function as a
    // filled one.
    v.sloi[1].ins_tiporazmer_v_mm = tiporazmer_v_mm(v.sloi[1]);
    v.sloi[2].ins_tiporazmer_v_mm = tiporazmer_v_mm(v.sloi[2]);
    // Quantities are given as finished texts, so these tests cover the wording and not the
    // arithmetic behind it.
    v.rashod_sloev[0] = QStringLiteral("100 м.п.");
    v.pokritie_text = QStringLiteral("Рекомендуется защитное покрытие");
    v.rashod_pokritija = QStringLiteral("33.7 м2");
    return v;
}

// The accessory quantities of that pipe.
aksessuary_itog itog_primera()
{
    aksessuary_itog r;
    // The leading space belongs to the text, because the summary puts it straight after the colon.
    // With an empty text the line becomes "Клей Corvana: - 0 л", as checked in
    // factors_cover_and_empty_glue_text.
    r.rashod_kley_text = QStringLiteral(" продольные швы + поперечные швы");
    r.kley = 1.6;
    r.rashod_lenta_text = QStringLiteral(" продольные швы + поперечные швы");
    r.lenta = 117;
    r.klipsi = 700;
    return r;
}

// toPlainText separates paragraphs with a newline and also turns a <br> into one. A section
// heading that begins with <br> therefore yields an empty line before it, although both are one
// paragraph.
QStringList stroki(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().split(QChar('\n'));
}

} // namespace

class tst_summary : public QObject
{
    Q_OBJECT
private slots:
    void document_frame_and_line_format()
    {
        const QString html = html_itogov(primer(), itog_primera());
        QVERIFY(html.startsWith(QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
            "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">p, li { white-space: "
            "pre-wrap; }</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
            "font-weight:400; font-style:normal;\"><p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
            "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:8pt; "
            "font-weight:600;\">ТЕПЛОИЗОЛЯЦИЯ</span></p>")));
        QVERIFY(html.contains(QStringLiteral("<span style=\" font-size:8pt;\">Клипсы: 700 шт.</span></p></body></html>")));
        QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
        // Paragraphs are styled pre-wrap, so a raw newline inside one would be shown as a line
        // break.
        QVERIFY(!html.contains(QChar('\n')));
        QVERIFY(html.contains(QStringLiteral("font-weight:600;\"><br>ЗАЩИТНЫЙ ПОКРОВНЫЙ СЛОЙ</span>")));
    }

    void pipe_example_lines()
    {
        const QStringList l = stroki(html_itogov(primer(), itog_primera()));
        // The thirteen lines come from eleven paragraphs: the two empty ones are the breaks at the
        // start of the cover and accessory headings.
        const QStringList expected = {
            QStringLiteral("ТЕПЛОИЗОЛЯЦИЯ"),
            QStringLiteral("Расчетная толщина теплоизоляционного слоя: 23.1 мм"),
            QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: 1"),
            QStringLiteral("Внутренний слой: Corvana R1 P-57 (25x57 мм) - 100 м.п."),
            QString(),
            QStringLiteral("ЗАЩИТНЫЙ ПОКРОВНЫЙ СЛОЙ"),
            QStringLiteral("Рекомендуется защитное покрытие: 33.7 м2"),
            QString(),
            QStringLiteral("АКСЕССУАРЫ ДЛЯ МОНТАЖА"),
            QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа: 1"),
            QStringLiteral("Клей Corvana: продольные швы + поперечные швы - 1.6 л"),
            QStringLiteral("Лента Corvana (теплоизоляционная или армированная): продольные швы + поперечные швы - 117 м.п."),
            QStringLiteral("Клипсы: 700 шт."),
        };
        QCOMPARE(l, expected);
    }

    void layer_lines_follow_named_layers()
    {
        stranica_rezultatov v = primer();
        // The name decides whether a layer gets a line. Its quantity text of 100 м.п. is still set
        // here and must not appear.
        v.sloi[0].clear();
        v.sloi[1] = sloy("Corvana L3", "13", 0.013, 0);
        v.sloi[2] = sloy("Corvana L1", "L1 25", 0.025, 0);
        v.rashod_sloev[1] = QStringLiteral("4.2 м2");
        v.rashod_sloev[2] = QStringLiteral("4.5 м2");
        QStringList l = stroki(html_itogov(v, itog_primera()));
        QCOMPARE(l.at(3), QStringLiteral("Средний слой: Corvana L3 13 (13 мм) - 4.2 м2"));
        QCOMPARE(l.at(4), QStringLiteral("Наружный слой: Corvana L1 L1 25 (25 мм) - 4.5 м2"));
        // The empty line directly after the last layer shows that nothing was left behind for the
        // missing one.
        QCOMPARE(l.at(5), QString());

        v.sloi[1].clear();
        v.sloi[2].clear();
        l = stroki(html_itogov(v, itog_primera()));
        QCOMPARE(l.at(2), QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: 1"));
        QCOMPARE(l.at(3), QString());
        // One line fewer than the thirteen of the pipe example, since no layer is left.
        QCOMPARE(l.size(), 12);
    }

    void factors_cover_and_empty_glue_text()
    {
        stranica_rezultatov v = primer();
        v.nastroyki.kt_zapasa_ti_pokr = 1.25;
        v.nastroyki.kt_zapasa_akses = 1.5;
        v.pokritie_text = QStringLiteral("Без защитного покровного слоя");
        v.rashod_pokritija = QStringLiteral("-");
        aksessuary_itog itog = itog_primera();
        // Clearing only the text and zeroing the amount still leaves a glue line; the section
        // keeps its fixed number of lines.
        itog.rashod_kley_text.clear();
        itog.kley = 0;
        v.tolshina_text = QStringLiteral(">300, расчет невозможен");
        const QStringList l = stroki(html_itogov(v, itog));
        QCOMPARE(l.at(1), QStringLiteral("Расчетная толщина теплоизоляционного слоя: >300, расчет невозможен"));
        QCOMPARE(l.at(2), QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: 1.25"));
        QCOMPARE(l.at(6), QStringLiteral("Без защитного покровного слоя: -"));
        QCOMPARE(l.at(9), QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа: 1.5"));
        QCOMPARE(l.at(10), QStringLiteral("Клей Corvana: - 0 л"));
    }

    // Texts typed into the editable boxes reach the pane as typed, never as markup.
    void typed_markup_is_shown_as_text()
    {
        stranica_rezultatov v = primer();
        v.pokritie_text = QStringLiteral("<b>Сталь</b> & \"цинк\"");
        v.sloi[0].ins_name = QStringLiteral("Corvana <i>R1</i>");
        const QString html = html_itogov(v, itog_primera());
        // Two sides of the escaping: the raw tag must be absent from the HTML, while the text read
        // back below must contain it exactly as typed.
        QVERIFY(!html.contains(QStringLiteral("<b>Сталь")));
        const QStringList l = stroki(html);
        QCOMPARE(l.at(3), QStringLiteral("Внутренний слой: Corvana <i>R1</i> P-57 (25x57 мм) - 100 м.п."));
        QCOMPARE(l.at(6), QStringLiteral("<b>Сталь</b> & \"цинк\": 33.7 м2"));
    }

    // The summary's lines are the paragraphs its HTML gives, and a pane brought from one summary to another
    // by rewriting its changed paragraphs holds what writing the new HTML gives. Texts the HTML reader would
    // not keep as they are make the rewrite decline, and the caller writes the HTML.
    void lines_and_rewrite_in_place_data()
    {
        QTest::addColumn<QString>("cover");      // the cover box's text in the new summary
        QTest::addColumn<bool>("in_place");
        QTest::newRow("plain") << QStringLiteral("Окраска") << true;
        QTest::newRow("markup") << QStringLiteral("<b>Сталь</b> & \"цинк\" &amp;") << true;
        // Leading, doubled and trailing blanks survive in HTML because of the pre-wrap style, so
        // this text can be rewritten in place.
        QTest::newRow("spaces") << QStringLiteral("  два  пробела ") << true;
        // The character takes two UTF-16 units, so positions counted in characters instead of
        // units would go wrong here.
        QTest::newRow("outside the BMP") << QStringLiteral("знак \U0001F600") << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("no-break space") << QString(QStringLiteral("a")) + QChar(0xA0) + QStringLiteral("b") << false;
        QTest::newRow("line separator") << QString(QStringLiteral("a")) + QChar(QChar::LineSeparator) << false;
        QTest::newRow("newline") << QStringLiteral("a\nb") << false;
    }
    void lines_and_rewrite_in_place()
    {
        QFETCH(QString, cover);
        QFETCH(bool, in_place);
        const QVector<stroka_itogov> stari = stroki_itogov(primer(), itog_primera());
        const QString html_stari = html_iz_strok(stari);
        // Both ways of producing the HTML must agree, or the comparisons below would measure
        // against the wrong text.
        QCOMPARE(html_stari, html_itogov(primer(), itog_primera()));
        stranica_rezultatov v = primer();
        v.tolshina_text = QStringLiteral("41.7");
        v.pokritie_text = cover;
        aksessuary_itog r = itog_primera();
        r.klipsi = 1200;
        const QVector<stroka_itogov> novye = stroki_itogov(v, r);
        const QString html_novye = html_iz_strok(novye);
        QCOMPARE(html_novye, html_itogov(v, r));

        QTextEdit pane;
        pane.setHtml(html_stari);
        // Block n of the pane must be line n of the summary; the rewrite can only find its
        // paragraphs if this holds.
        QCOMPARE(pane.document()->blockCount(), stari.size());
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.text(), stari[b.blockNumber()].text);
            // The first fragment stands for the whole line. Any weight above normal counts as
            // bold, and headings use 600.
            QCOMPARE(b.begin().fragment().charFormat().fontWeight() > QFont::Normal,
                     stari[b.blockNumber()].zhirnaya);
        }

        QTextEdit fresh;
        fresh.setHtml(html_novye);
        QCOMPARE(zamenit_stroki_itogov(&pane, stari, novye), in_place);
        if (in_place) {
            // A pane filled from scratch is the reference. Comparing the HTML of both covers
            // formats as well as text.
            QCOMPARE(pane.toHtml(), fresh.toHtml());
            QVERIFY(!pane.document()->isModified());
            // setHtml leaves no undo history, and the rewrite must not either, or a user could
            // undo the summary back to an older one.
            QVERIFY(!pane.document()->isUndoAvailable());
        } else {
            QCOMPARE(pane.toHtml(), QTextEdit(html_stari).toHtml());   // untouched
        }

        // Another number of paragraphs: layer lines appear and go between the lines the summaries share,
        // which stay as they were (their marks survive), and the pane still holds what the HTML gives.
        QVector<stroka_itogov> pokazany = in_place ? novye : stari;
        const ins_structure R1 = primer().sloi[0];
        const ins_structure pusto = primer().sloi[1];
        // The pane starts with one layer line and these sets bring it to 3, 0, 1, 2, 1 and 2. That
        // covers lines added, lines removed and all of them gone, with the named layer in
        // different positions.
        const ins_structure nabory[][3] = {{R1, R1, R1}, {pusto, pusto, pusto}, {pusto, R1, pusto},
                                           {R1, pusto, R1}, {pusto, pusto, R1}, {R1, R1, pusto}};
        for (const auto &nabor : nabory) {
            stranica_rezultatov w = primer();
            w.tolshina_text = QStringLiteral("52");
            for (int k = 0; k < 3; ++k)
                w.sloi[k] = nabor[k];
            const QVector<stroka_itogov> cel = stroki_itogov(w, r);
            const QString html_cel = html_iz_strok(cel);
            // A user state belongs to the block itself. Filling the pane anew would lose it, so
            // finding 5 and 6 afterwards proves that the first and last paragraphs were kept and
            // at most edited.
            pane.document()->firstBlock().setUserState(5);
            pane.document()->lastBlock().setUserState(6);
            QVERIFY(zamenit_stroki_itogov(&pane, pokazany, cel));
            QTextEdit svezhiy;
            svezhiy.setHtml(html_cel);
            QCOMPARE(pane.document()->firstBlock().userState(), 5);
            QCOMPARE(pane.document()->lastBlock().userState(), 6);
            // toHtml writes out any user state other than -1, so the marks must be cleared before
            // the comparison with the fresh pane.
            pane.document()->firstBlock().setUserState(-1);
            pane.document()->lastBlock().setUserState(-1);
            QCOMPARE(pane.toHtml(), svezhiy.toHtml());
            QCOMPARE(pane.document()->blockCount(), cel.size());
            QVERIFY(!pane.document()->isModified());
            QVERIFY(!pane.document()->isUndoAvailable());
            QVERIFY(!pane.document()->isRedoAvailable());
            // Each round starts from the summary the previous one left in the pane.
            pokazany = cel;
        }

        // Lines to insert before the first one: the whole HTML is written instead.
        QVector<stroka_itogov> spered = pokazany;
        // The rewrite needs the first line to be shared by both summaries; a new one in front of
        // it makes it return false.
        spered.prepend({QStringLiteral("Новая первая строка"), false});
        QVERIFY(!zamenit_stroki_itogov(&pane, pokazany, spered));
    }
};

QTEST_MAIN(tst_summary)
#include "tst_summary.moc"
