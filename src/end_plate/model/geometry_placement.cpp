// The plate outline and the profile on the plate: polygonal and round plates, the placement of the profile by its
// centroid, corner or middle point, flush plates, the generated outlines, and the test of profile and openings
// against the plate.

#include "end_plate/model/geometry_check_steps.h"
#include "end_plate/model/profile_mirror.h"

#include "geometry/polygon_offset.h"
#include "geometry/polygon_tests.h"
#include "sections/sketch/editor_outline_points.h"
#include "sections/sketch/sketch_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace end_plate_geometry {

namespace {

/// A rotation below this (degrees) leaves the profile as it is.
constexpr double Least_Rotation = 0.1;
/// Thickening of a hollow section's wall below this (mm) keeps the inner contour as the opening.
constexpr double Least_Inner_Distance = 0.01;
/// A thickening above this (mm) that leaves no opening removes the cut-out.
constexpr double Cut_Out_Removal_Distance = 0.1;
/// Points of an editor section's cut-out may lie this far outside the plate outline, mm (negative: inside).
constexpr double Editor_Cut_Out_Tolerance = -1.0;

struct BOX
{
    double X_Min = 0.0, Y_Min = 0.0, X_Max = 0.0, Y_Max = 0.0;
    double Middle_X() const { return 0.5 * (X_Min + X_Max); }
    double Middle_Y() const { return 0.5 * (Y_Min + Y_Max); }
};

BOX Enclosing_Box(const WORK_POLYGON& polygon)
{
    BOX box;
    if (polygon.Count() == 0) {
        return box;
    }
    box.X_Min = *std::min_element(polygon.X.begin(), polygon.X.end());
    box.X_Max = *std::max_element(polygon.X.begin(), polygon.X.end());
    box.Y_Min = *std::min_element(polygon.Y.begin(), polygon.Y.end());
    box.Y_Max = *std::max_element(polygon.Y.begin(), polygon.Y.end());
    return box;
}

/// True when the editor delivered the section's values: its area, centroid and box. The import then measures the
/// nodes from the corner of that box (largest y, smallest z).
bool Has_Editor_Values(const STEEL_PROFILE& profile)
{
    const EDITOR_VALUES& e = profile.editor;
    return profile.kind == PROFILE_EDITOR && e.A > 0.0 && e.width > 0.0 && e.height > 0.0;
}

/// The outer outline of an editor section (its first polygon) in the frame of the section's box, whose corner is
/// (0, 0). Without the editor's values the outline's own box stands in for it.
void Build_Editor_Contour(const STEEL_PROFILE& profile, WORK_POLYGON& contour)
{
    std::vector<double> y(Editor_Outline_Size), z(Editor_Outline_Size);
    std::vector<int> polygon(Editor_Outline_Size);
    const int count =
        std::min(Get_Editor_Outline_Points(&profile, y.data(), z.data(), polygon.data(), nullptr), Editor_Outline_Size);
    for (int i = 0; i < count && polygon[static_cast<std::size_t>(i)] == polygon[0]; ++i) {
        contour.Add(y[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(i)]);
    }
    if (contour.Count() == 0 || Has_Editor_Values(profile)) {
        // The nodes of a thin-walled section lie on the plate mid-lines, half a thickness inside the box.
        return;
    }
    const double x0 = *std::min_element(contour.X.begin(), contour.X.end());
    const double y0 = *std::min_element(contour.Y.begin(), contour.Y.end());
    for (int i = 0; i < contour.Count(); ++i) {
        contour.X[static_cast<std::size_t>(i)] -= x0;
        contour.Y[static_cast<std::size_t>(i)] -= y0;
    }
}

/// The contour of the profile with its reference point at (0, 0): plate x along the profile's y, plate y along z.
void Build_Contour(const END_PLATE& record, int inner, WORK_POLYGON& contour)
{
    contour.Clear();
    const STEEL_PROFILE& profile = record.Profile;
    if (profile.kind == PROFILE_EDITOR) {
        if (inner == 0) {
            Build_Editor_Contour(profile, contour);
        }
        return;
    }
    std::vector<double> y(Profile_Contour_Size), z(Profile_Contour_Size);
    double origin_y = 0.0, origin_z = 0.0;
    int count = 0;
    const CONTOUR_SWITCHES switches = Profile_Contour_Switches(record);
    Build_Profile_Contour(&profile, switches.Flip, switches.Mirror, inner, &origin_y, &origin_z, 0.0, &count, y.data(),
                          z.data(), nullptr, nullptr);
    for (int i = 0; i < count && i < Profile_Contour_Size; ++i) {
        contour.Add(y[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(i)]);
    }
}

void Transform(WORK_POLYGON& polygon, double cx, double cy, double radians, double dx, double dy)
{
    Rotate_Points(cx, cy, polygon.X.data(), polygon.Y.data(), polygon.Count(), radians);
    for (int i = 0; i < polygon.Count(); ++i) {
        polygon.X[static_cast<std::size_t>(i)] += dx;
        polygon.Y[static_cast<std::size_t>(i)] += dy;
    }
}

void Rotate_Point_About(double& x, double& y, double cx, double cy, double radians)
{
    Rotate_Points(cx, cy, &x, &y, 1, radians);
}

/// The three reference points of the unrotated profile, relative to its reference point.
struct PROFILE_POINTS
{
    double Centroid_X = 0.0, Centroid_Y = 0.0;
    double Corner_X = 0.0, Corner_Y = 0.0;
    double Middle_X = 0.0, Middle_Y = 0.0;
};

PROFILE_POINTS Get_Profile_Points(const END_PLATE& record, const WORK_POLYGON& contour)
{
    PROFILE_POINTS points;
    const BOX box = Enclosing_Box(contour);
    points.Corner_X = box.X_Min;
    points.Corner_Y = box.Y_Min;
    points.Middle_X = box.Middle_X();
    points.Middle_Y = box.Middle_Y();
    if (record.Profile.kind == PROFILE_EDITOR && contour.Count() < 3) {
        // A section without an outline: its box from the editor's values, the centroid in its middle.
        points.Corner_X = points.Corner_Y = 0.0;
        points.Middle_X = points.Centroid_X = 0.5 * record.Profile.editor.width;
        points.Middle_Y = points.Centroid_Y = 0.5 * record.Profile.editor.height;
        return points;
    }
    if (Has_Editor_Values(record.Profile)) {
        // The section's own centroid and box. The node polygon of a thin-walled section only joins its mid-lines:
        // it may cross itself and enclose no area, so its centroid would say nothing.
        const EDITOR_VALUES& e = record.Profile.editor;
        points.Corner_X = points.Corner_Y = 0.0;
        points.Middle_X = 0.5 * e.width;
        points.Middle_Y = 0.5 * e.height;
        points.Centroid_X = -e.e_y; // y counted to the left from the corner
        points.Centroid_Y = e.e_z;
        return points;
    }
    const POLYGON_AREA_CENTROID area = Calc_Polygon_Area_Centroid(contour.X, contour.Y);
    points.Centroid_X = area.Cx;
    points.Centroid_Y = area.Cy;
    return points;
}

/// Rotates the points about the fixed point of the position and moves that point to where the record puts it.
void Place_by_Position(END_PLATE& r, PROFILE_POINTS& p, double radians, double& dx, double& dy)
{
    double fx = p.Centroid_X, fy = p.Centroid_Y;
    double tx = 0.5 * r.Plate.B, ty = 0.5 * r.Plate.L;
    switch (r.Profile_Position) {
    case POSITION_CENTROID:
        tx = r.Centroid_X;
        ty = r.Centroid_Y;
        break;
    case POSITION_CORNER:
        fx = p.Corner_X;
        fy = p.Corner_Y;
        tx = r.Corner_X;
        ty = r.Corner_Y;
        break;
    case POSITION_MIDDLE:
        fx = p.Middle_X;
        fy = p.Middle_Y;
        tx = r.Middle_X;
        ty = r.Middle_Y;
        break;
    default:
        break;
    }
    Rotate_Point_About(p.Centroid_X, p.Centroid_Y, fx, fy, radians);
    Rotate_Point_About(p.Corner_X, p.Corner_Y, fx, fy, radians);
    Rotate_Point_About(p.Middle_X, p.Middle_Y, fx, fy, radians);
    dx = tx - fx;
    dy = ty - fy;
}

void Store_Profile_Points(END_PLATE& r, const PROFILE_POINTS& p, double dx, double dy)
{
    r.Centroid_X = r.Centroid_On_Plate_X = p.Centroid_X + dx;
    r.Centroid_Y = r.Centroid_On_Plate_Y = p.Centroid_Y + dy;
    r.Corner_X = p.Corner_X + dx;
    r.Corner_Y = p.Corner_Y + dy;
    r.Middle_X = p.Middle_X + dx;
    r.Middle_Y = p.Middle_Y + dy;
}

void Shift_Outline(OUTLINE_POLYGON& outline, double dx, double dy)
{
    for (int i = 0; i < outline.Count && i < Max_Outline_Corners; ++i) {
        outline.Points[i].X += dx;
        outline.Points[i].Y += dy;
    }
}

/// Moves everything that is given in plate coordinates with the outline: the bolts, the profile's reference points
/// and an editor section's cut-out. A joint moved as a whole is the same joint.
void Shift_Plate_Points(END_PLATE& r, double dx, double dy)
{
    for (int i = 0; i < r.Bolt_Count && i < Max_End_Plate_Bolts; ++i) {
        r.Bolts[i].X += dx;
        r.Bolts[i].Y += dy;
    }
    r.Centroid_X += dx;
    r.Centroid_Y += dy;
    r.Centroid_On_Plate_X += dx;
    r.Centroid_On_Plate_Y += dy;
    r.Corner_X += dx;
    r.Corner_Y += dy;
    r.Middle_X += dx;
    r.Middle_Y += dy;
    r.Cut_Out_X += dx;
    r.Cut_Out_Y += dy;
    Shift_Outline(r.Cut_Out_Outline, dx, dy);
}

void Fill_Rectangle(OUTLINE_POLYGON& outline, double b, double l)
{
    Reset_Outline_Polygon(&outline);
    outline.Count = 4;
    outline.Points[1] = {b, 0.0};
    outline.Points[2] = {b, l};
    outline.Points[3] = {0.0, l};
}

/// The opening of a hollow section with a cut-out: its inside, the wall thickened by Cut_Out_Inner_Distance.
void Build_Hollow_Opening(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const STEEL_PROFILE& p = r.Profile;
    const double d = r.Cut_Out_Inner_Distance;
    const double clear_width = p.type == PROFILE_CHS ? p.h - 2.0 * p.t_w : p.b_o - 2.0 * p.t_w;
    const double clear_height = p.type == PROFILE_CHS ? clear_width : p.h - 2.0 * p.t_fo;
    if (d > Cut_Out_Removal_Distance && (d >= 0.5 * clear_width || d >= 0.5 * clear_height)) {
        r.Cut_Out = 0;
        r.Cut_Out_Inner_Distance = 0.0;
        check.Opening.Clear();
        return;
    }
    check.Opening = check.Profile_Inner;
    if (d > Least_Inner_Distance) {
        Offset_Polygon(check.Opening.X, check.Opening.Y, -d);
    }
}

} // namespace

void Prepare_Plate_Outline(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.Plate_Shape == PLATE_ROUND) {
        if (r.Profile_Position == POSITION_CORNER || r.Profile_Position == POSITION_MIDDLE) {
            r.Profile_Position = POSITION_CENTRED;
        }
        return;
    }
    if (r.Plate_Shape != PLATE_POLYGONAL) {
        return;
    }
    OUTLINE_POLYGON& outline = r.Plate_Outline;
    WORK_POLYGON polygon;
    Load_Polygon(outline, polygon);
    if (polygon.Count() == 0) {
        return;
    }
    const BOX box = Enclosing_Box(polygon);
    Shift_Outline(outline, -box.X_Min, -box.Y_Min);
    Shift_Plate_Points(r, -box.X_Min, -box.Y_Min);
    r.Plate.B = box.X_Max - box.X_Min;
    r.Plate.L = box.Y_Max - box.Y_Min;
    Load_Polygon(outline, polygon);
    Check_Polygon_Edges(check, polygon);
}

void Place_Profile(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (std::fabs(r.Rotation) > Rotation_Limit_Degrees) {
        r.Rotation = std::fmod(r.Rotation, Rotation_Limit_Degrees); // whole turns change nothing
    }
    Build_Contour(r, 0, check.Profile);
    if (Is_Hollow_Profile(r.Profile) != 0) {
        Build_Contour(r, 1, check.Profile_Inner);
    } else {
        check.Profile_Inner.Clear();
    }
    PROFILE_POINTS points = Get_Profile_Points(r, check.Profile);
    const double radians = std::fabs(r.Rotation) > Least_Rotation ? r.Rotation * std::numbers::pi / 180.0 : 0.0;

    double dx = 0.0, dy = 0.0;
    if (r.Plate_Flush != 0) {
        // The plate becomes the enclosing rectangle of the turned profile.
        Rotate_Point_About(points.Centroid_X, points.Centroid_Y, points.Corner_X, points.Corner_Y, radians);
        Rotate_Point_About(points.Middle_X, points.Middle_Y, points.Corner_X, points.Corner_Y, radians);
        WORK_POLYGON turned = check.Profile;
        Transform(turned, points.Corner_X, points.Corner_Y, radians, 0.0, 0.0);
        const BOX box = Enclosing_Box(turned);
        dx = -box.X_Min;
        dy = -box.Y_Min;
        r.Plate.B = box.X_Max - box.X_Min;
        r.Plate.L = box.Y_Max - box.Y_Min;
        Transform(check.Profile, points.Corner_X, points.Corner_Y, radians, dx, dy);
        Transform(check.Profile_Inner, points.Corner_X, points.Corner_Y, radians, dx, dy);
        if (r.Profile.kind == PROFILE_EDITOR && r.Cut_Out != 0) {
            // The opening moves with the profile: by the way its corner moves.
            Shift_Outline(r.Cut_Out_Outline, points.Corner_X + dx - r.Corner_X, points.Corner_Y + dy - r.Corner_Y);
        }
    } else {
        double fx = points.Centroid_X, fy = points.Centroid_Y;
        if (r.Profile_Position == POSITION_CORNER) {
            fx = points.Corner_X;
            fy = points.Corner_Y;
        } else if (r.Profile_Position == POSITION_MIDDLE) {
            fx = points.Middle_X;
            fy = points.Middle_Y;
        }
        Place_by_Position(r, points, radians, dx, dy);
        Transform(check.Profile, fx, fy, radians, dx, dy);
        Transform(check.Profile_Inner, fx, fy, radians, dx, dy);
    }
    Store_Profile_Points(r, points, dx, dy);

    if (r.Plate_Shape == PLATE_RECTANGULAR) {
        Fill_Rectangle(r.Plate_Outline, r.Plate.B, r.Plate.L);
    } else if (r.Plate_Shape == PLATE_ROUND) {
        Fill_Circle(r.Plate_Outline, 0.5 * r.Plate.B, 0.5 * r.Plate.B, 0.5 * r.Plate.B);
    }
    Load_Polygon(r.Plate_Outline, check.Plate);

    check.Opening.Clear();
    if (r.Profile.kind == PROFILE_EDITOR && r.Cut_Out != 0) {
        if (r.Cut_Out_Shape == CUT_OUT_ROUND) {
            Fill_Circle(r.Cut_Out_Outline, r.Cut_Out_X, r.Cut_Out_Y, r.Cut_Out_Radius);
        }
        Load_Polygon(r.Cut_Out_Outline, check.Opening);
        if (r.Cut_Out_Shape != CUT_OUT_ROUND) {
            Check_Polygon_Edges(check, check.Opening);
        }
    }
}

void Check_Profile_and_Openings(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const bool editor = r.Profile.kind == PROFILE_EDITOR;
    const bool hollow = Is_Hollow_Profile(r.Profile) != 0;
    r.Profile_Off_Plate = 0;
    for (int i = 0; i < check.Profile.Count(); ++i) {
        if (Is_Inside(check.Plate, check.Profile.X[i], check.Profile.Y[i], Point_Tolerance) == 0) {
            const int error = check.Error;
            Report_Data_Error(check, "Teile des Profils außerhalb der Stirnplatte",
                              "Teile des Profils liegen außerhalb der Stirnplatte");
            if (r.Cut_Out != 0 && (hollow || editor)) {
                check.Error = error; // the opening decides
            } else {
                r.Profile_Off_Plate = 1;
            }
            break;
        }
    }
    if (r.Cut_Out == 0) {
        return;
    }
    if (editor) {
        for (int i = 0; i < check.Opening.Count(); ++i) {
            if (Is_Inside(check.Plate, check.Opening.X[i], check.Opening.Y[i], Editor_Cut_Out_Tolerance) == 0) {
                Report_Data_Error(check, "Teile der Aussparung außerhalb der Stirnplatte",
                                  "Teile der Aussparung liegen außerhalb der Stirnplatte");
                break;
            }
        }
        for (int i = 0; i < check.Profile.Count(); ++i) {
            if (Is_Inside(check.Opening, check.Profile.X[i], check.Profile.Y[i], Point_Tolerance) != 0) {
                Report_Data_Error(check, "Teile des Profils innerhalb der Aussparung",
                                  "Teile des Profils liegen innerhalb der Aussparung");
                break;
            }
        }
    } else if (hollow) {
        Build_Hollow_Opening(check);
    }
}

} // namespace end_plate_geometry
