// The verdict, the overall maximum and the failure list of the joint's output list: a failure is never erased,
// only one verdict is given, and the positive one only when checks were made and held.

#include "end_plate/model/end_plate.h"
#include "end_plate/report/joint_findings.h"
#include "end_plate/report/joint_verdict.h"
#include "end_plate/report/output_list_steps.h"
#include "end_plate/report/result_summary.h"
#include "end_plate/report/summary_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

// Follows a joint's check results through to its verdict: bare facts, fuller findings with their
// proviso, the largest utilisation over the load combinations, and the text that lists failed
// combinations. The verdict tests run tables of cases, and a failing row reports its What so that
// it can be told from its neighbours. The maximum tests share a fixture that holds a joint of
// three combinations; they fill in a few results, run a search and read its answer back from the
// same joint. A negative utilisation stands for a failed check throughout. Governing combinations
// are numbered from 1, while the result vectors are indexed from 0.
struct VERDICT_CASE
{
    const char* What;
    // Filled by position in the rows below: a check failed, the largest utilisation, whether
    // checks were made, the accepted excess in per cent. Reordering the members of VERDICT_FACTS
    // would silently change what each row means.
    VERDICT_FACTS Facts;
    JOINT_VERDICT Expected;
};

TEST(Joint_Verdict, One_Verdict_and_the_Positive_One_Only_When_Checks_Held)
{
    // With 3 % accepted the limit is 1.03, so 1.02 passes with tolerance; with 1 % it is 1.01 and
    // the same 1.02 fails. The rows also fix an order of judgement: U = 0 means no proof, but U =
    // 0 with the failure flag set means not ensured, so failures have to be looked at before the
    // case of nothing checked. Likewise the flag outweighs a tolerance that would have accepted
    // the value.
    const VERDICT_CASE cases[] = {
        {"all held", {false, 0.734, true, 0.0}, VERDICT_FULFILLED},
        {"exactly 1", {false, 1.0, true, 0.0}, VERDICT_FULFILLED},
        {"overloaded", {false, 1.5, true, 0.0}, VERDICT_NOT_ENSURED},
        {"within the accepted 3 %", {false, 1.02, true, 3.0}, VERDICT_FULFILLED_WITH_TOLERANCE},
        {"beyond the accepted 1 %", {false, 1.02, true, 1.0}, VERDICT_NOT_ENSURED},
        // One rule for both limits: U = 1 + tolerance holds as U = 1 holds without one (1 + 0.2/100, 1 + 5/100).
        {"exactly at 1 + 0.2 %", {false, 1.002, true, 0.2}, VERDICT_FULFILLED_WITH_TOLERANCE},
        {"exactly at 1 + 5 %", {false, 1.05, true, 5.0}, VERDICT_FULFILLED_WITH_TOLERANCE},
        {"just beyond 1 + 5 %", {false, 1.051, true, 5.0}, VERDICT_NOT_ENSURED},
        // A failed check with a small maximum elsewhere: the negative verdict alone, never both.
        {"failed with U 0.5", {true, 0.5, true, 0.0}, VERDICT_NOT_ENSURED},
        {"failed with U 0", {true, 0.0, true, 0.0}, VERDICT_NOT_ENSURED},
        {"failed within the tolerance", {true, 1.02, true, 3.0}, VERDICT_NOT_ENSURED},
        {"impossible check", {false, -1.0, true, 0.0}, VERDICT_NOT_ENSURED},
        // Nothing was checked: no proof.
        {"nothing checked", {false, 0.0, true, 0.0}, VERDICT_NO_PROOF},
        {"FE analysis only", {false, 0.6, false, 0.0}, VERDICT_NO_PROOF},
        // NaN > 1 is false: a NaN or infinite utilisation must read as failed, never as "nothing checked".
        {"NaN utilisation", {false, std::nan(""), true, 0.0}, VERDICT_NOT_ENSURED},
        {"NaN utilisation with tolerance", {false, std::nan(""), true, 10.0}, VERDICT_NOT_ENSURED},
        {"infinite utilisation", {false, std::numeric_limits<double>::infinity(), true, 10.0}, VERDICT_NOT_ENSURED},
    };
    for (const VERDICT_CASE& c : cases) {
        EXPECT_EQ(Judge_Joint(c.Facts), c.Expected) << c.What;
    }
}

/// Findings of a joint whose checks held at U = 0.734.
JOINT_FINDINGS Held_Findings()
{
    // Findings not set here keep the defaults of the type, and the row "all held" expects a plain
    // pass from them. A new finding must therefore default to "no fault, nothing left open".
    JOINT_FINDINGS f;
    f.Overall = 0.734;
    // Without this a maximum of 0.734 would still end as no proof, as the last row of the findings
    // table shows.
    f.Checks_Made = true;
    return f;
}

struct FINDINGS_CASE
{
    const char* What;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each one
    // changes only the findings it is handed.
    void (*Set)(JOINT_FINDINGS&);
    JOINT_VERDICT Expected;
    // The whole expected text, without the comma that the printed list puts before it; empty when
    // the verdict has nothing to qualify.
    const char* Proviso;
};

// The verdict and its proviso are one judgement of the findings: a pass names every part it leaves to the engineer
// (in one order, "ist" for one singular part), a failure names none, and no finding of a failure is outweighed by a
// small maximum.
TEST(Joint_Verdict, The_Judgement_of_the_Findings_Names_What_a_Pass_Leaves_Open)
{
    // The parts are named in a fixed order, plate before section before spacing, since the flags
    // carry no order of their own. The verb follows grammar, not just the count: a single part
    // that is itself plural, such as the conditions or the contact pressures, still takes "sind".
    const FINDINGS_CASE cases[] = {
        {"all held", [](JOINT_FINDINGS&) {}, VERDICT_FULFILLED, ""},
        {"a throat minimum unmet", [](JOINT_FINDINGS& f) { f.EC3_Conditions_Unmet = true; }, VERDICT_FULFILLED,
         "sofern die Bedingungen nach EC 3-1-8 separat nachgewiesen sind"},
        {"the plate unchecked", [](JOINT_FINDINGS& f) { f.Plate_Unchecked = true; }, VERDICT_FULFILLED,
         "sofern die Stirnplatte separat nachgewiesen ist"},
        {"the contact pressures unchecked", [](JOINT_FINDINGS& f) { f.Contact_Unchecked = true; }, VERDICT_FULFILLED,
         "sofern die Kontaktpressungen separat nachgewiesen sind"},
        {"a strain limit raised", [](JOINT_FINDINGS& f) { f.Strain_Limits_Raised = true; }, VERDICT_FULFILLED,
         "sofern die erhöhten Dehnungsgrenzen separat nachgewiesen sind"},
        {"three parts",
         [](JOINT_FINDINGS& f) { f.Spacing_Maxima_Exceeded = f.Section_Unchecked = f.Plate_Unchecked = true; },
         VERDICT_FULFILLED,
         "sofern die Stirnplatte, der Trägerquerschnitt und die maximalen Rand- und Lochabstände separat nachgewiesen "
         "sind"},
        {"within the tolerance, FE unsure",
         [](JOINT_FINDINGS& f) {
             // 1.02 lies above 1 but within 1 + 3/100 = 1.03, so the pass rests on the tolerance
             // and still carries its proviso.
             f.Overall = 1.02;
             f.Tolerance_Percent = 3.0;
             f.FE_Accuracy_Unsure = true;
         },
         VERDICT_FULFILLED_WITH_TOLERANCE, "sofern die Genauigkeit der FE-Ergebnisse separat nachgewiesen ist"},
        {"overloaded with a condition unmet",
         [](JOINT_FINDINGS& f) {
             // The unmet condition alone would give a pass with a proviso; beside an overload the
             // proviso has to vanish.
             f.Overall = 1.2;
             f.EC3_Conditions_Unmet = true;
         },
         VERDICT_NOT_ENSURED, ""},
        {"a failed check", [](JOINT_FINDINGS& f) { f.Results_Failed = true; }, VERDICT_NOT_ENSURED, ""},
        {"an overflowing maximum", [](JOINT_FINDINGS& f) { f.Overall = 1000.0; }, VERDICT_NOT_ENSURED, ""},
        {"bolts that cannot be fitted", [](JOINT_FINDINGS& f) { f.Bolts_Unfit = true; }, VERDICT_NOT_ENSURED, ""},
        {"an unreadable annex", [](JOINT_FINDINGS& f) { f.Annex_Unreadable = true; }, VERDICT_NOT_ENSURED, ""},
        {"the load increase above 1", [](JOINT_FINDINGS& f) { f.Load_Increase = 1.2; }, VERDICT_NOT_ENSURED, ""},
        {"the load increase gave up",
         [](JOINT_FINDINGS& f) {
             f.Load_Increase = -1.0;
             f.Load_Increase_Failed = true;
         },
         VERDICT_NOT_ENSURED, ""},
        {"nothing checked, parts left open",
         [](JOINT_FINDINGS& f) {
             // Overall stays at 0.734 here, so it is the flag and not the maximum that leads to no
             // proof. The two open parts go unnamed because there is no pass for them to qualify.
             f.Checks_Made = false;
             f.Plate_Unchecked = f.Welds_Unchecked = true;
         },
         VERDICT_NO_PROOF, ""},
    };
    for (const FINDINGS_CASE& c : cases) {
        // Built anew for each row, so that no finding carries over from the row before.
        JOINT_FINDINGS findings = Held_Findings();
        c.Set(findings);
        const JOINT_JUDGEMENT judgement = Judge_Findings(findings);
        EXPECT_EQ(judgement.Verdict, c.Expected) << c.What;
        EXPECT_EQ(judgement.Proviso, c.Proviso) << c.What;
    }
}

// Gives each test a fresh joint of three combinations, on which the searches both read their input
// and leave their answer.
class OVERALL_MAXIMUM : public ::testing::Test
{
  protected:
    // Also called in the middle of a test to start over, so it has to replace the whole joint and
    // not merely reset some fields.
    void SetUp() override
    {
        joint = std::make_unique<END_PLATE>();
        Set_Count(3);
    }
    // Keeps the count and the three vectors at one length; a count beyond a vector's size would
    // let a loop over the combinations run past its end. Using assign discards old entries, where
    // resize would keep them.
    void Set_Count(int n)
    {
        joint->Combination_Count = n;
        joint->Combinations.assign(n, LOAD_COMBINATION{});
        joint->Combination_Results.assign(n, COMBINATION_RESULT{});
        joint->Load_Increase_Results.assign(n, LOAD_INCREASE_RESULT{});
    }
    std::unique_ptr<END_PLATE> joint;
};

TEST_F(OVERALL_MAXIMUM, Takes_the_Largest_Part_and_the_c_t_Utilisation)
{
    joint->Combination_Results[0].Plate = 0.5;
    joint->Combination_Results[1].Bolts = 0.9;
    joint->Combination_Results[1].Welds = 0.4;
    joint->Combination_Results[2].Section = 0.6;
    joint->Combination_Results[2].Section_c_t = 0.95;
    // No Total is set beforehand; the search forms it from the parts and stores it. Combination 2
    // gets max(0.9, 0.4) = 0.9, combination 3 gets max(0.6, 0.95) = 0.95, and the latter governs.
    Find_Overall_Maximum(*joint);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, 0.95);
    EXPECT_EQ(joint->Governing_Combination, 3);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[1].Total, 0.9);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[2].Total, 0.95);
    EXPECT_EQ(joint->Results_Error, 0);
}

TEST_F(OVERALL_MAXIMUM, A_Failed_Combination_Keeps_the_Maximum_Failed)
{
    joint->Combination_Results[0].Plate = 0.5;
    // As a number -1 is smaller than 0.5 and 0.7, so a plain maximum would pass over it and report
    // 0.7. The failure has to win over valid values on either side of it.
    joint->Combination_Results[1].Plate = -1.0;
    joint->Combination_Results[2].Plate = 0.7;
    Find_Overall_Maximum(*joint);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0);
    EXPECT_EQ(joint->Governing_Combination, 2);
    EXPECT_EQ(joint->Results_Error, 1);
}

TEST_F(OVERALL_MAXIMUM, Never_Erases_a_Failure_Found_Before)
{
    // The driver set Results_Error for combination 2, whose check failed in a way the parts do not show.
    joint->Combination_Results[0].Plate = 0.5;
    // Only the Total carries the failure. Forming it afresh from the parts alone would wipe out
    // the -1.
    joint->Combination_Results[1].Total = -1.0;
    joint->Results_Error = 1;
    Find_Overall_Maximum(*joint);
    EXPECT_EQ(joint->Results_Error, 1);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0);
    EXPECT_EQ(joint->Governing_Combination, 2);
    EXPECT_DOUBLE_EQ(joint->Combination_Results[1].Total, -1.0);
}

// A NaN part (a weld of zero length: 0/0) or an infinite one (a resistance of 0) after a valid 0.5: the maximum is
// the failure code -1 naming that combination, whichever order the values come in.
TEST_F(OVERALL_MAXIMUM, A_NaN_or_Infinite_Part_Fails_the_Maximum)
{
    // Every ordered comparison with NaN is false, so a running maximum may skip it or stick to it
    // depending on the order of the values. Infinity does compare as the largest, but it too has
    // to come out as -1.
    const double bad_values[] = {std::nan(""), std::numeric_limits<double>::infinity()};
    for (const double bad : bad_values) {
        // A pointer to member puts the bad value into one part at a time, so the same expectations
        // cover welds, plate and c/t.
        for (double COMBINATION_RESULT::*part :
             {&COMBINATION_RESULT::Welds, &COMBINATION_RESULT::Plate, &COMBINATION_RESULT::Section_c_t}) {
            // The previous pass left a failed maximum and Results_Error = 1 on the joint; without
            // a new one they could make this pass succeed by themselves.
            SetUp();
            joint->Combination_Results[0].Plate = 0.5;
            joint->Combination_Results[1].*part = bad;
            joint->Combination_Results[2].Bolts = 0.7;
            Find_Overall_Maximum(*joint);
            EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0) << bad;
            EXPECT_EQ(joint->Governing_Combination, 2) << bad;
            EXPECT_EQ(joint->Results_Error, 1) << bad;
        }
        SetUp();
        joint->Combination_Results[0].Plate = 0.5;
        joint->Combination_Results[1].Total = bad; // a Total formed from it before
        Find_Overall_Maximum(*joint);
        EXPECT_DOUBLE_EQ(joint->Combination_Results[1].Total, -1.0) << bad;
        EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0) << bad;
        SetUp();
        // The search has to be switched on, since with it off the maximum reads 0 whatever the
        // results hold.
        joint->Load_Increase = 1;
        joint->Load_Increase_Results[0].Utilisation = 0.4;
        joint->Load_Increase_Results[1].Utilisation = bad;
        Find_Load_Increase_Maximum(*joint);
        EXPECT_DOUBLE_EQ(joint->Max_Load_Increase_Utilisation, -1.0) << bad;
    }
}

TEST_F(OVERALL_MAXIMUM, An_Error_Bit_Fails_the_Combination)
{
    joint->Combination_Results[0].Plate = 0.5;
    // The parts of this combination show no failure; only the error bit does. Ignoring it would
    // leave the 0.5 of combination 1 as a valid maximum.
    joint->Combination_Results[2].Error = COMBINATION_BOLT_CHECK_IMPOSSIBLE;
    Find_Overall_Maximum(*joint);
    EXPECT_DOUBLE_EQ(joint->Max_Utilisation, -1.0);
    EXPECT_EQ(joint->Governing_Combination, 3);
    EXPECT_EQ(joint->Results_Error, 1);
}

TEST_F(OVERALL_MAXIMUM, Load_Increase_Maximum_Stops_at_a_Failed_Search)
{
    joint->Load_Increase = 1;
    joint->Load_Increase_Results[0].Utilisation = 0.4;
    joint->Load_Increase_Results[1].Utilisation = -1.0;
    // A valid 0.9 after the failed search must not take its place.
    joint->Load_Increase_Results[2].Utilisation = 0.9;
    Find_Load_Increase_Maximum(*joint);
    EXPECT_DOUBLE_EQ(joint->Max_Load_Increase_Utilisation, -1.0);
    EXPECT_EQ(joint->Governing_Load_Increase_Combination, 2);
    // The results stay in place, the -1 included, yet switching the search off has to clear the
    // earlier answer. In the governing number -1 means no combination, unlike the -1 of a
    // utilisation, which means failure.
    joint->Load_Increase = 0;
    Find_Load_Increase_Maximum(*joint);
    EXPECT_DOUBLE_EQ(joint->Max_Load_Increase_Utilisation, 0.0);
    EXPECT_EQ(joint->Governing_Load_Increase_Combination, -1);
}

TEST(Failure_List, Stays_within_Its_Room_and_Ends_with_One_Ellipsis)
{
    std::string list;
    for (int number = 1; number <= 120; ++number) {
        Append_to_Failure_List(list, number);
        // Checked after each append, because the bound has to hold at every step; the assertion
        // ends the test at the first breach.
        ASSERT_LE(list.size(), Failure_List_Capacity) << "after Lk " << number;
    }
    // The ellipsis is four characters with its leading space. Finding the same position from the
    // front and from the back shows that appends to a full list add no second one.
    EXPECT_EQ(list.rfind(" ..."), list.size() - 4);
    EXPECT_EQ(list.find(" ..."), list.rfind(" ..."));
    EXPECT_EQ(list.substr(0, 12), " Lk 1, Lk 2,");

    // Three-digit numbers from the start: the same bound.
    std::string long_numbers;
    // The numbers grow to four digits at 1000, so the room needed depends on the entry. Written
    // whole, the sixteen would take 7 + 4 · 8 + 11 · 9 = 138 characters; the expected ellipsis
    // means that they do not all fit.
    for (int number = 995; number <= 1010; ++number) {
        Append_to_Failure_List(long_numbers, number);
    }
    EXPECT_LE(long_numbers.size(), Failure_List_Capacity);
    EXPECT_EQ(long_numbers.rfind(" ..."), long_numbers.size() - 4);
}

TEST(Failure_List, Short_Lists_Stay_Whole)
{
    std::string list;
    Append_to_Failure_List(list, 2);
    Append_to_Failure_List(list, 5);
    // The comma belongs to the entry that follows, so a list that ends early has none trailing.
    EXPECT_EQ(list, " Lk 2, Lk 5");
}

} // namespace
