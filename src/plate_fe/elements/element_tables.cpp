/*
 * Looks up element types and point rules by their 1-based numbers and computes shape-function
 * values at a type's points. A number outside the tables gives null, false or the return value 1
 * instead of an index past the end, and count is set only on success.
 */
#include "plate_fe/elements/element_tables.h"

#include <cstddef>

namespace {

constexpr double GAUSS_2 = 0.57735026918962576; // 1/sqrt(3)

} // namespace

const ELEMENT_TYPE_ROW* Element_Type_Row(int type)
{
    return type >= 1 && type <= int(ELEMENT_TYPE_TABLE.size()) ? &ELEMENT_TYPE_TABLE[std::size_t(type - 1)] : nullptr;
}

bool Rule_Values_Are_Known(int rule)
{
    if (rule < 1 || rule > int(INTEGRATION_RULE_TABLE.size())) {
        return false;
    }
    return INTEGRATION_RULE_TABLE[std::size_t(rule - 1)].Field != FUNCTIONS_TABULATED;
}

int Get_Rule_Shape_Values(int type, int stride, std::span<double> out, int& count)
{
    const ELEMENT_TYPE_ROW* row = Element_Type_Row(type);
    if (row == nullptr) {
        return 1;
    }
    // The rows name only rule 4 or 7 here, so the two branches below cover them; a row with
    // another point set would need its own branch.
    const INTEGRATION_RULE& rule = INTEGRATION_RULE_TABLE[std::size_t(row->Shape_Value_Rule - 1)];
    count = rule.Point_Count;
    for (int p = 0; p < rule.Point_Count; ++p) {
        double* values = out.data() + std::size_t(p) * stride;
        if (rule.Points == POINTS_GAUSS_2X2) {
            constexpr double corner_xi[4] = {-1, 1, 1, -1}, corner_eta[4] = {-1, -1, 1, 1};
            const double xi = corner_xi[p] * GAUSS_2, eta = corner_eta[p] * GAUSS_2;
            for (int a = 0; a < 4; ++a) {
                // At p = 0 this gives 0.622 for the nearest corner, 0.167 for its two neighbours
                // and 0.045 for the opposite one, in sum 1.
                values[a] = 0.25 * (1 + xi * corner_xi[a]) * (1 + eta * corner_eta[a]);
            }
        } else { // POINTS_TRIANGLE_INNER: N1 = L1, N2 = L2, N3 = L3
            constexpr double area[3][3] = {
                {1.0 / 6, 1.0 / 6, 2.0 / 3}, {2.0 / 3, 1.0 / 6, 1.0 / 6}, {1.0 / 6, 2.0 / 3, 1.0 / 6}};
            for (int a = 0; a < 3; ++a) {
                values[a] = area[p][a];
            }
        }
    }
    return 0;
}
