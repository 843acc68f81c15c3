#pragma once

// The climate values the default-table tests and the window's give the settlement.

namespace {

// Climate values the tests give the settlement, distinct from every fixed default.
const double t31_5 = -26;
const double t41_5 = -15.6;
const double t51_14 = -3.1;

} // namespace
