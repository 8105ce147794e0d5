/*
 * Turns the beam's end forces into linearly varying line loads on the end plate and subdivides
 * them for the mesh. Build_FE_Line_Loads has the profile's centre lines laid, sums them into one
 * section, derives a plane stress field from the forces and samples it at both ends of each line.
 * The source is in mm, N and degrees, while everything written to the model is in cm and kN. Line
 * i of the model and entry i of the load values belong together, and Refine_FE_Line_Loads relies
 * on that pairing.
 */
#include "end_plate/analysis/line_loads.h"

#include "end_plate/analysis/line_load_report.h"
#include "geometry/point_transforms.h"
#include "sections/profiles/steel_profile.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Mm_to_Cm = 0.1;
constexpr double N_to_kN = 1e-3;
constexpr double Nmm_to_kNcm = 1e-4;

/// r(1 - 1/√2): how far the rounded inner corner of a hollow section reaches into the square corner.
constexpr double Corner_Inset_Factor = 0.2928932188;
/// 1 - cos(π/32): the sag of the 32-gon that stands for the tube, as a share of its radius.
constexpr double Tube_Polygon_Sag = 0.0048152733;

/// Widths up to this value carry no load across them, cm.
constexpr double Thin_Line_Width = 0.01;

/// The six moments of area of the lines with the given widths.
LINE_SECTION Sum_Line_Section(const PROFILE_LINES& lines)
{
    LINE_SECTION s;
    double sxx = 0.0, syy = 0.0, sxy = 0.0, sx = 0.0, sy = 0.0;
    for (const PROFILE_LINES::LINE& line : lines.Lines) {
        const FE_POINT& a = lines.Nodes[std::size_t(line.Start)];
        const FE_POINT& b = lines.Nodes[std::size_t(line.End)];
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        // Each line counts as a thin strip: its own second moment is taken along its length only,
        // the share across its width is left out.
        const double area = std::hypot(dx, dy) * line.Stress_Width;
        const double mx = (a.X + b.X) / 2.0, my = (a.Y + b.Y) / 2.0;
        s.A += area;
        sx += area * mx, sy += area * my;
        // The sums run about the plate's origin, and I_xx is the integral of x², not of y². A line
        // from (0, 0) to (0, 10) of width 1 adds 10·(25 + 100/12) = 333.3 to syy; less 10·5² this
        // leaves I_yy = 83.3 = 10³/12.
        sxx += area * (mx * mx + dx * dx / 12.0);
        syy += area * (my * my + dy * dy / 12.0);
        sxy += area * (mx * my + dx * dy / 12.0);
    }
    if (s.A > 0.0) {
        s.X_c = sx / s.A, s.Y_c = sy / s.A;
    }
    s.I_xx = sxx - s.A * s.X_c * s.X_c;
    s.I_yy = syy - s.A * s.Y_c * s.Y_c;
    s.I_xy = sxy - s.A * s.X_c * s.Y_c;
    return s;
}

void Set_Hole(const LINE_LOAD_SOURCE& source, FE_MODEL& model)
{
    model.Hole_Kind = FE_HOLE_NONE;
    if (source.Cut_Out == 0 || source.Profile == nullptr) {
        return;
    }
    const STEEL_PROFILE& p = *source.Profile;
    const double y_s = p.values.y_s, z_s = p.values.z_s, c = source.Cut_Out_Clearance;
    if (p.kind == PROFILE_EDITOR) {
        model.Hole_Kind = FE_HOLE_POLYGONS;
        model.Hole_Point_Counts = {int(source.Cut_Out_Polygon.size())};
        model.Hole_Points.clear();
        for (const FE_POINT& q : source.Cut_Out_Polygon) {
            model.Hole_Points.push_back({Mm_to_Cm * q.X, Mm_to_Cm * q.Y});
        }
    } else if (p.type == PROFILE_RHS || p.type == PROFILE_FLAT) {
        // The hole's corners are square while the profile's inner ones are rounded, so the sides
        // move in until the corner clears the rounding: r_o = 10 mm and a clearance of 2 mm give
        // 2.93 + 2 = 4.93 mm. The rectangle is stored unturned, with its angle beside it in
        // radians.
        const double e = Corner_Inset_Factor * p.r_o + c;
        const double u_l = y_s + p.t_w, u_r = y_s + p.b_u - p.t_w;
        const double v_t = p.t_fo - z_s, v_b = p.h - p.t_fu - z_s;
        model.Hole_Kind = FE_HOLE_RECTANGLE;
        model.Hole_X1 = Mm_to_Cm * (source.X_0 + u_l + e), model.Hole_Y1 = Mm_to_Cm * (source.Y_0 + v_t + e);
        model.Hole_X2 = Mm_to_Cm * (source.X_0 + u_r - e), model.Hole_Y2 = Mm_to_Cm * (source.Y_0 + v_b - e);
        model.Hole_Angle = source.Alpha * std::numbers::pi / 180.0;
    } else if (p.type == PROFILE_CHS) {
        const double r_i = p.h / 2.0 - p.t_w;
        const double alpha = source.Alpha * std::numbers::pi / 180.0;
        const double u = y_s + p.h / 2.0, v = p.h / 2.0 - z_s;
        model.Hole_Kind = FE_HOLE_CIRCLE;
        model.Hole_X1 = Mm_to_Cm * (source.X_0 + u * std::cos(alpha) + v * std::sin(alpha));
        model.Hole_Y1 = Mm_to_Cm * (source.Y_0 - u * std::sin(alpha) + v * std::cos(alpha));
        // For a circle this field holds the radius. Sag and clearance are not added, the larger
        // one counts: r_i = 100 mm has a sag of 0.48 mm, so a clearance of 2 mm gives 9.8 cm.
        model.Hole_X2 = Mm_to_Cm * (r_i - std::max(Tube_Polygon_Sag * r_i, c));
        model.Hole_Y2 = 0.0;
    }
}

} // namespace

double LINE_STRESS_FIELD::Stress(double x, double y) const
{
    return N_c / Section.A + K_x * (Section.X_c - x) + K_y * (y - Section.Y_c);
}

bool Calc_Line_Section(const PROFILE_LINES& lines, LINE_SECTION& section)
{
    section = Sum_Line_Section(lines);
    // The second term is the divisor of K_x and K_y, so Calc_Line_Stress_Field needs a section
    // that passed this test. The section is filled in either case.
    return section.A > 0.0 && section.I_xx * section.I_yy - section.I_xy * section.I_xy != 0.0;
}

LINE_STRESS_FIELD Calc_Line_Stress_Field(const LINE_SECTION& section, const LINE_LOAD_SOURCE& source)
{
    LINE_STRESS_FIELD field;
    field.Section = section;
    field.N_c = -N_to_kN * source.N;
    // M_z drives the stress gradient in x and M_y the one in y. The minus sign makes a positive
    // M_y compress the lines at smaller Y: 10 kNm = 1e7 N·mm becomes m_2 = -1000 kNcm.
    double m_1 = Nmm_to_kNcm * source.M_z, m_2 = -Nmm_to_kNcm * source.M_y;
    const double reduction = source.Reduction_Factors[0] * source.Reduction_Factors[1];
    // Factors of 0.9 and 0.8 leave 72 % of both moments; a product of 1 or more changes nothing. N
    // is not reduced, nor is the lever-arm moment added further down.
    if (source.Moment_Reduction != 0 && reduction < 1.0) {
        m_1 *= reduction, m_2 *= reduction;
    }
    if (source.Alpha != 0.0) {
        const double alpha = source.Alpha * std::numbers::pi / 180.0;
        const double c = std::cos(alpha), s = std::sin(alpha);
        // Turns the moments from the profile's axes into the plate's, in the same sense as
        // Set_Hole turns the tube's centre. At 90° m_1 becomes -m_2 and m_2 becomes m_1.
        const double turned_1 = m_1 * c - m_2 * s, turned_2 = m_1 * s + m_2 * c;
        m_1 = turned_1, m_2 = turned_2;
    }
    // N acts at the profile's centroid (X_0, Y_0), which the line section's centroid need not meet: its lever arm
    // adds to both moments so that the stresses give back N there (a compression N_c above the centroid, at a
    // smaller Y, sags the lines in Y like a negative m_2).
    const double x_0 = Mm_to_Cm * source.X_0, y_0 = Mm_to_Cm * source.Y_0;
    // With N_c = 100 kN and the line centroid 1 cm right of X_0, m_x grows by 100 kNcm, which
    // raises the compression at smaller x and so brings the resultant back to X_0.
    const double m_x = m_1 + field.N_c * (section.X_c - x_0);
    const double m_y = m_2 - field.N_c * (section.Y_c - y_0);
    field.M_x = m_x, field.M_y = m_y;
    const double d = section.I_xx * section.I_yy - section.I_xy * section.I_xy;
    field.K_x = (m_x * section.I_yy + m_y * section.I_xy) / d;
    field.K_y = (m_y * section.I_xx + m_x * section.I_xy) / d;
    return field;
}

LINE_LOAD_RESULT Build_FE_Line_Loads(const LINE_LOAD_SOURCE& source, FE_MODEL& model, FE_LINE_LOADS& loads,
                                     std::FILE* output, int detail, int print)
{
    const bool report = output != nullptr && print != 0 && detail >= 1;
    PROFILE_LINES lines;
    if (const LINE_LOAD_RESULT r = Lay_Profile_Lines(source, lines); r != LINE_LOADS_BUILT) {
        return r;
    }
    if (report) {
        Write_Line_Load_Method(output, detail, source.Single_Welds);
    }
    LINE_SECTION section;
    if (!Calc_Line_Section(lines, section)) {
        if (report) {
            Write_Line_Stresses_Unknown(output, detail);
        }
        return LINE_LOADS_NO_STRESSES;
    }
    const LINE_STRESS_FIELD field = Calc_Line_Stress_Field(section, source);
    // The model and the loads change only from here on, so the failure returns above leave both as
    // they were.
    model.Load_Nodes = lines.Nodes;
    model.Line_Loads.clear();
    Init_FE_Line_Loads(loads, int(lines.Lines.size()));
    loads.Combination = 1;
    for (std::size_t i = 0; i < lines.Lines.size(); ++i) {
        const PROFILE_LINES::LINE& line = lines.Lines[i];
        const FE_POINT& a = lines.Nodes[std::size_t(line.Start)];
        const FE_POINT& b = lines.Nodes[std::size_t(line.End)];
        // The model keeps the plate thicknesses as widths; the values carry the weld-based section.
        model.Line_Loads.push_back({line.Start, line.End, line.Width});
        // Stress times width is force per length: 10 kN/cm² on 0.8 cm gives 8 kN/cm. The report
        // divides by the stored width to get the stress back.
        loads.Start_Intensity[i] = field.Stress(a.X, a.Y) * line.Stress_Width;
        loads.End_Intensity[i] = field.Stress(b.X, b.Y) * line.Stress_Width;
        loads.Width[i] = line.Stress_Width;
    }
    Set_Hole(source, model);
    if (report) {
        Write_Line_Load_Values(output, detail, model, loads, field);
    }
    return LINE_LOADS_BUILT;
}

void Refine_FE_Line_Loads(const FE_MODEL& model, const FE_LINE_LOADS& loads, int k, std::vector<FE_POINT>& nodes,
                          std::vector<FE_LINE_LOAD>& lines, FE_LINE_LOADS& refined)
{
    k = std::max(k, 1);
    const int n = int(model.Line_Loads.size());
    // The output vectors must not be the model's own, since they are emptied before the model is
    // read.
    nodes.clear();
    lines.clear();
    Init_FE_Line_Loads(refined, k * n);
    refined.Combination = loads.Combination;
    for (int j = 0; j < n; ++j) {
        const FE_LINE_LOAD& line = model.Line_Loads[std::size_t(j)];
        // The strips share the plate wall's thickness; the middle one keeps the line's width value.
        const double t = line.Width;
        const auto value = [&](const std::vector<double>& v) { return j < loads.Count() ? v[std::size_t(j)] : 0.0; };
        for (int p = 0; p < k; ++p) {
            // For t = 1.2 cm and k = 3 the offsets are -0.4, 0 and 0.4 cm.
            const double offset = t > Thin_Line_Width ? -t * (1.0 - 1.0 / k) / 2.0 + p * t / k : 0.0;
            FE_POINT a = model.Load_Nodes[std::size_t(line.Start)], b = model.Load_Nodes[std::size_t(line.End)];
            Offset_Segment(a.X, a.Y, b.X, b.Y, offset);
            // Every piece gets two nodes of its own, even where the original lines share one.
            const int first = int(nodes.size());
            nodes.push_back(a);
            nodes.push_back(b);
            lines.push_back({first, first + 1, line.Width});
            const std::size_t r = std::size_t(j * k + p);
            refined.Start_Intensity[r] = value(loads.Start_Intensity) / k;
            refined.End_Intensity[r] = value(loads.End_Intensity) / k;
            refined.Start_Second[r] = value(loads.Start_Second) / k;
            refined.End_Second[r] = value(loads.End_Second) / k;
            // With an even k no piece lies on the line itself: for k = 4 and t = 1.2 cm, p = 2 is
            // taken, 0.15 cm off it. The other pieces have width 0, so the width counts once per
            // line.
            const bool middle = p == k / 2;
            refined.Width[r] = middle ? value(loads.Width) : 0.0;
            refined.Strip_Flag[r] = middle ? 1.0 : 0.0;
        }
    }
}
