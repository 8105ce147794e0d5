// The load cases of a joint: allocation, the text record with its older versions, and removing zero cases.

#include "joint_fixture.h"

#include "connections/joint/joint_load_cases.h"

#include <cstring>
#include <string>

namespace joint_test {
namespace {

using JOINT_LOAD_CASES = JOINT_TEST;

// Two load cases in each list, with a different number in every place so that a swapped list, case
// or value shows up. List 2, case 1, value 4 holds 3000 + 100 + 4 + 0.25 = 3104.25. The names
// differ by list as well: case 1 is LK 1, LK 11 and LK 21.
JOINT_LOAD_LIST Two_Cases()
{
    JOINT_LOAD_LIST list;
    Alloc_Joint_Load_Cases(&list, 2, LOAD_VARIANT_FACE_NORMAL_PLANE);
    list.List_Option_1 = 1;
    list.List_Option_2 = 1;
    for (int a = 0; a < Joint_Load_Array_Count; ++a) {
        for (int i = 0; i < 2; ++i) {
            JOINT_LOAD_CASE& c = list.Cases[a][i];
            std::snprintf(c.Name, sizeof c.Name, "LK %d Wind von links", 10 * a + i);
            for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
                c.Value[v] = 1000.0 * (a + 1) + 100.0 * i + v + 0.25;
            }
        }
    }
    return list;
}

// The text that the writer produces for a list. EXPECT is used because ASSERT cannot stand in a
// function that returns a value.
std::string Written(const JOINT_LOAD_LIST& list)
{
    STREAM stream(std::tmpfile());
    EXPECT_EQ(Write_Joint_Load_Cases(stream.get(), &list), 0);
    return Contents_of(stream.get());
}

TEST_F(JOINT_LOAD_CASES, Allocation_gives_at_least_one_blank_case_in_each_list)
{
    JOINT_LOAD_LIST list;
    Alloc_Joint_Load_Cases(&list, 0, LOAD_VARIANT_AXIS_INTERSECTION);
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list.Variant, LOAD_VARIANT_AXIS_INTERSECTION);
    for (const auto& cases : list.Cases) {
        // Stops the test on a wrong size, since the next lines index into the list.
        ASSERT_EQ(cases.size(), 1u);
        // A blank case is named by one space, not by an empty string.
        EXPECT_STREQ(cases[0].Name, " ");
        EXPECT_EQ(cases[0].Value[11], 0.0);
    }
}

TEST_F(JOINT_LOAD_CASES, Survive_writing_and_reading_with_blanks_in_names)
{
    const JOINT_LOAD_LIST list = Two_Cases();
    const std::string text = Written(list);
    // Blanks inside a name are stored as tildes, and more tildes follow its end. The comparison of
    // names below shows that the reader turns the inner ones back and drops the trailing ones.
    EXPECT_NE(text.find("LK~10~Wind~von~links~~"), std::string::npos) << text;
    STREAM stream = Stream_of(text);
    JOINT_LOAD_LIST read;
    ASSERT_EQ(Read_Joint_Load_Cases(stream.get(), &read), 0);
    EXPECT_EQ(read.Count, 2);
    EXPECT_EQ(read.Variant, LOAD_VARIANT_FACE_NORMAL_PLANE);
    EXPECT_EQ(read.List_Option_2, 1);
    for (int a = 0; a < Joint_Load_Array_Count; ++a) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_STREQ(read.Cases[a][i].Name, list.Cases[a][i].Name);
            for (int v = 0; v < Joint_Load_Case_Value_Count; ++v) {
                // The quarter in each value would be lost if the record kept fewer than two
                // decimals.
                EXPECT_DOUBLE_EQ(read.Cases[a][i].Value[v], list.Cases[a][i].Value[v]) << a << " " << i << " " << v;
            }
        }
    }
}

TEST_F(JOINT_LOAD_CASES, Version_4_moves_the_first_value_of_the_fourth_group_to_its_third_place)
{
    // Version 4: variant, count, one option; lists 0 and 1 twelve values, list 2 in its own order
    // (N, M, V, M1, N1, V1, column c1, column c2).
    STREAM stream = Stream_of(" 4\n 0 1 7\n 0 a\n 1 2 3 4 5 6 7 8 9 10 11 12\n 0 b\n 1 2 3 4 5 6 7 8 9 10 11 12\n"
                              " 0 c\n 1 2 3 4 5 6 7 8 9 10 11 12\n");
    JOINT_LOAD_LIST read;
    ASSERT_EQ(Read_Joint_Load_Cases(stream.get(), &read), 0);
    // The only option that version 4 stores, the 7 after variant and count, goes to option 1.
    EXPECT_EQ(read.List_Option_1, 7);
    for (int a = 0; a < 2; ++a) {
        // Each stored number is its place plus one, so moves can be read off: the 10 from place 9
        // lands in place 11, places 9 and 10 become 0, and the stored 11 and 12 are not kept
        // there.
        EXPECT_EQ(read.Cases[a][0].Value[9], 0.0);
        EXPECT_EQ(read.Cases[a][0].Value[10], 0.0);
        EXPECT_EQ(read.Cases[a][0].Value[11], 10.0);
    }
    const double* v = read.Cases[2][0].Value;
    // In list 2 the second group stays in places 3 to 5; the 10 moves to place 11 as in the other
    // lists.
    EXPECT_EQ(v[3], 4.0);
    EXPECT_EQ(v[4], 5.0);
    EXPECT_EQ(v[5], 6.0);
    EXPECT_EQ(v[11], 10.0);
}

TEST_F(JOINT_LOAD_CASES, Version_2_keeps_the_first_shear_value_of_side_1_in_its_old_place)
{
    // Versions 0 to 2 stored value 4 of list 2 before value 3 and a dropped value after it.
    STREAM stream = Stream_of(" 2\n 2 1\n 0 a\n 1 2 3 4 5 6 7 8 9 10 11 12\n 0 b\n 1 2 3 4 5 6 7 8 9 10 11 12\n"
                              " 0 c\n 1 2 3 44 33 99 55 7 8 9 10 11 12\n");
    JOINT_LOAD_LIST read;
    ASSERT_EQ(Read_Joint_Load_Cases(stream.get(), &read), 0);
    const double* v = read.Cases[2][0].Value;
    // The stored run 44 33 99 55 becomes 33, 44, 55: the first two change places and 99 is
    // dropped. List 2 therefore takes thirteen numbers from the record for its twelve places, and
    // reading only twelve would shift whatever follows.
    EXPECT_EQ(v[3], 33.0);
    EXPECT_EQ(v[4], 44.0);
    EXPECT_EQ(v[5], 55.0);
}

TEST_F(JOINT_LOAD_CASES, Refuse_what_the_record_cannot_hold)
{
    const std::string good = Written(Two_Cases());
    const std::string bad[] = {
        " 7\n 0 1\n",                                      // newer version
        " 6\n 5 1 0 0\n",                                  // no such variant
        " 6\n 0 -1 0 0\n",                                 // negative count
        " 6\n 0 99999 0 0\n",                              // more cases than a joint holds
        " 6\n 0 1 0 0\n 0 " + std::string(41, 'x') + "\n", // name longer than 40 characters
    };
    for (const std::string& text : bad) {
        STREAM stream = Stream_of(text);
        JOINT_LOAD_LIST read;
        EXPECT_EQ(Read_Joint_Load_Cases(stream.get(), &read), 1) << text;
    }
    // Every cut before the start of the last value.
    const std::size_t last_value = good.find_last_of(' ');
    // Steps of 7 characters, starting with an empty record. The cuts end before the last value
    // because a number that lost its final digits still reads as a number and could not be
    // refused.
    for (std::size_t length = 0; length <= last_value; length += 7) {
        STREAM stream = Stream_of(good.substr(0, length));
        JOINT_LOAD_LIST read;
        EXPECT_EQ(Read_Joint_Load_Cases(stream.get(), &read), 1) << length;
    }
}

TEST_F(JOINT_LOAD_CASES, Removing_zero_cases_keeps_the_order_and_at_least_one_case)
{
    JOINT_LOAD_LIST list;
    Alloc_Joint_Load_Cases(&list, 4, LOAD_VARIANT_AXIS_INTERSECTION);
    // With this variant list 1 decides. Cases 1 and 3 hold forces and become cases 0 and 1, with
    // their names; a small negative value counts as much as a large one.
    list.Cases[1][1].Value[1] = 5.0e6;
    list.Cases[1][3].Value[2] = -2.0;
    std::strcpy(list.Cases[1][3].Name, "letzter");
    Remove_Zero_Joint_Load_Cases(&list);
    ASSERT_EQ(list.Count, 2);
    EXPECT_EQ(list.Cases[1][0].Value[1], 5.0e6);
    EXPECT_STREQ(list.Cases[1][1].Name, "letzter");

    JOINT_LOAD_LIST zero;
    Alloc_Joint_Load_Cases(&zero, 3, LOAD_VARIANT_FACE_SYSTEM_AXES);
    zero.Cases[1][0].Value[0] = 1.0e3; // another list's forces do not count
    Remove_Zero_Joint_Load_Cases(&zero);
    // All three cases are zero in the list that this variant uses, yet one remains, so a joint
    // does not end up without a load case.
    EXPECT_EQ(zero.Count, 1);

    JOINT_LOAD_LIST opposite;
    Alloc_Joint_Load_Cases(&opposite, 3, LOAD_VARIANT_FACE_NORMAL_OPPOSITE);
    Remove_Zero_Joint_Load_Cases(&opposite);
    // For the opposite-face variant nothing is removed, although a case is reported as zero. The
    // count after removal therefore does not tell whether the remaining cases hold forces.
    EXPECT_EQ(opposite.Count, 3);
    EXPECT_EQ(Is_Joint_Load_Case_Nonzero(&opposite, 0), 0);
}

TEST_F(JOINT_LOAD_CASES, Conversion_into_the_normal_plane_list_takes_the_names_of_list_0)
{
    JOINT_LOAD_LIST list = Two_Cases();
    Convert_Joint_Load_Cases(&list, LOADS_AT_AXIS_INTERSECTION, LOADS_AT_FACE_NORMAL_PLANE);
    // The forces come from list 1 but the names from list 0: case 1 of list 2 changes from LK 21
    // to LK 1, not to LK 11.
    EXPECT_STREQ(list.Cases[2][1].Name, list.Cases[0][1].Name);
    // Value 4 is taken over as it is: 2104.25 from list 1 replaces 3104.25.
    EXPECT_EQ(list.Cases[2][1].Value[4], list.Cases[1][1].Value[4]);
    Convert_Joint_Load_Cases(&list, LOADS_AT_FACE_NORMAL_PLANE, LOADS_AT_AXIS_INTERSECTION);
    // On the way back the names come from the source list itself, so list 1 loses its own LK 10.
    EXPECT_STREQ(list.Cases[1][0].Name, list.Cases[2][0].Name);
}

} // namespace
} // namespace joint_test
