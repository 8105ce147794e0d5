/*
 * Runs the geometry check of one joint as a fixed sequence of steps and provides the reporting,
 * polygon and washer helpers. One GEOMETRY_CHECK per call is handed from step to step and collects
 * an error mark and a warning mark. The reporting helpers set these marks and, where asked, write
 * list lines or open message boxes, but do not end the check. Only the error mark becomes the
 * result. Outlines are first copied by Load_Polygon into work polygons, the form that the edge and
 * inside tests take.
 */
#include "end_plate/model/end_plate_geometry.h"

#include "end_plate/model/geometry_check_steps.h"
#include "geometry/polygon_tests.h"
#include "geometry/segments.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"

#include <cmath>
#include <numbers>
#include <string>

namespace end_plate_geometry {

namespace {

/// Vertical space after the findings in the list, cm.
constexpr double Findings_Space = 0.3;
/// Two corners closer than this in x and in y lie on each other, mm.
constexpr double Coincidence_Tolerance = 0.1;

std::string Parenthesised(const char* text)
{
    return std::string("(") + text + ")";
}

/// 1 when the non-adjacent edges i → i+1 and j → j+1 cross or overlap.
int Edges_Cross(const WORK_POLYGON& polygon, int i, int j)
{
    const int n = polygon.Count();
    const int i2 = Next_Index(i, n);
    const int j2 = Next_Index(j, n);
    double x = 0.0, y = 0.0;
    const int crossing = Intersect_Segments(polygon.X[i], polygon.Y[i], polygon.X[i2], polygon.Y[i2], polygon.X[j],
                                            polygon.Y[j], polygon.X[j2], polygon.Y[j2], x, y);
    // Result 0 means a real crossing and 1 means parallel edges, which still need the overlap test
    // below; any other result counts as no contact.
    if (crossing == 0) {
        return 1;
    }
    if (crossing != 1) {
        return 0;
    }
    // Parallel edges overlap when one end of an edge lies on the other edge.
    const auto on_edge = [&](int a, int b, int p) {
        return Calc_Point_Segment_Distance(polygon.X[a], polygon.Y[a], polygon.X[b], polygon.Y[b], polygon.X[p],
                                           polygon.Y[p]) < Coincidence_Tolerance;
    };
    // Both directions are needed. If edge i runs from 0 to 10 and edge j on the same line from 2
    // to 8, only the ends of j lie on the other edge; with the roles swapped, only those of i do.
    return on_edge(i, i2, j) || on_edge(i, i2, j2) || on_edge(j, j2, i) || on_edge(j, j2, i2) ? 1 : 0;
}

} // namespace

void Show_Box(const GEOMETRY_CHECK& check, const char* text)
{
    // The text is passed as an argument to "%s", so a percent sign in it is printed and not taken
    // as a format.
    if (check.Show != 0) {
        PrintMessage("%s", text);
    }
}

// Sets the error mark even when there is neither a list nor a box. The list text is put in
// parentheses; a null box_text means that the finding has no message box.
void Report_Data_Error(GEOMETRY_CHECK& check, const char* list_text, const char* box_text)
{
    check.Error = 1;
    if (check.Output != nullptr) {
        Write_OLI_Data_Check_Error_Line(check.Output, Parenthesised(list_text).c_str());
    }
    if (box_text != nullptr) {
        Show_Box(check, box_text);
    }
}

// Leaves the error mark alone and opens no box, so without an output list only the warning mark
// records the finding.
void Report_Purple_Warning(GEOMETRY_CHECK& check, const char* text)
{
    check.Warning = 1;
    if (check.Output != nullptr) {
        Write_OLI_Purple_Warning_Line(check.Output, text);
    }
}

// Reports at most one pair of crossing edges but every pair of coinciding corners: three corners
// on one spot give three findings. The numbers in the texts count from 1.
void Check_Polygon_Edges(GEOMETRY_CHECK& check, const WORK_POLYGON& polygon)
{
    const int n = polygon.Count();
    bool crossing_found = false;
    for (int i = 0; i < n && !crossing_found; ++i) {
        // Starting at i + 2 skips the next edge, which shares a corner with edge i and would
        // always touch it. With four corners only the pairs 0-2 and 1-3 are tested, with three
        // corners none.
        for (int j = i + 2; j < n && !crossing_found; ++j) {
            if (i == 0 && j == n - 1) {
                continue; // the closing edge is adjacent to the first
            }
            if (Edges_Cross(polygon, i, j) != 0) {
                crossing_found = true;
                char text[120];
                std::snprintf(text, sizeof text, "Blech: Kanten %d-%d und %d-%d sind parallel oder schneiden sich",
                              i + 1, Next_Index(i, n) + 1, j + 1, Next_Index(j, n) + 1);
                Report_Data_Error(check, text, text);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (std::fabs(polygon.X[i] - polygon.X[j]) < Coincidence_Tolerance &&
                std::fabs(polygon.Y[i] - polygon.Y[j]) < Coincidence_Tolerance) {
                char text[80];
                std::snprintf(text, sizeof text, "Blech: Knoten %d und %d liegen aufeinander", i + 1, j + 1);
                Report_Data_Error(check, text, text);
            }
        }
    }
}

int Is_Inside(const WORK_POLYGON& polygon, double x, double y, double tolerance)
{
    // Fewer than three corners enclose no area, so no point counts as inside.
    if (polygon.Count() < 3) {
        return 0;
    }
    return Test_Point_in_Polygon(polygon.X, polygon.Y, x, y, tolerance);
}

// Gives eight points on a circle around the bolt centre, 45° apart, with half of D_p as radius.
// For D_p = 30 and a centre at (100, 50), point 0 is (115, 50) and point 2 is (100, 65).
void Get_Washer_Points(const END_PLATE_BOLT& bolt, double x[8], double y[8])
{
    const double r = 0.5 * bolt.Fastener.D_p;
    for (int k = 0; k < 8; ++k) {
        const double angle = k * std::numbers::pi / 4.0;
        x[k] = bolt.X + r * std::cos(angle);
        y[k] = bolt.Y + r * std::sin(angle);
    }
}

int Is_Hollow_Profile(const STEEL_PROFILE& profile)
{
    return profile.type == PROFILE_RHS || profile.type == PROFILE_CHS ? 1 : 0;
}

void Fill_Circle(OUTLINE_POLYGON& polygon, double cx, double cy, double r)
{
    Reset_Outline_Polygon(&polygon);
    polygon.Count = Circle_Corners;
    for (int k = 0; k < Circle_Corners; ++k) {
        // A step of pi/16 closes the circle after 32 corners, so this divisor and Circle_Corners
        // must change together. The corners lie on the circle and the edges slightly inside it.
        const double angle = k * std::numbers::pi / 16.0;
        polygon.Points[k].X = cx + r * std::cos(angle);
        polygon.Points[k].Y = cy + r * std::sin(angle);
    }
}

void Load_Polygon(const OUTLINE_POLYGON& outline, WORK_POLYGON& polygon)
{
    // Add appends, so corners from an earlier use have to go first.
    polygon.Clear();
    const int count = outline.Count < 0 ? 0 : std::min(outline.Count, Max_Outline_Corners);
    for (int i = 0; i < count; ++i) {
        polygon.Add(outline.Points[i].X, outline.Points[i].Y);
    }
}

} // namespace end_plate_geometry

int Check_End_Plate_Geometry(END_PLATE* record, std::FILE* output, int detail, int show)
{
    using namespace end_plate_geometry;
    if (record == nullptr) {
        return 1;
    }
    GEOMETRY_CHECK check{*record, output, detail, show, 0, 0, {}, {}, {}, {}};
    Apply_Profile_Switches(check);
    Check_Embedded_Records(check);
    Derive_Fire_Factors(check);
    Prepare_Plate_Outline(check);
    Place_Profile(check);
    Check_Profile_and_Openings(check);
    Generate_Bolt_Arrangement(check);
    Check_Bolts_on_Plate(check);
    Check_Bolt_Distances(check);
    Make_Options_Consistent(check);
    Set_Stainless_Bolt_Elongation(check);
    Set_FE_Parameters(check);
    Check_Partial_Factors_in_Use(check);
    Derive_Template_Bolt(check);
    Derive_Bolts_in_Use(check);
    Check_Mesh(check);
    // Filler metal and throats are handled only when Set_Single_Welds reports true.
    if (Set_Single_Welds(check)) {
        Set_Filler_Metal(check);
        Check_Weld_Throats(check);
    }
    // The space separates findings from what follows in the list, so it is left out when there are
    // none.
    if (output != nullptr && (check.Error != 0 || check.Warning != 0)) {
        Add_OLI_Vertical_Space(Findings_Space);
    }
    return check.Error;
}
