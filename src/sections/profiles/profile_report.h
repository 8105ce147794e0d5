#pragma once
// The description of a member profile in an output list: source and name, dimensions with the rolled or welded
// details, optionally the section values and the steel grade. The short form writes the dimensions on one line
// and at most six values a line; the long form names every quantity.

#include "sections/profiles/steel_profile.h"

#include <cstdio>

/// Bits of the flags of Write_Profile_Report.
enum PROFILE_REPORT_FLAG : int
{
    Profile_Report_Steel = 0x1,         ///< append the steel grade text
    Profile_Report_Steel_Details = 0x6, ///< handed on to the steel grade text
};

/// Runs Check_Profile when values are asked (with the plastic moduli) and for editor sections. Null: nothing.
void Write_Profile_Report(STEEL_PROFILE* profile, std::FILE* file, int long_form, int with_values, int flags);

/// The node and plate-line tables of a thin-walled editor section; nothing without a file, nodes or lines.
void Write_Editor_Profile_Tables(const PROFILE_NODE* nodes, int node_count, const PROFILE_LINE* lines, int line_count,
                                 std::FILE* file);
