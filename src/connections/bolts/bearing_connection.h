#pragma once
// A bolt field of n_s1 rows (along the force) by n_s2 bolts (across it) in one plate, checked for the bearing
// resistance summed over its bolts (EN 1993-1-8 Table 3.4) and limited by the block tearing of the group (3.10.2).
// The end-plate check builds one per bolt and load combination: one bolt, its edge distances, and the distance to
// its nearest neighbour as pitch.
// With Check_Angle the plate is one leg of an angle connected by that leg only; the angle's tension resistance
// (EN 1993-1-8 3.10.3) then limits the bearing resistance.

#include "connections/bolts/bearing_resistance.h"
#include "connections/bolts/block_tearing.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/fastener.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>
#include <vector>

/// A block of several bolts of the end plate that a bolt tears out with them towards the end edge: its bolts, the net
/// length of its tension faces and the lengths of its shear faces taken together, net and gross (mm).
struct BOLT_FIELD_BLOCK
{
    int Bolts = 0;
    double L_nt = 0.0, L_nv = 0.0, L_gv = 0.0;
};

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
    /// A field of one bolt whose neighbour at P2 stands staggered against it (offset along the force by d0 or more):
    /// that hole lies off the straight net section across the force through the bolt, which then tears as that of a
    /// bolt without a neighbour beside it. Set by the end-plate check; not part of the text record.
    int P2_Staggered = 0;
    /// A field of one bolt in a row of the end plate: the bolts of the row, whose holes lie on one net section across
    /// the force, and that section's net length (mm; 0: none given). The bolt tears its share, the length over the
    /// bolts. Set by the end-plate check; not part of the text record.
    int Row_Bolts = 1;
    double Row_Net_Length = 0.0;
    /// The places of those holes across the force from the bolt, in order (mm; the bolt's own 0 among them), empty
    /// without bolts of its row: the row, or a run of it, tears out as one block between its holes towards the end
    /// edge or the holes ahead (EN 1993-1-8 3.10.2). Set by the end-plate check; not part of the text record.
    std::vector<double> Row_Offsets = {};
    /// The blocks of a run of the bolt's row with the bolts ahead of it up to the end edge (EN 1993-1-8 3.10.2, a field
    /// of rows). Set by the end-plate check; not part of the text record.
    std::vector<BOLT_FIELD_BLOCK> Field_Blocks = {};
    /// The same for the zigzag section through the bolt and a staggered one: its holes (0: none), net length and
    /// term s²/(4p) of the diagonal (mm, EN 1993-1-1 6.2.2.2(4)). Set by the end-plate check; not in the text record.
    int Staggered_Bolts = 0;
    double Staggered_Net_Length = 0.0, Staggered_Term = 0.0;
    int Single_Row_Rule = 1; ///< the rule for single-lap joints with one bolt row
    int Shear_Planes = 1;
    int Bearing_Deformation_Limit = 0;
    int Check_Block_Tearing = 1;
    int Check_Angle = 0;       ///< the plate is one leg of an angle connected by that leg
    STEEL_PROFILE Angle;       ///< the angle (type "L-Profil") of Check_Angle
    int Angle_Leg = 1;         ///< connected leg: 1 the leg of length h and thickness t_w, 2 that of b_o and t_fo
    int Long_Joint = 1;        ///< take Joint_Length into account
    double Resistance = 0.0;   ///< result: the bolt field, N
    int Bolt_Label = 0;        ///< number in the detail-0 symbol F_b,Rd,k (0: none)
    double Joint_Length = 0.0; ///< L_j = (n_s1 − 1) p1, set by the validation
    double Reserved = 0.0;
};

/// The size of a bolt's hole that a net face loses (mm): along the force on the shear faces, across it on the
/// tension faces. A round hole loses d0 = d + Δd, an oversize one d + its larger clearance, a slot its length d +
/// Hole_Extra in its own direction and d0 across it (EN 1993-1-8 3.10.2, Table 3.6 hole dimensions).
struct BOLT_HOLE_SIZES
{
    double Along = 0.0, Across = 0.0;
};
BOLT_HOLE_SIZES Bolt_Hole_Sizes(const FASTENER& fastener);

/// One way the plate tears out at the bolts: what tears, its faces with their lengths, and the block they bound.
struct BLOCK_FORM
{
    const char* Shape = "";
    char Faces[224] = {};
    BLOCK_TEARING_INPUTS Inputs;
    const char* Load_Heading = nullptr; ///< the group's load heading before the formula
    bool Valid = true;                  ///< false: the geometry leaves no such block (it is named, not formed)
    BLOCK_TEARING_TERMS Terms;          ///< of a valid form
};

/// The bearing of one bolt of the field.
struct FIELD_BOLT_TERMS
{
    int Row = 0, Bolt = 0; ///< from 0
    BEARING_TERMS Bearing;
};

/// What the rules of the check take from outside the record: the edition and γ_M0 of the annex.
struct BEARING_CONNECTION_RULES
{
    bool Later_Edition = false;
    double Gamma_M0 = 1.0;
};

/// What the resistance of the bolt field is formed from (N): the bolts' bearing, then the block tearing of the group
/// or the angle connected by one leg.
struct BEARING_CONNECTION_TERMS
{
    int Rows = 1, Bolts_per_Row = 1, Bolt_Label = 0;
    double E2 = 0.0;
    std::vector<FIELD_BOLT_TERMS> Bolts; ///< every bolt formed; a failing bolt ends its row
    bool Bolt_Failed = false;
    double Bearing_Sum = 0.0;
    bool Block_Checked = false;
    std::vector<BLOCK_FORM> Forms;
    double Block_Minimum = 0.0; ///< 0 when no form is valid
    bool Block_Failed = false;
    double After_Block = 0.0;
    bool Angle_Checked = false; ///< the angle has a net area
    ANGLE_LEG_TERMS Angle;
    double Resistance = 0.0; ///< -1 after a failed block or angle
};
/// The symbols of the bearing resistance of the field limited by the block tearing of the group and by the angle
/// connected by one leg, as the texts of the field and of its users show them.
inline constexpr const char* Bearing_Block_Minimum_Symbol = "min(▓F╬\\b,Rd╬r, min V╬\\eff,Rd╬r)";
inline constexpr const char* Bearing_Angle_Minimum_Symbol = "min(▓F╬\\b,Rd╬r, N╬\\u,Rd╬r)";

/// The terms of the bolt field; it prints nothing.
BEARING_CONNECTION_TERMS Bearing_Connection_Terms(const BOLTED_BEARING_CONNECTION& connection,
                                                  const BEARING_CONNECTION_RULES& rules);
/// The texts of the bolts, the blocks, the angle and the verdict line; nothing without a list.
void Write_Bearing_Connection_Terms(const BEARING_CONNECTION_TERMS& terms, std::FILE* list, int detail);

/// The version of the text record.
inline constexpr int Bolted_Bearing_Connection_Version = 8;

void Init_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection);
void Reset_Bearing_Connection_Result(BOLTED_BEARING_CONNECTION* connection);
void Refresh_Bearing_Connection_Factors(BOLTED_BEARING_CONNECTION* connection);
/// Two rows of two M20 10.9 bolts, e1 40, e2 30, p1 120, p2 80 mm in a 20 mm plate of the default steel; the angle
/// L 120 x 10 (not checked unless Check_Angle is set).
void Reset_Bearing_Connection_to_Defaults(BOLTED_BEARING_CONNECTION* connection);
/// What the validation of a bolt field found: the notes of an angle that is no L profile, the angle as given before
/// its profile check (whose own lines the writer gives), and the notes of the fastener and the plate.
struct BEARING_CONNECTION_FINDINGS
{
    int Result = 0; ///< 1 on an error
    VALIDATION_NOTES Angle_Notes;
    bool Angle_Profile_Checked = false;
    STEEL_PROFILE Angle_as_Given;
    VALIDATION_NOTES Notes;
};
/// Validate_Bolted_Bearing_Connection without printing: normalises the record and says what it refuses.
BEARING_CONNECTION_FINDINGS Find_Bearing_Connection_Errors(BOLTED_BEARING_CONNECTION& connection);
/// The lines of the findings in the list (none without one) and, with show_messages, their message boxes.
void Write_Bearing_Connection_Findings(const BEARING_CONNECTION_FINDINGS& findings, std::FILE* list, int show_messages);
/// Normalises counts and switches, sets Joint_Length, checks fastener and plate; with Check_Angle one bolt per row in
/// one shear plane, the angle checked and its connected leg as the plate. 1 on an error (also for pitches missing
/// between bolts and for an angle profile that is not an angle), 0 for null. The third argument is not used.
int Validate_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int unused,
                                       int show_messages);
/// 0 when Resistance is at least 0.001 N and no bolt failed.
int Check_Bolted_Bearing_Connection(BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail);
void Copy_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* source, BOLTED_BEARING_CONNECTION* target);
/// The text record, version 8, ending with the angle profile.
int Write_Bolted_Bearing_Connection(std::FILE* stream, const BOLTED_BEARING_CONNECTION* connection);
/// Reads versions 0 to 8 without resetting the record first; 0, or 1 on a null argument, a refused version, a missing
/// or damaged field (the angle profile of version 8 included) or a count outside its range.
int Read_Bolted_Bearing_Connection(std::FILE* stream, BOLTED_BEARING_CONNECTION* connection);
/// The input listing.
void Print_Bolted_Bearing_Connection(const BOLTED_BEARING_CONNECTION* connection, std::FILE* list, int detail);
