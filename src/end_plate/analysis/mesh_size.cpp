#include "end_plate/analysis/mesh_size.h"

#include "end_plate/analysis/fe_analysis.h"
#include "end_plate/analysis/fe_model.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/plate_frame.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/profile_mirror.h"

#include "geometry/polygon_tests.h"
#include "geometry/segments.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/sketch/profile_contour.h"
#include "sections/sketch/sketch_primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

/// Elements per direction: at least this many.
constexpr int Least_Elements = 20;
/// Distances and sizes at or below this count as none, mm.
constexpr double Negligible_Distance = 0.01;
constexpr double Smallest_Element = 0.001;
/// An element is a quarter of a clear distance, a sixth of the inside of a hollow profile, half a plate thickness.
constexpr double Distance_Divisor = 4.0;
constexpr double Opening_Corner_Divisor = 2.0;
constexpr double Hollow_Inside_Divisor = 6.0;
constexpr double Thickness_Multiple = 2.0;
/// An element is at most half the end plate's thickness. The bolt forces of a thin plate hang on its bending between
/// bolt head and profile, which coarser elements stiffen: an 8 mm plate with M12 bolts gave its tension bolts 2.5 %
/// to 6 % too little at elements of 7 to 7.6 mm; at t/2 every joint we compared lies within about 1 % of the converged
/// mesh (2.5 and 1.6 mm elements), in the elastic and in the plastic analysis.
constexpr double Plate_Thickness_Share = 0.5;
/// An element is at most a fifth of the end plate's thickness, but need not be smaller than 2.5 mm. The plate's
/// utilisation peaks where bending about the bolt rows meets the profile's wall, in a zone about the plate's thickness
/// wide, which elements of t/2 cut through: against 2.0 mm elements they read U_p up to 5 % low and the bolt forces up
/// to 1 % low, on every joint compared.
constexpr double Peak_Zone_Share = 0.2;
constexpr double Peak_Zone_Least_Element = 2.5; // mm
/// An element is at most 3 mm, and on a plate thicker than 20.8 mm at most 62.5 mm² over its thickness (2.5 mm at
/// 25 mm, 1.79 mm at 35 mm). The utilisation also peaks in the plate's shear where a wall's line load meets another or
/// ends (web on flange, a flange tip beside a bolt), across a zone set by the walls and bolts, not by the plate's
/// thickness, and shorter against the thickness the thicker the plate. Elements of a fifth of the thickness read U_p
/// 6 to 14 % low on 30 to 40 mm plates against 2.0 mm elements (the first example on 35 mm: 0.396 against 0.450), 4 mm
/// elements 1.6 % low on a 20 mm plate with sixteen M16 (0.480 against 0.488); an HEB 200 on 30 mm, its inner bolts
/// 30 mm from the flanges' faces, read 2.3 % low on 2.5 mm and 0.9 % on 2.1 mm elements. A direction takes no more
/// elements for the thickness than its limit (FE_Mesh_Element_Limit).
constexpr double Shear_Zone_Element = 3.0;  // mm
constexpr double Shear_Span_Product = 62.5; // mm², element times plate thickness
/// Beyond this thickness the elements shrink for the plate's shear, mm (20.8 mm).
constexpr double Shear_Zone_Thickness = Shear_Span_Product / Shear_Zone_Element;
/// On a plate thicker than `Shear_Zone_Thickness` the shear peaks where the web ends on a flange, 0.5 to 2 mm inside
/// the flange's mid-line, and falls off within a millimetre: where the flange's line load ends the plate's shear jumps,
/// a node on the mid-line takes the mean of its two sides, and the next node inside reads the moment already fallen.
/// Across the flanges (the walls beside the profile's centroid, see Flange_Shear_Size) the elements are therefore at
/// most 1 mm, in up to `FE_Fine_Max_Elements` and `FE_Fine_Max_Mesh` in all, and the mesh resolves the peak while
/// they are at most 1.15 mm: against
/// meshes of 1 mm in both directions an HEB 200 on 200 x 320 x 25 with eight M20 read U_p 0.8988 on 2.5 mm elements
/// (-3.6 %), 0.9205 at 1.25 mm across the flanges, 0.9303 at 1.15 mm and 0.9279 at 1.0 mm (-0.5 %); the same on 30 mm
/// 0.8426 (-1.9 %), 0.8462, 0.8557 and 0.8550 (-0.4 %); an IPE 240 on 160 x 380 x 30 0.5674, 0.5746, 0.5729 and 0.5748
/// (-0.4 %). Along the flanges the elements of the shear zone suffice for the elastic plate; the plastic plate takes at
/// most 1.5 mm there: the IPE 240 read 0.5535 with 2.1 mm along its flanges and 0.5568 with 1.5 mm, against 0.5593 on
/// 1 mm.
constexpr double Flange_Shear_Element = 1.0;         // mm, across the flanges
constexpr double Flange_Shear_Resolved = 1.15;       // mm, across the flanges
constexpr double Plastic_Flange_Shear_Element = 1.5; // mm, along the flanges of the plastic plate
/// A grid line lies this share of an element inside each flange of such a plate, elastic and plastic, to within
/// `Flange_Line_Share` (see Wall_Placing).
constexpr double Flange_Line_Inside = 0.3;
constexpr double Plastic_Flange_Line_Inside = 0.1;
constexpr double Flange_Line_Share = 0.05;
/// Inside widths of hollow profiles at or below this limit the mesh not, mm.
constexpr double Least_Hollow_Inside = 0.1;
constexpr double Least_Turn = 0.01; // degrees
constexpr double Cm_to_Mm = 10.0;
/// A profile wall runs along the grid where its line turns off x or y by no more than this share of its length.
constexpr double Wall_Along_Grid_Share = 1e-6;
/// A wall lies where its placing asks when its mid-line is at most this share of an element off that place.
constexpr double Wall_on_Grid_Share = 0.1;
/// Beyond the count the sizes ask for, a direction takes at most this share more elements to lay its grid lines
/// on the walls.
constexpr double Wall_Alignment_Span = 0.3;
/// Offsets of the walls equal to within this share of an element count as equal.
constexpr double Same_Offset = 1e-9;

struct SEGMENT
{
    double X1, Y1, X2, Y2;
};

double Distance(double px, double py, const SEGMENT& s)
{
    return Calc_Point_Segment_Distance(s.X1, s.Y1, s.X2, s.Y2, px, py);
}

std::vector<SEGMENT> Closed_Edges(const OUTLINE_POLYGON& p)
{
    std::vector<SEGMENT> edges;
    const int n = std::clamp(p.Count, 0, Max_Outline_Corners);
    for (int i = 0; i < n; ++i) {
        const OUTLINE_POINT& a = p.Points[i];
        const OUTLINE_POINT& b = p.Points[(i + 1) % n];
        edges.push_back({a.X, a.Y, b.X, b.Y});
    }
    return edges;
}

/// A minimum that ignores the negligible values once it holds a real one.
class FILTERED_MINIMUM
{
  public:
    void Take(double v)
    {
        if (value_ < Negligible_Distance || (v > Negligible_Distance && v < value_)) {
            value_ = v;
        }
    }
    double Value() const { return value_; }

  private:
    double value_ = 0.0;
};

struct ELEMENT_SIZE
{
    double X, Y;
    void Limit(double s) { X = std::min(X, s), Y = std::min(Y, s); }
};

ELEMENT_SIZE Bolt_Term(const END_PLATE& ep)
{
    ELEMENT_SIZE s{ep.Plate.B, ep.Plate.L};
    for (int i = 0; i < ep.Bolt_Count; ++i) {
        const END_PLATE_BOLT& a = ep.Bolts[i];
        s.X = std::min({s.X, a.X, ep.Plate.B - a.X});
        s.Y = std::min({s.Y, a.Y, ep.Plate.L - a.Y});
        for (int j = i + 1; j < ep.Bolt_Count; ++j) {
            const END_PLATE_BOLT& b = ep.Bolts[j];
            const double clear = std::hypot(a.X - b.X, a.Y - b.Y) - (a.Fastener.D_p + b.Fastener.D_p) / 2.0;
            s.Limit(clear);
        }
    }
    return {s.X / Distance_Divisor, s.Y / Distance_Divisor};
}

double Bolts_to_Edges(const END_PLATE& ep, const std::vector<SEGMENT>& edges)
{
    double d = std::numeric_limits<double>::max();
    for (int i = 0; i < ep.Bolt_Count; ++i) {
        for (const SEGMENT& e : edges) {
            d = std::min(d, Distance(ep.Bolts[i].X, ep.Bolts[i].Y, e));
        }
    }
    return d;
}

/// The profile's lines on the plate as the line loads lay them, mm.
std::vector<SEGMENT> Placed_Profile_Lines(const END_PLATE& ep)
{
    PROFILE_LINES lines;
    LINE_LOAD_SOURCE source = Make_Line_Load_Source(ep, -1);
    std::vector<SEGMENT> placed;
    if (Lay_Profile_Lines(source, lines) != LINE_LOADS_BUILT) {
        return placed;
    }
    for (const PROFILE_LINES::LINE& l : lines.Lines) {
        const FE_POINT& a = lines.Nodes[std::size_t(l.Start)];
        const FE_POINT& b = lines.Nodes[std::size_t(l.End)];
        placed.push_back({Cm_to_Mm * a.X, Cm_to_Mm * a.Y, Cm_to_Mm * b.X, Cm_to_Mm * b.Y});
    }
    return placed;
}

void Editor_Terms(const END_PLATE& ep, const std::vector<SEGMENT>& plate_edges, ELEMENT_SIZE& s)
{
    const STEEL_PROFILE& p = ep.Profile;
    FILTERED_MINIMUM n;
    for (const PROFILE_LINE& line : p.lines) {
        const int a = Find_Profile_Node_Index(&p, line.start_node), b = Find_Profile_Node_Index(&p, line.end_node);
        if (a >= 0 && b >= 0) {
            const double length = std::hypot(p.nodes[std::size_t(a)].y - p.nodes[std::size_t(b)].y,
                                             p.nodes[std::size_t(a)].z - p.nodes[std::size_t(b)].z);
            if (length > Negligible_Distance) {
                n.Take(length);
            }
        }
        for (const double t : {line.t_start, line.t_end}) {
            if (t > Negligible_Distance) {
                n.Take(Thickness_Multiple * t);
            }
        }
    }
    s.Limit(n.Value());
    const std::vector<SEGMENT> lines = Placed_Profile_Lines(ep);
    FILTERED_MINIMUM corners;
    for (const SEGMENT& e : plate_edges) {
        for (const SEGMENT& l : lines) {
            corners.Take(Distance(e.X1, e.Y1, l));
        }
    }
    s.Limit(corners.Value() / Distance_Divisor);
    const std::vector<SEGMENT> opening = ep.Cut_Out != 0 ? Closed_Edges(ep.Cut_Out_Outline) : std::vector<SEGMENT>{};
    FILTERED_MINIMUM opening_corners;
    for (const SEGMENT& e : opening) {
        for (const SEGMENT& l : lines) {
            opening_corners.Take(Distance(e.X1, e.Y1, l));
        }
    }
    if (ep.Cut_Out != 0) {
        s.Limit(opening_corners.Value() / Opening_Corner_Divisor);
    }
    FILTERED_MINIMUM bolts;
    for (int i = 0; i < ep.Bolt_Count; ++i) {
        for (const std::vector<SEGMENT>* set : {&plate_edges, &opening, &lines}) {
            for (const SEGMENT& e : *set) {
                bolts.Take(Distance(ep.Bolts[i].X, ep.Bolts[i].Y, e));
            }
        }
    }
    s.Limit(bolts.Value() / Distance_Divisor);
}

/// The profile's outline on the plate, placed as the geometry check places it: its area centroid at the
/// profile's centroid on the plate, turned about it.
std::vector<SEGMENT> Placed_Contour(const END_PLATE& ep)
{
    std::vector<double> y(Profile_Contour_Size), z(Profile_Contour_Size);
    double oy = 0.0, oz = 0.0;
    int count = 0;
    const CONTOUR_SWITCHES switches = Profile_Contour_Switches(ep);
    Build_Profile_Contour(&ep.Profile, switches.Flip, switches.Mirror, 0, &oy, &oz, 0.0, &count, y.data(), z.data(),
                          nullptr, nullptr);
    count = std::clamp(count, 0, Profile_Contour_Size);
    y.resize(std::size_t(count)), z.resize(std::size_t(count));
    std::vector<SEGMENT> edges;
    if (count < 2) {
        return edges;
    }
    const POLYGON_AREA_CENTROID c = Calc_Polygon_Area_Centroid(y, z);
    Rotate_Points(c.Cx, c.Cy, y.data(), z.data(), count, ep.Rotation * std::numbers::pi / 180.0);
    const double dx = ep.Centroid_On_Plate_X - c.Cx, dy = ep.Centroid_On_Plate_Y - c.Cy;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        edges.push_back(
            {y[std::size_t(i)] + dx, z[std::size_t(i)] + dy, y[std::size_t(j)] + dx, z[std::size_t(j)] + dy});
    }
    return edges;
}

bool Is_I_Like(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W ||
           type == PROFILE_BOX;
}

void Type_Limits(const END_PLATE& ep, ELEMENT_SIZE& s)
{
    const STEEL_PROFILE& p = ep.Profile;
    const int type = p.type;
    if ((type >= PROFILE_ANGLE && type <= PROFILE_RHS) || (type >= PROFILE_S && type <= PROFILE_BOX)) {
        s.Limit(Thickness_Multiple * p.t_fo);
    }
    if (type == PROFILE_FLAT || (type >= PROFILE_ANGLE && type <= PROFILE_BOX)) {
        s.Limit(Thickness_Multiple * p.t_w);
    }
    if (Is_I_Like(type)) {
        s.Limit(Thickness_Multiple * p.t_fu);
    }
    if (ep.Cut_Out == 0) {
        return;
    }
    const double g = ep.Cut_Out_Inner_Distance;
    if (type == PROFILE_RHS) {
        const double w_c = std::min(p.h - 2.0 * g - p.t_fo - p.t_fu, p.b_o - 2.0 * g - 2.0 * p.t_w);
        const double alpha = ep.Rotation * std::numbers::pi / 180.0;
        // A turned grid needs finer elements to resolve the inside across its diagonal.
        const double f = std::fabs(ep.Rotation) > Least_Turn
                             ? std::max(std::fabs(std::cos(alpha)), std::fabs(std::sin(alpha)))
                             : 1.0;
        if (w_c > Least_Hollow_Inside) {
            s.Limit(f * w_c / Hollow_Inside_Divisor);
        }
    } else if (type == PROFILE_CHS) {
        const double w_c = p.h / 2.0 - p.t_w - g;
        if (w_c > Least_Hollow_Inside) {
            s.Limit(w_c / Hollow_Inside_Divisor);
        }
    }
}

/// The elements of the plate's shear zones: `Shear_Zone_Element`, and `Shear_Span_Product` over the thickness, but
/// for that not below the size at which a direction reaches its limit of elements.
void Limit_to_Shear_Zone(const END_PLATE& ep, ELEMENT_SIZE& s)
{
    s.Limit(Shear_Zone_Element);
    const double h = Shear_Span_Product / ep.Plate.T;
    const int largest = FE_Mesh_Element_Limit(ep);
    s.X = std::min(s.X, std::max(h, ep.Plate.B / largest));
    s.Y = std::min(s.Y, std::max(h, ep.Plate.L / largest));
}

bool Warn_Count(std::FILE* output, int box, const char* direction, int n, int largest)
{
    if (n <= largest) {
        return false;
    }
    if (box != 0 && Batch_Mode == 0) {
        PrintMessage("FEM: %s\nmax. Anzahl an finiten Elementen erreicht (%d > %d)\nDie Anzahl wird intern angepasst,"
                     "\ndie Genauigkeit der Berechnung kann nicht gewährleistet werden!",
                     direction, n, largest);
    }
    if (output != nullptr) {
        Write_OLI_Text(output, "%sFEM: %s, max. Anzahl an finiten Elementen erreicht (%d > %d)\n", OLI_Line_Prefix,
                       direction, n, largest);
        Write_OLI_Text(output,
                       "%sDie Anzahl wird intern angepasst, die Genauigkeit der Berechnung kann nicht gewährleistet "
                       "werden %s\n",
                       OLI_Line_Prefix, Get_Purple_Alarm_Mark());
        End_OLI_Paragraph(output);
    }
    return true;
}

/// A profile wall that runs across one of the plate's axes: its mid-line's place on that axis, mm, and the side of
/// it on which the profile's centroid lies (+1 towards larger, -1 towards smaller places, 0 at the centroid).
struct WALL
{
    double At;
    int Inward;
};

/// The walls across the plate's x and y axes: the lines laid along y (by their x) and along x (by their y), inside
/// the plate's extent. Oblique lines cross no axis at one place.
struct WALL_PLACES
{
    std::vector<WALL> X, Y;
};

int Side_of(double centroid, double at)
{
    return centroid > at + Negligible_Distance ? 1 : centroid < at - Negligible_Distance ? -1 : 0;
}

WALL_PLACES Wall_Places(const END_PLATE& ep)
{
    WALL_PLACES places;
    for (const SEGMENT& l : Placed_Profile_Lines(ep)) {
        const double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1, length = std::hypot(dx, dy);
        if (length <= Negligible_Distance) {
            continue;
        }
        if (std::fabs(dx) <= Wall_Along_Grid_Share * length && l.X1 > 0.0 && l.X1 < ep.Plate.B) {
            places.X.push_back({l.X1, Side_of(ep.Centroid_On_Plate_X, l.X1)});
        } else if (std::fabs(dy) <= Wall_Along_Grid_Share * length && l.Y1 > 0.0 && l.Y1 < ep.Plate.L) {
            places.Y.push_back({l.Y1, Side_of(ep.Centroid_On_Plate_Y, l.Y1)});
        }
    }
    return places;
}

/// The largest elements for the plate's shear where a wall ends on another (`Flange_Shear_Element`), mm: across the
/// walls beside the centroid (the flanges of an I-section, the web and flanges of a channel, the legs of an angle, the
/// walls of a tube), and along them on the plastic plate, on a plate thicker than `Shear_Zone_Thickness`; no limit (the
/// plate's extent) elsewhere. A profile turned off the plate's axes, or a round tube, has no such wall and takes none.
/// On 25 mm a UPE 270 read 1.3326 against 1.3524 on 1 mm (-1.5 %) where its web ends on its flange, and 1.3514 across
/// its walls on 1 mm; an angle L 120 x 80 x 10 0.7462 against 0.7564 (-1.3 %) and 0.7581, its plastic plate 0.6275
/// against 0.6461 (-2.9 %) and 0.6456; an RHS 300 x 200 x 8 on 400 x 400 0.5369 against 0.5381 and 0.5378, but in 18 s
/// where 2.3 mm took 1.5 s.
ELEMENT_SIZE Flange_Shear_Size(const END_PLATE& ep, const WALL_PLACES& walls)
{
    ELEMENT_SIZE s{ep.Plate.B, ep.Plate.L};
    const auto flanges = [](const std::vector<WALL>& w) {
        return std::any_of(w.begin(), w.end(), [](const WALL& wall) { return wall.Inward != 0; });
    };
    const bool across_x = flanges(walls.X), across_y = flanges(walls.Y);
    if (ep.Plate.T <= Shear_Zone_Thickness || (!across_x && !across_y)) {
        return s;
    }
    if (Is_Plastic_Analysis(ep) != 0) {
        s.Limit(Plastic_Flange_Shear_Element);
    }
    s.X = across_x ? Flange_Shear_Element : s.X;
    s.Y = across_y ? Flange_Shear_Element : s.Y;
    return s;
}

bool Has_Flange_Shear_Size(const END_PLATE& ep, const ELEMENT_SIZE& shear)
{
    return shear.X < ep.Plate.B || shear.Y < ep.Plate.L;
}

/// Keeps the mesh of the walls' shear within `FE_Fine_Max_Mesh` elements in all, whose solve takes 1.2 GB: the
/// directions that shear refines take larger elements, both alike where both are refined.
void Keep_within_Fine_Mesh(const END_PLATE& ep, const ELEMENT_SIZE& shear, ELEMENT_SIZE& s)
{
    const double cells = ep.Plate.B / s.X * (ep.Plate.L / s.Y);
    if (!Has_Flange_Shear_Size(ep, shear) || cells <= double(FE_Fine_Max_Mesh)) {
        return;
    }
    const double k = cells / double(FE_Fine_Max_Mesh);
    const bool fine_x = shear.X < ep.Plate.B, fine_y = shear.Y < ep.Plate.L;
    if (fine_x && fine_y) {
        s.X *= std::sqrt(k), s.Y *= std::sqrt(k);
    } else if (fine_x) {
        s.X *= k;
    } else {
        s.Y *= k;
    }
}

/// The fewest elements over the extent that keep them within `Flange_Shear_Resolved` where the flanges' shear limits
/// them to `size`, else no fewer than the sizes ask (a count above the extent's).
int Fewest_Elements(double extent, double size)
{
    const double resolved = Flange_Shear_Resolved / Flange_Shear_Element * size;
    return size < extent ? int(std::ceil(extent / resolved - Same_Offset)) : std::numeric_limits<int>::max();
}

/// Where the grid lines of a direction are laid against the profile's walls.
enum class WALL_PLACING
{
    ON_GRID_LINE,  ///< on the wall's mid-line, or just beyond it on its outer side
    ROW_MIDDLE,    ///< the walls beside the centroid half an element from the grid lines, the one through it on one
    FLANGE_INSIDE, ///< the walls beside the centroid `Flange_Line_Inside` outside a line, the other on one
    PLASTIC_FLANGE_INSIDE, ///< the same `Plastic_Flange_Line_Inside` outside a line
};

/// The plastic plate of an I-section up to 20.8 mm thick takes its flanges through the middle of the element rows and
/// its web on a grid line; every other joint takes its walls on grid lines. The plate yields along a flange's line load
/// between the bolt rows, and with a grid line on the flange the moments of the yielded plate read about 5 % low across
/// a band several elements wide, on fine meshes too: an HEA 300 on an extended 300 x 390 x 12 plate (eight M16 8.8,
/// biaxial bending with N) read U_p 0.652 with its flanges on grid lines at 2.5 mm, 0.662 at 1.5 mm and 0.673 at
/// 1.0 mm, and 0.6726 to 0.6742 with the flanges within a tenth of an element of a row's middle, on elements of 2.0 to
/// 3.5 mm. On a thicker plate, whose elements shrink for its shear (`Shear_Zone_Thickness`), the shear peaks where the
/// web ends on the flange, 2 mm inside the flange's mid-line, at the nodes of a grid line on the flange: an IPE 240 on
/// a 30 mm plastic plate read 0.5479 with its flanges on grid lines (2.1 mm), 0.5374 through the rows' middle, 0.557 on
/// 0.5 to 1.25 mm. The plastic plates of other sections read best on grid lines: an angle L 120 x 80 x 10 on 15 mm
/// 0.831 there, 0.822 through the rows' middle, 0.834 at 1.0 mm; a UPE 270 0.743, 0.739 and 0.746; an RHS 300 x 200 x 8
/// 0.5416, 0.5398 and 0.5429. The elastic plate of the HEA 300 reads 0.9251 and 0.9258 either way, 0.9303 at 1.0 mm,
/// and keeps the grid lines, which the RHS needs (see Aligned_Element_Count). A profile on a thicker plate, whose
/// elements across its walls are 1 mm for its shear (Flange_Shear_Size), takes a grid line a third of an element inside
/// each wall beside the centroid: the peak lies 0.5 to 2 mm inside the flange's mid-line, and on elements of 0.9 to
/// 1.15 mm the HEB 200 on 25 mm read 0.9270 to 0.9303 with that line 0.2 to 0.4 of an element inside, 0.9266 to 0.9281
/// on the flange and 0.9225 to 0.9243 0.8 to 1.0 of an element inside (a line just beyond the flange on its outer
/// side), against 0.9324 on 1 mm in both directions; on 30 mm 0.8558 to 0.8567, 0.8520 to 0.8539 and 0.8491 to 0.8522
/// against 0.8586; the IPE 240 on 30 mm 0.5757 to 0.5761, 0.5736 to 0.5741 and 0.5729 to 0.5744 against 0.5773. The
/// yielded plate of the IPE 240 wants the line nearer the flange: it read 0.5564 to 0.5570 with the line 0.09 to 0.13
/// of an element inside, 0.5544 to 0.5566 within 0.05 of the flange and 0.5483 to 0.5509 with it 0.2 to 0.6 inside,
/// against 0.5593 on 1 mm in both directions (1.5 mm along the flanges).
WALL_PLACING Wall_Placing(const END_PLATE& ep, const ELEMENT_SIZE& flange_shear)
{
    if (Has_Flange_Shear_Size(ep, flange_shear)) {
        return Is_Plastic_Analysis(ep) != 0 ? WALL_PLACING::PLASTIC_FLANGE_INSIDE : WALL_PLACING::FLANGE_INSIDE;
    }
    const bool thin = ep.Plate.T <= Shear_Zone_Thickness;
    return Is_Plastic_Analysis(ep) != 0 && Match_Profile_Family(PROFILE_I, ep.Profile.type) != 0 && thin
               ? WALL_PLACING::ROW_MIDDLE
               : WALL_PLACING::ON_GRID_LINE;
}

/// The largest distance, in elements, for n elements over the extent, of a wall from where it is to lie. On a grid
/// line: from the nearest line on its outer side (away from the profile's centroid) or on it, of a wall through the
/// centroid from the nearest line. In a row's middle: of a wall beside the centroid from the middle of its row. Inside
/// a flange: of a wall beside the centroid from `Flange_Line_Inside` beyond the nearest line on its inner side.
double Largest_Wall_Offset(int n, double extent, const std::vector<WALL>& walls, WALL_PLACING placing)
{
    double largest = 0.0;
    for (const WALL& w : walls) {
        const double at = w.At / extent * n;
        if (placing == WALL_PLACING::ROW_MIDDLE && w.Inward != 0) {
            largest = std::max(largest, std::fabs(at - std::floor(at) - 0.5));
            continue;
        }
        if ((placing == WALL_PLACING::FLANGE_INSIDE || placing == WALL_PLACING::PLASTIC_FLANGE_INSIDE) &&
            w.Inward != 0) {
            const double inside = w.Inward > 0 ? std::ceil(at) - at : at - std::floor(at);
            const double target =
                placing == WALL_PLACING::FLANGE_INSIDE ? Flange_Line_Inside : Plastic_Flange_Line_Inside;
            largest = std::max(largest, std::fabs(inside - target));
            continue;
        }
        const double beyond = at - std::nearbyint(at); // from the nearest line, + towards larger places
        double offset = std::fabs(beyond);
        if (w.Inward != 0 && beyond * w.Inward < 0.0 && offset > Same_Offset) {
            offset = 1.0 - offset; // that line lies on the profile's side: the outer one is the next
        }
        largest = std::max(largest, offset);
    }
    return largest;
}

/// The element count of one direction, at least `least`, whose grid lines fall on the profile's walls. The walls
/// carry the line loads and stiffen the plate; a wall inside a row of elements is spread over the row's nodes by
/// their shape functions, and the plate beyond it, where it peaks between the wall and the bolts and edges, reads
/// low, on fine meshes too. An RHS 200 x 120 x 8 on 15 mm read U_p 0.860 with its walls on grid lines (2 mm), 0.850
/// to 0.857 with each wall up to 0.07 of an element beyond its grid line towards the tube's inside (3.9 to 2.1 mm),
/// but 0.821 to 0.849 with the walls 0.01 to 0.08 of an element beyond their lines the other way, and 0.824 to
/// 0.840 on meshes that ignored the walls. The first count within the span that lays every wall where its placing
/// asks, to a tenth of an element (inside a flange to `Flange_Line_Share`), is taken, else the one that lays them
/// nearest. The span runs from `least` up by `Wall_Alignment_Span`, within the direction's `largest`, and then down
/// to `fewest`: across the flanges of a thick plate, whose count its limit may set, a direction may take fewer
/// elements than its sizes ask, as long as they resolve the flanges' shear.
int Aligned_Element_Count(int least, double extent, const std::vector<WALL>& walls, WALL_PLACING placing, int largest,
                          int fewest)
{
    if (walls.empty() || least > largest || extent <= Negligible_Distance) {
        return least;
    }
    const int last = std::min(largest, int(std::ceil(least * (1.0 + Wall_Alignment_Span))));
    int best = least;
    double best_offset = Largest_Wall_Offset(least, extent, walls, placing);
    const bool flange = placing == WALL_PLACING::FLANGE_INSIDE || placing == WALL_PLACING::PLASTIC_FLANGE_INSIDE;
    const double share = flange ? Flange_Line_Share : Wall_on_Grid_Share;
    const auto aligned = [&] { return best_offset <= share + Same_Offset; };
    const auto take = [&](int n) {
        const double offset = Largest_Wall_Offset(n, extent, walls, placing);
        if (offset < best_offset - Same_Offset) {
            best = n, best_offset = offset;
        }
    };
    for (int n = least + 1; n <= last && !aligned(); ++n) {
        take(n);
    }
    for (int n = least - 1; n >= std::max(fewest, Least_Elements) && !aligned(); --n) {
        take(n);
    }
    return best;
}

} // namespace

double FE_Plate_Shear_Thickness()
{
    return Shear_Zone_Thickness;
}

bool FE_Mesh_Coarse_for_Plate_Shear(END_PLATE& ep)
{
    if (ep.Plate.T <= Shear_Zone_Thickness) {
        return false;
    }
    const OWN_AXES_SCOPE own_axes(ep, Find_Plate_Frame(ep));
    const ELEMENT_SIZE shear = Flange_Shear_Size(ep, Wall_Places(ep));
    const double resolved = Flange_Shear_Resolved / Flange_Shear_Element;
    return !Has_Flange_Shear_Size(ep, shear) || ep.Element_Size_X > resolved * shear.X ||
           ep.Element_Size_Y > resolved * shear.Y;
}

int FE_Mesh_Element_Limit(const END_PLATE& ep)
{
    return ep.Mesh_Auto != 0 && ep.Plate.T > Shear_Zone_Thickness ? FE_Fine_Max_Elements : FE_Standard_Max_Elements;
}

bool FE_Mesh_Exceeds_Solver(const END_PLATE& ep)
{
    const int largest = FE_Mesh_Element_Limit(ep);
    return ep.Mesh_Auto != 0 && (ep.Elements_X > largest || ep.Elements_Y > largest);
}

int Check_FE_Mesh_Size(END_PLATE* ep, std::FILE* output, int box)
{
    if (ep == nullptr || ep->Mesh_Auto == 0 || ep->Bolt_Count <= 0) {
        return 0;
    }
    // The grid is laid in the plate's own axes, and so are the distances it must resolve.
    const OWN_AXES_SCOPE own_axes(*ep, Find_Plate_Frame(*ep));
    ELEMENT_SIZE s = Bolt_Term(*ep);
    if (ep->Plate.T > Smallest_Element) {
        s.Limit(Plate_Thickness_Share * ep->Plate.T);
        s.Limit(std::max(Peak_Zone_Share * ep->Plate.T, Peak_Zone_Least_Element));
        Limit_to_Shear_Zone(*ep, s);
    }
    const std::vector<SEGMENT> plate_edges = Closed_Edges(ep->Plate_Outline);
    if (!plate_edges.empty()) {
        s.Limit(Bolts_to_Edges(*ep, plate_edges) / Distance_Divisor);
    }
    if (ep->Profile.kind == PROFILE_EDITOR) {
        if (ep->Profile.lines.empty()) {
            return 0;
        }
        Editor_Terms(*ep, plate_edges, s);
    } else {
        const std::vector<SEGMENT> contour = Placed_Contour(*ep);
        if (!contour.empty()) {
            s.Limit(Bolts_to_Edges(*ep, contour) / Distance_Divisor);
        }
        Type_Limits(*ep, s);
    }
    const WALL_PLACES walls = Wall_Places(*ep);
    const int largest = FE_Mesh_Element_Limit(*ep);
    const ELEMENT_SIZE shear = Flange_Shear_Size(*ep, walls);
    s.X = std::min(s.X, std::max(shear.X, ep->Plate.B / largest));
    s.Y = std::min(s.Y, std::max(shear.Y, ep->Plate.L / largest));
    Keep_within_Fine_Mesh(*ep, shear, s);
    if (s.X < Smallest_Element || s.Y < Smallest_Element) {
        return 0;
    }
    const WALL_PLACING placing = Wall_Placing(*ep, shear);
    const int n_x =
        Aligned_Element_Count(std::max(Least_Elements, int(std::floor(ep->Plate.B / s.X + 0.1))), ep->Plate.B, walls.X,
                              placing, largest, Fewest_Elements(ep->Plate.B, shear.X));
    // The rows the grid lines of y may add keep the mesh of the walls' shear within its elements in all.
    const int least_y = std::max(Least_Elements, int(std::floor(ep->Plate.L / s.Y + 0.1)));
    const int largest_y =
        Has_Flange_Shear_Size(*ep, shear) ? std::max(least_y, std::min(largest, int(FE_Fine_Max_Mesh / n_x))) : largest;
    const int n_y =
        Aligned_Element_Count(least_y, ep->Plate.L, walls.Y, placing, largest_y, Fewest_Elements(ep->Plate.L, shear.Y));
    ep->Elements_X = n_x, ep->Elements_Y = n_y;
    ep->Element_Size_X = ep->Plate.B / n_x;
    ep->Element_Size_Y = ep->Plate.L / n_y;
    const bool x_over = Warn_Count(output, box, "x-Richtung", n_x, largest);
    const bool y_over = Warn_Count(output, box, "y-Richtung", n_y, largest);
    return x_over || y_over ? 1 : 0;
}
