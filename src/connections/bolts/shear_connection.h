#pragma once
// n equal bolts in shear through m shear planes ("Scherverbindung"): category A (bearing type, shear of the bolt) or
// C (slip-resistant at the ultimate limit state, EN 1993-1-8 Table 3.2), optionally with a packing plate, a long
// joint and a tension force per bolt. The end-plate check builds one per bolt and load combination.

#include "connections/bolts/shear_resistance.h"
#include "connections/bolts/slip_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/validation_notes.h"
#include "standards/materials/fastener.h"

#include <cstdio>

/// Thread_Options: the threads of the bolt lie in the shear plane.
inline constexpr int SHEAR_THREADS_IN_PLANE = 4;

struct BOLTED_SHEAR_CONNECTION
{
    int Use_Eurocode_Values = 1; ///< γ_M2 and γ_M3 from the active national annex
    double Gamma_M2 = 0.0;
    double Gamma_M3 = 0.0;
    int Thread_Options = 0; ///< SHEAR_THREADS_IN_PLANE or 0 (the shank)
    FASTENER Fastener;      ///< its slip-resistant flag selects slip instead of shear
    int Shear_Planes = 1;   ///< m, per bolt (friction surfaces for slip)
    double Packing_Thickness = 0.0;
    int Bolt_Count = 1;
    int Slip_Class = 0;
    int Has_Tension = 0;
    double Joint_Length = 0.0;       ///< L_j between the first and last bolt in the force direction
    double F_t_Ed = 0.0;             ///< N per bolt
    double Shear_Resistance = 0.0;   ///< result: the group in shear or slip, N
    double Tension_Resistance = 0.0; ///< result: the group in tension, N
    int Shear_Category = 1;          ///< 1 = A, 3 = C (set by the validation)
    int Tension_Category = 1;        ///< 4 = D, 5 = E (set by the validation)
};

/// What the resistances of a shear connection are formed from: the shear or slip part of one bolt and the group's
/// resistance, then with tension the tension part (N).
struct SHEAR_CONNECTION_TERMS
{
    bool Slip = false; ///< category C: F_s,Rd in place of F_v,Rd
    int Shear_Category = CATEGORY_A, Tension_Category = CATEGORY_D;
    int Slip_Class = 0;
    int Shear_Planes = 1, Bolt_Count = 1;
    SHEAR_TERMS Shear;
    bool Slip_Formed = false; ///< a rivet has no slip resistance to form
    SLIP_TERMS Slip_Terms;
    int Shear_Result = 0;   ///< 1 when the shear part failed
    bool Shear_Only = true; ///< the shear part gives no resistance, or there is no tension: the check ends there
    double Shear_Resistance = 0.0;
    bool Tension_Checked = false;
    TENSION_TERMS Tension;
    bool Tension_Failed = false; ///< F_t,Rd below -0.001 N
    double Tension_Resistance = 0.0;
    int Result = 0; ///< 0 when the checked resistances are at least 0.001 N
};
/// The terms of the connection in the edition given; it prints nothing.
SHEAR_CONNECTION_TERMS Shear_Connection_Terms(const BOLTED_SHEAR_CONNECTION& connection, bool later_edition);
/// The texts of the parts, the group's resistances and the verdict lines; nothing without a list.
void Write_Shear_Connection_Terms(const SHEAR_CONNECTION_TERMS& terms, std::FILE* list, int detail);

/// The version of the text record.
inline constexpr int Bolted_Shear_Connection_Version = 9;

void Init_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection);
void Reset_Shear_Connection_Results(BOLTED_SHEAR_CONNECTION* connection);
void Refresh_Shear_Connection_Factors(BOLTED_SHEAR_CONNECTION* connection);
void Reset_Shear_Connection_to_Defaults(BOLTED_SHEAR_CONNECTION* connection);
/// Raises the bolt count to 1, checks the fastener and the thread option (threads of a fitted bolt are not allowed)
/// and sets the categories; 1 on an error, 0 for null. The third argument is not used.
int Validate_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int unused,
                                     int show_messages);
/// The validation without printing: normalises the record and adds what it refuses to the notes; 1 on an error.
int Find_Shear_Connection_Errors(BOLTED_SHEAR_CONNECTION& connection, VALIDATION_NOTES& notes);
/// 0 when the checked resistances are at least 0.001 N. A shear resistance that is not required or refused is 0
/// and returns 0 without further text: the caller treats a zero resistance.
int Check_Bolted_Shear_Connection(BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int detail);
void Copy_Bolted_Shear_Connection(const BOLTED_SHEAR_CONNECTION* source, BOLTED_SHEAR_CONNECTION* target);
int Write_Bolted_Shear_Connection(std::FILE* stream, const BOLTED_SHEAR_CONNECTION* connection);
/// Reads versions 0 to 9 without resetting the record first; 0, or 1 on a null argument, a refused version, a
/// missing or damaged field, or a count or slip class outside its range.
int Read_Bolted_Shear_Connection(std::FILE* stream, BOLTED_SHEAR_CONNECTION* connection);
/// The input listing.
void Print_Bolted_Shear_Connection(const BOLTED_SHEAR_CONNECTION* connection, std::FILE* list, int detail);
