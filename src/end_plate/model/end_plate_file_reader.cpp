// The reader of the position data file: versions 0 to 29, each value group read from the version that brought
// it, then the fix-ups that carry older files forward. Every count and index is checked before use: a file that
// asks for more bolts, columns, rows or corners than the record holds is refused, never clamped.

#include "end_plate/model/end_plate_file.h"

#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file_layout.h"
#include "end_plate/model/end_plate_geometry.h"
#include "fire/fire_design_record.h"
#include "host/sheets/message_box.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

#include <climits>

namespace V = end_plate_file_versions;

namespace {

/// EN 1993-1-14: the effective plastic elongation of bolts is limited to 25 % of the elongation at fracture.
constexpr double Bolt_Elongation_Limit_Percent = 25.0;
/// Output sets that older files lacked: the utilisation and stress quantities.
constexpr int Output_Utilisation_Bits = FE_OUT_UTILISATIONS | FE_OUT_HIDDEN_13;
constexpr int Contour_Utilisation_Bits = FE_OUT_UTILISATIONS;
constexpr int Output_Stress_Bits = FE_OUT_STRESSES;
/// c_t of the files before version 7.
constexpr double Older_FE_Factor = 0.5;

/// Reads values one by one; the first failure makes every later read a no-op and the record reader's result 1.
struct FIELD_READER
{
    std::FILE* File = nullptr;
    int Version = 0;
    bool Ok = true;

    bool From(int version) const { return Version >= version; }
    void Int(int& value, int minimum = INT_MIN, int maximum = INT_MAX)
    {
        Ok = Ok && materials_detail::Read_Int_Field(File, value, minimum, maximum);
    }
    void Real(double& value) { Ok = Ok && materials_detail::Read_Double_Field(File, value); }
    /// A real that must lie within its page's range; outside it the file is refused.
    void Real(double& value, double minimum, double maximum)
    {
        Real(value);
        Ok = Ok && value >= minimum && value <= maximum;
    }
    void Skip_Real()
    {
        double ignored = 0.0;
        Real(ignored);
    }
    void Skip_Int()
    {
        int ignored = 0;
        Int(ignored);
    }
    /// A section of an embedded record, read by its own reader (0 on success).
    template <typename READER>
    void Section(READER read)
    {
        Ok = Ok && read() == 0;
    }
};

void Read_Options(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Fire)) {
        in.Int(r.Design_Situation, SITUATION_PERSISTENT, SITUATION_FIRE);
    }
    in.Int(r.Uniform_Steel);
    in.Int(r.Check_Mode, CHECK_MODE_FE_ONLY, CHECK_MODE_PLASTIC);
    in.Int(r.Check_Plate_Stress);
    in.Int(r.Check_Section);
    in.Int(r.Plate_Check_Plastic);
    in.Int(r.Check_Welds);
    in.Int(r.Weld_Check_Simplified);
    in.Int(r.Check_Bolts);
}

void Read_Sections(FIELD_READER& in, END_PLATE& r)
{
    in.Section([&] { return Read_Partial_Factors(in.File, &r.Partial_Factors); });
    in.Section([&] { return Read_Steel_Material(in.File, &r.Steel); });
    if (in.From(V::Bolt_Fasteners)) {
        in.Section([&] { return Read_Fastener(in.File, &r.Bolt_Template); });
    }
    in.Section([&] { return Read_Profile(in.File, &r.Profile); });
    in.Section([&] { return Read_Weld(in.File, &r.Weld); });
    in.Section([&] { return Read_Plate(in.File, &r.Plate); });
    if (!in.From(V::Bolt_Fasteners)) {
        // The one fastener of the oldest files stands here; it becomes the template by a fix-up.
        in.Section([&] { return Read_Fastener(in.File, &r.Bolts[0].Fastener); });
    }
}

void Read_Bolt_Layout(FIELD_READER& in, END_PLATE& r)
{
    in.Real(r.Centroid_On_Plate_X);
    in.Real(r.Centroid_On_Plate_Y);
    in.Real(r.Rotation, -Rotation_Limit_Degrees, Rotation_Limit_Degrees);
    in.Int(r.Profile_Mirrored);
    in.Int(r.Plate_Flush);
    in.Int(r.Bolt_Arrangement, BOLTS_FREE, BOLTS_CIRCLE);
    in.Int(r.Bolts_X, 0, Max_Bolt_Spacings);
    in.Int(r.Bolts_Y, 0, Max_Bolt_Spacings);
    in.Real(r.Edge_Left);
    in.Real(r.Edge_Top);
    in.Int(r.Bolt_Count, 0, Max_End_Plate_Bolts);
    for (int i = 0; in.Ok && i < r.Bolts_X; ++i) {
        in.Real(r.Spacing_X[i]);
    }
    for (int i = 0; in.Ok && i < r.Bolts_Y; ++i) {
        in.Real(r.Spacing_Y[i]);
    }
    for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
        in.Real(r.Bolts[i].X);
        in.Real(r.Bolts[i].Y);
    }
}

void Read_FE_Settings(FIELD_READER& in, END_PLATE& r)
{
    in.Int(r.Bedding_Auto);
    in.Real(r.Bedding_Modulus);
    in.Int(r.Bolts[0].Spring_Auto);
    in.Real(r.Bolts[0].Spring_Stiffness);
    in.Int(r.Mesh_Auto);
    in.Int(r.Elements_X);
    in.Int(r.Elements_Y);
    in.Int(r.Check_Bolt_Spacing);
    in.Int(r.Plastic_Bolt_Limit);
    in.Int(r.Large_Contour_Plot);
    in.Int(r.FE_Output_Selected);
    in.Int(r.FE_Output_Contour);
    in.Int(r.FE_Output_Table);
    if (in.From(V::Profile_Position)) {
        in.Int(r.Profile_Position, POSITION_CENTRED, POSITION_MIDDLE);
        in.Int(r.Distribute_Evenly);
    }
    if (in.From(V::Iteration)) {
        in.Int(r.Max_Iterations);
        in.Int(r.Recompute_FE);
        in.Int(r.Circle_Bolt_Count);
        in.Real(r.Circle_Radius);
        in.Real(r.Tolerance);
    }
    if (in.From(V::FE_Options)) {
        in.Int(r.FE_Option_1);
        in.Int(r.FE_Option_2);
        in.Real(r.FE_Length);
        in.Real(r.FE_Factor);
        in.Int(r.FE_Expert);
    }
}

void Read_Bolts(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Bolt_Fasteners)) {
        for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
            in.Section([&] { return Read_Fastener(in.File, &r.Bolts[i].Fastener); });
            in.Real(r.Bolts[i].Spring_Stiffness);
            in.Skip_Real();
        }
    }
    if (in.From(V::Centroid)) {
        in.Real(r.Centroid_X);
        in.Real(r.Centroid_Y);
    }
    if (!in.From(V::Bolt_Springs)) {
        return;
    }
    for (int i = 0; in.Ok && i < r.Bolt_Count; ++i) {
        END_PLATE_BOLT& b = r.Bolts[i];
        in.Skip_Real();
        in.Int(b.Spring_Auto);
        if (in.From(V::Plastic_Bolts)) {
            in.Skip_Real();
        }
        if (in.From(V::Preload)) {
            in.Real(b.Preload);
        }
        if (in.From(V::Preload_Auto)) {
            in.Int(b.Preload_Auto);
        }
        if (in.From(V::Plastic_Auto)) {
            in.Skip_Int();
        }
    }
}

void Read_Corners(FIELD_READER& in, OUTLINE_POLYGON& outline)
{
    in.Int(outline.Count, 0, Max_Outline_Corners);
    for (int i = 0; in.Ok && i < outline.Count; ++i) {
        in.Real(outline.Points[i].X);
        in.Real(outline.Points[i].Y);
    }
}

void Read_Outlines(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Plastic_Bolts)) {
        in.Int(r.Plastic_Bolts);
    }
    if (in.From(V::FE_Value)) {
        in.Real(r.FE_Value);
    }
    if (in.From(V::Reference_Points)) {
        in.Real(r.Corner_X);
        in.Real(r.Corner_Y);
        in.Real(r.Middle_X);
        in.Real(r.Middle_Y);
    }
    if (in.From(V::Cut_Out)) {
        in.Int(r.Cut_Out);
    }
    if (in.From(V::Plate_Shape)) {
        in.Int(r.Plate_Shape, PLATE_RECTANGULAR, PLATE_POLYGONAL);
    }
    if (in.From(V::Plate_Outline)) {
        Read_Corners(in, r.Plate_Outline);
    }
    if (in.From(V::Plastic_Plate)) {
        in.Real(r.Cut_Out_Inner_Distance);
    }
    if (in.From(V::Cut_Out_Circle)) {
        in.Int(r.Cut_Out_Shape, 0, CUT_OUT_POLYGONAL);
        in.Real(r.Cut_Out_X);
        in.Real(r.Cut_Out_Y);
        in.Real(r.Cut_Out_Radius);
    }
    if (in.From(V::Cut_Out_Outline)) {
        Read_Corners(in, r.Cut_Out_Outline);
    }
    if (in.From(V::Plastic_Plate)) {
        in.Real(r.Max_Edge_Strain);
        in.Real(r.Plate_Strain_Factor);
        in.Real(r.Plate_Utilisation_Factor);
    }
    if (in.From(V::Cut_Out_Circle)) {
        in.Skip_Real();
    }
    if (in.From(V::Plastic_Plate_Auto)) {
        in.Int(r.Plastic_Plate_Auto);
    }
}

void Read_Fire_and_Welds(FIELD_READER& in, END_PLATE& r)
{
    if (in.From(V::Fire)) {
        in.Section([&] { return Read_Fire_Design(in.File, &r.Fire); });
        in.Real(r.Joint_Temperature_Ratio);
        in.Real(r.Joint_Temperature);
    }
    if (in.From(V::Single_Welds)) {
        in.Int(r.Weld_Layout, WELD_ALL_ROUND, WELD_SINGLE_FILLETS);
        in.Skip_Int();
        in.Skip_Int();
        for (double& a : r.Single_Weld_A) {
            in.Real(a);
        }
    }
    if (in.From(V::Contact_Fraction)) {
        in.Real(r.Contact_Fraction, 0.0, 1.0); // the share in compression by contact: 0 to 100 % on the page
    }
}

void Read_Closing_Options(FIELD_READER& in, END_PLATE& r)
{
    in.Section([&] { return Read_Load_Combinations(in.File, &r); });
    in.Section([&] { return Read_OLI_Props(in.File, &r.Print_Options); });
    if (in.From(V::Iteration)) {
        in.Int(r.Section_Check_Plastic);
    }
    if (in.From(V::Bolt_Fasteners)) {
        in.Int(r.Uniform_Bolts);
    }
    if (in.From(V::Bolt_Springs)) {
        in.Real(r.Template_Spring_Stiffness);
        in.Real(r.Force_Factor, 0.0, Largest_Force_Factor);
        in.Ok = in.Ok && Force_Factor_within_Range(r.Force_Factor); // above 0: a factor of 0 checks no load
        in.Real(r.Bolt_Utilisation_Factor);
        in.Int(r.Template_Spring_Auto);
    }
    if (in.From(V::Plastic_Bolts)) {
        in.Real(r.Bolt_Strain_Factor);
    }
    if (in.From(V::Preload)) {
        in.Real(r.Template_Preload);
    }
    if (in.From(V::Preload_Auto)) {
        in.Int(r.Template_Preload_Auto);
    }
    if (in.From(V::Thread)) {
        in.Int(r.Thread_in_Shear_Plane);
    }
    if (in.From(V::Plastic_Auto)) {
        in.Int(r.Plastic_Bolts_Auto);
    }
    if (in.From(V::Load_Increase)) {
        in.Int(r.Load_Increase);
    }
    if (in.From(V::Utilisation_Options)) {
        in.Int(r.Min_Plastic_Utilisation);
        in.Int(r.Plastic_Bolt_Force_Utilisation);
        in.Int(r.Min_Elastic_Tension);
    }
    if (in.From(V::Contact_Pressure)) {
        in.Int(r.Check_Contact_Pressure);
    }
    if (in.From(V::Short_Welds)) {
        in.Int(r.Neglect_Short_Welds);
    }
    if (in.From(V::Single_Welds)) {
        in.Int(r.Edition, EDITION_FIRST_GENERATION, EDITION_2025);
    }
}

/// Carries the values of an older file forward, in this order. Each test names the first version that no longer
/// needs the fix-up.
void Apply_Fix_Ups(END_PLATE& r, int v)
{
    if (v < V::Centroid && r.Profile_Position == POSITION_CENTRED) {
        r.Profile_Position = POSITION_CENTROID;
    }
    if (v < V::Centroid) {
        // These files place the profile by the centroid that item 9 holds; without it the profile would sit at the
        // plate's corner.
        r.Centroid_X = r.Centroid_On_Plate_X;
        r.Centroid_Y = r.Centroid_On_Plate_Y;
    }
    if (v < V::Plastic_Bolts) {
        r.FE_Factor = Older_FE_Factor;
    }
    if (v < V::Reference_Points) {
        if (r.Profile_Position == POSITION_CORNER) {
            r.Corner_X = r.Centroid_X;
            r.Corner_Y = r.Centroid_Y;
        }
        r.FE_Output_Selected |= Output_Utilisation_Bits;
        r.FE_Output_Table |= Output_Utilisation_Bits;
        r.FE_Output_Contour |= Contour_Utilisation_Bits;
    }
    if (v < V::Stress_Output) {
        r.FE_Output_Selected |= Output_Stress_Bits;
        r.FE_Output_Table |= Output_Stress_Bits;
    }
    if (v < V::Cut_Out_Circle) {
        r.Cut_Out_Shape = CUT_OUT_POLYGONAL;
    }
    if (v < V::Fire) {
        Set_Fire_Design_Defaults(&r.Fire);
        r.Joint_Temperature_Ratio = Default_Joint_Temperature_Ratio;
    }
    if (v < V::Bolt_Fasteners) {
        Copy_Fastener(&r.Bolts[0].Fastener, &r.Bolt_Template);
    }
    if (v < V::Bolt_Springs) {
        r.Template_Spring_Auto = r.Bolts[0].Spring_Auto;
        r.Template_Spring_Stiffness = r.Bolts[0].Spring_Stiffness;
    }
    if (v >= V::Plastic_Auto && r.Plastic_Bolts_Auto == 0) {
        r.FE_Expert = 1;
    }
    if (v < V::Contact_Pressure) {
        r.Check_Contact_Pressure = 1;
    }
    if (v < V::Single_Welds) {
        r.Edition = EDITION_FIRST_GENERATION;
    } else {
        if (Single_Welds_Enabled == 0) {
            r.Edition = EDITION_FIRST_GENERATION;
        }
        Set_EC3_NAD_Version(r.Edition);
    }
}

} // namespace

int Read_End_Plate_Record(std::FILE* file, END_PLATE* record)
{
    if (file == nullptr || record == nullptr) {
        return 1;
    }
    END_PLATE& r = *record;
    Reset_End_Plate(&r);
    int stored = 0;
    if (!materials_detail::Read_Int_Field(file, stored)) {
        return 1;
    }
    if (stored < 0) {
        Set_End_Plate_Defaults(&r);
        Check_End_Plate_Geometry(&r, nullptr, 0, 0);
        return 0;
    }
    if (Check_Data_Version(stored, End_Plate_Data_Version, Data_Imported) == 0) {
        return 1;
    }
    FIELD_READER in{file, stored > V::Family_Version_Limit ? End_Plate_Data_Version : stored, true};
    Read_Options(in, r);
    Read_Sections(in, r);
    Read_Bolt_Layout(in, r);
    Read_FE_Settings(in, r);
    Read_Bolts(in, r);
    Read_Outlines(in, r);
    Read_Fire_and_Welds(in, r);
    Read_Closing_Options(in, r);
    if (!in.Ok) {
        return 1;
    }
    Apply_Fix_Ups(r, in.Version);
    if (in.Version <= V::Short_Welds && Batch_Mode == 0) {
        PrintMessage("In Anlehnung an EC 3-1-14 ist die wirksame plastische Bruchdehnung der Schrauben auf %.0lf%% der "
                     "Bruchdehnung zu begrenzen.",
                     Bolt_Elongation_Limit_Percent);
    }
    Check_End_Plate_Geometry(&r, nullptr, 0, 0);
    return 0;
}
