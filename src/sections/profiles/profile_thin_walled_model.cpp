#include "sections/profiles/profile_thin_walled_model.h"

#include "sections/profiles/tapered_flange_sections.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr double cm_per_mm = 0.1;
constexpr double Small = 0.001;
constexpr double Pi = 3.141592653589793;
constexpr double Radians_per_Degree = Pi / 180.0;
constexpr double Percent = 100.0;
constexpr double Root_Two = 1.4142135623730951;
constexpr int Circle_Node_Count = 32;
/// Side of a hollow section's corner arcs, walked round the section, along the lines' left normal.
constexpr double Arc_Side = -1.0;
/// A point lies on a plate range [a, b] when (b − p)(p − a) exceeds this (mm²).
constexpr double Range_Tolerance = -0.001;

/// Fillet radii of a line: start left, start right, end left, end right.
struct RADII
{
    double start_left = 0.0, start_right = 0.0, end_left = 0.0, end_right = 0.0;
};

/// Thicknesses and end cuts (rad, against the normal of the line) of a plate line whose thickness runs linearly.
struct PLATE_FORM
{
    double t_start = 0.0, t_end = 0.0;
    double angle_start = 0.0, angle_end = 0.0;
};

/// Which stress points a line may take: those on the plate, whose coordinate (y on horizontal plates, z on
/// vertical ones) lies in [a, b].
struct PLATE_RANGE
{
    int flag = 0; ///< STRESS_POINT_PLATE; 0 takes no points
    bool along_z = false;
    double a = 0.0, b = 0.0;
};

/// Builds one model: node and line ids count from 1 in the order of creation.
class MODEL_BUILDER
{
  public:
    MODEL_BUILDER(int mirror, std::span<PROFILE_STRESS_POINT> points) : mirror_(mirror), points_(points) {}
    MODEL_BUILDER(int next_node, int next_line) : next_node_(next_node), next_line_(next_line) {}

    int Node(double y, double z)
    {
        const double sign = mirror_ != 0 ? -1.0 : 1.0;
        Add_VIRE_Node(next_node_, sign * y * cm_per_mm, z * cm_per_mm);
        return next_node_++;
    }

    int Line(int start, int end, double t, RADII r = {}, const PLATE_RANGE& plate = {})
    {
        return Line(start, end, PLATE_FORM{t, t, 0.0, 0.0}, r, plate);
    }

    int Line(int start, int end, const PLATE_FORM& form, RADII r = {}, const PLATE_RANGE& plate = {})
    {
        if (mirror_ != 0) {
            std::swap(r.start_left, r.start_right);
            std::swap(r.end_left, r.end_right);
        }
        VIRE_LINE_PROPS props{};
        props.t_start = form.t_start, props.t_end = form.t_end;
        props.face_angle_start = form.angle_start, props.face_angle_end = form.angle_end;
        props.r_start_left = r.start_left, props.r_start_right = r.start_right;
        props.r_end_left = r.end_left, props.r_end_right = r.end_right;
        const int id = next_line_++;
        Add_Profile_Line(id, start, end, props);
        Take_Points(id, plate);
        return id;
    }

    /// A circular arc from start to end with its rise at mid-chord (signed along the line's left normal).
    int Arc(int start, int end, double t_start, double t_end, double sagitta)
    {
        VIRE_LINE_PROPS props{};
        props.t_start = t_start, props.t_end = t_end;
        props.sagitta = sagitta;
        const int id = next_line_++;
        Add_Profile_Line(id, start, end, props);
        return id;
    }

    /// A chord of a ring takes the points inside its box.
    void Take_Points_in_Box(int line_id, double y1, double z1, double y2, double z2)
    {
        for (PROFILE_STRESS_POINT& point : points_) {
            if (point.id >= 0 && point.line_id == 0 && (point.plate_flags & Point_on_Web) != 0 &&
                (y2 - point.y) * (point.y - y1) > Range_Tolerance &&
                (z2 - point.z) * (point.z - z1) > Range_Tolerance) {
                point.line_id = line_id;
            }
        }
    }

    int next_node() const { return next_node_; }
    int next_line() const { return next_line_; }

  private:
    void Take_Points(int line_id, const PLATE_RANGE& plate)
    {
        if (plate.flag == 0) {
            return;
        }
        for (PROFILE_STRESS_POINT& point : points_) {
            const double p = plate.along_z ? point.z : point.y;
            if (point.id >= 0 && (point.plate_flags & plate.flag) != 0 &&
                (plate.b - p) * (p - plate.a) > Range_Tolerance) {
                point.line_id = line_id; // a point on a shared boundary ends up with the later line
            }
        }
    }

    int mirror_ = 0;
    std::span<PROFILE_STRESS_POINT> points_;
    int next_node_ = 1;
    int next_line_ = 1;
};

struct CORNERS
{
    double c_top, c_bot, r_top, r_bot;
};

bool Present(double width, double thickness)
{
    return width > Small && thickness > Small;
}

PLATE_RANGE Range(int flag, bool along_z, double a, double b)
{
    return {flag, along_z, std::min(a, b), std::max(a, b)};
}

// ---------------------------------------------------------------------------------------------------------------
// Stiffeners (a profile standing on a plate) and the walk of a plate through its stiffeners and openings.

/// Where a stiffener stands: the plate's mid-line coordinate, the position along the plate, its direction.
struct STIFFENER_BASE
{
    double line;     ///< z of a horizontal plate, y of a vertical one, mm
    double position; ///< y along a horizontal plate, z along a vertical one, mm
    int d;           ///< ±1
    int orientation; ///< 0 vertical plate, 1 horizontal plate
    double t_p;      ///< plate thickness, mm
};

/// The point at distance u from the plate and at position along it.
std::pair<double, double> Stiffener_Point(const STIFFENER_BASE& base, double u, double along)
{
    if (base.orientation == 0) {
        return {base.line - base.d * u, along};
    }
    return {along, base.line + base.d * u};
}

int Node_at(MODEL_BUILDER& m, const STIFFENER_BASE& base, double u, double along)
{
    const auto [y, z] = Stiffener_Point(base, u, along);
    return m.Node(y, z);
}

bool Is_Channel_Type(int type)
{
    return type == PROFILE_C || type == PROFILE_U;
}

/// Half the distance of the two legs of a two-leg stiffener on a plate of thickness t_p.
double Leg_Half_Distance(const STEEL_PROFILE& s, double t_p)
{
    if (Is_Channel_Type(s.type)) {
        return (s.h - s.t_fo) / 2.0;
    }
    double alpha = 0.0, t_h = 0.0;
    Calc_Trapezoid_Geometry(&s, &alpha, &t_h, 0.0, nullptr, nullptr);
    return (t_p * std::tan(alpha) - t_h + s.b_u) / 2.0;
}

/// The corner sizes of a stiffener: root radius (or top weld leg), second root radius (or bottom weld leg), toe.
struct STIFFENER_CORNERS
{
    double c, c2, toe;
};

STIFFENER_CORNERS Stiffener_Corners(const STEEL_PROFILE& s)
{
    if (s.rolled != 0) {
        return {s.r_o, s.r_u, s.r2_o};
    }
    return {s.a_o * Root_Two, s.a_u * Root_Two, 0.0};
}

/// Adds the stiffener's nodes and lines; attach and other are its plate nodes (the same for one-leg shapes).
void Add_Stiffener(MODEL_BUILDER& m, const STEEL_PROFILE& s, const STIFFENER_BASE& base, int attach, int other)
{
    const STIFFENER_CORNERS k = Stiffener_Corners(s);
    const double p = base.position;
    const int d = base.d;
    const bool vertical = base.orientation == 0;
    switch (s.type) {
    case PROFILE_FLAT:
        m.Line(attach, Node_at(m, base, base.t_p / 2 + s.h, p), s.t_w);
        return;
    case PROFILE_ANGLE: {
        const double u = base.t_p / 2 + s.h - s.t_fo / 2, reach = s.b_o - s.t_w / 2;
        const int A = Node_at(m, base, u, p);
        const int B = Node_at(m, base, u, vertical ? p - d * reach : p + d * reach);
        const bool first_form = vertical && d == -1;
        m.Line(attach, A, s.t_w, first_form ? RADII{0, 0, k.c, 0} : RADII{0, 0, 0, k.c});
        m.Line(A, B, s.t_fo, first_form ? RADII{k.c, 0, k.toe, 0} : RADII{0, k.c, 0, k.toe});
        return;
    }
    case PROFILE_C:
    case PROFILE_U: {
        const double e = Leg_Half_Distance(s, base.t_p), u = base.t_p / 2 + s.b_o - s.t_fo / 2;
        const int A = Node_at(m, base, u, vertical ? p + e : p - e);
        const int B = Node_at(m, base, u, vertical ? p - e : p + e);
        // The radii fall on the inner corners: mirrored between the two forms.
        const bool left = (vertical && d == -1) || (!vertical && d == 1);
        m.Line(attach, A, s.t_fo, left ? RADII{0, 0, 0, k.c} : RADII{0, 0, k.c, 0});
        m.Line(A, B, s.t_w, left ? RADII{0, k.c, 0, k.c} : RADII{k.c, 0, k.c, 0});
        m.Line(B, other, s.t_fo, left ? RADII{0, k.c, 0, 0} : RADII{k.c, 0, 0, 0});
        return;
    }
    case PROFILE_TEE:
    case PROFILE_HALF_I: {
        const double u = base.t_p / 2 + s.h - s.t_fo / 2;
        const int A = Node_at(m, base, u, p);
        const int B = Node_at(m, base, u, p - d * s.b_o / 2);
        const int D = Node_at(m, base, u, p + d * s.b_o / 2);
        m.Line(attach, A, s.t_w, {0, 0, k.c, k.c});
        m.Line(B, A, s.t_fo, {0, k.toe, 0, k.c});
        m.Line(D, A, s.t_fo, {k.toe, 0, k.c, 0});
        return;
    }
    case PROFILE_TROUGH: {
        double alpha = 0.0, t_h = 0.0;
        Calc_Trapezoid_Geometry(&s, &alpha, &t_h, 0.0, nullptr, nullptr);
        const double e = Leg_Half_Distance(s, base.t_p);
        const double g = (base.t_p / 2 + s.h - s.t_fo / 2) * std::tan(alpha);
        const double u = base.t_p / 2 + s.h - s.t_fo / 2;
        const int A = Node_at(m, base, u, vertical ? p + (e - g) : p - (e - g));
        const int B = Node_at(m, base, u, vertical ? p - (e - g) : p + (e - g));
        m.Line(attach, A, t_h);
        m.Line(A, B, s.t_fo, vertical ? RADII{k.c2, 0, 0, 0} : RADII{});
        m.Line(B, other, t_h);
        return;
    }
    default:
        return;
    }
}

/// The mid-line of a box web: y = sign (top + slope z).
struct SLOPING_WEB
{
    double sign, top, slope;
};

/// A plate walked from its start node to its end position through its stiffeners and openings.
struct PLATE_WALK
{
    int start_node = 0;
    double from = 0.0, to = 0.0;        ///< positions along the plate (y or z), mm
    double stiffener_origin = 0.0;      ///< the position the spacings count from
    double opening_origin = 0.0;        ///< the position opening centres count from
    double opening_sign = 1.0;          ///< +1: a centre c lies at origin + c, -1: at origin - c
    bool along_z = false;               ///< a vertical plate
    double line = 0.0;                  ///< the mid-line coordinate: z of a horizontal plate, y of a vertical one
    const SLOPING_WEB* slope = nullptr; ///< a box web whose mid-line y depends on z
    double t = 0.0;
    RADII radii;       ///< of the plain plate line: the first segment's start, the last's end
    PLATE_RANGE range; ///< for the stress points of the first and last segment
    int direction = 1; ///< the stiffeners' d
    int end_node = 0;  ///< 0: made at the end of the walk
};

struct WALK_STATE
{
    int node;
    double position;
    bool first = true;
};

void Segment(MODEL_BUILDER& m, const PLATE_WALK& w, WALK_STATE& s, int to_node, double to_position, bool last)
{
    RADII r;
    if (s.first) {
        r.start_left = w.radii.start_left, r.start_right = w.radii.start_right;
    }
    if (last) {
        r.end_left = w.radii.end_left, r.end_right = w.radii.end_right;
    }
    PLATE_RANGE range = w.range;
    if (!(s.first && last)) {
        const double a = s.first ? (w.from < w.to ? w.range.a : w.range.b) : s.position;
        const double b = last ? (w.from < w.to ? w.range.b : w.range.a) : to_position;
        range = Range(w.range.flag, w.along_z, a, b);
    }
    m.Line(s.node, to_node, w.t, r, range);
    s.node = to_node;
    s.position = to_position;
    s.first = false;
}

double Mid_Line(const PLATE_WALK& w, double position)
{
    return w.slope == nullptr ? w.line : w.slope->sign * (w.slope->top + w.slope->slope * position);
}

int Plate_Node(MODEL_BUILDER& m, const PLATE_WALK& w, double position)
{
    const double line = Mid_Line(w, position);
    return w.along_z ? m.Node(line, position) : m.Node(position, line);
}

void Walk_Plate(MODEL_BUILDER& m, const PLATE_WALK& w, const STIFFENER_SET* stiffeners, const OPENING_SET* openings,
                const int* sides, int side_count)
{
    const double dir = w.to >= w.from ? 1.0 : -1.0;
    const int n = stiffeners != nullptr ? std::clamp(stiffeners->count, 0, Most_Stiffeners) : 0;
    WALK_STATE s{w.start_node, w.from};
    double position = w.stiffener_origin;
    for (int i = 0; i <= n; ++i) {
        if (openings != nullptr && openings->width[i] > Least_Opening_Width) {
            const double centre = w.opening_origin + w.opening_sign * openings->centre[i];
            const double near = centre - dir * openings->width[i] / 2, far = centre + dir * openings->width[i] / 2;
            Segment(m, w, s, Plate_Node(m, w, near), near, false);
            s.node = Plate_Node(m, w, far);
            s.position = far;
        }
        if (i == n) {
            break;
        }
        position += dir * stiffeners->spacing[i];
        const STEEL_PROFILE& profile = stiffeners->profile;
        const bool two_legs = Is_Two_Leg_Stiffener(&profile) != 0;
        STIFFENER_BASE base{Mid_Line(w, position), position, w.direction, w.along_z ? 0 : 1, w.t};
        int first = 0, second = 0;
        if (two_legs) {
            const double e = Leg_Half_Distance(profile, w.t);
            first = Plate_Node(m, w, position - dir * e);
            Segment(m, w, s, first, position - dir * e, false);
            second = Plate_Node(m, w, position + dir * e);
            Segment(m, w, s, second, position + dir * e, false);
        } else {
            first = second = Plate_Node(m, w, position);
            Segment(m, w, s, first, position, false);
        }
        for (int k = 0; k < side_count; ++k) {
            base.d = sides[k];
            // Each leg ends on its own side: the attach node lies at p + e on a vertical plate, at p - e on a
            // horizontal one.
            const bool attach_second = w.along_z ? dir > 0 : dir < 0;
            Add_Stiffener(m, profile, base, attach_second ? second : first, attach_second ? first : second);
        }
    }
    const int end = w.end_node != 0 ? w.end_node : Plate_Node(m, w, w.to);
    Segment(m, w, s, end, w.to, true);
}

// ---------------------------------------------------------------------------------------------------------------
// The models by type.

void Build_Circle(MODEL_BUILDER& m, double radius, double t)
{
    int first = 0;
    std::vector<std::pair<double, double>> at;
    for (int k = 0; k < Circle_Node_Count; ++k) {
        const double angle = 2.0 * Pi * k / Circle_Node_Count;
        at.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
        const int node = m.Node(at.back().first, at.back().second);
        if (k == 0)
            first = node;
    }
    for (int k = 0; k < Circle_Node_Count; ++k) {
        const int next = (k + 1) % Circle_Node_Count;
        const int id = m.Line(first + k, first + next, t);
        m.Take_Points_in_Box(id, at[k].first, at[k].second, at[next].first, at[next].second);
    }
}

struct GROUPS
{
    const STIFFENER_SET* stiffeners;
    const OPENING_SET* openings;
    const STIFFENER_SET* set(int k) const { return stiffeners != nullptr ? &stiffeners[k] : nullptr; }
    const OPENING_SET* opening(int k) const { return openings != nullptr ? &openings[k] : nullptr; }
};

void Build_Flat(MODEL_BUILDER& m, const STEEL_PROFILE& p, const GROUPS& g)
{
    PLATE_WALK w;
    w.start_node = m.Node(0.0, 0.0);
    w.from = 0.0, w.to = p.h;
    w.along_z = true;
    w.t = p.t_w;
    w.range = Range(Point_on_Web, true, 0.0, p.h);
    w.direction = -1; // towards +y
    const int sides[] = {-1};
    Walk_Plate(m, w, g.set(Plate_Group_Web), g.opening(Plate_Group_Web), sides, 1);
}

void Build_Angle(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, int mirror)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_b = p.h - p.t_fo / 2.0;
    const PLATE_RANGE leg_1 = Range(Point_on_Web, true, 0.0, z_b);
    const double sign = mirror != 0 ? -1.0 : 1.0;
    const PLATE_RANGE leg_2 = Range(Point_on_Bottom_Flange, false, sign * -p.b_o / 2.0, sign * y_w);
    const int n1 = m.Node(y_w, 0.0);
    if (!Present(p.b_o, p.t_fo)) {
        const int n2 = m.Node(y_w, z_b);
        m.Line(n1, n2, p.t_w, {c.r_top, 0.0, c.c_top, 0.0}, leg_1);
        return;
    }
    const int n2 = m.Node(-p.b_o / 2.0, z_b), n3 = m.Node(y_w, z_b);
    m.Line(n2, n3, p.t_fo, {0.0, c.r_bot, 0.0, c.c_top}, leg_2);
    m.Line(n1, n3, p.t_w, {c.r_top, 0.0, c.c_top, 0.0}, leg_1);
}

/// One flange half of an I-section walked from its tip to the centre node.
void I_Flange_Half(MODEL_BUILDER& m, const GROUPS& g, int group, double tip, double z, double t, RADII r, int centre,
                   int flag)
{
    PLATE_WALK w;
    w.start_node = m.Node(tip, z);
    w.from = tip, w.to = 0.0;
    w.stiffener_origin = tip, w.opening_origin = tip;
    w.opening_sign = tip > 0 ? -1.0 : 1.0; // measured from each tip
    w.line = z;
    w.t = t;
    w.radii = r;
    w.range = Range(flag, false, tip, 0.0);
    w.end_node = centre;
    w.direction = group == Plate_Group_Top_Flange ? 1 : -1; // the top flange's point down, the bottom's up
    const int sides[] = {w.direction};
    Walk_Plate(m, w, g.set(group), g.opening(group), sides, 1);
}

void Build_I(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, const GROUPS& g)
{
    const double z_t = p.t_fo / 2.0, z_b = p.h - p.t_fu / 2.0;
    const bool top = Present(p.b_o, p.t_fo), bottom = Present(p.b_u, p.t_fu);
    const bool walked = g.stiffeners != nullptr || g.openings != nullptr;
    if (!walked) {
        int top_tip_pos = 0, top_tip_neg = 0, bottom_tip_pos = 0, bottom_tip_neg = 0;
        if (top)
            top_tip_pos = m.Node(p.b_o / 2.0, z_t);
        const int top_centre = m.Node(0.0, z_t);
        if (top)
            top_tip_neg = m.Node(-p.b_o / 2.0, z_t);
        if (bottom)
            bottom_tip_pos = m.Node(p.b_u / 2.0, z_b);
        const int bottom_centre = m.Node(0.0, z_b);
        if (bottom)
            bottom_tip_neg = m.Node(-p.b_u / 2.0, z_b);
        if (top) {
            m.Line(top_tip_pos, top_centre, p.t_fo, {0.0, c.r_top, 0.0, c.c_top},
                   Range(Point_on_Top_Flange, false, 0.0, p.b_o / 2.0));
            m.Line(top_tip_neg, top_centre, p.t_fo, {c.r_top, 0.0, c.c_top, 0.0},
                   Range(Point_on_Top_Flange, false, -p.b_o / 2.0, 0.0));
        }
        if (bottom) {
            m.Line(bottom_tip_pos, bottom_centre, p.t_fu, {c.r_bot, 0.0, c.c_bot, 0.0},
                   Range(Point_on_Bottom_Flange, false, 0.0, p.b_u / 2.0));
            m.Line(bottom_tip_neg, bottom_centre, p.t_fu, {0.0, c.r_bot, 0.0, c.c_bot},
                   Range(Point_on_Bottom_Flange, false, -p.b_u / 2.0, 0.0));
        }
        m.Line(top_centre, bottom_centre, p.t_w, {c.c_top, c.c_top, c.c_bot, c.c_bot},
               Range(Point_on_Web, true, p.t_fo, p.h - p.t_fu));
        return;
    }
    // With stiffeners or openings: the flange halves are walked from their tips to the centre nodes, then the web.
    const int top_centre = m.Node(0.0, z_t);
    const int bottom_centre = m.Node(0.0, z_b);
    if (top) {
        I_Flange_Half(m, g, Plate_Group_Top_Flange, p.b_o / 2.0, z_t, p.t_fo, {0.0, c.r_top, 0.0, c.c_top}, top_centre,
                      Point_on_Top_Flange);
        I_Flange_Half(m, g, Plate_Group_Top_Flange, -p.b_o / 2.0, z_t, p.t_fo, {c.r_top, 0.0, c.c_top, 0.0}, top_centre,
                      Point_on_Top_Flange);
    }
    if (bottom) {
        I_Flange_Half(m, g, Plate_Group_Bottom_Flange, p.b_u / 2.0, z_b, p.t_fu, {c.r_bot, 0.0, c.c_bot, 0.0},
                      bottom_centre, Point_on_Bottom_Flange);
        I_Flange_Half(m, g, Plate_Group_Bottom_Flange, -p.b_u / 2.0, z_b, p.t_fu, {0.0, c.r_bot, 0.0, c.c_bot},
                      bottom_centre, Point_on_Bottom_Flange);
    }
    PLATE_WALK w;
    w.start_node = top_centre;
    w.from = z_t, w.to = z_b;
    w.stiffener_origin = p.t_fo;
    w.along_z = true;
    w.t = p.t_w;
    w.radii = {c.c_top, c.c_top, c.c_bot, c.c_bot};
    w.range = Range(Point_on_Web, true, p.t_fo, p.h - p.t_fu);
    w.end_node = bottom_centre;
    const STIFFENER_SET* web = g.set(Plate_Group_Web);
    const int side = web != nullptr ? web->side : Stiffener_Side_Positive;
    const int positive[] = {-1}, negative[] = {1}, both[] = {-1, 1};
    const int* sides = side == Stiffener_Side_Both ? both : side == Stiffener_Side_Negative ? negative : positive;
    Walk_Plate(m, w, web, g.opening(Plate_Group_Web), sides, side == Stiffener_Side_Both ? 2 : 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Library IPN, UPN and T with their sloped faces (tapered_flange_sections.h): each flange outstand is one plate on
// the mid-line between its faces, its thickness running from the tip to the web, its tip cut parallel to the web;
// the tee's web thins towards its rounded toe.

/// The mid-line of the family's flange of length L from the tip to the web's mid-line.
SLOPED_FLANGE Sloped_Flange_of(const STEEL_PROFILE& p, TAPERED_FAMILY family, double L)
{
    const TAPERED_FACES faces = Get_Tapered_Faces(family, p.h);
    return Get_Sloped_Flange_Mid_Line(p.t_fo, faces.flange_percent, L, Get_Tapered_Flange_Measure(family, p));
}

/// A flange outstand from its tip to the web end; sign +1 where the tip's cut turns as the line's left normal.
PLATE_FORM Outstand(const SLOPED_FLANGE& f, double sign)
{
    return {f.t_A, f.t_B, sign * f.beta_d * Radians_per_Degree, 0.0};
}

void Build_Sloped_I(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, TAPERED_FAMILY family)
{
    const double y = p.b_o / 2.0;
    const SLOPED_FLANGE f = Sloped_Flange_of(p, family, y);
    const double z_t = f.z_B, z_b = p.h - f.z_B;
    const int top_tip_pos = m.Node(y, f.z_A), top_centre = m.Node(0.0, z_t), top_tip_neg = m.Node(-y, f.z_A);
    const int bottom_tip_pos = m.Node(y, p.h - f.z_A), bottom_centre = m.Node(0.0, z_b);
    const int bottom_tip_neg = m.Node(-y, p.h - f.z_A);
    m.Line(top_tip_pos, top_centre, Outstand(f, 1.0), {0.0, c.r_top, 0.0, c.c_top},
           Range(Point_on_Top_Flange, false, 0.0, y));
    m.Line(top_tip_neg, top_centre, Outstand(f, -1.0), {c.r_top, 0.0, c.c_top, 0.0},
           Range(Point_on_Top_Flange, false, -y, 0.0));
    m.Line(bottom_tip_pos, bottom_centre, Outstand(f, -1.0), {c.r_bot, 0.0, c.c_bot, 0.0},
           Range(Point_on_Bottom_Flange, false, 0.0, y));
    m.Line(bottom_tip_neg, bottom_centre, Outstand(f, 1.0), {0.0, c.r_bot, 0.0, c.c_bot},
           Range(Point_on_Bottom_Flange, false, -y, 0.0));
    m.Line(top_centre, bottom_centre, p.t_w, {c.c_top, c.c_top, c.c_bot, c.c_bot},
           Range(Point_on_Web, true, p.t_fo, p.h - p.t_fu));
}

void Build_Sloped_Channel(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, TAPERED_FAMILY family)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, y_tip = -p.b_o / 2.0;
    const SLOPED_FLANGE f = Sloped_Flange_of(p, family, y_w - y_tip);
    const int n1 = m.Node(y_tip, f.z_A), n2 = m.Node(y_w, f.z_B);
    const int n3 = m.Node(y_tip, p.h - f.z_A), n4 = m.Node(y_w, p.h - f.z_B);
    m.Line(n1, n2, Outstand(f, -1.0), {c.r_top, 0.0, c.c_top, 0.0}, Range(Point_on_Top_Flange, false, y_tip, y_w));
    m.Line(n3, n4, Outstand(f, 1.0), {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Bottom_Flange, false, y_tip, y_w));
    m.Line(n2, n4, p.t_w, {c.c_top, 0.0, c.c_top, 0.0}, Range(Point_on_Web, true, p.t_fo, p.h - p.t_fo));
}

void Build_Sloped_Tee(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, TAPERED_FAMILY family)
{
    const double y = p.b_o / 2.0;
    const SLOPED_FLANGE f = Sloped_Flange_of(p, family, y);
    const TAPERED_FACES faces = Get_Tapered_Faces(family, p.h);
    // Each web face slopes by s: the web is t_w thick at mid-height, t_w + 2s(h/2 − z) at the depth z.
    const double s = faces.web_percent / Percent, toe = faces.web_toe_per_toe * p.r2_o;
    const PLATE_FORM web{p.t_w + 2.0 * s * (p.h / 2.0 - f.z_B), p.t_w - s * p.h, 0.0, 0.0};
    const int n1 = m.Node(y, f.z_A), n2 = m.Node(0.0, f.z_B), n3 = m.Node(-y, f.z_A), n4 = m.Node(0.0, p.h);
    const PLATE_FORM left = Outstand(f, -1.0);
    m.Line(n1, n2, Outstand(f, 1.0), {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Top_Flange, false, 0.0, y));
    m.Line(n2, n3, PLATE_FORM{left.t_end, left.t_start, left.angle_end, left.angle_start}, {0.0, c.c_top, 0.0, c.r_top},
           Range(Point_on_Top_Flange, false, -y, 0.0));
    m.Line(n2, n4, web, {c.c_top, c.c_top, toe, toe}, Range(Point_on_Web, true, p.t_fo, p.h));
}

void Build_Channel(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    const PLATE_RANGE web = Range(Point_on_Web, true, p.t_fo, p.h - p.t_fo);
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(y_w, z_t), n2 = m.Node(y_w, z_b);
        m.Line(n1, n2, p.t_w, {c.c_top, 0.0, c.c_top, 0.0}, web);
        return;
    }
    const int n1 = m.Node(-p.b_o / 2.0, z_t), n2 = m.Node(y_w, z_t);
    const int n3 = m.Node(-p.b_o / 2.0, z_b), n4 = m.Node(y_w, z_b);
    m.Line(n1, n2, p.t_fo, {c.r_top, 0.0, c.c_top, 0.0}, Range(Point_on_Top_Flange, false, -p.b_o / 2.0, y_w));
    m.Line(n3, n4, p.t_fo, {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Bottom_Flange, false, -p.b_o / 2.0, y_w));
    m.Line(n2, n4, p.t_w, {c.c_top, 0.0, c.c_top, 0.0}, web);
}

/// A straight plate with at most one opening (field 0), walked from node a to node b.
void Plate_with_Opening(MODEL_BUILDER& m, int a, int b, double from, double to, double line, bool along_z, double t,
                        RADII r, const PLATE_RANGE& range, const OPENING_SET* opening, double origin, double sign)
{
    PLATE_WALK w;
    w.start_node = a, w.end_node = b;
    w.from = from, w.to = to;
    w.opening_origin = origin, w.opening_sign = sign;
    w.along_z = along_z;
    w.line = line;
    w.t = t;
    w.radii = r;
    w.range = range;
    Walk_Plate(m, w, nullptr, opening, nullptr, 0);
}

/// A rounded corner of a hollow section as its mid-line: an arc that leaves both walls' mid-lines tangentially at
/// the distance c from the outer corner and passes midway between the faces on the diagonal, its thickness growing
/// linearly from the wall's t to t_c on the diagonal. On the diagonal the outer face (radius r_o) lies
/// D_o = r_o(√2 − 1) from the outer corner and the inner face (radius r_i about the point t + r_i from both outer
/// faces) D_i = (t + r_i)√2 − r_i, so c(√2 − 1) + t/2 = (D_o + D_i)/2. t_c gives the four corners with the flat walls
/// the section's area 2t(b + h − 2t) − (4 − π)(r_o² − r_i²). A concentric corner (r_i = r_o − t, the cold-formed
/// sections of EN 10219-2) gives c = r_o, the mid-line radius r_o − t/2 and t_c = t; the hot-finished corner of
/// EN 10210-2 (r_o = 1.5t, r_i = t) c = 1.75t, radius 1.25t and t_c = 1.27t.
struct HOLLOW_CORNER
{
    double c = 0.0;      ///< distance of the tangent points from the outer corner, mm; 0: a sharp corner
    double radius = 0.0; ///< of the mid-line arc, c − t/2
    double t_c = 0.0;    ///< thickness on the diagonal
};

/// The rounded corner of a rolled hollow section with walls of one thickness; none (c = 0) for a sharp corner,
/// walls of unequal thickness, or a corner too large for its walls, whose plate lines then meet at the mid-line
/// corner with their fillet radii.
HOLLOW_CORNER Hollow_Corner(const STEEL_PROFILE& p, const CORNERS& c)
{
    const double t = p.t_w, r_o = c.c_top, r_i = std::clamp(c.r_top, 0.0, r_o);
    if (p.rolled == 0 || std::fabs(p.t_fo - t) > Small || !(r_o > Small) || !(t > Small))
        return {};
    const double D_o = r_o * (Root_Two - 1.0), D_i = (t + r_i) * Root_Two - r_i;
    HOLLOW_CORNER corner;
    corner.c = ((D_o + D_i) / 2.0 - t / 2.0) / (Root_Two - 1.0);
    corner.radius = corner.c - t / 2.0;
    const double area = 2.0 * t * (p.b_o + p.h - 2.0 * t) - (4.0 - Pi) * (r_o * r_o - r_i * r_i);
    const double walls = t * 2.0 * (p.b_o + p.h - 4.0 * corner.c);
    corner.t_c = 2.0 * (area - walls) / 4.0 / (corner.radius * Pi / 2.0) - t;
    if (!(corner.radius > Small) || !(corner.t_c > Small) || 2.0 * corner.c > std::min(p.b_o, p.h))
        return {};
    return corner;
}

/// The rounded corner from the flat wall's end node a to node b as two eighths of the mid-line circle about
/// (y_c, z_c), bulging outwards towards the outer corner, which lies along (d_y, d_z) (±1) from the centre.
void Corner_Arcs(MODEL_BUILDER& m, int a, int b, double y_c, double z_c, double d_y, double d_z,
                 const HOLLOW_CORNER& corner, double t)
{
    const double r = corner.radius, to_diagonal = r / Root_Two;
    const int diagonal = m.Node(y_c + d_y * to_diagonal, z_c + d_z * to_diagonal);
    const double sagitta = Arc_Side * r * (1.0 - std::cos(Pi / 8.0));
    m.Arc(a, diagonal, t, corner.t_c, sagitta);
    m.Arc(diagonal, b, corner.t_c, t, sagitta);
}

void Build_Hollow_Rectangle(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c, const GROUPS& g)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    const auto opening = [&g](int group) -> const OPENING_SET* {
        // Only opening 0 acts on a hollow section.
        const OPENING_SET* set = g.opening(group);
        return set != nullptr && set->width[0] > Least_Opening_Width ? set : nullptr;
    };
    const double flange_origin = p.b_o / 2.0;
    const HOLLOW_CORNER corner = Hollow_Corner(p, c);
    if (corner.c > 0.0) {
        // The rounded corners as the section tables take them: the flat walls end where the corner arcs begin.
        const double y_f = p.b_o / 2.0 - corner.c, z_f = corner.c, z_g = p.h - corner.c;
        const int top_right = m.Node(y_f, z_t), top_left = m.Node(-y_f, z_t);
        const int bottom_right = m.Node(y_f, z_b), bottom_left = m.Node(-y_f, z_b);
        const int right_top = m.Node(y_w, z_f), right_bottom = m.Node(y_w, z_g);
        const int left_top = m.Node(-y_w, z_f), left_bottom = m.Node(-y_w, z_g);
        Plate_with_Opening(m, top_right, top_left, y_f, -y_f, z_t, false, p.t_fo, {},
                           Range(Point_on_Top_Flange, false, -y_w, y_w), opening(Plate_Group_Top_Flange), flange_origin,
                           -1.0);
        Plate_with_Opening(m, bottom_right, bottom_left, y_f, -y_f, z_b, false, p.t_fo, {},
                           Range(Point_on_Bottom_Flange, false, -y_w, y_w), opening(Plate_Group_Bottom_Flange),
                           flange_origin, -1.0);
        Plate_with_Opening(m, right_top, right_bottom, z_f, z_g, y_w, true, p.t_w, {},
                           Range(Point_on_Web, true, z_t, z_b), opening(Plate_Group_Web), 0.0, 1.0);
        Plate_with_Opening(m, left_top, left_bottom, z_f, z_g, -y_w, true, p.t_w, {},
                           Range(Point_on_Second_Web, true, z_t, z_b), opening(Plate_Group_Web), 0.0, 1.0);
        Corner_Arcs(m, top_right, right_top, y_f, z_f, 1.0, -1.0, corner, p.t_w);
        Corner_Arcs(m, right_bottom, bottom_right, y_f, z_g, 1.0, 1.0, corner, p.t_w);
        Corner_Arcs(m, bottom_left, left_bottom, -y_f, z_g, -1.0, 1.0, corner, p.t_w);
        Corner_Arcs(m, left_top, top_left, -y_f, z_f, -1.0, -1.0, corner, p.t_w);
        return;
    }
    const int n1 = m.Node(y_w, z_t), n2 = m.Node(-y_w, z_t), n3 = m.Node(y_w, z_b), n4 = m.Node(-y_w, z_b);
    Plate_with_Opening(m, n1, n2, y_w, -y_w, z_t, false, p.t_fo, {c.c_top, c.r_top, c.c_top, c.r_top},
                       Range(Point_on_Top_Flange, false, -y_w, y_w), opening(Plate_Group_Top_Flange), flange_origin,
                       -1.0);
    Plate_with_Opening(m, n3, n4, y_w, -y_w, z_b, false, p.t_fo, {c.r_top, c.c_top, c.r_top, c.c_top},
                       Range(Point_on_Bottom_Flange, false, -y_w, y_w), opening(Plate_Group_Bottom_Flange),
                       flange_origin, -1.0);
    Plate_with_Opening(m, n1, n3, z_t, z_b, y_w, true, p.t_w, {c.r_top, c.c_top, c.r_top, c.c_top},
                       Range(Point_on_Web, true, z_t, z_b), opening(Plate_Group_Web), 0.0, 1.0);
    Plate_with_Opening(m, n2, n4, z_t, z_b, -y_w, true, p.t_w, {c.c_top, c.r_top, c.c_top, c.r_top},
                       Range(Point_on_Second_Web, true, z_t, z_b), opening(Plate_Group_Web), 0.0, 1.0);
}

void Build_Tee(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_t = p.t_fo / 2.0;
    const PLATE_RANGE stem = Range(Point_on_Web, true, p.t_fo, p.h);
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(0.0, z_t), n2 = m.Node(0.0, p.h);
        m.Line(n1, n2, p.t_w, {c.c_top, c.c_top, 0.0, 0.0}, stem);
        return;
    }
    const int n1 = m.Node(p.b_o / 2.0, z_t), n2 = m.Node(0.0, z_t), n3 = m.Node(-p.b_o / 2.0, z_t);
    const int n4 = m.Node(0.0, p.h);
    m.Line(n1, n2, p.t_fo, {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Top_Flange, false, 0.0, p.b_o / 2.0));
    m.Line(n2, n3, p.t_fo, {0.0, c.c_top, 0.0, c.r_top}, Range(Point_on_Top_Flange, false, -p.b_o / 2.0, 0.0));
    m.Line(n2, n4, p.t_w, {c.c_top, c.c_top, 0.0, 0.0}, stem);
}

void Build_Zed(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    const PLATE_RANGE web = Range(Point_on_Web, true, z_t, z_b);
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(0.0, z_t), n2 = m.Node(0.0, z_b);
        m.Line(n1, n2, p.t_w, {0.0, c.c_top, c.c_top, 0.0}, web);
        return;
    }
    const int n1 = m.Node(p.b_o / 2.0, z_t), n2 = m.Node(0.0, z_t);
    const int n3 = m.Node(-p.b_o / 2.0, z_b), n4 = m.Node(0.0, z_b);
    m.Line(n1, n2, p.t_fo, {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Top_Flange, false, 0.0, p.b_o / 2.0));
    m.Line(n3, n4, p.t_fo, {0.0, c.r_top, 0.0, c.c_top}, Range(Point_on_Bottom_Flange, false, -p.b_o / 2.0, 0.0));
    m.Line(n2, n4, p.t_w, {0.0, c.c_top, c.c_top, 0.0}, web);
}

/// One flange chain of the box at height z: the overhang tip at +y when there is one, the web mid-lines at
/// ±(b − t_w)/2, the overhang tip at −y. The part between the webs is walked from +y to −y.
void Box_Chain(MODEL_BUILDER& m, const STEEL_PROFILE& p, double b, double overhang, double t, double z, int group,
               const GROUPS& g, int* web_pos, int* web_neg)
{
    const bool overhangs = overhang > Small;
    int tip_pos = 0;
    if (overhangs)
        tip_pos = m.Node(b / 2.0 + overhang, z);
    *web_pos = m.Node((b - p.t_w) / 2.0, z);
    *web_neg = m.Node(-(b - p.t_w) / 2.0, z);
    int tip_neg = 0;
    if (overhangs)
        tip_neg = m.Node(-b / 2.0 - overhang, z);
    if (overhangs)
        m.Line(tip_pos, *web_pos, t);
    PLATE_WALK w;
    w.start_node = *web_pos, w.end_node = *web_neg;
    w.from = (b - p.t_w) / 2.0, w.to = -(b - p.t_w) / 2.0;
    w.stiffener_origin = b / 2.0 - p.t_w;
    w.opening_origin = b / 2.0, w.opening_sign = -1.0;
    w.line = z;
    w.t = t;
    w.direction = group == Plate_Group_Top_Flange ? 1 : -1;
    const int sides[] = {w.direction};
    Walk_Plate(m, w, g.set(group), g.opening(group), sides, 1);
    if (overhangs)
        m.Line(*web_neg, tip_neg, t);
}

void Build_Box(MODEL_BUILDER& m, const STEEL_PROFILE& p, const GROUPS& g)
{
    int top_pos = 0, top_neg = 0, bottom_pos = 0, bottom_neg = 0;
    const double z_t = p.t_fo / 2.0, z_b = p.h - p.t_fu / 2.0;
    Box_Chain(m, p, p.b_o, p.u_o, p.t_fo, z_t, Plate_Group_Top_Flange, g, &top_pos, &top_neg);
    Box_Chain(m, p, p.b_u, p.u_u, p.t_fu, z_b, Plate_Group_Bottom_Flange, g, &bottom_pos, &bottom_neg);
    // The webs slope when the flanges differ: y = ±((b_t − t_w)/2 + (b_b − b_t)/2 · z/h).
    const double slope = p.h > Small ? (p.b_u - p.b_o) / 2.0 / p.h : 0.0;
    const SLOPING_WEB webs[2] = {{1.0, (p.b_o - p.t_w) / 2.0, slope}, {-1.0, (p.b_o - p.t_w) / 2.0, slope}};
    const int tops[] = {top_pos, top_neg}, bottoms[] = {bottom_pos, bottom_neg};
    for (int k = 0; k < 2; ++k) {
        PLATE_WALK w;
        w.start_node = tops[k], w.end_node = bottoms[k];
        w.from = z_t, w.to = z_b;
        w.stiffener_origin = p.t_fo;
        w.along_z = true;
        w.slope = &webs[k];
        w.t = p.t_w;
        w.direction = k == 0 ? 1 : -1; // into the box
        const int sides[] = {w.direction};
        Walk_Plate(m, w, g.set(Plate_Group_Web), g.opening(Plate_Group_Web), sides, 1);
    }
}

void Build_Trough(MODEL_BUILDER& m, const STEEL_PROFILE& p)
{
    const double alpha = Get_Profile_Web_Inclination(&p);
    const double t_h = p.t_w / std::cos(alpha), y_1 = (p.b_u - t_h) / 2.0;
    const double d = (p.h - p.t_fo / 2.0) * std::tan(alpha), z_t = p.t_fo / 2.0;
    const int n1 = m.Node(y_1, p.h), n2 = m.Node(-y_1, p.h);
    const int n3 = m.Node(-y_1 + d, z_t), n4 = m.Node(y_1 - d, z_t);
    m.Line(n2, n3, p.t_w);
    m.Line(n3, n4, p.t_fo);
    m.Line(n4, n1, p.t_w);
}

} // namespace

VIRE_LINE* Add_Profile_Line(int line_id, int start_id, int end_id, const VIRE_LINE_PROPS& props_mm)
{
    VIRE_LINE_PROPS props = props_mm;
    // Lengths only: the end cuts are angles.
    for (double* value : {&props.t_start, &props.t_end, &props.sagitta, &props.r_start_left, &props.r_start_right,
                          &props.r_end_left, &props.r_end_right})
        *value *= cm_per_mm;
    return Add_VIRE_Line(line_id, Line_Plate, start_id, end_id, &props);
}

void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, int mirror)
{
    Build_VIRE_Model_of_Profile(profile, nullptr, nullptr, mirror, 0, nullptr);
}

void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, const STIFFENER_SET* stiffeners,
                                 const OPENING_SET* openings, int mirror, int point_count, PROFILE_STRESS_POINT* points)
{
    if (profile == nullptr || profile->kind == PROFILE_EDITOR)
        return;
    Reset_VIRE_Section();
    const STEEL_PROFILE& p = *profile;
    CORNERS c{};
    Get_Profile_Corner_Sizes(&p, &c.c_top, &c.c_bot, &c.r_top, &c.r_bot);
    if (p.rolled == 0)
        c.c_top = c.c_bot = 0.0; // weld throats are not modelled
    const std::span<PROFILE_STRESS_POINT> point_span(points, points != nullptr ? std::max(point_count, 0) : 0);
    for (PROFILE_STRESS_POINT& point : point_span)
        point.line_id = 0;
    const int angle_mirror = p.type == PROFILE_ANGLE ? mirror : 0;
    MODEL_BUILDER m(angle_mirror, point_span);
    const GROUPS g{stiffeners, openings};
    // A library IPN, UPN or T takes its sloped faces; stiffeners and openings stand on parallel plates.
    const TAPERED_FAMILY family =
        stiffeners == nullptr && openings == nullptr ? Get_Profile_Tapered_Family(p) : Tapered_None;
    switch (family) {
    case Tapered_IPN:
        Build_Sloped_I(m, p, c, family);
        return;
    case Tapered_UPN:
        Build_Sloped_Channel(m, p, c, family);
        return;
    case Tapered_T:
        Build_Sloped_Tee(m, p, c, family);
        return;
    default:
        break;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        Build_Flat(m, p, g);
        break;
    case PROFILE_ROUND_BAR:
        Build_Circle(m, p.h / 4.0, p.h / 2.0);
        break;
    case PROFILE_CHS:
        Build_Circle(m, (p.h - p.t_w) / 2.0, p.t_w);
        break;
    case PROFILE_ANGLE:
        Build_Angle(m, p, c, angle_mirror);
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        Build_I(m, p, c, g);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Build_Channel(m, p, c);
        break;
    case PROFILE_RHS:
        Build_Hollow_Rectangle(m, p, c, g);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Build_Tee(m, p, c);
        break;
    case PROFILE_Z:
        Build_Zed(m, p, c);
        break;
    case PROFILE_BOX:
        Build_Box(m, p, g);
        break;
    case PROFILE_TROUGH:
        Build_Trough(m, p);
        break;
    default:
        break;
    }
}

void Add_Stiffener_to_Model(VIRE_LINE_PROPS* props, const STEEL_PROFILE* stiffener, int* next_node, double t_p,
                            int* next_line, int plate_node, double y0, double z0, int d, int orientation)
{
    if (stiffener != nullptr && next_node != nullptr && next_line != nullptr) {
        MODEL_BUILDER m(*next_node, *next_line);
        const STIFFENER_BASE base{orientation == 0 ? y0 : z0, orientation == 0 ? z0 : y0, d, orientation, t_p};
        const int other = Is_Two_Leg_Stiffener(stiffener) != 0 ? plate_node - 1 : plate_node;
        Add_Stiffener(m, *stiffener, base, plate_node, other);
        *next_node = m.next_node();
        *next_line = m.next_line();
    }
    if (props != nullptr) {
        props->t_start = props->t_end = 0.0;
        props->r_start_left = props->r_start_right = props->r_end_left = props->r_end_right = 0.0;
    }
}
