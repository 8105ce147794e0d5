// The section regions from outline polygons: the thin-walled line model and the library profile of the exchange
// file, both through the sheet-line model's outlines.

#include "sections/mesh/section_fe_exchange.h"

#include "base/text_stream.h"
#include "host/screen/input.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/profiles/outline_polygons.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/sheet_line_model.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace mesh {

namespace {

/// The longest profile name of the "PROFILNAME" entry.
constexpr int Profile_Name_Size = 76;
/// Values of a database profile, counted from 1: the tangent of the principal-axis angle and the principal
/// second moments.
constexpr int Database_Tan_Alpha = 9;
constexpr int Database_I_1 = 15;
constexpr int Database_I_2 = 20;
/// The sheet-line outlines with arcs kept as arc edges: the region's lines carry them as bulges.
constexpr int Outline_Mode = outline::Mode_Quadratic;

struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

/// Holding Ctrl while the mesh starts shows every area's mesh.
int Mesh_Display_Requested()
{
    return getkeymask() == MODIFIER_CONTROL ? 1 : 0;
}

/// The reference mesh and the analysis mesh of the outline set; true when both stand.
bool Mesh_Outline_Files(double size_factor)
{
    const bool reference =
        Write_Outline_Region(Section_FE_File(Reference_Mesh_File).c_str(), Reference_Mesh_Size, 0) == Net_Written;
    const bool analysis = Write_Outline_Region(Section_FE_File(Analysis_Mesh_File).c_str(), size_factor,
                                               Mesh_Display_Requested()) == Net_Written;
    return reference && analysis;
}

struct LINE_NODE
{
    int id = 0;
    double y = 0.0, z = 0.0;
};

/// The model's index of the last node of that id, -1 when none has it.
int Find_Line_Node(const std::vector<LINE_NODE>& nodes, int id)
{
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        if (nodes[static_cast<std::size_t>(i)].id == id) {
            return i;
        }
    }
    return -1;
}

bool Read_Reals(std::FILE* file, double* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (std::fscanf(file, "%lf", &values[i]) != 1 || !std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

/// One "NEWLINES" record into line i of the model; adds the line's slenderness l/t to the sum.
int Read_Line_Record(std::FILE* file, const std::vector<LINE_NODE>& nodes, SHEET_LINE_MODEL* model, int i,
                     double* slenderness)
{
    int number = 0, id_a = 0, id_b = 0, unused_1 = 0, unused_2 = 0, unused_3 = 0, flag = 0;
    double t[3] = {};      // thickness at A, at B, the arc rise
    double r[4] = {};      // the four fillet radii
    double angles[2] = {}; // the end-cut angles, when the flag is set
    if (std::fscanf(file, "%d %d %d %d %d", &number, &id_a, &id_b, &unused_1, &unused_2) != 5 ||
        !Read_Reals(file, t, 3) || std::fscanf(file, "%d", &unused_3) != 1 || !Read_Reals(file, r, 4) ||
        std::fscanf(file, "%d", &flag) != 1) {
        return Line_Model_Bad_Line_Record;
    }
    if (flag != 0 && (!Read_Reals(file, angles, 2) || std::fscanf(file, "%d", &unused_3) != 1)) {
        return Line_Model_Bad_Line_Record;
    }
    const int a = Find_Line_Node(nodes, id_a);
    const int b = Find_Line_Node(nodes, id_b);
    if (a < 0 || b < 0) {
        return Line_Model_Unknown_Node;
    }
    Set_Sheet_Line(model, i, a, b, t[2], t[0], t[1], angles[0], angles[1], r[0], r[2], r[1], r[3]);
    const double mean_t = 0.5 * (t[0] + t[1]);
    if (mean_t > 0.0) {
        const auto& p = nodes[static_cast<std::size_t>(a)];
        const auto& q = nodes[static_cast<std::size_t>(b)];
        *slenderness += std::hypot(q.y - p.y, q.z - p.z) / mean_t;
    }
    return Section_FE_Done;
}

} // namespace

int Write_Outline_Region(const char* path, double size_factor, int display)
{
    using namespace outline;
    const int polygons = Get_Outline_Polygon_Count();
    if (polygons < 1) {
        return Net_Failed;
    }
    FILE_HANDLE file(std::fopen(path, "wb"));
    if (file == nullptr) {
        return Net_Failed;
    }
    int points = 0;
    for (int i = 0; i < polygons; ++i) {
        for (int n = 0; n <= Get_Outline_Loop_Count(i); ++n) {
            points += Get_Outline_Point_Count(i, n);
        }
    }
    std::fprintf(file.get(), "\nPOINTS %d\n", points);
    int number = 0;
    for (int i = 0; i < polygons; ++i) {
        for (int n = 0; n <= Get_Outline_Loop_Count(i); ++n) {
            for (int k = 0; k < Get_Outline_Point_Count(i, n); ++k) {
                double y = 0.0, z = 0.0, arc = 0.0;
                Get_Outline_Point(i, n, k, &y, &z, &arc);
                std::fprintf(file.get(), " %d %f %f\n", ++number, y, z);
            }
        }
    }
    // One line per loop edge from its point to the next; the arc value over the chord is the bulge.
    std::fprintf(file.get(), "\nLINES %d\n", points);
    int first = 0;
    std::vector<std::vector<int>> loop_lines;
    for (int i = 0; i < polygons; ++i) {
        for (int n = 0; n <= Get_Outline_Loop_Count(i); ++n) {
            const int m = Get_Outline_Point_Count(i, n);
            std::vector<int> lines;
            for (int k = 0; k < m; ++k) {
                double y1 = 0.0, z1 = 0.0, arc = 0.0, y2 = 0.0, z2 = 0.0, unused = 0.0;
                Get_Outline_Point(i, n, k, &y1, &z1, &arc);
                Get_Outline_Point(i, n, k + 1, &y2, &z2, &unused);
                const double chord = std::hypot(y2 - y1, z2 - z1);
                const int end = k + 1 < m ? first + k + 1 : first;
                std::fprintf(file.get(), " %d %d %d %f\n", first + k + 1, first + k, end,
                             arc != 0.0 && chord > 0.0 ? arc / chord : 0.0);
                lines.push_back(first + k);
            }
            loop_lines.push_back(std::move(lines));
            first += m;
        }
    }
    std::fprintf(file.get(), "\nAREAS %d\n", polygons);
    std::size_t loop = 0;
    for (int i = 0; i < polygons; ++i) {
        const int holes = Get_Outline_Loop_Count(i);
        std::fprintf(file.get(), " %d %d %d 0 0 0\n", i + 1, static_cast<int>(loop_lines[loop].size()), holes);
        for (int n = 0; n <= holes; ++n, ++loop) {
            if (n > 0) {
                std::fprintf(file.get(), " %d\n", static_cast<int>(loop_lines[loop].size()));
            }
            for (const int line : loop_lines[loop]) {
                std::fprintf(file.get(), " %d 0\n", line);
            }
        }
    }
    if (std::fclose(file.release()) != 0) {
        return Net_Failed;
    }
    return Generate_Net(path, size_factor, display);
}

int Write_Line_Model_Region(std::FILE* file)
{
    int line_count = 0, node_count = 0;
    Find_Keyword_in_File("LINES", file, &line_count);
    Find_Keyword_in_File("NODES", file, &node_count);
    if (line_count <= 0 || node_count <= 1) {
        return Line_Model_No_Lines;
    }
    // No table is sized by the counts before their records are read: a damaged count must not allocate.
    std::vector<LINE_NODE> nodes;
    for (int i = 0; i < node_count; ++i) {
        LINE_NODE node;
        if (std::fscanf(file, "%d %lf %lf", &node.id, &node.y, &node.z) != 3 || !std::isfinite(node.y) ||
            !std::isfinite(node.z)) {
            return Line_Model_No_Node_Table;
        }
        nodes.push_back(node);
    }
    if (Find_Keyword_in_File("NEWLINES", file, nullptr) == 0) {
        return Line_Model_Bad_Line_Record;
    }
    std::unique_ptr<SHEET_LINE_MODEL> model = New_Sheet_Line_Model(node_count, line_count);
    if (model == nullptr) {
        return Line_Model_Not_Made;
    }
    for (int i = 0; i < node_count; ++i) {
        Set_Sheet_Line_Node(model.get(), i, nodes[static_cast<std::size_t>(i)].y, nodes[static_cast<std::size_t>(i)].z);
    }
    double slenderness = 0.0;
    for (int i = 0; i < line_count; ++i) {
        if (const int status = Read_Line_Record(file, nodes, model.get(), i, &slenderness); status != Section_FE_Done) {
            return status;
        }
    }
    if (outline::Build_Outline_Polygons(model.get(), Outline_Mode) < 1) {
        outline::Free_Outline_Polygons();
        return Line_Model_No_Outline;
    }
    Read_Section_Values(file);
    Section_Values.y_s = 0.0; // the outlines and the stresses refer to the model's centroid
    Section_Values.z_s = 0.0;
    const bool meshed = Mesh_Outline_Files(Analysis_Mesh_Size(Line_Model_Mesh_Size(slenderness)));
    outline::Free_Outline_Polygons();
    return meshed ? Section_FE_Done : Line_Model_Mesh_Failed;
}

int Write_Profile_Region(std::FILE* file)
{
    if (Find_Keyword_in_File("PROFILNAME", file, nullptr) == 0) {
        return Profile_No_Name;
    }
    char name[Profile_Name_Size] = {};
    if (Read_Text_Line(name, sizeof name, file) == nullptr) {
        return Profile_No_Name;
    }
    const DATABASE_PROFILE* profile = Find_Database_Profile(Copy_Trimmed_to_Static(name));
    if (profile == nullptr) {
        return Profile_Not_in_Database;
    }
    std::unique_ptr<SHEET_LINE_MODEL> model = Build_Sheet_Line_Model_of_Profile(profile);
    if (model == nullptr) {
        return Profile_No_Line_Model;
    }
    if (outline::Build_Outline_Polygons(model.get(), Outline_Mode) < 1) {
        outline::Free_Outline_Polygons();
        return Profile_No_Outline;
    }
    const double alpha = std::atan(profile->values[Database_Tan_Alpha - 1]);
    Section_Values = SECTION_VALUES{0.0,
                                    0.0,
                                    profile->values[Database_I_1 - 1],
                                    profile->values[Database_I_2 - 1],
                                    std::sin(alpha),
                                    std::cos(alpha),
                                    1};
    const bool meshed = Mesh_Outline_Files(Analysis_Mesh_Size(Reference_Mesh_Size));
    outline::Free_Outline_Polygons();
    return meshed ? Section_FE_Done : Profile_Mesh_Failed;
}

} // namespace mesh
