// The writer of the position data file. Line breaks follow the file's layout but carry no meaning for the reader,
// which reads value by value; the embedded records write their own sections, each beginning with its version.

#include "end_plate/model/end_plate_file.h"

#include "connections/welds/weld.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file_layout.h"
#include "fire/fire_design_record.h"
#include "sections/profiles/profile_text_record.h"
#include "standards/materials/record_fields.h"

#include <algorithm>

using materials_detail::Write_Fields;

namespace {

/// Counts written for the arrays; the record never holds more (the geometry check keeps them in range).
int Bounded(int count, int most)
{
    // A negative count becomes 0 and one above most becomes most: with most = 10, -3 gives 0 and
    // 12 gives 10. Loops that end at the result therefore stay inside their arrays.
    return std::clamp(count, 0, most);
}

// The calls are chained with &&, so the first failed write ends the chain and makes the result
// false.
bool Write_Options(std::FILE* f, const END_PLATE& r)
{
    // The version has to be the first value, because a reader needs it before it can interpret the
    // rest.
    return Write_Fields(f, " %d\n", End_Plate_Data_Version) && Write_Fields(f, " %d", r.Design_Situation) &&
           Write_Fields(f, " %d %d %d %d %d %d %d %d\n", r.Uniform_Steel, r.Check_Mode, r.Check_Plate_Stress,
                        r.Check_Section, r.Plate_Check_Plastic, r.Check_Welds, r.Weld_Check_Simplified, r.Check_Bolts);
}

// Hands the embedded records to their own writers in file order. These return 0 for success,
// unlike Write_Fields, hence the comparison of each result with 0.
bool Write_Sections(std::FILE* f, END_PLATE& r)
{
    return Write_Partial_Factors(f, &r.Partial_Factors) == 0 && Write_Steel_Material(f, &r.Steel) == 0 &&
           Write_Fastener(f, &r.Bolt_Template) == 0 && Write_Profile(f, &r.Profile) == 0 &&
           Write_Weld(f, &r.Weld) == 0 && Write_Plate(f, &r.Plate) == 0;
}

// The three counts go out before the arrays they describe, so that a reader knows how many
// spacings and bolt centres to take.
bool Write_Bolt_Layout(std::FILE* f, const END_PLATE& r)
{
    // Each count is limited once, and the same number is written and used as the loop end. With
    // Bolts_X = -1 the file gets 0 and no x spacings, so count and values agree.
    const int nx = Bounded(r.Bolts_X, Max_Bolt_Spacings);
    const int ny = Bounded(r.Bolts_Y, Max_Bolt_Spacings);
    const int bolts = Bounded(r.Bolt_Count, Max_End_Plate_Bolts);
    if (!Write_Fields(f, " %lf %lf %lf %d\n", r.Centroid_On_Plate_X, r.Centroid_On_Plate_Y, r.Rotation,
                      r.Profile_Mirrored) ||
        !Write_Fields(f, " %d %d %d %d %lf %lf %d\n", r.Plate_Flush, r.Bolt_Arrangement, nx, ny, r.Edge_Left,
                      r.Edge_Top, bolts)) {
        return false;
    }
    for (int i = 0; i < nx; ++i) {
        if (!Write_Fields(f, " %lf", r.Spacing_X[i])) {
            return false;
        }
    }
    Write_Fields(f, "\n");
    for (int i = 0; i < ny; ++i) {
        if (!Write_Fields(f, " %lf", r.Spacing_Y[i])) {
            return false;
        }
    }
    Write_Fields(f, "\n");
    // Only the centres are written here. Write_Bolts adds fastener, spring and preload later and
    // limits Bolt_Count in the same way, so both cover the same bolts.
    for (int i = 0; i < bolts; ++i) {
        if (!Write_Fields(f, " %lf %lf\n", r.Bolts[i].X, r.Bolts[i].Y)) {
            return false;
        }
    }
    return true;
}

bool Write_FE_Settings(std::FILE* f, const END_PLATE& r)
{
    // The spring switch and stiffness of bolt 0 stand in this common line even when Bolt_Count is
    // 0; Write_Bolts writes them again for each bolt it covers.
    return Write_Fields(f, " %d %lf %d %lf %d %d %d\n", r.Bedding_Auto, r.Bedding_Modulus, r.Bolts[0].Spring_Auto,
                        r.Bolts[0].Spring_Stiffness, r.Mesh_Auto, r.Elements_X, r.Elements_Y) &&
           Write_Fields(f, " %d %d %d %d %d %d\n", r.Check_Bolt_Spacing, r.Plastic_Bolt_Limit, r.Large_Contour_Plot,
                        r.FE_Output_Selected, r.FE_Output_Contour, r.FE_Output_Table) &&
           Write_Fields(f, " %d %d %d %d %d %lf %lf\n", r.Profile_Position, r.Distribute_Evenly, r.Max_Iterations,
                        r.Recompute_FE, r.Circle_Bolt_Count, r.Circle_Radius, r.Tolerance) &&
           Write_Fields(f, " %d %d %lf %lf %d\n", r.FE_Option_1, r.FE_Option_2, r.FE_Length, r.FE_Factor, r.FE_Expert);
}

// Writes the bolts in two passes with the centroid between them. For two bolts the order is bolt
// 0, bolt 1, centroid, bolt 0, bolt 1; joining the loops would change the order of the values in
// the file.
bool Write_Bolts(std::FILE* f, END_PLATE& r)
{
    const int bolts = Bounded(r.Bolt_Count, Max_End_Plate_Bolts);
    for (int i = 0; i < bolts; ++i) {
        if (Write_Fastener(f, &r.Bolts[i].Fastener) != 0 ||
            !Write_Fields(f, " %lf %lf\n", r.Bolts[i].Spring_Stiffness, File_Place_Holder)) {
            return false;
        }
    }
    if (!Write_Fields(f, " %lf %lf\n", r.Centroid_X, r.Centroid_Y)) {
        return false;
    }
    for (int i = 0; i < bolts; ++i) {
        const END_PLATE_BOLT& b = r.Bolts[i];
        // Each bolt takes six values in this pass, three of them placeholders with no record field
        // behind them. Leaving one out would shift every value that follows.
        if (!Write_Fields(f, " %lf %d %lf", File_Place_Holder, b.Spring_Auto, File_Place_Holder) ||
            !Write_Fields(f, " %lf", b.Preload) || !Write_Fields(f, " %d", b.Preload_Auto) ||
            !Write_Fields(f, " %d\n", File_Int_Place_Holder)) {
            return false;
        }
    }
    return true;
}

// Writes the corner pairs alone. The caller has to write the count first and under the same limit,
// or count and pairs would disagree.
bool Write_Corners(std::FILE* f, const OUTLINE_POLYGON& outline)
{
    const int count = Bounded(outline.Count, Max_Outline_Corners);
    for (int i = 0; i < count; ++i) {
        if (!Write_Fields(f, " %lf %lf\n", outline.Points[i].X, outline.Points[i].Y)) {
            return false;
        }
    }
    return true;
}

// Both polygons are stored as a count followed by their corners. A plate outline of 4 corners
// gives the number 4 and then eight coordinates; an empty one gives 0, and the cut-out data follow
// directly.
bool Write_Outlines(std::FILE* f, const END_PLATE& r)
{
    return Write_Fields(f, " %d %lf", r.Plastic_Bolts, r.FE_Value) &&
           Write_Fields(f, " %lf %lf %lf %lf", r.Corner_X, r.Corner_Y, r.Middle_X, r.Middle_Y) &&
           Write_Fields(f, " %d", r.Cut_Out) &&
           Write_Fields(f, " %d %d\n", r.Plate_Shape, Bounded(r.Plate_Outline.Count, Max_Outline_Corners)) &&
           Write_Corners(f, r.Plate_Outline) && Write_Fields(f, " %lf", r.Cut_Out_Inner_Distance) &&
           Write_Fields(f, " %d %lf %lf %lf", r.Cut_Out_Shape, r.Cut_Out_X, r.Cut_Out_Y, r.Cut_Out_Radius) &&
           Write_Fields(f, " %d\n", Bounded(r.Cut_Out_Outline.Count, Max_Outline_Corners)) &&
           Write_Corners(f, r.Cut_Out_Outline) &&
           Write_Fields(f, " %lf %lf %lf", r.Max_Edge_Strain, r.Plate_Strain_Factor, r.Plate_Utilisation_Factor) &&
           Write_Fields(f, " %lf %d\n", File_Place_Holder, r.Plastic_Plate_Auto);
}

bool Write_Fire_and_Welds(std::FILE* f, END_PLATE& r)
{
    if (Write_Fire_Design(f, &r.Fire) != 0 ||
        !Write_Fields(f, " %lf %lf\n", r.Joint_Temperature_Ratio, r.Joint_Temperature) ||
        !Write_Fields(f, " %d %d %d", r.Weld_Layout, File_Int_Place_Holder, File_Int_Place_Holder)) {
        return false;
    }
    // The whole array is written without a count before it, so its length is part of the file
    // layout.
    for (const double a : r.Single_Weld_A) {
        if (!Write_Fields(f, " %lf", a)) {
            return false;
        }
    }
    Write_Fields(f, "\n");
    return Write_Fields(f, " %lf\n", r.Contact_Fraction);
}

// Ends the record, with Edition as its last value. The two embedded writers signal success with 0,
// the Write_Fields calls with true.
bool Write_Closing_Options(std::FILE* f, END_PLATE& r)
{
    return Write_Load_Combinations(f, &r) == 0 && Write_OLI_Props(f, &r.Print_Options) == 0 &&
           Write_Fields(f, " %d %d\n", r.Section_Check_Plastic, r.Uniform_Bolts) &&
           Write_Fields(f, " %lf %lf %lf %d %lf %lf %d", r.Template_Spring_Stiffness, r.Force_Factor,
                        r.Bolt_Utilisation_Factor, r.Template_Spring_Auto, r.Bolt_Strain_Factor, r.Template_Preload,
                        r.Template_Preload_Auto) &&
           Write_Fields(f, " %d %d %d %d %d %d %d %d", r.Thread_in_Shear_Plane, r.Plastic_Bolts_Auto, r.Load_Increase,
                        r.Min_Plastic_Utilisation, r.Plastic_Bolt_Force_Utilisation, r.Min_Elastic_Tension,
                        r.Check_Contact_Pressure, r.Neglect_Short_Welds) &&
           Write_Fields(f, " %d\n", r.Edition);
}

} // namespace

// Returns 0 when the sections were written and 1 otherwise. The file is neither closed nor rewound
// here, so after a failure the values already written remain in it.
int Write_End_Plate_Record(std::FILE* file, END_PLATE* record)
{
    if (file == nullptr || record == nullptr) {
        return 1;
    }
    END_PLATE& r = *record;
    // The order of these calls is the order of the file. The chain stops at the first section that
    // fails, so no later section is written behind a gap.
    const bool written = Write_Options(file, r) && Write_Sections(file, r) && Write_Bolt_Layout(file, r) &&
                         Write_FE_Settings(file, r) && Write_Bolts(file, r) && Write_Outlines(file, r) &&
                         Write_Fire_and_Welds(file, r) && Write_Closing_Options(file, r);
    return written ? 0 : 1;
}
