#pragma once
// Minimum and maximum scans that remember their result.
//
// Each scan walks the values once from index 0 with strict comparisons, so the first of equal extremes wins, and
// fills the whole of Last_Extremes: before the walk the indices are -1, the largest -1e100 and the smallest +1e100.

/// The result of the last scan.
struct LAST_EXTREMES
{
    double largest = -1e100;
    double smallest = 1e100;
    int largest_index = -1;
    int smallest_index = -1;
};

/// The result of the last of the four scans.
LAST_EXTREMES Get_Last_Extremes();

/// The largest value; -1e100 for n below 1.
double Find_Max_Value(int n, const double* values);
/// The smallest value; +1e100 for n below 1.
double Find_Min_Value(int n, const double* values);
/// The index of the largest value; -1 for n below 1.
int Find_Max_Index(int n, const double* values);
/// The index of the smallest value; -1 for n below 1.
int Find_Min_Index(int n, const double* values);
