#include "sections/thin_walled/current_section_store.h"

#include "sections/profiles/current_section.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <cmath>

namespace {

constexpr int Results_Missing_Line = 10;
constexpr int Codes_Missing_Line = 11;
/// |I_w| at or below this is no warping constant.
constexpr double Least_Warping_Constant = 1e-10;
/// Centre point of station 10 of a line, counted from its first point.
constexpr int Last_Station_Centre = Section_Points_per_Line - 3;

double Reciprocal(double value)
{
    return value == 0.0 ? 0.0 : 1.0 / value;
}

struct RECIPROCALS
{
    double A, I_u, I_v, I_T, I_w;
};

/// The unit stresses of one station of a line in the straight-strip model.
void Store_Station(const VIRE_LINE& line, int line_index, int k, double t, const RECIPROCALS& r)
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    const VIRE_SECTION_VALUES& v = section.values;
    CUR_SECTION_WORK& work = Cur_Section_Work;
    const int a = section.packed_line_start[line_index], b = section.packed_line_end[line_index];
    const double ya = section.packed_node_y[a], za = section.packed_node_z[a];
    const double yb = section.packed_node_y[b], zb = section.packed_node_z[b];
    const double f = 0.1 * k;
    const double yc = ya + f * (yb - ya), zc = za + f * (zb - za);
    const double length = std::hypot(yb - ya, zb - za);
    const double ny = length > 0.0 ? -(zb - za) / length * t / 2 : 0.0;
    const double nz = length > 0.0 ? (yb - ya) / length * t / 2 : 0.0;
    const double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    const double q_y = -line.q_y[k], q_z = -line.q_z[k], q_w = -line.q_w[k];
    const int station = Section_Stations_per_Line * line_index + k;
    work.stations[station] = {q_y, q_z, q_w};
    const double omega = line.w_a + f * (line.w_e - line.w_a);
    const double c = work.cos_alpha, s = work.sin_alpha;
    const double y[3] = {yc, yc + ny, yc - ny};
    const double z[3] = {zc, zc + nz, zc - nz};
    const double open[3] = {0.0, -t * r.I_T, t * r.I_T};
    for (int m = 0; m < 3; ++m) {
        SECTION_POINT& point = work.points[3 * station + m];
        const double u = (y[m] - v.y_s) * c + (z[m] - v.z_s) * s;
        const double w = (z[m] - v.z_s) * c - (y[m] - v.y_s) * s;
        point = SECTION_POINT{};
        point.y = y[m];
        point.z = z[m];
        point.omega = omega;
        point.t = t;
        point.s_N = r.A;
        point.s_Mu = w * r.I_u;
        point.s_Mv = -u * r.I_v;
        point.t_Vu = (q_y * c + q_z * s) * inv_t;
        point.t_Vv = (q_z * c - q_y * s) * inv_t;
        point.t_T = inv_t > 0.0 ? line.tq * inv_t + open[m] : 0.0;
        point.s_B = omega * r.I_w;
        point.t_Tw = q_w * inv_t;
    }
}

VIRE_LINE* Line_from_Head(int id)
{
    for (VIRE_LINE* line = VIRE_State.line_head; line != nullptr; line = line->next) {
        if (line->id == id) {
            return line;
        }
    }
    return nullptr;
}

} // namespace

int Store_VIRE_Results_in_Current_Section()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    const VIRE_SECTION_VALUES& v = section.values;
    CUR_SECTION_WORK& work = Cur_Section_Work;
    const int n = section.packed_line_count;
    work.part_count = n;
    work.station_count = Section_Stations_per_Line * n;
    work.point_count = Section_Points_per_Line * n;
    work.alpha = v.alpha;
    work.y_s = v.y_s;
    work.z_s = v.z_s;
    work.y_M = v.y_M;
    work.z_M = v.z_M;
    work.cos_alpha = std::cos(v.alpha);
    work.sin_alpha = std::sin(v.alpha);
    const RECIPROCALS r = {Reciprocal(v.A), Reciprocal(v.I_u), Reciprocal(v.I_v), Reciprocal(v.I_T),
                           std::fabs(v.I_w) <= Least_Warping_Constant ? 0.0 : 1.0 / v.I_w};
    for (int i = 0; i < n; ++i) {
        const VIRE_LINE* line = Line_from_Head(section.packed_line_ids[i]);
        if (line == nullptr) {
            return Results_Missing_Line;
        }
        work.lines[i] = {line->tq, line->w_a, line->w_e};
        const double t = section.packed_line_t[i];
        for (int k = 0; k < Section_Stations_per_Line; ++k) {
            Store_Station(*line, i, k, t, r);
        }
    }
    return 0;
}

int Store_VIRE_Line_Part_Codes()
{
    const VIRE_SECTION& section = Cur_VIRE_Section;
    for (int i = 0; i < section.packed_line_count; ++i) {
        const VIRE_LINE* line = Line_from_Head(section.packed_line_ids[i]);
        if (line == nullptr) {
            return Codes_Missing_Line;
        }
        SECTION_PART& part = Cur_Section_Work.parts[i];
        switch (line->support) {
        case Support_Start:
            part.code = Part_Outstand_Free_End;
            break;
        case Support_End:
            part.code = Part_Outstand_Free_Start;
            break;
        case Support_Both:
            part.code = Part_Internal;
            break;
        default:
            part.code = Part_Unclassified;
            part.c_t = 0.0;
            continue;
        }
        part.c_t = line->t_elem != 0.0 ? std::fabs(line->c_elem / line->t_elem) : 0.0;
        part.first_point =
            Section_Points_per_Line * line->first_index + (line->start_flip == 1 ? Last_Station_Centre : 0);
        part.last_point = Section_Points_per_Line * line->last_index + (line->end_flip == 1 ? Last_Station_Centre : 0);
        part.red_start = line->red_start;
        part.red_end = line->red_end;
    }
    return 0;
}
