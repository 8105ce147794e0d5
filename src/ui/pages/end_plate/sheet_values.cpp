#include "ui/pages/end_plate/sheet_values.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_field_ranges.h"
#include "ui/pages/end_plate/bolt_circle_default.h"
#include "ui/pages/fire/fire_page.h"
#include "ui/widgets/fragments/fastener_fragment.h"

#include <algorithm>

double Sheet_Bolts_X = 0.0, Sheet_Bolts_Y = 0.0;
double Sheet_Circle_Bolt_Count = 0.0;
double Sheet_Elements_X = 0.0, Sheet_Elements_Y = 0.0;
double Sheet_Max_Iterations = 0.0;
double Sheet_Contact_Percent = 0.0;
double Sheet_Joint_Temperature_Ratio = 0.0;
int Sheet_Ratio_Applies = 0;
FIRE_DESIGN Fire_Sheet_Copy;
int Cut_Out_Was_Circular = 0;
FE_OUTPUT_BOXES FE_Output_Boxes;

/// In the row order of the FE page.
const int FE_Output_Quantity_Bits[FE_Output_Quantity_Count] = {
    FE_OUT_DEFLECTION,          FE_OUT_MOMENTS,          FE_OUT_SHEAR_FORCES, FE_OUT_PRINCIPAL_MOMENTS,
    FE_OUT_PRINCIPAL_SHEAR,     FE_OUT_CONTACT_PRESSURE, FE_OUT_STRESSES,     FE_OUT_PLASTIC_EDGE_STRAIN,
    FE_OUT_PLASTIC_UTILISATION, FE_OUT_UTILISATIONS,     FE_OUT_BOLT_FORCES,
};

namespace {

constexpr double N_per_mm_to_kN_per_cm = end_plate_field_ranges::Stiffness_Page_per_Record;
constexpr double N_to_kN = end_plate_field_ranges::Force_Page_per_Record;
constexpr double Fraction_to_Per_Mille = end_plate_field_ranges::Per_Mille_per_Fraction;
constexpr double Fraction_to_Percent = 100.0;
/// A count edited as a double is stored as the integer part of the value plus this, so 2.95 gives 3.
constexpr double Count_Rounding = 0.1;
constexpr double Temperature_Given = -1.0;
/// Bits set together with the bolt forces in the selection and the table; never in the contour plots.
constexpr int Bolt_Force_Companions = FE_OUT_HIDDEN_13 | FE_OUT_HIDDEN_15;

int Count_of(double sheet_value)
{
    return static_cast<int>(sheet_value + Count_Rounding);
}

void Refresh_Element_Sizes(END_PLATE* record)
{
    record->Element_Size_X = record->Elements_X >= 1 ? record->Plate.B / record->Elements_X : 0.0;
    record->Element_Size_Y = record->Elements_Y >= 1 ? record->Plate.L / record->Elements_Y : 0.0;
}

bool Is_Editor_Cut_Out(const END_PLATE* record, int shape)
{
    return record->Cut_Out != 0 && record->Profile.kind == PROFILE_EDITOR && record->Cut_Out_Shape == shape;
}

void Bits_to_Boxes(const END_PLATE* record)
{
    const int bolts = FE_Output_Bolt_Force_Index();
    for (int q = 0; q < FE_Output_Quantity_Count; ++q) {
        const int bit = FE_Output_Quantity_Bits[q];
        FE_Output_Boxes.Selected[q] = (record->FE_Output_Selected & bit) != 0;
        FE_Output_Boxes.Contour[q] = (record->FE_Output_Contour & bit) != 0;
        FE_Output_Boxes.Table[q] = (record->FE_Output_Table & bit) != 0;
    }
    // One box on the FE page serves the selection and the table of the bolt forces.
    FE_Output_Boxes.Table[bolts] = FE_Output_Boxes.Selected[bolts];
    // A quantity selected with neither form is output as a table.
    for (int q = 0; q < FE_Output_Quantity_Count; ++q) {
        if (FE_Output_Boxes.Selected[q] && !FE_Output_Boxes.Contour[q] && !FE_Output_Boxes.Table[q]) {
            FE_Output_Boxes.Table[q] = 1;
        }
    }
}

int Bits_of(const int (&boxes)[FE_Output_Quantity_Count])
{
    int bits = 0;
    for (int q = 0; q < FE_Output_Quantity_Count; ++q) {
        if (boxes[q]) {
            bits |= FE_Output_Quantity_Bits[q];
        }
    }
    return bits;
}

void Boxes_to_Bits(END_PLATE* record)
{
    const auto with_companions = [](int bits) {
        return (bits & FE_OUT_BOLT_FORCES) != 0 ? bits | Bolt_Force_Companions : bits;
    };
    record->FE_Output_Selected = with_companions(Bits_of(FE_Output_Boxes.Selected));
    record->FE_Output_Table = with_companions(Bits_of(FE_Output_Boxes.Table));
    record->FE_Output_Contour = Bits_of(FE_Output_Boxes.Contour) & ~Bolt_Force_Companions;
}

void Bolts_to_Sheet_Units(END_PLATE* record)
{
    for (END_PLATE_BOLT& bolt : record->Bolts) {
        bolt.Spring_Stiffness *= N_per_mm_to_kN_per_cm;
        bolt.Preload *= N_to_kN;
        Fastener_to_Sheet_Units(&bolt.Fastener);
    }
}

void Bolts_from_Sheet_Units(END_PLATE* record)
{
    for (END_PLATE_BOLT& bolt : record->Bolts) {
        bolt.Spring_Stiffness /= N_per_mm_to_kN_per_cm;
        bolt.Preload /= N_to_kN;
        Fastener_from_Sheet_Units(&bolt.Fastener);
    }
}

void Fire_to_Sheet_Copy(const END_PLATE* record)
{
    Copy_Fire_Design(&record->Fire, &Fire_Sheet_Copy);
    Fill_Fire_Sheet_from_Record(&Fire_Sheet_Copy);
}

void Fire_from_Sheet_Copy(END_PLATE* record)
{
    Store_Fire_Sheet_in_Record(&Fire_Sheet_Copy);
    Copy_Fire_Design(&Fire_Sheet_Copy, &record->Fire);
}

} // namespace

int FE_Output_Bolt_Force_Index()
{
    return FE_Output_Quantity_Count - 1;
}

void Convert_Joint_to_Sheet_Units(END_PLATE* record)
{
    Sheet_Bolts_X = record->Bolts_X;
    Sheet_Bolts_Y = record->Bolts_Y;
    Sheet_Circle_Bolt_Count = record->Circle_Bolt_Count;
    // A user who turns a round cut-out of an editor section into a polygonal one starts with an empty outline.
    if (Is_Editor_Cut_Out(record, CUT_OUT_POLYGONAL) && Cut_Out_Was_Circular) {
        Reset_Outline_Polygon(&record->Cut_Out_Outline);
        Cut_Out_Was_Circular = 0;
    }
    Bolts_to_Sheet_Units(record);
    Sheet_Elements_X = record->Elements_X;
    Sheet_Elements_Y = record->Elements_Y;
    Refresh_Element_Sizes(record);
    Sheet_Max_Iterations = record->Max_Iterations;
    record->Tolerance *= Fraction_to_Per_Mille;
    Fire_to_Sheet_Copy(record);
    if (record->Joint_Temperature_Ratio >= 0.0) {
        Sheet_Joint_Temperature_Ratio = record->Joint_Temperature_Ratio;
        Sheet_Ratio_Applies = 1;
    } else {
        Sheet_Ratio_Applies = 0;
    }
    Bits_to_Boxes(record);
    Sheet_Contact_Percent = record->Contact_Fraction * Fraction_to_Percent;
}

namespace {

/// A regular arrangement that is not distributed evenly and got more rows or columns: each new spacing takes the
/// one before it. Done before the calculation, so that the far edge, the check and the drawing see the spacings the
/// page shows.
void Fill_New_Spacings(double* spacing, int count)
{
    for (int i = 1; i < std::min(count - 1, Max_Bolt_Spacings); ++i) {
        constexpr double Unset_Spacing = 0.1; // mm
        if (spacing[i] < Unset_Spacing) {
            spacing[i] = spacing[i - 1];
        }
    }
}

/// A circle of bolts chosen afresh (no count, no radius) starts with four bolts, one in each quadrant, on the least
/// whole radius about the profile's centroid that keeps every washer off the profile and its weld: the first bolt
/// lies on the plate's y axis through the centroid, where a web or a wall of the section may run.
void Start_Circle_of_Bolts(END_PLATE* record)
{
    constexpr int Least_Circle_Bolts = 4;
    if (record->Bolt_Arrangement != BOLTS_CIRCLE || record->Circle_Bolt_Count > 0 || record->Circle_Radius > 0.0) {
        return;
    }
    record->Circle_Bolt_Count = Least_Circle_Bolts;
    Sheet_Circle_Bolt_Count = record->Circle_Bolt_Count;
    record->Circle_Radius = Bolt_Circle_Radius_Clear_of_Profile(*record, record->Circle_Bolt_Count);
}

} // namespace

void Convert_Joint_from_Sheet_Units(END_PLATE* record)
{
    record->Bolts_X = Count_of(Sheet_Bolts_X);
    record->Bolts_Y = Count_of(Sheet_Bolts_Y);
    Start_Circle_of_Bolts(record);
    if (record->Bolt_Arrangement == BOLTS_REGULAR && record->Distribute_Evenly == 0) {
        Fill_New_Spacings(record->Spacing_X, record->Bolts_X);
        Fill_New_Spacings(record->Spacing_Y, record->Bolts_Y);
    }
    record->Circle_Bolt_Count = Count_of(Sheet_Circle_Bolt_Count);
    record->Elements_X = std::max(Count_of(Sheet_Elements_X), 1);
    record->Elements_Y = std::max(Count_of(Sheet_Elements_Y), 1);
    Refresh_Element_Sizes(record);
    if (Is_Editor_Cut_Out(record, CUT_OUT_ROUND)) {
        Cut_Out_Was_Circular = 1;
    }
    Bolts_from_Sheet_Units(record);
    record->Max_Iterations = Count_of(Sheet_Max_Iterations);
    record->Tolerance /= Fraction_to_Per_Mille;
    record->Joint_Temperature_Ratio = Sheet_Ratio_Applies ? Sheet_Joint_Temperature_Ratio : Temperature_Given;
    Fire_from_Sheet_Copy(record);
    Boxes_to_Bits(record);
    record->Contact_Fraction = Sheet_Contact_Percent / Fraction_to_Percent;
}
