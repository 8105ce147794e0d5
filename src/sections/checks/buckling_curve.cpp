#include "sections/checks/buckling_curve.h"

#include <cmath>

#include "sections/checks/check_settings.h"
#include "sections/checks/section_forces.h"
#include "standards/materials/steel_grade_library.h"

namespace {

// The extra 0.001 keeps a value that rounding has pushed just past a limit on its lower side: h/b
// = 1.2004 is not slender.
constexpr double Slender_h_over_b = 1.201; // h/b > 1.2
constexpr double Thick_Flange = 40.001;    // mm
constexpr double Very_Thick_Flange = 100.001;
constexpr int S460_Rows[] = {12, 13}; // rows of the Eurocode steel table
constexpr int Grade_Row_Bits = 0xFFFF;

enum SHAPE_CLASS : int
{
    Shape_I = 1,
    Shape_T = 2,
    Shape_U = 3,
    Shape_RHS = 4,
    Shape_L = 5,
    Shape_CHS = 7,
    Shape_Flat = 11,
    Shape_Round = 12,
};

// The upper 16 bits of the id select the steel table, the lower 16 the row, so row 12 counts only
// within Eurocode_Set.
bool Is_S460(int grade_id)
{
    if ((grade_id >> 16) != Eurocode_Set)
        return false;
    const int row = grade_id & Grade_Row_Bits;
    return row == S460_Rows[0] || row == S460_Rows[1];
}

int Welded_Curve(bool about_y, int shape, double t_f)
{
    switch (shape) {
    case Shape_I:
    case Shape_T:
        if (t_f <= Thick_Flange)
            return about_y ? Curve_b : Curve_c;
        return about_y ? Curve_c : Curve_d;
    case Shape_U:
    case Shape_RHS:
    case Shape_CHS:
    case Shape_Flat:
    case Shape_Round:
        return Curve_c;
    case Shape_L:
        return Curve_b;
    default:
        return Curve_None;
    }
}

// The order of the tests matters: a slender section with t_f = 50 mm fails the first and gets
// Curve_b about y from the second, as does a stocky one of 30 mm. Above 100 mm only stocky
// sections have a curve.
int Rolled_I_Curve(bool about_y, bool s460, double h_over_b, double t_f)
{
    const bool slender = h_over_b > Slender_h_over_b;
    if (slender && t_f <= Thick_Flange)
        return s460 ? Curve_a0 : (about_y ? Curve_a : Curve_b);
    if (t_f <= Very_Thick_Flange)
        return s460 ? Curve_a : (about_y ? Curve_b : Curve_c);
    if (!slender)
        return s460 ? Curve_c : Curve_d;
    return Curve_None;
}

void Rotate(double& y, double& z, double c, double s)
{
    // Both results are formed before either is stored, because the second still needs the old y.
    const double turned_y = y * c + z * s;
    const double turned_z = z * c - y * s;
    y = turned_y;
    z = turned_z;
}

} // namespace

int Select_Buckling_Curve(int axis, int grade_id, int shape, double h_over_b, double t_f, int rolled)
{
    const bool about_y = axis == 0;
    if (rolled < 1)
        return Welded_Curve(about_y, shape, t_f);
    if (shape == Shape_I)
        return Rolled_I_Curve(about_y, Is_S460(grade_id), h_over_b, t_f);
    if (shape == Shape_L)
        return Curve_b;
    if (shape == 0 || shape == 8 || shape == 9 || shape == 10 || shape > Shape_Round)
        return Curve_None;
    return Curve_c;
}

int Transform_Forces_to_Section_Axes(SECTION_FORCES* forces, double angle, int axis_type)
{
    if (forces == nullptr)
        return 1;
    SECTION_FORCES& f = *forces;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    switch (axis_type) {
    case Axis_Principal:
    case Axis_y_z:
    case Axis_y_z_Plane:
        break;
    case Axis_y_z_Turned:
        Rotate(f.V_y, f.V_z, c, s);
        Rotate(f.M_y, f.M_z, c, s);
        break;
    case Axis_Resultant_Shear:
    case Axis_Resultant_Shear_Principal:
    case Axis_Resultants:
        // The resultant must be taken before V_y is cleared; it is never negative, so the
        // direction of the shear is lost.
        f.V_z = std::hypot(f.V_y, f.V_z);
        f.V_y = 0.0;
        f.T_t = std::fabs(f.T_t);
        if (axis_type == Axis_Resultant_Shear_Principal) {
            Rotate(f.M_y, f.M_z, c, s);
        } else if (axis_type == Axis_Resultants) {
            f.M_y = std::hypot(f.M_y, f.M_z);
            f.M_z = 0.0;
        }
        break;
    default:
        f = SECTION_FORCES{};
        break;
    }
    return 1;
}
