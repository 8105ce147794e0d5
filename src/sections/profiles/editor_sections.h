#pragma once
// Sections exchanged with the cross-section editor. Each EDITOR_SECTION keeps the whole exchange file as its text;
// consumers scan the blocks they need ("OBJECT", "NODES", "LINES", "NEWLINES", "POLYS", "NEWPOLYS", "FEMVALUES",
// "PICTURE", "VALUES"; cm units). Editor_Sections lists every section of the run; a section's number is its
// position from 1, and the editor input and conversion files refer to sections by it.
//
// Holders (profiles, section descriptors) keep a std::shared_ptr: every holder counts, and a section is purged only
// when no holder outside the list is left.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int Editor_Section_Name_Length = 24;
inline constexpr const char* Default_Exchange_File_Name = "XPRT.TMP";

/// Kinds of a section: the first number of its OBJECT block.
enum EDITOR_SECTION_KIND : int
{
    EDITOR_SECTION_EMPTY = 0, ///< the file was missing or unreadable
    EDITOR_SECTION_THIN_WALLED = 1,
    EDITOR_SECTION_THICK_WALLED = 2,
};

struct EDITOR_SECTION
{
    int kind = EDITOR_SECTION_EMPTY;
    int used = 0;                                   ///< 1 when a check of the current calculation used it
    char name[Editor_Section_Name_Length + 1] = {}; ///< blank-padded
    std::string text;                               ///< the exchange file as read; empty when there is none
};

using EDITOR_SECTION_PTR = std::shared_ptr<EDITOR_SECTION>;

/// The sections of the run in their numbered order.
extern std::vector<EDITOR_SECTION_PTR> Editor_Sections;

/// The exchange file's path, whole (paths may be long and hold blanks); until set, prefix + "_NN_XPRT.TMP" beside
/// the position, so that positions of one folder never share it.
void Set_Exchange_File_Path(const std::string& path);
const std::string& Get_Exchange_File_Path();

EDITOR_SECTION_PTR New_Editor_Section();
/// Removes the section from the list; holders keep their copy alive.
void Delete_Editor_Section(const EDITOR_SECTION_PTR& section);
/// A new listed section with the same kind, name and text.
EDITOR_SECTION_PTR Copy_Editor_Section(const EDITOR_SECTION_PTR& section);
/// Holders of a listed section besides the list itself (every std::shared_ptr to it); 0 when it is not listed.
long Count_Editor_Section_Holders(const EDITOR_SECTION* section);
/// Removes every listed section that no holder keeps.
void Purge_Unreferenced_Editor_Sections();
/// 0 when kind, name and text are equal, else 1.
int Compare_Editor_Sections(const EDITOR_SECTION* a, const EDITOR_SECTION* b);
int Count_Editor_Sections();
/// The section numbered i (from 1), null for 0 or beyond the end.
EDITOR_SECTION_PTR Get_Editor_Section_by_Index(int i);
/// The number of the section from 1, 0 when it is not listed.
int Get_Editor_Section_Index(const EDITOR_SECTION* section);
void Clear_Editor_Section_Used_Flags();
void Mark_Editor_Section_Used(EDITOR_SECTION* section);

/// Fills the section from the exchange file at path: the OBJECT block's three numbers and its quoted name of 24
/// characters, then the whole file as text. Anything missing, or a kind that is neither thin- nor thick-walled, leaves
/// the section empty (kind 0, no name, no text).
void Read_Exchange_Object(EDITOR_SECTION* section, const std::string& path);

/// Searches the text for the first line (after a line feed) that begins with the keyword; with count, reads one
/// integer from the rest of that line. The read position then stands at the following line. 1 found, else 0.
int Find_Editor_Section_Block(const EDITOR_SECTION* section, const char* keyword, int* count);
/// The line at the read position (without its line feed), advancing past it; false at the end of the text.
bool Next_Editor_Section_Line(std::string* line);
/// The value of the four-character key in the VALUES block; 1 when read.
int Get_Editor_Section_Value(const EDITOR_SECTION* section, const char* key, double* value);

/// A plate line of an exchange file: lengths cm, angles degrees.
struct EXCHANGE_LINE
{
    int id = 0, node_a = 0, node_b = 0, type = 0; ///< type 0: a sheet line
    double t_a = 0.0, t_b = 0.0, sagitta = 0.0, angle_1 = 0.0, angle_2 = 0.0;
    double r1 = 0.0, r2 = 0.0, r3 = 0.0, r4 = 0.0;
};

struct EXCHANGE_NODE
{
    int id = 0;
    double y = 0.0, z = 0.0; ///< cm
};

/// What Write_Exchange_File turns into a file.
struct EXCHANGE_SOURCE
{
    std::string name;      ///< empty: "QImport"
    int object_number = 0; ///< 0 or less: 1001
    std::vector<EXCHANGE_NODE> nodes;
    std::vector<EXCHANGE_LINE> lines;
    bool with_values = false;
    int value_count = 0; ///< written as given; at most 10 values follow
    double values[10] = {};
    /// St. Venant torsion constant the section takes instead of its lines' own (cm⁴), written as the FEMVALUES
    /// block; 0 or less: none, the analysis computes it.
    double given_I_T = 0.0;
};

/// Writes the exchange file at path (OBJECT, NODES, LINES, NEWLINES and the extra values) and appends the section
/// read back from it; null without nodes or lines or when a write fails.
EDITOR_SECTION_PTR Write_Exchange_File(const EXCHANGE_SOURCE& source, const std::string& path);
/// As Write_Exchange_File with OBJECT, the name, NODES and LINES only (one thickness a line).
EDITOR_SECTION_PTR Write_Simple_Exchange_File(const EXCHANGE_SOURCE& source, const std::string& path);

/// The kind (EDITOR_SECTION_EMPTY for null) and the 24-character name (null for null).
int Get_Editor_Section_Kind(const EDITOR_SECTION* section);
const char* Get_Editor_Section_Name(const EDITOR_SECTION* section);
/// Stores the name (24 characters, blank-padded) and writes it between the quote marks of the OBJECT block of the
/// text, cut or padded to their width. 1 when the text was changed; 0 without an OBJECT block or marks on one line.
int Set_Editor_Section_Name(EDITOR_SECTION* section, const char* name);
