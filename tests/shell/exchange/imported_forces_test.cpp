// The answer file of the forces selection tool read into imported force sets.

#include "shell/exchange/imported_forces.h"

#include "support/record_streams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::Stream_of;

/// A text between the quote bytes of the family's files.
std::string Quoted(const std::string& text)
{
    return "\xAE" + text + "\xAF";
}

/// An answer of n sets of six values; set k holds k+1, k+2, ... with line ends as given.
std::string Answer(int n, const std::string& eol)
{
    std::string text = "V:2" + eol + std::to_string(n) + " 6" + eol;
    for (int k = 0; k < n; ++k) {
        for (int v = 1; v <= 6; ++v) {
            text += std::to_string(k + v) + ".5 ";
        }
        text +=
            eol + std::to_string(100 + k) + " 1.35 " + Quoted("LK " + std::to_string(k + 1)) + " " + Quoted("") + eol;
    }
    return text;
}

std::string Info_Block(int count, int sets)
{
    std::string text = std::to_string(count) + " Info\n";
    for (int k = 0; k < sets; ++k) {
        for (int i = 1; i <= 5; ++i) {
            text += Quoted("Schnitt x = " + std::to_string(i)) + " ";
        }
        text += "\n";
    }
    return text;
}

class IMPORTED_FORCES_TEST : public ::testing::Test
{
  protected:
    void TearDown() override { Free_Imported_Forces(); }
};

TEST_F(IMPORTED_FORCES_TEST, An_answer_with_CRLF_and_info_texts)
{
    auto stream = Stream_of(Answer(3, "\r\n") + Info_Block(3, 3));
    ASSERT_EQ(Read_Forces_Selection_Answer(stream.get(), Max_Imported_Force_Sets), 3);
    EXPECT_EQ(Get_Imported_Values_per_Set(), 6);
    float values[Max_Values_per_Set] = {};
    ASSERT_EQ(Get_Imported_Force_Values(2, values), 1);
    EXPECT_FLOAT_EQ(values[0], 3.5F);
    EXPECT_FLOAT_EQ(values[5], 8.5F);
    EXPECT_EQ(Get_Imported_Force_Id(1), 101);
    EXPECT_FLOAT_EQ(Get_Imported_Force_Factor(1), 1.35F);
    EXPECT_STREQ(Get_Imported_Force_Name(0), "LK 1");
    EXPECT_EQ(Get_Imported_Force_Text(0), nullptr); // an empty text is none
    EXPECT_STREQ(Get_Imported_Force_Info(2), "Schnitt x = 1");
    EXPECT_STREQ(Get_Imported_Force_Info_5(2), "Schnitt x = 5");
    EXPECT_EQ(Get_Imported_Force_Values(3, values), 0);
    EXPECT_EQ(Get_Imported_Force_Name(-1), nullptr);
}

TEST_F(IMPORTED_FORCES_TEST, An_info_count_that_does_not_match_gives_sets_without_info)
{
    auto stream = Stream_of(Answer(3, "\n") + Info_Block(2, 2));
    ASSERT_EQ(Read_Forces_Selection_Answer(stream.get(), Max_Imported_Force_Sets), 3);
    EXPECT_EQ(Get_Imported_Force_Info(0), nullptr);
    EXPECT_STREQ(Get_Imported_Force_Name(2), "LK 3");
}

TEST_F(IMPORTED_FORCES_TEST, Damaged_or_oversized_answers_leave_nothing_valid)
{
    const std::string good = Answer(2, "\n");
    const std::string cases[] = {
        "",                                                 // no answer
        "2 6\n",                                            // no version
        "V:1\n0 6\n",                                       // no sets
        "V:1\n2 0\n",                                       // no values
        "V:1\n2 61\n",                                      // more values than six forces of ten cuts
        "V:1\n10001 6\n",                                   // more sets than the loads table takes
        good.substr(0, good.rfind("\xAE")),                 // the last text is missing
        "V:1\n1 6\n1 2 3 4 5 x 7 1.0 \xAE\xAF \xAE\xAF",    // a value that is not a number
        "V:1\n1 6\n1 2 1e38 4 5 6 7 1.0 \xAE\xAF \xAE\xAF", // 1e38 kN: more than the loads table shows
    };
    for (const std::string& answer : cases) {
        auto stream = Stream_of(answer);
        EXPECT_EQ(Read_Forces_Selection_Answer(stream.get(), Max_Imported_Force_Sets), 0) << answer;
        EXPECT_EQ(Imported_Forces_Valid(), 0);
        EXPECT_EQ(Get_Imported_Force_Count(), 0);
        float values[Max_Values_per_Set] = {};
        EXPECT_EQ(Get_Imported_Force_Values(0, values), 0);
        EXPECT_EQ(Get_Imported_Force_Name(0), nullptr);
    }
    // The caller's limit counts too.
    auto stream = Stream_of(good);
    EXPECT_EQ(Read_Forces_Selection_Answer(stream.get(), 1), 0);
}

} // namespace
