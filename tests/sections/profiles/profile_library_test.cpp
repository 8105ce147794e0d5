// The shipped profile database and library: names resolve, records agree with the check's values, both file
// layouts decode, and the lookups handle prefixes, case and blanks.

#include "host/system/environment.h"
#include "sections/profiles/general_section_values.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section_values.h"
#include "sections/profiles/tapered_flange_sections.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class ProfileLibrary : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        NVOSetEnv("EXEC", scratch.Path().string().c_str(), 1);
        Reset_Profile_Library_State();
    }
    void TearDown() override { Reset_Profile_Library_State(); }

    /// Runs with the library file only: a DATA folder that holds PROFIL but no database.
    void Use_Library_File_Only()
    {
        std::filesystem::copy_file(test_support::Binary_Dir() / "data" / Profile_Library_File,
                                   scratch.Path() / Profile_Library_File);
        NVOSetEnv("DATA", scratch.Path().string().c_str(), 1);
        Reset_Profile_Library_State();
    }

    test_support::SCRATCH_DIR scratch;
};

std::string Trimmed_Name(const STEEL_PROFILE& profile)
{
    std::string name(profile.name);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

TEST_F(ProfileLibrary, IPE300AgreesWithPublishedValues)
{
    // Published: A = 53.81 cm², I_y = 8356 cm⁴, W_pl,y = 628.4 cm³, I_z = 603.8 cm⁴.
    STEEL_PROFILE profile;
    Init_Profile(&profile);
    ASSERT_EQ(Set_Library_Profile(&profile, "IPE300"), 0);
    EXPECT_EQ(profile.type, PROFILE_I);
    EXPECT_NEAR(profile.values.A / 100.0, 53.81, 0.01);
    EXPECT_NEAR(profile.values.I_y / 1e4, 8356.0, 1.0);
    EXPECT_NEAR(profile.values.I_z / 1e4, 603.8, 0.5);
    EXPECT_NEAR(profile.values.W_pl_y / 1e3, 628.4, 0.5);
    EXPECT_NEAR(profile.values.z_s, 150.0, 1e-6);
    EXPECT_NEAR(profile.values.y_s, -75.0, 1e-6);
}

TEST_F(ProfileLibrary, EveryNameTheProgramUsesResolves)
{
    struct CASE
    {
        const char* name;
        int type;
    };
    const CASE cases[] = {
        {"QR 60 x 60 x 4.0(w)", PROFILE_RHS},
        {"R 88.9 x 5.0(w)", PROFILE_CHS},
        {"HE280A", PROFILE_H},
        {"HE280M", PROFILE_H},
        {"HE400A", PROFILE_H},
        {"IPE200", PROFILE_I},
        {"IPE300", PROFILE_I},
        {"½ IPE200", PROFILE_HALF_I},
        {"L 150 X 100 X 10", PROFILE_ANGLE},
        {"L 150 X 90 X 12", PROFILE_ANGLE},
        {"L 120 X 10", PROFILE_ANGLE},
        {"L 100 X 10", PROFILE_ANGLE},
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE profile;
        Init_Profile(&profile);
        EXPECT_EQ(Set_Library_Profile(&profile, c.name), 0) << c.name;
        EXPECT_EQ(profile.type, c.type) << c.name;
        EXPECT_EQ(Trimmed_Name(profile), c.name);
        EXPECT_EQ(profile.manager_flag, 1) << c.name;
        EXPECT_GT(profile.values.A, 0.0) << c.name;
    }
}

TEST_F(ProfileLibrary, DefaultProfilesAreValid)
{
    void (*setters[])(STEEL_PROFILE*) = {Set_Default_Profile_HE280A,      Set_Default_Profile_IPE200,
                                         Set_Default_Profile_L150x100x10, Set_Default_Profile_L120x10,
                                         Set_Default_Profile_L100x10,     Set_Default_Profile_Half_IPE200,
                                         Set_Default_Profile_Tube,        Set_Default_Profile_Flat_Bar};
    for (auto setter : setters) {
        STEEL_PROFILE profile;
        setter(&profile);
        EXPECT_NE(Trimmed_Name(profile), "???");
        EXPECT_EQ(Check_Profile(&profile, nullptr, 0, ""), 0) << profile.name;
        EXPECT_GT(profile.values.A, 0.0) << profile.name;
    }
    STEEL_PROFILE tube;
    Set_Default_Profile_Tube(&tube);
    EXPECT_EQ(tube.hot_formed, 1);
    EXPECT_NEAR(tube.values.A, 3.141592653589793 * 5.0 * 83.9, 0.01);
}

TEST_F(ProfileLibrary, EveryRecordBuildsAndAgreesWithTheCheck)
{
    std::ifstream in(test_support::Binary_Dir() / "data" / Profile_Database_File, std::ios::binary);
    ASSERT_TRUE(in);
    std::array<std::uint8_t, Database_Record_Size> bytes{};
    int count = 0;
    while (in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        DATABASE_RECORD record;
        ASSERT_TRUE(
            Decode_Database_Header(std::span(bytes).first<Database_Header_Size + Database_Name_Bytes>(), &record));
        STEEL_PROFILE profile;
        Init_Profile(&profile);
        ASSERT_EQ(Set_Library_Profile(&profile, record.name.c_str()), 0) << record.name;
        const float stored_A = Decode_Float(std::span(bytes).subspan(Database_Values_Offset + 4 * LIB_A, 4));
        const float stored_Iy = Decode_Float(
            std::span(bytes).subspan(Database_Values_Offset + 4 * Database_Index_of_Library_Value(LIB_IY), 4));
        EXPECT_NEAR(profile.values.A, 100.0 * stored_A, 1e-4 * profile.values.A) << record.name;
        EXPECT_NEAR(profile.values.I_y, 1e4 * stored_Iy, 1e-4 * profile.values.I_y) << record.name;
        ++count;
    }
    EXPECT_GT(count, 1500);
}

TEST_F(ProfileLibrary, LibraryFileLookups)
{
    Use_Library_File_Only();
    EXPECT_EQ(Init_Profile_Manager_Link(nullptr), 0);
    // A prefix finds the first record beginning with it, and the profile keeps the name that was found.
    LIBRARY_PROFILE_REF ref;
    Look_Up_Library_Profile(&ref, "IPE20");
    ASSERT_NE(ref.library, nullptr);
    EXPECT_EQ(std::string(ref.name).substr(0, 7), "IPE200 ");
    Look_Up_Library_Profile(&ref, "ipe300");
    ASSERT_NE(ref.library, nullptr);
    EXPECT_NEAR(ref.library->values[LIB_H], 30.0f, 1e-5);
    Look_Up_Library_Profile(&ref, "HE 280 A");
    EXPECT_EQ(ref.library, nullptr);

    STEEL_PROFILE angle;
    Set_Default_Profile_L150x100x10(&angle);
    EXPECT_EQ(Trimmed_Name(angle), "L150X100X10");
    EXPECT_EQ(angle.manager_flag, 0);

    float values[Library_Value_Count];
    char trailer[Library_Trailer_Size + 1];
    EXPECT_GT(Look_Up_Section_Profile("HE280A", values, trailer), 0);
    EXPECT_EQ(trailer[3], 'D');
    EXPECT_EQ(Look_Up_Section_Profile("HE999A", values, trailer), 0);
    EXPECT_STREQ(trailer, "ERR");

    std::FILE* file = std::fopen((scratch.Path() / Profile_Library_File).string().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char cut[] = "IPE 200";
    EXPECT_EQ(Search_Profil_File(cut, file, 1 << 20, values, trailer), 0); // searches "IPE", which is no record
    EXPECT_STREQ(cut, "IPE");
    char name[] = "IPE200";
    EXPECT_GT(Search_Profil_File(name, file, 1 << 20, values, trailer), 0);
    EXPECT_FLOAT_EQ(values[LIB_H], 20.0f);
    std::fclose(file);
}

TEST_F(ProfileLibrary, TheDatabaseFileIsSearchedRecordByRecord)
{
    const std::unique_ptr<DATABASE_PROFILE> found = Search_Database_Profile("HEB 200");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, Find_Database_Profile("HEB 200")->name); // by its alternative name too
    EXPECT_EQ(Search_Database_Profile("kein Profil"), nullptr);
    std::FILE* file = std::fopen(scratch.File("short.bin").c_str(), "wb+");
    std::fputs("zu kurz", file);
    std::rewind(file);
    DATABASE_PROFILE record;
    record.name = "vorher";
    EXPECT_EQ(Read_Database_Profile_Record(file, &record), 0);
    EXPECT_EQ(record.name, "vorher"); // a short read leaves the record
    std::fclose(file);
}

TEST_F(ProfileLibrary, ShortOrMissingFilesGiveNotFound)
{
    std::ofstream(scratch.File(Profile_Library_File), std::ios::binary) << std::string(200, 'X');
    std::ofstream(scratch.File(Profile_Database_File), std::ios::binary) << std::string(Database_Record_Size - 1, 'X');
    NVOSetEnv("DATA", scratch.Path().string().c_str(), 1);
    Reset_Profile_Library_State();
    EXPECT_EQ(Find_Database_Profile("IPE200"), nullptr);
    float values[Library_Value_Count];
    char trailer[Library_Trailer_Size + 1];
    EXPECT_EQ(Look_Up_Section_Profile("IPE200", values, trailer), 0);
    STEEL_PROFILE profile;
    Init_Profile(&profile);
    EXPECT_EQ(Set_Library_Profile(&profile, "IPE200"), 1);
    EXPECT_EQ(Trimmed_Name(profile), "???");
}

TEST(ProfileRecords, DatabaseNamesAreStoredRotated)
{
    DATABASE_RECORD record;
    record.shape_code = 5;
    record.rotation = 3;
    record.name = "R 88.9 x 5.0(w)";
    record.alternative_name = "CHS 88.9x5";
    std::array<std::uint8_t, Database_Record_Size> bytes{};
    Encode_Database_Record(record, bytes);
    EXPECT_EQ(bytes[0], 0x53);
    const std::uint8_t b = bytes[Database_Header_Size];
    EXPECT_EQ(std::uint8_t((b >> 3) | ((b << 5) & 0xFF)), 'R');
    DATABASE_RECORD decoded;
    ASSERT_TRUE(Decode_Database_Header(std::span(bytes).first<Database_Header_Size + Database_Name_Bytes>(), &decoded));
    EXPECT_EQ(decoded.name, record.name);
    EXPECT_EQ(decoded.alternative_name, record.alternative_name);
    bytes[1] = 30; // 30 + 10 name bytes do not fit the 39
    EXPECT_FALSE(
        Decode_Database_Header(std::span(bytes).first<Database_Header_Size + Database_Name_Bytes>(), &decoded));
}

TEST(ProfileRecords, ShapeClassesOfNames)
{
    Reset_Profile_Library_State(); // the profile manager is not enabled: classes come from the first letters
    EXPECT_EQ(Get_Profile_Shape_Class("½ IPE200"), SHAPE_CLASS_TEE);
    EXPECT_EQ(Get_Profile_Shape_Class("QR 60 x 60 x 4.0(w)"), SHAPE_CLASS_RHS);
    EXPECT_EQ(Get_Profile_Shape_Class("R 88.9 x 5.0(w)"), SHAPE_CLASS_CHS);
    EXPECT_EQ(Get_Profile_Shape_Class("RR 50 x 30 x 2.6(w)"), SHAPE_CLASS_RHS);
    EXPECT_EQ(Get_Profile_Shape_Class(" IPE200"), SHAPE_CLASS_NONE);
    EXPECT_EQ(Get_Descriptor_Shape_of_Profile_Name("IPE300"), 0);
    EXPECT_EQ(Get_Descriptor_Shape_of_Profile_Name("L 100 X 10"), 4);
    int type = 0;
    EXPECT_EQ(Match_Profile_Type_to_Name("HE280A", &type), 1);
    EXPECT_EQ(type, PROFILE_H);
    type = PROFILE_U;
    EXPECT_EQ(Match_Profile_Type_to_Name("IPE200", &type), 0);
}

} // namespace

namespace {

TEST_F(ProfileLibrary, AnalysedModelOfEveryRecordAgreesWithIt)
{
    std::ifstream in(test_support::Binary_Dir() / "data" / Profile_Database_File, std::ios::binary);
    ASSERT_TRUE(in);
    std::array<std::uint8_t, Database_Record_Size> bytes{};
    double worst_A = 0.0, worst_Iy = 0.0;
    std::string worst_A_name, worst_Iy_name;
    while (in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        DATABASE_RECORD record;
        ASSERT_TRUE(
            Decode_Database_Header(std::span(bytes).first<Database_Header_Size + Database_Name_Bytes>(), &record));
        STEEL_PROFILE profile;
        Init_Profile(&profile);
        ASSERT_EQ(Set_Library_Profile(&profile, record.name.c_str()), 0) << record.name;
        STEEL_PROFILE analysed = profile;
        ASSERT_EQ(Calc_General_Section_Values(&analysed, 0), 0) << record.name;
        const double dA = std::fabs(analysed.values.A / profile.values.A - 1.0);
        const double dI = std::fabs(analysed.values.I_y / profile.values.I_y - 1.0);
        if (dA > worst_A)
            worst_A = dA, worst_A_name = record.name;
        if (dI > worst_Iy)
            worst_Iy = dI, worst_Iy_name = record.name;
    }
    EXPECT_LT(worst_A, 0.005) << worst_A_name;
    // Thick cold-formed hollow sections differ most: the spandrel closed form neglects the corners' own moments.
    EXPECT_LT(worst_Iy, 0.015) << worst_Iy_name;
}

} // namespace

namespace {

TEST_F(ProfileLibrary, UserProfilesKeepTheirIds)
{
    const int id = Register_User_Profile("HE280A");
    EXPECT_EQ(id, Register_User_Profile("  HE280A "));
    EXPECT_GE(id, User_Profile_Id_Base + 1);
    EXPECT_EQ(Register_User_Profile("HE999Q"), 0);
    float values[40];
    int shape_class = 0;
    EXPECT_EQ(Get_User_Profile_by_Name("HE280A", values, 40, &shape_class), id);
    EXPECT_FLOAT_EQ(values[LIB_H], 27.0f);
    EXPECT_EQ(values[39], 0.0f);
    EXPECT_EQ(shape_class, SHAPE_CLASS_DOUBLE_TEE);
    char name[8];
    EXPECT_EQ(Get_User_Profile_by_Id(id, name, sizeof name, nullptr, 0, nullptr), id);
    EXPECT_STREQ(name, "HE280A");
    EXPECT_EQ(Get_User_Profile_by_Id(id + 1000, name, sizeof name, nullptr, 0, nullptr), 0);
    // The fixed-length forms: the name comes back blank-padded in the caller's text.
    char text[10];
    int found = 0;
    Get_User_Profile_by_Id_by_Ref(&found, &id, nullptr, nullptr, nullptr, text, sizeof text);
    EXPECT_EQ(found, id);
    EXPECT_EQ(std::string(text, sizeof text), "HE280A    ");
    int by_ref = 0;
    Register_User_Profile_by_Ref(&by_ref, "HE280A    ", 10);
    EXPECT_EQ(by_ref, id);
}

TEST_F(ProfileLibrary, NetAreaOfAnAngleUsesEqualLegs)
{
    STEEL_PROFILE angle;
    Init_Profile(&angle);
    angle.type = PROFILE_ANGLE;
    angle.h = 150.0, angle.t_w = 10.0, angle.b_o = 100.0, angle.t_fo = 10.0;
    ASSERT_EQ(Check_Profile(&angle, nullptr, 0, ""), 0);
    const double equal_legs = 100.0 * 10.0 + 90.0 * 10.0;
    EXPECT_NEAR(Calc_Net_Profile_Area(&angle, 1, 1, 22.0, 10.0), equal_legs - 220.0, 1e-9);
    EXPECT_NEAR(Calc_Net_Profile_Area(&angle, 0, 2, 22.0, 10.0), angle.values.A - 440.0, 1e-9);
}

} // namespace
namespace {

// The warping constant and shear centre of the thin-walled model of a channel, by hand on its mid-line (mm):
// b' = b − t_w/2 = 70.75 from the web mid-line to the tip, t_w = 8.5.
// Parallel flanges (UPN 200 dimensions, t_f = 11.5, h' = h − t_f = 188.5), the closed form of the channel from the
// sectorial coordinates about its shear centre:
//   I_w = t_f b'³ h'² (3 b' t_f + 2 h' t_w) / (12 (6 b' t_f + h' t_w)) = 10 499.5 cm⁶.
// UPN 200, inner flange faces 8 %, t_f = 11.5 at b/2 = 37.5 from the tip: each flange is a plate on the bisector
// of its faces, β = atan(0.08)/2 = 0.039915, its depth below the outer face z_A = 5.75 − 37.5 tan β = 4.2524 at the
// tip and z_B = 5.75 + 33.25 tan β = 7.0779 at the web, its thickness normal to it 2z/cos β from t_A = 8.5116 to
// t_B = 14.1670 over ℓ = b'/cos β = 70.806; the web of t_w = 8.5 spans h_w = h − 2 z_B = 185.844 (H = h_w/2).
// With s along the flange from the web and t(s) linear, I_n = ∫₀^ℓ sⁿ t ds (I_0 = 802.895, I_1 = 26 062.2,
// I_2 = 1 174 480):
//   I_y = t_w h_w³/12 + 2 ∫ (H + s sin β)² t ds = 18 802 107 mm⁴ (mid-line),
//   e = 2 H cos β ∫ s (H + s sin β) t ds / I_y = 24.381 from the web mid-line, away from the flanges,
//   ω = e z on the web, e H − ρ s on the flange with ρ = H cos β − e sin β = 91.875 (the distance from the shear
//   centre to the flange's line), I_w = e² t_w h_w³/12 + 2 ∫ (e H − ρ s)² t ds = 9 073.3 cm⁶;
//   the shear centre from the centroid (e_y = 20.15 from the web's back): 24.381 + 20.15 − 4.25 = 40.28.
// The thickening towards the web takes 13.6 % off the parallel value and moves the shear centre 3.7 mm closer.
TEST_F(ProfileLibrary, ThinWalledModelOfASlopedChannelWarpsAsItsMidLineByHand)
{
    STEEL_PROFILE upn;
    Init_Profile(&upn);
    ASSERT_EQ(Set_Library_Profile(&upn, "UPN200"), 0);
    STEEL_PROFILE parallel = upn;
    parallel.kind = PROFILE_PARAMETRIC;
    ASSERT_EQ(Calc_General_Section_Values(&parallel, 0), 0);
    EXPECT_NEAR(parallel.values.I_w / 1e6, 10499.5, 0.001 * 10499.5);
    STEEL_PROFILE sloped = upn;
    ASSERT_EQ(Calc_General_Section_Values(&sloped, 0), 0);
    EXPECT_NEAR(sloped.values.I_w / 1e6, 9073.3, 0.001 * 9073.3);
    EXPECT_NEAR(std::fabs(sloped.values.y_M), 40.28, 0.05);
    // The checked profile and the library record (cm⁶) carry the model's values.
    EXPECT_NEAR(upn.values.I_w / 1e6, 9073.3, 0.001 * 9073.3);
    EXPECT_NEAR(upn.values.y_M, sloped.values.y_M, 1e-6);
    float values[Library_Value_Count] = {};
    char trailer[Library_Trailer_Size + 1] = {};
    ASSERT_GT(Look_Up_Section_Profile("UPN200", values, trailer), 0);
    EXPECT_NEAR(values[LIB_IW], 9073.3, 0.001 * 9073.3);
}

} // namespace

// A hollow section named without its finish takes the values of the record the library finds for it; its flag, which
// the list prints as "warm-" or "kaltgefertigt", says which finish those are. RHS 200 × 100 × 8: cold-formed (EN 10219,
// r_o = 2.5 t = 20 mm) A = 43.2 cm², hot-finished (EN 10210, r_o = 1.5 t = 12 mm) A = 44.8 cm². Once the bare name
// took the cold values and printed "warmgefertigt".
TEST_F(ProfileLibrary, AHollowSectionNamedWithoutItsFinishIsLabelledAsItsValues)
{
    struct CASE
    {
        const char* name;
        int hot_formed;
        double A, r_o; // mm², mm
    };
    const CASE cases[] = {
        {"RHS 200x100x8", 0, 4324.0, 20.0},         {"SHS 100x100x8", 0, 2724.0, 20.0},
        {"RR 200 x 100 x 8.0(k)", 0, 4324.0, 20.0}, {"RR 200 x 100 x 8.0(w)", 1, 4475.0, 12.0},
        {"R 48.3 x 4.0(k)", 0, 556.7, 0.0},         {"R 48.3 x 4.0(w)", 1, 556.7, 0.0},
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE p;
        Init_Profile(&p);
        ASSERT_EQ(Set_Library_Profile(&p, c.name), 0) << c.name;
        EXPECT_EQ(p.hot_formed, c.hot_formed) << c.name;
        EXPECT_NEAR(p.values.A, c.A, 1.0) << c.name;
        EXPECT_NEAR(p.r_o, c.r_o, 0.01) << c.name;
    }
}
