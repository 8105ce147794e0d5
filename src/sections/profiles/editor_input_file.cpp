// The editor input file: per listed section "#Q%06d", kind and extension flag, the quoted name, then the nodes and
// plate lines (thin-walled) or the polygons (thick-walled) as list-directed records ending in " /".

#include "base/base_path.h"
#include "host/sheets/message_box.h"
#include "host/system/environment.h"
#include "host/system/process.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>

#include <unistd.h>

namespace {

char Editor_Input_File_Name[Editor_Setting_Length + 1] = "PRYM.EIN";
char Editor_Caller_Name[Editor_Setting_Length + 1] = "K7-MUNT";

int Editor_Link_Enabled = 0;
int Editor_Installed_Cache = -1; ///< -1 not yet tested

constexpr const char* Editor_Folder = "K7-PRYM";
constexpr const char* Editor_Program = "P.EXE";
/// The editor's companion model program; only its presence is tested.
constexpr const char* Editor_Model_Program = "PRYMMOD.EXE";
constexpr double Radians_per_Degree = std::numbers::pi / 180.0;
constexpr int Most_Polygon_Number = 10000;

/// The FEMVALUES flag words: which of the given values follow (torsion, warping, shear-centre group).
enum FEM_VALUE_FLAG : int
{
    Fem_None = 0,
    Fem_Torsion = 4,
    Fem_Torsion_Warping = 12,
    Fem_All = 44,
};

const char* Store_Setting(char* setting, const char* value)
{
    if (value == nullptr) {
        return nullptr;
    }
    std::snprintf(setting, Editor_Setting_Length + 1, "%s", value);
    return setting;
}

__attribute__((format(printf, 2, 3))) bool Put(std::FILE* file, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const bool written = std::vfprintf(file, format, values) >= 0;
    va_end(values);
    return written;
}

/// The next entry line of the block being read; an entry missing from a short block reads as zeros, so that the
/// count written stays the count announced and the builder refuses the section (no node has id 0).
std::string Next_Entry()
{
    std::string line;
    return Next_Editor_Section_Line(&line) ? line : std::string("0");
}

/// A block of the thin-walled part: written, missing (its " -1" line ends the section) or a failed write.
enum BLOCK_WRITE : int
{
    Block_Written,
    Block_Missing,
    Block_Failed,
};

BLOCK_WRITE Missing_Block(std::FILE* file)
{
    return Put(file, " -1\n") ? Block_Missing : Block_Failed;
}

BLOCK_WRITE Write_Nodes(std::FILE* file, const EDITOR_SECTION* section)
{
    int count = 0;
    if (Find_Editor_Section_Block(section, "NODES", &count) == 0) {
        return Missing_Block(file);
    }
    count = std::max(count, 0);
    if (!Put(file, " %d /\n", count)) {
        return Block_Failed;
    }
    for (int i = 0; i < count; ++i) {
        int id = 0;
        double y = 0, z = 0;
        std::sscanf(Next_Entry().c_str(), "%d%lf%lf", &id, &y, &z);
        if (!Put(file, " %d %f %f /\n", id, y, z)) {
            return Block_Failed;
        }
    }
    return Block_Written;
}

BLOCK_WRITE Write_Lines(std::FILE* file, const EDITOR_SECTION* section, int* count)
{
    *count = 0;
    if (Find_Editor_Section_Block(section, "LINES", count) == 0) {
        return Missing_Block(file);
    }
    *count = std::max(*count, 0);
    if (!Put(file, " %d /\n", *count)) {
        return Block_Failed;
    }
    for (int i = 0; i < *count; ++i) {
        int id = 0, a = 0, b = 0;
        double t = 0;
        std::sscanf(Next_Entry().c_str(), "%d%d%d%lf", &id, &a, &b, &t);
        if (!Put(file, " %d %d %d %f /\n", id, a, b, t)) {
            return Block_Failed;
        }
    }
    return Block_Written;
}

/// The NEWLINES entries of the LINES count, angles in radians.
bool Write_New_Lines(std::FILE* file, const EDITOR_SECTION* section, int count)
{
    if (Find_Editor_Section_Block(section, "NEWLINES", nullptr) == 0) {
        return Put(file, " -1\n");
    }
    if (!Put(file, " %d /\n", count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int id = 0, a = 0, b = 0, type = 0;
        double t_a = 0, t_b = 0, sagitta = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, angle_1 = 0, angle_2 = 0;
        std::sscanf(Next_Entry().c_str(), "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &b, &t_a, &t_b,
                    &sagitta, &type, &r1, &r2, &r3, &r4, &angle_1, &angle_2);
        if (!Put(file, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", type, id, a, b, t_a, t_b, sagitta, r1, r2, r3, r4,
                 angle_1 * Radians_per_Degree, angle_2 * Radians_per_Degree)) {
            return false;
        }
    }
    return true;
}

/// The given torsion, warping and shear-centre values of the FEMVALUES line as a flag word and eight values.
bool Write_Fem_Values(std::FILE* file, const EDITOR_SECTION* section)
{
    double x[10] = {}, out[8] = {};
    int flag = Fem_None;
    std::string line;
    if (Find_Editor_Section_Block(section, "FEMVALUES", nullptr) != 0 && Next_Editor_Section_Line(&line)) {
        int n = 0;
        const int read = std::sscanf(line.c_str(), "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &n, &x[0], &x[1], &x[2], &x[3],
                                     &x[4], &x[5], &x[6], &x[7], &x[8], &x[9]);
        if (n >= 10 && read == 11) {
            flag = Fem_All;
            const double all[8] = {x[0], x[1], x[4], x[5], x[6], x[7], x[8], x[9]};
            std::copy(all, all + 8, out);
        } else if (n >= 2 && read >= 3) {
            flag = Fem_Torsion_Warping;
            out[0] = x[0], out[1] = x[1];
        } else if (n >= 1 && read >= 2) {
            flag = Fem_Torsion;
            out[0] = x[0];
        }
    }
    return Put(file, " %d %f %f %f %f %f %f %f %f /\n", flag, out[0], out[1], out[2], out[3], out[4], out[5], out[6],
               out[7]);
}

bool Write_Thin_Walled(std::FILE* file, const EDITOR_SECTION* section, bool extended)
{
    int count = 0;
    BLOCK_WRITE written = Write_Nodes(file, section);
    if (written == Block_Written) {
        written = Write_Lines(file, section, &count);
    }
    if (written != Block_Written) {
        return written == Block_Missing;
    }
    return !extended || (Write_New_Lines(file, section, count) && Write_Fem_Values(file, section));
}

bool Write_Thick_Walled(std::FILE* file, const EDITOR_SECTION* section)
{
    int highest = -1;
    if (Find_Editor_Section_Block(section, "POLYS", &highest) == 0) {
        return Put(file, " -1\n");
    }
    highest = std::min(highest, Most_Polygon_Number);
    if (!Put(file, " %d /\n", highest)) {
        return false;
    }
    for (int polygon = 0; polygon <= highest; ++polygon) {
        int points = 0;
        std::sscanf(Next_Entry().c_str(), "%d", &points);
        points = std::max(points, 0);
        if (!Put(file, " %d /\n", points)) {
            return false;
        }
        for (int i = 0; i < points; ++i) {
            int id = 0;
            double y = 0, z = 0, arc = 0;
            std::sscanf(Next_Entry().c_str(), "%d%lf%lf%lf", &id, &y, &z, &arc);
            if (!Put(file, " %d %f %f %f /\n", id, y, z, arc)) {
                return false;
            }
        }
    }
    return true;
}

/// The prefix of this process when there is no position; built once and never destroyed, so that the exit handler
/// can still read it.
const std::string* Process_Prefix = nullptr;

/// The files that the editor functions may have left under the prefix of this process: every file of the
/// temporary folder whose name begins with it. Reads no other static, since it runs while the program ends.
void Remove_Process_Files()
{
    if (Process_Prefix == nullptr) {
        return;
    }
    const std::filesystem::path prefix(*Process_Prefix);
    const std::string stem = prefix.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), error)) {
        if (entry.path().filename().string().rfind(stem, 0) == 0) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::string Editor_Folder_Path()
{
    const char* exec = NVOGetEnv("EXEC");
    return exec == nullptr ? std::string() : std::string(exec) + "/" + Editor_Folder + "/";
}

} // namespace

const char* Set_Editor_Input_File_Name(const char* name)
{
    return Store_Setting(Editor_Input_File_Name, name);
}

const char* Set_Editor_Caller_Name(const char* name)
{
    return Store_Setting(Editor_Caller_Name, name);
}

const char* Get_Editor_Input_File_Name()
{
    return Editor_Input_File_Name;
}

const char* Get_Editor_Caller_Name()
{
    return Editor_Caller_Name;
}

void Enable_Editor_Link()
{
    Editor_Link_Enabled = 1;
    VIRE_Extended_Mode = 1;
}

int Is_Section_Editor_Installed()
{
    const std::string folder = Editor_Folder_Path();
    if (folder.empty()) {
        return 0;
    }
    return !Find_Host_Program(folder + Editor_Program).empty() &&
                   !Find_Host_Program(folder + Editor_Model_Program).empty()
               ? 1
               : 0;
}

int Is_Editor_Link_Active()
{
    if (Editor_Link_Enabled == 0) {
        return 0;
    }
    if (Editor_Installed_Cache < 0) {
        Editor_Installed_Cache = Is_Section_Editor_Installed();
    }
    return Editor_Installed_Cache;
}

std::FILE* Open_Editor_Input_File(const char* mode)
{
    return std::fopen(Get_Editor_Input_File_Path().c_str(), mode);
}

bool Write_Editor_Input_Blocks(std::FILE* file, bool extended)
{
    int number = 0;
    for (const EDITOR_SECTION_PTR& section : Editor_Sections) {
        ++number;
        if (!Put(file, "\n#Q%06d\n %d %d /\n '%s' /\n", number, section->kind, extended ? 1 : 0, section->name)) {
            return false;
        }
        const bool written = section->kind == EDITOR_SECTION_THIN_WALLED
                                 ? Write_Thin_Walled(file, section.get(), extended)
                             : section->kind == EDITOR_SECTION_THICK_WALLED ? Write_Thick_Walled(file, section.get())
                                                                            : true;
        if (!written) {
            return false;
        }
    }
    return true;
}

int Write_Editor_Input_File()
{
    // Sections are found in the file by their number, which a new list may give to another section.
    Invalidate_Section_Cache();
    std::FILE* file = Open_Editor_Input_File("w");
    if (file == nullptr) {
        Init_Message();
        Fill_Message("Dateieröffnungsfehler:");
        Fill_Message("");
        Fill_Message("Die Querschnittsdatei kann");
        Fill_Message("nicht erzeugt werden!");
        Draw_Message();
        return 1;
    }
    // The line data with thicknesses at both ends, fillet radii and arcs describe the section that the checks
    // build, with or without the editor installed.
    const bool written = Write_Editor_Input_Blocks(file, true);
    return std::fclose(file) == 0 && written ? 0 : 1;
}

std::string Get_Editor_File_Prefix()
{
    std::string prefix = Get_Base_Path();
    if (!prefix.empty()) {
        return prefix;
    }
    // No position (tests, tools): a prefix of this process in the temporary folder, never the working folder that
    // other processes share; its files go when the process ends.
    if (Process_Prefix == nullptr) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        Process_Prefix = new std::string((error ? std::filesystem::path(".") : folder).string() + "/sp_editor_" +
                                         std::to_string(::getpid()));
        std::atexit(Remove_Process_Files);
    }
    return *Process_Prefix;
}

std::string Get_Editor_Input_File_Path()
{
    return Get_Editor_File_Prefix() + Editor_Input_File_Name;
}

std::string Get_Position_File_Suffix()
{
    // Start-up names the editor input file "_NN.PYN" after the position's file number.
    const std::string input = Editor_Input_File_Name;
    const std::size_t dot = input.rfind('.');
    return input.starts_with("_") && dot != std::string::npos ? input.substr(0, dot) : std::string();
}

void Remove_Editor_Working_Files()
{
    std::remove(Get_Editor_Input_File_Path().c_str());
    const std::string conversion = Get_Conversion_File_Path(-1);
    std::remove(conversion.c_str());
}
