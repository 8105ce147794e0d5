#pragma once
// The pattern every proof of the lap-joint and pin checks follows: a title, the resistance (written by its own
// function), then without design forces only the resistance, with them the utilisation U = action/resistance with
// its marks, the largest utilisation and the failure bits. The judgement of a proof is a value: it is formed, kept
// in the joint's results and printed by separate functions.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// Result_Flags bits of the lap-joint and pin checks.
inline constexpr int LAP_FAILED = 0x1;
inline constexpr int LAP_SHEAR_SIDE = 0x2 | LAP_FAILED;
inline constexpr int LAP_TENSION_SIDE = 0x4 | LAP_FAILED;
inline constexpr int LAP_BOTH_SIDES = LAP_SHEAR_SIDE | LAP_TENSION_SIDE;
inline constexpr int LAP_PIN_BENDING = 0x80 | LAP_FAILED;
inline constexpr int LAP_BEARING = 0x100 | LAP_FAILED;
inline constexpr int LAP_PIN_GEOMETRY = 0x200 | LAP_FAILED;
inline constexpr int LAP_PUNCHING = 0x400 | LAP_FAILED;
inline constexpr int LAP_THREAD_ENGAGEMENT = 0x20000 | LAP_FAILED;
/// U_max after an error: the utilisation cannot be determined.
inline constexpr double Undetermined_Utilisation = -1.0;

/// Where a proof runs: the joint, the list (may be null) and the detail level.
struct LAP_CHECK_RUN
{
    BOLTED_LAP_JOINT& J;
    std::FILE* List;
    int Detail;
};

/// Writes a proof title by the detail level (nothing without a list or a title), as Begin_Lap_Proof does; returns
/// the indent to restore.
double Write_Lap_Proof_Title(std::FILE* list, int detail, const char* title, bool standalone, const char* note);
/// Writes a proof title by the detail level: underlined at 1 and above (standalone proofs bold from 2 on, with the
/// body indented until End_Lap_Proof), "title: " at 0 so that the resistance continues the line, "title\n" below 0.
/// note is written after the title at level 1 and above (may be null). Returns the indent to restore.
double Begin_Lap_Proof(const LAP_CHECK_RUN& run, const char* title, bool standalone, const char* note);
void End_Lap_Proof(double indent);

/// Units and number formats of a utilisation line.
enum LAP_LINE_FORM : int
{
    LINE_FORCE = 0,      ///< action %.1lf kN, resistance %.2lf kN
    LINE_FORCE_FINE = 1, ///< action %.2lf kN, resistance %.3lf kN
    LINE_STRESS = 2,     ///< N/mm², %.1lf and %.2lf
    LINE_MOMENT = 3,     ///< values in N m, shown %.2lf and %.3lf kNm
};

/// The symbols of one proof's lines, e.g. "F╬\\v,Ed╬r" and "F╬\\v,Rd╬r"; half appends "/2" to the action symbol.
struct LAP_PROOF_LINE
{
    const char* Action;
    const char* Resistance;
    bool Half = false;
    bool Has_Error_Line = true;
    int Form = LINE_FORCE;
    /// An error of the resistance sets the bits and leaves U_max as it is.
    bool Error_Keeps_U_max = false;
};

/// What the judgement of one proof came to.
enum LAP_OUTCOME : int
{
    LAP_UNLOADED = 0,    ///< no design forces: the resistance alone
    LAP_REFUSED,         ///< the resistance function reported an error
    LAP_NO_RESISTANCE,   ///< a resistance below 0.001 N: no utilisation
    LAP_UTILISATION_MET, ///< U = A/R formed
};

/// The judgement of one proof (N): its outcome, the resistance R, the action A and U.
struct LAP_JUDGEMENT
{
    int Outcome = LAP_UNLOADED;
    bool Error = false;      ///< the resistance function reported an error
    bool Uncarried = false;  ///< no resistance under an action above 0.001 N: the load is not carried
    double R = 0.0, A = 0.0; ///< N
    double U = -1.0;         ///< -1 unless formed
};

/// The judgement of error code e of the resistance function, resistance R and action A (N), with or without design
/// forces; it changes nothing.
LAP_JUDGEMENT Judge_Lap_Terms(bool has_loads, int e, double R, double A);
/// Keeps the judgement in the joint: the bits of a refused or uncarried proof (and of an error without loads), U_max
/// left undetermined where the proof could not be made (unless the line keeps it), U kept when largest.
void Keep_Lap_Judgement(BOLTED_LAP_JOINT& joint, const LAP_PROOF_LINE& line, const LAP_JUDGEMENT& judgement, int bits);
/// The line of the judgement: the resistance at level 0 without loads, the error, zero or utilisation line with them;
/// nothing without a list.
void Write_Lap_Judgement(std::FILE* list, int detail, const LAP_PROOF_LINE& line, const LAP_JUDGEMENT& judgement);

/// U between 1 and 1.001 is taken as exactly 1.
double Round_Utilisation(double U);
/// Keeps U as the largest utilisation unless an error has left it undetermined; true when it was raised.
bool Keep_Utilisation(BOLTED_LAP_JOINT& joint, double U);

/// With design forces, whether any of the joint's forces (or the given pin moment) is negative.
bool Has_Negative_Design_Forces(const BOLTED_LAP_JOINT& joint);
/// The error line of negative design forces (nothing without a list).
void Write_Negative_Design_Forces(std::FILE* list);
/// With design forces, refuses a joint whose forces (or the given pin moment) are negative: the proofs compare
/// actions above zero and would pass such a load unchecked. Writes the error line, sets LAP_FAILED and leaves U_max
/// undetermined; true when refused.
bool Refuse_Negative_Design_Forces(const LAP_CHECK_RUN& run);
