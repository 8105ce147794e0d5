#pragma once
// Sorting of double and integer arrays, directly or through an index array, and exchanging values.
//
// Doubles closer than 0.00001 count as equal: their order after a sort is not defined. The sorts order by the exact
// values (NaNs last), which is one of the orders the tolerance allows and, unlike the tolerance comparison, a strict
// weak order that a sort can rely on. Equal values keep their input order, so every result is reproducible.
//
// An index array holds the positions 0 to n - 1 of a value array; sorting reorders the index and leaves the values.
// All sorts accept n below 1 and do nothing then.

/// Fills index with 0 to n - 1 and sorts it by the values ascending.
void Sort_Index_Ascending(const double* values, int* index, int n);

/// Fills index with 0 to n - 1 and sorts it by the values, ascending when the flag is non-zero, else descending.
void Sort_Index_by_Doubles(int n, const double* values, int* index, int ascending);
void Sort_Index_by_Ints(int n, const int* values, int* index, int ascending);

/// Sorts the doubles themselves.
void Sort_Doubles(int n, double* values, int ascending);

/// Sorts the doubles, then keeps the first and each value whose difference to its sorted predecessor is not 0 at the
/// decimals (Round_to_Decimals), packed to the front; returns their count (0 for n below 1). With the ascending
/// values 1.0, 1.4, 1.8 and 0 decimals only 1.0 stays: each value is compared with its predecessor, not with the
/// last value kept.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);

/// Sorts the keys and moves each companion with its key. With tie_flag above 0, runs of neighbouring keys that are
/// equal at the decimals are ordered by their companions ascending.
void Sort_Pairs_by_Key(int n, double* keys, int ascending, double* companions, int tie_flag, int decimals);

/// The index of the first largest value (want_largest non-zero) or of the first smallest; 0 for n below 2.
int Find_Extreme_Index(int n, const double* values, int want_largest);

void Swap_Double_Values(double* a, double* b);
void Swap_Float_Values(float* a, float* b);

/// The tolerance comparison of the data model: 0 when a and b differ by less than 0.00001, else -1 or 1. For checks
/// and searches, never as a sort's ordering.
int Compare_Doubles_with_Tolerance(double a, double b);
