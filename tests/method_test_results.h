#pragma once

// What the method tests share to read a method's result as the frame shows it.

#include "calc/methods_common.h"
#include "calc/solver.h"

#include <QString>

namespace method_test {

// What the frame shows and hands over for a method's unrounded result.
inline itog_tolshiny itog(const tolshina_rascheta &t)
{
    return itog_metoda(t.result, t.dannye_verny, t.predel);
}

inline QString tekst(const tolshina_rascheta &t)
{
    return itog(t).tekst;
}

inline const QString bolee_300 = QString::fromUtf8(tekst_bolee_300);
inline const QString neverno = QString::fromUtf8(tekst_neverniye_dannye);

} // namespace method_test
