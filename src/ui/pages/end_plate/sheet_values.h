#pragma once
// The sheet form of the joint's geometry part: inputs that the pages edit in another form than the record holds.
// Counts are edited as doubles, the tolerance in per mille, the contact share in percent, the FE output bit sets
// as check boxes, the fire data in a working copy, bolt springs in kN/cm and preloads in kN.
//
// Convert_Joint_to_Sheet_Units and Convert_Joint_from_Sheet_Units are called only in pairs, by the shell around
// page editing (together with Convert_End_Plate_to/from_Sheet_Units of the template and Fastener_to/from_Sheet_
// Units of the template fastener) and by the end-plate drawing around each drawing. The sheet values are valid
// between a conversion to sheet units and the next conversion back.

#include "fire/fire_design.h"

struct END_PLATE;

extern double Sheet_Bolts_X, Sheet_Bolts_Y;       ///< Bolts_X, Bolts_Y
extern double Sheet_Circle_Bolt_Count;            ///< Circle_Bolt_Count
extern double Sheet_Elements_X, Sheet_Elements_Y; ///< Elements_X, Elements_Y (at least 1 when stored)
extern double Sheet_Max_Iterations;               ///< Max_Iterations
extern double Sheet_Contact_Percent;              ///< Contact_Fraction × 100
extern double Sheet_Joint_Temperature_Ratio;      ///< Joint_Temperature_Ratio while Sheet_Ratio_Applies
extern int Sheet_Ratio_Applies;                   ///< 0: the joint temperature is given (ratio stored as -1)
extern FIRE_DESIGN Fire_Sheet_Copy;               ///< Fire in its sheet units
extern int Cut_Out_Was_Circular;                  ///< a round cut-out of an editor section was stored

/// The FE output quantities of the FE page, in its row order, and their bits (FE_OUTPUT_BIT).
inline constexpr int FE_Output_Quantity_Count = 11;
/// The three FE output bit sets as boxes, one per quantity (index of FE_Output_Quantity_Bits).
struct FE_OUTPUT_BOXES
{
    int Selected[FE_Output_Quantity_Count] = {};
    int Contour[FE_Output_Quantity_Count] = {};
    int Table[FE_Output_Quantity_Count] = {};
};
extern FE_OUTPUT_BOXES FE_Output_Boxes;
extern const int FE_Output_Quantity_Bits[FE_Output_Quantity_Count];
/// The index of the bolt-force quantity, whose one box serves the selection and the table.
int FE_Output_Bolt_Force_Index();

/// The geometry part of the record to its sheet form (see above), in place.
void Convert_Joint_to_Sheet_Units(END_PLATE* record);
/// The inverse, including the fire copy's store and validation.
void Convert_Joint_from_Sheet_Units(END_PLATE* record);
