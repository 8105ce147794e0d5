#pragma once
// Export objects: the text format in which the family's components hand objects to each
// other through the desktop. An export file is a sequence of tagged blocks holding export
// objects (a header object naming the exporting component, result objects such as the
// cuts of a member, an end-of-block object) and parameter records (exchange/export_params.h).
//
// Text form of one object:
//   1. an empty line;
//   2. the header (exchange/param_objects.h);
//   3. the kind line: the data-part flag of its ops (0 without ops), plus
//      Export_Comment_Bit when it has a comment;
//   4. its values (a parameter list);
//   5. with a comment: the comment as a text block and the line "#NXP_OBJECT_EOC";
//   6. with ops: the data part as the ops write it;
//   7. when the ops' data-part flag is set: an empty line and the line "#NXP_OBJECT_EOD".
//
// Readers free what they built and give null or 0 on the first failed read; writers give 0
// on the first failed write. Single-threaded.

#include "exchange/param_objects.h"

#include <cstdint>
#include <cstdio>

/// Object types known here.
enum EXPORT_OBJECT_TYPE : std::int32_t
{
    End_Of_NVOExportBlock = 1,
    NVOExportObject_Header = 2,
    NVOExportObject_Cut = 3,   ///< a section of a member, with origin, axes and angle
    NVOExportObject_Frame = 4, ///< a local system given as twelve reals
};

/// Block tags, each written as an empty line and the tag line.
enum EXPORT_TAG : int
{
    EXPORT_TAG_HEADER = 1,    ///< "#NXP_HEADER"
    EXPORT_TAG_CHECKS = 2,    ///< "#NXP_EINWNCHW"
    EXPORT_TAG_OBJECTS = 3,   ///< "#NXP_OBJECTS"
    EXPORT_TAG_PARAMETER = 4, ///< "#NXP_PARAM"
};

/// Added to the kind line when a comment follows.
constexpr std::int32_t Export_Comment_Bit = 0x10000000;
/// Bit 0 of the data flags: a value list follows (for a cut object: the cut information).
constexpr std::int32_t EXPORT_DATA_HAS_VALUES = 1;

struct NVO_EXPORT_OBJECT;

/// How an object's data part is created, read, written and destroyed.
struct EXPORT_OBJECT_OPS
{
    int Has_Data_Part; ///< 1: a data part and its end marker are written
    void* (*Create)(NVO_EXPORT_OBJECT* object);
    void (*Destroy)(void* data, const EXPORT_OBJECT_OPS* ops);
    void* (*Read)(std::FILE* stream, NVO_EXPORT_OBJECT* object);
    int (*Write)(std::FILE* stream, const void* data, const EXPORT_OBJECT_OPS* ops);
};

/// The default data part.
struct EXPORT_OBJECT_DATA
{
    std::int32_t Flags = 0; ///< EXPORT_DATA_HAS_VALUES
    PARAM_LIST Values;
};

struct NVO_EXPORT_OBJECT
{
    PARAM_HEADER Header;
    PARAM_LIST Values;
    const EXPORT_OBJECT_OPS* Ops = nullptr; ///< null: no data part
    void* Data = nullptr;                   ///< made, read, written, destroyed only through Ops
    char* Comment = nullptr;                ///< owned multi-line text, or null
};

/// The cut information of a cut object.
constexpr int Cut_Info_Int_Count = 5;
constexpr int Cut_Info_Real_Count = 8;
struct CUT_INFO
{
    std::int32_t Ints[Cut_Info_Int_Count] = {};
    double Reals[Cut_Info_Real_Count] = {};
    const char* Text = nullptr; ///< the object's own string, not a copy
};

/// A local system: the origin, then the three axis vectors as rows.
struct LOCAL_SYSTEM
{
    double Origin[3] = {0.0, 0.0, 0.0};
    double Axes[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

/// Get_Export_Object_Local_System: how a cut object's axes are formed.
enum LOCAL_SYSTEM_MODE : int
{
    LOCAL_AXES_STORED = 0, ///< the stored axes
    LOCAL_AXES_TURNED = 1, ///< the stored axes turned about x by the cut's angle
    LOCAL_AXES_ANGLE = 2,  ///< the identity turned about x by the cut's angle
};

/// The default data part's ops.
const EXPORT_OBJECT_OPS& Default_Export_Data_Ops();

/// A new object with that header. With `with_data` 1 it gets the default data part, with
/// `data` (which it then owns) or, when that is null, data made by the ops. Null on
/// failure, with nothing left allocated (a given data part stays the caller's).
NVO_EXPORT_OBJECT* Create_Export_Object(std::int32_t type, std::int32_t id, std::int32_t value, const char* name,
                                        int with_data, void* data);
/// Destroys the data through the ops, then frees everything else; null does nothing.
void Free_Export_Object(NVO_EXPORT_OBJECT* object);
/// The next object of the stream, or null.
NVO_EXPORT_OBJECT* Read_Export_Object(std::FILE* stream);
/// 1, or 0 on failure.
int Write_Export_Object(std::FILE* stream, const NVO_EXPORT_OBJECT* object);

/// A new header object filled from the desktop's current object, or null.
NVO_EXPORT_OBJECT* Create_Export_Header();
/// Writes the given header, or creates, writes and frees one; 1 or 0.
int Write_Export_Header(std::FILE* stream, const NVO_EXPORT_OBJECT* header);
/// The next object when it is a header, its values sized to 3 ints, 0 reals and 6
/// strings; null otherwise (the object read is freed).
NVO_EXPORT_OBJECT* Read_Export_Header(std::FILE* stream);
/// Writes the end-of-block object with that id; 1 or 0.
int Write_Export_End_Block(std::FILE* stream, std::int32_t id);

/// Replaces the comment by a copy; null removes it. 1, or 0 for a null object or when
/// the copy fails.
int Set_Export_Object_Comment(NVO_EXPORT_OBJECT* object, const char* text);
const char* Get_Export_Object_Comment(const NVO_EXPORT_OBJECT* object);

/// A value of the object's own values, but only when the object has a data part and the
/// given type; else 0, 0.0 or null.
std::int32_t Get_Export_Object_Int(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index);
double Get_Export_Object_Real(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index);
const char* Get_Export_Object_String(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index);
/// Int 2 of the object's values for a cut or frame object, else 0.
std::int32_t Get_Export_Object_Int_2(const NVO_EXPORT_OBJECT* object);

/// Fills `system` (when given) from a frame object (reals 0 to 11) or a cut object (origin
/// reals 1 to 3; axes by `mode` from reals 4 to 12 and the angle real 13 in radians);
/// other objects give the default. With `transpose` 1 the axis matrix is transposed.
/// 1, or 0 for a null object or output (a given output then holds the default).
int Get_Export_Object_Local_System(const NVO_EXPORT_OBJECT* object, LOCAL_SYSTEM* system, int mode, int transpose);

/// Clears `info`, then fills it from a cut object whose data flags have
/// EXPORT_DATA_HAS_VALUES. 1 when the object has a data part, else 0.
int Get_Export_Cut_Info(const NVO_EXPORT_OBJECT* object, CUT_INFO* info);
/// On a cut object with a data part: stores the cut information in the data's values and
/// sets EXPORT_DATA_HAS_VALUES; a null `info` clears the flag and stores zeros and no
/// text. 1, or 0 when the object does not qualify or memory runs out.
int Set_Export_Cut_Info(NVO_EXPORT_OBJECT* object, const CUT_INFO* info);

/// The tag text of a block ("#NXP_??????" for an unknown index).
const char* Get_Export_Tag_Name(int index);
/// Writes an empty line and the tag line; 1 written, 0 error.
int Write_Export_Tag(std::FILE* stream, int index);
/// Searches forward (from the start with `rewind`) for the tag line; 1 found.
int Find_Export_Tag(std::FILE* stream, int index, int rewind);
