#pragma once
// Elements of a polygon section model: nodes, edges (straight or arc), stress-strain lines (a
// material law with its compiled pieces) and groups (material regions bound to one line). Each
// begins with the common header. Elements are created free-standing and handed to a section
// (section.h), which numbers and owns them.
//
// Every operation accepts null arguments and then returns 0 or null without side effects.

#include "sections/strain_plane/strain_plane_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Kind descriptor of an element: long name, one-letter short name, kind number.
struct XMASQUE_KIND
{
    const char* long_name;
    const char* short_name;
    int number;
};

enum XMASQUE_KIND_NUMBER : int
{
    Kind_Stress_Strain_Line = 0,
    Kind_Node = 1,
    Kind_Edge = 2,
    Kind_Group = 3,
    Kind_Section = 4,
};

/// The kind descriptor of a kind number (0 to 4), or null.
const XMASQUE_KIND* Get_XMASQUE_Kind_Descriptor(int kind_number);

/// First member of every element and of the section.
struct XMASQUE_HEADER
{
    const XMASQUE_KIND* kind = nullptr;
    int id = 0;        ///< the caller's identifier, any value
    int number = 0;    ///< internal number, unique within a section; 0 = none yet
    int use_count = 0; ///< references from other elements (bookkeeping only)
};

struct XMASQUE_NODE : XMASQUE_HEADER
{
    double y = 0.0;
    double z = 0.0;
    double frame_y = 0.0; ///< position in the section's reference frame
    double frame_z = 0.0;
};

enum EDGE_TYPE : int
{
    Edge_Straight = 0,
    Edge_Arc = 1,
};

struct XMASQUE_EDGE : XMASQUE_HEADER
{
    int type = Edge_Straight;
    XMASQUE_NODE* start = nullptr;
    XMASQUE_NODE* end = nullptr;
    double sagitta = 0.0; ///< rise of the arc over its chord; 0 for a straight edge
};

/// At most this many pieces in a compiled law.
constexpr int Max_Law_Segments = 10;

/// The part of a stress-strain line that the integration reads.
struct COMPILED_LAW
{
    STRAIN_PLANE work_plane;       ///< scratch: the composed plane of the group being integrated
    STRAIN_PLANE pre_strain_plane; ///< polar: (entry 9, epsV, entry 8, 0)
    int segment_count = 0;
    std::array<STRESS_STRAIN_SEGMENT, Max_Law_Segments> segments{};
};

/// Law types of the type word (bits 0 to 13).
enum LAW_TYPE : int
{
    Law_Compression_Only = 1,
    Law_Two_Sided = 2,
};
constexpr int Law_Type_Mask = 0x3fff;
constexpr int Law_Builtin_Flag = 0x8000;
constexpr int Law_Curve_Shift = 24;

struct XMASQUE_STRESS_STRAIN_LINE : XMASQUE_HEADER
{
    int type_word = 0; ///< law type, built-in flag, curve function ("fkt") in bits 24 to 31
    std::optional<std::string> name;
    MATERIAL_LAW law;
    XMASQUE_STRESS_STRAIN_LINE* reference = nullptr;
    double reference_value = -1.0;
    int reference_number = 0;
    COMPILED_LAW compiled;
};

int Get_Law_Type(const XMASQUE_STRESS_STRAIN_LINE& line);
int Get_Law_Curve_Function(const XMASQUE_STRESS_STRAIN_LINE& line);
/// Compression-only by the type word: type 1, or a type other than 2 with a negative epsu.
bool Is_Compression_Only_Law(const XMASQUE_STRESS_STRAIN_LINE& line);

enum GROUP_TYPE : int
{
    Group_Points = 0,
    Group_Edges = 1,
    Group_Circle = 2,
    Group_Lines = 3,
};

/// Item of a point group (node, area "Flaeche") or a line group (edge, thickness "Dicke").
struct XMASQUE_GROUP_ITEM
{
    XMASQUE_HEADER* element = nullptr;
    double value = 0.0;
};

/// Class switch and weight of a group.
struct GROUP_VALUES
{
    int class_switch = 0; ///< not 0: the caller's class-2 factor applies to the group
    double weight = 1.0;  ///< multiplies the group's stresses
};

struct XMASQUE_GROUP : XMASQUE_HEADER
{
    int type = Group_Points;
    XMASQUE_STRESS_STRAIN_LINE* line = nullptr;
    std::vector<std::unique_ptr<XMASQUE_GROUP_ITEM>> items; ///< point and line groups
    std::vector<XMASQUE_EDGE*> edges;                       ///< edge groups
    XMASQUE_NODE* centre = nullptr;                         ///< circle groups
    double radius = 0.0;
    GROUP_VALUES values;
    GROUP_STRAIN_PLANE own_strain;
};

// Header operations.
void Init_XMASQUE_Header(XMASQUE_HEADER* object, const XMASQUE_KIND* kind, int id, int use_count);
void Copy_XMASQUE_Header(XMASQUE_HEADER* object, const XMASQUE_HEADER* header);
void Set_XMASQUE_Number(XMASQUE_HEADER* object, int number);
int Get_XMASQUE_Number(const XMASQUE_HEADER* object);
int Get_XMASQUE_Id(const XMASQUE_HEADER* object);
int Get_XMASQUE_Use_Count(const XMASQUE_HEADER* object);
const XMASQUE_KIND* Get_XMASQUE_Kind(const XMASQUE_HEADER* object);
void Use_XMASQUE_Object(XMASQUE_HEADER* object);
void Release_XMASQUE_Object(XMASQUE_HEADER* object);
int Is_Same_XMASQUE_Object(const XMASQUE_HEADER* element, const void* key);
int Has_XMASQUE_Id(const XMASQUE_HEADER* element, const int* key);
int Has_XMASQUE_Number(const XMASQUE_HEADER* element, const int* key);

// Nodes.
XMASQUE_NODE* New_XMASQUE_Node(int id, double y, double z);
void Free_XMASQUE_Node(XMASQUE_NODE* node);
int Set_XMASQUE_Node_Position(XMASQUE_NODE* node, double y, double z);

// Edges.
XMASQUE_EDGE* New_XMASQUE_Edge(int id, XMASQUE_NODE* start, XMASQUE_NODE* end, double sagitta);
void Free_XMASQUE_Edge(XMASQUE_EDGE* edge);
int Set_XMASQUE_Edge_Sagitta(XMASQUE_EDGE* edge, double sagitta);
int Set_XMASQUE_Edge_Start_Node(XMASQUE_EDGE* edge, XMASQUE_NODE* node);

// Stress-strain lines.
struct XMASQUE_SECTION;
XMASQUE_STRESS_STRAIN_LINE* New_XMASQUE_Stress_Strain_Line(int id, int type_word, const char* name,
                                                           const MATERIAL_LAW* law);
void Free_XMASQUE_Stress_Strain_Line(XMASQUE_STRESS_STRAIN_LINE* line);
int Set_XMASQUE_Stress_Strain_Law(XMASQUE_SECTION* section, XMASQUE_STRESS_STRAIN_LINE* line, const MATERIAL_LAW* law);
int Copy_XMASQUE_Stress_Strain_Line(XMASQUE_STRESS_STRAIN_LINE* target, const XMASQUE_STRESS_STRAIN_LINE* source);
int Set_XMASQUE_Stress_Strain_Reference(XMASQUE_STRESS_STRAIN_LINE* line, XMASQUE_STRESS_STRAIN_LINE* referenced,
                                        double value);
/// Compression and tension limit strains (No_Strain_Limit: none). Returns 1 for a compression-only
/// law, 2 for a two-sided one, 0 on a null argument.
int Get_Stress_Strain_Limit_Strains(const XMASQUE_STRESS_STRAIN_LINE* line, double* compression, double* tension);
int Set_Stress_Strain_Law_Pair(XMASQUE_STRESS_STRAIN_LINE* line, const double pair[2]);
void Get_Stress_Strain_Law_Pair(double pair[2], const XMASQUE_STRESS_STRAIN_LINE* line);

// Groups.
XMASQUE_GROUP* New_XMASQUE_Point_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line);
XMASQUE_GROUP* New_XMASQUE_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line);
XMASQUE_GROUP* New_XMASQUE_Line_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line);
XMASQUE_GROUP* New_XMASQUE_Circle_Group(int id, XMASQUE_STRESS_STRAIN_LINE* line, XMASQUE_NODE* centre, double radius);
XMASQUE_GROUP_ITEM* Add_Point_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_NODE* node, double area);
int Add_Edge_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_EDGE* edge);
XMASQUE_GROUP_ITEM* Add_Line_to_XMASQUE_Group(XMASQUE_GROUP* group, XMASQUE_EDGE* edge, double thickness);
int Count_XMASQUE_Group_Points(const XMASQUE_GROUP* group);
XMASQUE_GROUP_ITEM* Get_XMASQUE_Group_Point(const XMASQUE_GROUP* group, int index);
int Count_XMASQUE_Group_Edges(const XMASQUE_GROUP* group);
XMASQUE_EDGE* Get_XMASQUE_Group_Edge(const XMASQUE_GROUP* group, int index);
int Count_XMASQUE_Group_Lines(const XMASQUE_GROUP* group);
XMASQUE_GROUP_ITEM* Get_XMASQUE_Group_Line(const XMASQUE_GROUP* group, int index);
int Set_XMASQUE_Group_Item_Value(XMASQUE_GROUP_ITEM* item, double value);
int Set_XMASQUE_Circle_Radius(XMASQUE_GROUP* group, double radius);
void Set_XMASQUE_Group_Values(GROUP_VALUES* out, XMASQUE_GROUP* group, const GROUP_VALUES* new_values);
void Get_XMASQUE_Group_Values(GROUP_VALUES* out, const XMASQUE_GROUP* group);
/// Stores the group's own strain state when it is active (Is_Strain_Plane_Active), else clears it.
int Set_XMASQUE_Group_Strain(XMASQUE_GROUP* group, const GROUP_STRAIN_PLANE* plane);
void Free_XMASQUE_Group(XMASQUE_GROUP* group);
