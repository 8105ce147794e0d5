/*
 * Keeps one global copy of the last checked end plate record and lets a later check take over
 * plate FE results from it instead of computing them again. Before the analysis, the lookup
 * compares the record's inputs with the copy, searches it for a combination with matching plate
 * forces, tests the stored status bits and then copies that combination's results into the record.
 * After the check, the update step brings the copy into line with the record, either wholly or for
 * two combinations. The input comparison steers both directions: a mismatch means no reuse before
 * the check and a whole copy after it.
 */
#include "end_plate/checks/result_snapshot.h"

#include "end_plate/model/end_plate.h"

#include <algorithm>
#include <cmath>

// Holds one record at a time, and nothing here ties it to a particular object. A match rests on
// equal inputs alone, so a different record with the same inputs can take results from it too.
END_PLATE Saved_End_Plate;

namespace {

/// Tolerances of the comparison: forces and resistances (N), lengths (mm) and factors, the iteration tolerance.
constexpr double Resistance_Tolerance = 0.001;
constexpr double Length_Tolerance = 0.01;
// The iteration tolerance is shown to 0.01 per mille: a change of that size is a change.
constexpr double Tolerance_Tolerance = 0.000001;
/// N, M_y and M_z of a stored combination must agree within this (N, N·mm).
constexpr double Force_Tolerance = 0.01;

// The limit itself counts as equal. A NaN on either side makes the comparison false, so such an
// input never matches and the analysis runs.
bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Corners are compared by index, so the same polygon listed from another starting corner counts as
// different.
bool Same_Outline(const OUTLINE_POLYGON& a, const OUTLINE_POLYGON& b)
{
    if (a.Count != b.Count) {
        return false;
    }
    // The clamp keeps the index inside the fixed corner array even when the stored count is out of
    // range. A negative count gives no passes.
    for (int i = 0; i < std::clamp(a.Count, 0, Max_Outline_Corners); ++i) {
        if (!Near(a.Points[i].X, b.Points[i].X, Length_Tolerance) ||
            !Near(a.Points[i].Y, b.Points[i].Y, Length_Tolerance)) {
            return false;
        }
    }
    return true;
}

bool Same_Options(const END_PLATE& r, const END_PLATE& s)
{
    // These are compared exactly, Force_Factor included: even a tiny change of that factor rejects
    // the stored results.
    const bool options =
        r.Design_Situation == s.Design_Situation && r.Edition == s.Edition && r.Check_Mode == s.Check_Mode &&
        r.Uniform_Steel == s.Uniform_Steel && r.Uniform_Bolts == s.Uniform_Bolts &&
        r.Thread_in_Shear_Plane == s.Thread_in_Shear_Plane && r.Check_Plate_Stress == s.Check_Plate_Stress &&
        r.Plate_Check_Plastic == s.Plate_Check_Plastic && r.Check_Contact_Pressure == s.Check_Contact_Pressure &&
        r.Load_Increase == s.Load_Increase && r.Force_Factor == s.Force_Factor; // every other factor is applied
    if (!options) {
        return false;
    }
    // With the load-increase search the stored factors depend on every check.
    return r.Load_Increase == 0 ||
           (r.Check_Section == s.Check_Section && r.Section_Check_Plastic == s.Section_Check_Plastic &&
            r.Check_Welds == s.Check_Welds && r.Weld_Check_Simplified == s.Weld_Check_Simplified &&
            r.Check_Bolts == s.Check_Bolts);
}

// Serves the template and the single bolts alike. The four values must stand in the same order in
// both arrays, since they are compared slot by slot.
bool Same_Bolt_Group(const FASTENER& ra, const FASTENER& sa, int r_spring_auto, int s_spring_auto, int r_preload_auto,
                     int s_preload_auto, const double (&r_values)[4], const double (&s_values)[4])
{
    // Compare_Fasteners, like the other Compare functions used here, is read as 0 for different
    // and nonzero for equal.
    if (Compare_Fasteners(&ra, &sa) == 0 || r_spring_auto != s_spring_auto || r_preload_auto != s_preload_auto) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!Near(r_values[i], s_values[i], Resistance_Tolerance)) {
            return false;
        }
    }
    return true;
}

bool Same_Materials_and_Bolts(const END_PLATE& r, const END_PLATE& s)
{
    if (Compare_Partial_Factors(&r.Partial_Factors, &s.Partial_Factors) == 0 ||
        Compare_Steel_Materials(&r.Steel, &s.Steel) == 0) {
        return false;
    }
    // The braced lists become temporary arrays that live until the call returns, which is long
    // enough because Same_Bolt_Group keeps no reference to them.
    if (!Same_Bolt_Group(r.Bolt_Template, s.Bolt_Template, r.Template_Spring_Auto, s.Template_Spring_Auto,
                         r.Template_Preload_Auto, s.Template_Preload_Auto,
                         {r.Template_Spring_Stiffness, r.Template_Preload, r.Template_Ft_Rd, r.Template_Ft_Rd_Gamma},
                         {s.Template_Spring_Stiffness, s.Template_Preload, s.Template_Ft_Rd, s.Template_Ft_Rd_Gamma})) {
        return false;
    }
    // Checked before the loop so that one bound serves both arrays.
    if (r.Bolt_Count != s.Bolt_Count) {
        return false;
    }
    // Bolts are matched slot by slot: the same bolts stored in another order count as a change.
    for (int i = 0; i < std::clamp(r.Bolt_Count, 0, Max_End_Plate_Bolts); ++i) {
        const END_PLATE_BOLT& a = r.Bolts[i];
        const END_PLATE_BOLT& b = s.Bolts[i];
        // Bolt coordinates use the finer 0.001 limit, not the 0.01 of the other lengths. A bolt
        // moved by 0.005 is therefore a change, while an edge distance altered by 0.005 is not.
        if (!Near(a.X, b.X, Resistance_Tolerance) || !Near(a.Y, b.Y, Resistance_Tolerance) ||
            !Same_Bolt_Group(a.Fastener, b.Fastener, a.Spring_Auto, b.Spring_Auto, a.Preload_Auto, b.Preload_Auto,
                             {a.Spring_Stiffness, a.Preload, a.Ft_Rd, a.Ft_Rd_Gamma},
                             {b.Spring_Stiffness, b.Preload, b.Ft_Rd, b.Ft_Rd_Gamma})) {
            return false;
        }
    }
    return true;
}

bool Same_Layout(const END_PLATE& r, const END_PLATE& s)
{
    const bool layout =
        r.Plate_Shape == s.Plate_Shape && r.Profile_Mirrored == s.Profile_Mirrored && r.Plate_Flush == s.Plate_Flush &&
        r.Bolt_Arrangement == s.Bolt_Arrangement && r.Profile_Position == s.Profile_Position &&
        r.Max_Iterations == s.Max_Iterations && r.Elements_X == s.Elements_X && r.Elements_Y == s.Elements_Y &&
        r.FE_Option_1 == s.FE_Option_1 && r.FE_Option_2 == s.FE_Option_2 && r.Plastic_Bolts == s.Plastic_Bolts &&
        r.Plastic_Bolt_Limit == s.Plastic_Bolt_Limit && r.Check_Bolt_Spacing == s.Check_Bolt_Spacing;
    if (!layout) {
        return false;
    }
    // The two bolt factors count only with plastic bolts switched on. Testing r alone is enough,
    // as the switch was found equal above.
    if (r.Plastic_Bolts != 0 && (!Near(r.Bolt_Utilisation_Factor, s.Bolt_Utilisation_Factor, Length_Tolerance) ||
                                 !Near(r.Bolt_Strain_Factor, s.Bolt_Strain_Factor, Length_Tolerance))) {
        return false;
    }
    // The first entry names std::pair and so fixes the element type of the list; the plain braces
    // after it are converted to that type. Keep the explicit pair in first place when adding or
    // reordering values.
    for (const auto& [a, b] : {std::pair{r.Centroid_X, s.Centroid_X},
                               {r.Centroid_Y, s.Centroid_Y},
                               {r.Corner_X, s.Corner_X},
                               {r.Corner_Y, s.Corner_Y},
                               {r.Middle_X, s.Middle_X},
                               {r.Middle_Y, s.Middle_Y},
                               {r.Rotation, s.Rotation},
                               {r.Bedding_Modulus, s.Bedding_Modulus}}) {
        if (!Near(a, b, Length_Tolerance)) {
            return false;
        }
    }
    // Needs its own limit because the values are so small: 0.00100 against 0.00101 differs by
    // 0.00001, which exceeds 0.000001 but would pass as equal under Length_Tolerance.
    if (!Near(r.Tolerance, s.Tolerance, Tolerance_Tolerance)) {
        return false;
    }
    // Circle data is compared for the circular arrangement only, so leftover values in unused
    // fields do not block reuse. The regular arrangement below is treated the same way.
    if (r.Bolt_Arrangement == BOLTS_CIRCLE &&
        (r.Circle_Bolt_Count != s.Circle_Bolt_Count || !Near(r.Circle_Radius, s.Circle_Radius, Length_Tolerance))) {
        return false;
    }
    if (r.Bolt_Arrangement == BOLTS_REGULAR) {
        if (r.Distribute_Evenly != s.Distribute_Evenly || r.Bolts_X != s.Bolts_X || r.Bolts_Y != s.Bolts_Y ||
            !Near(r.Edge_Left, s.Edge_Left, Length_Tolerance) || !Near(r.Edge_Top, s.Edge_Top, Length_Tolerance)) {
            return false;
        }
        // Bolts_X was found equal above, so entries beyond that number are ignored in both
        // records.
        for (int i = 0; i < std::clamp(r.Bolts_X, 0, Max_Bolt_Spacings); ++i) {
            if (!Near(r.Spacing_X[i], s.Spacing_X[i], Length_Tolerance)) {
                return false;
            }
        }
        for (int i = 0; i < std::clamp(r.Bolts_Y, 0, Max_Bolt_Spacings); ++i) {
            if (!Near(r.Spacing_Y[i], s.Spacing_Y[i], Length_Tolerance)) {
                return false;
            }
        }
    }
    // Reading the switch from s is equivalent to reading it from r, since Same_Layout has already
    // returned if they differ.
    if (s.FE_Option_2 != 0 &&
        (!Near(r.FE_Length, s.FE_Length, Length_Tolerance) || !Near(r.FE_Factor, s.FE_Factor, Length_Tolerance))) {
        return false;
    }
    return Near(r.FE_Value, s.FE_Value, Length_Tolerance);
}

// Relies on the earlier steps of Inputs_Match: Check_Mode, Design_Situation and Plate_Shape are
// read from one record only, because Same_Options and Same_Layout have already found them equal.
bool Same_Members_and_Welds(const END_PLATE& r, const END_PLATE& s)
{
    if (Compare_Profiles(&r.Profile, &s.Profile) == 0 || Compare_Welds(&r.Weld, &s.Weld) == 0 ||
        Compare_Plates(&r.Plate, &s.Plate) == 0) {
        return false;
    }
    // With single welds disabled, differences in weld layout and contact fraction are ignored
    // altogether.
    if (Single_Welds_Enabled != 0) {
        if (r.Weld_Layout != s.Weld_Layout || !Near(r.Contact_Fraction, s.Contact_Fraction, Length_Tolerance)) {
            return false;
        }
        if (r.Weld_Layout == WELD_SINGLE_FILLETS) {
            if (r.Single_Weld_Count != s.Single_Weld_Count) {
                return false;
            }
            // Both the number and the size must agree in each slot, so the order of the single
            // welds matters.
            for (int i = 0; i < std::clamp(r.Single_Weld_Count, 0, Max_Single_Welds); ++i) {
                if (r.Single_Weld_Number[i] != s.Single_Weld_Number[i] ||
                    !Near(r.Single_Weld_A[i], s.Single_Weld_A[i], Length_Tolerance)) {
                    return false;
                }
            }
        }
    }
    if (r.Neglect_Short_Welds != s.Neglect_Short_Welds || r.Cut_Out != s.Cut_Out) {
        return false;
    }
    if (r.Cut_Out != 0) {
        // The profile kind selects which cut-out description counts: outline, shape, position and
        // radius for PROFILE_EDITOR, otherwise just the inner distance.
        if (r.Profile.kind == PROFILE_EDITOR) {
            if (!Same_Outline(r.Cut_Out_Outline, s.Cut_Out_Outline) || r.Cut_Out_Shape != s.Cut_Out_Shape ||
                !Near(r.Cut_Out_X, s.Cut_Out_X, Length_Tolerance) ||
                !Near(r.Cut_Out_Y, s.Cut_Out_Y, Length_Tolerance) ||
                !Near(r.Cut_Out_Radius, s.Cut_Out_Radius, Length_Tolerance)) {
                return false;
            }
        } else if (!Near(r.Cut_Out_Inner_Distance, s.Cut_Out_Inner_Distance, Length_Tolerance)) {
            return false;
        }
    }
    if (s.Plate_Shape == PLATE_POLYGONAL && !Same_Outline(r.Plate_Outline, s.Plate_Outline)) {
        return false;
    }
    if (r.Check_Mode == CHECK_MODE_PLASTIC &&
        (!Near(r.Max_Edge_Strain, s.Max_Edge_Strain, Length_Tolerance) ||
         !Near(r.Plate_Strain_Factor, s.Plate_Strain_Factor, Length_Tolerance) ||
         !Near(r.Plate_Utilisation_Factor, s.Plate_Utilisation_Factor, Length_Tolerance))) {
        return false;
    }
    // In the persistent situation the fire data has no say, so editing it there keeps the stored
    // results usable.
    if (r.Design_Situation != SITUATION_PERSISTENT) {
        FIRE_DESIGN stored = s.Fire; // the comparison hands its results on; keep the snapshot's own
        if (Compare_Fire_Design(&r.Fire, &stored) == 0 ||
            !Near(r.Joint_Temperature_Ratio, s.Joint_Temperature_Ratio, Length_Tolerance)) {
            return false;
        }
    }
    return r.Min_Plastic_Utilisation == s.Min_Plastic_Utilisation &&
           r.Plastic_Bolt_Force_Utilisation == s.Plastic_Bolt_Force_Utilisation &&
           r.Min_Elastic_Tension == s.Min_Elastic_Tension;
}

/// Every input on which the FE results depend; the output choices of the FE page and the automatic switches
/// do not count.
bool Inputs_Match(const END_PLATE& r, const END_PLATE& s)
{
    // The order matters, as later steps build on equalities established by earlier ones. A new
    // input that influences the FE results has to be added to one of these four functions;
    // otherwise changing it would still match and old results would be reused.
    return Same_Options(r, s) && Same_Materials_and_Bolts(r, s) && Same_Layout(r, s) && Same_Members_and_Welds(r, s);
}

// The moment limit is tight in N·mm: N of 50000.000 and 50000.004 match, while moments that differ
// by 1 N·mm do not.
bool Same_Plate_Forces(const LOAD_COMBINATION& a, const LOAD_COMBINATION& b)
{
    return Near(a.N, b.N, Force_Tolerance) && Near(a.M_y, b.M_y, Force_Tolerance) &&
           Near(a.M_z, b.M_z, Force_Tolerance);
}

// Complements Same_Plate_Forces. If two combinations agree in N, M_y and M_z but differ in V_z,
// the FE results are reused while the load-increase result is not.
bool Same_Shear_Forces(const LOAD_COMBINATION& a, const LOAD_COMBINATION& b)
{
    return Near(a.V_z, b.V_z, Force_Tolerance) && Near(a.V_y, b.V_y, Force_Tolerance) &&
           Near(a.M_x, b.M_x, Force_Tolerance);
}

/// The FE status word of a stored combination.
int Stored_Status(const END_PLATE_FE_RESULTS& results, int combination, int nodes)
{
    // The caller passes FE_Option_1 as nodes, which decides whether the flags are read from the
    // first node or the first element. Without such a record the status is 0; it then lacks
    // FE_STATUS_STORED and the caller rejects the combination.
    if (nodes != 0) {
        const FE_NODE_VALUES* v = Get_Node_Values(results, combination, 0);
        return v != nullptr ? v->Flags : 0;
    }
    const FE_ELEMENT_VALUES* v = Get_Element_Values(results, combination, 0);
    return v != nullptr ? v->Flags : 0;
}

// Copies as many entries as the shorter list has; neither list is resized.
template <class ENTRY>
void Copy_Entries(const std::vector<ENTRY>& source, std::vector<ENTRY>& destination)
{
    for (std::size_t i = 0; i < source.size() && i < destination.size(); ++i) {
        // Saved first because the assignment on the next line overwrites the whole entry, envelope
        // included.
        const auto envelope = destination[i].Envelope; // the record's own envelope stays
        destination[i] = source[i];
        destination[i].Envelope = envelope;
    }
}

template <class VALUES>
void Copy_Values(std::span<const VALUES> source, std::span<VALUES> destination)
{
    // Spans of different length are left alone, so a block is copied completely or not at all.
    if (source.size() == destination.size()) {
        std::copy(source.begin(), source.end(), destination.begin());
    }
}

} // namespace

void Copy_FE_Combination_Results(const END_PLATE_FE_RESULTS& source, int source_index,
                                 END_PLATE_FE_RESULTS& destination, int destination_index)
{
    // The counts must agree because values are transferred by position. On a mismatch or a bad
    // index the function returns silently with the destination unchanged.
    if (source.Node_Result_Count != destination.Node_Result_Count ||
        source.Element_Result_Count != destination.Element_Result_Count ||
        source.Bolt_Result_Count != destination.Bolt_Result_Count || source_index < 0 ||
        source_index >= source.Value_Combinations || destination_index < 0 ||
        destination_index >= destination.Value_Combinations) {
        return;
    }
    // The summaries have their own range test, since their list length is separate from
    // Value_Combinations. If either index lies outside, the summary is skipped and the values are
    // still copied.
    if (source_index < static_cast<int>(source.FE_Combination_Results.size()) &&
        destination_index < static_cast<int>(destination.FE_Combination_Results.size())) {
        destination.FE_Combination_Results[destination_index] = source.FE_Combination_Results[source_index];
    }
    // Between the record and its snapshot, which share their value file, this hands the file's block over.
    destination.Node_Values.Copy_Block(source.Node_Values, source_index, destination_index);
    destination.Element_Values.Copy_Block(source.Element_Values, source_index, destination_index);
    Copy_Values(Combination_Bolt_Values(source, source_index), Combination_Bolt_Values(destination, destination_index));
    // The entry lists are taken whole, without regard to source_index: the destination receives
    // what the source's entries hold at this moment.
    Copy_Entries(source.Node_Results, destination.Node_Results);
    Copy_Entries(source.Element_Results, destination.Element_Results);
    Copy_Entries(source.Bolt_Results, destination.Bolt_Results);
    destination.Result_Mesh_X = source.Result_Mesh_X;
    destination.Result_Mesh_Y = source.Result_Mesh_Y;
}

void Take_Result_Snapshot(const END_PLATE& joint)
{
    Saved_End_Plate = joint;
    // The embedded records through their own copies, so that nothing is shared with the record.
    Copy_Profile(&joint.Profile, &Saved_End_Plate.Profile);
    Copy_Fire_Design(&joint.Fire, &Saved_End_Plate.Fire);
}

namespace {

// Guards the copying of single combinations. With equal list lengths an index valid in the
// record's list is valid in the snapshot's list too, and with equal counts
// Copy_FE_Combination_Results does not turn the copy down.
bool Same_Result_Layout(const END_PLATE& joint, const END_PLATE& s)
{
    const END_PLATE_FE_RESULTS& a = joint.FE_Results;
    const END_PLATE_FE_RESULTS& b = s.FE_Results;
    return joint.Combinations.size() == s.Combinations.size() &&
           joint.Combination_Results.size() == s.Combination_Results.size() &&
           joint.Load_Increase_Results.size() == s.Load_Increase_Results.size() &&
           a.Value_Combinations == b.Value_Combinations && a.Node_Result_Count == b.Node_Result_Count &&
           a.Element_Result_Count == b.Element_Result_Count && a.Bolt_Result_Count == b.Bolt_Result_Count &&
           a.Result_Mesh_X == b.Result_Mesh_X && a.Result_Mesh_Y == b.Result_Mesh_Y &&
           a.FE_Combination_Results.size() == b.FE_Combination_Results.size();
}

/// One combination of the record into the snapshot: its forces, results and FE results, as a whole copy would.
void Copy_Combination_to_Snapshot(const END_PLATE& joint, int index)
{
    // The subscripts below are not range-checked, so the caller must settle the index and the
    // matching layout first.
    const std::size_t i = static_cast<std::size_t>(index);
    END_PLATE& s = Saved_End_Plate;
    s.Combinations[i] = joint.Combinations[i];
    s.Combination_Results[i] = joint.Combination_Results[i];
    s.Load_Increase_Results[i] = joint.Load_Increase_Results[i];
    Copy_FE_Combination_Results(joint.FE_Results, index, s.FE_Results, index);
}

} // namespace

void Update_Result_Snapshot(const END_PLATE& joint, int index)
{
    END_PLATE& s = Saved_End_Plate;
    // The first check of a run ends here as well: an empty snapshot has no combinations, the sizes
    // differ and the whole record is copied.
    if (index < 0 || index >= static_cast<int>(joint.Combinations.size()) || !Same_Result_Layout(joint, s) ||
        !Inputs_Match(joint, s)) {
        Take_Result_Snapshot(joint);
        return;
    }
    // The previous combination too: its bolt utilisations, total and load-increase factor were set after its
    // own update.
    if (index > 0) {
        // For index 3 this renews combination 2 and the call below renews 3; index 0 has no
        // predecessor.
        Copy_Combination_to_Snapshot(joint, index - 1);
    }
    Copy_Combination_to_Snapshot(joint, index);
}

namespace {

/// The snapshot's combination whose FE results fit combination index of the record, or -1; its status word.
int Find_Stored_Combination(const END_PLATE& joint, int index, int& stored_status)
{
    const END_PLATE& s = Saved_End_Plate;
    // A set Recompute_FE rules out reuse whatever the snapshot holds.
    if (joint.Recompute_FE != 0 || index < 0 || index >= static_cast<int>(joint.Combinations.size()) ||
        s.Combinations.empty() || !Inputs_Match(joint, s)) {
        return -1;
    }
    const LOAD_COMBINATION& c = joint.Combinations[index];
    int found = -1;
    // The lowest matching index wins, and it need not equal the index asked for. If combinations 0
    // and 4 have the same plate forces, a request for 4 finds 0.
    for (std::size_t i = 0; i < s.Combinations.size() && found < 0; ++i) {
        if (Same_Plate_Forces(c, s.Combinations[i])) {
            found = static_cast<int>(i);
        }
    }
    if (found < 0) {
        return -1;
    }
    const END_PLATE_FE_RESULTS& stored = s.FE_Results;
    const END_PLATE_FE_RESULTS& own = joint.FE_Results;
    // Written before the last tests, so callers may use the status only when the returned index is
    // not negative.
    stored_status = Stored_Status(stored, found, joint.FE_Option_1);
    // Status 0x1 is reusable, and so is 0x3, a stored analysis that failed. 0x9 carries the abort
    // bit and 0x2 lacks the stored bit, so both give -1.
    if (stored.Node_Result_Count != own.Node_Result_Count || stored.Element_Result_Count != own.Element_Result_Count ||
        stored.Bolt_Result_Count != own.Bolt_Result_Count || stored.Result_Mesh_X != own.Result_Mesh_X ||
        stored.Result_Mesh_Y != own.Result_Mesh_Y || stored.Node_Result_Count < 1 || stored.Element_Result_Count < 1 ||
        (stored_status & FE_STATUS_STORED) == 0 || (stored_status & FE_STATUS_ABORTED) != 0) {
        return -1;
    }
    return found;
}

} // namespace

// Runs the same search as Find_Stored_FE_Results but copies nothing, so it can be asked without
// altering the record.
bool Has_Stored_FE_Results(const END_PLATE& joint, int index)
{
    int stored_status = 0;
    return Find_Stored_Combination(joint, index, stored_status) >= 0;
}

int Find_Stored_FE_Results(END_PLATE& joint, int index, int* status)
{
    *status = 0;
    int stored_status = 0;
    // Until a match is found the record is untouched; a return of 0 leaves its results as they
    // were.
    const int found = Find_Stored_Combination(joint, index, stored_status);
    if (found < 0) {
        return 0;
    }
    const END_PLATE& s = Saved_End_Plate;
    const LOAD_COMBINATION& c = joint.Combinations[index];
    // The two indices may differ: results stored for one combination go to the place of the one
    // being checked.
    Copy_FE_Combination_Results(s.FE_Results, found, joint.FE_Results, index);
    *status = (stored_status & FE_STATUS_FAILED) != 0 ? 1 : 0;
    // The load-increase factor depends on all six forces, the shear forces and the torsion included.
    if (joint.Load_Increase != 0 && Same_Shear_Forces(c, s.Combinations[found]) &&
        found < static_cast<int>(s.Load_Increase_Results.size()) &&
        index < static_cast<int>(joint.Load_Increase_Results.size())) {
        const LOAD_INCREASE_RESULT& stored_factor = s.Load_Increase_Results[found];
        // A negative stored factor is not taken over and the record keeps its own entry; zero is
        // accepted. Either way the function returns 1, as the FE results are already in place.
        if (stored_factor.Factor >= 0.0) {
            joint.Load_Increase_Results[index] = stored_factor;
        }
    }
    return 1;
}
