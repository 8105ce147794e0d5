/*
 * Turns one text block of the editor input file into nodes and lines of the global
 * Cur_VIRE_Section. Add_Editor_Section_Lines resets name, identification and flags, finds the
 * block and lets Read_Block parse it front to back. The geometry collects in a local EDITOR_BLOCK
 * and reaches the section after the whole block has proved readable, so a broken record adds no
 * nodes or lines. Name, identification, given values and their flags go straight into the section
 * while reading; after a failure they may already hold data of the block, so callers must go by
 * the return value.
 */
#include "sections/profiles/current_section_editor.h"

#include "exchange/line_readers.h"
#include "sections/profiles/editor_files.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

/// Longest record line; the extended line records are longer.
constexpr int Line_Size = 100;
constexpr int Extended_Line_Size = 200;
constexpr int Most_Items = 100; ///< nodes or lines of one section

/// Flag bits of the extended part's values line.
enum GIVEN_VALUE_FLAG : int
{
    // The bits combine: the writer's flag word 12 is 4 + 8, torsion and warping, and 44 is 4 + 8 +
    // 32, all three groups.
    Given_Torsion = 4,
    Given_Warping = 8,
    Given_Shear_Centre = 32,
};

struct EDITOR_NODE
{
    int id = 0;
    double y = 0.0, z = 0.0;
};

struct EDITOR_LINE
{
    // The kind stays Line_Plate unless an extended record for this line replaces it.
    int id = 0, kind = Line_Plate, start = 0, end = 0;
    VIRE_LINE_PROPS props{};
};

struct EDITOR_BLOCK
{
    int kind = 1;
    int extended = 0;
    std::vector<EDITOR_NODE> nodes;
    std::vector<EDITOR_LINE> lines;
};

bool Read_Record(std::FILE* source, char* line, int size = Line_Size)
{
    // feof turns true after a read has met the end, so a last record without a newline is still
    // accepted and the following call fails.
    if (std::feof(source)) {
        return false;
    }
    Read_Line_Bounded(source, line, size);
    return !std::ferror(source);
}

void Log(std::FILE* log, const char* text)
{
    if (log != nullptr) {
        std::fprintf(log, " %s\n", text);
    }
}

bool Read_Count(std::FILE* source, int* count)
{
    char line[Line_Size];
    return Read_Record(source, line) && std::sscanf(line, " %d", count) == 1;
}

bool Has_Node(const EDITOR_BLOCK& block, int id)
{
    return std::any_of(block.nodes.begin(), block.nodes.end(), [id](const EDITOR_NODE& n) { return n.id == id; });
}

bool Read_Nodes_and_Lines(std::FILE* source, EDITOR_BLOCK* block, std::FILE* log)
{
    char line[Line_Size];
    int count = 0;
    // A negative count, such as the -1 written for a missing block, refuses the section; zero is
    // valid and reads no records.
    if (!Read_Count(source, &count) || count < 0) {
        return false;
    }
    if (count > Most_Items) {
        Log(log, "Es sind zuviele Knoten im K7-PRYM-Profil vorhanden.");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        EDITOR_NODE node;
        // sscanf takes "nan" and "inf": such a node is a broken record, not a section.
        if (!Read_Record(source, line) || std::sscanf(line, " %d%lf%lf", &node.id, &node.y, &node.z) != 3 ||
            !std::isfinite(node.y) || !std::isfinite(node.z)) {
            return false;
        }
        block->nodes.push_back(node);
    }
    if (!Read_Count(source, &count) || count < 0) {
        return false;
    }
    if (count > Most_Items) {
        Log(log, "Es sind zuviele Kanten im K7-PRYM-Profil vorhanden.");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        EDITOR_LINE entry;
        double t = 0.0;
        // The nodes must be read before this loop, since both ends of a line are looked up among
        // them.
        if (!Read_Record(source, line) ||
            std::sscanf(line, " %d%d%d%lf", &entry.id, &entry.start, &entry.end, &t) != 4 || !std::isfinite(t) ||
            !Has_Node(*block, entry.start) || !Has_Node(*block, entry.end)) {
            return false;
        }
        // A plain record has one thickness, which holds for both ends until an extended record
        // overwrites it.
        entry.props.t_start = entry.props.t_end = t;
        block->lines.push_back(entry);
    }
    return true;
}

/// The extended line data (varying thicknesses, arcs, end faces, fillets) and the given values.
bool Read_Extended_Part(std::FILE* source, EDITOR_BLOCK* block)
{
    char line[Extended_Line_Size];
    int count = 0;
    if (!Read_Count(source, &count)) {
        return false;
    }
    // The cap keeps the index inside the lines already read. A count of -1, written when the
    // section has no such entries, skips the loop and leaves the values record next in the stream.
    count = std::min(count, int(block->lines.size()));
    for (int i = 0; i < count; ++i) {
        int kind = 0, id = 0, a = 0, b = 0;
        VIRE_LINE_PROPS& p = block->lines[i].props;
        double v[9] = {};
        // Extended records match lines by position, not by id: record i describes lines[i], and
        // the id and end nodes are read just to reach the numbers behind them.
        if (!Read_Record(source, line, Extended_Line_Size) ||
            std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kind, &id, &a, &b, &v[0], &v[1],
                        &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]) != 13 ||
            !std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); })) {
            return false;
        }
        block->lines[i].kind = kind;
        // The record gives the four radii (v[3] to v[6]) before the two angles (v[7], v[8]), while
        // the struct takes the angles first. The angles arrive in radians.
        p = {v[0], v[1], v[2], v[7], v[8], v[3], v[4], v[5], v[6]};
    }
    int flags = 0;
    double x[8] = {};
    if (!Read_Record(source, line, Extended_Line_Size)) {
        return false;
    }
    // The flag word counts as one of the converted numbers, so read - 1 entries of x are filled
    // and the rest stay zero.
    const int read = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &x[0], &x[1], &x[2], &x[3], &x[4],
                                 &x[5], &x[6], &x[7]);
    if (read < 1 || !std::all_of(x, x + std::max(read - 1, 0), [](double value) { return std::isfinite(value); })) {
        return false;
    }
    VIRE_SECTION_VALUES& values = Cur_VIRE_Section.values;
    // A set bit without its value is passed over, not treated as an error. Flag word 12 with three
    // numbers read gives I_T = x[0] and I_w = x[1].
    if ((flags & Given_Torsion) != 0 && read >= 2) {
        values.I_T = x[0];
        Cur_VIRE_Section.flags |= VIRE_Flag_Torsion_Given;
    }
    if ((flags & Given_Warping) != 0 && read >= 3) {
        values.I_w = x[1];
        Cur_VIRE_Section.flags |= VIRE_Flag_Warping_Given;
    }
    // The six values count as one group, which needs all nine numbers; a partial group would store
    // the zeros of unread entries as given values.
    if ((flags & Given_Shear_Centre) != 0 && read == 9) {
        values.I_w_c = x[2], values.y_M = x[3], values.z_M = x[4];
        values.r_w = x[5], values.I_wz = x[6], values.I_wy = x[7];
        Cur_VIRE_Section.flags |= VIRE_Flag_Shear_Centre_Given;
    }
    return true;
}

bool Read_Block(std::FILE* source, EDITOR_BLOCK* block, std::FILE* log)
{
    char line[Line_Size];
    int kind = 0, extended = 0;
    if (!Read_Record(source, line)) {
        return false;
    }
    const int numbers = std::sscanf(line, " %i %i", &kind, &extended);
    if (numbers < 1) {
        return false;
    }
    block->kind = kind;
    // The second number is optional: " 1 /" reads as a block without an extended part.
    block->extended = numbers == 2 ? extended : 0;
    if (!Read_Record(source, line)) {
        return false;
    }
    const char* open = std::strchr(line, '\'');
    const char* close = open != nullptr ? std::strchr(open + 1, '\'') : nullptr;
    if (close == nullptr) {
        return false;
    }
    // The cut leaves at least one zero byte of the memset as terminator, since memcpy adds none.
    const std::size_t length = std::min<std::size_t>(close - open - 1, VIRE_Name_Size - 1);
    std::memset(Cur_VIRE_Section.name, 0, VIRE_Name_Size);
    std::memcpy(Cur_VIRE_Section.name, open + 1, length);
    Cur_VIRE_Section.identification[0] = kind;
    Cur_VIRE_Section.identification[1] = Cur_VIRE_Section.identification[2] = 0;
    if (!Read_Nodes_and_Lines(source, block, log)) {
        return false;
    }
    // The extended lines carry the fillet radii and both end thicknesses: without them the section would be built
    // with sharp corners, whether the editor is linked or not.
    return block->extended < 1 || Read_Extended_Part(source, block);
}

} // namespace

int Add_Editor_Section_Lines(std::FILE* source, const char* block_name, std::FILE* log)
{
    // These placeholders stand when the block is not found; the -1 entries turn to 0 once the name
    // record has been read.
    std::snprintf(Cur_VIRE_Section.name, VIRE_Name_Size, "%s", " ?????");
    Cur_VIRE_Section.identification[0] = 1;
    Cur_VIRE_Section.identification[1] = Cur_VIRE_Section.identification[2] = -1;
    Cur_VIRE_Section.flags = 0;
    if (source == nullptr || block_name == nullptr || Find_Line_Starting_with(source, block_name, 1) != 1) {
        return Editor_Section_Read_Failed;
    }
    EDITOR_BLOCK block;
    if (!Read_Block(source, &block, log)) {
        return Editor_Section_Read_Failed;
    }
    // Nodes go in before the lines, which refer to them by id.
    for (const EDITOR_NODE& node : block.nodes) {
        Add_VIRE_Node(node.id, node.y, node.z);
    }
    for (const EDITOR_LINE& entry : block.lines) {
        Add_VIRE_Line(entry.id, entry.kind, entry.start, entry.end, &entry.props);
    }
    return 0;
}
