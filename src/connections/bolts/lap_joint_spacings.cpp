#include "connections/bolts/lap_joint_spacings.h"

#include "connections/bolts/bolted_lap_joint_validation.h"
#include "connections/bolts/resistance_conventions.h"
#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double Tolerance = 0.001;    ///< mm
constexpr double Same_Distance = 0.1;  ///< mm: plate 2 is checked only when it differs from plate 1 by more
constexpr double Tab_Interval = 3.0;   ///< cm
constexpr double Vertical_Space = 0.3; ///< cm

struct SPACING_RUN
{
    const BOLTED_LAP_JOINT& J;
    std::FILE* List;
    int Show;
    double d0 = 0.0;
    double Slot = 0.0; ///< ΔL = (d_L − d0)/2 of slotted holes
    double t_min = 0.0;
    bool Weathering = false;
    bool Min_Missed = false;
    bool Max_Exceeded = false;
};

bool Is_Weathering(const STEEL_PLATE& plate)
{
    const STEEL_MATERIAL& m = plate.Material;
    if (m.Kind != MATERIAL_STEEL || m.User_Values != 0) {
        return false;
    }
    const char* name = Get_Steel_Grade_Name(0, m.Grade_Index);
    return std::strcmp(name, "S235 W") == 0 || std::strcmp(name, "S355 W") == 0;
}

bool Is_Normal_or_Oversize(const FASTENER& f)
{
    return f.Hole_Type == HOLE_NORMAL || f.Hole_Type == HOLE_OVERSIZE;
}
bool Is_Slot(const FASTENER& f)
{
    return f.Hole_Type >= HOLE_SHORT_SLOT_ACROSS && f.Hole_Type <= HOLE_LONG_SLOT_ALONG;
}

/// The end of a line: red when its minimum is missed, purple when its maximum is exceeded.
void End_Line(SPACING_RUN& r, bool min_missed, bool max_exceeded)
{
    r.Min_Missed = r.Min_Missed || min_missed;
    r.Max_Exceeded = r.Max_Exceeded || max_exceeded;
    if (r.List == nullptr) {
        return;
    }
    if (min_missed) {
        Write_OLI_Text(r.List, "  %s\n", Get_Red_Alarm_Mark());
    } else if (max_exceeded) {
        Write_OLI_Text(r.List, "  %s\n", Get_Purple_Alarm_Mark());
    } else {
        Write_OLI_Text(r.List, "\n");
    }
}

/// e1 or e2 of one plate: k d0 (+ΔL along the slot) <= e, and for normal holes e <= 4 t + 40 mm (weathering steel
/// max(8 t, 125 mm)).
void Check_Distance(SPACING_RUN& r, bool along, double e, double t, const char* t_name)
{
    const FASTENER& f = r.J.Fastener;
    const double k = Is_Slot(f) ? 1.5 : 1.2;
    const bool slot_here = along ? Is_Slot_Along_Force(f) : Is_Slot_Across_Force(f);
    const double e_min = k * r.d0 + (slot_here ? r.Slot : 0.0);
    const bool min_missed = e < e_min - Tolerance;
    std::FILE* list = r.List;
    if (list != nullptr) {
        Write_OLI_Text(list, "%sRandabstand: ", OLI_Line_Prefix);
        Write_OLI_Text(list,
                       along ? "╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm"
                             : "╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm",
                       e, Get_Greater_Equal_Sign(e, e_min), k, OLI_Times_Sign, slot_here ? "+úL" : "", e_min);
        if (slot_here) {
            Write_OLI_Text(list, ",  úL = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm", r.Slot);
        }
    }
    if (min_missed && r.Show != 0) {
        PrintMessage(along ? "Schraubenabstand e1 < %.1lf d0 = %.1lf mm" : "Schraubenabstand e2 < %.1lf d0 = %.1lf mm",
                     k, e_min);
    }
    bool max_exceeded = false;
    if (Is_Normal_or_Oversize(f)) {
        const double e_max = r.Weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
        max_exceeded = e > e_max + Tolerance;
        if (list != nullptr) {
            Write_OLI_Text(list, ",  ");
            if (r.Weathering) {
                Write_OLI_Text(list,
                               along ? "╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\%s╬r, 125 mm) = %.1lf mm"
                                     : "╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\%s╬r, 125 mm) = %.1lf mm",
                               e, Get_Compare_Sign_LE(float(e), float(e_max)), OLI_Times_Sign, t_name, e_max);
            } else {
                Write_OLI_Text(list,
                               along ? "╬te╬\\1╬r = %.1lf mm %s 4%st╬\\%s╬r + 40 mm = %.1lf mm"
                                     : "╬te╬\\2╬r = %.1lf mm %s 4%st╬\\%s╬r + 40 mm = %.1lf mm",
                               e, Get_Compare_Sign_LE(float(e), float(e_max)), OLI_Times_Sign, t_name, e_max);
            }
        }
    }
    End_Line(r, min_missed, max_exceeded);
}

/// p1 or p2: 2.2 d0 or 2.4 d0 (+2ΔL along the slot) <= p <= min(14 t_min, 200 mm) (weathering 175 mm).
void Check_Pitch(SPACING_RUN& r, bool along, double p)
{
    const FASTENER& f = r.J.Fastener;
    const double k = along ? 2.2 : 2.4;
    const bool slot_here = along ? Is_Slot_Along_Force(f) : Is_Slot_Across_Force(f);
    const double p_min = k * r.d0 + (slot_here ? 2.0 * r.Slot : 0.0);
    const bool min_missed = p < p_min - Tolerance;
    const double cap = r.Weathering ? 175.0 : 200.0;
    const double p_max = std::min(14.0 * r.t_min, cap);
    const bool max_exceeded = p > p_max + Tolerance;
    std::FILE* list = r.List;
    if (list != nullptr) {
        char slot_text[16] = "";
        if (slot_here) {
            std::snprintf(slot_text, sizeof slot_text, "+2%súL", OLI_Times_Sign);
        }
        Write_OLI_Text(list, "%sLochabstand: ", OLI_Line_Prefix);
        Write_OLI_Text(list,
                       along ? "╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r%s = %.1lf mm"
                             : "╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r%s = %.1lf mm",
                       p, Get_Greater_Equal_Sign(p, p_min), OLI_Times_Sign, slot_text, p_min);
        Write_OLI_Text(list, ",  ");
        Write_OLI_Text(list,
                       along ? "╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, %.0lf mm) = %.1lf mm"
                             : "╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, %.0lf mm) = %.1lf mm",
                       p, Get_Compare_Sign_LE(float(p), float(p_max)), OLI_Times_Sign, cap, p_max);
    }
    if (min_missed && r.Show != 0) {
        PrintMessage(along ? "Schraubenabstand p1 < 2.2 d0 = %.1lf mm" : "Schraubenabstand p2 < 2.4 d0 = %.1lf mm",
                     p_min);
    }
    End_Line(r, min_missed, max_exceeded);
}

} // namespace

int Check_Lap_Joint_Spacings(BOLTED_LAP_JOINT& joint, std::FILE* list, int show, int prior_error)
{
    const BOLTED_LAP_JOINT& j = joint;
    const double e2 = std::min(j.E2_1, j.E2_2);
    if (j.E1_1 <= Tolerance && j.E1_2 <= Tolerance && j.P1 <= Tolerance && e2 <= Tolerance && j.P2 <= Tolerance) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sFehler bei den Schraubenabständen %s\n", OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        if (show != 0) {
            PrintMessage("Fehler bei den Schraubenabständen !!");
        }
        return 1;
    }
    if (prior_error != 0 || j.Spacings_Unchecked != 0) {
        return prior_error != 0 ? 1 : 0;
    }
    const FASTENER& f = j.Fastener;
    SPACING_RUN r{j, list, show};
    r.d0 = Lap_Joint_Hole_Diameter(f);
    r.Slot = Is_Slot(f) ? (f.Hole_Extra - Nominal_Clearance(f)) / 2.0 : 0.0;
    r.t_min = std::min(j.Plate_1.T, j.Plate_2.T);
    r.Weathering = Is_Weathering(j.Plate_1) || Is_Weathering(j.Plate_2);
    if (list != nullptr) {
        Set_OLI_Tab_Interval(OLI_UNIT_CODE_2, Tab_Interval);
    }
    if (j.E1_1 > Tolerance) {
        Check_Distance(r, true, j.E1_1, j.Plate_1.T, "1");
    }
    if (j.E1_2 > Tolerance &&
        (std::fabs(j.E1_1 - j.E1_2) > Same_Distance || std::fabs(j.Plate_1.T - j.Plate_2.T) > Same_Distance)) {
        Check_Distance(r, true, j.E1_2, j.Plate_2.T, "2");
    }
    if (j.P1 > Tolerance) {
        Check_Pitch(r, true, j.P1);
    }
    if (j.E2_1 > Tolerance) {
        Check_Distance(r, false, j.E2_1, r.t_min, "min");
    }
    if (j.E2_2 > Tolerance && std::fabs(j.E2_1 - j.E2_2) > Same_Distance) {
        Check_Distance(r, false, j.E2_2, r.t_min, "min");
    }
    if (j.P2 > Tolerance) {
        Check_Pitch(r, false, j.P2);
    }
    if (list != nullptr && r.Max_Exceeded) {
        Write_OLI_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion ",
                       OLI_Line_Prefix);
        Write_OLI_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (r.Min_Missed) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                           OLI_Line_Prefix, Get_Red_Alarm_Mark());
        }
        return 1;
    }
    if (list != nullptr) {
        Add_OLI_Vertical_Space(Vertical_Space);
    }
    return 0;
}
