// The maxima of the bolt distances (EN 1993-1-8 Table 3.3) in both directions of the plate: the pitches p1, p2 to
// the next bolt and the edge distances e1, e2 of the outer bolts, whatever the arrangement (rows, circle, free).

#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/geometry_bolt_spacing.h"

#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/fastener_resistance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <vector>

namespace end_plate_geometry {

namespace {

/// The four directions of the plate, right, up, left and down, and their words in the list.
struct PLATE_DIRECTION
{
    double Ux, Uy;
    const char* Word;
};
constexpr PLATE_DIRECTION Plate_Directions[] = {
    {1.0, 0.0, "waagerecht"}, {0.0, 1.0, "senkrecht"}, {-1.0, 0.0, "waagerecht"}, {0.0, -1.0, "senkrecht"}};
/// A bolt lies ahead in a direction when the line to it is at most 45° off it: every neighbour lies ahead in one
/// direction at least, and of a square field the diagonal neighbour is never the nearer one.
const double Ahead_Cosine = std::cos(std::numbers::pi / 4.0) - 1e-9;
/// mm: a distance that the line printed beside it already shows.
constexpr double Same_Distance = 0.05;
/// Parallel test of a ray and an outline edge (mm²).
constexpr double Parallel_Cross = 1e-9;
/// Edge parameter tolerance: a ray through an outline corner meets the edge.
constexpr double Edge_Parameter_Tolerance = 1e-9;
/// mm: a limit held within this counts as held (as in the spacing lines).
constexpr double Limit_Tolerance = 0.001;

/// The distance from (x, y) along the unit direction (ux, uy) to the plate's outline; 0 when the ray meets none.
double Distance_along_Ray(const WORK_POLYGON& outline, double x, double y, double ux, double uy)
{
    double least = std::numeric_limits<double>::max();
    const int n = outline.Count();
    for (int k = 0; k < n; ++k) {
        const int k2 = k + 1 < n ? k + 1 : 0;
        const double ex = outline.X[k2] - outline.X[k], ey = outline.Y[k2] - outline.Y[k];
        const double cross = ux * ey - uy * ex;
        if (std::fabs(cross) < Parallel_Cross) {
            continue;
        }
        // (x, y) + s u = A + r e: s = (w × e) / (u × e), r = (w × u) / (u × e) with w = A - (x, y).
        const double wx = outline.X[k] - x, wy = outline.Y[k] - y;
        const double s = (wx * ey - wy * ex) / cross;
        const double r = (wx * uy - wy * ux) / cross;
        if (s > 0.0 && r >= -Edge_Parameter_Tolerance && r <= 1.0 + Edge_Parameter_Tolerance) {
            least = std::min(least, s);
        }
    }
    return least < std::numeric_limits<double>::max() ? least : 0.0;
}

/// The nearest other bolt ahead of bolt i in the direction; 0 when none is.
double Pitch_Ahead(const END_PLATE& r, int i, const PLATE_DIRECTION& direction)
{
    double least = 0.0;
    for (int j = 0; j < r.Bolt_Count; ++j) {
        const double dx = r.Bolts[j].X - r.Bolts[i].X, dy = r.Bolts[j].Y - r.Bolts[i].Y;
        const double d = std::hypot(dx, dy);
        if (j == i || d <= 0.0 || (dx * direction.Ux + dy * direction.Uy) < Ahead_Cosine * d) {
            continue;
        }
        if (least == 0.0 || d < least) {
            least = d;
        }
    }
    return least;
}

} // namespace

std::vector<SPACING_EXCESS_FINDING> Find_Spacing_Excesses(const END_PLATE& r, const WORK_POLYGON& plate, int i,
                                                          const SPACING_SHOWN& shown, int weathering)
{
    const END_PLATE_BOLT& bolt = r.Bolts[i];
    const SPACING_MAXIMUM e_max = Get_Edge_Distance_Maximum(r.Plate.T, weathering);
    const SPACING_MAXIMUM p_max = Get_Bolt_Pitch_Maximum(r.Plate.T, weathering);
    // Table 3.3 sets no maximum edge distance for slotted holes, as the spacing lines do not.
    const bool edge_rule = bolt.Fastener.Hole_Type <= HOLE_OVERSIZE;
    std::vector<SPACING_EXCESS_FINDING> excesses;
    for (const PLATE_DIRECTION& direction : Plate_Directions) {
        const double p = Pitch_Ahead(r, i, direction);
        const bool pitch = p > 0.0;
        const double value = pitch ? p : Distance_along_Ray(plate, bolt.X, bolt.Y, direction.Ux, direction.Uy);
        const SPACING_MAXIMUM& maximum = pitch ? p_max : e_max;
        if ((!pitch && !edge_rule) || value <= maximum.Value + Limit_Tolerance) {
            continue;
        }
        const double already = pitch ? shown.Pitch : shown.Edge;
        excesses.push_back(
            {SPACING_EXCESS{i + 1, direction.Word, pitch ? "p" : "e", value, maximum.Value, maximum.Rule},
             std::fabs(value - already) <= Same_Distance});
    }
    return excesses;
}

} // namespace end_plate_geometry

void Write_Spacing_Excess(std::FILE* list, const SPACING_EXCESS& excess)
{
    if (list == nullptr || excess.Bolt == 0) {
        return;
    }
    char rule[OLI_TEXT_LIMIT];
    std::snprintf(rule, sizeof rule, excess.Rule, OLI_Times_Sign);
    Write_OLI_Text(list, "%sSchraube %d: %s %s = %.1lf mm > %s = %.1lf mm  %s\n", OLI_Line_Prefix, excess.Bolt,
                   excess.Direction, excess.Symbol, excess.Value, rule, excess.Maximum, Get_Purple_Alarm_Mark());
}
