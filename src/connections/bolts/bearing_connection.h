#pragma once
// A bolt field of n_s1 rows (along the force) by n_s2 bolts (across it) in one plate, checked for the bearing
// resistance summed over its bolts (EN 1993-1-8 Table 3.4) and limited by the block tearing of the group (3.10.2).
// The end-plate check builds one per bolt and load combination: one bolt, its edge distances, and the distance to
// its nearest neighbour as pitch.
//
// The angle connected by one leg (3.10.3) needs the steel profile record, which this program does not hold yet:
// a connection with Check_Angle set fails its validation rather than being checked without the angle.

#include "standards/materials/fastener.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

struct BOLTED_BEARING_CONNECTION
{
    int Use_Eurocode_Values = 1; ///< γ_M2 from the active national annex
    double Gamma_M2 = 0.0;
    FASTENER Fastener;
    double Packing_Thickness = 0.0;
    STEEL_PLATE Plate;     ///< "Anschlussblech"
    int Rows = 1;          ///< n_s1, in the force direction
    int Bolts_per_Row = 2; ///< n_s2
    double E1 = 0.0, E2 = 0.0, P1 = 0.0, P2 = 0.0;
    int Single_Row_Rule = 1; ///< the rule for single-lap joints with one bolt row
    int Shear_Planes = 1;
    int Bearing_Deformation_Limit = 0;
    int Check_Block_Tearing = 1;
    int Check_Angle = 0;       ///< the plate is one leg of an angle connected by that leg
    int Angle_Leg = 1;         ///< 1 or 2
    int Long_Joint = 1;        ///< take Joint_Length into account
    double Resistance = 0.0;   ///< result: the bolt field, N
    int Bolt_Label = 0;        ///< number in the detail-0 symbol F_b,Rd,k (0: none)
    double Joint_Length = 0.0; ///< L_j = (n_s1 − 1) p1, set by the validation
    double Reserved = 0.0;
};

/// The version of the text record.
inline constexpr int Bolted_Bearing_Connection_Version = 8;

void Init_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection);
void Reset_Bearing_Connection_Result(BOLTED_BEARING_CONNECTION* connection);
void Refresh_Bearing_Connection_Factors(BOLTED_BEARING_CONNECTION* connection);
/// Two rows of two M20 10.9 bolts, e1 40, e2 30, p1 120, p2 80 mm in a 20 mm plate of the default steel.
void Reset_Bearing_Connection_to_Defaults(BOLTED_BEARING_CONNECTION* connection);
/// Normalises counts and switches, sets Joint_Length, checks fastener and plate; 1 on an error (also for pitches
/// missing between bolts and for the angle branch), 0 for null. The third argument is not used.
int Validate_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int unused,
                                       int show_messages);
/// 0 when Resistance is at least 0.001 N and no bolt failed.
int Check_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail);
void Copy_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* source, BOLTED_BEARING_CONNECTION* target);
/// The text record up to its five switches; the angle profile that version 8 appends is not written.
int Write_Bolted_Bearing_Connection(std::FILE* stream, const BOLTED_BEARING_CONNECTION* connection);
/// Reads versions 0 to 8 without resetting the record first (the angle profile of version 8 is not read); 0, or 1
/// on a null argument, a refused version, a missing or damaged field or a count outside its range.
int Read_Bolted_Bearing_Connection(std::FILE* stream, BOLTED_BEARING_CONNECTION* connection);
/// The input listing.
void Print_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail);
