/*
 * Finds the extreme strains a plane causes in each material class, measures them against the
 * section's limits, and builds planes that reach those limits. The work rests on turning the
 * section frame into the plane's direction: strain then varies only with frame_y, so a group's two
 * extents give its extreme strains. Calc_Section_Strain_Range is the shared base; the utilisation,
 * the plane through two fibres and the ultimate planes build on it. The section's frame is changed
 * while a call runs and put back at scope end, so two calls must not share a section at the same
 * time.
 */
#include "sections/strain_plane/strain_range.h"

#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_hull.h"
#include "sections/strain_plane/strain_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Below this angle, in radians, a group's frame stays as it is, which spares a section update for
// mere rounding noise.
constexpr double Turn_Threshold = 1e-10;

/// Turns the section frame for a computation and puts it back at the end of the scope; the next
/// update re-applies the restored frame.
class FRAME_TURN
{
  public:
    explicit FRAME_TURN(XMASQUE_SECTION& s) : section_(s), saved_(s.frame) {}
    ~FRAME_TURN()
    {
        // The frame goes back before the update, because the update works from the current frame.
        // Nested turns unwind in reverse order, so a group's extra turn ends at the frame the
        // section loop had set.
        section_.frame = saved_;
        if (turned_) { // node coordinates of the restored frame for the caller's further work
            Update_Strain_Plane_Section(&section_, 0);
        }
    }
    FRAME_TURN(const FRAME_TURN&) = delete;
    FRAME_TURN& operator=(const FRAME_TURN&) = delete;

    void By(double angle)
    {
        if (angle != 0.0) {
            section_.frame.angle += angle;
            turned_ = true;
        }
        // This runs even for an angle of 0, since the extents are read from frame_y right
        // afterwards and must match the frame.
        Update_Strain_Plane_Section(&section_, 0);
    }

  private:
    XMASQUE_SECTION& section_;
    XMASQUE_FRAME saved_;
    bool turned_ = false;
};

struct EXTREMES
{
    double lo = 0.0, y_lo = 0.0, hi = 0.0, y_hi = 0.0;
};

/// Smallest and largest strain of a group for the plane (eps0, kappa) of the turned frame.
bool Group_Strain_Extremes(XMASQUE_SECTION& s, const XMASQUE_GROUP& group, const STRAIN_PLANE& p, EXTREMES& out)
{
    // The group's line must not be null here. Callers ask Get_Group_Material_Class first, which
    // gives 0 for a group without a line, and skip that group.
    const STRAIN_PLANE& pre = group.line->compiled.pre_strain_plane;
    const bool use_pre = (s.flags & Section_Pre_Strain_In_Ranges) != 0 && (pre.eps0 != 0.0 || pre.kappa != 0.0);
    const GROUP_STRAIN_PLANE& own = group.own_strain;
    // A group's own strain counts only if the section option, the global flag and the group's own
    // flag all allow it and at least one of its values is not zero.
    const bool use_group =
        (s.options.flags & Option_Group_Strains) != 0 && (Strain_Plane_Flags & Strain_Plane_Group_Strains) != 0 &&
        (own.flags & Group_Strain_In_Force) != 0 && (own.eps0 != 0.0 || own.kappa_y != 0.0 || own.kappa_z != 0.0);
    // The angle starts at 0 because the caller has already turned the frame into the plane's
    // direction; angles in w are relative to that frame.
    STRAIN_PLANE w{0.0, p.eps0, p.kappa, 0.0};
    FRAME_TURN turn(s);
    if (use_pre || use_group) {
        if (use_pre) {
            const STRAIN_PLANE q{pre.alpha, pre.eps0 * Pre_Strain_Factor, pre.kappa * Pre_Strain_Factor, 0.0};
            Add_Strain_Planes(&w, &q, &w);
        }
        if (use_group) {
            GROUP_STRAIN_PLANE g;
            // The own strain is expressed in the frame as it stands now, so this step has to come
            // before turn.By changes s.frame.
            Transform_Strain_Plane_to_Frame(&own, s.frame.y0, s.frame.z0, s.frame.angle, &g);
            STRAIN_PLANE own_polar;
            Make_Polar_Group_Strain(&g, p.omega, &own_polar);
            Add_Strain_Planes(&w, &own_polar, &w);
        }
        // Added planes can swing the direction of the curvature, so the frame turns once more for
        // this group alone, and the y values reported for it belong to that frame. Without
        // curvature the strain is uniform and no turn is needed.
        if (w.kappa != 0.0 && std::abs(w.alpha) > Turn_Threshold) {
            turn.By(w.alpha);
        }
    }
    double y1 = 0.0, y2 = 0.0;
    if (Get_Group_Extent(&group, &y1, &y2) == 0) {
        return false;
    }
    // With eps0 = -1, kappa = 5 and extents -0.2 and 0.3 the ends have strains -2 and 0.5. With
    // kappa = -5 they have 0 and -2.5, and the pairs are swapped so that lo stays the smaller one.
    const double e1 = w.eps0 + w.kappa * y1;
    const double e2 = w.eps0 + w.kappa * y2;
    out = e1 <= e2 ? EXTREMES{e1, y1, e2, y2} : EXTREMES{e2, y2, e1, y1};
    return true;
}

void Widen(double& lo, double& y_lo, double& hi, double& y_hi, const EXTREMES& e)
{
    // The strict comparisons keep the coordinate of the first group that reaches an extreme when a
    // later one only equals it.
    if (e.lo < lo) {
        lo = e.lo;
        y_lo = e.y_lo;
    }
    if (e.hi > hi) {
        hi = e.hi;
        y_hi = e.y_hi;
    }
}

/// The plane with non-negative curvature.
STRAIN_PLANE Normalised(const STRAIN_PLANE& p)
{
    STRAIN_PLANE q = p;
    // Half a turn together with the opposite sign of kappa leaves the strain at every point as it
    // was. The angle is not reduced to one full turn.
    if (q.kappa < 0.0) {
        q.alpha += std::numbers::pi;
        q.kappa = -q.kappa;
    }
    return q;
}

/// Ratios of strains to a limit: positive ones raise the utilisation, negative ones lower out[0].
void Add_Ratios(double out[3], double limit, double e_lo, double e_hi)
{
    // For a limit of -3.5 the strains -1.75 and 0.7 give 0.5 and -0.2: the first raises out[1],
    // the second lowers out[0]. The limit must not be 0, which the callers ensure by testing its
    // sign.
    for (double e : {e_lo, e_hi}) {
        const double r = e / limit;
        if (r > 0.0) {
            out[1] = std::max(out[1], r);
        } else if (r < 0.0) {
            out[0] = std::min(out[0], r);
        }
    }
}

/// Utilisation of a fully compressed compression-only group: the limit strain moves from L_c at
/// uniform compression to L_cu when the least compressed fibre reaches 0 (the pivot rule).
double Fully_Compressed_Utilisation(double L_c, double L_cu, double e_top, double e_lo)
{
    // The limit strain at the pivot is L_cu - p when e_top is the strain of the least compressed
    // fibre at failure. With L_c = -2 and L_cu = -3.5 a uniform strain of -2 gives p = -1.5 and so
    // a limit of -2.
    const double p = (L_cu - L_c) * e_top / L_c;
    // When the least compressed fibre is at 0, p is 0 too; L_cu then governs alone, and the
    // division by p below is avoided.
    if (p >= 0.0) {
        return e_lo / L_cu;
    }
    const double D = L_cu * L_cu - 4.0 * p * e_lo;
    // A strain far beyond the limit leaves no real root. Uniform -4 with the limits -2 and -3.5
    // gives p = -3 and D = 12.25 - 48, so the result is -4 / -2 = 2.
    if (D < 0.0) {
        return e_lo / L_c;
    }
    // This is a root of p q² - L_cu q + e_lo = 0. Uniform -2 with the limits -2 and -3.5 gives D =
    // 0.25 and q = (0.5 - 3.5) / -3 = 1, just at the limit.
    const double q = (std::sqrt(D) + L_cu) / (2.0 * p);
    // The root is used only while e_lo lies between q L_cu and q L_c; outside that range the ratio
    // to the nearer single limit replaces it.
    if (L_c * q < e_lo) {
        return e_lo / L_c;
    }
    if (e_lo < q * L_cu) {
        return e_lo / L_cu;
    }
    return q;
}

} // namespace

int Get_Group_Material_Class(const XMASQUE_GROUP& group)
{
    if (group.line == nullptr) {
        return 0;
    }
    const int type = Get_Law_Type(*group.line);
    // Any other law type counts as 0, and the loops over the groups then leave the group out of
    // ranges and utilisation.
    return type == Law_Compression_Only || type == Law_Two_Sided ? type : 0;
}

int Get_Group_Extent(const XMASQUE_GROUP* group, double* min, double* max)
{
    if (group == nullptr || min == nullptr || max == nullptr) {
        return 0;
    }
    // The bounds start crossed, so the first node sets both. The values come from frame_y as the
    // last section update left it; this function does not update the section.
    double lo = No_Strain_Limit, hi = -No_Strain_Limit;
    auto take = [&](const XMASQUE_NODE* n) {
        if (n != nullptr) {
            lo = std::min(lo, n->frame_y);
            hi = std::max(hi, n->frame_y);
        }
    };
    switch (group->type) {
    case Group_Points:
        for (const auto& item : group->items) {
            take(item ? static_cast<const XMASQUE_NODE*>(item->element) : nullptr);
        }
        break;
    case Group_Edges:
        for (const XMASQUE_EDGE* e : group->edges) {
            if (e != nullptr) {
                take(e->start);
                take(e->end);
            }
        }
        break;
    case Group_Lines:
        for (const auto& item : group->items) {
            const auto* e = item ? static_cast<const XMASQUE_EDGE*>(item->element) : nullptr;
            if (e != nullptr) {
                take(e->start);
                take(e->end);
            }
        }
        break;
    case Group_Circle:
        if (group->centre != nullptr) {
            lo = group->centre->frame_y - group->radius;
            hi = group->centre->frame_y + group->radius;
        }
        break;
    default:
        return 0;
    }
    // Bounds that are still crossed mean that no node was found; min and max are then left
    // unwritten. A single node gives equal bounds and is accepted.
    if (lo > hi) {
        return 0;
    }
    *min = lo;
    *max = hi;
    return 1;
}

int Calc_Section_Strain_Range(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, STRAIN_RANGE* out)
{
    if (section == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    const STRAIN_PLANE p = Normalised(*plane);
    STRAIN_RANGE r;
    // The result keeps the angle as it was given, although a negative curvature makes the work run
    // in the opposite direction.
    r.alpha = plane->alpha;
    FRAME_TURN turn(*section);
    turn.By(p.alpha);
    for (const XMASQUE_GROUP* group : section->groups) {
        const int cls = group != nullptr ? Get_Group_Material_Class(*group) : 0;
        EXTREMES e;
        if (cls == 0 || !Group_Strain_Extremes(*section, *group, p, e)) {
            continue;
        }
        if (cls == Law_Compression_Only) {
            Widen(r.class1_min, r.y_class1_min, r.class1_max, r.y_class1_max, e);
        } else {
            Widen(r.class2_min, r.y_class2_min, r.class2_max, r.y_class2_max, e);
        }
    }
    const bool has1 = r.class1_min <= r.class1_max;
    const bool has2 = r.class2_min <= r.class2_max;
    // A section with only one class reports that class's values for both, so callers can read
    // either pair without asking which class exists.
    if (has1 && !has2) {
        r.class2_min = r.class1_min, r.class2_max = r.class1_max;
        r.y_class2_min = r.y_class1_min, r.y_class2_max = r.y_class1_max;
    } else if (has2 && !has1) {
        r.class1_min = r.class2_min, r.class1_max = r.class2_max;
        r.y_class1_min = r.y_class2_min, r.y_class1_max = r.y_class2_max;
    } else if (!has1 && !has2) {
        // With no usable group the strains become 0 instead of the crossed start values, and the
        // call still succeeds.
        r.class1_min = r.class1_max = r.class2_min = r.class2_max = 0.0;
    }
    *out = r;
    return 1;
}

int Calc_Strain_Utilisation(XMASQUE_SECTION* section, const STRAIN_PLANE* plane, double out[3])
{
    if (section == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    STRAIN_RANGE range;
    // This call has restored the frame by the time it returns, so the turn below starts from the
    // section's own frame again.
    if (Calc_Section_Strain_Range(section, plane, &range) == 0) {
        return 0;
    }
    out[0] = out[1] = out[2] = 0.0;
    const MATERIAL_LIMITS& m = section->limits;
    const double L_cu = m.compression_only_limit;
    const double L_c = m.compression_only_strength_strain;
    const double L_cs = m.two_sided_compression_limit;
    const double L_ts = m.two_sided_tension_limit;
    const STRAIN_PLANE p = Normalised(*plane);
    FRAME_TURN turn(*section);
    turn.By(p.alpha);
    for (const XMASQUE_GROUP* group : section->groups) {
        const int cls = group != nullptr ? Get_Group_Material_Class(*group) : 0;
        EXTREMES e;
        if (cls == 0 || !Group_Strain_Extremes(*section, *group, p, e)) {
            continue;
        }
        if (cls == Law_Compression_Only) {
            // The pivot rule needs the whole of class 1 in compression, so the test uses the
            // section-wide maximum and not just this group's. The least compressed fibre of the
            // section also moves the pivot limit for each group.
            if (L_c < 0.0 && range.class1_max <= 0.0 && e.hi <= 0.0) {
                out[1] = std::max(out[1], Fully_Compressed_Utilisation(L_c, L_cu, range.class1_max, e.lo));
            } else {
                // Once some class-1 fibre is in tension, a negative L_c no longer counts and L_cu
                // decides. A positive L_c is taken as a limit on the tension side.
                if (L_c > 0.0) {
                    Add_Ratios(out, L_c, e.lo, e.hi);
                }
                if (L_cu < 0.0) {
                    Add_Ratios(out, L_cu, e.lo, e.hi);
                }
            }
        } else {
            // Both strains are compared with both limits, and the sign of the ratio sorts them: 5
            // against a tension limit of 25 gives 0.2, while against a compression limit it only
            // lowers out[0].
            if (L_ts > 0.0) {
                Add_Ratios(out, L_ts, e.lo, e.hi);
            }
            if (L_cs < 0.0) {
                Add_Ratios(out, L_cs, e.lo, e.hi);
            }
        }
        out[2] = out[1];
    }
    return 1;
}

int Make_Strain_Plane_through_Fibres(XMASQUE_SECTION* section, const FIBRE_STRAINS* target, int switches,
                                     STRAIN_PLANE* out)
{
    if (section == nullptr || target == nullptr || out == nullptr) {
        return 0;
    }
    *out = STRAIN_PLANE{target->alpha, 0.0, 0.0, 0.0};
    STRAIN_RANGE r1, r2;
    const STRAIN_PLANE unit_strain{target->alpha, 1.0, 0.0, 0.0};
    const STRAIN_PLANE unit_curvature{target->alpha, 0.0, 1.0, 0.0};
    // Two unit planes probe the section. The strain at a fibre is d eps0 + c kappa, where d is its
    // strain under eps0 = 1 and c its strain under kappa = 1, normally its coordinate.
    Calc_Section_Strain_Range(section, &unit_strain, &r1);
    Calc_Section_Strain_Range(section, &unit_curvature, &r2);
    const bool first2 = (switches & Fibre_First_Class2) != 0;
    const bool second1 = (switches & Fibre_Second_Class1) != 0;
    const double d1 = first2 ? r1.class2_min : r1.class1_min;
    const double d2 = second1 ? r1.class1_max : r1.class2_max;
    const double c1 = first2 ? r2.class2_min : r2.class1_min;
    const double c2 = second1 ? r2.class1_max : r2.class2_max;
    // The determinant of the two fibre equations is 0 when both fibres have the same coordinate or
    // no group takes part; out then keeps the direction with zero strain.
    const double f = c2 * d1 - c1 * d2;
    if (f == 0.0) {
        return 0;
    }
    // Fibres at -0.2 and 0.3 with target strains -3.5 and 1.5 give f = 0.5, eps0 = (-1.05 + 0.3) /
    // 0.5 = -1.5 and kappa = 5 / 0.5 = 10.
    out->eps0 = (c2 * target->eps1 - c1 * target->eps2) / f;
    out->kappa = (d1 * target->eps2 - d2 * target->eps1) / f;
    return 1;
}

int Get_Ultimate_Strain_Plane(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, STRAIN_PLANE* out)
{
    if (section == nullptr || parameter == nullptr || out == nullptr) {
        return 0;
    }
    if ((section->flags & Section_Hull_Mode) != 0) {
        const HULL_REQUEST request{parameter->angle, parameter->parameter};
        return Get_Hull_Ultimate_Strain_Plane(section, &request, out);
    }
    STRAIN_RANGE r;
    // With eps0 = 0 and kappa = 1 a fibre's strain equals its coordinate, so the range call
    // returns the edge positions used below as y1, y2 and y4.
    const STRAIN_PLANE unit_curvature{parameter->angle, 0.0, 1.0, 0.0};
    if (Calc_Section_Strain_Range(section, &unit_curvature, &r) == 0) {
        return 0;
    }
    const MATERIAL_LIMITS& m = section->limits;
    const double L_cu = m.compression_only_limit;
    const double L_c = m.compression_only_strength_strain;
    const double L_ts = m.two_sided_tension_limit;
    const double y1 = r.class1_min, y2 = r.class1_max, y4 = r.class2_max;
    const double t = std::clamp(parameter->parameter, 0.0, 33.0);
    // The plane is fixed by strain eps_a at the class-1 edge y1 and strain eps_b at y_b. The four
    // domains agree at their borders 5, 6 and 16, so the plane changes without jumps as t grows.
    double eps_a = L_cu, eps_b = 0.0, y_b = y4;
    if (t <= 5.0) { // compression domain: pivoting about the strength strain
        // With L_c = -2 and L_cu = -3.5, t = 0 gives -2 at both edges, t = 2.5 gives -2.75 and -1,
        // and t = 5 gives -3.5 and 0.
        eps_a = L_c + 0.2 * t * (L_cu - L_c);
        eps_b = 0.2 * (5.0 - t) * L_c;
        y_b = y2;
    } else if (t <= 6.0) { // zero strain moves from the class-1 edge to the outermost class-2 fibre
        y_b = (6.0 - t) * y2 + (t - 5.0) * y4;
    } else if (t <= 16.0) { // class-1 limit, class-2 strain rising to its limit
        eps_b = 0.1 * (t - 6.0) * L_ts;
    } else { // class-2 limit, the other edge moving to tension
        // With L_cu = -3.5 and L_ts = 25, t = 24.5 is halfway and gives eps_a = 10.75; at t = 33
        // both strains equal L_ts and the curvature vanishes.
        eps_a = L_cu + (L_ts - L_cu) * (t - 16.0) / 17.0;
        eps_b = L_ts;
    }
    double eps0 = 0.0, kappa = 0.0;
    // If the second fibre does not lie beyond the first, no line can be drawn through them; the
    // plane stays at zero strain and the call still returns 1.
    if (y_b > y1) {
        kappa = (eps_b - eps_a) / (y_b - y1);
        eps0 = (y_b * eps_a - y1 * eps_b) / (y_b - y1);
    }
    *out = STRAIN_PLANE{parameter->angle, eps0, kappa, 0.0};
    return 1;
}

int Integrate_Ultimate_Strain_Plane_Forces(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, double x,
                                           FORCE_VECTOR* out)
{
    STRAIN_PLANE plane;
    // A null section or parameter needs no test here, since Get_Ultimate_Strain_Plane turns it
    // down.
    if (out == nullptr || Get_Ultimate_Strain_Plane(section, parameter, &plane) == 0) {
        return 0;
    }
    return Integrate_Strain_Plane_Forces(section, &plane, x, out);
}

int Calc_Ultimate_Strain_Range(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, STRAIN_RANGE* out)
{
    STRAIN_PLANE plane;
    if (out == nullptr || Get_Ultimate_Strain_Plane(section, parameter, &plane) == 0) {
        return 0;
    }
    return Calc_Section_Strain_Range(section, &plane, out);
}

int Calc_Ultimate_Parameter_Gradient(XMASQUE_SECTION* section, const LIMIT_PARAMETER* parameter, double h,
                                     double out[4])
{
    if (section == nullptr || parameter == nullptr || out == nullptr) {
        return 0;
    }
    constexpr double Default_Step = 0.0001;
    constexpr double Parameter_Range = 33.0;
    // The step h is a fraction of the full range of each variable: the default 0.0001 moves the
    // angle by 0.0001 of a full turn and t by 0.0033.
    const double h_alpha = 2.0 * std::numbers::pi * (h <= 0.0 ? Default_Step : h);
    if (h <= 0.0) {
        h = Default_Step;
    }
    STRAIN_PLANE a_minus, a_plus, t_minus, t_plus;
    const LIMIT_PARAMETER p = *parameter;
    const LIMIT_PARAMETER pa_minus{p.angle - h_alpha, p.parameter}, pa_plus{p.angle + h_alpha, p.parameter};
    const LIMIT_PARAMETER pt_minus{p.angle, p.parameter - Parameter_Range * h};
    const LIMIT_PARAMETER pt_plus{p.angle, p.parameter + Parameter_Range * h};
    if (!Get_Ultimate_Strain_Plane(section, &pa_minus, &a_minus) ||
        !Get_Ultimate_Strain_Plane(section, &pa_plus, &a_plus) ||
        !Get_Ultimate_Strain_Plane(section, &pt_minus, &t_minus) ||
        !Get_Ultimate_Strain_Plane(section, &pt_plus, &t_plus)) {
        return 0;
    }
    const double a1 = (a_plus.eps0 - a_minus.eps0) / (2.0 * h_alpha);
    const double a2 = (a_plus.kappa - a_minus.kappa) / (2.0 * h_alpha);
    const double a3 = (t_plus.eps0 - t_minus.eps0) / (2.0 * Parameter_Range * h);
    const double a4 = (t_plus.kappa - t_minus.kappa) / (2.0 * Parameter_Range * h);
    // The differences form the matrix of (eps0, kappa) by (angle, t). Its inverse has the
    // derivatives of t in one row, which are a2 / det and -a1 / det.
    const double det = a2 * a3 - a1 * a4;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (det != 0.0) {
        out[1] = a2 / det;
        out[2] = -a1 / det;
    } else {
        // If the angle has no influence on the planes, as for a section that looks the same in
        // every direction, the matrix cannot be inverted. Each derivative then falls back to the
        // reciprocal of its own difference, or stays 0.
        if (a1 == 0.0 && a3 != 0.0) {
            out[1] = 1.0 / a3;
        }
        if (a2 == 0.0 && a4 != 0.0) {
            out[2] = 1.0 / a4;
        }
    }
    return 1;
}

int Get_Section_Bounding_Box(const XMASQUE_SECTION* section, double out[4], int frame_switch)
{
    if (section == nullptr || out == nullptr) {
        return 0;
    }
    bool any = false;
    double box[4] = {No_Strain_Limit, -No_Strain_Limit, No_Strain_Limit, -No_Strain_Limit};
    for (const XMASQUE_NODE* n : section->nodes) {
        if (n == nullptr) {
            continue;
        }
        const double y = frame_switch != 0 ? n->frame_y : n->y;
        const double z = frame_switch != 0 ? n->frame_z : n->z;
        box[0] = std::min(box[0], y);
        box[1] = std::max(box[1], y);
        box[2] = std::min(box[2], z);
        box[3] = std::max(box[3], z);
        any = true;
    }
    // Without nodes out is left unwritten although the call returns 1, so a caller should preset
    // it. Frame coordinates are those of the last update.
    if (any) {
        std::copy(box, box + 4, out);
    }
    return 1;
}
