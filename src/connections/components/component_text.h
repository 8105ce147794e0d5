#pragma once
// Small helpers that the report texts of the joint components share: the indented block of a derivation and the
// unit factors of the printed values.

#include "report/text/paragraph_writer.h"

#include <cstdio>

namespace components_detail {

/// Indent of a derivation below its heading (cm).
inline constexpr double Indent_Step = 0.3;
/// Printed units: N to kN, Nmm to kNm, mm² to cm².
inline constexpr double To_kN = 0.001;
inline constexpr double To_kNm = 1e-6;
inline constexpr double To_cm2 = 0.01;

/// Raises the left indent of the list by Indent_Step while it lives (when active) and puts back what was there.
class INDENTED_BLOCK : OLI_INDENT
{
  public:
    explicit INDENTED_BLOCK(bool active) : OLI_INDENT(Indent_Step, active) {}
};

/// True when a text of this detail level goes into the list.
inline bool Writes(std::FILE* list, int detail, int level)
{
    return list != nullptr && detail >= level;
}

} // namespace components_detail
