/*
 * Holds the values shared by the summary step and copies the caller-settable entries out of the
 * current section. The copy has to be taken before an analysis writes results, since those go into
 * the same record and would replace them.
 */
#include "sections/thin_walled/section_summary.h"

#include "sections/thin_walled/thin_walled_section.h"

VIRE_GIVEN_VALUES VIRE_Given_Values = {};
VIRE_PART_VALUES VIRE_Summary_Input = {};
VIRE_SUMMARY_BLOCK VIRE_Summary_Block = {};
bool VIRE_Reading_Summary_Input = false;

void Save_VIRE_Given_Values()
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    VIRE_GIVEN_VALUES& g = VIRE_Given_Values;
    g.A = v.A;
    g.y_s = v.y_s;
    g.z_s = v.z_s;
    g.alpha = v.alpha;
    g.I_u = v.I_u;
    g.I_v = v.I_v;
    g.W_u_pos = v.W_u_pos;
    g.W_u_neg = v.W_u_neg;
    g.W_v_pos = v.W_v_pos;
    g.W_v_neg = v.W_v_neg;
    g.I_T = v.I_T;
    g.I_w = v.I_w;
    g.I_w_c = v.I_w_c;
    g.y_M = v.y_M;
    g.z_M = v.z_M;
    g.r_w = v.r_w;
    g.I_wz = v.I_wz;
    g.I_wy = v.I_wy;
    g.W_pl_u = v.W_pl_u;
    g.W_pl_v = v.W_pl_v;
}
