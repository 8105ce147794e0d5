#include "sections/checks/tsv_components.h"

namespace {

constexpr const char* Section_Names[Component_Count] = {"N", "Vy", "Vz", "T", "My", "Mz", "B", "Tw", "Ut", "Tp"};
constexpr const char* Line_Names[Component_Count] = {"N", "Veta", "Vzeta", "T", "Meta", "Mzeta", "B", "Tw", "Ut", "Tp"};
constexpr const char* Unknown_Name = "????";

} // namespace

const char* Get_TSV_Section_Component_Name(int code)
{
    return code >= 0 && code < Component_Count ? Section_Names[code] : Unknown_Name;
}

const char* Get_TSV_Line_Component_Name(int code)
{
    return code >= 0 && code < Component_Count ? Line_Names[code] : Unknown_Name;
}
