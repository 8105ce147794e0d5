/*
 * Turns a cross-section into nodes on its centre lines and sheet lines between them, then has the
 * thin-walled analysis compute the outline polygon of each line. A builder sizes the model first,
 * places its nodes and then its lines; storing a line also counts its ends at the nodes, and that
 * count later decides which nodes are analysed. Database profiles and most plain-dimension
 * builders meet in one set of shape values, so they share the same shape functions. The outline
 * step works through the global current section, which it clears and refills, and it copies the
 * results back into the model. Builders hand ownership to the caller and may return null.
 */
#include "sections/profiles/sheet_line_model.h"

#include "sections/profiles/tapered_flange_sections.h"

#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>

namespace {

// The model keeps end-cut angles in degrees; they are converted only where a line is handed to the
// analysis.
constexpr double Radians_per_Degree = 0.017453292519943295;
constexpr double Percent = 100.0;

enum DATABASE_SERIES : int
{
    Series_Channel_Mid_Slope = 16,
    Series_Channel_Large_A = 15,
    Series_Channel_Large_B = 54,
    Series_Rounded_Angle = 60,
};
constexpr double Large_Channel_Height = 30.0; ///< cm: taller channels of the series 15 and 54 measure t_f mid-flange

/// Points that one outline piece contributes.
int Piece_Point_Count(const VIRE_OUTLINE_PIECE& piece, int index)
{
    // A piece must be marked valid and not be unset; otherwise it adds nothing to the polygon.
    if ((piece.flags & Outline_Valid) == 0 || (piece.flags & Outline_Unset) != 0)
        return 0;
    // A straight piece needs just its starting point, because the following piece supplies the
    // next corner.
    if ((piece.flags & Outline_Arc) == 0)
        return 1;
    const bool long_edge = index == Outline_K2 || index == Outline_K7;
    // These two pieces get twice their own count: 3 gives 6 points, while a count of 0 or 1 still
    // gives one point.
    if (long_edge)
        return piece.count >= 2 ? 2 * piece.count : 1;
    return std::max(piece.count, 1);
}

void Store_Line_Outline(SHEET_LINE& line, int id)
{
    // Clearing first means that a line without results ends with an empty outline instead of a
    // stale one.
    line.outline_y.clear();
    line.outline_z.clear();
    const VIRE_OUTLINE_PIECE* pieces = Get_VIRE_Line_Results(id);
    if (pieces == nullptr)
        return;
    for (int k = 0; k < Outline_Piece_Count; ++k) {
        const int m = Piece_Point_Count(pieces[k], k);
        for (int j = 0; j < m; ++j) {
            double y = 0.0, z = 0.0;
            // The parameter runs from -1 in steps of 2/m and stops short of +1, so that a piece
            // does not repeat the point where the next one starts. With m = 4 it takes -1, -0.5, 0
            // and 0.5.
            Get_VIRE_Line_Point(m > 1 ? -1.0 + j * 2.0 / m : -1.0, &pieces[k], &y, &z);
            line.outline_y.push_back(y);
            line.outline_z.push_back(z);
        }
    }
}

// Common input of the shape functions, whose reading of it differs: the circular tube takes h as
// its diameter and t_w as its wall, the elliptical one takes t_f as its wall, and the flat bar
// takes h as its thickness. The initialisers rely on the member order, with t_w before t_f.
struct SHAPE_VALUES
{
    double h, b, t_w, t_f, r1, r2, r3, slope, taper;
    int series;
};

SHAPE_VALUES Shape_Values(const DATABASE_PROFILE& p)
{
    // A negative radius in the record counts as no radius, so no negative fillet reaches a line.
    const auto non_negative = [](float v) { return v < 0.0f ? 0.0 : double(v); };
    return {p.values[0],
            p.values[1],
            p.values[2],
            p.values[3],
            non_negative(p.values[26]),
            non_negative(p.values[27]),
            non_negative(p.values[DB_R3]),
            p.values[DB_FLANGE_SLOPE],
            p.values[DB_WEB_TAPER],
            p.series};
}

using MODEL = SHEET_LINE_MODEL;

// The result of the setter is dropped, so an index beyond the size given to New_Sheet_Line_Model
// is ignored silently. Keep the counts and the indices in step.
void Node(MODEL& m, int i, double y, double z)
{
    Set_Sheet_Line_Node(&m, i, y, z);
}

/// Line with the argument order of the table: thicknesses, angles, left radii, right radii.
void Line(MODEL& m, int i, int a, int b, double t_a, double t_b, double angle_a, double angle_b, double r_la,
          double r_lb, double r_ra, double r_rb, double sagitta = 0.0)
{
    Set_Sheet_Line(&m, i, a, b, sagitta, t_a, t_b, angle_a, angle_b, r_la, r_lb, r_ra, r_rb);
}

std::unique_ptr<MODEL> Double_Tee(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(6, 5);
    // Each flange half runs from its tip (A) to the web (B), with t_f measured at a quarter of the
    // flange width. The slope makes t_A and t_B differ and shifts the mid-line, hence separate z
    // values for tip and junction.
    const SLOPED_FLANGE f = Get_Sloped_Flange_Mid_Line(v.t_f, v.slope, v.b / 2.0, v.b / 4.0);
    Node(*m, 0, v.b, f.z_A), Node(*m, 1, v.b / 2.0, f.z_B), Node(*m, 2, 0.0, f.z_A);
    Node(*m, 3, v.b, v.h - f.z_A), Node(*m, 4, v.b / 2.0, v.h - f.z_B), Node(*m, 5, 0.0, v.h - f.z_A);
    // This half runs right to left, so its right side is the inner face and takes the toe radius
    // r2 and the root radius r1. The mirrored half below runs left to right, which moves the radii
    // to the left side and flips the sign of the end angle.
    Line(*m, 0, 0, 1, f.t_A, f.t_B, +f.beta_d, 0.0, 0.0, 0.0, v.r2, v.r1);
    Line(*m, 1, 2, 1, f.t_A, f.t_B, -f.beta_d, 0.0, v.r2, v.r1, 0.0, 0.0);
    Line(*m, 2, 1, 4, v.t_w, v.t_w, 0.0, 0.0, v.r1, v.r1, v.r1, v.r1);
    Line(*m, 3, 3, 4, f.t_A, f.t_B, -f.beta_d, 0.0, v.r2, v.r1, 0.0, 0.0);
    Line(*m, 4, 5, 4, f.t_A, f.t_B, +f.beta_d, 0.0, 0.0, 0.0, v.r2, v.r1);
    return m;
}

std::unique_ptr<MODEL> Tee(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(4, 3);
    const SLOPED_FLANGE f = Get_Sloped_Flange_Mid_Line(v.t_f, v.slope, v.b / 2.0, v.b / 4.0);
    Node(*m, 0, v.b, f.z_A), Node(*m, 1, v.b / 2.0, f.z_B), Node(*m, 2, 0.0, f.z_A), Node(*m, 3, v.b / 2.0, v.h);
    // The taper is a percentage of the web length, added at the flange and taken off at the foot,
    // so the mean stays t_w. A length of 20 with a taper of 2 gives d = 0.4, and t_w = 1.0 becomes
    // 1.4 at the top and 0.6 at the foot.
    const double d = v.taper > 0.0 ? (v.h - f.z_B) * v.taper / Percent : 0.0;
    Line(*m, 0, 0, 1, f.t_A, f.t_B, +f.beta_d, 0.0, 0.0, 0.0, v.r2, v.r1);
    Line(*m, 1, 2, 1, f.t_A, f.t_B, -f.beta_d, 0.0, v.r2, v.r1, 0.0, 0.0);
    Line(*m, 2, 1, 3, v.t_w + d, v.t_w - d, 0.0, 0.0, v.r1, v.r3, v.r1, v.r3);
    return m;
}

std::unique_ptr<MODEL> Channel(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(4, 3);
    // Flange length from the tip to the centre line of the web; the web's outer face then lies at
    // y = b.
    const double L = v.b - v.t_w / 2.0;
    // The height limit applies to the two large series only and is strict: a height of exactly 30
    // still measures at b/2. For b = 10 and t_w = 1 the two positions are 4.75 and 5.0.
    const bool measured_mid_flange =
        v.series == Series_Channel_Mid_Slope ||
        ((v.series == Series_Channel_Large_A || v.series == Series_Channel_Large_B) && v.h > Large_Channel_Height);
    const SLOPED_FLANGE f = Get_Sloped_Flange_Mid_Line(v.t_f, v.slope, L, measured_mid_flange ? L / 2.0 : v.b / 2.0);
    Node(*m, 0, 0.0, f.z_A), Node(*m, 1, L, f.z_B), Node(*m, 2, L, v.h - f.z_B), Node(*m, 3, 0.0, v.h - f.z_A);
    // The three lines form one continuous path, so the inside of the channel is on the left
    // throughout. The last line starts at the web, which is why its thicknesses and radii come in
    // the reverse order of the first.
    Line(*m, 0, 0, 1, f.t_A, f.t_B, -f.beta_d, 0.0, v.r2, v.r1, 0.0, 0.0);
    Line(*m, 1, 1, 2, v.t_w, v.t_w, 0.0, 0.0, v.r1, v.r1, 0.0, 0.0);
    Line(*m, 2, 2, 3, f.t_B, f.t_A, 0.0, +f.beta_d, v.r1, v.r2, 0.0, 0.0);
    return m;
}

std::unique_ptr<MODEL> Zed(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(4, 3);
    Node(*m, 0, v.b, v.t_f / 2.0), Node(*m, 1, v.b / 2.0, v.t_f / 2.0);
    Node(*m, 2, v.b / 2.0, v.h - v.t_f / 2.0), Node(*m, 3, 0.0, v.h - v.t_f / 2.0);
    Line(*m, 0, 0, 1, v.t_f, v.t_f, 0.0, 0.0, 0.0, 0.0, v.r2, v.r1);
    // The flanges leave the web on opposite sides, so its root radii do too: on the right at the
    // top and on the left at the bottom.
    Line(*m, 1, 1, 2, v.t_w, v.t_w, 0.0, 0.0, 0.0, v.r1, v.r1, 0.0);
    Line(*m, 2, 2, 3, v.t_f, v.t_f, 0.0, 0.0, v.r1, v.r2, 0.0, 0.0);
    return m;
}

std::unique_ptr<MODEL> Angle(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(3, 2);
    const double t = v.t_w;
    const bool rounded = v.series == Series_Rounded_Angle;
    // Only the rounded series has radii on the outer faces: r2 at the leg tips and r3 at the outer
    // corner. Other angles keep these corners sharp.
    const double q2 = rounded ? v.r2 : 0.0, q3 = rounded ? v.r3 : 0.0;
    Node(*m, 0, v.b - t / 2.0, 0.0), Node(*m, 1, v.b - t / 2.0, v.h - t / 2.0), Node(*m, 2, 0.0, v.h - t / 2.0);
    Line(*m, 0, 0, 1, t, t, 0.0, 0.0, v.r2, v.r1, q2, q3);
    Line(*m, 1, 1, 2, t, t, 0.0, 0.0, v.r1, v.r2, q3, q2);
    return m;
}

std::unique_ptr<MODEL> Hollow_Rectangle(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(4, 4);
    const double t = v.t_w;
    Node(*m, 0, v.b - t / 2.0, t / 2.0), Node(*m, 1, t / 2.0, t / 2.0);
    Node(*m, 2, v.b - t / 2.0, v.h - t / 2.0), Node(*m, 3, t / 2.0, v.h - t / 2.0);
    // r1 is the outer corner radius and r2 the inner one. The sides swap between the first two
    // lines and the last two because the inside lies on the left of the top and right walls, but
    // on the right of the left and bottom walls.
    Line(*m, 0, 1, 0, t, t, 0.0, 0.0, v.r2, v.r2, v.r1, v.r1);
    Line(*m, 1, 0, 2, t, t, 0.0, 0.0, v.r2, v.r2, v.r1, v.r1);
    Line(*m, 2, 1, 3, t, t, 0.0, 0.0, v.r1, v.r1, v.r2, v.r2);
    Line(*m, 3, 3, 2, t, t, 0.0, 0.0, v.r1, v.r1, v.r2, v.r2);
    return m;
}

std::unique_ptr<MODEL> Circular_Hollow(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(2, 2);
    const double D = v.h, t = v.t_w;
    Node(*m, 0, D - t / 2.0, D / 2.0), Node(*m, 1, t / 2.0, D / 2.0);
    // The rise equals the mid-line radius, which makes each line a half circle. Both have the same
    // negative sign because the second runs back along the chord, putting its arc on the other
    // side. D = 10 and t = 1 give nodes at y = 9.5 and 0.5 and a rise of 4.5.
    Line(*m, 0, 0, 1, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(D - t) / 2.0);
    Line(*m, 1, 1, 0, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(D - t) / 2.0);
    return m;
}

std::unique_ptr<MODEL> Elliptical_Hollow(const SHAPE_VALUES& v)
{
    const double t = v.t_f, A = (v.h - t) / 2.0, B = (v.b - t) / 2.0;
    double x = 0.0, z = 0.0;
    // Without a joint point there is no geometry, so the null result passes on to the caller.
    if (!Fit_Four_Arc_Ellipse(A, B, &x, &z))
        return nullptr;
    auto m = New_Sheet_Line_Model(4, 4);
    Node(*m, 0, v.b / 2.0 + x, v.h / 2.0 + z), Node(*m, 1, v.b / 2.0 - x, v.h / 2.0 + z);
    Node(*m, 2, v.b / 2.0 - x, v.h / 2.0 - z), Node(*m, 3, v.b / 2.0 + x, v.h / 2.0 - z);
    // The path goes bottom right, bottom left, top left, top right, which keeps the outside on the
    // right, where a negative sagitta puts the arc. The flat arcs rise by A - z and the end arcs
    // by B - x.
    Line(*m, 0, 0, 1, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(A - z));
    Line(*m, 1, 1, 2, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(B - x));
    Line(*m, 2, 2, 3, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(A - z));
    Line(*m, 3, 3, 0, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(B - x));
    return m;
}

std::unique_ptr<MODEL> Flat_Bar(const SHAPE_VALUES& v)
{
    auto m = New_Sheet_Line_Model(2, 1);
    // The database bar lies flat, with its thickness along z, whereas Build_Sheet_Line_Model_Flat
    // stands its strip upright.
    const double t = v.h, b = v.b;
    Node(*m, 0, 0.0, t / 2.0), Node(*m, 1, b, t / 2.0);
    Line(*m, 0, 0, 1, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

} // namespace

std::unique_ptr<SHEET_LINE_MODEL> New_Sheet_Line_Model(int node_count, int line_count)
{
    auto model = std::make_unique<SHEET_LINE_MODEL>();
    // Negative counts give an empty model. New nodes start without connections and stay out of the
    // analysis until a line uses them.
    model->nodes.resize(std::max(node_count, 0));
    model->lines.resize(std::max(line_count, 0));
    return model;
}

int Set_Sheet_Line_Node(SHEET_LINE_MODEL* model, int i, double y, double z)
{
    if (model == nullptr || i < 0 || i >= int(model->nodes.size()))
        return 0;
    model->nodes[i].y = y;
    model->nodes[i].z = z;
    return 1;
}

int Set_Sheet_Line(SHEET_LINE_MODEL* model, int i, int a, int b, double sagitta, double t_a, double t_b, double angle_a,
                   double angle_b, double r_la, double r_lb, double r_ra, double r_rb)
{
    if (model == nullptr || i < 0 || i >= int(model->lines.size()) || a < 0 || b < 0 ||
        std::max(a, b) >= int(model->nodes.size()))
        return 0;
    SHEET_LINE& line = model->lines[i];
    // Resetting the slot also drops an outline computed for the line stored there before.
    line = SHEET_LINE{};
    line.a = a, line.b = b, line.sagitta = sagitta, line.t_a = t_a, line.t_b = t_b;
    line.angle_a = angle_a, line.angle_b = angle_b;
    line.r_la = r_la, line.r_lb = r_lb, line.r_ra = r_ra, line.r_rb = r_rb;
    ++model->nodes[a].connections;
    ++model->nodes[b].connections;
    return 1;
}

void Calc_Sheet_Line_Outlines(SHEET_LINE_MODEL* model)
{
    if (model == nullptr)
        return;
    // The analysis has a single current section, so whatever it held is discarded here and is not
    // restored afterwards.
    Release_VIRE_Nodes_and_Lines();
    Cur_VIRE_Section.flags |= VIRE_Flag_Outline_Model; // outlines come from the outline model only
    for (std::size_t i = 0; i < model->nodes.size(); ++i) {
        // A node without a line is skipped, but the others keep their vector index as id, so the
        // line ends below still refer to the right nodes.
        if (model->nodes[i].connections != 0)
            Add_VIRE_Node(int(i), model->nodes[i].y, model->nodes[i].z);
    }
    for (std::size_t i = 0; i < model->lines.size(); ++i) {
        const SHEET_LINE& l = model->lines[i];
        // The analysis wants the radii by end (left and right at the start, then left and right at
        // the end), while the model stores them by side. The two middle values therefore change
        // places.
        const VIRE_LINE_PROPS props = {
            l.t_a,  l.t_b,  l.sagitta, l.angle_a * Radians_per_Degree, l.angle_b * Radians_per_Degree, l.r_la,
            l.r_ra, l.r_lb, l.r_rb};
        Add_VIRE_Line(int(i), Line_Plate, l.a, l.b, &props);
    }
    // This must come after all nodes and lines are added and before the outlines are read.
    Calc_VIRE_Section();
    bool first = true;
    for (std::size_t i = 0; i < model->lines.size(); ++i) {
        SHEET_LINE& line = model->lines[i];
        Store_Line_Outline(line, int(i));
        for (std::size_t k = 0; k < line.outline_y.size(); ++k) {
            const double y = line.outline_y[k], z = line.outline_z[k];
            // The box starts from the first outline point, not from its zero defaults; otherwise
            // points between y = 5 and 9 would give y_min = 0. If no outline has points, the box
            // keeps its former values.
            if (first) {
                model->y_min = model->y_max = y;
                model->z_min = model->z_max = z;
                first = false;
            }
            model->y_min = std::min(model->y_min, y), model->y_max = std::max(model->y_max, y);
            model->z_min = std::min(model->z_min, z), model->z_max = std::max(model->z_max, z);
        }
    }
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_of_Profile(const DATABASE_PROFILE* profile)
{
    if (profile == nullptr)
        return nullptr;
    const SHAPE_VALUES v = Shape_Values(*profile);
    switch (profile->shape) {
    case 'D':
        return Double_Tee(v);
    case 'T':
        return Tee(v);
    case 'U':
        return Channel(v);
    case 'Z':
        return Zed(v);
    case 'L':
        return Angle(v);
    case 'R':
        return Hollow_Rectangle(v);
    case 'K':
        return Circular_Hollow(v);
    case 'E':
        // Null is possible here too, when the four-arc fit does not settle.
        return Elliptical_Hollow(v);
    case 'F':
        return Flat_Bar(v);
    default:
        return nullptr;
    }
}

// Searches along the ellipse for the point where an arc through the z apex and an arc through the
// y apex meet with a common tangent. Both centres lie on the axes, so the tangents agree when the
// joint and the two centres are on one line. The outputs are written on success only.
bool Fit_Four_Arc_Ellipse(double A, double B, double* x_out, double* z_out)
{
    // Written as negations so that NaN is rejected as well.
    if (!(A > 0.0) || !(B > 0.0))
        return false;
    struct POINT_ON_ELLIPSE
    {
        double x, z, r;
    };
    const auto evaluate = [A, B](double x) {
        // The max keeps rounding from putting a negative number under the root.
        const double z = A / B * std::sqrt(std::max(B * B - x * x, 0.0));
        // Radius from half chord and rise. For A = B = 1 and x = 0.8, z is 0.6 and R_t = (0.64 +
        // 0.16) / 0.8 = 1, which puts the centre at the origin, as a circle should.
        const double R_t = (x * x + (A - z) * (A - z)) / (2.0 * (A - z)), z_c = A - R_t;
        const double R_s = ((B - x) * (B - x) + z * z) / (2.0 * (B - x)), y_c = B - R_s;
        return POINT_ON_ELLIPSE{x, z, (x - y_c) * (z - z_c) - x * z}; // the joint on the line of both centres
    };
    POINT_ON_ELLIPSE p0 = evaluate(0.8 * B), p1 = evaluate(0.7 * B), last = p1;
    // Secant iteration; the residual is smooth, a few steps settle it. Bounded: a flat residual cannot loop.
    constexpr int Most_Steps = 100;
    // Equal residuals would make the secant divide by zero. In a circle each joint point fits, so
    // the second starting point is accepted as it stands.
    bool settled = p1.r == p0.r;
    constexpr double Settled_Step = 1e-12; // relative to B: further steps change nothing a drawing shows
    for (int step = 0; step < Most_Steps && !settled; ++step) {
        const double x = (p1.x * p0.r - p0.x * p1.r) / (p0.r - p1.r);
        // The joint must lie strictly inside the quarter: at x = 0 the rise A - z vanishes and at
        // x = B the rise B - x does, and both are divisors in evaluate.
        if (!std::isfinite(x) || x <= 0.0 || x >= B)
            return false;
        const double previous = last.x;
        last = evaluate(x);
        if (std::fabs(last.x - previous) <= Settled_Step * B) {
            settled = true;
            break;
        }
        // The new point replaces whichever old one has the residual farther from its own. If the
        // remaining two residuals are equal, the search stops, since no further secant can be
        // drawn.
        if (std::fabs(p1.r - last.r) <= std::fabs(p0.r - last.r)) {
            p0 = last;
            settled = last.r == p1.r;
        } else {
            p1 = last;
            settled = last.r == p0.r;
        }
        settled = settled || p0.r == p1.r;
    }
    if (!settled)
        return false;
    *x_out = last.x;
    *z_out = last.z;
    return true;
}

namespace {

/// Values of a parametric builder: straight lines, no radii, no slope.
SHAPE_VALUES Plain(double h, double b, double t_w, double t_f)
{
    // Takes t_w before t_f, the reverse of the public builders below, so their calls swap the two
    // on purpose.
    return {h, b, t_w, t_f, 0.0, 0.0, 0.0, 0.0, 0.0, 0};
}

/// An overhang of this or less is none: the flange ends at the web (the box profile's own threshold).
constexpr double Least_Overhang = 0.001;

double Overhang_or_None(double u)
{
    // The comparison is strict, so 0.001 itself, a negative value and NaN all become 0.
    return u > Least_Overhang ? u : 0.0;
}

/// Fills a parametric model in the order of its nodes and lines; every line is straight, of constant thickness.
class PLAIN_MODEL_WRITER
{
  public:
    // Keeps a reference and counts from zero, so the model must outlive the writer and still be
    // unfilled.
    explicit PLAIN_MODEL_WRITER(MODEL& m) : m_(m) {}
    int Node(double y, double z)
    {
        Set_Sheet_Line_Node(&m_, nodes_, y, z);
        // Indices follow the order of the calls; reordering them renumbers the model.
        return nodes_++;
    }
    void Line(int a, int b, double t) { Set_Sheet_Line(&m_, lines_++, a, b, 0.0, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0); }
    /// A flange overhang from the web node to its tip at y_tip, when the overhang is not none.
    void Overhang(int web, double y_tip, double u, double t)
    {
        // The tip takes its z from the web node, which must therefore be placed already. The line
        // starts at the web's centre line, so it is longer than u by half the web's width.
        if (u > 0.0)
            Line(web, Node(y_tip, m_.nodes[web].z), t);
    }

  private:
    MODEL& m_;
    int nodes_ = 0, lines_ = 0;
};

/// A welded box as the box profile holds it: b_o and b_u over the outer faces of the two webs, u_o and u_u the
/// flange overhangs beyond those faces, t_w the web thickness; o the top flange.
struct BOX_DIMENSIONS
{
    double h, b_o, b_u, t_fo, t_fu, t_w, u_o, u_u;
};

/// The centre lines of the box profile's own model, moved so that the section starts at y = 0 and z = 0: the webs
/// from ±(b_o − t_w)/2 at the top flange to ±(b_u − t_w)/2 at the bottom one, the overhangs out to ±(b/2 + u).
/// Nodes and lines 0 to 3 are those of the plain box; each overhanging flange adds two nodes and two lines.
std::unique_ptr<MODEL> Box_with_Overhangs(const BOX_DIMENSIONS& d)
{
    const double u_o = Overhang_or_None(d.u_o), u_u = Overhang_or_None(d.u_u);
    // The sizes are counted from the same cleaned overhangs that Overhang tests, so the slots
    // reserved match the nodes and lines written.
    const int tips = (u_o > 0.0 ? 2 : 0) + (u_u > 0.0 ? 2 : 0);
    auto m = New_Sheet_Line_Model(4 + tips, 4 + tips);
    // The axis of symmetry, set by the wider flange. With b_o = 200, u_o = 20, b_u = 180 and no
    // bottom overhang, c is 120 and the top tips fall at y = 240 and 0.
    const double c = std::max(d.b_o + 2.0 * u_o, d.b_u + 2.0 * u_u) / 2.0;
    const double z_t = d.t_fo / 2.0, z_b = d.h - d.t_fu / 2.0;
    // b_o and b_u span the outer faces, so the centre lines lie half a web thickness further in:
    // 95 from the axis for b_o = 200 and t_w = 10.
    const double w_t = (d.b_o - d.t_w) / 2.0, w_b = (d.b_u - d.t_w) / 2.0;
    PLAIN_MODEL_WRITER w(*m);
    const int top_right = w.Node(c + w_t, z_t), top_left = w.Node(c - w_t, z_t);
    const int bottom_right = w.Node(c + w_b, z_b), bottom_left = w.Node(c - w_b, z_b);
    w.Line(top_left, top_right, d.t_fo);
    w.Line(top_right, bottom_right, d.t_w);
    w.Line(top_left, bottom_left, d.t_w);
    w.Line(bottom_left, bottom_right, d.t_fu);
    w.Overhang(top_right, c + d.b_o / 2.0 + u_o, u_o, d.t_fo);
    w.Overhang(top_left, c - d.b_o / 2.0 - u_o, u_o, d.t_fo);
    w.Overhang(bottom_right, c + d.b_u / 2.0 + u_u, u_u, d.t_fu);
    w.Overhang(bottom_left, c - d.b_u / 2.0 - u_u, u_u, d.t_fu);
    return m;
}

} // namespace

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Flat(double h, double t)
{
    auto m = New_Sheet_Line_Model(2, 1);
    Node(*m, 0, t / 2.0, 0.0), Node(*m, 1, t / 2.0, h);
    Line(*m, 0, 0, 1, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Angle(double h, double b, double t2, double t1)
{
    // As "L": the leg along z of thickness t1, the leg along y of thickness t2.
    auto m = New_Sheet_Line_Model(3, 2);
    // The corner node lies on both centre lines, so its y depends on t1 and its z on t2. Unequal
    // legs are the reason for not using Angle, which knows one thickness.
    Node(*m, 0, b - t1 / 2.0, 0.0), Node(*m, 1, b - t1 / 2.0, h - t2 / 2.0), Node(*m, 2, 0.0, h - t2 / 2.0);
    Line(*m, 0, 0, 1, t1, t1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Line(*m, 1, 1, 2, t2, t2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Channel(double h, double b, double t_f, double t_w)
{
    return Channel(Plain(h, b, t_w, t_f));
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Tee(double h, double b, double t_f, double t_w)
{
    return Tee(Plain(h, b, t_w, t_f));
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Zed(double h, double b, double t_f, double t_w)
{
    return Zed(Plain(h, b, t_w, t_f));
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_I(double h, double b_o, double b_u, double t_fo, double t_fu,
                                                           double t_w)
{
    // As "D": the wider flange sets the overall width, the narrower one is centred on it.
    const double b = std::max(b_o, b_u), c = b / 2.0;
    auto m = New_Sheet_Line_Model(6, 5);
    // z runs downward: the top flange (o) first.
    Node(*m, 0, c + b_o / 2.0, t_fo / 2.0), Node(*m, 1, c, t_fo / 2.0), Node(*m, 2, c - b_o / 2.0, t_fo / 2.0);
    // With b_o = 200 and b_u = 300, c is 150: the top tips lie at y = 250 and 50, the bottom ones
    // at 300 and 0.
    Node(*m, 3, c + b_u / 2.0, h - t_fu / 2.0), Node(*m, 4, c, h - t_fu / 2.0),
        Node(*m, 5, c - b_u / 2.0, h - t_fu / 2.0);
    Line(*m, 0, 0, 1, t_fo, t_fo, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Line(*m, 1, 2, 1, t_fo, t_fo, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Line(*m, 2, 1, 4, t_w, t_w, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Line(*m, 3, 3, 4, t_fu, t_fu, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Line(*m, 4, 5, 4, t_fu, t_fu, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box(double h, double b, double t_f, double t_w)
{
    return Box_with_Overhangs({h, b, b, t_f, t_f, t_w, 0.0, 0.0});
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box_Overhang(double h, double b, double t_f, double t_w,
                                                                      double u)
{
    return Box_with_Overhangs({h, b, b, t_f, t_f, t_w, u, u});
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Box_Two_Overhangs(double h, double b_o, double b_u,
                                                                           double t_fo, double t_fu, double t_w,
                                                                           double u_o, double u_u)
{
    return Box_with_Overhangs({h, b_o, b_u, t_fo, t_fu, t_w, u_o, u_u});
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Trough(double h, double b_o, double b_u, double t_f,
                                                                double t_w, double u_o, double u_u)
{
    // The centre lines of the trough profile's own model: the inclined webs of thickness t_w (horizontal width
    // t_w / cos alpha) end at the bottom edge, where the outer faces lie b_u apart, and meet the top plate's centre
    // line. Bottom flanges of the web sheet's thickness move the web ends up to their own centre line.
    const double u_o_ = Overhang_or_None(u_o), u_u_ = Overhang_or_None(u_u);
    // Positive when the trough widens downward. Nearly equal widths count as upright webs, and the
    // test on h avoids a division by zero.
    const double alpha = std::fabs(b_u - b_o) > Least_Overhang && h > 0.0 ? std::atan((b_u - b_o) / 2.0 / h) : 0.0;
    const double c = std::max(b_o + 2.0 * u_o_, b_u + 2.0 * u_u_) / 2.0;
    const double z_t = t_f / 2.0, z_foot = u_u_ > 0.0 ? h - t_w / 2.0 : h;
    const double y_edge = (b_u - t_w / std::cos(alpha)) / 2.0; // web centre at the bottom edge
    // Both points slide along the web's slope from the bottom edge. For h = 100, b_o = 100, b_u =
    // 250, t_w = 8 and t_f = 10, tan is 0.75 and cos 0.8: y_edge = (250 - 10) / 2 = 120 and y_top
    // = 120 - 95 * 0.75 = 48.75. With bottom flanges z_foot is 96 and y_foot 117.
    const double y_foot = y_edge - (h - z_foot) * std::tan(alpha), y_top = y_edge - (h - z_t) * std::tan(alpha);
    const int tips = (u_o_ > 0.0 ? 2 : 0) + (u_u_ > 0.0 ? 2 : 0);
    auto m = New_Sheet_Line_Model(4 + tips, 3 + tips);
    PLAIN_MODEL_WRITER w(*m);
    // The feet come first here, unlike in the box, and the lines then run from the left foot over
    // the top plate to the right foot.
    const int foot_right = w.Node(c + y_foot, z_foot), foot_left = w.Node(c - y_foot, z_foot);
    const int top_left = w.Node(c - y_top, z_t), top_right = w.Node(c + y_top, z_t);
    w.Line(foot_left, top_left, t_w);
    w.Line(top_left, top_right, t_f);
    w.Line(top_right, foot_right, t_w);
    w.Overhang(top_right, c + b_o / 2.0 + u_o_, u_o_, t_f);
    w.Overhang(top_left, c - b_o / 2.0 - u_o_, u_o_, t_f);
    w.Overhang(foot_right, c + b_u / 2.0 + u_u_, u_u_, t_w);
    w.Overhang(foot_left, c - b_u / 2.0 - u_u_, u_u_, t_w);
    return m;
}

std::unique_ptr<SHEET_LINE_MODEL> Build_Sheet_Line_Model_Tube(double d1, double d2, double t)
{
    // A circle as "K" when both diameters agree, else the four-arc ellipse as "E".
    SHAPE_VALUES v = Plain(d1, d2, t, t);
    // The comparison is exact: diameters that differ only by rounding take the ellipse route,
    // which can return null. The wall is passed as both t_w and t_f because the two shapes read
    // different members.
    return d1 == d2 ? Circular_Hollow(v) : Elliptical_Hollow(v);
}
