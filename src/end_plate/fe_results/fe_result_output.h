#pragma once
// The FE result pictures of the end plate in the output list: the chosen quantities of one combination (or the
// maximum over several) as contour pictures, two standard pictures side by side on the 16 cm page, large-format
// pictures one per row.

#include "end_plate/fe_results/fe_plot_descriptor.h"
#include "end_plate/fe_results/fe_result_access.h"

#include <cstdio>

/// Bits of the flags of Write_FE_Result_Output, in the bit layout of the end plate's output sets.
enum FE_OUTPUT_FLAG : int
{
    FE_Output_Wanted = 0x1,
    FE_Output_Max_Mode = 0x4, ///< maximum over several combinations
    FE_Output_Max_Mode_2 = 0x8,
    FE_Output_Deflection = 0x10,
    FE_Output_Moments = 0x20,
    FE_Output_Shear = 0x40,
    FE_Output_Stresses = 0x200,
    FE_Output_Bolt_Forces = 0x800, ///< tables only
    FE_Output_Utilisation = 0x1000,
    FE_Output_Contact_Pressure = 0x10000,
    FE_Output_Plastic_Strain = 0x800000,
    FE_Output_Plastic_Section = 0x2000000,
    FE_Output_Principal_Moments = 0x4000000,
    FE_Output_Principal_Shear = 0x8000000,
};

/// Page width of the picture rows, cm.
inline constexpr double FE_Plot_Page_Width = 16.0;

/// Fills caption lines 2, 3 and 6 of the quantity (after clearing all six) and the rounded value range for the
/// descriptor's combination; a negative index -n takes each record's maximum over the first n combinations. With
/// no records or a code without a picture the extremes are +1e20 and -1e20 and no caption is written.
void Write_FE_Result_Summary(FE_PLOT_DESCRIPTOR& descriptor, const END_PLATE_FE_RESULTS& results, int code);

/// Moves the writing position after a picture of width w (cm): beside it when one more picture of that width fits
/// on the page, else below everything written so far.
void Place_FE_Result_Plot(std::FILE* file, double width, double page_width);

/// The pictures of combination `index` (or, with FE_Output_Max_Mode or FE_Output_Max_Mode_2, the maximum over the
/// first `count` combinations) for the quantity bits of flags. Nothing for a null file, a clear FE_Output_Wanted,
/// a null end plate, a negative index without a mode bit, or a count below 1 with one.
void Write_FE_Result_Output(int index, int count, const END_PLATE* plate, int flags, std::FILE* file);
