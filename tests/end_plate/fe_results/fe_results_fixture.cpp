/*
 * Builds finite element result blocks with known geometry for tests and reads figures back out of
 * the listing text. Make_Results fills the mesh, the bolt positions and the record flags, and
 * Set_All_Nodes then overwrites one value in a single combination. The two text helpers work on a
 * finished list string and share no state with the builders.
 */
#include "fe_results_fixture.h"

#include <cstdio>
#include <sstream>

namespace fe_results_test {

END_PLATE_FE_RESULTS Make_Results(int nx, int ny, double w, int combinations, int bolts)
{
    // The mesh size is set before the allocation, which gets it only through r.
    END_PLATE_FE_RESULTS r;
    r.Result_Mesh_X = nx;
    r.Result_Mesh_Y = ny;
    Alloc_Result_Arrays(r, combinations, bolts);
    for (int row = 0; row <= ny; ++row)
        for (int col = 0; col <= nx; ++col) {
            FE_NODE_RESULT& node = r.Node_Results[size_t(row * (nx + 1) + col)];
            node.X = col * w;
            node.Y = row * w;
            // Counts the elements that meet at the node: 1 at a mesh corner, 2 on an edge, 4
            // inside.
            node.Element_Count =
                (col > 0 && row > 0) + (col < nx && row > 0) + (col > 0 && row < ny) + (col < nx && row < ny);
        }
    for (int row = 0; row < ny; ++row)
        for (int col = 0; col < nx; ++col) {
            FE_ELEMENT_RESULT& e = r.Element_Results[size_t(row * nx + col)];
            const int k = row * (nx + 1) + col;
            e.Nodes[0] = k;
            // Node numbers grow by nx + 1 per row: with nx = 2, element (row 0, col 1) has k = 1
            // and nodes 1, 4, 5, 2.
            e.Nodes[1] = k + nx + 1;
            e.Nodes[2] = k + nx + 2;
            e.Nodes[3] = k + 1;
            e.X = (col + 0.5) * w;
            e.Y = (row + 0.5) * w;
        }
    for (int b = 0; b < bolts; ++b) {
        r.Bolt_Results[size_t(b)].X = (b + 1) * w;
        r.Bolt_Results[size_t(b)].Y = w;
    }
    for (int c = 0; c < combinations; ++c) {
        for (FE_NODE_VALUES& v : Combination_Node_Values(r, c))
            v.Flags = FE_VALUES_PRESENT;
        for (FE_ELEMENT_VALUES& v : Combination_Element_Values(r, c))
            v.Flags = FE_VALUES_PRESENT;
    }
    for (BOLT_VALUES& v : r.Bolt_Values)
        v.Flags = FE_VALUES_PRESENT;
    return r;
}

void Set_All_Nodes(END_PLATE_FE_RESULTS& r, int c, int number, double value)
{
    for (FE_NODE_VALUES& v : Combination_Node_Values(r, c))
        Set_FE_Value(v, number, value);
}

std::unique_ptr<END_PLATE> Make_Plate(double b, double l)
{
    auto plate = std::make_unique<END_PLATE>();
    plate->Plate.B = b;
    plate->Plate.L = l;
    return plate;
}

int Count_of(const std::string& list, const std::string& text)
{
    int n = 0;
    // Matches do not overlap, and text must not be empty, or the search would never advance.
    for (size_t at = list.find(text); at != std::string::npos; at = list.find(text, at + text.size()))
        ++n;
    return n;
}

double First_Cell_Value(const std::string& list, int corner)
{
    const size_t at = list.find("\n 74 ");
    if (at == std::string::npos)
        return -999.0;
    // Skips the five characters of the match, line break included, so reading starts at the first
    // x.
    std::istringstream cell(list.substr(at + 5));
    double x = 0, y = 0, v = 0;
    for (int k = 0; k <= corner; ++k)
        cell >> x >> y >> v;
    return v;
}

} // namespace fe_results_test
