#pragma once
// The polygon section model as a whole: it owns its elements in four arrays (in the order of
// adding), numbers them with one counter, and carries the reference frame, the material limits,
// the options of the strain-plane work, the validity flags of its derived data, the hull buffer
// and an optional block of caller bytes.

#include "sections/strain_plane/section_elements.h"

#include <vector>

struct HULL_BUFFER;

/// Flag word of a section.
enum SECTION_FLAG : int
{
    Section_Frame_Applied = 0x1,           ///< node frame coordinates follow the frame
    Section_Limits_Valid = 0x2,            ///< material limits valid
    Section_Segments_Valid = 0x4,          ///< stress-strain segments valid
    Section_Hull_Valid = 0x800,            ///< hull valid for the angle stored in it
    Section_Keep = 0x1000,                 ///< Free_XMASQUE_Section leaves the section alone
    Section_Has_Pre_Strain = 0x2000,       ///< some stress-strain line has a pre-strain
    Section_Pre_Strain_In_Ranges = 0x4000, ///< pre-strains enter the hull and the strain ranges
    Section_Hull_Mode = 0x8000,            ///< ultimate planes from the convex hull
    Section_Groups_Checked = 0x10000,      ///< group strain states examined
    Section_Has_Group_Strain = 0x20000,    ///< some group has an own strain state
};

/// The validity bits that a mask may force stale.
constexpr int Section_Stale_Mask =
    Section_Frame_Applied | Section_Limits_Valid | Section_Segments_Valid | Section_Groups_Checked;

/// Extreme limit strains of the section's materials (Calc_XMASQUE_Material_Limits).
struct MATERIAL_LIMITS
{
    double leading = 0.0;
    double compression_only_limit = 0.0;           ///< smallest -|epsu| of compression-only laws
    double compression_only_strength_strain = 0.0; ///< largest epsD of compression-only laws
    double two_sided_compression_limit = 0.0;      ///< smallest -|epsu| of two-sided laws
    double two_sided_tension_limit = 0.0;          ///< largest |epsu| of two-sided laws
    double further[4] = {};
};

struct XMASQUE_SECTION : XMASQUE_HEADER
{
    int largest_number = 0;
    std::vector<XMASQUE_NODE*> nodes;
    std::vector<XMASQUE_EDGE*> edges;
    std::vector<XMASQUE_STRESS_STRAIN_LINE*> lines;
    std::vector<XMASQUE_GROUP*> groups;
    XMASQUE_FRAME frame;
    XMASQUE_FRAME applied_frame;
    MATERIAL_LIMITS limits;
    STRAIN_PLANE_OPTIONS options;
    int flags = 0;
    int extra_size = 0;
    HULL_BUFFER* hull = nullptr;
    std::vector<unsigned char> user_data;
};

/// Flag word of new sections (nothing in the program changes it).
extern int Section_Flag_Default;

XMASQUE_SECTION* New_XMASQUE_Section(int id, int extra_size);
void Free_XMASQUE_Section(XMASQUE_SECTION* section);
void Free_XMASQUE_Section_Contents(XMASQUE_SECTION* section);
void* Get_XMASQUE_Section_User_Data(XMASQUE_SECTION* section);
int Set_XMASQUE_Hull_Mode(XMASQUE_SECTION* section, int on);

/// The section the task interface works on (strain_tasks.h), or null.
extern XMASQUE_SECTION* Current_XMASQUE_Section;

// Current section of the task interface.
int Set_Current_XMASQUE_Section(int, int, int, XMASQUE_SECTION* section, int mode, int replace);
int Clear_Current_XMASQUE_Section();
XMASQUE_SECTION* Get_Current_XMASQUE_Section();
/// 1 when task moments are about the centroid of the class-1 groups, 0 when about the origin.
int Get_Current_Section_Centroid_Switch();

// Containers: Add (numbers the element and appends it), Remove (hands it back), Count, Index of,
// Get, Find (first with that id) and Find by number.
int Add_XMASQUE_Node(XMASQUE_SECTION* section, XMASQUE_NODE* node);
XMASQUE_NODE* Remove_XMASQUE_Node(XMASQUE_SECTION* section, int index);
int Count_XMASQUE_Nodes(const XMASQUE_SECTION* section);
int Index_of_XMASQUE_Node(const XMASQUE_SECTION* section, const XMASQUE_NODE* node);
XMASQUE_NODE* Get_XMASQUE_Node(const XMASQUE_SECTION* section, int index);
XMASQUE_NODE* Find_XMASQUE_Node(const XMASQUE_SECTION* section, int id);
XMASQUE_NODE* Find_XMASQUE_Node_by_Number(const XMASQUE_SECTION* section, int number);

int Add_XMASQUE_Edge(XMASQUE_SECTION* section, XMASQUE_EDGE* edge);
XMASQUE_EDGE* Remove_XMASQUE_Edge(XMASQUE_SECTION* section, int index);
int Count_XMASQUE_Edges(const XMASQUE_SECTION* section);
int Index_of_XMASQUE_Edge(const XMASQUE_SECTION* section, const XMASQUE_EDGE* edge);
XMASQUE_EDGE* Get_XMASQUE_Edge(const XMASQUE_SECTION* section, int index);
XMASQUE_EDGE* Find_XMASQUE_Edge(const XMASQUE_SECTION* section, int id);
XMASQUE_EDGE* Find_XMASQUE_Edge_by_Number(const XMASQUE_SECTION* section, int number);

int Add_XMASQUE_Stress_Strain_Line(XMASQUE_SECTION* section, XMASQUE_STRESS_STRAIN_LINE* line);
XMASQUE_STRESS_STRAIN_LINE* Remove_XMASQUE_Stress_Strain_Line(XMASQUE_SECTION* section, int index);
int Count_XMASQUE_Stress_Strain_Lines(const XMASQUE_SECTION* section);
int Index_of_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* section, const XMASQUE_STRESS_STRAIN_LINE* line);
XMASQUE_STRESS_STRAIN_LINE* Get_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* section, int index);
XMASQUE_STRESS_STRAIN_LINE* Find_XMASQUE_Stress_Strain_Line(const XMASQUE_SECTION* section, int id);
XMASQUE_STRESS_STRAIN_LINE* Find_XMASQUE_Stress_Strain_Line_by_Number(const XMASQUE_SECTION* section, int number);

int Add_XMASQUE_Group(XMASQUE_SECTION* section, XMASQUE_GROUP* group);
XMASQUE_GROUP* Remove_XMASQUE_Group(XMASQUE_SECTION* section, int index);
int Count_XMASQUE_Groups(const XMASQUE_SECTION* section);
int Index_of_XMASQUE_Group(const XMASQUE_SECTION* section, const XMASQUE_GROUP* group);
XMASQUE_GROUP* Get_XMASQUE_Group(const XMASQUE_SECTION* section, int index);
XMASQUE_GROUP* Find_XMASQUE_Group(const XMASQUE_SECTION* section, int id);
XMASQUE_GROUP* Find_XMASQUE_Group_by_Number(const XMASQUE_SECTION* section, int number);
