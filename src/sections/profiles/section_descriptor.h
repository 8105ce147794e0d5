#pragma once
// The section of a member as the cross-section library describes it: a library profile by designation, a
// parametric standard shape by its dimensions (constant, or varying linearly along a haunched member), or a
// section of the cross-section editor. Resolved at a relative position along the member into a SECTION_REQUEST
// for the current-section builder. Lengths cm.

#include "sections/profiles/editor_sections.h"

inline constexpr int Descriptor_Dimension_Count = 10;
inline constexpr int Descriptor_Extra_Value_Count = 10;
inline constexpr int Descriptor_Name_Size = 36;
inline constexpr int Request_Name_Size = 40;
inline constexpr int Request_Name_Lead = 4; ///< characters before the designation in a request name
inline constexpr int Descriptor_Editor_Shape = 999;
inline constexpr int Descriptor_Largest_Shape = 12;
inline constexpr int Request_Editor_Shape = 99;
inline constexpr int Section_Parameter_Count = 36;
inline constexpr int Section_Parameter_Caller_Count = 20;

/// The corners of a parametric shape (cm), which EN 1993-1-1, Table 5.2 measures the clear widths c from: the root
/// size at the top and at the bottom flange (the root radius of a rolled shape, the weld leg a·√2 of a welded one, 0
/// at a plain face) and the toe radii at the flange tips. Fillets of a rolled shape also belong to its area.
struct SHAPE_CORNERS
{
    double root_top = 0.0, root_bottom = 0.0;
    double toe_top = 0.0, toe_bottom = 0.0;
    int rolled = 0; ///< 1: the corners are fillets of the material; 0: weld legs, which only shorten c
};

/// Slots of the corners among the builder's parameters p0..p35 (the shapes use p0..p7).
enum SHAPE_CORNER_PARAMETER : int
{
    Parameter_Root_Top = 30,
    Parameter_Root_Bottom = 31,
    Parameter_Toe_Top = 32,
    Parameter_Toe_Bottom = 33,
    Parameter_Rolled_Corners = 34,
};

struct SECTION_DESCRIPTOR
{
    int shape = 0;            ///< 0 library profile; 0..12 parametric shape (parametric flag 1); 999 editor section
    int material = 5;         ///< material code, handed on unchanged
    int member = 110;         ///< owner's code, stored only
    int parametric = 0;       ///< 1: shape is a parametric shape
    int series = 5;           ///< profile series for selection lists
    int item = 32;            ///< item in that series; the initialisation sets the default name's item
    int haunched = 0;         ///< 1: dimensions vary linearly from start to end
    int wall_index = 0;       ///< circular hollow shape: wall thickness index
    int library_record = 311; ///< lookup result of the name: record number, 65536 database, 0 not found
    int reserved_1 = 0;
    int turned = 0; ///< 1: the library profile is used turned by 90 degrees
    int reserved_2 = 0;
    int last_code = 7319;
    double extra[Descriptor_Extra_Value_Count] = {180.0, 1.0};
    double start[Descriptor_Dimension_Count] = {};
    double end[Descriptor_Dimension_Count] = {};
    char name[Descriptor_Name_Size] = "IPE300";
    SHAPE_CORNERS corners;             ///< parametric shapes: their corners, handed to the builder with the dimensions
    EDITOR_SECTION_PTR editor_section; ///< shape 999: the section, held while attached
};

/// Generic dimensions g0..g9 carried across a change of shape: height, width, web thickness, flange thickness,
/// first flange width, a second width, two web distances, two flange thicknesses.
struct SECTION_DIMENSIONS
{
    double g[Descriptor_Dimension_Count] = {};
};

/// A request to the current-section builder.
struct SECTION_REQUEST
{
    int kind = 0;           ///< request kind word of the caller
    int material = 0;       ///< material code
    int value_count = 0;    ///< owned by the caller
    int library_record = 0; ///< library record number, 0 unless a library profile
    int reserved = 0;       ///< owned by the caller
    int shape = 0;          ///< 0 library profile, 1..14 standard shapes, 99 editor section, < 0 given values
    int zero = 0;           ///< set to 0 by the resolution
    int interaction = 0;    ///< interaction type of the section checks
};

struct SECTION_PARAMETERS
{
    float caller[Section_Parameter_Caller_Count] = {};
    float p[Section_Parameter_Count] = {};
};

int Init_Section_Descriptor(SECTION_DESCRIPTOR* descriptor);
int Copy_Section_Descriptor(SECTION_DESCRIPTOR* destination, const SECTION_DESCRIPTOR* source);
/// A library profile by designation (at most 35 characters), completed from the library.
int Set_Named_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member, const char* name);
/// A parametric shape 0..12 with its start and end dimensions in the generic form (both or none).
int Set_Parametric_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member, int shape, int haunched,
                                      const SECTION_DIMENSIONS* start, const SECTION_DIMENSIONS* end);
/// A section of the cross-section editor, held while attached.
int Set_Editor_Section_Descriptor(SECTION_DESCRIPTOR* descriptor, int material, int member,
                                  const EDITOR_SECTION_PTR& section);
/// Library profiles: the record number and the dimensions h, b, t_f, t_w of the library.
int Complete_Named_Section_Descriptor(SECTION_DESCRIPTOR* descriptor);
/// The descriptor at relative position x (0 start, 1 end) as a builder request; the name buffer holds
/// Request_Name_Size characters. 1 resolved, 0 failed.
int Resolve_Section_Descriptor(const SECTION_DESCRIPTOR* descriptor, double x, SECTION_REQUEST* request,
                               SECTION_PARAMETERS* parameters, char* name);
/// The generic forms of the start and end dimensions.
void Get_Section_Descriptor_Dimensions(const SECTION_DESCRIPTOR* descriptor, SECTION_DIMENSIONS* start,
                                       SECTION_DIMENSIONS* end);
/// The inverse: the generic forms into the descriptor's shape.
void Set_Section_Descriptor_Dimensions(SECTION_DESCRIPTOR* descriptor, const SECTION_DIMENSIONS* start,
                                       const SECTION_DIMENSIONS* end);

/// Lets go of the attached editor section and returns it (null when none): the caller's pointer is then what keeps
/// it, and the next purge of unheld sections removes it once that is gone.
EDITOR_SECTION_PTR Release_Descriptor_Editor_Section(SECTION_DESCRIPTOR* descriptor);
/// Haunched descriptors: the dimensions at relative positions a and b become the start and end dimensions (a is
/// ignored when |a| <= 1e-6, b when |b - 1| <= 1e-6). Others stay. 1, or 0 without a descriptor.
int Restrict_Section_Descriptor_Range(SECTION_DESCRIPTOR* descriptor, double a, double b);
/// A copy of the source whose start and end dimensions are those at x (haunched) or the start ones. 1 done.
int Evaluate_Section_Descriptor_at(SECTION_DESCRIPTOR* destination, const SECTION_DESCRIPTOR* source, double x);
/// Changes the shape (0..12 parametric or library series, 999 editor section), carrying the dimensions over in
/// the generic form. 1 done.
int Change_Section_Descriptor_Shape(int shape, SECTION_DESCRIPTOR* descriptor);
/// Flat bars (a library flat bar whose record is the library's, or shape 10): 1 with the two dimensions (cm) at
/// x; else 0 and both 0.
int Get_Flat_Bar_Dimensions(const SECTION_DESCRIPTOR* descriptor, double x, double* first, double* second);

/// Text record: 1 written or read, 0 failed. The reader attaches the editor section of the stored number.
int Write_Section_Descriptor(std::FILE* file, const SECTION_DESCRIPTOR* descriptor);
int Read_Section_Descriptor(std::FILE* file, SECTION_DESCRIPTOR* descriptor);

/// Purges unheld editor sections, then writes the conversion file and the editor input file. 1.
int Save_Editor_Sections();
/// Reads the conversion file back and rewrites the editor input file. 1.
int Refresh_Editor_Input_File();
/// Shape 999: runs the editor on a copy of the attached section and attaches the result when it differs (an
/// identical listed section is shared). 1 for shape 999, else 0.
int Edit_Descriptor_Editor_Section(SECTION_DESCRIPTOR* descriptor);
/// Folds the section into a listed twin (same kind, name and text) and returns the one to keep.
EDITOR_SECTION_PTR Merge_Duplicate_Editor_Section(EDITOR_SECTION_PTR section);

/// List-search callbacks: 1 when the second (third) 32-bit integer of the record equals *key.
int Match_Second_Int(const void* record, const void* key);
int Match_Third_Int(const void* record, const void* key);
