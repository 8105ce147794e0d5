// The batch road over the options of the joint: every variant of option_variants.h is written by the program's
// own writer, recalculated by the program, and must end in exactly one verdict (or a clear input error) with a
// list that typesets. CI runs the short sample; SP_OPTION_RUNS=all runs the whole cross product.
//
// Then the symmetry of the calculation: a joint mirrored about its vertical axis, or turned by 180 degrees in its
// plane, with its forces transformed alike, keeps every utilisation.

#include "example_positions.h"
#include "option_variants.h"
#include "program_runs.h"
#include "support/angle_profiles.h"
#include "support/test_paths.h"

#include "base/base_path.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "end_plate/report/joint_findings.h"
#include "end_plate/report/output_list.h"
#include "host/system/environment.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/steel_profile.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_position_data.h"
#include "standards/materials/bolt_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Read_File;
using test_support::SCRATCH_DIR;

/// What the batch road returns when it has run to its end.
constexpr int Batch_Finished = 1;
/// Batch runs at once: each is one process with one solver thread.
constexpr std::size_t Parallel_Runs = 4;

const char* const Positive_Verdict = "Nachweis erbracht";
const char* const Negative_Verdict = "Tragfähigkeit nicht gewährleistet";
const char* const Input_Error = "Fehler in den Eingabedaten";

/// The desktop's folders, and a sanitizer finding in a child ends it by a signal: its default exit code 1 would
/// read as a finished batch run.
std::map<std::string, std::string> Run_Environment(const fs::path& scratch)
{
    auto environment = Desktop_Environment(scratch);
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* given = std::getenv(name);
        environment[name] = std::string(given != nullptr ? given : "") + ":abort_on_error=1";
    }
    return environment;
}

/// A position of a test in a scratch folder: the run environment's folders set in this process, and the base path of
/// the position, which its end clears.
class POSITION_SCRATCH
{
  public:
    explicit POSITION_SCRATCH(const char* position)
    {
        const auto environment = Run_Environment(scratch_.Path());
        for (const char* name : {"EXEC", "DATA", "DRAM"}) {
            NVOSetEnv(name, environment.at(name).c_str(), 1);
        }
        Set_Base_Path(scratch_.File(position).c_str());
    }
    ~POSITION_SCRATCH() { Set_Base_Path(""); }
    POSITION_SCRATCH(const POSITION_SCRATCH&) = delete;
    POSITION_SCRATCH& operator=(const POSITION_SCRATCH&) = delete;

  private:
    const SCRATCH_DIR scratch_;
};

std::size_t Count(const std::string& text, const std::string& word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) {
        ++count;
    }
    return count;
}

/// The line of the list that holds the word, or nothing.
std::string Line_With(const std::string& text, const std::string& word)
{
    const std::size_t at = text.find(word);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t begin = text.rfind('\n', at);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(from, text.find('\n', at) - from);
}

/// One position of a run: its variant, key and what became of it.
struct POSITION
{
    OPTION_VARIANT Variant;
    std::string Key;
    int Batch_Exit = -2;
    int Listview_Exit = -2;
};

std::string List_Path(const std::string& key)
{
    return key + "_01.OLI";
}
std::string Pdf_Path(const std::string& key)
{
    return key + "_01.pdf";
}

/// Writes the variant as KEY_01.INP with the annex section behind it, and its position header.
void Write_Position(const POSITION& position, long number)
{
    static END_PLATE record;
    Reset_End_Plate(&record);
    Build_Variant(position.Variant, record);
    std::FILE* file = std::fopen((position.Key + "_01.INP").c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_End_Plate_Record(file, &record), 0);
    EXPECT_EQ(Save_NAD_with_Data(file, 0), 0);
    std::fclose(file);
    if (record.Profile.kind == PROFILE_EDITOR && record.Profile.editor_section != nullptr) {
        // An editor section comes back from the position's section file beside it.
        test_support::Write_File(position.Key + "_01.XPR", record.Profile.editor_section->text);
    }
    // The header is named by the key's first four characters, which here are the whole key.
    test_support::Write_File(position.Key + "_01.TXT",
                             std::to_string(number) + ":Variante " + std::to_string(number) + "\n");
}

/// Runs the group at once through the batch road, then typesets each list.
void Run_Group(std::vector<POSITION>& group, const std::map<std::string, std::string>& environment)
{
    std::vector<PROGRAM_RUN> runs;
    for (const POSITION& position : group) {
        runs.push_back(Start_Batch(position.Key, 1, environment));
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        group[i].Batch_Exit = runs[i].Wait();
    }
    runs.clear();
    const std::string listview = (test_support::Binary_Dir() / "listview").string();
    for (const POSITION& position : group) {
        runs.push_back(Start_Program(listview, {"listview", List_Path(position.Key), "--pdf", Pdf_Path(position.Key)},
                                     environment));
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        group[i].Listview_Exit = runs[i].Wait();
    }
}

/// Exactly one verdict, or a clear input error and no positive one; a list that typesets.
void Expect_One_Outcome(const POSITION& position)
{
    const std::string name = Variant_Name(position.Variant);
    ASSERT_EQ(position.Batch_Exit, Batch_Finished) << name;
    const std::string list = Read_File(List_Path(position.Key));
    ASSERT_FALSE(list.empty()) << name;
    const std::size_t positive = Count(list, Positive_Verdict);
    const std::size_t negative = Count(list, Negative_Verdict);
    const bool input_error = Count(list, Input_Error) > 0;
    EXPECT_LE(positive + negative, 1u) << name;
    const VARIANT_VERDICT expected = Expected_Verdict(position.Variant);
    if (input_error) {
        EXPECT_EQ(positive, 0u) << name;
    } else if (expected == VARIANT_ONE_VERDICT) {
        EXPECT_EQ(positive + negative, 1u) << name;
    } else if (expected == VARIANT_NEVER_PROVEN) {
        EXPECT_EQ(positive, 0u) << name << ": no checks, and yet proven";
    } else if (positive > 0) {
        // The minimal summary leaves out a plain pass (the utilisations above it say it), never a pass that holds
        // on a condition or only within the accepted excess: that must be read beside its condition.
        const std::string verdict = Line_With(list, Positive_Verdict);
        EXPECT_TRUE(verdict.find(", sofern ") != std::string::npos || verdict.find(" Toleranz)") != std::string::npos)
            << name << ": a plain pass in the minimal summary: " << verdict;
    }
    // A list that leaves a check to the engineer (the distances of an editor section, or bolt distances not checked)
    // never ends in a plain pass.
    const bool distances_unchecked =
        Count(list, "separat zu überprüfen") > 0 ||
        (Count(list, "die Abstände werden") > 0 && Count(list, "die Abstände werden überprüft") == 0);
    if (positive > 0 && distances_unchecked) {
        const std::size_t proviso = list.find(", sofern ");
        const std::size_t end = proviso == std::string::npos ? proviso : list.find('\n', proviso);
        EXPECT_TRUE(proviso != std::string::npos &&
                    list.substr(proviso, end - proviso).find("die Rand- und Schraubenabstände") != std::string::npos)
            << name;
    }
    std::printf("%6ld %-110s %s\n", Number_of_Variant(position.Variant), name.c_str(),
                input_error ? "Eingabefehler"
                : positive  ? "Nachweis erbracht"
                : negative  ? "nicht gewährleistet"
                            : "ohne Urteil");
    EXPECT_EQ(position.Listview_Exit, 0) << name;
    EXPECT_TRUE(Read_File(Pdf_Path(position.Key)).starts_with("%PDF")) << name;
}

/// With SP_OPTION_KEEP naming a folder, the list and the PDF of the run are copied there to be looked at.
void Keep_List_and_Pdf(const POSITION& position)
{
    const char* keep = std::getenv("SP_OPTION_KEEP");
    if (keep == nullptr || *keep == '\0') {
        return;
    }
    const std::string name = fs::path(position.Key).parent_path().filename().string();
    fs::copy_file(List_Path(position.Key), fs::path(keep) / (name + ".OLI"), fs::copy_options::overwrite_existing);
    fs::copy_file(Pdf_Path(position.Key), fs::path(keep) / (name + ".pdf"), fs::copy_options::overwrite_existing);
}

/// The short sample; with SP_OPTION_RUNS=all the whole cross product, with a list of variant numbers ("17,230")
/// those variants, as the outcome lines name them.
std::vector<OPTION_VARIANT> Variants_to_Run()
{
    const char* selection = std::getenv("SP_OPTION_RUNS");
    if (selection == nullptr || *selection == '\0') {
        return Sample_Variants();
    }
    std::vector<OPTION_VARIANT> variants;
    if (std::string(selection) == "all") {
        for (long n = 0; n < Variant_Count(); ++n) {
            variants.push_back(Variant_Number(n));
        }
        return variants;
    }
    for (const char* at = selection; *at != '\0';) {
        char* end = nullptr;
        const long n = std::strtol(at, &end, 10);
        if (end == at || n < 0 || n >= Variant_Count()) {
            ADD_FAILURE() << "SP_OPTION_RUNS: no variant at " << at;
            break;
        }
        variants.push_back(Variant_Number(n));
        at = *end == ',' ? end + 1 : end;
    }
    return variants;
}

TEST(OPTION_RUNS, EveryVariantEndsInOneVerdictAndItsListTypesets)
{
    const SCRATCH_DIR scratch;
    const auto environment = Run_Environment(scratch.Path());
    for (const char* name : {"EXEC", "DATA", "DRAM"}) {
        NVOSetEnv(name, environment.at(name).c_str(), 1);
    }
    const auto variants = Variants_to_Run();
    for (std::size_t first = 0; first < variants.size(); first += Parallel_Runs) {
        std::vector<POSITION> group;
        for (std::size_t i = first; i < std::min(variants.size(), first + Parallel_Runs); ++i) {
            const long number = Number_of_Variant(variants[i]);
            const fs::path folder = scratch.Path() / ("Variante " + std::to_string(number));
            fs::create_directories(folder);
            group.push_back({variants[i], (folder / "Vari").string()});
            Write_Position(group.back(), number);
        }
        Run_Group(group, environment);
        for (const POSITION& position : group) {
            Expect_One_Outcome(position);
            Keep_List_and_Pdf(position);
            fs::remove_all(fs::path(position.Key).parent_path());
        }
    }
}

// ---- Mirroring and turning ----

constexpr double kN = 1000.0; // N
constexpr double kNm = 1.0e6; // N·mm

/// The mesh tests' joints: a library profile of S235 on an S235 plate of B x L x T, welded all round by fillets of
/// a = 5 mm, uniform bolts of the size and class without preload.
void Start_Mesh_Joint(END_PLATE& record, const char* profile, double B, double L, double T, int bolt_size,
                      int bolt_class)
{
    Single_Welds_Enabled = 1;
    Set_End_Plate_Defaults(&record);
    ASSERT_EQ(Set_Library_Profile(&record.Profile, profile), 0) << profile;
    record.Uniform_Steel = 1;
    record.Steel.Grade_Index = 0; // S235
    record.Plate.B = B, record.Plate.L = L, record.Plate.T = T;
    record.Uniform_Bolts = 1;
    record.Bolt_Template.Size_Index = bolt_size;
    record.Bolt_Template.Grade_Index = bolt_class;
    record.Bolt_Template.Preloadable = 0;
    record.Weld_Layout = WELD_ALL_ROUND;
    record.Weld.Kind = WELD_FILLET;
    record.Weld.Throat = 5.0;
}

/// Free bolts at the given places on the plate.
void Place_Free_Bolts(END_PLATE& record, std::span<const OUTLINE_POINT> places)
{
    record.Bolt_Arrangement = BOLTS_FREE;
    record.Bolt_Count = 0;
    for (const OUTLINE_POINT& p : places) {
        END_PLATE_BOLT& bolt = record.Bolts[record.Bolt_Count++];
        Reset_End_Plate_Bolt(&bolt);
        bolt.X = p.X, bolt.Y = p.Y;
    }
}

/// An IPE 300 off the plate's centre on a plate with one corner cut, bolts in no symmetric pattern, under forces in
/// all six components: nothing about it is symmetric, so mirroring and turning change every coordinate.
void Build_Asymmetric_Joint(END_PLATE& record)
{
    OPTION_VARIANT variant; // IPE 300 rows, elastic, cold, first edition, minimal list, all-round fillet weld
    variant.Value[AXIS_CHECK] = 1;
    Build_Variant(variant, record);
    record.Plate.B = 260.0;
    record.Plate.L = 460.0;
    record.Profile_Position = POSITION_CENTROID;
    record.Centroid_X = 120.0; // flanges from x = 45 to 195, y = 80 to 380
    record.Centroid_Y = 230.0;
    record.Plate_Shape = PLATE_POLYGONAL;
    record.Plate_Outline.Count = 5;
    const OUTLINE_POINT outline[] = {{0.0, 0.0}, {260.0, 0.0}, {260.0, 460.0}, {40.0, 460.0}, {0.0, 420.0}};
    std::copy(std::begin(outline), std::end(outline), record.Plate_Outline.Points);
    const OUTLINE_POINT bolts[] = {{70.0, 40.0},   {170.0, 40.0}, {225.0, 40.0}, {70.0, 130.0},
                                   {170.0, 130.0}, {70.0, 420.0}, {170.0, 420.0}};
    Place_Free_Bolts(record, bolts);
    Alloc_Load_Combinations(&record, 2);
    record.Combinations[0] = {};
    LOAD_COMBINATION& first = record.Combinations[0];
    first.N = 50.0 * kN, first.V_z = 60.0 * kN, first.M_y = 80.0 * kNm;
    first.V_y = 15.0 * kN, first.M_z = 6.0 * kNm, first.M_x = 3.0 * kNm;
    LOAD_COMBINATION& second = record.Combinations[1];
    second.N = -120.0 * kN, second.V_z = -40.0 * kN, second.M_y = -60.0 * kNm;
    second.V_y = -10.0 * kN, second.M_z = 4.0 * kNm, second.M_x = -2.0 * kNm;
}

/// x to B - x for the profile, the bolts and the outline (whose corners then run the other way round). The
/// forces of a reflection in the vertical plane through the beam axis: V_y and the moments about the vertical
/// and the beam axis change sign (a moment is an axial vector).
void Mirror(END_PLATE& record)
{
    const double b = record.Plate.B;
    record.Centroid_X = b - record.Centroid_X;
    for (int i = 0; i < record.Bolt_Count; ++i) {
        record.Bolts[i].X = b - record.Bolts[i].X;
    }
    OUTLINE_POLYGON& outline = record.Plate_Outline;
    for (int i = 0; i < outline.Count; ++i) {
        outline.Points[i].X = b - outline.Points[i].X;
    }
    std::reverse(outline.Points, outline.Points + outline.Count);
    for (LOAD_COMBINATION& c : record.Combinations) {
        c.V_y = -c.V_y, c.M_z = -c.M_z, c.M_x = -c.M_x;
    }
}

/// (x, y) to (B - x, L - y); the forces and moments in the plate's plane change sign, N and M_x stay.
void Turn(END_PLATE& record)
{
    const double b = record.Plate.B;
    const double l = record.Plate.L;
    record.Centroid_X = b - record.Centroid_X;
    record.Centroid_Y = l - record.Centroid_Y;
    for (int i = 0; i < record.Bolt_Count; ++i) {
        record.Bolts[i].X = b - record.Bolts[i].X;
        record.Bolts[i].Y = l - record.Bolts[i].Y;
    }
    OUTLINE_POLYGON& outline = record.Plate_Outline;
    for (int i = 0; i < outline.Count; ++i) {
        outline.Points[i].X = b - outline.Points[i].X;
        outline.Points[i].Y = l - outline.Points[i].Y;
    }
    for (LOAD_COMBINATION& c : record.Combinations) {
        c.V_y = -c.V_y, c.V_z = -c.V_z, c.M_y = -c.M_y, c.M_z = -c.M_z;
    }
}

/// Every coordinate of the polygonal plate (outline, bolts, the profile's centroid) moved by (+7, -10) mm: the joint
/// moved as a whole, which the outline's shift to the origin takes back. (The profile once stayed behind: an IPE 300
/// on 200 x 460 read U 1.036 as given and 0.934 moved.)
void Move(END_PLATE& record)
{
    constexpr double dx = 7.0, dy = -10.0;
    record.Centroid_X += dx;
    record.Centroid_Y += dy;
    for (int i = 0; i < record.Bolt_Count; ++i) {
        record.Bolts[i].X += dx;
        record.Bolts[i].Y += dy;
    }
    OUTLINE_POLYGON& outline = record.Plate_Outline;
    for (int i = 0; i < outline.Count; ++i) {
        outline.Points[i].X += dx;
        outline.Points[i].Y += dy;
    }
}

/// A joint with another beam in place of the IPE 300, lower on the plate and under a tenth of the forces (the beams
/// are lighter).
struct BEAM_CASE
{
    const char* Name;
    void (*Set)(STEEL_PROFILE& p);
    /// How the beam's mirror image is made: the beam is symmetric about its vertical axis, its mirror switch
    /// gives it, or (a channel, symmetric about its horizontal axis) the beam turned by 180 degrees gives it.
    enum
    {
        SYMMETRIC,
        MIRROR_SWITCH,
        TURNED
    } Mirror;
};

void Set_Library(STEEL_PROFILE& p, const char* name)
{
    ASSERT_EQ(Set_Library_Profile(&p, name), 0) << name;
}

const BEAM_CASE Beam_Cases[] = {
    {"L 150x100x10", [](STEEL_PROFILE& p) { Set_Library(p, "L 150x100x10"); }, BEAM_CASE::MIRROR_SWITCH},
    {"T 140", [](STEEL_PROFILE& p) { Set_Library(p, "T 140"); }, BEAM_CASE::SYMMETRIC},
    {"UPE 200", [](STEEL_PROFILE& p) { Set_Library(p, "UPE 200"); }, BEAM_CASE::TURNED},
    {"Z 200 x 80 x 8 / 10",
     [](STEEL_PROFILE& p) {
         Init_Profile(&p);
         p.kind = PROFILE_PARAMETRIC;
         p.type = PROFILE_Z;
         p.h = 200.0, p.t_w = 8.0, p.b_o = p.b_u = 80.0, p.t_fo = p.t_fu = 10.0;
     },
     BEAM_CASE::MIRROR_SWITCH},
    {"Flachstahl 200 x 20",
     [](STEEL_PROFILE& p) {
         Init_Profile(&p);
         p.kind = PROFILE_PARAMETRIC;
         p.type = PROFILE_FLAT;
         p.h = 200.0, p.t_w = 20.0;
     },
     BEAM_CASE::SYMMETRIC},
};

void Build_Beam_Joint(const BEAM_CASE& beam, END_PLATE& record)
{
    Build_Asymmetric_Joint(record);
    const STEEL_MATERIAL steel = record.Profile.steel;
    beam.Set(record.Profile);
    record.Profile.steel = steel;
    record.Centroid_Y = 275.0; // beams up to 200 mm high, clear of the bolt rows at y = 130 and 420
    for (LOAD_COMBINATION& c : record.Combinations) {
        for (double* f : {&c.N, &c.V_z, &c.M_y, &c.V_y, &c.M_z, &c.M_x}) {
            *f *= 0.1;
        }
    }
}

/// The mirror image of a joint with another beam: the plate and bolts as Mirror does, the beam by its own kind.
void Mirror_Beam_Joint(const BEAM_CASE& beam, END_PLATE& record)
{
    Mirror(record);
    if (beam.Mirror == BEAM_CASE::MIRROR_SWITCH) {
        record.Profile_Mirrored = !record.Profile_Mirrored;
    } else if (beam.Mirror == BEAM_CASE::TURNED) {
        // The channel turned by 180 degrees about the beam axis: the mirrored forces in its turned axes.
        record.Rotation += 180.0;
        for (LOAD_COMBINATION& c : record.Combinations) {
            c.V_y = -c.V_y, c.V_z = -c.V_z, c.M_y = -c.M_y, c.M_z = -c.M_z;
        }
    }
}

/// (x, y) to (B - x, L - y) with the beam turned with the plate: the forces in the beam's axes stay.
void Turn_Beam_Joint(const BEAM_CASE&, END_PLATE& record)
{
    const std::vector<LOAD_COMBINATION> forces = record.Combinations;
    Turn(record);
    record.Combinations = forces;
    record.Rotation += 180.0;
}

/// The program's recalculation and the silent list: the results of every combination.
std::vector<COMBINATION_RESULT> Results_of(const END_PLATE& joint)
{
    Cur_End_Plate = joint;
    Reset_End_Plate(&Saved_End_Plate); // nothing reused from the joint before
    Recalculate_Position();
    Write_End_Plate_Output_List(&Cur_End_Plate, nullptr);
    EXPECT_EQ(Cur_End_Plate.Results_Error, 0);
    return Cur_End_Plate.Combination_Results;
}

/// Every utilisation of the result record, by name.
std::vector<std::pair<const char*, double>> Utilisations(const COMBINATION_RESULT& r)
{
    return {{"Stirnplatte", r.Plate},       {"Spannung", r.Plate_Stress}, {"Kontaktpressung", r.Contact_Pressure},
            {"Querkraft", r.Plate_Shear},   {"Schrauben", r.Bolts},       {"Zug/Durchstanzen", r.Tension_Punching},
            {"Abscheren", r.Shear_Tension}, {"Lochleibung", r.Bearing},   {"Querschnitt", r.Section},
            {"c/t", r.Section_c_t},         {"Schweißnähte", r.Welds},    {"gesamt", r.Total}};
}

/// Utilisations agree to 1e-6 of full use: far below the two decimals that the list prints, far above the round-off
/// of a mesh laid out in mirror image.
constexpr double Symmetry_Tolerance = 1.0e-6;

struct TRANSFORM
{
    const char* Kind;
    void (*Apply)(END_PLATE& record);
};

/// Every utilisation of every combination of the joint, and of each transformed joint, agree.
void Expect_Same_Utilisations(const char* beam, const END_PLATE& joint, std::initializer_list<TRANSFORM> transforms)
{
    const std::vector<COMBINATION_RESULT> original = Results_of(joint);
    ASSERT_EQ(original.size(), 2u);
    const int elements_x = Cur_End_Plate.Elements_X, elements_y = Cur_End_Plate.Elements_Y;
    for (const TRANSFORM& transform : transforms) {
        const char* const kind = transform.Kind;
        auto changed = std::make_unique<END_PLATE>(joint);
        transform.Apply(*changed);
        const std::vector<COMBINATION_RESULT> results = Results_of(*changed);
        ASSERT_EQ(results.size(), original.size());
        // The same automatic mesh: a mirror or a half turn changes no distance that sizes it.
        EXPECT_EQ(Cur_End_Plate.Elements_X, elements_x) << beam << " " << kind;
        EXPECT_EQ(Cur_End_Plate.Elements_Y, elements_y) << beam << " " << kind;
        double largest = 0.0;
        for (std::size_t c = 0; c < original.size(); ++c) {
            EXPECT_GT(original[c].Total, 0.05) << beam << ": combination " << c + 1 << " is checked";
            const auto expected = Utilisations(original[c]);
            const auto got = Utilisations(results[c]);
            for (std::size_t u = 0; u < expected.size(); ++u) {
                EXPECT_NEAR(got[u].second, expected[u].second, Symmetry_Tolerance)
                    << beam << " " << kind << ", combination " << c + 1 << ": " << expected[u].first;
                largest = std::max(largest, std::fabs(got[u].second - expected[u].second));
            }
        }
        std::printf("%s %s: largest difference of a utilisation %.3g\n", beam, kind, largest);
    }
}

TEST(OPTION_RUNS, AMirroredOrTurnedJointKeepsItsUtilisations)
{
    const POSITION_SCRATCH position("SYM");
    auto joint = std::make_unique<END_PLATE>();
    Build_Asymmetric_Joint(*joint);
    Expect_Same_Utilisations("IPE 300", *joint, {{"gespiegelt", Mirror}, {"gedreht", Turn}, {"verschoben", Move}});
}

// The same for beams that are not symmetric about both axes: the angle and the Z section mirrored by their switch,
// the channel by a half turn; every check of the report sees the one physical joint.
TEST(OPTION_RUNS, AMirroredOrTurnedJointOfEveryBeamTypeKeepsItsUtilisations)
{
    const POSITION_SCRATCH position("SYM");
    for (const BEAM_CASE& beam : Beam_Cases) {
        auto joint = std::make_unique<END_PLATE>();
        Build_Beam_Joint(beam, *joint);
        static const BEAM_CASE* current = nullptr;
        current = &beam;
        Expect_Same_Utilisations(beam.Name, *joint,
                                 {{"gespiegelt", [](END_PLATE& r) { Mirror_Beam_Joint(*current, r); }},
                                  {"gedreht", [](END_PLATE& r) { Turn_Beam_Joint(*current, r); }}});
    }
}

// The mirrored L 120 x 60 x 10 of a 300 x 300 plate with bolts close to its legs, at (180, 100), (180, 160), (60, 60)
// and (60, 240) (M12), is its mirror image with the bolts mirrored: the same mesh and every utilisation the same. (The
// mesh once took the outline upside down: 194 x 194 elements of 1.55 mm against 74 x 74 of 4.05 mm.)
TEST(OPTION_RUNS, AMirroredAngleWithBoltsNearItsLegsIsItsMirrorImage)
{
    const POSITION_SCRATCH position("ANGLE");
    auto joint = std::make_unique<END_PLATE>();
    Build_Beam_Joint(Beam_Cases[0], *joint);
    test_support::Make_Parametric_Angle(joint->Profile, 120.0, 60.0, 10.0);
    joint->Profile_Mirrored = 1;
    joint->Plate_Shape = PLATE_RECTANGULAR;
    joint->Plate.B = joint->Plate.L = 300.0;
    joint->Profile_Position = POSITION_CENTRED;
    joint->Uniform_Bolts = 1;
    joint->Bolt_Template.Size_Index = BOLT_M12;
    const OUTLINE_POINT bolts[] = {{180.0, 100.0}, {180.0, 160.0}, {60.0, 60.0}, {60.0, 240.0}};
    joint->Bolt_Count = 0;
    for (const OUTLINE_POINT& at : bolts) {
        END_PLATE_BOLT& bolt = joint->Bolts[joint->Bolt_Count++];
        Reset_End_Plate_Bolt(&bolt);
        bolt.X = at.X, bolt.Y = at.Y;
    }
    Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
    Expect_Same_Utilisations("L 120x60x10 gespiegelt", *joint,
                             {{"Spiegelbild", [](END_PLATE& r) { Mirror_Beam_Joint(Beam_Cases[0], r); }}});
}

} // namespace

namespace {

/// A turned plate is analysed in its own axes, on the upright joint's grid: the same results but for round-off, and
/// within this share at most.
constexpr double Turn_Tolerance = 0.005;

/// HEB 200 in S235 on a 270 x 400 x 10 plate, four M20 10.9 35 mm from the side edges and 60 mm from the ends,
/// N = 100 kN with M_y = 3.5 kNm; turned by the angle (degrees) about the plate's middle: the plate as a polygon,
/// bolts and profile turned with it, the forces in the beam's own axes.
void Build_Turned_HEB_Joint(END_PLATE& record, double degrees)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "HEB 200", 270.0, 400.0, 10.0, BOLT_M20, BOLT_CLASS_10_9));
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const auto turned = [&](double x, double y) {
        const double u = x - 135.0, v = y - 200.0;
        return OUTLINE_POINT{400.0 + u * c + v * s, 400.0 - u * s + v * c};
    };
    record.Plate_Shape = PLATE_POLYGONAL;
    Reset_Outline_Polygon(&record.Plate_Outline);
    for (const OUTLINE_POINT& p : {OUTLINE_POINT{0, 0}, {270, 0}, {270, 400}, {0, 400}}) {
        record.Plate_Outline.Points[record.Plate_Outline.Count++] = turned(p.X, p.Y);
    }
    const OUTLINE_POINT bolts[] = {turned(35, 60), turned(235, 60), turned(35, 340), turned(235, 340)};
    Place_Free_Bolts(record, bolts);
    record.Profile_Position = POSITION_CENTROID;
    record.Centroid_X = record.Centroid_Y = 400.0;
    record.Rotation = degrees;
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].N = 100.0 * kN;
    record.Combinations[0].M_y = 3.5 * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// A joint and its copy turned on the plate are one joint: the plate, contact and bolt utilisations and the largest
// bolt force of the turned copy are those of the upright joint. The turned plate is analysed in its own axes; laid
// along the plate's box, the grid stepped along the turned edges and read U_p up to 6 % off (an RHS 200 x 120 x 8
// turned by -30°: 0.944 against 1.041 upright). The smoothing length once followed that box, 45 % longer at 45°,
// and the turned copy passed: U_p 1.158 at 0°, 0.940 at 30°, 0.910 at 45°.
TEST(OPTION_RUNS, ATurnedJointKeepsItsPlateUtilisation)
{
    const POSITION_SCRATCH position("TURN");
    auto joint = std::make_unique<END_PLATE>();
    Build_Turned_HEB_Joint(*joint, 0.0);
    const COMBINATION_RESULT upright = Results_of(*joint).at(0);
    const double upright_force = Cur_End_Plate.Combinations[0].F_t_Max;
    EXPECT_GT(upright.Plate, 1.0); // fails, as an independent plate model says (1.19)
    for (const double degrees : {30.0, 45.0, -30.0, 10.0, 75.0}) {
        Build_Turned_HEB_Joint(*joint, degrees);
        const COMBINATION_RESULT turned = Results_of(*joint).at(0);
        EXPECT_NEAR(turned.Plate, upright.Plate, Turn_Tolerance * upright.Plate) << degrees << "°";
        EXPECT_NEAR(turned.Contact_Pressure, upright.Contact_Pressure, Turn_Tolerance * upright.Contact_Pressure)
            << degrees << "°";
        EXPECT_NEAR(turned.Bolts, upright.Bolts, Turn_Tolerance * upright.Bolts) << degrees << "°";
        EXPECT_NEAR(Cur_End_Plate.Combinations[0].F_t_Max, upright_force, Turn_Tolerance * upright_force)
            << degrees << "°";
        // The bolt tables stand in plate coordinates, where the bolts are (cm against mm).
        const BOLT_RESULT& first = Cur_End_Plate.FE_Results.Bolt_Results.at(0);
        EXPECT_NEAR(10.0 * first.X, joint->Bolts[0].X, 1e-6) << degrees << "°";
        EXPECT_NEAR(10.0 * first.Y, joint->Bolts[0].Y, 1e-6) << degrees << "°";
    }
}

} // namespace

namespace {

/// HEB 160 in S235 on an 8 mm plate 160 x 300 extended both ways, eight M12 10.9 in four rows (two outside and two
/// inside the flanges, 30 mm from the side edges), M_y = 14 kNm, checked elastically or plastically; the mesh
/// automatic or of the given elements (mm).
void Build_Thin_Plate_Joint(END_PLATE& record, double element, int check_mode = CHECK_MODE_ELASTIC)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "HEB 160", 160.0, 300.0, 8.0, BOLT_M12, BOLT_CLASS_10_9));
    record.Check_Mode = check_mode;
    record.Weld.Throat = 4.0;
    record.Bolt_Arrangement = BOLTS_REGULAR;
    record.Distribute_Evenly = 0;
    record.Bolts_X = 2;
    record.Bolts_Y = 4;
    record.Edge_Left = 30.0;
    record.Edge_Top = 35.0;
    record.Spacing_X[0] = 100.0;
    for (const int row : {0, 1, 2}) {
        record.Spacing_Y[row] = row == 1 ? 80.0 : 75.0;
    }
    if (element > 0.0) {
        record.FE_Expert = 1;
        record.Mesh_Auto = 0;
        record.Elements_X = static_cast<int>(std::lround(record.Plate.B / element));
        record.Elements_Y = static_cast<int>(std::lround(record.Plate.L / element));
    }
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].M_y = 14.0 * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// The automatic mesh gives the plate's utilisation and the bolt forces of a converged one (2.0 mm elements) within
// 1 %, in the elastic and in the plastic analysis. A thin plate with small bolts once got elements of 7 mm and its
// tension bolts 34.72 kN against 35.58 kN (-2.5 %; an 8 mm plate with M12 on another beam -5.9 %): the coarse mesh
// stiffens the plate between bolt and flange and takes away the prying. Elements of half the plate's thickness (4 mm)
// still read the bolts up to 2.7 % low on some joints; they are now at most a fifth of it, 2.5 mm at least. The
// plastic plate is compared by its whole utilisation, the edge strain included: the strain of a node, which gathers
// in one row of elements at a yield line, did not converge (0.887, 0.839, 0.904 at its automatic 2.5 x 1.96 mm, at
// 2.0 and at 1.6 mm, beside plastic moments of 0.875, 0.876 and 0.878); averaged over the plate's thickness it does.
TEST(OPTION_RUNS, TheAutomaticMeshGivesThePlateAndBoltValuesOfAConvergedMesh)
{
    const POSITION_SCRATCH position("MESH");
    constexpr double Converged_Element = 2.0; // mm: 80 x 150 elements
    constexpr double Mesh_Share = 0.01;
    for (const int mode : {CHECK_MODE_ELASTIC, CHECK_MODE_PLASTIC}) {
        struct VALUES
        {
            double U_p, F_t;
        };
        const auto values = [mode](double element) {
            auto joint = std::make_unique<END_PLATE>();
            Build_Thin_Plate_Joint(*joint, element, mode);
            const COMBINATION_RESULT r = Results_of(*joint).at(0);
            EXPECT_EQ(r.Error, 0) << "check mode " << mode << ", " << element << " mm";
            return VALUES{r.Plate, Cur_End_Plate.Combinations[0].F_t_Max};
        };
        const VALUES automatic = values(0.0);
        EXPECT_LE(Cur_End_Plate.Element_Size_X, 2.5 + 1e-9) << "check mode " << mode; // a fifth of 8 mm, 2.5 at least
        const VALUES converged = values(Converged_Element);
        EXPECT_NEAR(automatic.U_p, converged.U_p, Mesh_Share * converged.U_p) << "check mode " << mode;
        EXPECT_NEAR(automatic.F_t, converged.F_t, Mesh_Share * converged.F_t) << "check mode " << mode;
    }
}

/// RHS 200 x 120 x 8 in S235 centred on a 260 x 340 x 15 plate, six M20 10.9 in two rows of three 35 mm from the
/// ends (x = 35, 130, 225), M_y = 30 kNm.
void Build_RHS_Joint(END_PLATE& record)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "RHS 200x120x8", 260.0, 340.0, 15.0, BOLT_M20, BOLT_CLASS_10_9));
    record.Profile_Position = POSITION_CENTRED;
    const OUTLINE_POINT bolts[] = {{35, 35}, {130, 35}, {225, 35}, {35, 305}, {130, 305}, {225, 305}};
    Place_Free_Bolts(record, bolts);
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].M_y = 30.0 * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// The plate of a hollow section peaks at the corner of its walls, which carry the line loads and stiffen the plate.
// Its converged values: U_p 0.8595 and 102.65 kN in the most loaded bolt on 130 x 170 elements of 2.0 mm, whose grid
// lines lie on every wall's mid-line (x = 74 and 186, y = 74 and 266 mm); 123 x 161 and 102 x 138 elements, which
// lay them within 0.05 of an element of grid lines, give 0.8568 and 0.8549. Meshes whose grid lines miss the walls
// read low, also fine ones: 0.8237 on the 86 x 113 elements of 3 mm that the size rule alone gives (-4.2 %), 0.8402
// on 1.8 mm, 0.8483 on 144 x 170. The automatic mesh lays its grid lines on the walls: 88 x 115 elements, 0.8532.
TEST(OPTION_RUNS, TheAutomaticMeshLaysItsGridOnTheWallsOfAHollowSection)
{
    const POSITION_SCRATCH position("RHS");
    constexpr double Converged_U_p = 0.8595;
    constexpr double Converged_Bolt_Force = 102.65e3; // N
    constexpr double Mesh_Share = 0.01;
    auto joint = std::make_unique<END_PLATE>();
    Build_RHS_Joint(*joint);
    const COMBINATION_RESULT r = Results_of(*joint).at(0);
    EXPECT_EQ(r.Error, 0);
    EXPECT_NEAR(r.Plate, Converged_U_p, Mesh_Share * Converged_U_p);
    EXPECT_NEAR(Cur_End_Plate.Combinations[0].F_t_Max, Converged_Bolt_Force, Mesh_Share * Converged_Bolt_Force);
}

/// The RHS joint's plate with its corner at (0, 340) cut by 15 mm, as a polygon turned by `degrees` about its middle
/// with bolts and profile, the forces in the beam's axes.
void Cut_and_Turn_RHS_Joint(END_PLATE& record, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const auto turned = [&](double x, double y) {
        const double u = x - 130.0, v = y - 170.0;
        return OUTLINE_POINT{400.0 + u * c + v * s, 400.0 - u * s + v * c};
    };
    record.Plate_Shape = PLATE_POLYGONAL;
    Reset_Outline_Polygon(&record.Plate_Outline);
    for (const OUTLINE_POINT& p : {OUTLINE_POINT{0, 0}, {260, 0}, {260, 340}, {15, 340}, {0, 325}}) {
        record.Plate_Outline.Points[record.Plate_Outline.Count++] = turned(p.X, p.Y);
    }
    for (int i = 0; i < record.Bolt_Count; ++i) {
        const OUTLINE_POINT q = turned(record.Bolts[i].X, record.Bolts[i].Y);
        record.Bolts[i].X = q.X, record.Bolts[i].Y = q.Y;
    }
    record.Profile_Position = POSITION_CENTROID;
    record.Centroid_X = record.Centroid_Y = 400.0;
    record.Rotation = degrees;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// A plate turned as a whole with a corner cut off is analysed in its own axes, along which all its edges but the
// cut run: the turned RHS joint reads what the upright one with the same cut reads (U_p 0.8536). Meshed on its box
// in the plate's axes, with the walls across the grid, it read 0.8304 at -30°.
TEST(OPTION_RUNS, ATurnedPlateWithACornerCutReadsTheUprightOne)
{
    const POSITION_SCRATCH position("CUT");
    auto joint = std::make_unique<END_PLATE>();
    Build_RHS_Joint(*joint);
    Cut_and_Turn_RHS_Joint(*joint, 0.0);
    const double upright = Results_of(*joint).at(0).Plate;
    const double upright_force = Cur_End_Plate.Combinations[0].F_t_Max;
    for (const double degrees : {-30.0, 20.0}) {
        Build_RHS_Joint(*joint);
        Cut_and_Turn_RHS_Joint(*joint, degrees);
        EXPECT_NEAR(Results_of(*joint).at(0).Plate, upright, Turn_Tolerance * upright) << degrees << "°";
        EXPECT_NEAR(Cur_End_Plate.Combinations[0].F_t_Max, upright_force, Turn_Tolerance * upright_force)
            << degrees << "°";
    }
}

// The first example (IPE 300 on a 20 mm plate 200 x 460, eight M20 10.9) on the automatic mesh against 100 x 200
// elements (2.0 x 2.3 mm; 80 x 184 of 2.5 mm give the same to 0.03 %): U_p 0.7066 and 158.52 kN in its most loaded
// bolt. Elements of half the plate's thickness (27 x 62, 7.4 mm) read U_p 0.6936, 1.8 % low.
TEST(OPTION_RUNS, TheAutomaticMeshOfTheFirstExampleReadsItsConvergedPlate)
{
    const POSITION_SCRATCH position("FIRST");
    constexpr double Converged_U_p = 0.7066;
    constexpr double Converged_Bolt_Force = 158.52e3; // N
    constexpr double Mesh_Share = 0.01;
    auto joint = std::make_unique<END_PLATE>();
    Build_Example(Example_Positions()[0], *joint);
    double U_p = 0.0, F_t = 0.0;
    const std::vector<COMBINATION_RESULT> results = Results_of(*joint);
    for (std::size_t c = 0; c < results.size(); ++c) {
        U_p = std::max(U_p, results[c].Plate);
        F_t = std::max(F_t, Cur_End_Plate.Combinations[c].F_t_Max);
    }
    EXPECT_NEAR(U_p, Converged_U_p, Mesh_Share * Converged_U_p);
    EXPECT_NEAR(F_t, Converged_Bolt_Force, Mesh_Share * Converged_Bolt_Force);
}

/// HEA 240 in S235 centred on a 300 x 370 x 20 plate, sixteen M16 8.8 in four columns (x = 30, 90, 210, 270) and
/// four rows (y = 35, 115, 255, 335), N = -50 kN, V_z = 40 kN, M_y = 60 kNm, V_y = 10 kN, M_z = 8 kNm.
void Build_Many_Bolt_Joint(END_PLATE& record)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "HEA 240", 300.0, 370.0, 20.0, BOLT_M16, BOLT_CLASS_8_8));
    record.Profile_Position = POSITION_CENTRED;
    record.Bolt_Arrangement = BOLTS_REGULAR;
    record.Distribute_Evenly = 0;
    record.Bolts_X = record.Bolts_Y = 4;
    record.Edge_Left = 30.0;
    record.Edge_Top = 35.0;
    const double spacings_x[] = {60.0, 120.0, 60.0}, spacings_y[] = {80.0, 140.0, 80.0};
    for (int i = 0; i < 3; ++i) {
        record.Spacing_X[i] = spacings_x[i], record.Spacing_Y[i] = spacings_y[i];
    }
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].N = -50.0 * kN;
    record.Combinations[0].V_z = 40.0 * kN;
    record.Combinations[0].M_y = 60.0 * kNm;
    record.Combinations[0].V_y = 10.0 * kN;
    record.Combinations[0].M_z = 8.0 * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

/// HEB 200 in S235 centred on a 200 x 320 x 30 plate, eight M20 10.9 in four rows (y = 30, 105, 215, 290; the inner
/// ones 30 mm from the flanges' faces) 45 mm from the side edges, V_z = 80 kN, M_y = 90 kNm.
void Build_Thick_Plate_Joint(END_PLATE& record)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "HEB 200", 200.0, 320.0, 30.0, BOLT_M20, BOLT_CLASS_10_9));
    record.Profile_Position = POSITION_CENTRED;
    record.Bolt_Arrangement = BOLTS_REGULAR;
    record.Distribute_Evenly = 0;
    record.Bolts_X = 2;
    record.Bolts_Y = 4;
    record.Edge_Left = 45.0;
    record.Edge_Top = 30.0;
    record.Spacing_X[0] = 110.0;
    const double spacings_y[] = {75.0, 110.0, 75.0};
    for (int i = 0; i < 3; ++i) {
        record.Spacing_Y[i] = spacings_y[i];
    }
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].V_z = 80.0 * kN;
    record.Combinations[0].M_y = 90.0 * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

/// An angle L 120 x 80 x 10 of S235 centred on a 250 x 250 x 25 plate, four M16 8.8 40 mm from the edges,
/// N = 156 kN, plastic plate.
void Build_Thick_Angle_Joint(END_PLATE& record)
{
    ASSERT_NO_FATAL_FAILURE(Start_Mesh_Joint(record, "IPE 300", 250.0, 250.0, 25.0, BOLT_M16, BOLT_CLASS_8_8));
    test_support::Make_Parametric_Angle(record.Profile, 120.0, 80.0, 10.0);
    record.Profile_Position = POSITION_CENTRED;
    const OUTLINE_POINT bolts[] = {{40.0, 40.0}, {210.0, 40.0}, {40.0, 210.0}, {210.0, 210.0}};
    Place_Free_Bolts(record, bolts);
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].N = 156.0 * kN;
    record.Check_Mode = CHECK_MODE_PLASTIC;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// The plate's utilisation can peak in its shear where a wall's line load ends or meets another, a zone set by the walls
// and bolts, not by the plate's thickness. Converged values: the first example on a 35 mm plate U_p 0.4566 and
// 137.46 kN on 1.0 mm elements (1.0 x 1.15 mm: 0.4558; 2.0 mm: 0.4501, 137.52 kN), its peak in the shear beside the web
// at the tension flange; the sixteen-bolt joint 0.4877 and 48.15 kN on 2.0 mm (150 x 185; 1.6 mm: 0.4863, 48.12 kN),
// its peak at a flange tip; the HEB 200 on 30 mm 0.8586 and 121.07 kN on 1.0 mm (0.7 x 0.8 mm: 0.8575, 121.14 kN), its
// peak where the web ends on the tension flange, 1.5 mm inside the flange's mid-line; the IPE 240 of the fourth example
// on 30 mm 0.5773 and 58.14 kN on 1.0 mm (0.5 x 0.95 mm: 0.5782), plastic 0.5593 and 58.22 kN on 1.0 and 0.5 mm; the
// plastic plate of an angle on 25 mm, where its legs meet, 0.6461 and 55.97 kN on 1.0 mm. Elements of a fifth of the
// plate's thickness read 0.3960 (28 x 65, -13 %), 0.4798 (76 x 112, -1.6 %), 0.7366 (34 x 57, -14 %) and 0.4897
// (26 x 66, -15 %); elements of 2.1 mm across the flanges, with grid lines on them, the HEB 0.8426 (-1.9 %) and the IPE
// 240 0.5674 (-1.7 %), plastic 0.5479 (-2.0 %); the angle's 2.3 mm 0.6275 (-2.9 %).
TEST(OPTION_RUNS, TheAutomaticMeshResolvesThePlatesShearAtTheWalls)
{
    const POSITION_SCRATCH position("SHEAR");
    constexpr double Mesh_Share = 0.01;
    struct JOINT
    {
        const char* Name;
        void (*Build)(END_PLATE& record);
        double Converged_U_p, Converged_Bolt_Force; // -, N
    };
    const JOINT joints[] = {
        {"first example on 35 mm",
         [](END_PLATE& r) {
             Build_Example(Example_Positions()[0], r);
             r.Plate.T = 35.0;
         },
         0.4566, 137.46e3},
        {"sixteen M16", Build_Many_Bolt_Joint, 0.4877, 48.15e3},
        {"HEB 200 on 30 mm", Build_Thick_Plate_Joint, 0.8586, 121.07e3},
        {"IPE 240 on 30 mm",
         [](END_PLATE& r) {
             Build_Example(Example_Positions()[3], r);
             r.Check_Mode = CHECK_MODE_ELASTIC;
             r.Plate.T = 30.0;
             Check_End_Plate_Geometry(&r, nullptr, 0, 0);
         },
         0.5773, 58.14e3},
        {"IPE 240 on 30 mm, plastic",
         [](END_PLATE& r) {
             Build_Example(Example_Positions()[3], r);
             r.Plate.T = 30.0;
             Check_End_Plate_Geometry(&r, nullptr, 0, 0);
         },
         0.5593, 58.22e3},
        {"angle on 25 mm, plastic", Build_Thick_Angle_Joint, 0.6461, 55.97e3},
    };
    for (const JOINT& joint : joints) {
        auto record = std::make_unique<END_PLATE>();
        joint.Build(*record);
        double U_p = 0.0, F_t = 0.0;
        const std::vector<COMBINATION_RESULT> results = Results_of(*record);
        for (std::size_t c = 0; c < results.size(); ++c) {
            U_p = std::max(U_p, results[c].Plate);
            F_t = std::max(F_t, Cur_End_Plate.Combinations[c].F_t_Max);
        }
        EXPECT_NEAR(U_p, joint.Converged_U_p, Mesh_Share * joint.Converged_U_p) << joint.Name;
        EXPECT_NEAR(F_t, joint.Converged_Bolt_Force, Mesh_Share * joint.Converged_Bolt_Force) << joint.Name;
    }
}

// The plastic plate of the fourth example (IPE 240 on a 15 mm plate 160 x 380, eight M16) settles on every mesh.
// At 21 x 50, 32 x 76 and 40 x 95 elements the rotation of a node beside the compression flange swung from one
// plastic hinge to the opposite one from iteration to iteration, its edge strain grew past the limit and the run
// ended in "Maximale Randdehnung ... überschritten". Its largest bolt force converges to 73.08 kN (50 x 119:
// 72.96 kN, 64 x 152 and 80 x 190: 73.08 kN); the automatic mesh of half the plate's thickness (21 x 50) gives
// 72.32 kN, the 20 x 43 elements it had before 71.53 kN (-2.1 %); the automatic mesh of a fifth of it (54 x 127)
// 73.10 kN.
TEST(OPTION_RUNS, ThePlasticPlateOfTheFourthExampleSettlesOnFinerMeshes)
{
    const POSITION_SCRATCH position("PLASTIC");
    constexpr double Converged_Bolt_Force = 73.08e3; // N
    struct MESH
    {
        int X, Y; ///< 0: automatic
    };
    for (const MESH mesh : {MESH{0, 0}, MESH{21, 50}, MESH{32, 76}, MESH{40, 95}}) {
        auto joint = std::make_unique<END_PLATE>();
        Build_Example(Example_Positions()[3], *joint);
        ASSERT_EQ(joint->Check_Mode, CHECK_MODE_PLASTIC);
        if (mesh.X > 0) {
            joint->FE_Expert = 1;
            joint->Mesh_Auto = 0;
            joint->Elements_X = mesh.X, joint->Elements_Y = mesh.Y;
            Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0);
        }
        const std::vector<COMBINATION_RESULT> results = Results_of(*joint);
        for (std::size_t c = 0; c < results.size(); ++c) {
            EXPECT_EQ(results[c].Error, 0) << mesh.X << " x " << mesh.Y << ", combination " << c + 1;
        }
        // The automatic mesh within 1 %, the coarse ones that once broke down within 2 %.
        const double share = mesh.X == 0 ? 0.01 : 0.02;
        EXPECT_NEAR(Cur_End_Plate.Combinations[0].F_t_Max, Converged_Bolt_Force, share * Converged_Bolt_Force)
            << mesh.X << " x " << mesh.Y;
    }
}

/// An I-section in S235 centred on an S235 plate with free bolts, welded all round (a = 5 mm), plastic plate.
struct PLASTIC_I_JOINT
{
    const char* Name;
    const char* Profile;
    double B, L, T; // mm
    int Flush;      // 1: the plate ends with the beam
    int Bolt_Size, Bolt_Class;
    std::vector<OUTLINE_POINT> Bolts;
    double N, V_z, M_y, V_y, M_z;               // kN, kNm
    double Converged_U_p, Converged_Bolt_Force; // -, kN
};

void Build_Plastic_I_Joint(const PLASTIC_I_JOINT& joint, END_PLATE& record)
{
    ASSERT_NO_FATAL_FAILURE(
        Start_Mesh_Joint(record, joint.Profile, joint.B, joint.L, joint.T, joint.Bolt_Size, joint.Bolt_Class));
    record.Check_Mode = CHECK_MODE_PLASTIC;
    record.Plate_Flush = joint.Flush;
    record.Profile_Position = POSITION_CENTRED;
    Place_Free_Bolts(record, joint.Bolts);
    Alloc_Load_Combinations(&record, 1);
    record.Combinations[0] = {};
    record.Combinations[0].N = joint.N * kN;
    record.Combinations[0].V_z = joint.V_z * kN;
    record.Combinations[0].M_y = joint.M_y * kNm;
    record.Combinations[0].V_y = joint.V_y * kN;
    record.Combinations[0].M_z = joint.M_z * kNm;
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

// The plastic plate yields along the flanges' line loads. Converged values on 1.0 mm elements (a mesh beyond the
// solver's 200 elements a direction, from a build that takes 400; the HEA 300 also 0.6728 on 1.0 x 1.11 mm, which
// lays its flanges off the grid lines, and 0.6736 on the 2.0 mm mesh within the solver): the HEA 300 U_p 0.6731 and
// 59.50 kN, its peak in front of a bolt column 1 mm inside the bottom flange's mid-line; the HEB 300 0.7146 and
// 43.61 kN; the IPE 400 0.9229 and 152.53 kN (1.5 mm: 0.9222 and 152.58 kN). With its grid lines on the flanges the
// automatic mesh read the HEA 300 0.6524 (-3.1 %), the HEB 300 0.7063 (-1.2 %) and the IPE 400 0.9193; with the
// flanges through the middle of element rows 0.6736, 0.7103 and 0.9202.
TEST(OPTION_RUNS, TheAutomaticMeshReadsThePlasticPlateOfAnISectionAsAConvergedOne)
{
    const POSITION_SCRATCH position("PLASTIC");
    constexpr double Mesh_Share = 0.01;
    const PLASTIC_I_JOINT joints[] = {
        {"HEA 300 on an extended 300 x 390 x 12 plate",
         "HEA 300",
         300,
         390,
         12,
         0,
         BOLT_M16,
         BOLT_CLASS_8_8,
         {{60, 25}, {240, 25}, {60, 95}, {240, 95}, {60, 295}, {240, 295}, {60, 365}, {240, 365}},
         -30,
         40,
         45,
         10,
         6,
         0.6731,
         59.50},
        {"HEB 300 on an extended 300 x 400 x 10 plate",
         "HEB 300",
         300,
         400,
         10,
         0,
         BOLT_M16,
         BOLT_CLASS_10_9,
         {{40, 25},
          {100, 25},
          {200, 25},
          {260, 25},
          {60, 100},
          {240, 100},
          {60, 300},
          {240, 300},
          {40, 375},
          {100, 375},
          {200, 375},
          {260, 375}},
         60,
         0,
         45,
         0,
         0,
         0.7146,
         43.61},
        {"IPE 400 on a flush 180 x 400 x 15 plate",
         "IPE 400",
         180,
         400,
         15,
         1,
         BOLT_M27,
         BOLT_CLASS_8_8,
         {{45, 55}, {135, 55}, {45, 130}, {135, 130}, {45, 345}, {135, 345}},
         0,
         80,
         110,
         0,
         0,
         0.9229,
         152.53},
    };
    for (const PLASTIC_I_JOINT& joint : joints) {
        auto record = std::make_unique<END_PLATE>();
        Build_Plastic_I_Joint(joint, *record);
        const COMBINATION_RESULT r = Results_of(*record).at(0);
        EXPECT_EQ(r.Error, 0) << joint.Name;
        EXPECT_NEAR(r.Plate, joint.Converged_U_p, Mesh_Share * joint.Converged_U_p) << joint.Name;
        const double F_t = Cur_End_Plate.Combinations[0].F_t_Max / 1000.0;
        EXPECT_NEAR(F_t, joint.Converged_Bolt_Force, Mesh_Share * joint.Converged_Bolt_Force) << joint.Name;
    }
}

// The HEB 200 of the 30 mm plate on 25 mm, welded with a = 7 mm and loaded 1.08 times: on 1.0 mm elements and on
// 0.7 x 0.8 mm its plate reads 1.0125 and 1.0126, its peak the shear where the web ends on the tension flange,
// 0.5 mm inside the flange's mid-line, and every other check holds. The automatic mesh reads it so and the joint
// fails; a mesh of the user's of 2.5 mm (80 x 128), with grid lines on the flanges, reads 0.9761 and may not pass
// plainly.
TEST(OPTION_RUNS, AThickPlateNearFullUseFailsOnTheAutomaticMeshAndPassesNoCoarserOnePlainly)
{
    const POSITION_SCRATCH position("THICK");
    constexpr double Converged_U_p = 1.0125;
    constexpr double Mesh_Share = 0.01;
    for (const bool automatic : {true, false}) {
        auto record = std::make_unique<END_PLATE>();
        Build_Thick_Plate_Joint(*record);
        record->Plate.T = 25.0;
        record->Weld.Throat = 7.0;
        record->Combinations[0].V_z *= 1.08;
        record->Combinations[0].M_y *= 1.08;
        if (!automatic) {
            record->FE_Expert = 1;
            record->Mesh_Auto = 0;
            record->Elements_X = 80, record->Elements_Y = 128;
        }
        Check_End_Plate_Geometry(record.get(), nullptr, 0, 0);
        const COMBINATION_RESULT r = Results_of(*record).at(0);
        const JOINT_JUDGEMENT judgement = Judge_Findings(Collect_Findings(Cur_End_Plate));
        if (automatic) {
            EXPECT_NEAR(r.Plate, Converged_U_p, Mesh_Share * Converged_U_p);
            EXPECT_EQ(judgement.Verdict, VERDICT_NOT_ENSURED);
        } else {
            EXPECT_NEAR(r.Plate, 0.9761, 0.005); // below 1 on the coarse mesh
            EXPECT_EQ(judgement.Verdict, VERDICT_FULFILLED);
            EXPECT_NE(judgement.Proviso.find("die Genauigkeit der FE-Ergebnisse"), std::string::npos)
                << judgement.Proviso;
        }
    }
}

} // namespace
