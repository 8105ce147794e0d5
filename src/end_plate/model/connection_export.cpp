// The end plate as a welded connection of the beam to the plate.

#include "end_plate/model/connection_export.h"

#include "exchange/family_switches.h"

#include <algorithm>

namespace {

void Map_Single_Welds(const END_PLATE& e, WELD_CONNECTION_GEOMETRY& g)
{
    g.all_round = 0;
    for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
        // the throats of the single welds are kept per weld line
        g.throats[slot] = slot < Max_Single_Welds ? e.Single_Weld_A[slot] : 0.0;
    }
    g.skip_length_check = Single_Welds_Enabled != 0 ? 1 : 0;
}

void Map_All_Round_Weld(const END_PLATE& e, WELD_CONNECTION_GEOMETRY& g)
{
    g.all_round = 1;
    g.a_w1 = g.a_w2 = g.a_wfu = e.Weld.Throat;
    std::fill(std::begin(g.throats), std::end(g.throats), e.Weld.Throat);
    g.skip_length_check = 0;
    g.short_pieces = e.Neglect_Short_Welds;
}

void Map_Load_Cases(const END_PLATE& e, WELD_CONNECTION& c)
{
    if (c.load_case_count != e.Combination_Count || static_cast<int>(e.Combinations.size()) < e.Combination_Count) {
        return;
    }
    c.loads_unit = e.Loads_Unit;
    for (int i = 0; i < c.load_case_count; ++i) {
        const LOAD_COMBINATION& lc = e.Combinations[static_cast<std::size_t>(i)];
        WELD_LOAD_CASE& w = c.load_cases[static_cast<std::size_t>(i)];
        std::snprintf(w.name, sizeof w.name, "%.*s", Weld_Load_Case_Name_Stored, lc.Name);
        w.N = lc.N;
        w.M_y = lc.M_y;
        w.M_z = lc.M_z;
        w.V_y = lc.V_y;
        w.V_z = lc.V_z;
        w.M_x = lc.M_x;
    }
}

} // namespace

int Map_to_Connection_Export(const END_PLATE* record, WELD_CONNECTION* connection)
{
    if (record == nullptr || connection == nullptr) {
        return 1;
    }
    const END_PLATE& e = *record;
    if (e.Profile.kind == PROFILE_EDITOR && Program_Variant_Flag_1 == 0) {
        return 1; // the connection program of variant 0 cannot take editor sections
    }
    WELD_CONNECTION& c = *connection;
    c.standard = WELD_STANDARD_EC3;
    c.material_factor = 0.0;
    Copy_Partial_Factors(&e.Partial_Factors, &c.partial_factors);
    c.section_check = e.Check_Section;
    c.section_method = e.Section_Check_Plastic;
    c.weld_method = e.Weld_Check_Simplified == 0 ? 1 : 0;
    c.edition = e.Edition;

    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    g.common_material = e.Uniform_Steel;
    Copy_Steel_Material(&e.Steel, &g.common_steel);
    Copy_Profile(&e.Profile, &g.profile);
    Copy_Plate(&e.Plate, &g.plate);
    g.weld_kind = e.Weld.Kind;
    g.full_penetration = e.Weld.Full_Penetration;
    g.contact_share = e.Contact_Fraction;
    // The filler metal of high-strength plates goes with the weld, so that both programs check the same weld.
    // An index beyond the filler table stands for the user's own strength: it goes as a given strength.
    const bool table_metal = Get_Filler_Metal(e.Weld.Filler_Metal) != nullptr;
    g.high_strength_filler = e.Weld.Use_Filler_Metal;
    g.filler_class = table_metal ? e.Weld.Filler_Metal : 0;
    g.own_filler_strength = e.Weld.Filler_Strength_Given != 0 || !table_metal ? 1 : 0;
    g.f_u_FM = e.Weld.Filler_Strength;
    std::fill(std::begin(g.lengths), std::end(g.lengths), 0.0);
    std::fill(std::begin(g.numbers), std::end(g.numbers), 0);
    g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
    if (e.Weld_Layout == WELD_SINGLE_FILLETS) {
        Map_Single_Welds(e, g);
    } else {
        Map_All_Round_Weld(e, g);
    }
    g.skip_thickness_check = 0;
    g.shear_distribution = SHEAR_CONVENTIONAL;
    g.full_length = e.Weld.Full_Length;

    Map_Load_Cases(e, c);
    Copy_OLI_Props(e.Print_Options, c.print_options);
    return 0;
}
