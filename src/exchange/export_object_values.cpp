// The values of export objects as their readers ask for them, and the cut information.

#include "exchange/export_objects.h"

namespace {

/// The data part of an object with the default ops, or null.
const EXPORT_OBJECT_DATA* Default_Data_of(const NVO_EXPORT_OBJECT* object)
{
    // Data is cast only after the address of the ops table matches, since that match is what tells
    // its concrete type; a null Data still comes out as null.
    return object != nullptr && object->Ops == &Default_Export_Data_Ops()
               ? static_cast<const EXPORT_OBJECT_DATA*>(object->Data)
               : nullptr;
}

bool Has_Data_Part_of_Type(const NVO_EXPORT_OBJECT* object, std::int32_t type)
{
    // Data only has to be present here; the getters below read the object's own Values, not the
    // list inside Data.
    return object != nullptr && object->Ops != nullptr && object->Data != nullptr && object->Header.Type == type;
}

} // namespace

// A type mismatch gives 0, the same as a stored 0, so callers cannot tell the two apart by the
// result.
std::int32_t Get_Export_Object_Int(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index)
{
    return Has_Data_Part_of_Type(object, type) ? Get_Param_Int(&object->Values, index) : 0;
}

double Get_Export_Object_Real(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index)
{
    return Has_Data_Part_of_Type(object, type) ? Get_Param_Real(&object->Values, index) : 0.0;
}

const char* Get_Export_Object_String(const NVO_EXPORT_OBJECT* object, std::int32_t type, int index)
{
    return Has_Data_Part_of_Type(object, type) ? Get_Param_String(&object->Values, index) : nullptr;
}

std::int32_t Get_Export_Object_Int_2(const NVO_EXPORT_OBJECT* object)
{
    constexpr int Index = 2;
    // Accepts two types and, unlike the getters above, asks for neither ops nor a data part.
    if (object == nullptr ||
        (object->Header.Type != NVOExportObject_Cut && object->Header.Type != NVOExportObject_Frame)) {
        return 0;
    }
    return Get_Param_Int(&object->Values, Index);
}

int Get_Export_Cut_Info(const NVO_EXPORT_OBJECT* object, CUT_INFO* info)
{
    if (info == nullptr) {
        return 0;
    }
    *info = CUT_INFO{};
    const EXPORT_OBJECT_DATA* data = Default_Data_of(object);
    if (data == nullptr) {
        return 0;
    }
    // A cut whose flag is not set, or an object of another type with default data, still returns
    // 1, with info left at its defaults.
    if (object->Header.Type == NVOExportObject_Cut && (data->Flags & EXPORT_DATA_HAS_VALUES) != 0) {
        for (int i = 0; i < Cut_Info_Int_Count; ++i) {
            info->Ints[i] = Get_Param_Int(&data->Values, i);
        }
        for (int i = 0; i < Cut_Info_Real_Count; ++i) {
            info->Reals[i] = Get_Param_Real(&data->Values, i);
        }
        // Only the pointer is stored here; the text itself is not duplicated.
        info->Text = Get_Param_String(&data->Values, 0);
    }
    return 1;
}

int Set_Export_Cut_Info(NVO_EXPORT_OBJECT* object, const CUT_INFO* info)
{
    if (object == nullptr || object->Header.Type != NVOExportObject_Cut || Default_Data_of(object) == nullptr) {
        return 0;
    }
    auto* data = static_cast<EXPORT_OBJECT_DATA*>(object->Data);
    const CUT_INFO none{};
    // A null info overwrites the stored values with defaults and clears the flag below, so a later
    // Get_Export_Cut_Info returns 1 with a default record.
    const CUT_INFO& stored = info != nullptr ? *info : none;
    const char* strings[1] = {stored.Text};
    if (Set_Param_List_Values(&data->Values, stored.Ints, nullptr, Cut_Info_Int_Count, nullptr, stored.Reals, nullptr,
                              Cut_Info_Real_Count, nullptr, strings, nullptr, 1, nullptr) == 0) {
        // Leaving before the flag is touched keeps its previous state when the list reports
        // failure.
        return 0;
    }
    if (info != nullptr) {
        data->Flags |= EXPORT_DATA_HAS_VALUES;
    } else {
        data->Flags &= ~EXPORT_DATA_HAS_VALUES;
    }
    return 1;
}
