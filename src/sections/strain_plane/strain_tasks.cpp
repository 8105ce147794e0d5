/*
 * Runs the design tasks of a section and packs their answers into one flat result record.
 * Run_Strain_Plane_Task takes the current section, turns the raw input values into forces or a
 * pair of fibre strains, and passes them to one runner by task type. Inside the runners moments
 * refer to the section origin, while input and output moments refer to the centroid of class 1.
 * Class1_Centroid must therefore store the centroid in the result before Set_Force_Outputs reads
 * it. A runner signals failure with 0, and the dispatcher then clears the whole result.
 */
#include "sections/strain_plane/strain_tasks.h"

#include "sections/strain_plane/equilibrium.h"
#include "sections/strain_plane/limit_load.h"
#include "sections/strain_plane/material_law.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;
constexpr int Circle_Points = 32;
constexpr double Far = 1e10; // sentinel of the extreme points
// A safety factor, minimum factor or area below this counts as not given.
constexpr double Min_Value = 0.0001;
constexpr double Max_Overload = 1.2; // task 2: utilisations from here on have no nearby limit state
// The forces of task 2 may exceed the limit load slightly: a limit factor above this value is
// still accepted.
constexpr double Min_Limit_Factor = 0.995;
// Run_Strain_Plane_Task invalidates these states before each task, so that a task does not build
// on results from an earlier state of the section.
constexpr int Task_Stale_Bits =
    Section_Frame_Applied | Section_Limits_Valid | Section_Segments_Valid | Section_Groups_Checked;

struct POINT
{
    double y, z;
};

/// The representative points of a group: items, edge starts, 32 points of equal area on a circle.
bool Representative_Points(const XMASQUE_GROUP& g, std::vector<POINT>& points)
{
    // The points use section coordinates y and z, not frame_y and frame_z, so they do not depend
    // on how the frame is turned.
    auto node_point = [](const XMASQUE_HEADER* e) {
        return POINT{static_cast<const XMASQUE_NODE*>(e)->y, static_cast<const XMASQUE_NODE*>(e)->z};
    };
    switch (g.type) {
    case Group_Points:
        if (g.items.empty()) {
            return false;
        }
        for (const auto& item : g.items) {
            if (!item || item->element == nullptr) {
                return false;
            }
            points.push_back(node_point(item->element));
        }
        return true;
    case Group_Edges:
        if (g.edges.empty()) {
            return false;
        }
        for (const XMASQUE_EDGE* e : g.edges) {
            if (e == nullptr || e->start == nullptr) {
                return false;
            }
            // Only the start is taken, because in a closed outline the end of an edge is the start
            // of the next and would appear twice.
            points.push_back({e->start->y, e->start->z});
        }
        return true;
    case Group_Circle: {
        if (g.centre == nullptr) {
            return false;
        }
        const double theta = 2.0 * std::numbers::pi / Circle_Points;
        // A 32-gon with corner radius r has the area 16 r² sin(theta). Setting this equal to the
        // circle's area gives the factor sqrt(theta / sin(theta)), about 1.0032, so the corners
        // lie slightly outside the circle.
        const double r = std::abs(g.radius) * std::sqrt(theta / std::sin(theta)); // the 32-gon of equal area
        // A negative radius reverses the order in which the points run round the circle; their
        // distance from the centre stays the same.
        const double turn = g.radius < 0.0 ? -1.0 : 1.0;
        for (int k = 0; k < Circle_Points; ++k) {
            points.push_back(
                {g.centre->y + r * std::cos(turn * k * theta), g.centre->z + r * std::sin(turn * k * theta)});
        }
        return true;
    }
    case Group_Lines:
        if (g.items.empty()) {
            return false;
        }
        for (const auto& item : g.items) {
            const auto* e = item ? static_cast<const XMASQUE_EDGE*>(item->element) : nullptr;
            if (e == nullptr || e->start == nullptr || e->end == nullptr) {
                return false;
            }
            // Both ends are listed for each line, so a node shared by two lines takes two places
            // in the point lists.
            points.push_back({e->start->y, e->start->z});
            points.push_back({e->end->y, e->end->z});
        }
        return true;
    default:
        return false;
    }
}

SECTION_INTEGRALS Class1_Centroid(XMASQUE_SECTION* s, STRAIN_TASK_RESULT& r)
{
    SECTION_INTEGRALS v;
    // The integrals cover the compression-only groups. The centroid is stored for the output
    // moments, and the return value also gives the caller the area.
    Calc_Section_Integrals(s, Select_Compression_Only, Level_Area, &v);
    r.centroid_y = v.y_c;
    r.centroid_z = v.z_c;
    return v;
}

FORCE_VECTOR To_Origin(const FORCE_VECTOR& f, const SECTION_INTEGRALS& c)
{
    // My grows by z_c N and Mz falls by y_c N, which follows from My = ∫σ z dA and Mz = -∫σ y dA.
    // With N = -100, My = 40 and z_c = 0.25 the moment about the origin is 15.
    return {f.N, f.My + c.z_c * f.N, f.Mz - c.y_c * f.N, f.B};
}

void Set_Plane_Outputs(XMASQUE_SECTION* s, const STRAIN_PLANE& p, STRAIN_TASK_RESULT& r, bool axis)
{
    r.eps0 = p.eps0;
    r.plane_angle = p.alpha * Degrees;
    STRAIN_RANGE range;
    Calc_Section_Strain_Range(s, &p, &range);
    // The order is class-2 minimum, class-1 minimum, class-1 maximum, class-2 maximum. In a
    // section with one class only, the outer and inner values are equal.
    r.strain_range[0] = range.class2_min;
    r.strain_range[1] = range.class1_min;
    r.strain_range[2] = range.class1_max;
    r.strain_range[3] = range.class2_max;
    if (axis) {
        double na[3];
        Get_Neutral_Axis_of_Strain_Plane(s, &p, na);
        r.axis_angle = na[0] * Degrees;
        r.axis_y = na[1];
        r.axis_z = na[2];
    }
}

/// Forces R divided by lambda (1/0 taken as 0), moments about the class-1 centroid.
void Set_Force_Outputs(const FORCE_VECTOR& R, double lambda, STRAIN_TASK_RESULT& r)
{
    const double inv = lambda != 0.0 ? 1.0 / lambda : 0.0;
    r.n = R.N * inv;
    // This undoes the shift of To_Origin: My = 15 with N = -100 and z_c = 0.25 becomes 40 again.
    // The centroid has to be in the result already.
    r.my = (R.My - r.centroid_z * R.N) * inv;
    r.mz = (R.Mz + r.centroid_y * R.N) * inv;
}

int Plane_of_Pair(XMASQUE_SECTION* s, const TASK_PLANE_PAIR& pair, int mode, STRAIN_PLANE& p)
{
    const FIBRE_STRAINS target{pair.alpha, pair.eps1, pair.eps2};
    return Make_Strain_Plane_through_Fibres(s, &target, mode, &p);
}

/// Limit state of task 4 at factor x with its outputs.
int Reinforcement_Outputs(XMASQUE_SECTION* s, const LIMIT_LOAD_RESULT& limit, double x, STRAIN_TASK_RESULT& r)
{
    r.factor = limit.load_factor;
    r.group_factor = x;
    FORCE_VECTOR R;
    // The forces are integrated with the same factor x for which the limit plane was found;
    // another factor would not fit that plane. Set_Force_Outputs then divides them by the load
    // factor.
    Integrate_Strain_Plane_Forces(s, &limit.plane, x, &R);
    Set_Force_Outputs(R, limit.load_factor, r);
    Set_Plane_Outputs(s, limit.plane, r, false);
    return Fill_Task_Point_Values(s, &limit.plane, &r);
}

double Task_Gamma(XMASQUE_SECTION* s, const STRAIN_PLANE& p, double gamma)
{
    // A given safety factor wins; otherwise it is derived from the strains of this plane and may
    // differ from one limit state to the next.
    if (gamma >= Min_Value) {
        return gamma;
    }
    double g = 0.0;
    Get_Strain_Safety_Factor(s, &p, 0.0, &g, nullptr);
    return g;
}

/// Reinforcement task: when the minimum reinforcement already carries the load, the factor it needs.
int Minimum_Reinforcement(XMASQUE_SECTION* s, const FORCE_VECTOR& F, const DESIGN_PARAMETERS& d, double A_c,
                          STRAIN_TASK_RESULT& r)
{
    // Without a minimum factor, steel area or concrete area there is nothing to test. As
    // everywhere in this function, 0 sends Run_Task_Reinforcement on to its general search.
    if (d.x_min < Min_Value || d.steel_area <= 0.0 || A_c < Min_Value) {
        return 0;
    }
    LIMIT_LOAD_RESULT limit;
    if (Search_Strain_Plane_Limit_Load_Checked(s, &F, d.x_min, &Fine_Equilibrium_Options, &limit, 0) == 0) {
        return 0;
    }
    // The ratio tells how far the limit load exceeds the required safety. At 1 or less the minimum
    // does not leave a reserve, and the general search has to find the factor.
    const double ratio = limit.load_factor / Task_Gamma(s, limit.plane, d.gamma);
    if (ratio <= 1.0) {
        return 0;
    }
    // The reserve is taken off in proportion: x_min = 0.6 with load factor 2.1 and gamma 1.75
    // gives a ratio of 1.2 and x = 0.5. The limit state is then searched again, so that the
    // outputs belong to x and not to x_min.
    const double x = d.x_min / ratio;
    if (Search_Strain_Plane_Limit_Load_Checked(s, &F, x, &Fine_Equilibrium_Options, &limit, 0) == 0) {
        return 0;
    }
    return Reinforcement_Outputs(s, limit, x, r);
}

} // namespace

int Fill_Task_Point_Values(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, STRAIN_TASK_RESULT* result)
{
    if (section == nullptr || plane == nullptr || result == nullptr) {
        return 0;
    }
    // The index runs on through the groups, so a point's place in the arrays depends on the order
    // of the groups and of the points within them.
    int k = 0;
    for (const XMASQUE_GROUP* g : section->groups) {
        std::vector<POINT> points;
        if (g == nullptr || !Representative_Points(*g, points)) {
            return 0;
        }
        for (const POINT& p : points) {
            // Points beyond the capacity are dropped without an error, but the remaining groups
            // are still checked and an unusable one still fails the call.
            if (k >= Max_Task_Points) {
                break;
            }
            double strain = 0.0, stress = 0.0;
            Calc_Strain_at_Point(section, plane, p.y, p.z, &strain);
            Calc_Stress_Strain_Line_Stress(g->line, strain, &stress);
            result->strains[k] = strain;
            result->stresses[k] = stress;
            ++k;
        }
    }
    return 1;
}

int Find_Extreme_Strain_Points(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[4])
{
    if (section == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    // Without groups the first pair carries the sentinel, which Run_Task_Inner_Forces takes as a
    // failure.
    if (section->groups.empty()) {
        out[0] = out[1] = Far;
        out[2] = out[3] = 0.0;
        return 1;
    }
    double smallest = Far, largest = -Far;
    POINT compressed{Far, Far}, stretched{Far, Far};
    for (const XMASQUE_GROUP* g : section->groups) {
        std::vector<POINT> points;
        if (g == nullptr || !Representative_Points(*g, points)) {
            return 0;
        }
        // Outlines compete only for the most compressed point, and point or line groups only for
        // the most stretched one. A tensile strain at an outline edge therefore does not count as
        // the stretched point.
        const bool outline = g->type == Group_Edges || g->type == Group_Circle;
        for (const POINT& p : points) {
            double e = 0.0;
            Calc_Strain_at_Point(section, plane, p.y, p.z, &e);
            if (outline && e < smallest) {
                smallest = e;
                compressed = p;
            } else if (!outline && e > largest) {
                largest = e;
                stretched = p;
            }
        }
    }
    // Points are reported only for strains of the right sign, and the other pair becomes 0. If no
    // case applies, for example when the smallest strain is exactly 0, out is not written, so the
    // caller has to preset it.
    if (smallest < 0.0 && largest > 0.0) {
        out[0] = compressed.y, out[1] = compressed.z, out[2] = stretched.y, out[3] = stretched.z;
    } else if (largest < 0.0) {
        out[0] = compressed.y, out[1] = compressed.z, out[2] = out[3] = 0.0;
    } else if (smallest > 0.0) {
        out[0] = out[1] = 0.0, out[2] = stretched.y, out[3] = stretched.z;
    }
    return 1;
}

int Run_Task_Forces_of_Strains(XMASQUE_SECTION* section, const TASK_PLANE_PAIR* pair, int mode,
                               STRAIN_TASK_RESULT* result)
{
    STRAIN_PLANE p;
    // The null tests come first in the chain, because Plane_of_Pair uses the section and
    // dereferences the pair.
    if (section == nullptr || pair == nullptr || result == nullptr || Plane_of_Pair(section, *pair, mode, p) == 0) {
        return 0;
    }
    FORCE_VECTOR R;
    if (Integrate_Strain_Plane_Forces(section, &p, 1.0, &R) == 0) {
        return 0;
    }
    // The centroid is set before the force outputs, which convert the moments with it. The
    // integrated forces need no shift, since they already refer to the origin.
    Class1_Centroid(section, *result);
    Set_Force_Outputs(R, 1.0, *result);
    Set_Plane_Outputs(section, p, *result, true);
    return Fill_Task_Point_Values(section, &p, result);
}

int Run_Task_Strains_of_Forces(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, STRAIN_TASK_RESULT* result)
{
    if (section == nullptr || forces == nullptr || result == nullptr) {
        return 0;
    }
    const FORCE_VECTOR F = To_Origin(*forces, Class1_Centroid(section, *result));
    EQUILIBRIUM_RESULT eq;
    if (Solve_Strain_Plane_for_Forces(section, &F, 1.0, &Fine_Equilibrium_Options, &eq, 0) == 0) {
        return 0;
    }
    STRAIN_PLANE plane = eq.plane;
    double u[3];
    if (Calc_Strain_Utilisation(section, &plane, u) == 0) {
        return 0;
    }
    // A utilisation above 1 means that the equilibrium plane breaks a strain limit. With 1.05 and
    // a limit factor of 0.998 the limit plane takes its place; with a factor of 0.99, or a
    // utilisation of 1.3, the task fails.
    if (u[1] > 1.0) {
        LIMIT_LOAD_RESULT limit;
        if (u[1] >= Max_Overload ||
            Search_Strain_Plane_Limit_Load_Checked(section, &F, 1.0, &Fine_Equilibrium_Options, &limit, 0) == 0 ||
            limit.load_factor <= Min_Limit_Factor) {
            return 0;
        }
        plane = limit.plane;
    }
    FORCE_VECTOR R;
    // The forces are integrated again from the plane finally chosen, so the output shows what that
    // plane carries and may differ slightly from the forces given.
    Integrate_Strain_Plane_Forces(section, &plane, 1.0, &R);
    Set_Force_Outputs(R, 1.0, *result);
    Set_Plane_Outputs(section, plane, *result, true);
    return Fill_Task_Point_Values(section, &plane, result);
}

int Run_Task_Ultimate_Resistance(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, STRAIN_TASK_RESULT* result)
{
    if (section == nullptr || forces == nullptr || result == nullptr) {
        return 0;
    }
    const FORCE_VECTOR F = To_Origin(*forces, Class1_Centroid(section, *result));
    LIMIT_LOAD_RESULT limit;
    if (Search_Strain_Plane_Limit_Load_Checked(section, &F, 1.0, &Fine_Equilibrium_Options, &limit, 0) == 0) {
        return 0;
    }
    // Dividing by the load factor brings the limit forces back to the level of the applied load;
    // the factor itself is reported separately.
    Set_Force_Outputs(limit.forces, limit.load_factor, *result);
    result->factor = limit.load_factor;
    Set_Plane_Outputs(section, limit.plane, *result, true);
    return Fill_Task_Point_Values(section, &limit.plane, result);
}

int Run_Task_Reinforcement(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, const DESIGN_PARAMETERS* design,
                           STRAIN_TASK_RESULT* result)
{
    if (section == nullptr || forces == nullptr || design == nullptr || result == nullptr) {
        return 0;
    }
    const SECTION_INTEGRALS c = Class1_Centroid(section, *result);
    const FORCE_VECTOR F = To_Origin(*forces, c);
    // The shorter path comes first. It succeeds only if the minimum reinforcement has a reserve,
    // and it has then filled the result already.
    if (Minimum_Reinforcement(section, F, *design, c.area, *result) != 0) {
        return 1;
    }
    DESIGN_PARAMETERS d = *design;
    if (d.gamma < Min_Value) {
        d.gamma = 0.0; // from the steel strain
    }
    REINFORCEMENT_DESIGN_RESULT found;
    // The search can return nonzero and still report a failed design, so both the return value and
    // the status are tested.
    if (Search_Required_Group_Factor(section, &F, &d, &Fine_Equilibrium_Options, &found) == 0 ||
        found.design_status == Design_Search_Failed) {
        return 0;
    }
    return Reinforcement_Outputs(section, found.limit, found.group_factor, *result);
}

int Run_Task_Reinforcement_Plain(XMASQUE_SECTION* section, const FORCE_VECTOR* forces, const DESIGN_PARAMETERS* design,
                                 const SECTION_INTEGRALS* class1, STRAIN_TASK_RESULT* result)
{
    if (section == nullptr || forces == nullptr || design == nullptr || class1 == nullptr || result == nullptr) {
        return 0;
    }
    // The centroid fields are borrowed, because the force outputs read them from the result, and
    // are put back below even if the calculation fails.
    const double cy = result->centroid_y, cz = result->centroid_z;
    result->centroid_y = class1->y_c;
    result->centroid_z = class1->z_c;
    // The forces are passed on without To_Origin, so this entry expects moments about the section
    // origin. It has no general search behind it and returns 0 when the minimum has no reserve.
    const int ok = Minimum_Reinforcement(section, *forces, *design, class1->area, *result);
    result->centroid_y = cy; // no centroid is reported by this entry
    result->centroid_z = cz;
    return ok;
}

int Run_Task_Inner_Forces(XMASQUE_SECTION* section, const TASK_PLANE_PAIR* pair, int mode, STRAIN_TASK_RESULT* result)
{
    STRAIN_PLANE p;
    if (section == nullptr || pair == nullptr || result == nullptr || Plane_of_Pair(section, *pair, mode, p) == 0) {
        return 0;
    }
    double tc[6];
    Calc_Tension_Compression_Resultants(section, &p, 1.0, tc);
    // This task uses the result fields for other quantities than their names suggest: two
    // resultants, each a force followed by the two coordinates of its point.
    result->factor = tc[0];
    result->aux = tc[1];
    result->plane_angle = tc[2];
    result->n = tc[3];
    result->my = tc[4];
    result->mz = tc[5];
    const bool both = tc[0] != 0.0 && tc[3] != 0.0;
    // The distance between the two points is the lever arm. It is set to 0 if either resultant is
    // missing, as there is no pair then.
    result->axis_angle = both ? std::hypot(tc[1] - tc[4], tc[2] - tc[5]) : 0.0;
    // A plane without any stress resultant is a valid answer; returning here avoids looking for
    // its neutral axis.
    if (tc[0] == 0.0 && tc[3] == 0.0) {
        return 1;
    }
    double na[3];
    Get_Neutral_Axis_of_Strain_Plane(section, &p, na);
    // The sentinel fills all four places, so that a value Find_Extreme_Strain_Points did not write
    // is recognised below and fails the task.
    double ext[4] = {Far, Far, Far, Far};
    if (Find_Extreme_Strain_Points(section, &p, ext) == 0) {
        return 0;
    }
    for (double v : ext) {
        if (v == Far) {
            return 0;
        }
    }
    const double s = std::sin(na[0]), c = std::cos(na[0]);
    // Both lengths are measured from the most compressed point at right angles to the neutral
    // axis: first to the axis, then to the most stretched point. For an axis angle of 0, z values
    // of 0.5, 0.3 and 0.05 for compressed point, axis and stretched point give 0.2 and 0.45.
    result->axis_y = (na[1] - ext[0]) * s - (na[2] - ext[1]) * c;
    result->axis_z = (ext[2] - ext[0]) * s - (ext[3] - ext[1]) * c;
    return 1;
}

int Run_Strain_Plane_Task(int type, const TASK_INPUT* input, STRAIN_TASK_RESULT* result)
{
    if (result == nullptr) {
        return 1;
    }
    *result = STRAIN_TASK_RESULT{};
    XMASQUE_SECTION* s = Get_Current_XMASQUE_Section();
    if (s == nullptr || input == nullptr) {
        return 1;
    }
    // This must come before the first integral below, so that the centroid and the areas rest on
    // the section's present state.
    Invalidate_XMASQUE_Section(s, Task_Stale_Bits);
    const double* v = input->value;
    FORCE_VECTOR F{v[0], v[1], v[2], 0.0};
    // With the switch at 0 the given moments refer to the origin and are moved to the class-1
    // centroid, which is what the runners expect. The range test relies on the three force tasks
    // having consecutive type numbers.
    if (Get_Current_Section_Centroid_Switch() == 0 && type >= Task_Strains_of_Forces && type <= Task_Reinforcement) {
        SECTION_INTEGRALS c;
        Calc_Section_Integrals(s, Select_Compression_Only, Level_Area, &c);
        F.My -= c.z_c * F.N;
        F.Mz += c.y_c * F.N;
    }
    // The same input places serve all tasks: the first three are forces or an angle in degrees
    // with two strains, and the fourth is the fibre choice or the safety factor. Both readings are
    // prepared, and the task type decides which one is used.
    const TASK_PLANE_PAIR pair{v[0] / Degrees, v[1], v[2]};
    const int mode = v[3] == 1.0 ? Task_Fibres_Class1 : Task_Fibres_Class2;
    int ok = 0;
    switch (type) {
    case Task_Forces_of_Strains:
        ok = Run_Task_Forces_of_Strains(s, &pair, mode, result);
        break;
    case Task_Strains_of_Forces:
    case Task_Ultimate_Resistance:
    case Task_Reinforcement: {
        result->input_forces[0] = F.N;
        result->input_forces[1] = F.My;
        result->input_forces[2] = F.Mz;
        if (type == Task_Strains_of_Forces) {
            ok = Run_Task_Strains_of_Forces(s, &F, result);
        } else if (type == Task_Ultimate_Resistance) {
            ok = Run_Task_Ultimate_Resistance(s, &F, result);
        } else {
            SECTION_INTEGRALS steel, concrete;
            Calc_Section_Integrals(s, Select_Switched_Two_Sided, Level_Area, &steel);
            Calc_Section_Integrals(s, Select_Compression_Only, Level_Area, &concrete);
            DESIGN_PARAMETERS d;
            // The fifth input is a percentage of the concrete area, turned into a factor on the
            // steel present: areas of 0.18 and 0.0009 with 0.15 percent give 200 * 0.01 * 0.15 =
            // 0.3. Without steel the factor is 0, which skips the minimum test.
            d.x_min = steel.area > 0.0 ? (concrete.area / steel.area) * 0.01 * v[4] : 0.0;
            d.x_max = concrete.area * 100.0 * v[5];
            d.steel_area = steel.area;
            d.gamma = v[3];
            ok = Run_Task_Reinforcement(s, &F, &d, result);
        }
        break;
    }
    case Task_Inner_Forces:
        ok = Run_Task_Inner_Forces(s, &pair, mode, result);
        break;
    default:
        break;
    }
    // An unknown type or a failed runner leaves no partly filled result. Since the return value is
    // 1 in either case, a caller can notice a failure only by the default values in the result.
    if (ok == 0) {
        *result = STRAIN_TASK_RESULT{};
    }
    return 1;
}
