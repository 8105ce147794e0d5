/*
 * Writes, reads, overwrites and removes environment variables and copies one into a caller's
 * buffer. The setters and the copy answer 1 for done and 0 for refused or not found, while the
 * reader answers a null pointer. The environment belongs to the whole process, so each test unsets
 * the names it has set.
 */
#include "host/system/environment.h"

#include <gtest/gtest.h>

#include <string>

TEST(Environment, SetValueIsReadBackAndOverwriteIsHonoured)
{
    ASSERT_EQ(NVOSetEnv("NVO_EC3_NAD_Version", "1", 1), 1);
    EXPECT_STREQ(NVOGetEnv("NVO_EC3_NAD_Version"), "1");
    // With the overwrite argument 0 the call still answers 1, so its result does not tell whether
    // the value changed.
    ASSERT_EQ(NVOSetEnv("NVO_EC3_NAD_Version", "2", 0), 1);
    EXPECT_STREQ(NVOGetEnv("NVO_EC3_NAD_Version"), "1");
    ASSERT_EQ(NVOSetEnv("NVO_EC3_NAD_Version", "0", 1), 1);
    EXPECT_STREQ(NVOGetEnv("NVO_EC3_NAD_Version"), "0");
    ASSERT_EQ(NVOUnsetEnv("NVO_EC3_NAD_Version"), 1);
    EXPECT_EQ(NVOGetEnv("NVO_EC3_NAD_Version"), nullptr);
}

TEST(Environment, ValuesWithBlanksAndBadNames)
{
    ASSERT_EQ(NVOSetEnv("SP_TEST_FOLDER", "/tmp/Mein Ordner/Pos 1", 1), 1);
    EXPECT_STREQ(NVOGetEnv("SP_TEST_FOLDER"), "/tmp/Mein Ordner/Pos 1");
    EXPECT_EQ(NVOSetEnv("", "x", 1), 0);
    EXPECT_EQ(NVOSetEnv(nullptr, "x", 1), 0);
    EXPECT_EQ(NVOSetEnv("A=B", "x", 1), 0);
    EXPECT_EQ(NVOGetEnv(nullptr), nullptr);
    EXPECT_EQ(NVOGetEnv(""), nullptr);
    NVOUnsetEnv("SP_TEST_FOLDER");
}

TEST(Environment, UserStringIsCutToTheBuffer)
{
    NVOSetEnv("UseSheetOkShortKey", "316", 1);
    char buffer[3] = {'x', 'x', 'x'};
    EXPECT_EQ(NVOGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 1);
    // Three bytes hold two characters and the closing null: "316" is cut to "31" and still counts
    // as found.
    EXPECT_STREQ(buffer, "31");

    NVOUnsetEnv("UseSheetOkShortKey");
    EXPECT_EQ(NVOGetUserString("UseSheetOkShortKey", buffer, sizeof buffer), 0);
    // A missing variable empties the buffer, so the earlier "31" cannot be taken for its value.
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(NVOGetUserString("UseSheetOkShortKey", nullptr, 21), 0);
    EXPECT_EQ(NVOGetUserString("UseSheetOkShortKey", buffer, 0), 0);
}
