// Whether the plastic limit-stress method applies to a section, and its options in the section's method state.

#include "sections/checks/plo_limit_stresses.h"
#include "sections/checks/section_method_state.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

constexpr int Method_Not_Applicable = 2;
constexpr int Method_Limit_Stresses = 4;

// A request with values takes its class from the profile name after its lead, so name must be at
// least Request_Name_Lead characters long; otherwise the request's own shape counts.
int Shape_Class_of(const SECTION_REQUEST& request, const char* name)
{
    if (request.value_count > 0)
        return Get_Profile_Shape_Class(name + Request_Name_Lead);
    return request.shape;
}

/// Flat and round bars have no thin-walled lines whose strains the engine could follow.
bool Is_Applicable(const SECTION_REQUEST& request, const char* name)
{
    // Decided before the class lookup, so the name of an editor section is not read.
    if (request.shape == Request_Editor_Shape)
        return true;
    const int shape_class = Shape_Class_of(request, name);
    return shape_class != SHAPE_CLASS_FLAT && shape_class != SHAPE_CLASS_ROUND_BAR;
}

} // namespace

int Is_PLO_Applicable(const SECTION_REQUEST* request, const char* name)
{
    // The null tests must precede the dereference below; Set_PLO_Check_Options relies on them for
    // its own request and name.
    if (VIRE_Extended_Mode == 0 || request == nullptr || name == nullptr)
        return 0;
    return Is_Applicable(*request, name) ? 1 : 0;
}

int Set_PLO_Check_Options(const PLO_CHECK_OPTIONS* options, const SECTION_REQUEST* request, SECTION_METHOD_STATE* state,
                          const char* name)
{
    if (state == nullptr || Is_PLO_Applicable(request, name) == 0)
        return Method_Not_Applicable;
    const PLO_CHECK_OPTIONS o = options != nullptr ? *options : PLO_CHECK_OPTIONS{};
    float* block = Get_Section_Method_Block(*state);
    block[0] = block[1] = 1.0f;
    // The block holds floats, so a value such as 0.001 is read back only to single precision.
    block[PLO_Block_Accuracy] = static_cast<float>(o.Accuracy);
    block[PLO_Block_eps_u] = static_cast<float>(o.eps_u);
    block[PLO_Block_k_h] = static_cast<float>(o.k_h);
    block[PLO_Block_Search_Target] = static_cast<float>(o.Search_Target);
    // The mask stops the option word from setting bits above the low 20: a word of 0x100002 is
    // stored as 0x1000002.
    Set_Section_State_Word(*state, (o.Word & State_Key_Bits) | State_Plastic_Data);
    return Method_Limit_Stresses;
}
