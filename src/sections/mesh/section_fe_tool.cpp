// The section FE exchange: the dispatch by section kind, the section values, the start of the external tool and
// the conversion of its answer into the result file.

#include "sections/mesh/section_fe_exchange.h"

#include "base/file_copy.h"
#include "base/text_stream.h"
#include "host/system/environment.h"
#include "host/system/host_path.h"
#include "host/system/process.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mesh {

// One set for the whole program: Read_Section_Values fills it and Calc_Unit_Moment_Stresses reads
// it while the answer is converted, so it must belong to the section being analysed.
SECTION_VALUES Section_Values;
double Section_Mesh_Size = 0.0;

namespace {

// The values are the numbers that follow "OBJECT" in the exchange file, so they must not be
// renumbered.
enum SECTION_KIND : int
{
    Kind_Line_Model = 1,
    Kind_Polygons = 2,
    Kind_Library_Profile = 3,
};

constexpr double Max_Section_Mesh_Size = 9.0;
constexpr double Min_Analysis_Mesh_Size = 2.0;
constexpr double Max_Analysis_Mesh_Size = 6.0;
/// Section_Mesh_Size counts as set above this.
constexpr double Set_Mesh_Size_Threshold = 0.01;
/// The line model's size factor falls from 10 by 0.02 per unit of slenderness l/t of its lines.
constexpr double Line_Model_Base_Size = 10.0;
constexpr double Size_Loss_per_Slenderness = 0.02;
/// "VALUES" lines: at most 49 characters, the key in the first four, the value from the sixth; a line shorter
/// than five characters ends the block.
constexpr int Values_Line_Size = 50;
constexpr std::size_t Values_Key_Length = 4;
constexpr std::size_t Values_Value_Offset = 5;
constexpr std::size_t Values_Min_Line = 5;
constexpr int Section_Value_Keys = 5;
/// PARAMS and ELEMENTS records of the answer are lines of at most 98 characters.
constexpr int Answer_Line_Size = 100;
constexpr int Tool_Node_Values = 16;
// Appended directly to the value of EXEC; the leading backslash is the separator.
constexpr const char* Section_FE_Tool = "\\K7-EC3WZ\\WARPSV.EXE";

// Lets FILE_HANDLE close the file on every early return; unique_ptr does not call it for a null
// pointer.
struct FILE_CLOSER
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;

// Text behind the number is ignored, so "12.5 x" gives 12.5. On failure *value keeps what it held.
bool Read_Value(const char* text, double* value)
{
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

/// Copies a block of records line by line: header and count records; false when the block is cut short.
bool Copy_Block(std::FILE* in, std::FILE* out, const char* header, int count)
{
    // header serves as the printf format and must contain exactly one %d, for the count.
    std::fprintf(out, header, count);
    char line[Answer_Line_Size];
    for (int i = 0; i < count; ++i) {
        if (Read_Text_Line(line, sizeof line, in) == nullptr) {
            return false;
        }
        std::fprintf(out, "%s\n", line);
    }
    return true;
}

// Each output record has 23 numbers: the node number, y, z, the four stresses computed here and
// the tool's 16 values. A false return leaves a partial block in out, which the caller has to
// discard.
bool Convert_Nodes(std::FILE* in, std::FILE* out, int count)
{
    std::fprintf(out, "\nNODES %d\n", count);
    for (int i = 0; i < count; ++i) {
        int number = 0;
        double y = 0.0, z = 0.0;
        double values[Tool_Node_Values] = {};
        if (std::fscanf(in, "%d %lf %lf", &number, &y, &z) != 3) {
            return false;
        }
        for (double& v : values) {
            if (std::fscanf(in, "%lf", &v) != 1) {
                return false;
            }
        }
        double stresses[4] = {};
        Calc_Unit_Moment_Stresses(y, z, stresses);
        std::fprintf(out, " %d %f %f  ", number, y, z);
        for (const double s : stresses) {
            std::fprintf(out, " %.7g", s);
        }
        for (const double v : values) {
            std::fprintf(out, " %.7g", v);
        }
        std::fprintf(out, "\n");
    }
    return true;
}

/// The blocks of the answer into the result file; Section_FE_Done or Section_FE_Answer_Damaged.
int Convert_Answer(std::FILE* in, std::FILE* out)
{
    int count = -1;
    // PARAMS must be present, while a missing NODES or ELEMENTS block is passed over. A block that
    // is found but has an unreadable or negative count, or too few records, is damage.
    if (Find_Keyword_in_File("PARAMS", in, &count) == 0 || count < 0 || !Copy_Block(in, out, "PARAMS %d\n", count)) {
        return Section_FE_Answer_Damaged;
    }
    // Set back before each search, so that the previous block's count cannot pass for this one's.
    count = -1;
    if (Find_Keyword_in_File("NODES", in, &count) != 0 && (count < 0 || !Convert_Nodes(in, out, count))) {
        return Section_FE_Answer_Damaged;
    }
    count = -1;
    if (Find_Keyword_in_File("ELEMENTS", in, &count) != 0 &&
        (count < 0 || !Copy_Block(in, out, "\nELEMENTS %d\n", count))) {
        return Section_FE_Answer_Damaged;
    }
    return Section_FE_Done;
}

} // namespace

// A NaN or infinite wish becomes 0, which leaves the choice to the section; finite values are
// limited to 0 … 9.
void Set_Section_Mesh_Size(double x)
{
    Section_Mesh_Size = std::isfinite(x) ? std::clamp(x, 0.0, Max_Section_Mesh_Size) : 0.0;
}

// Without TEMP the files go to the current folder. Mesh, tool start and conversion must all take
// their paths from here to meet at the same files.
std::string Section_FE_File(const char* name)
{
    const char* folder = NVOGetEnv("TEMP");
    return Resolve_Host_Path(std::string(folder != nullptr ? folder : ".") + "\\" + name);
}

// The wish may be stored up to 9 but takes effect only within 2 … 6: 9 gives 6, and 1 gives 2.
// road_default is returned unchanged.
double Analysis_Mesh_Size(double road_default)
{
    if (Section_Mesh_Size > Set_Mesh_Size_Threshold) {
        return std::clamp(Section_Mesh_Size, Min_Analysis_Mesh_Size, Max_Analysis_Mesh_Size);
    }
    return road_default;
}

// A sum of 250 gives 10 - 5 = 5. Up to 200 the result stays at 6, from 400 on at 2.
double Line_Model_Mesh_Size(double slenderness_sum)
{
    return std::clamp(Line_Model_Base_Size - Size_Loss_per_Slenderness * slenderness_sum, Min_Analysis_Mesh_Size,
                      Max_Analysis_Mesh_Size);
}

void Read_Section_Values(std::FILE* file)
{
    SECTION_VALUES& s = Section_Values;
    // Cleared first, so that a file without "VALUES" does not leave an earlier section's values
    // marked as valid.
    s.valid = 0;
    double alpha = 0.0;
    if (Find_Keyword_in_File("VALUES", file, nullptr) == 0) {
        return;
    }
    int counted = 0;
    char line[Values_Line_Size];
    while (Read_Text_Line(line, sizeof line, file) != nullptr && std::strlen(line) >= Values_Min_Line) {
        const struct
        {
            const char* key;
            double* value;
        } keys[] = {{".EY_", &s.y_s}, {".EZ_", &s.z_s}, {".I11", &s.i_1}, {".I22", &s.i_2}, {".ALF", &alpha}};
        for (const auto& k : keys) {
            // In ".EY_ 12.5" the key fills positions 0 to 3 and the number starts at 5. The length
            // test skips a line that ends before a value could begin.
            if (std::strncmp(line, k.key, Values_Key_Length) == 0 && std::strlen(line) > Values_Value_Offset &&
                Read_Value(line + Values_Value_Offset, k.value)) {
                ++counted;
            }
        }
    }
    s.sin_alpha = std::sin(alpha);
    s.cos_alpha = std::cos(alpha);
    s.valid = counted == Section_Value_Keys ? 1 : 0;
}

void Calc_Unit_Moment_Stresses(double y, double z, double stresses[4])
{
    const SECTION_VALUES& s = Section_Values;
    // Besides missing values this catches second moments of 0 or less, by which the formulas below
    // divide.
    if (s.valid == 0 || !(s.i_1 > 0.0) || !(s.i_2 > 0.0)) {
        std::fill(stresses, stresses + 4, 0.0);
        return;
    }
    const double dy = y - s.y_s, dz = z - s.z_s;
    const double u = dy * s.cos_alpha + dz * s.sin_alpha;            // along principal axis 1
    const double v = -dy * s.sin_alpha + dz * s.cos_alpha;           // along principal axis 2
    // The first two stresses combine the principal-axis ones: [0] = cos·[2] - sin·[3] and [1] =
    // sin·[2] + cos·[3]. With alpha = 0, u = 4, v = 8, i_1 = 8 and i_2 = 2, both pairs are 1 and
    // -2.
    stresses[0] = u * s.sin_alpha / s.i_2 + v * s.cos_alpha / s.i_1; // unit moment about y
    stresses[1] = v * s.sin_alpha / s.i_1 - u * s.cos_alpha / s.i_2; // unit moment about z
    stresses[2] = v / s.i_1;
    stresses[3] = -u / s.i_2;
}

// Replaces characters without looking for a dot, so the extension must have three letters: "A.XPR"
// becomes "A.res".
std::string Section_FE_Result_Path(const char* exchange_path)
{
    std::string path = exchange_path != nullptr ? exchange_path : "";
    if (path.size() < 3) {
        return {};
    }
    return path.replace(path.size() - 3, 3, "res");
}

long Start_Section_FE_Tool()
{
    const char* exec = NVOGetEnv("EXEC");
    if (exec == nullptr) {
        return SPAWN_FAILED;
    }
    const std::string tool = std::string(exec) + Section_FE_Tool;
    const std::string net = Section_FE_File(Analysis_Mesh_File);
    // By convention the first argument is the program itself, and the null pointer ends the list.
    // The strings tool and net must live until the call returns.
    const char* const arguments[] = {tool.c_str(), net.c_str(), nullptr};
    // Writes out buffered text first, so that it appears before anything the tool prints.
    std::fflush(stdout);
    return static_cast<long>(NVOSpawnv(SPAWN_WAIT, tool.c_str(), arguments));
}

// The answer is written to a separate file that takes the result's name only once it is complete,
// so a damaged answer does not replace an existing result.
int Convert_Section_FE_Results(const char* exchange_path)
{
    const std::string ref = Section_FE_File(Reference_Mesh_File);
    FILE_HANDLE in(std::fopen(ref.c_str(), "rb"));
    if (in == nullptr) {
        return Section_FE_No_Answer_File;
    }
    const std::string result = Section_FE_Result_Path(exchange_path);
    const std::string written = result.empty() ? std::string() : Create_File_Beside(result.c_str());
    FILE_HANDLE out(written.empty() ? nullptr : std::fopen(written.c_str(), "wb"));
    if (out == nullptr) {
        if (!written.empty()) {
            std::remove(written.c_str());
        }
        return Section_FE_Result_Not_Created;
    }
    int status = Convert_Answer(in.get(), out.get());
    // Closed here because Windows does not delete a file opened this way while it is still open,
    // and ref is removed below.
    in.reset();
    // A full disk may show only when the buffer is written out, so both flush and close are
    // checked before the file may become the result.
    const bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
    // release() gives up ownership, so that FILE_CLOSER does not close the file a second time.
    const bool closed = std::fclose(out.release()) == 0;
    if (status == Section_FE_Done &&
        (!flushed || !closed || Replace_File_by_Written(written.c_str(), result.c_str()) == 0)) {
        status = Section_FE_Result_Not_Created;
    }
    if (status != Section_FE_Done) {
        std::remove(written.c_str());
    }
    std::remove(ref.c_str());
    std::remove(Section_FE_File(Analysis_Mesh_File).c_str());
    return status;
}

int Run_Section_FE_Analysis(const char* exchange_path)
{
    FILE_HANDLE file(exchange_path != nullptr ? std::fopen(exchange_path, "rb") : nullptr);
    if (file == nullptr) {
        return Section_FE_No_Exchange_File;
    }
    int kind = 0;
    if (Find_Keyword_in_File("OBJECT", file.get(), nullptr) == 0 || std::fscanf(file.get(), "%d", &kind) != 1) {
        return Section_FE_No_Object_Kind;
    }
    // This preset is also the answer for a kind outside 1 to 3, which reaches the default branch.
    int status = Section_FE_No_Object_Kind;
    switch (kind) {
    case Kind_Line_Model:
        status = Write_Line_Model_Region(file.get());
        break;
    case Kind_Polygons:
        status = Write_Polygon_Region(file.get());
        break;
    case Kind_Library_Profile:
        status = Write_Profile_Region(file.get());
        break;
    default:
        break;
    }
    // The exchange file is closed before the tool runs; from here on only its path is used.
    file.reset();
    if (status != Section_FE_Done) {
        return status;
    }
    const long tool = Start_Section_FE_Tool();
    // SPAWN_FAILED and any exit code other than 0 end here, before the conversion, so the result
    // file stays untouched.
    if (tool != 0) {
        return Section_FE_Tool_Failed;
    }
    return Convert_Section_FE_Results(exchange_path);
}

} // namespace mesh
