#include "calc/conductivity.h"
#include "calc/conductivity_data.h"

#include <cmath>

double bazovaya_teploprovodnost(const QString &ins_name, bool *izvestna)
{
    if (izvestna)
        *izvestna = true;
    // Before the layer selection has named a line the first line stands in.
    if (ins_name.isEmpty())
        return teploprovodnost_liniy[0].lambda_0;
    for (int i = 0; i < teploprovodnost_liniy_count; ++i) {
        if (ins_name == QString::fromUtf8(teploprovodnost_liniy[i].ins_name))
            return teploprovodnost_liniy[i].lambda_0;
    }
    if (izvestna)
        *izvestna = false;
    return 0;
}

double teploprovodnost_izolyacii(const QString &ins_name, double t_m)
{
    bool izvestna = false;
    const double lambda_0 = bazovaya_teploprovodnost(ins_name, &izvestna);
    if (!izvestna)
        return 0;
    const double lambda = lambda_0 * (1 + 0.0025 * t_m);
    // No tolerance: 0.032 * 1.125 lies just above 0.036 in double and goes up to 0.0361.
    return std::ceil(lambda * 10000) / 10000;
}
