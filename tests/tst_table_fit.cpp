/*
 * Checks the text measuring and column fitting behind the report tables with data-driven cases.
 * One pair of slots compares shirina_teksta with widths worked out from font units, and the next
 * feeds shirini_stolbcov columns of cells at a given size and total width and compares whole-twip
 * results. The last test combines the two, measuring a few real labels to predict the columns of a
 * results table. The expected column widths rest on the glyph widths, so a change in measuring
 * shows up in both halves.
 */
#include <QtTest>

#include "document/font_widths.h"
#include "document/table_fit.h"

// Report tables fitted to their contents: the width of a text in the report's font, and the column widths
// from the texts of each column.

using stolbci_t = QVector<QVector<tekst_yacheyki>>;
// QTest::addColumn and QFETCH pass values by meta-type, so the nested vector has to be declared as
// one. The macro specialises a Qt template and must stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(stolbci_t)

namespace {

// Builds a column of a single cell that is not bold; the inner braces make the cell, the outer
// ones the vector.
QVector<tekst_yacheyki> obychniy(const QString &tekst)
{
    return {{tekst, false}};
}

} // namespace

class tst_table_fit : public QObject
{
    Q_OBJECT

private slots:
    // Arial's published advance widths: digits 0.556 em (1139/2048), space 0.278 em, "W" 0.944 em, "b"
    // 0.556 em and bold "b" 0.611 em, "ш" 0.802 em, "²" 0.333 em; a twip is 1/20 pt.
    void text_width_in_arial_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("razmer_pt");
        QTest::addColumn<bool>("jirniy");
        QTest::addColumn<double>("twips");
        // 12 pt is 240 twips per em, so ten digits give 10 × 1139 / 2048 × 240 ≈ 1334.77.
        QTest::newRow("ten digits at 12 pt") << QStringLiteral("0123456789") << 12.0 << false << 10 * 1139 / 2048.0 * 240;
        QTest::newRow("space at 10 pt") << QStringLiteral(" ") << 10.0 << false << 569 / 2048.0 * 200;
        QTest::newRow("W at 10 pt") << QStringLiteral("W") << 10.0 << false << 1933 / 2048.0 * 200;
        QTest::newRow("b regular") << QStringLiteral("b") << 10.0 << false << 1139 / 2048.0 * 200;
        QTest::newRow("b bold is wider") << QStringLiteral("b") << 10.0 << true << 1251 / 2048.0 * 200;
        QTest::newRow("Cyrillic ш") << QStringLiteral("ш") << 10.0 << false << 1643 / 2048.0 * 200;
        QTest::newRow("superscript two") << QStringLiteral("²") << 10.0 << false << 682 / 2048.0 * 200;
        // A sign without a known width falls back to a full em: 10 pt × 20 = 200 twips.
        QTest::newRow("unknown sign counts one em") << QStringLiteral("⩾") << 10.0 << false << 200.0;
        // QString holds this character as a surrogate pair of two units; counting units instead of
        // characters would give 400.
        QTest::newRow("character outside the plane counts once") << QString::fromUtf8("\xF0\x9F\x98\x80") << 10.0 << false << 200.0;
        QTest::newRow("empty") << QString() << 10.0 << false << 0.0;
    }

    void text_width_in_arial()
    {
        QFETCH(QString, tekst);
        QFETCH(double, razmer_pt);
        QFETCH(bool, jirniy);
        QFETCH(double, twips);
        // The tolerance is far below a twip, so the width must come back unrounded; rounding up to
        // whole twips belongs to the column fitting.
        QVERIFY2(qAbs(shirina_teksta(tekst, razmer_pt, jirniy) - twips) < 1e-9,
                 qPrintable(QString::number(shirina_teksta(tekst, razmer_pt, jirniy))));
    }

    // Digits are 111.23 twips at 10 pt and a space 55.57; a column adds 2 × 108 twips of padding and 10 of
    // border: "1234" needs 671, "12345678" 1116, "12345678 12345678" on one line 2062.
    void column_widths_data()
    {
        QTest::addColumn<stolbci_t>("stolbci");
        QTest::addColumn<double>("razmer_pt");
        QTest::addColumn<int>("shirina");
        QTest::addColumn<QVector<int>>("shirini");

        const QString dva_slova = QStringLiteral("12345678 12345678");
        // The lines need 671 + 2062 = 2733 of 5000, and the 2267 left over all go to the wider
        // column: 2062 + 2267 = 4329.
        QTest::newRow("lines fit: each its line, the rest to the widest")
            << stolbci_t{obychniy(QStringLiteral("1234")), obychniy(dva_slova)} << 10.0 << 5000 << QVector<int>{671, 4329};
        QTest::newRow("the widest column is the one that needs the most, wherever it stands")
            << stolbci_t{obychniy(dva_slova), obychniy(QStringLiteral("1234"))} << 10.0 << 5000 << QVector<int>{4329, 671};
        // 2733 exceeds 2000, but 671 plus the longest word of the other column, 1116, fits; that
        // column gets 2000 - 671 = 1329 and wraps at its space.
        QTest::newRow("lines do not fit: the widest column wraps, the other keeps its line")
            << stolbci_t{obychniy(QStringLiteral("1234")), obychniy(dva_slova)} << 10.0 << 2000 << QVector<int>{671, 1329};
        // "1234 1234 1234" needs 1672 on one line: with 1116 for "12345678" only words fit; the 213 twips
        // left are shared 1001 : 946, what each column still lacks for its line.
        QTest::newRow("only words fit: the room left shared by what each lacks")
            << stolbci_t{obychniy(QStringLiteral("1234 1234 1234")), obychniy(dva_slova)} << 10.0 << 2000
            << QVector<int>{780, 1220};
        // The words need 671 + 1116 = 1787, so both shrink in proportion: 671 × 1000 / 1787 ≈ 375,
        // and 625 completes the total.
        QTest::newRow("even words do not fit: scaled down to the width")
            << stolbci_t{obychniy(QStringLiteral("1234")), obychniy(QStringLiteral("12345678"))} << 10.0 << 1000
            << QVector<int>{375, 625};
        QTest::newRow("a line break: the longest line counts, not the texts run together")
            << stolbci_t{obychniy(QStringLiteral("1\n12345678")), obychniy(QString(QStringLiteral("12 ")).repeated(20).trimmed())}
            << 10.0 << 3000 << QVector<int>{1116, 1884};
        // One word of 12 digits and two no-break spaces: 1672; with "12345678 ..." at 1116 neither fits.
        QTest::newRow("a no-break space joins the word")
            << stolbci_t{obychniy(QStringLiteral("1234\u00A01234\u00A01234")), obychniy(dva_slova + QStringLiteral(" 12345678"))}
            << 10.0 << 2500 << QVector<int>{1499, 1001};
        // Four bold "b" take 488.67 twips, rounded up to 489, plus 226 makes 715; the regular text
        // of the next row needs 671.
        QTest::newRow("bold text is measured bold")
            << stolbci_t{{{QStringLiteral("bbbb"), true}}, obychniy(dva_slova)} << 10.0 << 5000 << QVector<int>{715, 4285};
        QTest::newRow("the same text regular")
            << stolbci_t{obychniy(QStringLiteral("bbbb")), obychniy(dva_slova)} << 10.0 << 5000 << QVector<int>{671, 4329};
        // Glyphs double but padding and border do not: 890 + 226 = 1116, not 2 × 671.
        QTest::newRow("twice the font size") << stolbci_t{obychniy(QStringLiteral("1234")), obychniy(dva_slova)} << 20.0
                                             << 6000 << QVector<int>{1116, 4884};
        QTest::newRow("the longest text of a column counts")
            << stolbci_t{{{QStringLiteral("1"), false}, {QStringLiteral("1234"), false}, {QString(), false}}, obychniy(dva_slova)}
            << 10.0 << 5000 << QVector<int>{671, 4329};
        // With no text, 2 × 108 + 10 = 226 remains, and the other column takes 1000 - 226 = 774.
        QTest::newRow("an empty column keeps its padding")
            << stolbci_t{obychniy(QString()), obychniy(QStringLiteral("1234"))} << 10.0 << 1000 << QVector<int>{226, 774};
        QTest::newRow("one column takes the whole width") << stolbci_t{obychniy(QStringLiteral("1234"))} << 10.0 << 9000
                                                           << QVector<int>{9000};
        QTest::newRow("no columns") << stolbci_t{} << 10.0 << 9000 << QVector<int>{};
    }

    void column_widths()
    {
        QFETCH(stolbci_t, stolbci);
        QFETCH(double, razmer_pt);
        QFETCH(int, shirina);
        QFETCH(QVector<int>, shirini);
        const QVector<int> w = shirini_stolbcov(stolbci, razmer_pt, shirina);
        QCOMPARE(w, shirini);
        int summa = 0;
        for (int x : w)
            summa += x;
        // The widths must add up to the requested total exactly, whatever the rounding. With no
        // columns the sum is 0, not 9000, so the check is skipped.
        if (!w.isEmpty())
            QCOMPARE(summa, shirina);
    }

    // The results table of a report with three layers: the labels and quantities keep their lines whole, the
    // layer texts take the rest of the 10771 twips of the template's text width.
    void results_table_keeps_labels_whole()
    {
        // The three columns differ in length, 8, 4 and 4 cells, because a column is measured by
        // its own texts and needs no matching rows.
        const QVector<tekst_yacheyki> podpisi = {{QString(), false}, {QStringLiteral("Внутренний слой"), false},
                                                 {QStringLiteral("Средний слой"), false}, {QStringLiteral("Наружный слой"), false},
                                                 {QStringLiteral("Покрытие"), false}, {QStringLiteral("Клей Corvana"), false},
                                                 {QStringLiteral("Лента Corvana"), false}, {QStringLiteral("Клипсы"), false}};
        const QString sloy = QStringLiteral("Corvana R1 S-76 (30x76 мм)\nК-т сопротивления диффузии водяного пара μ ⩾ 4500");
        const QVector<tekst_yacheyki> teksti = {{QString(), false}, {sloy, false}, {sloy, false},
                                                {QStringLiteral("Склеивание: продольные швы, поперечные швы"), false}};
        const QVector<tekst_yacheyki> rashod = {{QStringLiteral("160 мм"), true}, {QStringLiteral("1"), false},
                                                {QStringLiteral("100 м.п."), false}, {QStringLiteral("2100 шт."), false}};
        const QVector<int> w = shirini_stolbcov({podpisi, teksti, rashod}, 10, 10771);
        QCOMPARE(w.size(), 3);
        // The expected width repeats the fitting rule: the longest line rounded up to a whole
        // twip, plus 216 of padding and 10 of border.
        QCOMPARE(w.at(0), int(std::ceil(shirina_teksta(QStringLiteral("Внутренний слой"), 10, false))) + 226);
        QCOMPARE(w.at(2), int(std::ceil(shirina_teksta(QStringLiteral("2100 шт."), 10, false))) + 226);
        QCOMPARE(w.at(0) + w.at(1) + w.at(2), 10771);
        // The second line of the layer text must fit unbroken inside the padding, so 216 is added
        // here without the border.
        QVERIFY(w.at(1) > shirina_teksta(QStringLiteral("К-т сопротивления диффузии водяного пара μ ⩾ 4500"), 10, false) + 216);
    }
};

// Runs under QCoreApplication, so the widths must be found without QFontMetrics, which needs a
// QGuiApplication.
QTEST_GUILESS_MAIN(tst_table_fit)
#include "tst_table_fit.moc"
