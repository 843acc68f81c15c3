#include "calc/conductivity_data.h"

// Base conductivity of the Corvana product lines at 0 °C, W/(m*°C), from the manufacturer's catalog data.
const teploprovodnost_linii teploprovodnost_liniy[] = {
    {"Corvana R1", 0.0320000},
    {"Corvana R2", 0.0338824},
    {"Corvana R3", 0.0357647},
    {"Corvana R4", 0.0310588},
    {"Corvana R5", 0.0338824},
    {"Corvana L1", 0.0320000},
    {"Corvana L1/SA", 0.0320000},
    {"Corvana L4", 0.0310588},
    {"Corvana L4 SA", 0.0310588},
    {"Corvana L3", 0.0357647},
    {"Corvana L3 SA", 0.0357647},
    {"Corvana L3 VSA", 0.0357647},
};

const int teploprovodnost_liniy_count = sizeof(teploprovodnost_liniy) / sizeof(teploprovodnost_liniy[0]);
