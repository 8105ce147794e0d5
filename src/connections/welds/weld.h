#pragma once
// One weld between two plates: a fillet, slot, butt or plug weld with its throat, length, opening angle, hole sizes
// and the filler metal used on high-strength plates (EN 1993-1-8 4). Embedded by value in the position records and
// in WELDED_LAP_JOINT. Check_Weld (weld_check.h) validates and completes it against the two plates.

#include "base/field_range.h"

#include <cstdio>

enum WELD_KIND : int
{
    WELD_FILLET = 0, ///< "Kehlnaht"
    WELD_SLOT = 1,   ///< "Schlitznaht"
    WELD_BUTT = 2,   ///< "Stumpfnaht"
    WELD_PLUG = 3,   ///< "Lochschweißung"
};
inline constexpr int Weld_Kind_Count = 4;

/// Lengths in mm, the angle in degrees, the strength in N/mm².
struct WELD
{
    int Kind = WELD_FILLET;
    double Throat = 0.0;            ///< effective throat a; of a plug weld its thickness
    double Penetration_Depth = 0.0; ///< e of a fillet weld; the throat counts at the contact point
    double Length = 0.0;            ///< l_w of fillet and butt welds
    double Opening_Angle = 90.0;    ///< between the fusion faces; 0 marks a butt joint in line
    double Hole_Diameter = 0.0;     ///< slot width, plug hole diameter
    double Hole_Length = 0.0;       ///< slot length, elongated plug hole (0: circular)
    int Full_Penetration = 0;       ///< butt weld: 1 "durchgeschweißt"
    int Full_Length = 0;            ///< fillet weld with returned ends: no end deduction from l_w
    int Use_Filler_Metal = 0;       ///< the filler strength enters the weld strength on high-strength plates
    int Filler_Metal = 0;           ///< index into the filler-metal table
    int Filler_Strength_Given = 0;  ///< 1: Filler_Strength is the user's
    double Filler_Strength = 0.0;   ///< f_u,FM
};

/// The filler metals of EN 1993-1-12 for high-strength steels.
inline constexpr int Filler_Metal_Count = 4;
struct FILLER_METAL
{
    const char* Name;
    double F_u;    ///< N/mm²
    double Beta_w; ///< correlation factor of the filler metal
};
/// The row of the index 0..3, null outside.
const FILLER_METAL* Get_Filler_Metal(int index);
/// β_w by the strength of a user filler metal.
double Get_Filler_Metal_Beta_w(double f_u_FM);

/// The version of the text record.
inline constexpr int Weld_Version = 3;

/// The ranges of the record's reals that the weld fields allow and the record's reader accepts: what the "%6.1f"
/// fields show, in mm and N/mm², and the largest opening angle in degrees. The throat of a butt weld may be given
/// negative; the lengths and the filler strength may not.
namespace weld_field_ranges {
inline constexpr double Largest_Angle = 179.0; ///< degrees
inline constexpr FIELD_RANGE Throat = {-Largest_Tenths, Largest_Tenths, "Nahtdicke a", "mm"};
inline constexpr FIELD_RANGE Hole_Diameter = {0.0, Largest_Tenths, "Lochdurchmesser d", "mm"};
inline constexpr FIELD_RANGE Hole_Length = {0.0, Largest_Tenths, "Lochlänge l", "mm"};
inline constexpr FIELD_RANGE Opening_Angle = {0.0, Largest_Angle, "Öffnungswinkel", "°"};
inline constexpr FIELD_RANGE Length = {0.0, Largest_Tenths, "Schweißnahtlänge l_w", "mm"};
inline constexpr FIELD_RANGE Penetration_Depth = {0.0, Largest_Tenths, "Einbrandtiefe e", "mm"};
inline constexpr FIELD_RANGE Filler_Strength = {0.0, Largest_Tenths, "Zugfestigkeit des Schweißzusatzwerkstoffs",
                                                "N/mm²"};
} // namespace weld_field_ranges

/// Every field 0, the opening angle 90. Null is ignored.
void Reset_Weld(WELD* weld);
/// A 4 mm fillet weld of 130 mm over the full length, completed by Check_Weld without plates; its result (0).
int Reset_Weld_to_Defaults(WELD* weld);
/// Resets the target, then copies every field of a given source.
void Copy_Weld(const WELD* source, WELD* target);
/// 1 when both are given and equal (integers exactly, lengths, angle and strength within 0.01), else 0.
int Compare_Welds(const WELD* a, const WELD* b);
/// The text record; 0, or 1 on a null argument or a failed write.
int Write_Weld(std::FILE* stream, const WELD* weld);
/// Reads versions 0 to 3 without resetting the record (fields an old version lacks keep their values, except
/// Length, Full_Length and Penetration_Depth, which older versions set to 0). 0, or 1 on a null argument, a refused
/// version, a missing or damaged field, or a kind or filler-metal index outside its table.
int Read_Weld(std::FILE* stream, WELD* weld);
/// The name of the filler metal ("G42" ..), empty outside the table; valid until the next call.
const char* Get_Filler_Metal_Name(int index);
/// value when given is set or the index is outside the table, else the table strength.
double Get_Filler_Metal_Strength(int given, int index, double value);

/// How a weld's sides are stated in its description.
enum WELD_SIDES : int
{
    SIDES_NOT_STATED = -1,
    SIDES_BOTH = 0,
    SIDES_ONE = 1,
    SIDES_ONE_OTHER_FACE = 2,
};
/// The description paragraph of a weld in the output list (nothing without a list). mode 0, 2 and 3 name the kind,
/// 0 and 2 also the sides; other modes begin with the throat.
void Print_Weld_Description(const WELD* weld, int sides, int hide_penetration, int show_filler, std::FILE* list,
                            int show_filler_strength, int mode);
/// As Print_Weld_Description, for mode 1 only fillet welds, for mode 2 and 3 fillet and butt welds.
void Print_Weld_Description_Filtered(const WELD* weld, int sides, int hide_penetration, int show_filler,
                                     std::FILE* list, int show_filler_strength, int mode);
