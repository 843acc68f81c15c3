#ifndef CALC_TEKST_CHISLA_H
#define CALC_TEKST_CHISLA_H

// Figures as the fields, the summary and the report print them: plain decimal, '.' as the decimal point,
// never an exponent, never "-0", "inf" or "nan". Locale-free, so a Russian desktop prints the same.

#include <QString>

// The general format with 6 significant digits wherever that is plain decimal (0.0359, 23.1, 115, 999999,
// 0.0001); a value from 1e6 up with all its whole digits and the decimals it has, up to 15 significant digits
// (1234567, 1234567.3), and a value below 1e-4 in fixed notation with its 6 significant digits (0.0000123457);
// trailing zeros dropped. A value that is no finite number
// prints the invalid-data text: it comes from inputs no figure can be computed from.
QString tekst_chisla(double v);

// Significant digits of a figure that a user typed: every digit a number box can hold, so that the report
// prints the number the box holds, not one rounded to six digits (123456.7 m stays 123456.7 m).
constexpr int cifr_vvedennogo = 15;

// The same printer with `cifr` significant digits in place of 6: the general format wherever that is plain
// decimal, from 1e6 up every whole digit as above, below 1e-4 fixed notation with `cifr` significant digits.
QString tekst_chisla(double v, int cifr);

// The figure followed by its unit ("33.7 м2"); a value that is no finite number gives the invalid-data
// text alone, since a unit follows a number only.
QString tekst_chisla(double v, const QString &edinica);

// A text the program wrote for a figure followed by the unit when it holds a number ("23.1 мм"), alone
// when it is one of the texts shown instead of a number (">300, расчет невозможен").
QString tekst_s_edinicey(const QString &tekst, const QString &edinica);

#endif
