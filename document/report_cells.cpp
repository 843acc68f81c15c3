/*
 * Fills the report's two tables by calling named members on word_object wrappers, where a null
 * object or an invalid QVariant means failure. The steps accept a null table and pass the failure
 * on, and both fill loops stop at the first step that fails, leaving the cells written so far in
 * place.
 */
#include "document/report_cells.h"

#include "document/word_automation.h"

word_object *zapis_yacheyki(word_object *tablica, int stroka, int stolbec, const QVariant &znachenie)
{
    word_object *cell = tablica ? tablica->querySubObject("Cell(Row, Column)", stroka, stolbec) : nullptr;
    word_object *range = cell ? cell->querySubObject("Range()") : nullptr;
    // A refused call gives an invalid QVariant, so isValid() is the test for success.
    if (!range || !range->dynamicCall("InsertAfter(Text)", znachenie).isValid())
        return nullptr;
    return cell;
}

bool zalivka_yacheyki(word_object *yacheyka)
{
    // The colour name sent below becomes the fill CCCCCC in colour_fill.
    word_object *shading = yacheyka ? yacheyka->querySubObject("Shading") : nullptr;
    return shading
           && shading->dynamicCall("SetBackgroundPatternColor(WdColor)", QStringLiteral("wdColorGray20")).isValid();
}

bool obedinenie_yacheek(word_object *tablica, int stroka, int a, int b)
{
    word_object *first = tablica ? tablica->querySubObject("Cell(Row, Column)", stroka, a) : nullptr;
    word_object *second = tablica ? tablica->querySubObject("Cell(Row, Column)", stroka, b) : nullptr;
    return first && second && first->dynamicCall("Merge(LPDISPATCH)", second->asVariant()).isValid();
}

bool jirnaya_yacheyka(word_object *tablica, int stroka, int stolbec)
{
    word_object *cell = tablica ? tablica->querySubObject("Cell(Row, Column)", stroka, stolbec) : nullptr;
    word_object *range = cell ? cell->querySubObject("Range") : nullptr;
    return range && range->dynamicCall("SetBold(int)", true).isValid();
}

bool zapolnit_tablicu_ishodnih(word_object *tablica, const QVector<stroka_ishodnih> &stroki)
{
    int stroka = 1;
    bool zalivka = true;
    for (const stroka_ishodnih &s : stroki) {
        if (!zapis_yacheyki(tablica, stroka, 1, s.podpis))
            return false;
        word_object *value_cell = zapis_yacheyki(tablica, stroka, 2, s.znachenie);
        if (!value_cell)
            return false;
        if (zalivka && !zalivka_yacheyki(value_cell))
            return false;
        ++stroka;
        zalivka = !zalivka;
    }
    return true;
}

bool zapolnit_tablicu_rezultatov(word_object *tablica, const QVector<stroka_rezultatov> &stroki)
{
    for (const stroka_rezultatov &s : stroki) {
        // The merge has to come first because it renumbers the row: once cells 1 and 2 are one,
        // column 2 is the former third cell, and the bold and value steps below count columns that
        // way.
        if (s.obedinit && !obedinenie_yacheek(tablica, s.nomer, 1, 2))
            return false;
        if (s.jirniy && (!jirnaya_yacheyka(tablica, s.nomer, 1) || !jirnaya_yacheyka(tablica, s.nomer, 2)))
            return false;
        for (int c = 0; c < s.yacheyki.size(); ++c)
            if (!zapis_yacheyki(tablica, s.nomer, c + 1, s.yacheyki.at(c)))
                return false;
    }
    return true;
}
