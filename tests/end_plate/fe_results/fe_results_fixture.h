#pragma once
// A small FE result block for the tests of the result pictures, tables and envelopes: a regular mesh of square
// elements whose values the tests set, and a capture of what is written to the list.

#include "end_plate/fe_results/fe_result_access.h"
#include "report/text/list_capture.h"

#include <memory>
#include <string>

namespace fe_results_test {

/// nx × ny elements of w cm, node k = row (nx + 1) + column, element corners counter-clockwise from the top left;
/// `combinations` value blocks, every value record "present" and zero; bolts at (w, w), (2w, w), ...
END_PLATE_FE_RESULTS Make_Results(int nx, int ny, double w, int combinations, int bolts);

/// Sets value `number` of every node record of combination c.
void Set_All_Nodes(END_PLATE_FE_RESULTS& r, int c, int number, double value);

/// A heap end plate (it holds 200 bolts) of b × l mm without bolts, profile or cut-out, results at the nodes.
std::unique_ptr<END_PLATE> Make_Plate(double b, double l);

/// How often the text occurs in the list.
int Count_of(const std::string& list, const std::string& text);

/// The value of corner k of the first " 74" cell record, or -999 when there is none.
double First_Cell_Value(const std::string& list, int corner);

} // namespace fe_results_test
