/*
 * Checks how the envelope updates for nodes, elements and bolts choose the record they keep. Each
 * test first passes a null record with the initialise mode to set the start values, then feeds
 * records one by one and looks at what the envelope holds. A second field that is not the key of
 * the mode often serves as a marker, which shows that the whole record was taken over and from
 * which combination.
 */
#include "end_plate/fe_results/result_envelopes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

FE_NODE_VALUES Node_with(double u_p, double u_z = 0.0)
{
    FE_NODE_VALUES v;
    v.U_p = u_p;
    v.U_z = u_z;
    v.Flags = FE_VALUES_PRESENT;
    return v;
}

struct UTILISATION_CASE
{
    const char* name;
    std::vector<double> combinations; // U_p of each combination in turn
    double governing;                 // U_p of the maximum afterwards; 0 for the untouched envelope
    int governing_combination;        // its index, -1 when untouched
};

// A failed check (U below -0.1) governs over any finite one and is never replaced; U = 0 never enters.
const UTILISATION_CASE Utilisation_Cases[] = {
    {"largest wins", {0.3, 0.9, 0.5}, 0.9, 1},         {"failure replaces and stays", {0.8, -1.0, 5.0}, -1.0, 1},
    {"all zero keeps the start", {0.0, 0.0}, 0.0, -1}, {"slightly negative never enters", {-0.05}, 0.0, -1},
    {"equal keeps the earlier", {0.7, 0.7}, 0.7, 0},
};

TEST(ResultEnvelopes, NodeUtilisationModeKeepsTheGoverningRecordWhole)
{
    // In the case {0.8, -1.0, 5.0} the record with -1.0 replaces 0.8 and then withstands 5.0, so
    // U_p ends at -1.0 and the marker U_z at 1.
    for (const UTILISATION_CASE& c : Utilisation_Cases) {
        FE_NODE_VALUES max;
        Update_Node_Result_Envelope(nullptr, &max, nullptr, Plate_Envelope_Initialise);
        for (size_t i = 0; i < c.combinations.size(); ++i) {
            const FE_NODE_VALUES v = Node_with(c.combinations[i], double(i)); // u_z tells the combination
            Update_Node_Result_Envelope(&v, &max, nullptr, Plate_Envelope_Utilisation);
        }
        EXPECT_DOUBLE_EQ(max.U_p, c.governing) << c.name;
        if (c.governing_combination < 0) {
            // U_p alone could not prove an untouched envelope, as it starts at 0; the other values
            // still at -1e20 and the empty flags do.
            EXPECT_EQ(max.U_z, -1e20) << c.name;
            EXPECT_EQ(max.M_xx, -1e20) << c.name;
            EXPECT_EQ(max.Flags, 0) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(max.U_z, c.governing_combination) << c.name;
            EXPECT_EQ(max.Flags, FE_VALUES_PRESENT) << c.name;
        }
    }
}

TEST(ResultEnvelopes, ValueModesTrackBothExtremesStrictly)
{
    FE_ELEMENT_VALUES max, min;
    Update_Element_Result_Envelope(nullptr, &max, &min, Plate_Envelope_Initialise);
    EXPECT_EQ(max.B_z, -1e20);
    EXPECT_EQ(min.B_z, 1e20);
    EXPECT_EQ(max.U_p, 0.0);
    EXPECT_EQ(min.U_p, 0.0);
    // The first 2.0 enters both envelopes, -1.0 then takes the minimum, and the second 2.0 ties
    // with the maximum. The index stored in U_z tells the two equal pressures apart.
    const double pressures[] = {2.0, -1.0, 2.0, 0.5};
    for (size_t i = 0; i < std::size(pressures); ++i) {
        FE_ELEMENT_VALUES v;
        v.B_z = pressures[i];
        v.U_z = double(i);
        Update_Element_Result_Envelope(&v, &max, &min, Element_b_z);
    }
    EXPECT_EQ(max.B_z, 2.0);
    EXPECT_EQ(max.U_z, 0.0); // the equal third combination does not replace the first
    EXPECT_EQ(min.B_z, -1.0);
    EXPECT_EQ(min.U_z, 1.0);

    // A key at the start value itself does not enter.
    FE_ELEMENT_VALUES fresh;
    Update_Element_Result_Envelope(nullptr, &fresh, nullptr, Plate_Envelope_Initialise);
    FE_ELEMENT_VALUES at_start;
    at_start.M_xx = -1e20;
    at_start.U_z = 7.0;
    // The comparison is strict, so -1e20 does not beat the start value -1e20; had the record
    // entered, U_z would read 7.
    Update_Element_Result_Envelope(&at_start, &fresh, nullptr, Element_m_xx);
    EXPECT_EQ(fresh.U_z, -1e20);
}

TEST(ResultEnvelopes, MinimumUtilisationStopsAtAFailure)
{
    FE_NODE_VALUES min;
    Update_Node_Result_Envelope(nullptr, nullptr, &min, Plate_Envelope_Initialise);
    // The failed value comes first, so the test shows that a later valid 0.2 does not displace it.
    for (const double u : {-0.5, 0.2}) {
        const FE_NODE_VALUES v = Node_with(u);
        Update_Node_Result_Envelope(&v, nullptr, &min, Plate_Envelope_Utilisation);
    }
    EXPECT_EQ(min.U_p, -0.5);
}

TEST(ResultEnvelopes, BoltModesTakeForceOrUtilisation)
{
    BOLT_VALUES by_force, by_u;
    Update_Bolt_Result_Envelope(nullptr, &by_force, nullptr, Bolt_Envelope_Initialise);
    Update_Bolt_Result_Envelope(nullptr, &by_u, nullptr, Bolt_Envelope_Initialise);
    EXPECT_EQ(by_force.F_t, -1e20);
    EXPECT_EQ(by_force.U_s, 0.0);
    BOLT_VALUES a, b;
    // Bolt a has the higher utilisation and b the higher force, so the two modes must end with
    // different records.
    a.F_t = 50.0;
    a.U_s = 0.9;
    b.F_t = 80.0;
    b.U_s = 0.6;
    for (const BOLT_VALUES* v : {&a, &b}) {
        Update_Bolt_Result_Envelope(v, &by_force, nullptr, Bolt_Envelope_Force);
        Update_Bolt_Result_Envelope(v, &by_u, nullptr, Bolt_Envelope_Utilisation);
    }
    EXPECT_EQ(by_force.F_t, 80.0);
    // The force of 50 belongs to bolt a: the utilisation mode carries the other values of the
    // governing record along instead of taking each maximum separately.
    EXPECT_EQ(by_u.F_t, 50.0);
    EXPECT_EQ(by_u.U_s, 0.9);
}

TEST(ResultEnvelopes, UnknownModesAndMissingRecordsChangeNothing)
{
    FE_NODE_VALUES max;
    Update_Node_Result_Envelope(nullptr, &max, nullptr, Plate_Envelope_Initialise);
    // Both values lie well above the start values, so this record would show in the maximum if one
    // of the calls below accepted it.
    const FE_NODE_VALUES big = Node_with(5.0, 5.0);
    Update_Node_Result_Envelope(&big, &max, nullptr, 8);
    Update_Node_Result_Envelope(nullptr, &max, nullptr, Plate_Envelope_Utilisation);
    // With neither envelope given there is nothing to update, and the call only has to return.
    Update_Node_Result_Envelope(&big, nullptr, nullptr, Plate_Envelope_Utilisation);
    EXPECT_EQ(max.U_z, -1e20);
    BOLT_VALUES bolt_max;
    Update_Bolt_Result_Envelope(nullptr, &bolt_max, nullptr, Bolt_Envelope_Initialise);
    BOLT_VALUES strong;
    strong.F_t = 100.0;
    Update_Bolt_Result_Envelope(&strong, &bolt_max, nullptr, 2);
    EXPECT_EQ(bolt_max.F_t, -1e20);
}

} // namespace
