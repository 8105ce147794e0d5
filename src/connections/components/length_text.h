#pragma once
// The formula lines of the effective-length functions: each begins with the line prefix.

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cstdio>

namespace components_detail {

/// Writes prefix and text at detail 1 and above.
template <typename... ARGS>
void Write_Formula(std::FILE* list, int detail, const char* format, ARGS... values)
{
    if (list != nullptr && detail >= DETAIL_LINE) {
        Write_OLI_Text(list, format, OLI_Line_Prefix, values...);
    }
}

/// The label of a row case, chosen by the edition.
inline void Write_Case_Label(std::FILE* list, int detail, const char* edition_0, const char* edition_1, int edition)
{
    Write_Formula(list, detail, edition != 0 ? edition_1 : edition_0);
}

} // namespace components_detail
