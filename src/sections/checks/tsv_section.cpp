// The method of partial internal forces on the section that its preparation left in the method state: the
// plates from the method block, angle, centroid and shear centre from the current thin-walled section.

#include "sections/checks/section_method_state.h"
#include "sections/checks/tsv_partial_forces.h"
#include "sections/checks/tsv_prepare.h"
#include "sections/thin_walled/thin_walled_section.h"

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
    s.y_0 = f[TSV_Block_y_0];
    s.z_0 = f[TSV_Block_z_0];
    s.Top = {f[TSV_Block_Top_y], f[TSV_Block_Top_z], f[TSV_Block_Top_b], f[TSV_Block_Top_t]};
    s.Bottom = {f[TSV_Block_Bottom_y], f[TSV_Block_Bottom_z], f[TSV_Block_Bottom_b], f[TSV_Block_Bottom_t]};
    s.Web = {f[TSV_Block_Web_y], f[TSV_Block_Web_z], f[TSV_Block_Web_h], f[TSV_Block_Web_t]};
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
