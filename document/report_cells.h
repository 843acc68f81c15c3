#ifndef REPORT_REPORT_CELLS_H
#define REPORT_REPORT_CELLS_H

#include <QVariant>
#include <QVector>

#include "report/report_tables.h"

class word_object;

// The four cell steps of the report on a table object of the word processor, and the two tables
// written with them. Rows and columns count from 1. Each step tells whether every call succeeded.

// Cell write: appends the value (text, or a floating-point number) to the cell; returns the cell
// object for a shading that follows, nullptr when a call failed.
word_object *zapis_yacheyki(word_object *tablica, int stroka, int stolbec, const QVariant &znachenie);
// Cell shading: the word processor's 20 % grey on the cell just written.
bool zalivka_yacheyki(word_object *yacheyka);
// Cell merge: cells a and b of one row become one.
bool obedinenie_yacheek(word_object *tablica, int stroka, int a, int b);
// Bold cell: text written into the cell afterwards is bold.
bool jirnaya_yacheyka(word_object *tablica, int stroka, int stolbec);

// Input-data table: label and value per row; the value cells of rows 1, 3, 5, ... shaded.
bool zapolnit_tablicu_ishodnih(word_object *tablica, const QVector<stroka_ishodnih> &stroki);
// Results table: merges and bold as each row asks, then its values cell by cell.
bool zapolnit_tablicu_rezultatov(word_object *tablica, const QVector<stroka_rezultatov> &stroki);

#endif
