#pragma once
// The dimension texts of the profile report and the small rules they share with it. Internal to profile_report.cpp
// and profile_dimension_texts.cpp.

#include "report/text/verdict_marks.h"
#include "sections/profiles/steel_profile.h"

#include <cmath>
#include <cstdio>

namespace profile_report_detail {

inline constexpr double Shown_Corner = 0.1;   ///< mm: smaller radii and throats are not written
inline constexpr double Equal_Length = 0.001; ///< mm

inline bool Is_I_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

inline bool Equal(double a, double b)
{
    return std::fabs(a - b) < Equal_Length;
}

inline bool Shown(double value)
{
    return value > Shown_Corner;
}

/// "warm" or "kalt", as the section was formed.
inline const char* Forming(const STEEL_PROFILE& p)
{
    return p.hot_formed != 0 ? "warm" : "kalt";
}

inline const char* P()
{
    return OLI_Line_Prefix;
}

/// Short dimension text; true when the steel text continues the line (flat bar without values).
bool Write_Short_Dimensions(std::FILE* f, const STEEL_PROFILE& p, int with_values, int flags);
/// The dimensions of the long form, a line each.
void Write_Long_Dimensions(std::FILE* f, const STEEL_PROFILE& p);
/// "gewalztes Profil, Ausrundungsradien ..." or "geschweißtes Profil ..." of the long form.
void Write_Rolled_or_Welded_Line(std::FILE* f, const STEEL_PROFILE& p);

} // namespace profile_report_detail
