#include "catalog/conductivity.h"

#include "catalog/catalog.h"

#include <cmath>

namespace {

// The catalog record of a line; before the layer selection has named a line the first line stands in.
const catalog::catalog_line *liniya(const QString &ins_name)
{
    return ins_name.isEmpty() ? &catalog::catalog_lines[0] : catalog::line_by_name(ins_name);
}

} // namespace

double bazovaya_teploprovodnost(const QString &ins_name, bool *izvestna)
{
    const catalog::catalog_line *line = liniya(ins_name);
    if (izvestna)
        *izvestna = line != nullptr;
    return line ? line->lambda_0 : 0;
}

double teploprovodnost_izolyacii(const QString &ins_name, double t_m)
{
    const catalog::catalog_line *line = liniya(ins_name);
    if (!line)
        return 0;
    const double lambda = line->lambda_0 * (1 + line->lambda_k * t_m);
    // No tolerance: 0.032 * 1.125 lies just above 0.036 in double and goes up to 0.0361.
    return std::ceil(lambda * 10000) / 10000;
}
