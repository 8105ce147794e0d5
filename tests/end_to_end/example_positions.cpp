#include "example_positions.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_position_data.h"
#include "standards/materials/bolt_tables.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr double kN = 1000.0; // N
constexpr double kNm = 1.0e6; // N·mm
constexpr int Grade_S235 = 0; // steel grade list index
constexpr int Grade_S355 = 2;

struct FORCES
{
    const char* Name;
    double N, V_z, M_y, V_y, M_z, M_x; // kN, kNm
};

void Set_Combinations(END_PLATE& record, std::initializer_list<FORCES> forces)
{
    Alloc_Load_Combinations(&record, static_cast<int>(forces.size()));
    int index = 0;
    for (const FORCES& f : forces) {
        LOAD_COMBINATION& combination = record.Combinations[index++];
        std::snprintf(combination.Name, sizeof combination.Name, "%s", f.Name);
        combination.N = f.N * kN;
        combination.V_z = f.V_z * kN;
        combination.M_y = f.M_y * kNm;
        combination.V_y = f.V_y * kN;
        combination.M_z = f.M_z * kNm;
        combination.M_x = f.M_x * kNm;
    }
}

void Set_Bolts(END_PLATE& record, int size, int strength_class)
{
    record.Uniform_Bolts = 1;
    record.Bolt_Template.Size_Index = size;
    record.Bolt_Template.Grade_Index = strength_class;
    record.Bolt_Template.Preloadable = 0;
}

void Set_Steel(END_PLATE& record, int grade)
{
    record.Uniform_Steel = 1;
    record.Steel.Grade_Index = grade;
}

void Set_Fillet_Weld(END_PLATE& record, double throat)
{
    record.Weld_Layout = WELD_ALL_ROUND;
    record.Weld.Kind = WELD_FILLET;
    record.Weld.Throat = throat;
}

void Start_from_Defaults(END_PLATE& record, const char* profile)
{
    Single_Welds_Enabled = 1; // as start-up sets it
    Set_End_Plate_Defaults(&record);
    if (Set_Library_Profile(&record.Profile, profile) != 0) {
        std::fprintf(stderr, "example: the library has no profile %s\n", profile);
        std::abort();
    }
    record.Profile_Position = POSITION_CENTRED;
}

/// Regular bolts: columns at the left edge distance and the spacings, rows likewise from the top.
void Set_Regular_Bolts(END_PLATE& record, double edge_left, std::initializer_list<double> spacings_x, double edge_top,
                       std::initializer_list<double> spacings_y)
{
    record.Bolt_Arrangement = BOLTS_REGULAR;
    record.Distribute_Evenly = 0;
    record.Bolts_X = static_cast<int>(spacings_x.size()) + 1;
    record.Bolts_Y = static_cast<int>(spacings_y.size()) + 1;
    record.Edge_Left = edge_left;
    record.Edge_Top = edge_top;
    int i = 0;
    for (const double p : spacings_x) {
        record.Spacing_X[i++] = p;
    }
    i = 0;
    for (const double p : spacings_y) {
        record.Spacing_Y[i++] = p;
    }
}

/// IPE 300 in S355 with an end plate 200 × 460 × 20 mm extended above and below the flanges: four rows of two
/// M20 10.9, 80 mm from row to row across each flange. Sagging and hogging bending with shear, tension and
/// compression.
void Build_IPE300_Extended(END_PLATE& record)
{
    Start_from_Defaults(record, "IPE 300");
    Set_Steel(record, Grade_S355);
    record.Plate.T = 20.0;
    record.Plate.B = 200.0;
    record.Plate.L = 460.0;
    Set_Bolts(record, BOLT_M20, BOLT_CLASS_10_9);
    Set_Regular_Bolts(record, 50.0, {100.0}, 40.0, {80.0, 220.0, 80.0});
    Set_Fillet_Weld(record, 7.0);
    Set_Combinations(record, {
                                 {"LK 1: g + q Feld", 0.0, 110.0, 140.0, 0.0, 0.0, 0.0},
                                 {"LK 2: g + q Stütze", 0.0, -95.0, -120.0, 0.0, 0.0, 0.0},
                                 {"LK 3: Zug + Biegung", 150.0, 60.0, 90.0, 0.0, 0.0, 0.0},
                                 {"LK 4: Druck + Biegung", -400.0, 40.0, 110.0, 0.0, 0.0, 0.0},
                             });
}

/// HEB 200 in S235 with a flush end plate 200 × 200 × 20 mm and four M16 8.8 between the flanges, under
/// bending about both axes with axial force.
void Build_HEB200_Flush_Biaxial(END_PLATE& record)
{
    Start_from_Defaults(record, "HEB 200");
    Set_Steel(record, Grade_S235);
    record.Plate_Flush = 1;
    record.Plate.T = 20.0;
    record.Plate.B = 200.0;
    record.Plate.L = 200.0;
    Set_Bolts(record, BOLT_M16, BOLT_CLASS_8_8);
    Set_Regular_Bolts(record, 50.0, {100.0}, 50.0, {100.0});
    Set_Fillet_Weld(record, 6.0);
    Set_Combinations(record, {
                                 {"LK 1: My + Mz", 0.0, 30.0, 14.0, 10.0, 5.0, 0.0},
                                 {"LK 2: N + My + Mz", 40.0, 20.0, 10.0, 15.0, 6.0, 0.0},
                             });
}

/// CHS 168.3 × 8 in S355 on a round end plate of 320 mm diameter and 20 mm, six preloaded M20 10.9 on a circle of
/// 125 mm radius, under tension, bending, shear and torsion.
void Build_Tube_Round_Plate_Preloaded(END_PLATE& record)
{
    Start_from_Defaults(record, "CHS 168.3x8");
    Set_Steel(record, Grade_S355);
    record.Plate_Shape = PLATE_ROUND;
    record.Plate.T = 20.0;
    record.Plate.B = 320.0;
    record.Plate.L = 320.0;
    Set_Bolts(record, BOLT_M20, BOLT_CLASS_10_9);
    record.Bolt_Template.Preloadable = 1;
    record.Template_Preload_Auto = 1;
    record.Bolt_Arrangement = BOLTS_CIRCLE;
    record.Circle_Bolt_Count = 6;
    record.Circle_Radius = 125.0;
    Set_Fillet_Weld(record, 6.0);
    Set_Combinations(record, {
                                 {"LK 1: Zug + Biegung", 250.0, 40.0, 25.0, 0.0, 0.0, 4.0},
                                 {"LK 2: Biegung + Torsion", 0.0, 30.0, 30.0, 20.0, 8.0, 6.0},
                             });
}

/// IPE 240 in S235 with an end plate 160 × 380 × 15 mm and eight M16 10.9, FE analysis and checks plastic,
/// plastic bolts.
void Build_IPE240_Plastic(END_PLATE& record)
{
    Start_from_Defaults(record, "IPE 240");
    Set_Steel(record, Grade_S235);
    record.Plate.T = 15.0;
    record.Plate.B = 160.0;
    record.Plate.L = 380.0;
    Set_Bolts(record, BOLT_M16, BOLT_CLASS_10_9);
    Set_Regular_Bolts(record, 40.0, {80.0}, 35.0, {80.0, 150.0, 80.0});
    Set_Fillet_Weld(record, 5.0);
    record.Check_Mode = CHECK_MODE_PLASTIC;
    record.Plastic_Bolts = 1;
    Set_Combinations(record, {
                                 {"LK 1: Biegung", 0.0, 60.0, 50.0, 0.0, 0.0, 0.0},
                                 {"LK 2: Biegung + Zug", 40.0, 40.0, 40.0, 0.0, 0.0, 0.0},
                             });
}

/// HEA 240 in S235 with an end plate 240 × 370 × 20 mm and eight M20 8.8 in the fire situation: the member
/// temperature after 30 minutes of the standard fire behind a box cladding of boards 25 mm thick, the joint at 0.88
/// of it (EN 1993-1-2 D.3).
void Build_HEA240_Fire(END_PLATE& record)
{
    Start_from_Defaults(record, "HEA 240");
    Set_Steel(record, Grade_S235);
    record.Plate.T = 20.0;
    record.Plate.B = 240.0;
    record.Plate.L = 370.0;
    Set_Bolts(record, BOLT_M20, BOLT_CLASS_8_8);
    Set_Regular_Bolts(record, 50.0, {140.0}, 35.0, {80.0, 140.0, 80.0});
    Set_Fillet_Weld(record, 6.0);
    record.Design_Situation = SITUATION_FIRE;
    Copy_Profile(&record.Profile, &record.Fire.profile);
    record.Fire.fire_curve = FIRE_CURVE_STANDARD;
    record.Fire.fire_duration = 30.0 * 60.0;
    record.Fire.protection = PROTECTION_BOX;
    record.Fire.protection_material = PROTECTION_MATERIAL_BOARDS;
    record.Fire.protection_thickness = 25.0;
    record.Joint_Temperature_Ratio = 0.88;
    Set_Combinations(record, {
                                 {"LK fi,1: Biegung", 0.0, 35.0, 30.0, 0.0, 0.0, 0.0},
                                 {"LK fi,2: Biegung + Druck", -120.0, 25.0, 25.0, 0.0, 0.0, 0.0},
                             });
}

/// The IPE 300 joint of the first example under one combination, with the load increase: by how much the forces
/// can grow until the joint is fully used.
void Build_IPE300_Load_Increase(END_PLATE& record)
{
    Build_IPE300_Extended(record);
    record.Load_Increase = 1;
    Set_Combinations(record, {
                                 {"LK 1: g + q Feld", 0.0, 110.0, 140.0, 0.0, 0.0, 0.0},
                                 {"LK 3: Zug + Biegung", 150.0, 60.0, 90.0, 0.0, 0.0, 0.0},
                             });
}

std::string Two_Digits(int file_id)
{
    char text[16];
    std::snprintf(text, sizeof text, "_%02d", file_id);
    return text;
}

} // namespace

const std::vector<EXAMPLE_POSITION>& Example_Positions()
{
    static const std::vector<EXAMPLE_POSITION> examples = {
        {"Beispiel", 1, "1", "IPE 300, überstehende Stirnplatte", Build_IPE300_Extended},
        {"Beispiel", 2, "2", "HEB 200, bündige Stirnplatte, zweiachsig", Build_HEB200_Flush_Biaxial},
        {"Beispiel", 3, "3", "Rohr 168,3, runde Platte, vorgespannt", Build_Tube_Round_Plate_Preloaded},
        {"Beispiel", 4, "4", "IPE 240, plastische Berechnung", Build_IPE240_Plastic},
        {"Beispiel", 5, "5", "HEA 240 im Brandfall (R 30)", Build_HEA240_Fire},
        {"Beispiel", 6, "6", "IPE 300, Laststeigerung", Build_IPE300_Load_Increase},
    };
    return examples;
}

void Build_Example(const EXAMPLE_POSITION& example, END_PLATE& record)
{
    example.Build(record);
    // As after every change on a page: the bolts are laid out and the derived values set before saving.
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

std::string Write_Example_Data_File(const EXAMPLE_POSITION& example)
{
    END_PLATE& record = Cur_End_Plate;
    Build_Example(example, record);
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&bytes, &size);
    const int failed = Write_End_Plate_Record(file, &record) | Save_NAD_with_Data(file, 0);
    std::fclose(file);
    std::string data(bytes, size);
    std::free(bytes);
    if (failed) {
        std::fprintf(stderr, "example %s: the writer failed\n", example.Title.c_str());
        std::abort();
    }
    return data;
}

std::string Write_Example_Header(const EXAMPLE_POSITION& example)
{
    return example.Number + ":" + example.Title + "\n";
}

std::string Example_Data_File_Name(const EXAMPLE_POSITION& example)
{
    return example.Key + Two_Digits(example.File_Id) + ".INP";
}

std::string Example_Header_File_Name(const EXAMPLE_POSITION& example)
{
    return example.Key.substr(0, 4) + Two_Digits(example.File_Id) + ".TXT";
}
