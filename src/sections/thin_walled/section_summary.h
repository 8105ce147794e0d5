#pragma once
// The section values of the outline model: the caller-given values are saved before an analysis writes
// anything, applied to a copy of the computed values (the summary input), and the summary of the whole section
// is then copied into VIRE_SECTION_VALUES.

#include "sections/thin_walled/result_values.h"
#include "sections/thin_walled/section_values.h"

/// The caller-given values saved by the last analysis.
extern VIRE_GIVEN_VALUES VIRE_Given_Values;
/// The section values block with the given values applied; while results are stored into the current section
/// the stress-factor steps read the section's values from it.
extern VIRE_PART_VALUES VIRE_Summary_Input;
/// True while results are stored into the current section: the stress factors then read VIRE_Summary_Input.
extern bool VIRE_Reading_Summary_Input;
/// The summary of the whole section from the last analysis.
extern VIRE_SUMMARY_BLOCK VIRE_Summary_Block;

/// Copies the caller-settable values of the section values into VIRE_Given_Values.
void Save_VIRE_Given_Values();
/// Fills the section values from the summary with the caller-given values; the last step of the outline
/// model. Returns the result of the summary fill (0 when there was nothing to fill from).
int Store_VIRE_Summary_in_Section_Values();
