#include "option_variants.h"

#include "example_positions.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/load_combinations.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/bolt_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr double kN = 1000.0; // N
constexpr double kNm = 1.0e6; // N·mm

// The examples this generator starts from (Example_Positions order).
constexpr int Example_IPE300_Extended = 0;
constexpr int Example_HEB200_Flush = 1;
constexpr int Example_Tube_Round_Plate = 2;
constexpr int Example_IPE240 = 3;

void From_Example(END_PLATE& record, int example)
{
    Example_Positions()[static_cast<std::size_t>(example)].Build(record);
}

void Library_Profile(END_PLATE& record, const char* name)
{
    if (Set_Library_Profile(&record.Profile, name) != 0) {
        std::fprintf(stderr, "option variants: the library has no profile %s\n", name);
        std::abort();
    }
}

void Regular_Bolts(END_PLATE& record, double edge_left, std::initializer_list<double> spacings_x, double edge_top,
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

struct POINT
{
    double X, Y; // mm, plate coordinates
};

void Free_Bolts(END_PLATE& record, std::initializer_list<POINT> positions)
{
    record.Bolt_Arrangement = BOLTS_FREE;
    record.Bolt_Count = 0;
    for (const POINT& p : positions) {
        END_PLATE_BOLT& bolt = record.Bolts[record.Bolt_Count++];
        Reset_End_Plate_Bolt(&bolt);
        bolt.X = p.X;
        bolt.Y = p.Y;
    }
}

void Polygon_Outline(END_PLATE& record, std::initializer_list<POINT> corners)
{
    record.Plate_Shape = PLATE_POLYGONAL;
    Reset_Outline_Polygon(&record.Plate_Outline);
    for (const POINT& p : corners) {
        record.Plate_Outline.Points[record.Plate_Outline.Count++] = {p.X, p.Y};
    }
}

struct FORCES
{
    double N, V_z, M_y, V_y, M_z, M_x; // kN, kNm
};

void Combinations(END_PLATE& record, std::initializer_list<FORCES> forces)
{
    Alloc_Load_Combinations(&record, static_cast<int>(forces.size()));
    int index = 0;
    for (const FORCES& f : forces) {
        LOAD_COMBINATION& c = record.Combinations[static_cast<std::size_t>(index)];
        std::snprintf(c.Name, sizeof c.Name, "LK %d", index + 1);
        ++index;
        c.N = f.N * kN;
        c.V_z = f.V_z * kN;
        c.M_y = f.M_y * kNm;
        c.V_y = f.V_y * kN;
        c.M_z = f.M_z * kNm;
        c.M_x = f.M_x * kNm;
    }
}

// ---- Joints: profile type, plate shape and bolt layout ----

/// Rolled I, rectangular extended plate, two bolts a row.
void Joint_IPE300_Rows(END_PLATE& record)
{
    From_Example(record, Example_IPE300_Extended);
}

/// Rolled H, flush plate.
void Joint_HEB200_Flush(END_PLATE& record)
{
    From_Example(record, Example_HEB200_Flush);
}

/// Rolled H, extended plate 300 mm wide with four M16 a row above and below the flanges (profile 200 × 200 from
/// y = 80 to 280).
void Joint_HEB200_Four_Bolt_Rows(END_PLATE& record)
{
    From_Example(record, Example_HEB200_Flush);
    record.Plate_Flush = 0;
    record.Plate.B = 300.0;
    record.Plate.L = 360.0;
    Regular_Bolts(record, 25.0, {65.0, 120.0, 65.0}, 40.0, {280.0});
}

/// Welded I 400 × 200 × 10 / 15 with 5 mm fillet welds between web and flanges, plate 220 × 540 × 20.
void Joint_Welded_I(END_PLATE& record)
{
    From_Example(record, Example_IPE300_Extended);
    STEEL_PROFILE& p = record.Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 400.0;
    p.t_w = 10.0;
    p.b_o = p.b_u = 200.0;
    p.t_fo = p.t_fu = 15.0;
    p.rolled = 0;
    p.a_o = p.a_u = 5.0;
    record.Plate.B = 220.0;
    record.Plate.L = 540.0;
    Regular_Bolts(record, 50.0, {120.0}, 35.0, {90.0, 290.0, 90.0});
}

/// Rectangular hollow section with the plate cut open inside it, 10 mm from the inner face of the walls.
void Joint_RHS_Cut_Out(END_PLATE& record)
{
    From_Example(record, Example_IPE240);
    Library_Profile(record, "RHS 160x80x8");
    record.Plate.B = 160.0;
    record.Plate.L = 280.0;
    Regular_Bolts(record, 40.0, {80.0}, 30.0, {220.0});
    record.Cut_Out = 1;
    record.Cut_Out_Inner_Distance = 10.0;
    Combinations(record, {{60.0, 20.0, 15.0, 0.0, 0.0, 0.0}, {-80.0, 10.0, -12.0, 5.0, 2.0, 0.5}});
}

/// Circular hollow section on a round plate, bolts on a circle.
void Joint_CHS_Circle(END_PLATE& record)
{
    From_Example(record, Example_Tube_Round_Plate);
}

/// Rolled I on a polygonal plate: the 160 × 380 rectangle with its four corners cut off by 15 mm.
void Joint_IPE240_Polygon(END_PLATE& record)
{
    From_Example(record, Example_IPE240);
    constexpr double c = 15.0; // mm, the cut corners
    const double b = record.Plate.B;
    const double l = record.Plate.L;
    Polygon_Outline(record, {{c, 0.0}, {b - c, 0.0}, {b, c}, {b, l - c}, {b - c, l}, {c, l}, {0.0, l - c}, {0.0, c}});
}

/// Rolled I with bolts placed one by one, off the regular grid: a third bolt in the top row only.
void Joint_IPE300_Free_Bolts(END_PLATE& record)
{
    From_Example(record, Example_IPE300_Extended);
    record.Plate.B = 240.0;
    // The IPE 300 (b = 150) centred: flanges from x = 45 to 195, y = 80 to 380.
    Free_Bolts(
        record,
        {{45.0, 40.0}, {120.0, 40.0}, {195.0, 40.0}, {70.0, 130.0}, {170.0, 130.0}, {70.0, 420.0}, {170.0, 420.0}});
}

/// The default tube with one single bolt below it: nothing but the bedding keeps the plate from turning.
void Joint_Single_Bolt(END_PLATE& record)
{
    Single_Welds_Enabled = 1; // as start-up sets it
    Set_End_Plate_Defaults(&record);
    record.Plate.L = 200.0;
    record.Bolt_Template.Size_Index = BOLT_M16;
    Free_Bolts(record, {{60.0, 170.0}});
    Combinations(record, {{20.0, 5.0, 0.5, 0.0, 0.0, 0.0}});
}

/// A welded I from the cross-section editor, thin-walled: its three plates on their mid-lines (h_m = h - t_f apart)
/// and the section values of that mid-line model. Lengths mm.
struct EDITOR_I
{
    double h, b, t_f, t_w;
};

/// The exchange file of the section as the editor writes it: cm, cm², cm⁴, cm⁶; y counted to the left from the
/// right edge, z down from the top face. The nodes run along the top flange, then along the bottom one the same
/// way, as the section is drawn: their polygon crosses itself.
std::string Editor_I_Exchange_Text(const EDITOR_I& s)
{
    constexpr double cm = 0.1; // per mm
    const double h_m = s.h - s.t_f;
    const double A = 2.0 * s.b * s.t_f + h_m * s.t_w;
    const double I_1 =
        2.0 * (s.b * s.t_f * s.t_f * s.t_f / 12.0 + s.b * s.t_f * h_m * h_m / 4.0) + s.t_w * h_m * h_m * h_m / 12.0;
    const double I_2 = 2.0 * s.t_f * s.b * s.b * s.b / 12.0 + h_m * s.t_w * s.t_w * s.t_w / 12.0;
    const double I_T = (2.0 * s.b * s.t_f * s.t_f * s.t_f + h_m * s.t_w * s.t_w * s.t_w) / 3.0;
    const double I_w = s.t_f * s.b * s.b * s.b / 12.0 * h_m * h_m / 2.0;
    const double U = 2.0 * s.h + 4.0 * s.b - 2.0 * s.t_w;
    const double top = cm * s.t_f / 2.0, bottom = cm * (s.h - s.t_f / 2.0);
    const double half = -cm * s.b / 2.0, left = -cm * s.b;
    char text[2048];
    std::snprintf(text, sizeof text,
                  "\nOBJECT\n1 1000 1001\n\xae%-24.24s\xaf\n"
                  "NODES 6\n1 0 %.4f\n2 %.4f %.4f\n3 %.4f %.4f\n4 0 %.4f\n5 %.4f %.4f\n6 %.4f %.4f\n"
                  "LINES 5\n1 1 2 %.4f\n2 2 3 %.4f\n3 2 5 %.4f\n4 4 5 %.4f\n5 5 6 %.4f\n"
                  "VALUES\n.A__ %.6g\n.U__ %.6g\n.EY_ %.6g\n.EZ_ %.6g\n.I11 %.6g\n.I22 %.6g\n.ALF 0\n"
                  ".IT_ %.6g\n.CM_ %.6g\n.YM_ %.6g\n.ZM_ %.6g\n.YMX 0\n.YMN %.6g\n.ZMX %.6g\n.ZMN 0\n",
                  "Schweißprofil I 300", top, half, top, left, top, bottom, half, bottom, left, bottom, cm * s.t_f,
                  cm * s.t_f, cm * s.t_w, cm * s.t_f, cm * s.t_f, cm * cm * A, cm * U, half, cm * s.h / 2.0, 1e-4 * I_1,
                  1e-4 * I_2, 1e-4 * I_T, 1e-6 * I_w, half, cm * s.h / 2.0, left, cm * s.h);
    return text;
}

/// The IPE 300 joint with the section replaced by an editor section of the same main dimensions, on a plate of
/// 200 × 560: the profile centred covers x = 25 to 175 and y = 130 to 430. Two rows of two M20 sit above it, at
/// y = 40 and 105, and two below, at 455 and 520: the washers (d_p 37 mm) stay 6.5 mm clear of the flanges. No
/// bolt between the flanges, where it would lie within the polygon of the section's nodes.
void Joint_Editor_Section(END_PLATE& record)
{
    From_Example(record, Example_IPE300_Extended);
    STEEL_PROFILE& p = record.Profile;
    const STEEL_MATERIAL steel = p.steel;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    p.steel = steel;
    p.editor_section = New_Editor_Section();
    p.editor_section->kind = EDITOR_SECTION_THIN_WALLED;
    p.editor_section->text = Editor_I_Exchange_Text({300.0, 150.0, 10.7, 7.1});
    if (Import_Editor_Section_File(&p, 0) != 0) {
        std::fprintf(stderr, "option variants: the editor section does not import\n");
        std::abort();
    }
    record.Plate.L = 560.0;
    Regular_Bolts(record, 50.0, {100.0}, 40.0, {65.0, 350.0, 65.0});
    // The walls on their mid-lines load the plate along lines: six tenths of the example's forces keep the
    // elastic check of the plate below full use.
    constexpr double Load_Share = 0.6;
    for (LOAD_COMBINATION& c : record.Combinations) {
        Scale_Load_Combination(&c, Load_Share);
    }
}

const std::vector<OPTION_VALUE> Joints = {
    {"IPE 300 Reihen", Joint_IPE300_Rows},
    {"HEB 200 bündig", Joint_HEB200_Flush},
    {"HEB 200 Viererreihen", Joint_HEB200_Four_Bolt_Rows},
    {"geschweißtes I", Joint_Welded_I},
    {"RHS mit Ausschnitt", Joint_RHS_Cut_Out},
    {"CHS Kreis", Joint_CHS_Circle},
    {"IPE 240 Polygon", Joint_IPE240_Polygon},
    {"IPE 300 freie Schrauben", Joint_IPE300_Free_Bolts},
    {"Einzelschraube", Joint_Single_Bolt},
    {"Editor-Querschnitt I", Joint_Editor_Section},
};

// ---- Check modes ----

void Check_Defaults(END_PLATE& record, int mode)
{
    record.Check_Mode = mode;
    record.Plate_Check_Plastic = 0;
    record.Section_Check_Plastic = 0;
    record.Plastic_Bolts = 0;
    record.Load_Increase = 0;
    record.Check_Contact_Pressure = 0;
    record.Min_Plastic_Utilisation = 0;
}

const std::vector<OPTION_VALUE> Check_Modes = {
    {"nur FEM", [](END_PLATE& r) { Check_Defaults(r, CHECK_MODE_FE_ONLY); }},
    {"elastisch", [](END_PLATE& r) { Check_Defaults(r, CHECK_MODE_ELASTIC); }},
    {"elastisch, Platte und Querschnitt plastisch",
     [](END_PLATE& r) {
         Check_Defaults(r, CHECK_MODE_ELASTIC);
         r.Plate_Check_Plastic = 1;
         r.Section_Check_Plastic = 1;
         r.Check_Contact_Pressure = 1;
     }},
    {"plastisch", [](END_PLATE& r) { Check_Defaults(r, CHECK_MODE_PLASTIC); }},
    {"plastisch, Schrauben plastisch",
     [](END_PLATE& r) {
         Check_Defaults(r, CHECK_MODE_PLASTIC);
         r.Plastic_Bolts = 1;
         r.Min_Plastic_Utilisation = 1;
     }},
    {"Laststeigerung",
     [](END_PLATE& r) {
         Check_Defaults(r, CHECK_MODE_ELASTIC);
         r.Load_Increase = 1;
     }},
};

// ---- Fire ----

/// R 30 behind a box cladding of 25 mm boards, the joint at 0.88 of the member temperature (EN 1993-1-2 D.3).
void Fire_On(END_PLATE& record)
{
    record.Design_Situation = SITUATION_FIRE;
    Copy_Profile(&record.Profile, &record.Fire.profile);
    record.Fire.fire_curve = FIRE_CURVE_STANDARD;
    record.Fire.fire_duration = 30.0 * 60.0;
    record.Fire.protection = PROTECTION_BOX;
    record.Fire.protection_material = PROTECTION_MATERIAL_BOARDS;
    record.Fire.protection_thickness = 25.0;
    record.Joint_Temperature_Ratio = 0.88;
    const STEEL_PROFILE& p = record.Profile;
    if (p.kind == PROFILE_EDITOR) {
        // The program knows no outline of an editor section to clad: the user gives the box's inner perimeter.
        record.Fire.given_exposed_perimeter = 2.0 * (p.editor.width + p.editor.height); // mm²/mm
    }
}

const std::vector<OPTION_VALUE> Fire = {
    {"kalt", [](END_PLATE& r) { r.Design_Situation = SITUATION_PERSISTENT; }},
    {"Brand R 30", Fire_On},
};

const std::vector<OPTION_VALUE> Editions = {
    {"EC3 1. Generation", [](END_PLATE& r) { r.Edition = EDITION_FIRST_GENERATION; }},
    {"EC3 2025", [](END_PLATE& r) { r.Edition = EDITION_2025; }},
};

// ---- Print details ----

void Print_Detail(END_PLATE& record, int result_detail, int combination_detail)
{
    Init_OLI_Props(record.Print_Options);
    record.Print_Options.result_detail = result_detail;
    record.Print_Options.combination_detail = combination_detail;
}

const std::vector<OPTION_VALUE> Print_Details = {
    {"Ergebnisse minimal", [](END_PLATE& r) { Print_Detail(r, OLI_RESULTS_MINIMAL, 1); }},
    {"Ergebnisse normal", [](END_PLATE& r) { Print_Detail(r, OLI_RESULTS_STANDARD, 1); }},
    {"Ergebnisse ausführlich", [](END_PLATE& r) { Print_Detail(r, OLI_RESULTS_DETAILED, 1); }},
    {"tabellarisch, maßgebende Lk ausführlich", [](END_PLATE& r) { Print_Detail(r, OLI_RESULTS_TABULAR, 1); }},
    {"tabellarisch, Lk 2 ausführlich, alles an",
     [](END_PLATE& r) {
         // Combination 2 in detail also where there is only one; everything the list can hold.
         Print_Detail(r, OLI_RESULTS_TABULAR, -2);
         OLI_PROPS& p = r.Print_Options;
         p.extra_info = p.nad_params = p.suppress_numbering = 1;
         p.scale_denominator = 5.0;
         p.tolerance_percent = 3.0;
         p.remarks = "Vorbemerkung: Variante aller Druckoptionen";
     }},
    {"nur maßgebende Lk", [](END_PLATE& r) { Print_Detail(r, OLI_RESULTS_GOVERNING_COMBINATION, 1); }},
    {"ohne Bilder und Eingaben",
     [](END_PLATE& r) {
         Print_Detail(r, OLI_RESULTS_STANDARD, 0);
         OLI_PROPS& p = r.Print_Options;
         p.graphics = p.safety_factors = p.input_params = p.regulations = p.design_values = 0;
         p.intermediate_results = p.sketches = 0;
     }},
};

// ---- Weld layouts ----

const std::vector<OPTION_VALUE> Weld_Layouts = {
    {"Kehlnaht umlaufend", [](END_PLATE& r) { r.Weld_Layout = WELD_ALL_ROUND; }},
    {"Einzel-Kehlnähte",
     [](END_PLATE& r) {
         r.Weld_Layout = WELD_SINGLE_FILLETS;
         for (double& a : r.Single_Weld_A) {
             a = 5.0; // mm
         }
         r.Neglect_Short_Welds = 1;
     }},
    {"Stumpfnaht umlaufend",
     [](END_PLATE& r) {
         r.Weld_Layout = WELD_ALL_ROUND;
         r.Weld.Kind = WELD_BUTT;
     }},
    {"Kehlnaht vereinfacht",
     [](END_PLATE& r) {
         r.Weld_Layout = WELD_ALL_ROUND;
         r.Weld_Check_Simplified = 1;
     }},
};

constexpr int Edition_Period = 2; // the edition changes every second sample, so that it meets both fire values

} // namespace

const std::vector<OPTION_VALUE>& Option_Values(OPTION_AXIS axis)
{
    switch (axis) {
    case AXIS_JOINT:
        return Joints;
    case AXIS_CHECK:
        return Check_Modes;
    case AXIS_FIRE:
        return Fire;
    case AXIS_EDITION:
        return Editions;
    case AXIS_PRINT:
        return Print_Details;
    case AXIS_WELD:
    case AXIS_COUNT:
        break;
    }
    return Weld_Layouts;
}

long Variant_Count()
{
    long count = 1;
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        count *= static_cast<long>(Option_Values(static_cast<OPTION_AXIS>(axis)).size());
    }
    return count;
}

OPTION_VARIANT Variant_Number(long number)
{
    OPTION_VARIANT variant;
    for (int axis = AXIS_COUNT - 1; axis >= 0; --axis) {
        const long n = static_cast<long>(Option_Values(static_cast<OPTION_AXIS>(axis)).size());
        variant.Value[axis] = static_cast<int>(number % n);
        number /= n;
    }
    return variant;
}

long Number_of_Variant(const OPTION_VARIANT& variant)
{
    long number = 0;
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        number = number * static_cast<long>(Option_Values(static_cast<OPTION_AXIS>(axis)).size()) + variant.Value[axis];
    }
    return number;
}

std::vector<OPTION_VARIANT> Sample_Variants()
{
    std::size_t longest = 0;
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        longest = std::max(longest, Option_Values(static_cast<OPTION_AXIS>(axis)).size());
    }
    std::vector<OPTION_VARIANT> samples(longest);
    for (std::size_t i = 0; i < longest; ++i) {
        for (int axis = 0; axis < AXIS_COUNT; ++axis) {
            const std::size_t n = Option_Values(static_cast<OPTION_AXIS>(axis)).size();
            const std::size_t step = axis == AXIS_EDITION ? i / Edition_Period : i;
            samples[i].Value[axis] = static_cast<int>(step % n);
        }
    }
    return samples;
}

std::string Variant_Name(const OPTION_VARIANT& variant)
{
    std::string name;
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        name += (axis == 0 ? "" : " / ");
        name += Option_Values(static_cast<OPTION_AXIS>(axis))[static_cast<std::size_t>(variant.Value[axis])].Name;
    }
    return name;
}

void Build_Variant(const OPTION_VARIANT& variant, END_PLATE& record)
{
    for (int axis = 0; axis < AXIS_COUNT; ++axis) {
        Option_Values(static_cast<OPTION_AXIS>(axis))[static_cast<std::size_t>(variant.Value[axis])].Apply(record);
    }
    Check_End_Plate_Geometry(&record, nullptr, 0, 0);
}

VARIANT_VERDICT Expected_Verdict(const OPTION_VARIANT& variant)
{
    const auto probe = std::make_unique<END_PLATE>();
    Print_Details[static_cast<std::size_t>(variant.Value[AXIS_PRINT])].Apply(*probe);
    Check_Modes[static_cast<std::size_t>(variant.Value[AXIS_CHECK])].Apply(*probe);
    if (probe->Check_Mode == CHECK_MODE_FE_ONLY) {
        return VARIANT_NEVER_PROVEN;
    }
    return probe->Print_Options.result_detail == OLI_RESULTS_MINIMAL ? VARIANT_PLAIN_PASS_UNPRINTED
                                                                     : VARIANT_ONE_VERDICT;
}
