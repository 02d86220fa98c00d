#pragma once
// Which vector unit the blend's row kernels use. The fastest one the processor has is chosen
// once at start; tests switch between them to check that each gives the same bytes.
#include <vector>

enum class TBlendUnit { Scalar, Sse2, Avx2 };

// The units this build and this processor can run, slowest first.
std::vector<TBlendUnit> availableBlendUnits();
TBlendUnit blendUnit();
// Ignored for a unit that is not available.
void setBlendUnit(TBlendUnit unit);
const char* blendUnitName(TBlendUnit unit);
