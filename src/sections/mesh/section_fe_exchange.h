#pragma once
// The torsion and warping analysis of an arbitrary section by the external section FE tool: the section exchange
// file (".XPR") is turned into a region, meshed twice, handed to the tool, and the tool's answer converted into
// the result file beside the exchange file.
//
// Three kinds of section, by the exchange file's "OBJECT" entry: a thin-walled line model (plate lines between
// nodes), polygons (outer contours and holes, with arcs), and a library profile by its database name. The files
// of the tool lie in the folder TEMP: "Profil.net" (the analysis mesh) and "Profil.ref" (the same region meshed
// with the size factor 2, and after the tool's run its answer). The tool is EXEC "\K7-EC3WZ\WARPSV.EXE", started
// with the full path of "Profil.net" and waited for.
//
// The answer in "Profil.ref": a "PARAMS" block, a "NODES" block and an "ELEMENTS" block, each a line with the
// keyword and the record count followed by the records; a node record is its number, y, z and 16 values. The
// result file is the exchange file's path with "res" for its last three characters: the PARAMS and ELEMENTS
// records copied, and per node its number, y, z, four normal stresses for unit moments and the tool's 16 values.

#include <cstdio>
#include <string>

namespace mesh {

/// Result codes of Run_Section_FE_Analysis.
enum SECTION_FE_RESULT : int
{
    Section_FE_Done = 0,
    Section_FE_No_Exchange_File = 1,
    Section_FE_No_Object_Kind = 2, ///< no "OBJECT", no number after it, or a kind other than 1, 2, 3
    Line_Model_No_Lines = 10,      ///< line count not above 0 or node count not above 1
    Line_Model_Not_Made = 11,
    Line_Model_No_Node_Table = 12,
    Line_Model_Unknown_Node = 13,
    Line_Model_No_Outline = 14,
    Line_Model_Mesh_Failed = 15,
    Line_Model_Bad_Line_Record = 16,
    Polygons_Missing = 20,
    Polygons_File_Not_Created = 21,
    Polygons_Mesh_Failed = 22,
    Polygons_Bad_Record = 23, ///< a point count below 0, a record cut short, an arc without chord
    Profile_No_Name = 30,
    Profile_Not_in_Database = 31,
    Profile_No_Line_Model = 32,
    Profile_No_Outline = 33,
    Profile_Mesh_Failed = 34,
    Section_FE_No_Answer_File = 40, ///< "Profil.ref" cannot be opened
    Section_FE_Result_Not_Created = 41,
    Section_FE_Tool_Failed = 42,    ///< the tool is missing, cannot be started or reports a failure
    Section_FE_Answer_Damaged = 43, ///< no "PARAMS" block (the file is still the mesh), or a block cut short
};

/// The elastic section values that the stresses of the result file need, read from the exchange file's "VALUES"
/// block or the profile database.
struct SECTION_VALUES
{
    double y_s = 0.0, z_s = 0.0; ///< centroid
    double i_1 = 0.0, i_2 = 0.0; ///< principal second moments
    double sin_alpha = 0.0, cos_alpha = 1.0;
    int valid = 0; ///< 1 when all five values were read
};
extern SECTION_VALUES Section_Values;

/// The size factor wished for the analysis mesh, 0 … 9; 0 (the default) lets the section choose.
extern double Section_Mesh_Size;
void Set_Section_Mesh_Size(double x);

/// The folder and the two files of the tool.
std::string Section_FE_File(const char* name);
inline constexpr const char* Analysis_Mesh_File = "Profil.net";
inline constexpr const char* Reference_Mesh_File = "Profil.ref";
/// The size factor of the reference mesh.
constexpr double Reference_Mesh_Size = 2.0;

/// Exports, meshes, runs the tool and converts its answer (SECTION_FE_RESULT).
int Run_Section_FE_Analysis(const char* exchange_path);

/// The three roads: each writes its region into both files and meshes them (SECTION_FE_RESULT).
int Write_Line_Model_Region(std::FILE* file);
int Write_Polygon_Region(std::FILE* file);
int Write_Profile_Region(std::FILE* file);

/// Reads the "VALUES" block: keys ".EY_", ".EZ_", ".I11", ".I22", ".ALF" (α in radians) in the first four
/// characters of a line, the value from the sixth. Valid when five keys were counted.
void Read_Section_Values(std::FILE* file);
/// The analysis mesh's size factor: Section_Mesh_Size when set (limited to 2 … 6), else the road's own.
double Analysis_Mesh_Size(double road_default);
/// The line model's own: 10 − 0.02·Σ(l/t) over its lines, limited to 2 … 6.
double Line_Model_Mesh_Size(double slenderness_sum);

/// Writes the outline polygons of the current set (sections/profiles/outline_polygons.h) as a region file and
/// meshes it: the result of Generate_Net; 0 without polygons or when the file cannot be written.
int Write_Outline_Region(const char* path, double size_factor, int display);

/// Starts the tool and waits for it: its exit code, or SPAWN_FAILED when it cannot be started.
long Start_Section_FE_Tool();
/// Converts the answer in "Profil.ref" into the result file beside the exchange file and removes both of the
/// tool's files (SECTION_FE_RESULT).
int Convert_Section_FE_Results(const char* exchange_path);
/// The result file's path: the last three characters replaced by "res"; empty for a shorter path.
std::string Section_FE_Result_Path(const char* exchange_path);
/// The four normal stresses at (y, z) for unit moments about y, z and the principal axes 1 and 2; zeros without
/// valid section values.
void Calc_Unit_Moment_Stresses(double y, double z, double stresses[4]);

} // namespace mesh
