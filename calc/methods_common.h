#ifndef CALC_METHODS_COMMON_H
#define CALC_METHODS_COMMON_H

// What one of the surface-temperature, cooling, freezing and condensation methods computes before the frame
// rounds it and writes its text (itog_metoda of calc/solver.h takes the three fields as they are).
struct tolshina_rascheta
{
    double result = 0;          // unrounded thickness, m; 0 where no insulation is needed
    bool predel = false;        // no thickness reaches the requirement: the result shows ">300"
    bool dannye_verny = true;   // false: the inputs cannot give a thickness ("неверные исходные данные")
};

#endif
