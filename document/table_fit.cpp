/*
 * Measures the longest word and the longest line of each column in twips, then shares out the
 * table's width in one of three ways: whole lines with the widest column taking the difference,
 * words plus a share of the room left, or words scaled down. The column with the longest line,
 * glavniy, takes up spare room and rounding, so the widths add up exactly.
 */
#include "document/table_fit.h"

#include "document/font_widths.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Characters a line may break at. A no-break space is no such place.
bool razryv(QChar c)
{
    return c == QChar(' ') || c == QChar('\t') || c == QChar('\n');
}

struct potrebnost
{
    int slovo = 0;    // longest unbreakable word with padding and border
    int stroka = 0;   // longest line with padding and border, never below slovo
};

potrebnost potrebnost_stolbca(const QVector<tekst_yacheyki> &stolbec, double razmer_pt)
{
    double slovo = 0, stroka = 0;
    for (const tekst_yacheyki &y : stolbec) {
        const QStringList stroki = y.tekst.split(QChar('\n'));
        for (const QString &s : stroki) {
            stroka = std::max(stroka, shirina_teksta(s, razmer_pt, y.jirniy));
            int nachalo = 0;
            // Runs one step past the last character, so that the final word, which no break
            // follows, is measured too.
            for (int i = 0; i <= s.size(); ++i) {
                if (i < s.size() && !razryv(s.at(i)))
                    continue;
                slovo = std::max(slovo, shirina_teksta(s.mid(nachalo, i - nachalo), razmer_pt, y.jirniy));
                nachalo = i + 1;
            }
        }
    }
    potrebnost p;
    const int pole = 2 * otstup_yacheyki + granica_yacheyki;
    // Rounded up before the padding is added: a word of 500.2 twips needs 501 + 2 * 108 + 10 =
    // 727.
    p.slovo = int(std::ceil(slovo)) + pole;
    p.stroka = std::max(p.slovo, int(std::ceil(stroka)) + pole);
    return p;
}

// Shares `ostatok` twips in proportion to the weights; the rounding remainder goes to column `glavniy`.
void razdelit(QVector<int> &w, const QVector<long long> &vesa, long long ostatok, int glavniy)
{
    long long vsego = 0;
    for (long long v : vesa)
        vsego += v;
    long long rozdano = 0;
    for (int c = 0; c < w.size(); ++c) {
        // Shares round down: 100 twips over three equal weights give 33 each, and the 1 left over
        // goes to glavniy.
        const long long dolya = vsego > 0 ? ostatok * vesa.at(c) / vsego : 0;
        w[c] += int(dolya);
        rozdano += dolya;
    }
    w[glavniy] += int(ostatok - rozdano);
}

} // namespace

QVector<int> shirini_stolbcov(const QVector<QVector<tekst_yacheyki>> &stolbci, double razmer_pt, int shirina)
{
    const int n = stolbci.size();
    if (n == 0)
        return {};
    QVector<potrebnost> p;
    for (const QVector<tekst_yacheyki> &stolbec : stolbci)
        p.append(potrebnost_stolbca(stolbec, razmer_pt));

    int glavniy = 0;
    long long slova = 0, stroki = 0;
    for (int c = 0; c < n; ++c) {
        if (p.at(c).stroka > p.at(glavniy).stroka)
            glavniy = c;
        slova += p.at(c).slovo;
        stroki += p.at(c).stroka;
    }

    QVector<int> w(n);
    for (int c = 0; c < n; ++c)
        w[c] = p.at(c).stroka;
    const long long drugie = stroki - p.at(glavniy).stroka;
    // With lines of 3000 and 8000 and a width of 9000, the second column gets 6000, provided its
    // longest word needs no more.
    if (stroki <= shirina || shirina - drugie >= p.at(glavniy).slovo) {
        // Whole lines everywhere but, at most, in the widest column.
        w[glavniy] = int(shirina - drugie);
        return w;
    }
    QVector<long long> vesa(n);
    if (slova <= shirina) {
        for (int c = 0; c < n; ++c) {
            w[c] = p.at(c).slovo;
            vesa[c] = p.at(c).stroka - p.at(c).slovo;
        }
        razdelit(w, vesa, shirina - slova, glavniy);
        return w;
    }
    for (int c = 0; c < n; ++c) {
        w[c] = 0;
        vesa[c] = p.at(c).slovo;
    }
    // A negative width counts as zero, so no column gets a negative share.
    razdelit(w, vesa, std::max(shirina, 0), glavniy);
    return w;
}
