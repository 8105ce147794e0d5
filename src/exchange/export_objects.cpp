/*
 * Turns export objects into text and back, and manages their memory. Read_Export_Object and
 * Write_Export_Object mirror each other step by step, so a change in the order of one needs the
 * same change in the other. The kind line tells the reader which optional parts follow, and the
 * end marks let it find its place after them. The header and end-block functions build ordinary
 * objects and send them through the same writer. Free_Export_Object accepts half-built objects,
 * which the failure paths rely on. The end-block object is the only state kept between calls.
 */
#include "exchange/export_objects.h"

#include "base/memory.h"
#include "exchange/line_readers.h"
#include "exchange/text_block.h"
#include "host/system/current_object.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr const char* Source_Name = "nvoexport";
constexpr const char* Tag = "null";
constexpr const char* Comment_End = "#NXP_OBJECT_EOC";
constexpr const char* Data_End = "#NXP_OBJECT_EOD";
constexpr const char* End_Block_Name = "End_Of_NVOExportBlock";
constexpr std::int32_t End_Block_Value = -1;

constexpr const char* Header_Name = "NVOExportObject_Header";
constexpr std::int32_t Header_Id = 1;
constexpr std::int32_t Header_Value = 0;
constexpr std::int32_t Header_Int_Count = 3;
constexpr std::int32_t Header_String_Count = 6;
/// Int 0 of the header's values.
constexpr std::int32_t Header_Format = 1;

/// Allocates a record through the tagged heap and constructs it; null when exhausted.
template <typename T>
T* Allocate_Record()
{
    // Zeroed memory alone is not enough: the placement new applies the member defaults of T.
    void* block = Calloc_Tagged(Source_Name, __LINE__, Tag, 1, sizeof(T));
    return block != nullptr ? new (block) T{} : nullptr;
}

// Runs no destructor, so whatever the record owns must be released first, as Destroy_Default_Data
// and Free_Export_Object do.
void Free_Record(void* record)
{
    Free_Tagged(Source_Name, __LINE__, Tag, record);
}

// The default data part: flags, then a value list when flag bit 0 is set.

void* Create_Default_Data(NVO_EXPORT_OBJECT* /*object*/)
{
    return Allocate_Record<EXPORT_OBJECT_DATA>();
}

void Destroy_Default_Data(void* data, const EXPORT_OBJECT_OPS* /*ops*/)
{
    // Null is a normal case: an object whose data part could not be read keeps its ops but has no
    // data.
    if (data == nullptr) {
        return;
    }
    Free_Param_List(&static_cast<EXPORT_OBJECT_DATA*>(data)->Values);
    Free_Record(data);
}

void* Read_Default_Data(std::FILE* stream, NVO_EXPORT_OBJECT* /*object*/)
{
    EXPORT_OBJECT_DATA* data = Allocate_Record<EXPORT_OBJECT_DATA>();
    if (data == nullptr) {
        return nullptr;
    }
    bool ok = std::fscanf(stream, " %d", &data->Flags) == 1;
    // With the flag clear the part ends after this one number, and Values stays empty.
    if (ok && (data->Flags & EXPORT_DATA_HAS_VALUES) != 0) {
        ok = Read_Param_List(stream, 0, 0, 0, &data->Values, PARAM_LIST_COUNTS_FROM_STREAM) == 1;
    }
    // A partly read list is released with the record, so the caller gets either a complete part or
    // null.
    if (!ok) {
        Destroy_Default_Data(data, nullptr);
        return nullptr;
    }
    return data;
}

int Write_Default_Data(std::FILE* stream, const void* data, const EXPORT_OBJECT_OPS* /*ops*/)
{
    const auto* values = static_cast<const EXPORT_OBJECT_DATA*>(data);
    // A missing part is written as flags 0, which Read_Default_Data accepts as a part without
    // values.
    const std::int32_t flags = values != nullptr ? values->Flags : 0;
    if (std::fprintf(stream, "%d\n", flags) < 0) {
        return 0;
    }
    if (values != nullptr && (flags & EXPORT_DATA_HAS_VALUES) != 0) {
        return Write_Param_List(stream, &values->Values);
    }
    return 1;
}

// Has_Data_Part serves twice: Write_Export_Object puts it on the kind line, and Read_Export_Object
// compares the kind with it to choose these ops.
constexpr EXPORT_OBJECT_OPS Default_Ops = {
    .Has_Data_Part = 1,
    .Create = Create_Default_Data,
    .Destroy = Destroy_Default_Data,
    .Read = Read_Default_Data,
    .Write = Write_Default_Data,
};

bool Write_Line(std::FILE* stream, const char* text)
{
    return std::fprintf(stream, "%s\n", text) >= 0;
}

/// The end-of-block object, made on first use and kept for the run.
NVO_EXPORT_OBJECT* End_Block_Object = nullptr;

} // namespace

const EXPORT_OBJECT_OPS& Default_Export_Data_Ops()
{
    return Default_Ops;
}

NVO_EXPORT_OBJECT* Create_Export_Object(std::int32_t type, std::int32_t id, std::int32_t value, const char* name,
                                        int with_data, void* data)
{
    NVO_EXPORT_OBJECT* object = Allocate_Record<NVO_EXPORT_OBJECT>();
    if (object == nullptr) {
        return nullptr;
    }
    // Ops is still null here, so the clean-up skips the data step and a part passed in by the
    // caller stays untouched.
    if (Set_Param_Header(type, id, value, name, &object->Header) == 0) {
        Free_Export_Object(object);
        return nullptr;
    }
    // Any value other than 1 gives an object without ops, and `data` is then ignored.
    if (with_data == 1) {
        void* part = data != nullptr ? data : Default_Ops.Create(object);
        if (part == nullptr) {
            Free_Export_Object(object);
            return nullptr;
        }
        // From here on the object owns the part, because Free_Export_Object hands it to Destroy.
        object->Ops = &Default_Ops;
        object->Data = part;
    }
    return object;
}

void Free_Export_Object(NVO_EXPORT_OBJECT* object)
{
    if (object == nullptr) {
        return;
    }
    // The data goes first, while the object still holds the ops that can release it. Without ops,
    // Data is left alone.
    if (object->Ops != nullptr && object->Ops->Destroy != nullptr) {
        object->Ops->Destroy(object->Data, object->Ops);
    }
    Free_Param_Header(&object->Header);
    Free_Param_List(&object->Values);
    Free_Text(object->Comment);
    Free_Record(object);
}

NVO_EXPORT_OBJECT* Read_Export_Object(std::FILE* stream)
{
    if (stream == nullptr) {
        return nullptr;
    }
    NVO_EXPORT_OBJECT* object = Allocate_Record<NVO_EXPORT_OBJECT>();
    if (object == nullptr) {
        return nullptr;
    }
    int kind = 0;
    // These parts are mandatory and come in a fixed order; the chain stops at the first failure,
    // so nothing is parsed from a wrong position.
    if (Read_Param_Header(stream, &object->Header) == 0 || std::fscanf(stream, " %d", &kind) != 1 ||
        Read_Param_List(stream, 0, 0, 0, &object->Values, PARAM_LIST_COUNTS_FROM_STREAM) == 0) {
        Free_Export_Object(object);
        return nullptr;
    }
    // The comment bit must go before the kind is compared. Kind 0x10000001 is a comment plus the
    // default data part and leaves 1; 0x10000000 is a comment alone and leaves 0, so neither a
    // data part nor its end mark is looked for.
    if ((kind & Export_Comment_Bit) != 0) {
        kind &= ~Export_Comment_Bit;
        object->Comment = Read_Text_Block(stream);
        Find_Line_Starting_with(stream, Comment_End, 0);
    }
    // A failed data read does not fail the object: it is still returned, with its ops set and Data
    // null.
    if (kind == Default_Ops.Has_Data_Part) {
        object->Ops = &Default_Ops;
        object->Data = Default_Ops.Read(stream, object); // a failed read leaves no data
    }
    // A kind other than 0 or 1 gets no ops, but its data part is passed over by searching for the
    // end mark, so that the next object can be read.
    if (kind != 0) {
        Find_Line_Starting_with(stream, Data_End, 0);
    }
    return object;
}

int Write_Export_Object(std::FILE* stream, const NVO_EXPORT_OBJECT* object)
{
    if (stream == nullptr || object == nullptr) {
        return 0;
    }
    const int data_flag = object->Ops != nullptr ? object->Ops->Has_Data_Part : 0;
    // The sum acts as a bit combination while the flag stays below the comment bit: flag 1 with a
    // comment gives 0x10000001.
    const int kind = data_flag + (object->Comment != nullptr ? Export_Comment_Bit : 0);
    // A failure here or further down returns 0 but leaves the text already written in the stream.
    if (std::fputc('\n', stream) == EOF || Write_Param_Header(stream, &object->Header) == 0 ||
        std::fprintf(stream, "%d\n", kind) < 0 || Write_Param_List(stream, &object->Values) == 0) {
        return 0;
    }
    // Write_Text_Block signals failure by a negative result, whereas the other writers used here
    // return 0.
    if (object->Comment != nullptr &&
        (Write_Text_Block(stream, object->Comment) < 0 || !Write_Line(stream, Comment_End))) {
        return 0;
    }
    // Ops without a Write function count as a failure. Data may be null and is passed on as it is.
    if (object->Ops != nullptr &&
        (object->Ops->Write == nullptr || object->Ops->Write(stream, object->Data, object->Ops) == 0)) {
        return 0;
    }
    // Tied to the flag and not to the ops, because the reader looks for this mark whenever the
    // kind without its comment bit is not 0.
    if (data_flag != 0 && (std::fputc('\n', stream) == EOF || !Write_Line(stream, Data_End))) {
        return 0;
    }
    return 1;
}

NVO_EXPORT_OBJECT* Create_Export_Header()
{
    NVO_EXPORT_OBJECT* header =
        Create_Export_Object(NVOExportObject_Header, Header_Id, Header_Value, Header_Name, 0, nullptr);
    if (header == nullptr) {
        return nullptr;
    }
    // The order of both arrays fixes the index of each value in the file, and Read_Export_Header
    // sizes its lists to the same two counts.
    const std::int32_t ints[Header_Int_Count] = {Header_Format, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* strings[Header_String_Count] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                                                CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (Set_Param_List_Values(&header->Values, ints, nullptr, Header_Int_Count, nullptr, nullptr, nullptr, 0, nullptr,
                              strings, nullptr, Header_String_Count, nullptr) == 0) {
        Free_Export_Object(header);
        return nullptr;
    }
    return header;
}

int Write_Export_Header(std::FILE* stream, const NVO_EXPORT_OBJECT* header)
{
    if (header != nullptr) {
        return Write_Export_Object(stream, header);
    }
    NVO_EXPORT_OBJECT* made = Create_Export_Header();
    if (made == nullptr) {
        return 0;
    }
    // The result is kept in a variable because the temporary object has to be freed whether or not
    // the write succeeded.
    const int written = Write_Export_Object(stream, made);
    Free_Export_Object(made);
    return written;
}

NVO_EXPORT_OBJECT* Read_Export_Header(std::FILE* stream)
{
    // The object is consumed before its type is known, so the stream has moved past it even when
    // the result is null.
    NVO_EXPORT_OBJECT* object = Read_Export_Object(stream);
    // Resizing gives a header with shorter lists the full index range, ints 0 to 2 and strings 0
    // to 5. The shared failure branch may hold a null object, which Free_Export_Object accepts.
    if (object == nullptr || object->Header.Type != NVOExportObject_Header ||
        Resize_Param_List(&object->Values, Header_Int_Count, 0, Header_String_Count) == 0) {
        Free_Export_Object(object);
        return nullptr;
    }
    return object;
}

int Write_Export_End_Block(std::FILE* stream, std::int32_t id)
{
    // The first successful call fixes type, value and name for all later ones.
    if (End_Block_Object == nullptr) {
        End_Block_Object = Create_Export_Object(End_Of_NVOExportBlock, id, End_Block_Value, End_Block_Name, 0, nullptr);
        if (End_Block_Object == nullptr) {
            return 0;
        }
    }
    // On reuse the object still carries the id of the previous call: with ids 4 and then 7, this
    // line makes the second block say 7.
    End_Block_Object->Header.Id = id;
    return Write_Export_Object(stream, End_Block_Object);
}

int Set_Export_Object_Comment(NVO_EXPORT_OBJECT* object, const char* text)
{
    if (object == nullptr) {
        return 0;
    }
    char* copy = nullptr;
    // The copy is made before the old comment is freed. A failed copy therefore keeps the old
    // comment, and `text` may even be that comment itself. Text longer than Text_Block_Max_Length
    // is cut to that length.
    if (text != nullptr) {
        copy =
            Copy_Text_Limited(text, static_cast<int>(std::min<std::size_t>(std::strlen(text), Text_Block_Max_Length)));
        if (copy == nullptr) {
            return 0;
        }
    }
    Free_Text(object->Comment);
    object->Comment = copy;
    return 1;
}

// The text still belongs to the object; the pointer ends with the next Set_Export_Object_Comment
// or Free_Export_Object.
const char* Get_Export_Object_Comment(const NVO_EXPORT_OBJECT* object)
{
    return object != nullptr ? object->Comment : nullptr;
}

const char* Get_Export_Tag_Name(int index)
{
    switch (index) {
    case EXPORT_TAG_HEADER:
        return "#NXP_HEADER";
    case EXPORT_TAG_CHECKS:
        return "#NXP_EINWNCHW";
    case EXPORT_TAG_OBJECTS:
        return "#NXP_OBJECTS";
    case EXPORT_TAG_PARAMETER:
        return "#NXP_PARAM";
    default:
        return "#NXP_??????";
    }
}

int Write_Export_Tag(std::FILE* stream, int index)
{
    return stream != nullptr && std::fprintf(stream, "\n%s\n", Get_Export_Tag_Name(index)) >= 0 ? 1 : 0;
}

// With `rewind` 0 the search starts at the current position, so a block that lies before it is not
// found.
int Find_Export_Tag(std::FILE* stream, int index, int rewind)
{
    return Find_Line_Starting_with(stream, Get_Export_Tag_Name(index), rewind);
}
