#pragma once
// Linear interpolation in tables and in unsorted samples.
//
// Tables are row-major arrays of doubles; row r starts at r * stride. A table is ascending when its last row's x is
// above its first row's x, else descending. Where an interval has two equal xs and different ys no slope exists, and
// the result is +1e100 for x of 0 or more, else -1e100 (No_Result_Value of base/rounding.h).

/// The y at x in the table of rows rows: the interval is found from the first row on; without extrapolate an x more
/// than 0.00001 beyond either end gives that end's y, with it the end intervals are continued. Two ys closer than
/// 0.00001 give the first of them. A single row gives its y; no rows give 0.
double Interpolate_in_Table(const double* table, int rows, int stride, double x, int x_column, int y_column,
                            int extrapolate);

/// The value at (row coordinate, column coordinate) in a two-way table: row 0 holds the column coordinates in
/// positions 1 to columns (position 0 is not read); rows 1 to rows hold the row coordinate in position 0 and the
/// values in positions 1 to columns; the stride is columns + 1. Each column is interpolated along the rows, then the
/// two results along the column coordinate, with the rules of Interpolate_in_Table.
double Interpolate_in_Table_2D(const double* table, int rows, int columns, double row_coordinate,
                               double column_coordinate, int extrapolate);

/// The y at x over n samples in any order: sorted by x (equal xs at 4 decimals keep their input order), the first
/// interval that holds x, else the first interval below the first x and the last above the last x (extrapolation).
/// 0 for n below 1, ys[0] for n = 1.
double Interpolate_Sorted_Samples(int n, const double* xs, const double* ys, double x);
