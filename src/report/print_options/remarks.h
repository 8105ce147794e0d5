#pragma once
// The preliminary remarks of the print options: their line wrapping on the print-control sheet and their text at
// the head of the output list.

#include <cstdio>
#include <string>

/// Remarks lines longer than this are broken at their last blank within it.
inline constexpr std::size_t OLI_REMARKS_LINE_LIMIT = 110;
/// A remark of this many characters or fewer entered in the editor is dropped.
inline constexpr std::size_t OLI_REMARKS_MINIMUM = 4;

/// Breaks every line that ends at a line break and is longer than 110 characters at its last blank within the
/// first 110 (the rest is measured again); a line without such a blank stays whole, and so does the text after the
/// last line break. Returns the number of line breaks in the result.
int Wrap_OLI_Remarks(std::string& remarks);

/// "Vorbemerkungen" in bold, the text wrapped to the comment width, and 0.3 cm of space; nothing for no text.
void Write_OLI_Remarks(std::FILE* file, const char* text);

/// The largest accepted excess of the verdict that the print-control sheet allows, per cent.
inline constexpr double TOLERANCE_MAX_PERCENT = 10.0;
/// Change callback of the tolerance field: 0 to 10 %.
double* Clamp_Result_Tolerance(double* value);
