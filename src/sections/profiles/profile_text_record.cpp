// The writer of the profile's text record; its reader is in profile_record_reader.cpp.

#include "sections/profiles/profile_text_record.h"

#include "report/text/text_records.h"

#include <cstring>

namespace {

constexpr int Nodes_per_Line = 4;
constexpr int Lines_per_Line = 2;

bool Ok(int written)
{
    return written >= 0;
}

// The counts go out ahead of the nodes and lines, so that a reader knows how many to expect. Each
// %lf keeps six decimals; smaller parts of a value are rounded away.
bool Write_Editor_Part(std::FILE* file, const STEEL_PROFILE& p)
{
    const int node_count = int(p.nodes.size()), line_count = int(p.lines.size());
    if (!Ok(std::fprintf(file, " %d %d %d %d %d\n", p.object_type, node_count, line_count, p.object_number,
                         p.object_flag)))
        return false;
    for (int i = 0; i < node_count; ++i) {
        const PROFILE_NODE& n = p.nodes[i];
        if (!Ok(std::fprintf(file, " %d %d %lf %lf %lf", n.id, n.polygon, n.y, n.z, n.sagitta)))
            return false;
        // Breaks after every fourth node unless it is the last, and after the last one of an
        // incomplete row: 6 nodes break after the 4th and 6th, 8 nodes only after the 4th.
        const bool break_line = (i + 1) % Nodes_per_Line == 0 ? i + 1 < node_count : i + 1 == node_count;
        if (break_line && !Ok(std::fprintf(file, "\n")))
            return false;
    }
    for (int i = 0; i < line_count; ++i) {
        const PROFILE_LINE& l = p.lines[i];
        if (!Ok(std::fprintf(file, " %d %d %d %lf", l.id, l.start_node, l.end_node, l.sagitta)) ||
            !Ok(std::fprintf(file, " %lf %lf %lf %lf %lf %lf", l.t_start, l.t_end, l.r_start_left, l.r_start_right,
                             l.r_end_left, l.r_end_right)))
            return false;
        // The same rule with two per row: 3 lines break after the 2nd and 3rd, 4 lines only after
        // the 2nd.
        const bool break_line = (i + 1) % Lines_per_Line == 0 ? i + 1 < line_count : i + 1 == line_count;
        if (break_line && !Ok(std::fprintf(file, "\n")))
            return false;
    }
    const EDITOR_VALUES& e = p.editor;
    // The order of this array is the order in the record; U follows separately because it ends the
    // row.
    const double values[] = {e.A,     e.e_y, e.e_z, e.y_M,   e.z_M,    e.I_1,   e.I_2,
                             e.alpha, e.I_T, e.C_M, e.width, e.height, e.y_max, e.z_min};
    for (const double value : values) {
        if (!Ok(std::fprintf(file, " %lf", value)))
            return false;
    }
    return Ok(std::fprintf(file, " %lf\n", e.U));
}

} // namespace

int Write_Profile(std::FILE* file, const STEEL_PROFILE* profile)
{
    if (file == nullptr || profile == nullptr)
        return 1;
    const STEEL_PROFILE& p = *profile;
    // The name is prepared in a copy, as the profile is const. The last byte is set to 0 first, so
    // that a name filling the whole array is still terminated.
    char name[Profile_Name_Size];
    std::memcpy(name, p.name, sizeof name);
    name[Profile_Name_Size - 1] = 0;
    Pad_String(name, Profile_Name_Size);
    Blank_to_Tilde(name);
    if (!Ok(std::fprintf(file, " %d\n", Profile_Record_Version)) ||
        !Ok(std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p.kind, p.type, p.h, p.t_w, p.b_o,
                         p.t_fo, p.b_u, p.t_fu, p.rolled, p.r_o, p.a_o, p.a_u)) ||
        !Ok(std::fprintf(file, " %s\n", name)))
        return 1;
    // Returns 0 on success, the opposite sense of the bool helpers above.
    if (Write_Steel_Material(file, &p.steel) != 0)
        return 1;
    if (!Ok(std::fprintf(file, " %lf %d\n", p.r2_o, p.manager_flag)) ||
        !Ok(std::fprintf(file, " %lf %lf %d %d\n", p.u_o, p.u_u, p.butt_weld_o, p.butt_weld_u)))
        return 1;
    // Only editor profiles have this part; a reader can tell from the kind written in the second
    // row.
    if (p.kind == PROFILE_EDITOR && !Write_Editor_Part(file, p))
        return 1;
    // These stand at the end of the record, behind the optional editor part, and not beside r_o
    // and r2_o.
    if (!Ok(std::fprintf(file, " %d", p.hot_formed)) || !Ok(std::fprintf(file, " %lf %lf\n", p.r_u, p.r2_u)))
        return 1;
    return 0;
}
