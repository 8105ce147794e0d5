// The bolts of the geometry check: the generated arrangements (regular rows and columns, a circle round the
// centroid), the bolts against plate, profile, weld and opening, and their distances (EN 1993-1-8 Table 3.3).

#include "end_plate/model/end_plate_field_ranges.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/geometry_bolt_spacing.h"
#include "end_plate/model/geometry_check_steps.h"
#include "end_plate/model/value_refusals.h"

#include "geometry/polygon_offset.h"
#include "geometry/segments.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/fastener_resistance.h"
#include "standards/materials/steel_material.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace end_plate_geometry {

namespace {

/// mm: a spacing, radius or remaining edge below this counts as none.
constexpr double Least_Length = end_plate_field_ranges::Least_Arrangement_Length;
/// Throat above which the fillet weld is drawn round the profile, mm.
constexpr double Least_Weld_Throat = 0.1;
/// Vertical space before the spacing heading, cm.
constexpr double Heading_Space = 0.3;

int Used_Spacings(int count)
{
    return std::clamp(count - 1, 0, Max_Bolt_Spacings);
}

double Sum_Spacings(const double spacings[], int used)
{
    double sum = 0.0;
    for (int i = 0; i < used; ++i) {
        sum += spacings[i];
    }
    return sum;
}

/// Equal spacings over the length between the two edge distances (Regular_Bolts_Fit says whether any remains).
void Distribute(double spacings[], int count, double length, double edge)
{
    const int used = Used_Spacings(count);
    const double remaining = length - 2.0 * edge;
    for (int i = 0; i < Max_Bolt_Spacings; ++i) {
        spacings[i] = i < used ? remaining / used : 0.0;
    }
}

/// Spacings below the least length become 0; returns the far edge distance.
double Far_Edge(double spacings[], int count, double length, double edge)
{
    const int used = Used_Spacings(count);
    for (int i = 0; i < used; ++i) {
        if (spacings[i] < Least_Length) {
            spacings[i] = 0.0;
        }
    }
    return length - edge - Sum_Spacings(spacings, used);
}

void Place_Regular_Bolts(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const int nx = std::max(r.Bolts_X, 0);
    const int ny = std::max(r.Bolts_Y, 0);
    const REGULAR_FIT fit = Regular_Bolts_Fit(r);
    if (r.Distribute_Evenly != 0) {
        r.Edge_Right = r.Edge_Left;
        r.Edge_Bottom = r.Edge_Top;
        Distribute(r.Spacing_X, nx, r.Plate.B, r.Edge_Left);
        Distribute(r.Spacing_Y, ny, r.Plate.L, r.Edge_Top);
    } else {
        r.Edge_Right = Far_Edge(r.Spacing_X, nx, r.Plate.B, r.Edge_Left);
        r.Edge_Bottom = Far_Edge(r.Spacing_Y, ny, r.Plate.L, r.Edge_Top);
    }
    if (!fit.X || !fit.Y) {
        Report_Data_Error(check, "Schraubenabstände", Regular_Spacing_Refusal);
    }
    int count = 0;
    double y = r.Edge_Top;
    for (int j = 0; j < ny && count < Max_End_Plate_Bolts; ++j) {
        double x = r.Edge_Left;
        for (int i = 0; i < nx && count < Max_End_Plate_Bolts; ++i) {
            r.Bolts[count].X = x;
            r.Bolts[count].Y = y;
            ++count;
            x += i < Max_Bolt_Spacings ? r.Spacing_X[i] : 0.0;
        }
        y += j < Max_Bolt_Spacings ? r.Spacing_Y[j] : 0.0;
    }
    r.Bolt_Count = count;
    if (const std::string refusal = Regular_Bolt_Count_Refusal(r); !refusal.empty()) {
        Report_Data_Error(check, "maximale Schraubenanzahl", refusal.c_str());
    }
}

void Place_Circle_Bolts(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const int n = r.Circle_Bolt_Count;
    if (n < 1 || r.Circle_Radius <= Least_Length) {
        // No circle of bolts: none are in force, not those of the arrangement before.
        r.Bolt_Count = 0;
        // Bolts on a circle of radius 0 all stand on one spot: an input error, as the same bolts typed freely.
        if (const std::string refusal = Circle_Radius_Refusal(r); !refusal.empty()) {
            Report_Data_Error(check, refusal.c_str(), refusal.c_str());
        }
        return;
    }
    const int count = std::min(n, Max_End_Plate_Bolts);
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        r.Bolts[i].X = r.Centroid_On_Plate_X + r.Circle_Radius * std::sin(angle);
        r.Bolts[i].Y = r.Centroid_On_Plate_Y + r.Circle_Radius * std::cos(angle);
    }
    r.Bolt_Count = count;
    if (n > Max_End_Plate_Bolts) {
        Report_Data_Error(check, "maximale Schraubenanzahl", "maximale Schraubenanzahl erreicht");
    }
}

/// Where a washer point lies against the profile.
enum PROFILE_HIT : int
{
    HIT_NONE = 0,
    HIT_PROFILE = 1,     ///< on the section (or on the wall of a hollow section)
    HIT_OPENING = 2,     ///< inside the cut-out opening
    HIT_INSIDE_TUBE = 3, ///< inside a hollow section that is not cut out
};

PROFILE_HIT Locate_against_Profile(const GEOMETRY_CHECK& check, double x, double y)
{
    const END_PLATE& r = check.Record;
    if (r.Cut_Out != 0 && Is_Inside(check.Opening, x, y, 0.0) != 0) {
        return HIT_OPENING;
    }
    if (Is_Inside(check.Profile, x, y, Point_Tolerance) == 0) {
        return HIT_NONE;
    }
    if (check.Profile_Inner.Count() > 0 && Is_Inside(check.Profile_Inner, x, y, -Point_Tolerance) != 0) {
        return r.Cut_Out != 0 ? HIT_NONE : HIT_INSIDE_TUBE;
    }
    return HIT_PROFILE;
}

/// The bolts a finding names, by their numbers on the page: "Schraube 4" or "Schrauben 1, 3, 4".
std::string Bolt_Names(const std::vector<int>& numbers)
{
    std::string names = numbers.size() == 1 ? "Schraube" : "Schrauben";
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        names += (k == 0 ? " " : ", ") + std::to_string(numbers[k]);
    }
    return names;
}

/// A data error that names its bolts; the box says "liegt" or "liegen" where `verb` asks for it.
void Report_Bolt_Error(GEOMETRY_CHECK& check, const std::vector<int>& numbers, const char* list_text,
                       const char* box_text, bool verb)
{
    if (numbers.empty()) {
        return;
    }
    const std::string names = Bolt_Names(numbers);
    const std::string box = names + (verb ? (numbers.size() == 1 ? " liegt " : " liegen ") : " ") + box_text;
    Report_Data_Error(check, (names + " " + list_text).c_str(), box.c_str());
}

void Report_Bolts_on_Profile(GEOMETRY_CHECK& check, const std::vector<int>& numbers)
{
    const STEEL_PROFILE& profile = check.Record.Profile;
    if (profile.kind == PROFILE_EDITOR) {
        Report_Bolt_Error(check, numbers, "auf/in dem Profil", "auf/in dem Profil", false);
    } else if (Is_Hollow_Profile(profile) != 0) {
        Report_Bolt_Error(check, numbers, "auf dem Hohlprofil", "auf dem Hohlprofil", false);
    } else {
        Report_Bolt_Error(check, numbers, "auf dem Profil", "auf dem Profil", false);
    }
}

double Distance_to_Outline(const WORK_POLYGON& outline, double x, double y)
{
    double least = std::numeric_limits<double>::max();
    const int n = outline.Count();
    for (int k = 0; k < n; ++k) {
        const int k2 = Next_Index(k, n);
        least = std::min(least,
                         Calc_Point_Segment_Distance(outline.X[k], outline.Y[k], outline.X[k2], outline.Y[k2], x, y));
    }
    return least;
}

/// A pair of bolts too close is named once: by the lower-numbered bolt, or by the higher one when the lower one has a
/// nearer neighbour of its own.
bool Is_First_of_Pair(const END_PLATE& r, int i, int j)
{
    return i < j || Find_Nearest_Bolt(r, j).Index != i;
}

/// The FE model needs the bolts clear of the free edge: max(1.2 d0, d_p / 2) over the bolts.
struct FE_EDGE_DISTANCE
{
    double Least = 0.0;    ///< mm, the least distance of a bolt axis from the plate outline
    double Required = 0.0; ///< mm
    bool Short = false;    ///< a warning: the accuracy of the FE results is not assured
};

FE_EDGE_DISTANCE Find_FE_Edge_Distance(const END_PLATE& r, const WORK_POLYGON& plate)
{
    FE_EDGE_DISTANCE fe;
    if (r.Bolt_Count < 1 || plate.Count() < 3) {
        return fe;
    }
    fe.Least = std::numeric_limits<double>::max();
    for (int i = 0; i < r.Bolt_Count; ++i) {
        const FASTENER& f = r.Bolts[i].Fastener;
        fe.Least = std::min(fe.Least, Distance_to_Outline(plate, r.Bolts[i].X, r.Bolts[i].Y));
        fe.Required = std::max({fe.Required, Get_Min_Distance_1_2d0(f), 0.5 * f.D_p});
    }
    fe.Short = fe.Required > fe.Least;
    return fe;
}

void Write_FE_Edge_Distance(const FE_EDGE_DISTANCE& fe, std::FILE* list)
{
    if (!fe.Short || list == nullptr) {
        return;
    }
    Write_OLI_Text(list,
                   "%sFEM: Der Schraubenabstand vom freien Blechrand ist zu gering (min e = %.1lf mm < %.1lf mm).\n",
                   OLI_Line_Prefix, fe.Least, fe.Required);
    Write_OLI_Text(list, "%sDie Genauigkeit der Ergebnisse kann nicht gewährleistet werden %s\n", OLI_Line_Prefix,
                   Get_Purple_Alarm_Mark());
}

} // namespace

void Generate_Bolt_Arrangement(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    if (r.Bolt_Arrangement == BOLTS_CIRCLE) {
        Place_Circle_Bolts(check);
    } else if (r.Bolt_Arrangement == BOLTS_REGULAR) {
        Place_Regular_Bolts(check);
    }
    r.Bolt_Count = std::clamp(r.Bolt_Count, 0, Max_End_Plate_Bolts);
    if (r.Uniform_Bolts != 0 || r.Bolt_Arrangement != BOLTS_FREE) {
        // The washers of bolts just added are tested against plate and profile in this same check.
        for (int i = 0; i < r.Bolt_Count; ++i) {
            Copy_Fastener(&r.Bolt_Template, &r.Bolts[i].Fastener);
        }
    }
    for (int i = r.Bolt_Count; i < Max_End_Plate_Bolts; ++i) {
        r.Bolts[i].X = 0.0;
        r.Bolts[i].Y = 0.0;
    }
}

void Check_Bolts_on_Plate(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    // The fillet weld runs round the outside of the profile: the band between its outline and that outline enlarged
    // by the throat a. The inside of a hollow section lies within the outline and holds no weld.
    WORK_POLYGON weld = check.Profile;
    const bool weld_check = r.Weld.Kind == WELD_FILLET && r.Weld.Throat > Least_Weld_Throat &&
                            r.Profile.kind != PROFILE_EDITOR && weld.Count() >= 3 &&
                            Offset_Polygon(weld.X, weld.Y, r.Weld.Throat) == 0;
    std::vector<int> outside_bolts, over_edge_bolts, profile_bolts, opening_bolts, tube_bolts, weld_bolts;
    for (END_PLATE_BOLT& bolt : r.Bolts) {
        bolt.Inside_Closed_Section = 0;
        bolt.Place_Refused = 0;
    }
    for (int i = 0; i < r.Bolt_Count; ++i) {
        double x[8], y[8];
        Get_Washer_Points(r.Bolts[i], x, y);
        bool outside = false, on_profile = false, in_opening = false, in_tube = false, on_weld = false;
        for (int k = 0; k < 8; ++k) {
            outside = outside || Is_Inside(check.Plate, x[k], y[k], Point_Tolerance) == 0;
            const PROFILE_HIT hit = Locate_against_Profile(check, x[k], y[k]);
            on_profile = on_profile || hit == HIT_PROFILE;
            in_opening = in_opening || hit == HIT_OPENING;
            in_tube = in_tube || hit == HIT_INSIDE_TUBE;
            on_weld = on_weld || (weld_check && Is_Inside(weld, x[k], y[k], 0.0) != 0 &&
                                  Is_Inside(check.Profile, x[k], y[k], 0.0) == 0);
        }
        // A bolt whose axis lies on the plate but whose washer reaches over its edge stands too near the edge: it is
        // named for that, not as lying outside the plate.
        int& refused = r.Bolts[i].Place_Refused;
        if (outside && Is_Inside(check.Plate, r.Bolts[i].X, r.Bolts[i].Y, Point_Tolerance) == 0) {
            outside_bolts.push_back(i + 1);
            refused |= BOLT_OUTSIDE_PLATE;
        } else if (outside) {
            over_edge_bolts.push_back(i + 1);
            refused |= BOLT_OVER_EDGE;
        }
        refused |= (on_profile ? BOLT_ON_PROFILE : 0) | (in_opening ? BOLT_IN_OPENING : 0);
        if (on_profile) {
            profile_bolts.push_back(i + 1);
        }
        if (in_opening) {
            opening_bolts.push_back(i + 1);
        }
        if (in_tube) {
            r.Bolts[i].Inside_Closed_Section = 1;
            tube_bolts.push_back(i + 1);
        }
        if (on_weld && !on_profile) {
            weld_bolts.push_back(i + 1);
        }
    }
    if (!tube_bolts.empty()) {
        Report_Purple_Warning(check, (Bolt_Names(tube_bolts) + " innerhalb des Hohlprofils").c_str());
    }
    if (!weld_bolts.empty()) {
        Report_Purple_Warning(check, (Bolt_Names(weld_bolts) + " auf der Kehlnaht").c_str());
    }
    // One message for each finding, naming every bolt it concerns.
    Report_Bolt_Error(check, outside_bolts, "außerhalb der Stirnplatte", "außerhalb der Stirnplatte", true);
    Report_Bolt_Error(check, over_edge_bolts, "zu nah am Plattenrand: Unterlegscheibe ragt über den Rand",
                      "zu nah am Plattenrand: die Unterlegscheibe ragt über den Rand der Stirnplatte", false);
    Report_Bolts_on_Profile(check, profile_bolts);
    Report_Bolt_Error(check, opening_bolts, "innerhalb der Öffnung", "innerhalb der Öffnung", true);
}

namespace {

/// Full rules: every bolt's edge distance and nearest pitch against Table 3.3. A pitch below the minimum names both
/// bolts; the spacing terms read a pitch of 0 as none, so a bolt on the same spot as another is judged as a pair.
BOLT_SPACING_FINDING Find_Bolt_Spacing(const END_PLATE& r, const WORK_POLYGON& plate, int i, int weathering)
{
    BOLT_SPACING_FINDING found;
    const FASTENER& f = r.Bolts[i].Fastener;
    found.Fastener = f;
    found.Edge = Distance_to_Outline(plate, r.Bolts[i].X, r.Bolts[i].Y);
    found.Nearest = Find_Nearest_Bolt(r, i);
    found.Too_Close =
        found.Nearest.Index >= 0 && Is_Bolt_Pitch_Too_Small(f, found.Nearest.Distance, SPACING_ACROSS, 1) != 0;
    found.Names_Pair = found.Too_Close && Is_First_of_Pair(r, i, found.Nearest.Index);
    const double p = found.Too_Close || found.Nearest.Index < 0 ? 0.0 : found.Nearest.Distance;
    found.Terms = Fastener_Spacing_Terms(f, r.Plate.T, found.Edge, p, SPACING_ACROSS, weathering, true);
    found.Excesses = Find_Spacing_Excesses(r, plate, i, SPACING_SHOWN{found.Edge, p}, weathering);
    return found;
}

/// Without the spacing rules two bolts still cannot share a hole: centres closer than d0 are an input error.
BOLT_SPACING_FINDING Find_Overlapping_Hole(const END_PLATE& r, int i)
{
    BOLT_SPACING_FINDING found;
    found.Fastener = r.Bolts[i].Fastener;
    found.Nearest = Find_Nearest_Bolt(r, i);
    found.Too_Close = found.Nearest.Index >= 0 &&
                      Is_Bolt_Pitch_Too_Small(found.Fastener, found.Nearest.Distance, SPACING_ACROSS, 0) != 0;
    found.Names_Pair = found.Too_Close && Is_First_of_Pair(r, i, found.Nearest.Index);
    return found;
}

void Write_Bolt_Lines(const END_PLATE_BOLT_SPACING& spacing, const BOLT_SPACING_FINDING& bolt, int i, std::FILE* list,
                      bool print_all)
{
    if (spacing.Full_Rules) {
        char label[32];
        std::snprintf(label, sizeof label, "Schraube %d:", i + 1);
        Write_Fastener_Spacing_Terms(bolt.Terms, label, list, print_all);
        for (const SPACING_EXCESS_FINDING& excess : bolt.Excesses) {
            if (print_all && !excess.Shown) {
                Write_Spacing_Excess(list, excess.Excess);
            }
        }
    }
    if (bolt.Names_Pair) {
        Write_Bolt_Pair_Too_Close(list, bolt.Fastener, i + 1, bolt.Nearest.Index + 1, bolt.Nearest.Distance,
                                  SPACING_ACROSS, spacing.Full_Rules ? 1 : 0);
    }
}

} // namespace

END_PLATE_BOLT_SPACING Find_End_Plate_Bolt_Spacing(const END_PLATE& r, const WORK_POLYGON& plate)
{
    END_PLATE_BOLT_SPACING spacing;
    spacing.Full_Rules = r.Check_Bolt_Spacing != 0;
    const int weathering = Is_Weathering_Steel(r.Plate.Material) ? 1 : 0;
    for (int i = 0; i < r.Bolt_Count; ++i) {
        const BOLT_SPACING_FINDING& found = spacing.Bolts.emplace_back(
            spacing.Full_Rules ? Find_Bolt_Spacing(r, plate, i, weathering) : Find_Overlapping_Hole(r, i));
        spacing.Minimum_Missed =
            spacing.Minimum_Missed || found.Too_Close || (found.Terms.Result & SPACING_MINIMUM_MISSED) != 0;
        spacing.Maximum_Exceeded =
            spacing.Maximum_Exceeded || (found.Terms.Result & SPACING_MAXIMUM_EXCEEDED) != 0 || !found.Excesses.empty();
        if (spacing.First_Excess.Bolt == 0 && !found.Excesses.empty()) {
            spacing.First_Excess = found.Excesses.front().Excess;
        }
    }
    return spacing;
}

void Write_End_Plate_Bolt_Spacing(const END_PLATE_BOLT_SPACING& spacing, std::FILE* list, bool intermediate, int detail)
{
    if (list == nullptr) {
        return;
    }
    if (spacing.Full_Rules && intermediate && !spacing.Bolts.empty()) {
        Add_OLI_Vertical_Space(Heading_Space);
        Write_OLI_Text(list, "%s╬_Minimale Abstände der Schrauben auf der Stirnplatte\n", OLI_Line_Prefix);
    }
    const bool print_all = intermediate && detail > 0;
    for (std::size_t i = 0; i < spacing.Bolts.size(); ++i) {
        Write_Bolt_Lines(spacing, spacing.Bolts[i], static_cast<int>(i), list, print_all);
    }
    if (spacing.Maximum_Exceeded && intermediate) {
        Write_OLI_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (!spacing.Minimum_Missed) {
        return;
    }
    if (spacing.Full_Rules) {
        Write_OLI_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                       OLI_Line_Prefix, Get_Red_Alarm_Mark());
    }
    Write_OLI_Text(list, "%sSchraubenabstände am Stirnblech überprüfen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
}

void Show_End_Plate_Bolt_Spacing(const GEOMETRY_CHECK& check, const END_PLATE_BOLT_SPACING& spacing)
{
    if (spacing.Minimum_Missed) {
        Show_Box(check, "Schraubenabstände am Stirnblech überprüfen !");
    }
}

void Check_Bolt_Distances(GEOMETRY_CHECK& check)
{
    END_PLATE& r = check.Record;
    const END_PLATE_BOLT_SPACING spacing = Find_End_Plate_Bolt_Spacing(r, check.Plate);
    r.Spacing_Maximum_Exceeded = spacing.Maximum_Exceeded ? 1 : 0;
    r.Spacing_Excess = spacing.First_Excess;
    if (spacing.Minimum_Missed) {
        check.Error = 1;
    }
    Write_End_Plate_Bolt_Spacing(spacing, check.Output, r.Print_Options.intermediate_results != 0, check.Detail);
    Show_End_Plate_Bolt_Spacing(check, spacing);
    const FE_EDGE_DISTANCE fe = Find_FE_Edge_Distance(r, check.Plate);
    r.FE_Edge_Distance_Short = fe.Short ? 1 : 0;
    if (fe.Short) {
        check.Warning = 1;
    }
    Write_FE_Edge_Distance(fe, check.Output);
}

} // namespace end_plate_geometry

std::vector<int> Bolts_inside_Closed_Section(const END_PLATE& record)
{
    std::vector<int> numbers;
    for (int i = 0; i < std::clamp(record.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        if (record.Bolts[i].Inside_Closed_Section != 0) {
            numbers.push_back(i + 1);
        }
    }
    return numbers;
}

std::string Bolts_inside_Closed_Section_Text(const END_PLATE& record)
{
    const std::vector<int> numbers = Bolts_inside_Closed_Section(record);
    return numbers.empty() ? std::string() : end_plate_geometry::Bolt_Names(numbers) + " innerhalb des Hohlprofils";
}

NEAREST_BOLT Find_Nearest_Bolt(const END_PLATE& r, int i)
{
    NEAREST_BOLT nearest;
    for (int j = 0; j < r.Bolt_Count; ++j) {
        if (j == i) {
            continue;
        }
        const double d = std::hypot(r.Bolts[j].X - r.Bolts[i].X, r.Bolts[j].Y - r.Bolts[i].Y);
        if (nearest.Index < 0 || d < nearest.Distance) {
            nearest = {j, d};
        }
    }
    return nearest;
}
