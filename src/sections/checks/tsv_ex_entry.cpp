// The evaluator entry of the methods of partial internal forces on the current thin-walled section.

#include "sections/checks/tsv_ex.h"

#include "sections/checks/section_method_state.h"

#include "sections/thin_walled/evaluator_slot.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

constexpr double Default_Frame_Length = 100.0; ///< cm
/// A member of this length with I_w <= I_T L^2 / 2400000 has no relevant warping resistance.
constexpr double Warping_Test_Factor = 1.0 / 2400000.0;

// Flags start at 0, so a section evaluated with this frame is always subject to the warping test
// in Call_TSV_EX_Evaluator.
TSV_FRAME Default_Frame()
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    return TSV_FRAME{0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, Default_Frame_Length, 0.0};
}

} // namespace

int Call_TSV_EX_Evaluator(const TSV_FORCES* forces, const double* yield_pair, const TSV_FRAME* frame,
                          TSV_RESULT* result, TSV_EX_LINE_TABLE** holder)
{
    if (forces == nullptr || yield_pair == nullptr || result == nullptr) {
        return 0;
    }
    // The handle is looked up by the design strength derived from the yield pair, not by the pair
    // itself.
    double key = Design_Yield_Strength(yield_pair);
    void* handle = Get_VIRE_Evaluator_Handle(&key);
    if (handle == nullptr) {
        return 0;
    }
    TSV_FORCES forces_copy = *forces;
    // The bit is set only once a handle exists. Write_TSV_EX_Result prints the line forces and
    // utilisations only when it finds this bit.
    result->Flags |= TSV_Result_Entered;
    TSV_FRAME frame_copy = frame != nullptr ? *frame : Default_Frame();
    // A caller who sets either bimoment flag has already decided, so the warping test is skipped.
    // A frame without these flags is tested with its own length.
    const bool given_as_is = frame != nullptr && (frame->Flags & (Frame_No_Bimoment | Frame_Keep_Bimoment)) != 0;
    if (!given_as_is) {
        const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
        // With length 100 the factor becomes 10000 / 2400000 = 1/240, so I_T = 24 drops the
        // bimoment equilibrium for any I_w up to 0.1.
        if (v.I_T * frame_copy.Length * frame_copy.Length * Warping_Test_Factor >= v.I_w) {
            frame_copy.Flags |= Frame_No_Bimoment;
        }
    }
    // The evaluator gets local copies of frame, forces and yield pair, so the flag added above
    // never reaches the caller's frame.
    double pair[2] = {yield_pair[0], yield_pair[1]};
    return Call_VIRE_Evaluator(handle, &frame_copy, &forces_copy, pair, result, holder);
}

int Calc_TSV_EX_Section_Principal(const TSV_FORCES* forces, const double* yield_pair, const SECTION_METHOD_STATE* state,
                                  TSV_RESULT* result, TSV_EX_LINE_TABLE** holder)
{
    constexpr int Frame_Flag_Bits = Frame_No_Bimoment | Frame_No_Iteration | Frame_Keep_Bimoment;
    TSV_FRAME frame = Default_Frame();
    // Other bits of the state word are masked off because they are no frame flags. Without a state
    // the flags are 0 and the warping test decides.
    frame.Flags = state != nullptr ? Get_Section_State_Word(*state) & Frame_Flag_Bits : 0;
    return Calc_TSV_EX_Section(forces, yield_pair, &frame, result, holder);
}
