#pragma once
// A plate of a joint: its material and three dimensions. The fastener record reuses the layout for the material and
// hole sizes of rivets, pins and anchors; the concrete of an anchor base is carried in the same layout
// (concrete_in_plate.h).

#include "standards/materials/steel_material.h"

#include <cstdio>
#include <string>

struct STEEL_PLATE
{
    STEEL_MATERIAL Material;
    double T = 0.0; ///< mm, thickness
    double B = 0.0; ///< mm, width; the diameter of a round plate
    double L = 0.0; ///< mm, length; for a round plate the check sets it to B
};

/// Bits of the Check_Plate mask (and of the Print_Plate mask).
inline constexpr int PLATE_CHECK_MATERIAL = 0x1;
inline constexpr int PLATE_CHECK_LENGTH = 0x10;
inline constexpr int PLATE_CHECK_WIDTH = 0x20;
inline constexpr int PLATE_CHECK_THICKNESS = 0x40;
inline constexpr int PLATE_CHECK_ROUND = 0x100;

/// The smallest dimension that counts as given (mm).
inline constexpr double Plate_Min_Dimension = 0.1;
/// The version of the text record.
inline constexpr int Steel_Plate_Version = 0;

/// The words with which Check_Plate refuses the plate's dimensions under its mask ("Blechdicke t = 0.0 mm < 0.1 mm"),
/// each empty where it takes the dimension; a round plate's diameter is its width B.
struct PLATE_DIMENSION_REFUSALS
{
    std::string T, L, B;
};
PLATE_DIMENSION_REFUSALS Refused_Plate_Dimensions(const STEEL_PLATE& plate, int mask);

/// Reset material (steel defaults), T, B, L 0; null is ignored.
void Reset_Plate(STEEL_PLATE* plate);
/// Checks the dimensions selected by mask and the material for thickness T (its errors count only with
/// PLATE_CHECK_MATERIAL; without it the material is valued silently). 1 on an error, else 0; null gives 0.
int Check_Plate(STEEL_PLATE* plate, std::FILE* list, int show_messages, int mask, const char* label);
/// Check_Plate without printing: completes the plate and adds its errors to the notes; 1 on an error.
int Find_Plate_Errors(STEEL_PLATE& plate, int mask, const char* label, VALIDATION_NOTES& notes);
/// Resets the destination; with a source copies material and dimensions.
void Copy_Plate(const STEEL_PLATE* source, STEEL_PLATE* destination);
/// 1 when T, B, L differ by at most 0.01 and the materials compare equal; else 0, also for null.
int Compare_Plates(const STEEL_PLATE* a, const STEEL_PLATE* b);
/// The text record (version 0, dimensions, then the material); 0, or 1 on a null argument or a write error.
int Write_Plate(std::FILE* stream, const STEEL_PLATE* plate);
/// 0, or 1 on a refused version, a missing or damaged field.
int Read_Plate(std::FILE* stream, STEEL_PLATE* plate);
/// For table values: above 80.1 mm asks for user values (User_Values 1, result 1); between 80 and 80.1 mm sets T to
/// 80. Nothing for user values.
int Check_Plate_Thickness_Limit(STEEL_PLATE* plate, const char* label, int show_messages);
