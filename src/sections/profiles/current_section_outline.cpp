/*
 * Copies the outline of a library profile from the profile database into Cur_VIRE_Section. The
 * name leads to a database record, the record to a sheet line model, and its shape letter to a
 * template that says how the model's nodes and lines are renumbered and turned. The checks run
 * before the first write, so a refusal leaves the section as it was. Nodes and lines are then
 * stored twice, through the Add_VIRE calls and in the packed arrays, and both must stay in step.
 */
#include "sections/profiles/current_section_outline.h"

#include "sections/profiles/library_records.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/sheet_line_model.h"
#include "sections/profiles/standard_shape_lines.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

namespace {

constexpr int Most_Template_Items = 6;
constexpr int Name_Length = 35;
constexpr double Radians_per_Degree = std::numbers::pi / 180.0;

/// Which model nodes and lines, in which order and direction, make the section's nodes and lines.
struct OUTLINE_TEMPLATE
{
    char shape;
    // Array entries beyond these counts are zero padding, and 0 is also a valid model index, so
    // loops must stop at the count.
    int node_count, line_count;
    std::array<int, Most_Template_Items> nodes;
    std::array<int, Most_Template_Items> lines;
    std::array<bool, Most_Template_Items> reversed;
};

constexpr OUTLINE_TEMPLATE Templates[] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {}},
    {'L', 3, 2, {0, 1, 2}, {0, 1}, {false, true}},
    {'R', 4, 4, {2, 3, 0, 1}, {3, 2, 0, 1}, {true, true, false, false}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2}, {false, false, true}},
};

std::string Trimmed(const char* name)
{
    // The cap applies before blanks are dropped, so leading blanks use up part of the 35
    // characters. "  HEA 100 " gives the 7 characters from position 2 to 8.
    std::string text(name, std::min<std::size_t>(std::char_traits<char>::length(name), Name_Length));
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The node id (from 1) of a model node in the template, 0 when the template does not use it.
int Node_Id(const OUTLINE_TEMPLATE& t, int model_node)
{
    for (int k = 0; k < t.node_count; ++k) {
        if (t.nodes[k] == model_node) {
            return k + 1;
        }
    }
    return 0;
}

VIRE_LINE_PROPS Props_of(const SHEET_LINE& l, bool reversed)
{
    if (!reversed) {
        return {l.t_a,  l.t_b,  l.sagitta, l.angle_a * Radians_per_Degree, l.angle_b * Radians_per_Degree, l.r_la,
                l.r_ra, l.r_lb, l.r_rb};
    }
    // Turning a line swaps its ends and also its left and right sides, so r_la takes r_rb and r_ra
    // takes r_lb. The sagitta changes sign to keep the arc on the same side in space.
    return {l.t_b,  l.t_a,  -l.sagitta, l.angle_b * Radians_per_Degree, l.angle_a * Radians_per_Degree, l.r_rb,
            l.r_lb, l.r_ra, l.r_la};
}

} // namespace

bool Has_Database_Sloped_Faces(const char* name)
{
    if (name == nullptr || Is_Profile_Manager_Installed() != 1) {
        return false;
    }
    const DATABASE_PROFILE* record = Find_Database_Profile(Trimmed(name).c_str());
    return record != nullptr && (record->values[DB_FLANGE_SLOPE] > 0.0f || record->values[DB_WEB_TAPER] > 0.0f);
}

bool Add_Database_Outline_Lines(const char* name, double width, double height)
{
    if (name == nullptr || Is_Profile_Manager_Installed() != 1) {
        return false;
    }
    const DATABASE_PROFILE* record = Find_Database_Profile(Trimmed(name).c_str());
    // A null record is passed on here; record->shape below relies on the builder returning null
    // for it.
    const std::unique_ptr<SHEET_LINE_MODEL> model = Build_Sheet_Line_Model_of_Profile(record);
    if (model == nullptr) {
        return false;
    }
    const auto t = std::find_if(std::begin(Templates), std::end(Templates),
                                [record](const OUTLINE_TEMPLATE& o) { return o.shape == record->shape; });
    // The counts must match before the template's indices are used on the model's vectors.
    if (t == std::end(Templates) || int(model->nodes.size()) != t->node_count ||
        int(model->lines.size()) != t->line_count) {
        return false;
    }
    for (int l = 0; l < t->line_count; ++l) {
        const SHEET_LINE& line = model->lines[t->lines[l]];
        if (Node_Id(*t, line.a) == 0 || Node_Id(*t, line.b) == 0) {
            return false;
        }
    }
    VIRE_SECTION& section = Cur_VIRE_Section;
    for (int k = 0; k < t->node_count; ++k) {
        const SHEET_NODE& node = model->nodes[t->nodes[k]];
        // A model node at (10, 20) with width 5 and height 8 lands at (5, 12).
        const double y = node.y - width, z = node.z - height;
        Add_VIRE_Node(k + 1, y, z);
        section.packed_node_ids[k] = k + 1;
        section.packed_node_y[k] = static_cast<float>(y);
        section.packed_node_z[k] = static_cast<float>(z);
    }
    for (int l = 0; l < t->line_count; ++l) {
        const SHEET_LINE& line = model->lines[t->lines[l]];
        const bool reversed = t->reversed[l];
        // The ends are exchanged under the same flag as in Props_of, so thicknesses and radii stay
        // with their nodes.
        const int a = Node_Id(*t, reversed ? line.b : line.a), b = Node_Id(*t, reversed ? line.a : line.b);
        const VIRE_LINE_PROPS props = Props_of(line, reversed);
        Add_VIRE_Line(l + 1, Line_Plate, a, b, &props);
        section.packed_line_ids[l] = l + 1;
        // Packed line ends are indices from 0, unlike the ids from 1: node id 3 is stored as 2.
        section.packed_line_start[l] = a - 1;
        section.packed_line_end[l] = b - 1;
        // The packed copy has one thickness per line, the mean of both ends: 0.9 and 1.3 give 1.1.
        section.packed_line_t[l] = static_cast<float>((line.t_a + line.t_b) / 2);
    }
    section.packed_node_count = t->node_count;
    section.packed_line_count = t->line_count;
    if (record->shape == 'L') {
        Store_Angle_Leg_Ratios();
    }
    return true;
}
