#include "connections/bolts/threaded_hole_engagement.h"

#include "connections/bolts/resistance_conventions.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/bolt_tables.h"
#include "standards/materials/steel_grades.h"

#include <array>
#include <cmath>

namespace {

constexpr double Tolerance = 0.001;
constexpr double Depth_Tolerance = 0.01; ///< mm: a depth this close below the minimum is taken as equal
constexpr double Not_Admissible = -1.0;

enum STEEL_COLUMN : int
{
    COLUMN_S235 = 0,
    COLUMN_S275 = 1,
    COLUMN_S355 = 2,
    COLUMN_S420 = 3, ///< also high-strength steels
    COLUMN_NONE = 4,
};
enum BOLT_ROW : int
{
    ROW_4_6 = 0,
    ROW_5_6 = 1,
    ROW_8_8 = 2,
    ROW_10_9 = 3,
    ROW_NONE = 4,
};

/// L_t/d of a bolt screwed into a plate, by bolt class (rows) and steel class (columns).
constexpr std::array<std::array<double, 4>, 4> Screw_In_Ratio = {{
    {1.0, 1.0, 1.0, 1.0},
    {1.02, 1.0, 1.0, 1.0},
    {1.34, 1.23, 1.11, 1.06},
    {1.58, 1.43, 1.26, 1.19},
}};

int Steel_Column(const STEEL_PLATE& plate)
{
    const int grade = plate.Material.Nearest_Grade;
    if (Is_High_Strength_Steel(plate.Material.Fy) != 0) {
        return COLUMN_S420;
    }
    if (Is_S235_Class_Grade(grade) != 0) {
        return COLUMN_S235;
    }
    if (Is_S275_Class_Grade(grade) != 0) {
        return COLUMN_S275;
    }
    if (Is_S355_Class_Grade(grade) != 0) {
        return COLUMN_S355;
    }
    return Is_S420_Class_Grade(grade) != 0 ? COLUMN_S420 : COLUMN_NONE;
}

int Bolt_Row(const FASTENER& f)
{
    if (f.User_Grade != 0) {
        constexpr std::array<double, 4> upper = {400.001, 500.001, 800.001, 1000.001}; // N/mm², f_ub of the rows
        for (int row = ROW_4_6; row <= ROW_10_9; ++row) {
            if (f.F_ub < upper[static_cast<std::size_t>(row)]) {
                return row;
            }
        }
        return ROW_NONE;
    }
    switch (f.Grade_Index) {
    case BOLT_CLASS_4_6:
        return ROW_4_6;
    case BOLT_CLASS_5_6:
        return ROW_5_6;
    case BOLT_CLASS_8_8:
        return ROW_8_8;
    case BOLT_CLASS_10_9:
        return ROW_10_9;
    default:
        return ROW_NONE;
    }
}

void Write_Refusal(std::FILE* list, const char* what)
{
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s nicht zugelassen %s\n", OLI_Line_Prefix, what, Get_Red_Alarm_Mark());
    }
}

double Earlier_Minimum(const STEEL_PLATE& plate, const FASTENER& f, std::FILE* list)
{
    const double f_u = plate.Material.Fu, f_ub = f.F_ub;
    if (f_u > f_ub + Tolerance || f_u <= 0.0) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sFestigkeiten f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm² nicht zugelassen %s\n",
                           OLI_Line_Prefix, f_u, f_ub, Get_Red_Alarm_Mark());
        }
        return Not_Admissible;
    }
    return f.D * 600.0 / f_u * (0.3 + 0.4 * f_ub / 500.0);
}

double Later_Minimum(const STEEL_PLATE& plate, const FASTENER& f, double* ratio, std::FILE* list)
{
    constexpr double smallest = 11.999, largest = 36.001; // mm: M12 to M36
    bool refused = false;
    if (f.D < smallest || f.D > largest) {
        if (list != nullptr) {
            Write_OLI_Text(list, "%sSchraubegröße nicht zugelassen", OLI_Line_Prefix);
            Write_OLI_Text(list, f.D < smallest ? " %.1lf mm < 12 mm" : " %.1lf mm > 36 mm", f.D);
            Write_OLI_Text(list, " %s\n", Get_Red_Alarm_Mark());
        }
        refused = true;
    }
    const int column = Steel_Column(plate);
    if (column == COLUMN_NONE) {
        Write_Refusal(list, "Stahlsorte");
        refused = true;
    }
    const int row = Bolt_Row(f);
    if (row == ROW_NONE) {
        Write_Refusal(list, "Schraubenfestigkeit");
        return Not_Admissible;
    }
    if (refused) {
        return Not_Admissible;
    }
    *ratio = Screw_In_Ratio[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return f.D * *ratio;
}

} // namespace

double Calc_Min_Screw_In_Depth(const STEEL_PLATE& plate, const FASTENER& fastener, double* ratio, std::FILE* list)
{
    double unused = 0.0;
    double* r = ratio != nullptr ? ratio : &unused;
    return EC3_NAD_Version == 1 ? Later_Minimum(plate, fastener, r, list) : Earlier_Minimum(plate, fastener, list);
}

int Check_Threaded_Hole_Engagement(const STEEL_PLATE& plate, const BOLTED_LAP_JOINT& joint, std::FILE* list, int detail)
{
    const FASTENER& f = joint.Fastener;
    if (f.Kind == FASTENER_PIN) {
        return 0;
    }
    double ratio = 0.0;
    double minimum = Calc_Min_Screw_In_Depth(plate, f, &ratio, list);
    if (minimum < 0.0) {
        return 1;
    }
    const double depth = f.Thread_Length;
    const int failed = depth + Depth_Tolerance <= minimum ? 1 : 0;
    if (failed == 0 && depth < minimum) {
        minimum = depth;
    }
    if (list == nullptr) {
        return failed;
    }
    const bool later = EC3_NAD_Version == 1;
    Write_OLI_Text(list, "%smin úe", OLI_Line_Prefix);
    if (detail >= DETAIL_LINE && later) {
        Write_OLI_Text(list, " = d%sL╬\\t╬r/d", OLI_Times_Sign);
    } else if (detail >= DETAIL_LINE) {
        Write_OLI_Text(list, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)", OLI_Times_Sign, OLI_Times_Sign,
                       OLI_Times_Sign);
    }
    Write_OLI_Text(list, " = %.2lf mm", minimum);
    if (depth > Depth_Tolerance) {
        Write_OLI_Text(list, "  %s  úe = %.1lf mm  %s", Get_Compare_Sign_LE(float(minimum), float(depth)), depth,
                       failed != 0 ? Get_Not_Ok_Mark() : Get_Purple_Ok_Mark());
    }
    if (detail >= DETAIL_INPUTS && later) {
        Write_OLI_Text(list, "╬r, d = %.1lf mm, L╬\\t╬r/d = %.2lf", f.D, ratio);
    } else if (detail >= DETAIL_INPUTS) {
        Write_OLI_Text(list, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²", f.D, plate.Material.Fu,
                       f.F_ub);
    }
    Write_OLI_Text(list, "\n");
    return failed;
}
