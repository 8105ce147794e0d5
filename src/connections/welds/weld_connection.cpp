// The welded connection record: reset, defaults and copy.

#include "connections/welds/weld_connection.h"

#include "connections/welds/weld_connection_geometry.h"
#include "exchange/family_switches.h"
#include "standards/materials/partial_factors_annex.h"

namespace {

/// Defaults of a new connection.
constexpr double Default_Material_Factor = 1.1;  ///< gamma_M of DIN 18800
constexpr double Default_Plate_Thickness = 35.0; ///< mm
constexpr double Default_Throat = 5.0;           ///< mm
constexpr double Default_Picture_Scale = 5.0;    ///< 1:5
constexpr int Plate_Check_Mask = PLATE_CHECK_MATERIAL | PLATE_CHECK_THICKNESS;

// The assignment clears the whole struct and therefore has to come before the embedded material,
// profile and plate are set up by their own functions.
void Reset_Geometry(WELD_CONNECTION_GEOMETRY& geometry)
{
    geometry = WELD_CONNECTION_GEOMETRY{};
    geometry.common_material = 0;
    geometry.shear_distribution = SHEAR_CONVENTIONAL;
    Reset_Steel_Material(&geometry.common_steel);
    Init_Profile(&geometry.profile);
    Reset_Plate(&geometry.plate);
}

// The embedded records are copied into locals first and written back last, because the plain
// assignment in between overwrites the whole target, records included. Without the last three
// calls the target would keep what that assignment put there.
void Copy_Geometry(const WELD_CONNECTION_GEOMETRY& source, WELD_CONNECTION_GEOMETRY& target)
{
    // The scalar fields and tables first; the embedded records through their own copies, which own their data.
    STEEL_MATERIAL steel;
    STEEL_PROFILE profile;
    STEEL_PLATE plate;
    Copy_Steel_Material(&source.common_steel, &steel);
    Copy_Profile(&source.profile, &profile);
    Copy_Plate(&source.plate, &plate);
    target = source;
    Copy_Steel_Material(&steel, &target.common_steel);
    Copy_Profile(&profile, &target.profile);
    Copy_Plate(&plate, &target.plate);
}

} // namespace

void Reset_Weld_Connection_Results(WELD_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    // Keeps at least one result, so 0 load cases give one empty entry and 5 give five. The size
    // follows load_case_count, so call this again whenever the count changes.
    connection->results.assign(static_cast<std::size_t>(std::max(connection->load_case_count, 1)),
                               WELD_CONNECTION_RESULT{});
    connection->max_utilisation = 0.0;
    connection->max_c_t_utilisation = 0.0;
    // -1 stands for no governing case, since 0 is a valid index into results.
    connection->governing_case = -1;
    connection->error = 0;
}

void Init_Weld_Connection(WELD_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    WELD_CONNECTION& c = *connection;
    c.standard = WELD_STANDARD_EC3;
    c.edition = 0;
    c.material_factor = 0.0;
    Reset_Partial_Factors(&c.partial_factors);
    c.section_check = 0;
    c.section_method = 0;
    c.weld_method = 0;
    Reset_Geometry(c.geometry);
    // Has to precede the reset of the results, which takes its size from the load case count.
    Alloc_Weld_Load_Cases(connection, 0);
    Init_OLI_Props(c.print_options);
    Reset_Weld_Connection_Results(connection);
    c.nonzero_cases = 0;
}

// Starts from a full reset and then overrides single fields, so anything not set below keeps the
// value from Init_Weld_Connection. Earlier contents of the connection, load cases included, are
// replaced.
void Set_Weld_Connection_Defaults(WELD_CONNECTION* connection)
{
    if (connection == nullptr) {
        return;
    }
    Init_Weld_Connection(connection);
    WELD_CONNECTION& c = *connection;
    c.material_factor = Default_Material_Factor;
    // The end-plate program (flag 1) starts its connections with the first EN 1993 edition.
    c.edition = Program_Variant_Flag_1 > 1 ? 1 : 0;
    c.partial_factors.Use_Eurocode_Values = 1;
    Set_Partial_Factors_from_NAD(&c.partial_factors);
    c.section_check = 1;
    c.section_method = 0;
    c.weld_method = 1;

    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    g.common_material = 1;
    Reset_and_Check_Steel_Material(&g.common_steel);
    Set_Default_Profile_HE280A(&g.profile);
    g.plate.T = Default_Plate_Thickness;
    Reset_and_Check_Steel_Material(&g.plate.Material);
    Check_Plate(&g.plate, nullptr, 0, Plate_Check_Mask, "p");
    // Needs the profile chosen above, from which the weld lines are set up. A negative return
    // value is turned into a count of 0.
    g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
    g.a_w1 = g.a_w2 = g.a_wfu = Default_Throat;
    // Fills the whole array and not just the first slot_count entries, so lines that come into use
    // later also start with 5 mm.
    std::fill(std::begin(g.throats), std::end(g.throats), Default_Throat);
    g.shear_distribution = SHEAR_CONVENTIONAL;
    g.contact_share = 0.0;
    Check_Weld_Connection_Geometry(&g, nullptr, 0);
    c.print_options.scale_denominator = Default_Picture_Scale;
}

void Copy_Weld_Connection(const WELD_CONNECTION* source, WELD_CONNECTION* target)
{
    // Copying a connection onto itself must stop here, because the reset of the target below would
    // wipe the source before it is read.
    if (source == nullptr || target == nullptr || source == target) {
        return;
    }
    Init_Weld_Connection(target);
    WELD_CONNECTION& t = *target;
    const WELD_CONNECTION& s = *source;
    t.standard = s.standard;
    t.edition = s.edition;
    t.material_factor = s.material_factor;
    Copy_Partial_Factors(&s.partial_factors, &t.partial_factors);
    t.section_check = s.section_check;
    t.section_method = s.section_method;
    t.weld_method = s.weld_method;
    Copy_Geometry(s.geometry, t.geometry);
    Copy_Weld_Load_Cases(source, target);
    Copy_OLI_Props(s.print_options, t.print_options);
    // Results are not copied: the target gets empty ones and must be calculated anew. This comes
    // after the load cases so that there is one entry for each case taken over, for example four
    // for four.
    Reset_Weld_Connection_Results(target);
}
