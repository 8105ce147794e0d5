/*
 * Turns the text of an editor section into the nodes, lines and section values of a steel profile,
 * converting lengths from cm to mm and the principal angle from radians to degrees. The OBJECT
 * block decides whether thin-walled or thick-walled geometry is read; the section values follow,
 * because they supply the corner to which the nodes are then shifted. The readers share one
 * position in the section text: a block search sets it and each line read moves it on, so blocks
 * are read one after the other and searched again for a second pass. A failed import leaves the
 * profile without geometry, values and editor section.
 */
#include "sections/profiles/profile_editor_import.h"

#include "host/sheets/message_box.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/profile_editor_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double mm_per_cm = 10.0;
constexpr double Least_Torsion = 0.001; ///< mm⁴: a shear centre is given only with a torsion constant

/// Polygon types of the NEWPOLYS block.
enum POLYGON_TYPE : int
{
    Polygon_Hole = 0,
    Polygon_Outline = 1,
};

// Leaves object_type and the editor section itself untouched, so an import can still read the
// section after clearing.
void Clear_Geometry(STEEL_PROFILE& p)
{
    p.nodes.clear();
    p.lines.clear();
    p.object_number = p.object_flag = 0;
    p.editor = EDITOR_VALUES{};
}

/// Why an import failed, for its message box.
enum IMPORT_FAILURE : int
{
    // Shows no message even when messages are switched on.
    Failure_Silent,
    Failure_General,
    Failure_Too_Many_Nodes,
    Failure_Too_Many_Lines,
};

// Returns 1 so that callers can pass the result straight on. It also releases the profile's editor
// section, so a raw pointer taken from it must not be used afterwards.
int Fail(STEEL_PROFILE& p, int show, IMPORT_FAILURE failure)
{
    if (show == 1) {
        switch (failure) {
        case Failure_General:
            PrintMessage("K7-PRYM - allgemeiner Fehler: Querschnitt kann nicht importiert werden");
            break;
        case Failure_Too_Many_Nodes:
            PrintMessage("K7-PRYM: Querschnitte mit mehr als %d Knoten können nicht importiert werden",
                         Most_Imported_Items);
            break;
        case Failure_Too_Many_Lines:
            PrintMessage("K7-PRYM: Querschnitte mit mehr als %d Linien können nicht importiert werden",
                         Most_Imported_Items);
            break;
        case Failure_Silent:
            break;
        }
    }
    Clear_Geometry(p);
    p.editor_section.reset();
    return 1;
}

// The end of the text and a blank line both give an empty string. sscanf then converts nothing,
// and the loops that check its result stop there.
std::string Next_Line()
{
    std::string line;
    return Next_Editor_Section_Line(&line) ? line : std::string();
}

/// Drops up to count lines of a polygon that is not imported; stops at the end of the text, so that a count from a
/// damaged file cannot keep the import busy.
void Skip_Lines(int count)
{
    std::string line;
    for (int i = 0; i < count && Next_Editor_Section_Line(&line); ++i) {
    }
}

/// False when a coordinate, thickness or section value read is not finite ("nan", "inf", 1e999 in the file).
bool Geometry_Is_Finite(const STEEL_PROFILE& p)
{
    const auto finite = [](std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    const EDITOR_VALUES& e = p.editor;
    return std::all_of(p.nodes.begin(), p.nodes.end(),
                       [&](const PROFILE_NODE& n) {
                           return finite({n.y, n.z, n.sagitta});
                       }) &&
           std::all_of(p.lines.begin(), p.lines.end(),
                       [&](const PROFILE_LINE& l) {
                           return finite({l.t_start, l.t_end, l.sagitta, l.r_start_left, l.r_start_right, l.r_end_left,
                                          l.r_end_right});
                       }) &&
           finite({e.A, e.U, e.e_y, e.e_z, e.y_M, e.z_M, e.I_1, e.I_2, e.alpha, e.I_T, e.C_M, e.width, e.height,
                   e.y_max, e.z_min});
}

/// Thin-walled: nodes, then the sheet lines of NEWLINES (or, without that block, the mean-thickness LINES).
int Import_Thin_Walled(STEEL_PROFILE& p, const EDITOR_SECTION* s, int show)
{
    int n = 0;
    if (Find_Editor_Section_Block(s, "NODES", &n) == 0) {
        return Fail(p, show, Failure_General);
    }
    if (n > Most_Imported_Items) {
        return Fail(p, show, Failure_Too_Many_Nodes);
    }
    // A section without nodes is no failure: the caller goes on to read its section values. Nodes
    // without lines, by contrast, fail below.
    if (n <= 0) {
        return 0;
    }
    p.nodes.assign(n, PROFILE_NODE{});
    for (PROFILE_NODE& node : p.nodes) {
        std::sscanf(Next_Line().c_str(), "%d%lf%lf", &node.id, &node.y, &node.z);
        node.y *= mm_per_cm, node.z *= mm_per_cm;
    }
    // This count limits the NEWLINES block too, which is read without a count of its own.
    int m = 0;
    if (Find_Editor_Section_Block(s, "LINES", &m) == 0) {
        return Fail(p, show, Failure_General);
    }
    if (m > Most_Imported_Items) {
        return Fail(p, show, Failure_Too_Many_Lines);
    }
    if (m <= 0) {
        return Fail(p, show, Failure_Silent);
    }
    if (Find_Editor_Section_Block(s, "NEWLINES", nullptr) == 0) {
        // The failed search for NEWLINES comes after the first one for LINES, so LINES is searched
        // again to put the reader back at its entries.
        Find_Editor_Section_Block(s, "LINES", nullptr);
        for (int i = 0; i < m; ++i) {
            PROFILE_LINE line;
            double t = 0;
            std::sscanf(Next_Line().c_str(), "%d%d%d%lf", &line.id, &line.start_node, &line.end_node, &t);
            // This block has one thickness per line, which serves for both ends; sagitta and radii
            // keep their defaults.
            line.t_start = line.t_end = mm_per_cm * t;
            p.lines.push_back(line);
        }
        return 0;
    }
    bool skipped = false;
    // Skipped lines do not count towards m. With m = 3 and one line of another type, two lines are
    // stored and the loop tries a fourth record, which normally ends it by being empty or having a
    // negative id.
    while (int(p.lines.size()) < m) {
        int id = -1, a = 0, b = 0, unused = 0, type = 0, flag = 0;
        PROFILE_LINE l;
        double angle_1 = 0, angle_2 = 0;
        const int read = std::sscanf(Next_Line().c_str(), "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &id, &a, &b,
                                     &unused, &unused, &l.t_start, &l.t_end, &l.sagitta, &type, &l.r_start_left,
                                     &l.r_start_right, &l.r_end_left, &l.r_end_right, &flag, &angle_1, &angle_2);
        if (read < 1 || id < 0) {
            break;
        }
        // The record has been consumed already, so continuing moves on to the next one.
        if (type != 0) {
            skipped = true;
            continue; // only sheet lines ("Blech") are imported
        }
        l.id = id, l.start_node = a, l.end_node = b;
        for (double* v :
             {&l.t_start, &l.t_end, &l.sagitta, &l.r_start_left, &l.r_start_right, &l.r_end_left, &l.r_end_right}) {
            *v *= mm_per_cm;
        }
        p.lines.push_back(l);
    }
    if ((skipped || int(p.lines.size()) < m) && show == 1) {
        PrintMessage("K7-PRYM: Linien, die nicht vom Typ 'Blech' sind, werden nicht importiert");
    }
    return 0;
}

/// Thick-walled: the points of the outline polygons (numbered -1, -2, ...) and of the cut-outs (1, 2, ...).
int Import_Thick_Walled(STEEL_PROFILE& p, const EDITOR_SECTION* s, int show)
{
    if (Find_Editor_Section_Block(s, "NEWPOLYS", nullptr) == 0) {
        return Fail(p, show, Failure_General);
    }
    // First pass: count before anything is allocated.
    long points = 0;
    // Every polygon is a header with type and point count, followed by that many point lines.
    // Skipping the points brings the reader to the next header; an unreadable header or a negative
    // number ends the block.
    for (;;) {
        int type = -1, count = 0;
        if (std::sscanf(Next_Line().c_str(), "%d%d", &type, &count) < 2 || type < 0 || count < 0) {
            break;
        }
        if (type == Polygon_Hole || type == Polygon_Outline) {
            points += count;
            if (points > Most_Imported_Items) {
                return Fail(p, show, Failure_Too_Many_Nodes);
            }
        }
        Skip_Lines(count);
    }
    if (points == 0) {
        return 0;
    }
    p.nodes.reserve(points);
    // The counting pass has used up the block, so it is searched again to start from the first
    // header.
    Find_Editor_Section_Block(s, "NEWPOLYS", nullptr);
    int outlines = 0, holes = 0;
    for (;;) {
        int type = -1, count = 0;
        if (std::sscanf(Next_Line().c_str(), "%d%d", &type, &count) < 2 || type < 0 || count < 0) {
            break;
        }
        const bool kept = type == Polygon_Hole || type == Polygon_Outline;
        // The sign tells outlines from cut-outs, and each kind is counted separately: types 1, 0,
        // 0, 1 give -1, 1, 2, -2.
        const int polygon = type == Polygon_Outline ? -++outlines : (kept ? ++holes : 0);
        if (!kept) {
            Skip_Lines(count);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const std::string line = Next_Line();
            PROFILE_NODE node;
            int unused = 0;
            std::sscanf(line.c_str(), "%d%lf%lf%lf%d", &node.id, &node.y, &node.z, &node.sagitta, &unused);
            node.y *= mm_per_cm, node.z *= mm_per_cm;
            node.polygon = polygon;
            p.nodes.push_back(node);
        }
    }
    return 0;
}

// A missing key gives 0, just like a stored zero; found lets the caller tell the two apart.
double Value(const EDITOR_SECTION* s, const char* key, double factor, bool* found = nullptr)
{
    double value = 0.0;
    const bool read = Get_Editor_Section_Value(s, key, &value) == 1;
    if (found != nullptr) {
        *found = read;
    }
    return read ? factor * value : 0.0;
}

// Must run after the nodes are read, because it shifts them as well as the values.
void Import_Values(STEEL_PROFILE& p, const EDITOR_SECTION* s)
{
    constexpr double mm2_per_cm2 = 100.0, mm4_per_cm4 = 1e4, mm6_per_cm6 = 1e6, degrees_per_radian = 57.29577951308232;
    EDITOR_VALUES& e = p.editor;
    e.A = Value(s, ".A__", mm2_per_cm2);
    e.U = Value(s, ".U__", mm_per_cm);
    e.e_y = Value(s, ".EY_", mm_per_cm);
    e.e_z = Value(s, ".EZ_", mm_per_cm);
    e.I_1 = Value(s, ".I11", mm4_per_cm4);
    e.I_2 = Value(s, ".I22", mm4_per_cm4);
    e.alpha = Value(s, ".ALF", degrees_per_radian);
    e.I_T = Value(s, ".IT_", mm4_per_cm4);
    e.C_M = Value(s, ".CM_", mm6_per_cm6);
    e.y_M = Value(s, ".YM_", mm_per_cm);
    e.z_M = Value(s, ".ZM_", mm_per_cm);
    bool y_max = false, y_min = false, z_max = false, z_min = false;
    const double largest_y = Value(s, ".YMX", mm_per_cm, &y_max), smallest_y = Value(s, ".YMN", mm_per_cm, &y_min);
    const double largest_z = Value(s, ".ZMX", mm_per_cm, &z_max), smallest_z = Value(s, ".ZMN", mm_per_cm, &z_min);
    // An extent needs both of its limits; with one missing, the other would be taken as a distance
    // from 0.
    e.width = y_max && y_min ? largest_y - smallest_y : 0.0;
    e.height = z_max && z_min ? largest_z - smallest_z : 0.0;
    e.y_max = largest_y;
    e.z_min = smallest_z;
    // The origin moves to the corner (largest y, smallest z).
    for (PROFILE_NODE& node : p.nodes) {
        // With a largest y of 10 cm, y_max is 100 mm and a node at y = -100 mm moves to -200 mm.
        // After the shift y runs from 0 downwards and z from 0 upwards, as long as the stored
        // limits match the nodes.
        node.y -= e.y_max, node.z -= e.z_min;
    }
    // The centroid moves with the nodes so that both keep the same origin.
    e.e_y -= e.y_max, e.e_z -= e.z_min;
    if (e.I_T > Least_Torsion) {
        e.y_M -= e.y_max, e.z_M -= e.z_min;
    }
}

} // namespace

// Returns 0 on success and also when the profile has no editor section, in which case its geometry
// is just emptied; 1 on failure or for a null profile.
int Import_Editor_Section_File(STEEL_PROFILE* profile, int show_messages)
{
    if (profile == nullptr) {
        return 1;
    }
    STEEL_PROFILE& p = *profile;
    Clear_Geometry(p);
    const EDITOR_SECTION* s = p.editor_section.get();
    if (s == nullptr) {
        return 0;
    }
    int type = 0;
    // A partial read may already have set the object number; Fail clears it again.
    if (Find_Editor_Section_Block(s, "OBJECT", nullptr) == 0 ||
        std::sscanf(Next_Line().c_str(), "%d%d%d", &type, &p.object_number, &p.object_flag) != 3 || type < 1) {
        return Fail(p, 0, Failure_Silent); // object types count from 1 (thin-walled)
    }
    p.object_type = type - 1; // 0 thin-walled, otherwise thick-walled
    const int result =
        p.object_type == 0 ? Import_Thin_Walled(p, s, show_messages) : Import_Thick_Walled(p, s, show_messages);
    // Fail has already emptied the profile and released the section, so s must not be read from
    // here on.
    if (result != 0) {
        return result;
    }
    Import_Values(p, s);
    // Checked after scaling and shifting, since a finite number can overflow on the way: 1e308 cm
    // becomes infinite in mm.
    if (!Geometry_Is_Finite(p)) {
        return Fail(p, show_messages, Failure_General);
    }
    return 0;
}

void Attach_Position_Section_File(STEEL_PROFILE* profile)
{
    if (profile == nullptr || profile->kind != PROFILE_EDITOR) {
        return;
    }
    STEEL_PROFILE& p = *profile;
    const std::string path = Get_Section_File_Path();
    // Opened only to see whether the file exists. Without it the nodes and lines go, while the
    // section values and the editor section stay.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) {
        p.nodes.clear();
        p.lines.clear();
        return;
    }
    std::fclose(probe);
    // The export compares this path with the section file's and, when they are equal, writes to a
    // name ending in "~" first.
    Set_Exchange_File_Path(path);
    if (p.editor_section == nullptr) {
        p.editor_section = New_Editor_Section();
    }
    Read_Exchange_Object(p.editor_section.get(), path);
    // Tests the type the profile had before this import, which sets object_type anew only below.
    if (p.object_type == 0) {
        Write_Editor_Input_File();
    }
    // A file that cannot be imported stays where it is: it is the user's section, and the editor may still open it.
    Import_Editor_Section_File(&p, 0);
}
