#include "sections/profiles/profile_thin_walled_model.h"

#include <cmath>
#include <utility>

namespace {

constexpr double cm_per_mm = 0.1;
constexpr double Small = 0.001;
constexpr double Pi = 3.141592653589793;
constexpr int Circle_Node_Count = 32;

/// Fillet radii of a line: start left, start right, end left, end right.
struct RADII
{
    double start_left = 0.0, start_right = 0.0, end_left = 0.0, end_right = 0.0;
};

/// Builds one model: node and line ids count from 1 in the order of creation.
class MODEL_BUILDER
{
  public:
    explicit MODEL_BUILDER(int mirror) : mirror_(mirror) {}

    int Node(double y, double z)
    {
        const double sign = mirror_ != 0 ? -1.0 : 1.0;
        Add_VIRE_Node(next_node_, sign * y * cm_per_mm, z * cm_per_mm);
        return next_node_++;
    }

    void Line(int start, int end, double t, RADII r = {})
    {
        if (mirror_ != 0) {
            std::swap(r.start_left, r.start_right);
            std::swap(r.end_left, r.end_right);
        }
        VIRE_LINE_PROPS props{};
        props.t_start = props.t_end = t;
        props.r_start_left = r.start_left, props.r_start_right = r.start_right;
        props.r_end_left = r.end_left, props.r_end_right = r.end_right;
        Add_Profile_Line(next_line_++, start, end, props);
    }

  private:
    int mirror_;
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

void Build_Circle(MODEL_BUILDER& m, double radius, double t)
{
    int first = 0;
    for (int k = 0; k < Circle_Node_Count; ++k) {
        const double angle = k * Pi / (Circle_Node_Count / 2);
        const int node = m.Node(radius * std::sin(angle), radius * std::cos(angle));
        if (k == 0)
            first = node;
    }
    for (int k = 0; k < Circle_Node_Count; ++k)
        m.Line(first + k, first + (k + 1) % Circle_Node_Count, t);
}

void Build_Angle(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_b = p.h - p.t_fo / 2.0;
    const int n1 = m.Node(y_w, 0.0);
    if (!Present(p.b_o, p.t_fo)) {
        const int n2 = m.Node(y_w, z_b);
        m.Line(n1, n2, p.t_w, {c.r_top, 0.0, c.c_top, 0.0});
        return;
    }
    const int n2 = m.Node(-p.b_o / 2.0, z_b), n3 = m.Node(y_w, z_b);
    m.Line(n2, n3, p.t_fo, {0.0, c.r_bot, 0.0, c.c_top});
    m.Line(n1, n3, p.t_w, {c.r_top, 0.0, c.c_top, 0.0});
}

void Build_I(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_t = p.t_fo / 2.0, z_b = p.h - p.t_fu / 2.0;
    const bool top = Present(p.b_o, p.t_fo), bottom = Present(p.b_u, p.t_fu);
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
        m.Line(top_tip_pos, top_centre, p.t_fo, {0.0, c.r_top, 0.0, c.c_top});
        m.Line(top_tip_neg, top_centre, p.t_fo, {c.r_top, 0.0, c.c_top, 0.0});
    }
    if (bottom) {
        m.Line(bottom_tip_pos, bottom_centre, p.t_fu, {c.r_bot, 0.0, c.c_bot, 0.0});
        m.Line(bottom_tip_neg, bottom_centre, p.t_fu, {0.0, c.r_bot, 0.0, c.c_bot});
    }
    m.Line(top_centre, bottom_centre, p.t_w, {c.c_top, c.c_top, c.c_bot, c.c_bot});
}

void Build_Channel(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(y_w, z_t), n2 = m.Node(y_w, z_b);
        m.Line(n1, n2, p.t_w, {c.c_top, 0.0, c.c_top, 0.0});
        return;
    }
    const int n1 = m.Node(-p.b_o / 2.0, z_t), n2 = m.Node(y_w, z_t);
    const int n3 = m.Node(-p.b_o / 2.0, z_b), n4 = m.Node(y_w, z_b);
    m.Line(n1, n2, p.t_fo, {c.r_top, 0.0, c.c_top, 0.0});
    m.Line(n3, n4, p.t_fo, {0.0, c.r_top, 0.0, c.c_top});
    m.Line(n2, n4, p.t_w, {c.c_top, 0.0, c.c_top, 0.0});
}

void Build_Hollow_Rectangle(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double y_w = (p.b_o - p.t_w) / 2.0, z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    const int n1 = m.Node(y_w, z_t), n2 = m.Node(-y_w, z_t), n3 = m.Node(y_w, z_b), n4 = m.Node(-y_w, z_b);
    m.Line(n1, n2, p.t_fo, {c.c_top, c.r_top, c.c_top, c.r_top});
    m.Line(n3, n4, p.t_fo, {c.r_top, c.c_top, c.r_top, c.c_top});
    m.Line(n1, n3, p.t_w, {c.r_top, c.c_top, c.r_top, c.c_top});
    m.Line(n2, n4, p.t_w, {c.c_top, c.r_top, c.c_top, c.r_top});
}

void Build_Tee(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_t = p.t_fo / 2.0;
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(0.0, z_t), n2 = m.Node(0.0, p.h);
        m.Line(n1, n2, p.t_w, {c.c_top, c.c_top, 0.0, 0.0});
        return;
    }
    const int n1 = m.Node(p.b_o / 2.0, z_t), n2 = m.Node(0.0, z_t), n3 = m.Node(-p.b_o / 2.0, z_t);
    const int n4 = m.Node(0.0, p.h);
    m.Line(n1, n2, p.t_fo, {0.0, c.r_top, 0.0, c.c_top});
    m.Line(n2, n3, p.t_fo, {0.0, c.c_top, 0.0, c.r_top});
    m.Line(n2, n4, p.t_w, {c.c_top, c.c_top, 0.0, 0.0});
}

void Build_Zed(MODEL_BUILDER& m, const STEEL_PROFILE& p, const CORNERS& c)
{
    const double z_t = p.t_fo / 2.0, z_b = p.h - p.t_fo / 2.0;
    if (!Present(p.b_o, p.t_fo)) {
        const int n1 = m.Node(0.0, z_t), n2 = m.Node(0.0, z_b);
        m.Line(n1, n2, p.t_w, {0.0, c.c_top, c.c_top, 0.0});
        return;
    }
    const int n1 = m.Node(p.b_o / 2.0, z_t), n2 = m.Node(0.0, z_t);
    const int n3 = m.Node(-p.b_o / 2.0, z_b), n4 = m.Node(0.0, z_b);
    m.Line(n1, n2, p.t_fo, {0.0, c.r_top, 0.0, c.c_top});
    m.Line(n3, n4, p.t_fo, {0.0, c.r_top, 0.0, c.c_top});
    m.Line(n2, n4, p.t_w, {0.0, c.c_top, c.c_top, 0.0});
}

/// One flange chain of the box at height z: the overhang tip at +y when there is one, the web mid-lines at
/// ±(b − t_w)/2, the overhang tip at −y; lines between consecutive nodes.
void Box_Chain(MODEL_BUILDER& m, double b, double t_w, double overhang, double t, double z, int* web_pos, int* web_neg)
{
    const bool overhangs = overhang > Small;
    int tip_pos = 0;
    if (overhangs)
        tip_pos = m.Node(b / 2.0 + overhang, z);
    *web_pos = m.Node((b - t_w) / 2.0, z);
    *web_neg = m.Node(-(b - t_w) / 2.0, z);
    int tip_neg = 0;
    if (overhangs)
        tip_neg = m.Node(-b / 2.0 - overhang, z);
    if (overhangs)
        m.Line(tip_pos, *web_pos, t);
    m.Line(*web_pos, *web_neg, t);
    if (overhangs)
        m.Line(*web_neg, tip_neg, t);
}

void Build_Box(MODEL_BUILDER& m, const STEEL_PROFILE& p)
{
    int top_pos = 0, top_neg = 0, bottom_pos = 0, bottom_neg = 0;
    Box_Chain(m, p.b_o, p.t_w, p.u_o, p.t_fo, p.t_fo / 2.0, &top_pos, &top_neg);
    Box_Chain(m, p.b_u, p.t_w, p.u_u, p.t_fu, p.h - p.t_fu / 2.0, &bottom_pos, &bottom_neg);
    m.Line(top_pos, bottom_pos, p.t_w);
    m.Line(top_neg, bottom_neg, p.t_w);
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
    for (double* value : {&props.t_start, &props.t_end, &props.sagitta, &props.face_angle_start, &props.face_angle_end,
                          &props.r_start_left, &props.r_start_right, &props.r_end_left, &props.r_end_right})
        *value *= cm_per_mm;
    return Add_VIRE_Line(line_id, Line_Plate, start_id, end_id, &props);
}

void Build_VIRE_Model_of_Profile(const STEEL_PROFILE* profile, int mirror)
{
    if (profile == nullptr || profile->kind == PROFILE_EDITOR)
        return;
    Reset_VIRE_Section();
    const STEEL_PROFILE& p = *profile;
    CORNERS c{};
    Get_Profile_Corner_Sizes(&p, &c.c_top, &c.c_bot, &c.r_top, &c.r_bot);
    if (p.rolled == 0)
        c.c_top = c.c_bot = 0.0; // weld throats are not modelled
    MODEL_BUILDER m(p.type == PROFILE_ANGLE ? mirror : 0);
    switch (p.type) {
    case PROFILE_FLAT: {
        const int n1 = m.Node(0.0, 0.0), n2 = m.Node(0.0, p.h);
        m.Line(n1, n2, p.t_w);
        break;
    }
    case PROFILE_ROUND_BAR:
        Build_Circle(m, p.h / 4.0, p.h / 2.0);
        break;
    case PROFILE_CHS:
        Build_Circle(m, (p.h - p.t_w) / 2.0, p.t_w);
        break;
    case PROFILE_ANGLE:
        Build_Angle(m, p, c);
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        Build_I(m, p, c);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Build_Channel(m, p, c);
        break;
    case PROFILE_RHS:
        Build_Hollow_Rectangle(m, p, c);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Build_Tee(m, p, c);
        break;
    case PROFILE_Z:
        Build_Zed(m, p, c);
        break;
    case PROFILE_BOX:
        Build_Box(m, p);
        break;
    case PROFILE_TROUGH:
        Build_Trough(m, p);
        break;
    default:
        break;
    }
}
