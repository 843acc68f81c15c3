#ifndef CALC_CONDUCTIVITY_DATA_H
#define CALC_CONDUCTIVITY_DATA_H

struct teploprovodnost_linii
{
    const char *ins_name;  // product line name as the catalog spells it (UTF-8)
    double lambda_0;       // W/(m*°C) at 0 °C
};

extern const teploprovodnost_linii teploprovodnost_liniy[];
extern const int teploprovodnost_liniy_count;

#endif
