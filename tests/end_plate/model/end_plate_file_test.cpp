#include "end_plate_fixture.h"
#include "record_text.h"

#include "base/refused_field.h"
#include "connections/welds/weld.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/end_plate_geometry.h"
#include "host/sheets/message_box_recorder.h"
#include "report/print_options/print_options.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

using end_plate_test::Read_Record_Text;
using end_plate_test::Write_Record_Text;
using end_plate_test::Write_to_Text;
using END_PLATE_FILE = END_PLATE_TEST;

std::string Shown(const MESSAGE_BOX_RECORDER& boxes)
{
    std::string all;
    for (const std::string& line : boxes.Lines()) {
        all += line + "\n";
    }
    return all;
}

/// A joint that sets most stored fields away from their defaults: free bolts of their own, a polygonal plate,
/// named combinations, expert FE values.
std::unique_ptr<END_PLATE> Varied_Joint(const END_PLATE_TEST& test)
{
    (void)test;
    auto joint = std::make_unique<END_PLATE>();
    Set_End_Plate_Defaults(joint.get());
    END_PLATE& r = *joint;
    r.Plate_Shape = PLATE_POLYGONAL;
    r.Plate_Outline.Count = 5;
    const OUTLINE_POINT corners[] = {{0, 0}, {160, 0}, {160, 140}, {80, 180}, {0, 140}};
    std::copy(std::begin(corners), std::end(corners), r.Plate_Outline.Points);
    r.Bolt_Arrangement = BOLTS_FREE;
    r.Uniform_Bolts = 0;
    r.Bolt_Count = 3;
    const double positions[3][2] = {{25, 25}, {135, 25}, {80, 150}};
    for (int i = 0; i < 3; ++i) {
        r.Bolts[i].X = positions[i][0];
        r.Bolts[i].Y = positions[i][1];
        Copy_Fastener(&r.Bolt_Template, &r.Bolts[i].Fastener);
        r.Bolts[i].Preload_Auto = 0;
        r.Bolts[i].Preload = 1000.0 * (i + 1);
    }
    r.Profile_Position = POSITION_CORNER;
    r.Corner_X = 50.0;
    r.Corner_Y = 45.5;
    r.Rotation = 12.5;
    r.FE_Expert = 1;
    r.Max_Iterations = 77;
    r.Tolerance = 0.002;
    r.Mesh_Auto = 0;
    r.Elements_X = 24;
    r.Elements_Y = 30;
    r.Check_Mode = CHECK_MODE_PLASTIC;
    r.Design_Situation = SITUATION_PERSISTENT;
    r.Force_Factor = 1.35;
    r.Weld_Layout = WELD_SINGLE_FILLETS;
    r.Single_Weld_A[2] = 5.0;
    r.Contact_Fraction = 0.25;
    Alloc_Load_Combinations(&r, 3);
    r.Loads_Unit = LOADS_KN_KNCM;
    std::strcpy(r.Combinations[0].Name, "Wind von links");
    r.Combinations[0].N = 125000.0;
    r.Combinations[1].M_y = -3.5e7;
    r.Combinations[2].M_x = 1.25e6;
    return joint;
}

TEST_F(END_PLATE_FILE, MinusOneGivesTheDefaultJoint)
{
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(" -1", read), 0);
    const auto defaults = Default_Joint();
    EXPECT_EQ(Write_Record_Text(read), Write_Record_Text(*defaults));
    EXPECT_EQ(read.Bolt_Count, 4);
}

TEST_F(END_PLATE_FILE, WritingAndReadingReproducesEveryStoredField)
{
    for (const bool varied : {false, true}) {
        auto joint = varied ? Varied_Joint(*this) : Default_Joint();
        Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        // The fire record's reader completes the record as its validation does.
        Validate_Fire_Design(&joint->Fire, nullptr, 0, 0);
        const std::string text = Write_Record_Text(*joint);
        ASSERT_EQ(text.rfind(" 29\n", 0), 0u);
        END_PLATE read;
        ASSERT_EQ(Read_Record_Text(text, read), 0) << varied;
        EXPECT_EQ(Write_Record_Text(read), text) << varied;
        EXPECT_EQ(read.Bolt_Count, joint->Bolt_Count);
        EXPECT_EQ(read.Combination_Count, joint->Combination_Count);
        EXPECT_EQ(read.Combination_Results.size(), static_cast<std::size_t>(joint->Combination_Count));
    }
    auto varied = Varied_Joint(*this);
    END_PLATE read;
    // Files that went through another system end their lines with CR LF.
    std::string crlf;
    for (const char c : Write_Record_Text(*varied)) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ASSERT_EQ(Read_Record_Text(crlf, read), 0);
    EXPECT_STREQ(read.Combinations[0].Name, "Wind von links");
    EXPECT_EQ(read.Loads_Unit, LOADS_KN_KNCM);
    EXPECT_DOUBLE_EQ(read.Combinations[1].M_y, -3.5e7);
    EXPECT_EQ(read.Plate_Outline.Count, 5);
    EXPECT_DOUBLE_EQ(read.Bolts[2].Preload, 3000.0);
    EXPECT_EQ(read.Max_Iterations, 77);
    EXPECT_DOUBLE_EQ(read.Force_Factor, 1.35);
}

TEST_F(END_PLATE_FILE, EveryPrefixIsRefusedWithoutHarm)
{
    auto joint = Varied_Joint(*this);
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    const std::string text = Write_Record_Text(*joint);
    // The last value may be cut and still read; every shorter prefix lacks a value.
    const std::size_t last_value = text.find_last_not_of(" \n", text.find_last_of("0123456789") - 1);
    auto read = std::make_unique<END_PLATE>();
    for (std::size_t length = 0; length < last_value; ++length) {
        ASSERT_EQ(Read_Record_Text(text.substr(0, length), *read), 1) << length;
        ASSERT_GE(read->Combination_Count, 1);
        ASSERT_EQ(read->Combinations.size(), static_cast<std::size_t>(read->Combination_Count));
        ASSERT_LE(read->Bolt_Count, Max_End_Plate_Bolts);
    }
}

TEST_F(END_PLATE_FILE, DamagedBytesNeverOverrunTheRecord)
{
    auto joint = Varied_Joint(*this);
    const std::string text = Write_Record_Text(*joint);
    auto read = std::make_unique<END_PLATE>();
    const char damages[] = {'x', '9', '-', '\0', '\xAE'};
    for (std::size_t at = 0; at < text.size(); at += 7) {
        for (const char damage : damages) {
            std::string broken = text;
            broken[at] = damage;
            const int result = Read_Record_Text(broken, *read);
            ASSERT_TRUE(result == 0 || result == 1) << at;
            ASSERT_LE(read->Bolt_Count, Max_End_Plate_Bolts);
            ASSERT_LE(read->Plate_Outline.Count, Max_Outline_Corners);
            ASSERT_GE(read->Combination_Count, 1);
        }
    }
}

TEST_F(END_PLATE_FILE, CountsBeyondTheRecordAreRefused)
{
    auto joint = Default_Joint();
    const std::string text = Write_Record_Text(*joint);
    // Item 10: flush, arrangement, columns, rows, edges, bolt count.
    const std::string layout = " 0 1 2 2 20.000000 20.000000 4\n";
    const std::size_t at = text.find(layout);
    ASSERT_NE(at, std::string::npos);
    for (const char* bad : {" 0 1 21 2 20.000000 20.000000 4\n", " 0 1 2 2 20.000000 20.000000 201\n",
                            " 0 1 2 -1 20.000000 20.000000 4\n", " 0 7 2 2 20.000000 20.000000 4\n"}) {
        std::string broken = text;
        broken.replace(at, layout.size(), bad);
        END_PLATE read;
        EXPECT_EQ(Read_Record_Text(broken, read), 1) << bad;
    }
}

TEST_F(END_PLATE_FILE, RotationsBeyondOneTurnAreRefused)
{
    auto joint = Default_Joint();
    joint->Rotation = 123.25;
    const std::string text = Write_Record_Text(*joint);
    const std::string written = " 123.250000";
    const std::size_t at = text.find(written);
    ASSERT_NE(at, std::string::npos);
    struct CASE
    {
        const char* Rotation;
        int Result;
    };
    for (const CASE& c :
         {CASE{" 1e308", 1}, CASE{" -1e13", 1}, CASE{" 360.5", 1}, CASE{" 360.0", 0}, CASE{" -359.0", 0}}) {
        std::string changed = text;
        changed.replace(at, written.size(), c.Rotation);
        END_PLATE read;
        EXPECT_EQ(Read_Record_Text(changed, read), c.Result) << c.Rotation;
    }
    // What the program writes it reads again: the geometry check drops whole turns (725° turns like 5°).
    joint->Rotation = 725.0;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(joint->Rotation, 5.0);
    joint->Rotation = -1e308;
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    EXPECT_LE(std::fabs(joint->Rotation), Rotation_Limit_Degrees);
}

TEST_F(END_PLATE_FILE, ValuesBeyondTheirPagesAreRefusedAndNamesAreNoMarkUp)
{
    // The contact share is 0 to 100 % on its page; the loads table shows at most 999999.99 kN and kNm.
    struct CASE
    {
        const char* what;
        void (*change)(END_PLATE&);
    };
    const CASE refused[] = {
        {"contact share 1e308", [](END_PLATE& r) { r.Contact_Fraction = 1e308; }},
        {"contact share -0.1", [](END_PLATE& r) { r.Contact_Fraction = -0.1; }},
        {"N of 1e38 kN", [](END_PLATE& r) { r.Combinations[0].N = 1e41; }},
        {"M_y of 1e7 kNm", [](END_PLATE& r) { r.Combinations[0].M_y = 1e16; }},
        // A factor on the forces of 0 or below checks no load or the reversed one: refused, never taken for 1.
        {"force factor 0", [](END_PLATE& r) { r.Force_Factor = 0.0; }},
        {"force factor -1", [](END_PLATE& r) { r.Force_Factor = -1.0; }},
        {"force factor 1e308", [](END_PLATE& r) { r.Force_Factor = 1e308; }},
    };
    for (const CASE& c : refused) {
        auto joint = Default_Joint();
        c.change(*joint);
        END_PLATE read;
        EXPECT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 1) << c.what;
    }
    auto joint = Default_Joint();
    joint->Contact_Fraction = 0.25;
    joint->Combinations[0].N = 999999e3; // 999999 kN: the table shows it
    std::snprintf(joint->Combinations[0].Name, sizeof joint->Combinations[0].Name, "Wind \xCEHstark\xCE{C 1 230 0 0}");
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 0);
    EXPECT_DOUBLE_EQ(read.Contact_Fraction, 0.25);
    EXPECT_STREQ(read.Combinations[0].Name, "Wind +Hstark+{C 1 230 0 0}") << "a name opens no mark-up in the list";
}

// Every stored value is bounded to the range its page allows; a value outside it is damage: the file is refused,
// the reader stops behind the value and names the field. Within the range the value is taken.
TEST_F(END_PLATE_FILE, EveryStoredValueOutsideItsPageNamesItsField)
{
    struct CASE
    {
        const char* Field;
        void (*Change)(END_PLATE&);
    };
    const CASE refused[] = {
        {"Nahtdicke a", [](END_PLATE& r) { r.Weld.Throat = 1e308; }},
        {"Nahtdicke a", [](END_PLATE& r) { r.Weld.Throat = 1e20; }},
        {"Nahtdicke a", [](END_PLATE& r) { r.Weld.Throat = 100000.0; }},
        {"Blechdicke t", [](END_PLATE& r) { r.Plate.T = 1e308; }},
        {"Dehnungsfaktor der Schrauben", [](END_PLATE& r) { r.Bolt_Strain_Factor = 4.0; }},
        {"Auslastungsfaktor f_y,f", [](END_PLATE& r) { r.Plate_Utilisation_Factor = 3.0; }},
        {"Auslastungsfaktor f_t,f", [](END_PLATE& r) { r.Bolt_Utilisation_Factor = 1.5; }},
        {"Toleranz", [](END_PLATE& r) { r.Print_Options.tolerance_percent = 1e6; }},
        // 1e308 written with "%lf" is a word of 309 digits, longer than any number the reader takes: refused too.
        {"", [](END_PLATE& r) { r.Print_Options.tolerance_percent = 1e308; }},
        {"Toleranz", [](END_PLATE& r) { r.Print_Options.tolerance_percent = -1.0; }},
        {"Vorspannkraft automatisch", [](END_PLATE& r) { r.Template_Preload_Auto = -1; }},
        {"Vorspannkraft automatisch", [](END_PLATE& r) { r.Template_Preload_Auto = 7; }},
        {"Vorspannkraft automatisch", [](END_PLATE& r) { r.Template_Preload_Auto = INT_MIN; }},
        {"Vorspannkraft automatisch", [](END_PLATE& r) { r.Bolts[0].Preload_Auto = 2; }},
        {"Nachweis der Schrauben", [](END_PLATE& r) { r.Check_Bolts = 5; }},
        {"Toleranzgrenze", [](END_PLATE& r) { r.Tolerance = 1.5; }},
        {"Blechbreite b", [](END_PLATE& r) { r.Plate.B = 20000.0; }},
        {"Randabstand e", [](END_PLATE& r) { r.Edge_Left = -5.0; }},
        {"Radius des Schraubenkreises", [](END_PLATE& r) { r.Circle_Radius = 1e12; }},
        {"Nahtdicke a", [](END_PLATE& r) { r.Single_Weld_A[0] = 1e6; }},
        {"Lochdurchmesser d", [](END_PLATE& r) { r.Weld.Hole_Diameter = -1.0; }},
        {"Zugfestigkeit f_ub", [](END_PLATE& r) { r.Bolt_Template.F_ub = 1e6; }},
        {"Schaftdurchmesser d", [](END_PLATE& r) { r.Bolt_Template.D = -1.0; }},
        {"vorspannbare Garnitur", [](END_PLATE& r) { r.Bolt_Template.Preloadable = 3; }},
        {"Festigkeit f_y, f_u", [](END_PLATE& r) { r.Steel.Fy_Range1 = 1e6; }},
        {"Stahlsorte Vorgabe", [](END_PLATE& r) { r.Plate.Material.User_Values = 2; }},
        {"Korrelationsbeiwert beta_w", [](END_PLATE& r) { r.Steel.Beta_w = 2.0; }},
        {"Öffnungswinkel", [](END_PLATE& r) { r.Weld.Opening_Angle = 400.0; }},
        {"durchgeschweißt", [](END_PLATE& r) { r.Weld.Full_Penetration = 5; }},
        {"Zugfestigkeit des Schweißzusatzwerkstoffs", [](END_PLATE& r) { r.Weld.Filler_Strength = 1e6; }},
    };
    for (const CASE& c : refused) {
        auto joint = Default_Joint();
        c.Change(*joint);
        END_PLATE read;
        EXPECT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 1) << c.Field;
        if (*c.Field != '\0') {
            EXPECT_EQ(Refused_Field().rfind(c.Field, 0), 0u) << c.Field << ": " << Refused_Field();
        }
    }
    // The ends of the ranges are taken: f_t,ε = 1 and f_y,f = 1 (the geometry check then sets them from its own
    // rules), a tolerance of 10 %, a throat of 9999.9 mm.
    auto joint = Default_Joint();
    joint->Bolt_Strain_Factor = 1.0;
    joint->Plate_Utilisation_Factor = 1.0;
    joint->Print_Options.tolerance_percent = 10.0;
    joint->Weld.Throat = 9999.9;
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 0) << Refused_Field();
    EXPECT_TRUE(Refused_Field().empty());
    EXPECT_DOUBLE_EQ(read.Weld.Throat, 9999.9);
    EXPECT_DOUBLE_EQ(read.Print_Options.tolerance_percent, 10.0);
}

// The fire record, the profiles (of the beam and of the fire record's member) and the partial factors bound every
// value as their pages do: the field is named with its range in the file's units, as the loader's message shows it
// beside the line and the word. The ranges are those of the page's fields: "%6.1f" shows at most 9999.9, "%6.2f"
// 999.99, "%6.3f" 99.999, "%6.0f" 999999; the section factor's 9999.9 1/m is 9.9999 1/mm.
TEST_F(END_PLATE_FILE, EveryFireAndProfileValueOutsideItsPageNamesItsField)
{
    struct CASE
    {
        const char* Noted;
        void (*Change)(END_PLATE&);
    };
    const CASE refused[] = {
        {"Temperaturkurve: -1 bis 2", [](END_PLATE& r) { r.Fire.fire_curve = 3; }},
        {"Feuerwiderstandsdauer t: 0 bis 86400 s", [](END_PLATE& r) { r.Fire.fire_duration = 1e20; }},
        {"Profilfaktor A/V: 0 bis 9.9999 1/mm", [](END_PLATE& r) { r.Fire.given_section_factor = 10.0; }},
        {"beflammte Oberfläche A_m: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Fire.given_exposed_perimeter = -1.0; }},
        // ρ_a of 7.85 is a slip to g/cm³: the steel would heat a thousand times faster.
        {"Rohdichte Stahl: 7850 bis 7850 kg/m³", [](END_PLATE& r) { r.Fire.steel_density = 7.85; }},
        {"Bekleidung des Profils: 0 bis 2", [](END_PLATE& r) { r.Fire.protection = 3; }},
        {"Korrekturfaktor k_sh: 0 bis 99.999", [](END_PLATE& r) { r.Fire.given_shadow_factor = 1e6; }},
        {"Oberfläche d. umschließ. Kastens A_b: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Fire.given_box_surface = 1e5; }},
        {"Dicke d_p: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Fire.protection_thickness = 1e308; }},
        {"Brandschutzmaterial: 0 bis 2", [](END_PLATE& r) { r.Fire.protection_material = -1; }},
        {"Wärmeleitfähigkeit lambda_p: 0 bis 999.99 W/(m K)", [](END_PLATE& r) { r.Fire.lambda_p = 1000.0; }},
        {"spezifische Wärmekapazität c_p: 0 bis 999999 J/(kg K)", [](END_PLATE& r) { r.Fire.c_p = -1.0; }},
        {"Rohdichte rho_p: 0 bis 999999 kg/m³", [](END_PLATE& r) { r.Fire.rho_p = 1e7; }},
        {"Feuchtigkeitsgehalt p_p: 0 bis 9999.9 %", [](END_PLATE& r) { r.Fire.moisture = 1e5; }},
        {"Abschattung: 0 bis 31", [](END_PLATE& r) { r.Fire.shadow_bits = 32; }},
        {"Raumtemperatur: 20 bis 20 °C", [](END_PLATE& r) { r.Fire.ambient_temperature = -1e308; }},
        {"Zeitschritt: 0.1 bis 30 s", [](END_PLATE& r) { r.Fire.time_step = 1e20; }},
        {"Querschnittstemperatur T_a: 20 bis 9999.9 °C", [](END_PLATE& r) { r.Fire.steel_temperature = 1e5; }},
        {"Anpassungsfaktor kappa_1: 0 bis 1", [](END_PLATE& r) { r.Fire.kappa_1 = 2.0; }},
        {"Emissivität epsilon_m: 0 bis 999.99", [](END_PLATE& r) { r.Fire.given_emissivity = -0.5; }},
        {"Emissivität der Profiloberfläche: 0 bis 3", [](END_PLATE& r) { r.Fire.surface_kind = 7; }},
        {"Abminderungsfaktor der Anschlusstemperatur: -1 bis 1", [](END_PLATE& r) { r.Joint_Temperature_Ratio = 4.0; }},
        // A given joint temperature of -1e308 °C would take the steel's strength at room temperature.
        {"Anschlusstemperatur: 0 bis 9999.9 °C", [](END_PLATE& r) { r.Joint_Temperature = -1e308; }},
        {"Profilhöhe h: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Fire.profile.h = 1e20; }},
        {"Flanschdicke oben t_fo: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Profile.t_fo = 1e308; }},
        {"Ausrundungsradius r_2u: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Profile.r2_u = -3.0; }},
        {"Überstand oben b_üo: 0 bis 9999.9 mm", [](END_PLATE& r) { r.Profile.u_o = 100000.0; }},
        {"Profil aus: 0 bis 2", [](END_PLATE& r) { r.Profile.kind = 7; }},
        {"Profiltyp: 0 bis 17", [](END_PLATE& r) { r.Profile.type = 18; }},
        {"gewalztes Profil: 0 bis 1", [](END_PLATE& r) { r.Profile.rolled = 3; }},
        {"Stumpfnaht oben: 0 bis 2", [](END_PLATE& r) { r.Profile.butt_weld_o = INT_MIN; }},
        {"warmgefertigt: 0 bis 1", [](END_PLATE& r) { r.Profile.hot_formed = -1; }},
        // The user's own partial factors: 1 to 10 as on the standards page; the annex's replace stored ones.
        {"gamma_M2: 1 bis 10",
         [](END_PLATE& r) {
             r.Partial_Factors.Use_Eurocode_Values = 0;
             r.Partial_Factors.Gamma_M2 = 0.5;
         }},
        {"Materialsicherheit genormt: 0 bis 1", [](END_PLATE& r) { r.Partial_Factors.Use_Eurocode_Values = 2; }},
    };
    for (const CASE& c : refused) {
        auto joint = Default_Joint();
        c.Change(*joint);
        END_PLATE read;
        EXPECT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 1) << c.Noted;
        EXPECT_EQ(Refused_Field(), c.Noted);
    }
    // The ends of the ranges are taken: a given temperature of 9999.9 °C, the joint's ratio -1 (given), a steel
    // temperature of 20 °C, k_sh 99.999 (the validation then takes 1), a 9999.9 mm flange (which the profile check
    // then limits by its own rules).
    auto joint = Default_Joint();
    joint->Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    joint->Fire.steel_temperature = 20.0;
    joint->Fire.given_shadow_factor = 99.999;
    joint->Joint_Temperature_Ratio = -1.0;
    joint->Joint_Temperature = 9999.9;
    joint->Fire.profile.kind = PROFILE_PARAMETRIC;
    joint->Fire.profile.b_o = 9999.9;
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(Write_Record_Text(*joint), read), 0) << Refused_Field();
    EXPECT_TRUE(Refused_Field().empty());
    EXPECT_DOUBLE_EQ(read.Joint_Temperature, 9999.9);
}

TEST_F(END_PLATE_FILE, ANewerVersionIsRefusedWithTheUsersMessage)
{
    MESSAGE_BOX_RECORDER boxes;
    Batch_Mode = 0;
    END_PLATE read;
    EXPECT_EQ(Read_Record_Text(" 30\n", read), 1);
    Data_Imported = 1;
    EXPECT_EQ(Read_Record_Text(" 30\n", read), 1);
    Data_Imported = 0;
    Batch_Mode = 1;
    const std::string shown = Shown(boxes);
    EXPECT_NE(shown.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
    EXPECT_NE(shown.find("Die Importdatei ist aktueller als die Programmversion"), std::string::npos);
}

/// A file of version 3: no template section (the one fastener follows the plate), no per-bolt records.
std::string Version_3_Text(END_PLATE& source, const FASTENER& fastener)
{
    return Write_to_Text([&](std::FILE* f) {
        std::fprintf(f, " 3\n 1 1 1 1 0 1 0 1\n");
        Write_Partial_Factors(f, &source.Partial_Factors);
        Write_Steel_Material(f, &source.Steel);
        Write_Profile(f, &source.Profile);
        Write_Weld(f, &source.Weld);
        Write_Plate(f, &source.Plate);
        Write_Fastener(f, &fastener);
        std::fprintf(f, " 60.0 60.0 0.0 0\n 0 0 0 0 0.0 0.0 2\n\n\n 30.0 60.0\n 90.0 60.0\n");
        std::fprintf(f, " 1 0.0 1 0.0 1 0 0\n 1 1 0 0 0 0\n 0 0 100 0 0 0.0 0.005\n 1 1 0.0 0.5 0\n");
        Write_Load_Combinations(f, &source);
        Write_OLI_Props(f, &source.Print_Options);
        std::fprintf(f, " 0\n");
    });
}

TEST_F(END_PLATE_FILE, AVersion3FileGivesEveryBoltItsOneFastener)
{
    auto source = Default_Joint();
    FASTENER m16 = source->Bolt_Template;
    m16.Size_Index = 5;
    Check_Fastener(&m16, nullptr, 0);
    ASSERT_NEAR(m16.D, 16.0, 1e-9);
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(Version_3_Text(*source, m16), read), 0);
    EXPECT_NEAR(read.Bolt_Template.D, 16.0, 1e-9);
    ASSERT_EQ(read.Bolt_Count, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(read.Bolts[i].Fastener.D, 16.0, 1e-9);
    }
    // The centroid of item 9 places the profile (position 1 for old files).
    EXPECT_EQ(read.Profile_Position, POSITION_CENTROID);
    EXPECT_NEAR(read.Centroid_On_Plate_X, 60.0, 1e-6);
    EXPECT_EQ(read.Edition, EDITION_FIRST_GENERATION);
    EXPECT_EQ(read.Check_Contact_Pressure, 1);
    EXPECT_EQ(read.FE_Output_Selected & 0x3200, 0x3200);
    EXPECT_DOUBLE_EQ(read.Joint_Temperature_Ratio, 0.88);
}

TEST_F(END_PLATE_FILE, OldFilesShowTheBoltElongationHintOnce)
{
    auto source = Default_Joint();
    MESSAGE_BOX_RECORDER boxes;
    Batch_Mode = 0;
    END_PLATE read;
    ASSERT_EQ(Read_Record_Text(Version_3_Text(*source, source->Bolt_Template), read), 0);
    Batch_Mode = 1;
    EXPECT_NE(Shown(boxes).find("auf 25% der Bruchdehnung zu begrenzen"), std::string::npos);
}

// The edition stands at the end of the file, but a library profile is completed (and its steel checked) while the
// profile is read. A beam of S500 Q or S690 Q under the later edition was put to S235 there and then listed and
// checked as S235. It keeps its grade and is checked with its row (QR 60 × 60 × 4.0, t = 4 mm <= 40 mm:
// S500 Q/QL/QL1 f_y = 500, f_u = 580 N/mm²; S690 Q/QL/QL1 f_y = 690, f_u = 770 N/mm²); under the earlier edition,
// which does not list them, it is refused with the reason.
TEST_F(END_PLATE_FILE, ABeamGradeOfTheLaterEditionSurvivesTheReading)
{
    struct CASE
    {
        int Grade;
        const char* Name;
        double Fy, Fu;
    };
    for (const CASE& c : {CASE{31, "S500 Q/QL/QL1", 500, 580}, CASE{34, "S690 Q/QL/QL1", 690, 770}}) {
        for (const int edition : {EDITION_2025, EDITION_FIRST_GENERATION}) {
            auto source = Default_Joint();
            source->Uniform_Steel = 0;
            source->Profile.steel.Grade_Index = c.Grade;
            source->Edition = edition;
            const std::string text = Write_Record_Text(*source);
            EC3_NAD_Version = 0; // as before a file is read
            END_PLATE read;
            ASSERT_EQ(Read_Record_Text(text, read), 0);
            ASSERT_EQ(EC3_NAD_Version, edition);
            EXPECT_EQ(read.Profile.steel.Grade_Index, c.Grade) << c.Name << " " << edition;
            std::string list = Write_to_Text([&](std::FILE* f) {
                EXPECT_EQ(Check_End_Plate_Geometry(&read, f, 0, 0), edition == EDITION_2025 ? 0 : 1) << c.Name;
            });
            const bool refused = list.find(std::string("Stahlgüte ") + c.Name +
                                           " nach EC 3 - Ausgabe 2010 nicht zugelassen") != std::string::npos;
            EXPECT_EQ(refused, edition == EDITION_FIRST_GENERATION) << c.Name << list;
            if (edition == EDITION_2025) {
                EXPECT_DOUBLE_EQ(read.Profile.steel.Fy, c.Fy) << c.Name;
                EXPECT_DOUBLE_EQ(read.Profile.steel.Fu, c.Fu) << c.Name;
            }
        }
    }
    EC3_NAD_Version = 0;
}

} // namespace
