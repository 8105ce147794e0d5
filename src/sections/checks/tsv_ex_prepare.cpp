// Whether the extended method of partial internal forces applies to a section, and its preparation.

#include "sections/checks/section_method_state.h"
#include "sections/checks/tsv_ex.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

/// Method results of the preparation.
constexpr int Method_Not_Applicable = 2;
constexpr int Method_Extended = 5;

int Shape_Class_of(const SECTION_REQUEST& request, const char* name)
{
    // With values in the request the class comes from the profile name. The name must then be at
    // least Request_Name_Lead characters long, since the pointer is moved forward without a length
    // check.
    if (request.value_count > 0) {
        return Get_Profile_Shape_Class(name + Request_Name_Lead);
    }
    return request.shape;
}

bool Is_Applicable(const SECTION_REQUEST& request, const char* name)
{
    // Tested first, so an editor section is accepted without its name or shape class being looked
    // at.
    if (request.shape == Request_Editor_Shape) {
        return true;
    }
    const int shape_class = Shape_Class_of(request, name);
    return shape_class != SHAPE_CLASS_FLAT && shape_class != SHAPE_CLASS_ROUND_BAR;
}

} // namespace

int Is_TSV_EX_Applicable(const SECTION_REQUEST* request, const SECTION_METHOD_STATE* state, const char* name)
{
    if (VIRE_Extended_Mode == 0 || request == nullptr || state == nullptr || name == nullptr) {
        return 0;
    }
    return Is_Applicable(*request, name) ? 1 : 0;
}

int Prepare_TSV_EX_Method(const int* option_word, const SECTION_REQUEST* request, SECTION_METHOD_STATE* state,
                          const char* name)
{
    if (VIRE_Extended_Mode == 0 || request == nullptr || state == nullptr || name == nullptr) {
        return Method_Not_Applicable;
    }
    float* block = Get_Section_Method_Block(*state);
    // Cleared before the applicability test, so a section that is turned down does not keep the
    // ones of an earlier preparation. Its state word is left as it was.
    block[0] = block[1] = 0.0f;
    if (!Is_Applicable(*request, name)) {
        return Method_Not_Applicable;
    }
    block[0] = block[1] = 1.0f;
    const int option = option_word != nullptr ? *option_word : 0;
    // Option bits above the key bits are dropped: 0x300005 becomes 0x1000005. A missing option
    // word counts as 0 and leaves just the plastic data bit.
    Set_Section_State_Word(*state, (option & State_Key_Bits) | State_Plastic_Data);
    return Method_Extended;
}
