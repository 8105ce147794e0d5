#include "host/system/current_object.h"

#include "host/system/environment.h"

namespace {

CURRENT_OBJECT Current_Object;

const char* Text_or_Null(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

void Set_Current_Object(const CURRENT_OBJECT& object)
{
    Current_Object = object;
}

const CURRENT_OBJECT& Get_Current_Object()
{
    return Current_Object;
}

int CurOb_Application_Number()
{
    return Current_Object.Application_Number;
}

int CurOb_Object_Id()
{
    return Current_Object.Object_Id;
}

const char* CurOb_Filername()
{
    return Text_or_Null(Current_Object.Filer_Name);
}

const char* CurOb_Basicname()
{
    return Text_or_Null(Current_Object.Basic_Name);
}

const char* CurOb_Suffixname()
{
    return Text_or_Null(Current_Object.Suffix_Name);
}

const char* CurOb_Programname()
{
    return Text_or_Null(Current_Object.Program_Name);
}

const char* CurOb_Programstring()
{
    return Text_or_Null(Current_Object.Program_String);
}

const char* CurOb_Versionstring()
{
    return Text_or_Null(Current_Object.Version_String);
}

const char* CurOb_Privat_Datapath()
{
    if (!Current_Object.Private_Data_Path.empty()) {
        return Current_Object.Private_Data_Path.c_str();
    }
    return NVOGetEnv("DATA");
}
