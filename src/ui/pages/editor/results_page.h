#pragma once
// The results tab: the utilisation of every load combination with its bar, the groups of checks below each
// combination, the total and the warning line when the joint does not hold. Drawn entirely from the result part of
// the record, as the last calculation left it.

#include "ui/toolkit/view_area.h"

#include <string>

struct END_PLATE;

/// More combinations than this are listed by their totals alone, in the lighter style.
inline constexpr int Results_Rows_Detail_Limit = 10000;

/// Set by the button of the governing (or first failed) combination, consumed by the next build of the tab.
extern VALUE_WORD Show_Governing_Request;

/// A utilisation as the tab shows it, in whole percent; above 1 rounded up, so that 1.004 reads "101%", never "100%".
std::string Utilisation_Percent(double utilisation);

/// The combination (from 1) of the largest utilisation of the last run, the load increase included; 0 when no
/// combination was calculated.
int Governing_Combination(const END_PLATE& record);

/// The utilisation shown at the top: the smaller of the check and the load-increase maximum, or the larger one when
/// the smaller is available (above -0.1).
double Headline_Utilisation(const END_PLATE& record);

/// 1 when the judgement of the joint's findings (end_plate/report/joint_findings.h), the list's verdict, is
/// "Tragfähigkeit nicht gewährleistet": a failed or impossible check, a maximum above 1 + tolerance, unusable
/// results, an unreadable annex or bolts that cannot be fitted.
int Joint_Not_Assured(const END_PLATE& record);

/// Fills the view area with the results of the record (in any units; only utilisations are read).
void Build_Results_Page(const END_PLATE& record, int area);
