// The EN 1990, EN 1995, EN 1996 and EN 1999 blocks: built-in values, text forms, versions.

#include "standards/annex/nad_ec0.h"
#include "standards/annex/nad_ec5.h"
#include "standards/annex/nad_ec6_ec9.h"

#include "nad_stream.h"

#include <gtest/gtest.h>
#include <string>

using nad_test::Empty_Stream;
using nad_test::Stream_of;
using nad_test::Text_of;

namespace {

template <typename BLOCK, typename WRITE>
std::string Written(const BLOCK& block, WRITE write)
{
    auto stream = Empty_Stream();
    EXPECT_EQ(write(stream.get(), &block), 0);
    return Text_of(stream.get());
}

/// The text without its first `lines` lines cut at the version line: the EN 1990 text up to
/// and including the building triples, followed by `tail`.
std::string EC0_Buildings_then(const std::string& text, const std::string& tail)
{
    std::size_t position = 0;
    for (int line = 0; line < 40; ++line) {
        position = text.find('\n', position) + 1;
    }
    return text.substr(0, position) + tail;
}

} // namespace

TEST(NadEc0, RoundTripTwoDecimalsAndOlderVersions)
{
    NAD_EC0 block;
    Set_NAD_EC0_Defaults(&block);
    EXPECT_DOUBLE_EQ(block.Building_Gamma[0][0].Sup, 1.35);
    EXPECT_DOUBLE_EQ(block.Bridge_Gamma[2][8].Sup, 1.0);
    EXPECT_DOUBLE_EQ(block.Rail_Psi[0].Psi_1, -0.10);
    block.Building_Psi[3].Psi_0 = 1.234;
    // In an annex file the next block follows the last line, which has no line end.
    const std::string text = Written(block, Write_NAD_EC0_Block) + "\n\n#EC2\n";

    NAD_EC0 read;
    Set_NAD_EC0_Defaults(&read);
    auto stream = Stream_of(text);
    ASSERT_EQ(Read_NAD_EC0_Block(stream.get(), &read, 1), 0);
    EXPECT_EQ(read.Version, NAD_EC0_Version);
    EXPECT_DOUBLE_EQ(read.Building_Psi[3].Psi_0, 1.23);
    block.Building_Psi[3].Psi_0 = 1.23;
    EXPECT_EQ(Compare_NAD_EC0(&read, &block), 0);

    // Version 3: no footbridge row; it takes the road-traffic pair of its situation.
    std::string v3 = EC0_Buildings_then(text, " 3\n");
    for (int s = 0; s < EC0_Situations; ++s) {
        for (int kind = 0; kind < EC0_Bridge_Actions; ++kind) {
            if (kind != EC0_Bridge_Foot_Traffic) {
                v3 += kind == EC0_Bridge_Road_Traffic && s == 0 ? " 1.40 0.00\n" : " 1.00 0.00\n";
            }
        }
    }
    for (int row = 0; row < EC0_Road_Rows + EC0_Foot_Rows + EC0_Rail_Rows + 1; ++row) {
        v3 += " 0.50 0.40 0.30\n";
    }
    Set_NAD_EC0_Defaults(&read);
    auto old = Stream_of(v3);
    ASSERT_EQ(Read_NAD_EC0_Block(old.get(), &read, 1), 0);
    EXPECT_DOUBLE_EQ(read.Bridge_Gamma[0][EC0_Bridge_Foot_Traffic].Sup, 1.40);
    EXPECT_DOUBLE_EQ(read.Building_Psi_2_E[6], 0.5); // not in version 3: kept

    // A cut text leaves the block as it was.
    NAD_EC0 before = read;
    auto cut = Stream_of(text.substr(0, text.size() / 2));
    EXPECT_EQ(Read_NAD_EC0_Block(cut.get(), &read, 1), 1);
    EXPECT_EQ(Compare_NAD_EC0(&read, &before), 0);
}

TEST(NadEc0, OldListFormStartsAtItsLoadFactorLine)
{
    // Outer version 0: the persistent building pairs only.
    std::string text = "#NAD\n Lastfaktoren 0\n";
    for (int i = 0; i < EC0_Building_Actions; ++i) {
        text += " 1.40 0.90\n";
    }
    for (int i = 0; i < EC0_Building_Categories; ++i) {
        text += " 0.10 0.20 0.30\n";
    }
    auto stream = Stream_of(text);
    std::fseek(stream.get(), 5, SEEK_SET);
    NAD_EC0 block;
    Set_NAD_EC0_Defaults(&block);
    ASSERT_EQ(Read_NAD_EC0_Block(stream.get(), &block, 0), 0);
    EXPECT_DOUBLE_EQ(block.Building_Gamma[0][6].Inf, 0.90);
    EXPECT_DOUBLE_EQ(block.Building_Gamma[1][0].Sup, 1.0);
    EXPECT_DOUBLE_EQ(block.Building_Psi[11].Psi_2, 0.30);
}

TEST(NadEc5, RoundTripAndValuesOlderVersionsLack)
{
    NAD_EC5 block;
    Set_NAD_EC5_Defaults(&block);
    block.Rules_Flag = 1;
    block.Crack_Method = EC5_CRACK_GERMAN_RULE;
    block.K_mod[2][1] = 0.85;
    block.NA20 = 1;
    const std::string text = Written(block, Write_NAD_EC5_Block);
    NAD_EC5 read;
    auto stream = Stream_of(text);
    ASSERT_EQ(Read_NAD_EC5_Block(stream.get(), &read, 1), 0);
    EXPECT_EQ(read.Version, NAD_EC5_Version);
    EXPECT_EQ(Compare_NAD_EC5(&read, &block), 0);

    // Version 10 with the rules flag: the switches of versions 11 to 15 follow the flag.
    const std::string v10 = " 10\n 1\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n"
                            " 1.3 1.3\n 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n 0.60 0.70 0.80 0.90 1.10\n"
                            " 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n 0.60 0.80 2.00\n"
                            " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n";
    auto old = Stream_of(v10);
    ASSERT_EQ(Read_NAD_EC5_Block(old.get(), &read, 1), 0);
    EXPECT_EQ(read.NA21, 1);
    EXPECT_EQ(read.NA7, 1);
    EXPECT_DOUBLE_EQ(read.K_shape_Factor, 0.05);
    EXPECT_DOUBLE_EQ(read.K_shape_Max, 1.30);

    // Version 6: the material factors of lines 5 and 6 that the reader skips stay built in.
    const std::string v6 = " 6\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 9 9 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 9\n"
                           " 1.3 1.3\n 0\n 0\n 0\n 0 0\n";
    auto six = Stream_of(v6);
    ASSERT_EQ(Read_NAD_EC5_Block(six.get(), &read, 1), 0);
    EXPECT_DOUBLE_EQ(read.Gamma_M_Solid, 1.30);
    EXPECT_DOUBLE_EQ(read.Gamma_M_Accidental, 1.00);
    EXPECT_EQ(read.NA20, 0);
    EXPECT_DOUBLE_EQ(read.K_shape_Max, 2.00);

    auto cut = Stream_of(text.substr(0, text.size() - 12));
    EXPECT_EQ(Read_NAD_EC5_Block(cut.get(), &read, 1), 1);
}

TEST(NadEc6Ec9, VersionsOfTheAluminiumBlockAndTheMasonryBlock)
{
    // Version 4: γM1 is the second value; written again (version 5) it reads back equal.
    auto v4 = Stream_of(" 4\n 0\n 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 2.1\n");
    NAD_EC9 block;
    ASSERT_EQ(Read_NAD_EC9_Block(v4.get(), &block), 0);
    EXPECT_DOUBLE_EQ(block.Gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(block.Gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(block.Yield_Constant, 2.0); // the tenth value
    auto again = Stream_of(Written(block, Write_NAD_EC9_Block));
    NAD_EC9 read;
    ASSERT_EQ(Read_NAD_EC9_Block(again.get(), &read), 0);
    EXPECT_EQ(Equal_NAD_EC9(&read, &block), 1);

    auto v1 = Stream_of(" 1\n 0\n 1.05 1.3 1.4\n");
    ASSERT_EQ(Read_NAD_EC9_Block(v1.get(), &read), 0);
    EXPECT_DOUBLE_EQ(read.Gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(read.Gamma_Mw, 1.25);

    NAD_EC6 masonry;
    Set_NAD_EC6_German(&masonry);
    auto round = Stream_of(Written(masonry, Write_NAD_EC6_Block));
    NAD_EC6 masonry_read;
    ASSERT_EQ(Read_NAD_EC6_Block(round.get(), &masonry_read), 0);
    EXPECT_EQ(Equal_NAD_EC6(&masonry_read, &masonry), 1);
    // Version 0 holds no values: the masonry factors stay 0, the aluminium ones recommended, and both blocks are read.
    auto v0 = Stream_of(" 0\n 1\n 1.5 1.3 1.2 1.0\n");
    EXPECT_EQ(Read_NAD_EC6_Block(v0.get(), &masonry_read), 0);
    EXPECT_DOUBLE_EQ(masonry_read.Gamma_M_Accidental, 0);
    auto aluminium_v0 = Stream_of(" 0\n 0\n");
    ASSERT_EQ(Read_NAD_EC9_Block(aluminium_v0.get(), &read), 0);
    EXPECT_DOUBLE_EQ(read.Gamma_M2, 1.25);
    auto negative = Stream_of(" -1\n 0\n");
    EXPECT_EQ(Read_NAD_EC9_Block(negative.get(), &read), 1);
}
