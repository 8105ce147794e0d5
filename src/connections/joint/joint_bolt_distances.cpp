// The distances of the end-plate bolts to the beam flange edges, the column web, the welds and the flanges: what
// they find, before anything is listed.

#include "connections/joint/joint_bolt_distances.h"

#include "connections/joint/joint_detailing_checks.h"
#include "connections/joint/joint_geometry_functions.h"
#include "connections/welds/weld.h"
#include "exchange/family_switches.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cmath>

namespace joint_detail {
namespace {

constexpr double Degrees_to_Radians = 0.017453292519943295;
constexpr double Value_Given = 0.001;
constexpr double Width_Given = 0.01;
constexpr double Sqrt_2 = 1.4142135623730951; // fillet weld leg over throat
constexpr double Right_Angle = 90.0;
/// Plates across the end plate: the two beam flanges and up to two haunch flanges.
constexpr int Max_Cross_Plates = 4;

double Leg(const WELD& w)
{
    return w.Throat * Sqrt_2;
}

bool Fillet(const WELD& w)
{
    return w.Kind != WELD_BUTT;
}

/// One T-stub note: the row beside the overhang row lies y from the flange, the overhang row x; the model holds
/// for 0 ≤ y ≤ 2x. True when the rule is missed.
bool T_Stub_Mismatch(const JOINT_GEOMETRY& g, double x, double y, bool lower, SIDE_SPACING& found)
{
    if (std::fabs(y - x) <= x) {
        return false;
    }
    T_STUB_FINDING note{lower, x, y, T_STUB_L_STUB_NEEDED, g.L_Stub_Fraction};
    if (g.L_Stub_Option) {
        note.Advice = T_STUB_AS_L_STUB;
    } else if (EC3_NAD_Version == 0) {
        note.Advice = T_STUB_NOT_VALID;
    }
    found.Findings.emplace_back(note);
    return true;
}

struct CROSS_PLATES
{
    int Count = 0;
    double Thickness[Max_Cross_Plates] = {};
    double Distance[Max_Cross_Plates] = {}; ///< clear distance to the next plate below
};

/// The flanges across the end plate from the top, thicknesses and clear distances seen along the plate (c the
/// cosine between the flange and the plate's normal).
CROSS_PLATES List_Cross_Plates(const JOINT_SIDE& s, double c)
{
    const STEEL_PROFILE& b = s.Beam_Profile;
    const double t1 = b.t_fo, t2 = b.t_fu, t_v = s.Haunch_Flange_Thickness;
    CROSS_PLATES p;
    const auto add = [&](double t, double distance) {
        p.Thickness[p.Count] = t / c;
        p.Distance[p.Count] = distance > Value_Given ? distance / c : 0.0;
        ++p.Count;
    };
    const double web = b.h - (t1 + t2) / 2.0;
    if (!s.Beam_Haunched) {
        add(t1, web);
        add(t2, 0.0);
        return p;
    }
    const double h_v = Calc_Haunch_Height(s.Haunch_Length, s.Beam_Inclination, s.Haunch_Angle, nullptr);
    // The haunch flange lies h_v below the beam's lower flange (its centre line over the haunch depth).
    const double to_haunch = h_v - (t2 + t_v) / 2.0;
    if (s.Haunch_Both_Flanges) {
        add(t_v, to_haunch);
    }
    add(t1, web);
    add(t2, to_haunch);
    add(t_v, 0.0);
    return p;
}

} // namespace

bool Find_Beam_Flange_Edge(const JOINT_SIDE& s, SIDE_SPACING& found)
{
    if (s.Bolts_per_Row != 2) {
        return false;
    }
    const double b_p = s.End_Plate.B, e2 = s.Bolt_Edge_Distance;
    double governing = 0.0;
    bool any = false;
    const double widths[] = {s.Beam_Profile.b_o, s.Beam_Profile.b_u, s.Beam_Haunched ? s.Haunch_Flange_Width : 0.0};
    for (const double b_f : widths) {
        if (b_f <= Width_Given) {
            continue;
        }
        const double e = (b_f + 2.0 * e2 - b_p) / 2.0;
        if (std::fabs(e) > Value_Given && (!any || e < governing)) {
            governing = e;
            any = true;
        }
    }
    if (!any || governing >= -Value_Given) {
        return false;
    }
    found.No_Ok_Line = true;
    found.Findings.emplace_back(BEAM_EDGE_FINDING{governing});
    return true;
}

void Find_Column_Web_Room(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found)
{
    const STEEL_PROFILE& column = g.Column_Profile;
    double corner_top = 0.0, corner_bottom = 0.0;
    Get_Profile_Corner_Sizes(&column, &corner_top, &corner_bottom, nullptr, nullptr);
    double c = std::max(corner_top, corner_bottom);
    const bool web_plates = g.Column_Web_Plate_Count > 0;
    if (web_plates) {
        const double t_s = g.Column_Web_Plate.T > Width_Given ? g.Column_Web_Plate.T : column.t_w;
        c = g.Single_Web_Plate ? std::max(c, t_s) : t_s + c;
    }
    const double w2 = s.Bolts_per_Row == 4 ? s.Inner_Bolt_Distance : 0.0;
    const double e_wc = ((s.End_Plate.B - 2.0 * (s.Bolt_Edge_Distance + w2)) - (s.Fastener.D_p + column.t_w)) / 2.0 - c;
    if (e_wc >= -Value_Given) {
        return;
    }
    found.No_Ok_Line = true;
    found.Findings.emplace_back(COLUMN_WEB_FINDING{e_wc, web_plates});
}

void Find_T_Stub_Notes(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found)
{
    if (Program_Variant_Level >= 2 && !g.L_Stub_Option) {
        return;
    }
    const int n = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    if (n < 1) {
        return;
    }
    const double h_po = s.End_Plate_Overhang_Top, h_pu = s.End_Plate_Overhang_Bottom;
    const double e_o = s.First_Row_Distance, e_u = s.Last_Row_Distance, l_p = s.End_Plate.L;
    bool upper_missed = false;
    if (h_po > e_o + Width_Given) {
        const double x = h_po - e_o;
        const double y = n > 1 ? (s.Row_Pitch[0] - s.Beam_Profile.t_fo) - x : l_p;
        upper_missed = T_Stub_Mismatch(g, x, y, false, found);
    }
    if (upper_missed && Program_Variant_Level < 2 && EC3_NAD_Version == 0 && !g.L_Stub_Option) {
        return;
    }
    if (h_pu > e_u + Width_Given) {
        const double x = h_pu - e_u;
        const double t = s.Beam_Haunched ? s.Haunch_Flange_Thickness : s.Beam_Profile.t_fu;
        const double y = n > 1 ? (s.Row_Pitch[n - 2] - t) - x : l_p;
        T_Stub_Mismatch(g, x, y, true, found);
    }
}

void Find_Weld_Distances(const JOINT_SIDE& s, SIDE_SPACING& found)
{
    const int n = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    if (n < 1) {
        return;
    }
    double y[Joint_Max_Bolt_Rows] = {};
    Calc_Bolt_Row_Positions(n, y, s.First_Row_Distance, s.Row_Pitch);
    const STEEL_PROFILE& b = s.Beam_Profile;
    const double h_po = s.End_Plate_Overhang_Top, h_pu = s.End_Plate_Overhang_Bottom, l_p = s.End_Plate.L;
    const double r_w = s.Fastener.D_p / 2.0;
    WELD_ROOM_FINDING room;
    if (Fillet(s.Weld_Flange_1)) {
        double e = 0.0;
        for (int i = 0; i < n; ++i) {
            const double d = y[i] >= h_po ? y[i] - (b.t_fo + h_po + Leg(s.Weld_Flange_1) + r_w)
                                          : (h_po - Leg(s.Weld_Flange_1) - r_w) - y[i];
            e = i == 0 ? d : std::min(e, d);
        }
        room.Upper_Flange = {e < -Value_Given, e};
    }
    if (Fillet(s.Weld_Flange_2)) {
        double e = 0.0;
        for (int i = 0; i < n; ++i) {
            const double from_bottom = l_p - y[i];
            const double d = from_bottom >= h_pu ? from_bottom - (h_pu + b.t_fu + Leg(s.Weld_Flange_2) + r_w)
                                                 : (h_pu - Leg(s.Weld_Flange_2) - r_w) - from_bottom;
            e = i == 0 ? d : std::min(e, d);
        }
        room.Lower_Flange = {e < -Value_Given, e};
    }
    const bool between = std::any_of(y, y + n, [&](double r) { return r > h_po && l_p - r > h_pu; });
    if (Fillet(s.Weld_Web) && between) {
        double e = (s.End_Plate.B - b.t_w) / 2.0 - s.Bolt_Edge_Distance - (r_w + Leg(s.Weld_Web));
        if (s.Bolts_per_Row == 4) {
            e -= s.Inner_Bolt_Distance;
        }
        room.Web = {e < -Value_Given, e};
    }
    if (room.Upper_Flange.Missed || room.Lower_Flange.Missed || room.Web.Missed) {
        found.Findings.emplace_back(room);
    }
}

void Find_Flange_Distances(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, SIDE_SPACING& found)
{
    const int n = std::clamp(s.Bolt_Row_Count, 0, Joint_Max_Bolt_Rows);
    const double h_po = s.End_Plate_Overhang_Top, h_pu = s.End_Plate_Overhang_Bottom;
    const double e_o = s.First_Row_Distance, e_u = s.Last_Row_Distance;
    const bool below_top = h_po + Value_Given < e_o || (n >= 2 && h_po + Value_Given < e_o + s.Row_Pitch[0]);
    const bool above_bottom = e_u > h_pu + Value_Given || (n >= 2 && s.Row_Pitch[n - 2] + e_u > h_pu + Value_Given);
    if (n < 1 || !below_top || !above_bottom) {
        return;
    }
    const bool mitre = g.Joint_Kind == JOINT_FRAME_CORNER && g.Joint_Variant == 3;
    const double theta = mitre ? s.End_Plate_Angle : Right_Angle;
    const double phi = (Right_Angle - (theta + s.Beam_Inclination)) * Degrees_to_Radians;
    const double c = std::fabs(phi) <= Value_Given ? 1.0 : std::cos(phi);
    CROSS_PLATES p = List_Cross_Plates(s, c);
    // A last row in the lower overhang has no plate below it: the distance behind the last plate is 0. The
    // distance between the last two plates stays (an extended end plate keeps its web depth between the flanges).
    if (e_u < h_pu - Value_Given && p.Count >= 1) {
        p.Distance[p.Count - 1] = 0.0;
    }
    int failed = 0;
    double total = 0.0;
    for (int i = 0; i + 1 < p.Count; ++i) {
        total += p.Distance[i];
        if (p.Distance[i] >= p.Thickness[i] + Value_Given) {
            continue;
        }
        found.Findings.emplace_back(STIFFENER_GAP_FINDING{i + 1, p.Distance[i], p.Thickness[i]});
        failed = 1;
    }
    if (total < Width_Given) {
        failed = 1;
    }
    // Centre-to-centre pitches of the plates, and the first plate's position below the first row (the beam's upper
    // flange centre lies t_f1 / 2c + h_p,o − e_o below it).
    double pitches[Max_Cross_Plates] = {};
    for (int i = 0; i + 1 < p.Count; ++i) {
        pitches[i] = p.Distance[i] + (p.Thickness[i] + p.Thickness[i + 1]) / 2.0;
    }
    double first_plate = s.Beam_Profile.t_fo / (2.0 * c) + h_po - e_o;
    if (s.Beam_Haunched && s.Haunch_Both_Flanges) {
        first_plate -= pitches[0];
    }
    const double welds[Max_Cross_Plates] = {};
    const int rows = n;
    // A bolt row at the height of a stiffener or flange is an error.
    for (const STIFFENER_ROW_FINDING& row : Find_Bolt_Rows_at_Stiffeners(
             &rows, s.Row_Pitch, 0.0, p.Count, pitches, first_plate, p.Thickness, welds, s.Fastener.D_p)) {
        found.Findings.emplace_back(row);
        failed = 1;
    }
    found.Failed |= failed;
}

} // namespace joint_detail
