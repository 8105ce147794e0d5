#pragma once
// The question asked once per run before a list with more than 10 combinations in full detail is printed or
// previewed: such a list takes long and runs to many pages.

/// 1 until the question has been asked in this run.
extern int Ask_Before_Printing_Many;

/// Asks when the print options print every combination in full (neither tabular nor only the governing one) and
/// there are more than 10 combinations; the question is then not asked again in this run. 1 go on, 0 break.
int Confirm_Print_of_Many_Combinations();
