// The method of partial internal forces on the section that its preparation left in the method state: the
// plates from the method block, angle, centroid and shear centre from the current thin-walled section.

#include "sections/checks/section_method_state.h"
#include "sections/checks/tsv_partial_forces.h"
#include "sections/thin_walled/thin_walled_section.h"

namespace {

/// Floats of the method block (cm).
enum TSV_DATA_BLOCK : int
{
    Block_y_0 = 0,
    Block_z_0 = 1,
    Block_Top_y = 2,
    Block_Top_z = 3,
    Block_Web_y = 4,
    Block_Web_z = 5,
    Block_Bottom_y = 6,
    Block_Bottom_z = 7,
    Block_Top_b = 8,
    Block_Top_t = 9,
    Block_Web_h = 10,
    Block_Web_t = 11,
    Block_Bottom_b = 12,
    Block_Bottom_t = 13,
};

} // namespace

TSV_SECTION Make_TSV_Section(const SECTION_METHOD_STATE& state)
{
    const float* f = state.Block;
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    TSV_SECTION s;
    s.Kind = Get_State_Section_Kind(state.State_Word);
    s.Tag = (state.State_Word >> State_Key_Shift) & State_Key_Bits;
    s.Alpha = v.alpha;
    s.y_S = v.y_s;
    s.z_S = v.z_s;
    s.y_M = v.y_M;
    s.z_M = v.z_M;
    s.y_0 = f[Block_y_0];
    s.z_0 = f[Block_z_0];
    s.Top = {f[Block_Top_y], f[Block_Top_z], f[Block_Top_b], f[Block_Top_t]};
    s.Bottom = {f[Block_Bottom_y], f[Block_Bottom_z], f[Block_Bottom_b], f[Block_Bottom_t]};
    s.Web = {f[Block_Web_y], f[Block_Web_z], f[Block_Web_h], f[Block_Web_t]};
    return s;
}

int Calc_TSV_Section(const TSV_FORCES* forces, const double* yield_pair, const SECTION_METHOD_STATE* state,
                     TSV_SECTION_RESULT* result)
{
    if (forces == nullptr || yield_pair == nullptr || state == nullptr || result == nullptr) {
        return 0;
    }
    const TSV_SECTION section = Make_TSV_Section(*state);
    return Calc_TSV_Load_Factor(forces, yield_pair, &section, result);
}
