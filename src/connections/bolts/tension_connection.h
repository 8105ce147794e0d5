#pragma once
// n equal bolts in tension through one plate ("Zugverbindung", categories D and E of EN 1993-1-8 Table 3.2),
// checked for tension failure of the bolt and punching of the plate. The end-plate check builds one per bolt and
// load combination and divides the bolt force by the group resistance.

#include "connections/bolts/punching_resistance.h"
#include "connections/bolts/tension_resistance.h"
#include "report/text/validation_notes.h"
#include "standards/materials/fastener.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

struct BOLTED_TENSION_CONNECTION
{
    int Use_Eurocode_Values = 1; ///< γ_M2 and γ_M7 from the active national annex
    double Gamma_M2 = 0.0;
    double Gamma_M7 = 0.0;
    FASTENER Fastener;
    int Bolt_Count = 1;      ///< n_s, at least 1
    STEEL_PLATE Plate;       ///< "Anschlussblech"
    int Tension_Rupture = 0; ///< bolt tension at rupture, k2 = 1.0
    int Check_Tension = 1;
    int Check_Punching = 1;
    double Resistance = 0.0; ///< result: resistance of the group, N
    int Category = 4;        ///< 4 = D, 5 = E
    /// Results: the resistances of one bolt that Resistance is formed from, N; 0 where not checked.
    double F_t_Rd = 0.0, B_p_Rd = 0.0;
};

/// The switched checks that give a resistance: a plate that cannot punch (a bolt in a tapped hole) has no punching
/// resistance to enter the minimum.
enum TENSION_CHECKS : int
{
    TENSION_CHECKS_NEITHER = 0,
    TENSION_CHECKS_TENSION,
    TENSION_CHECKS_PUNCHING,
    TENSION_CHECKS_BOTH,
};

/// What the resistance of a tension connection is formed from: F_t,Rd and B_p,Rd of one bolt (N) and the group's
/// n min(F_t,Rd, B_p,Rd) of the switched checks.
struct TENSION_CONNECTION_TERMS
{
    int Category = CATEGORY_D;
    bool Check_Tension = false, Check_Punching = false;
    TENSION_TERMS Tension;
    PUNCHING_TERMS Punching;
    bool Punching_Formed = false; ///< the plate can punch
    bool Failed = false;          ///< a part below -0.001 N: no resistance
    int Checks = TENSION_CHECKS_NEITHER;
    int Bolt_Count = 1;
    double F_t_Rd = 0.0, B_p_Rd = 0.0; ///< 0 where not formed
    double Resistance = 0.0;
};
/// The terms of the connection in the edition given; it prints nothing.
TENSION_CONNECTION_TERMS Tension_Connection_Terms(const BOLTED_TENSION_CONNECTION& connection, bool later_edition);
/// The texts of the parts, the group's resistance and the verdict line; nothing without a list.
void Write_Tension_Connection_Terms(const TENSION_CONNECTION_TERMS& terms, std::FILE* list, int detail);

/// The version of the text record.
inline constexpr int Bolted_Tension_Connection_Version = 6;

void Init_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection);
void Reset_Tension_Connection_Result(BOLTED_TENSION_CONNECTION* connection);
/// γ_M2 and γ_M7 from the annex when Use_Eurocode_Values is set.
void Refresh_Tension_Connection_Factors(BOLTED_TENSION_CONNECTION* connection);
/// An M20 10.9 bolt through a 20 mm plate of the default steel, factors from the annex.
void Reset_Tension_Connection_to_Defaults(BOLTED_TENSION_CONNECTION* connection);
/// Clears the slip-resistant flag, raises the bolt count to 1, checks fastener and plate; 1 on an error, 0 for
/// null. The third argument is not used.
int Validate_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int unused,
                                       int show_messages);
/// The validation without printing: normalises the record and adds what it refuses to the notes; 1 on an error.
int Find_Tension_Connection_Errors(BOLTED_TENSION_CONNECTION& connection, VALIDATION_NOTES& notes);
/// Resistance = n min(F_t,Rd, B_p,Rd) of the switched checks, with the parts in F_t_Rd and B_p_Rd; 0 when it is at
/// least 0.001 N, else 1.
int Check_Bolted_Tension_Connection(BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int detail);
/// Every field but the results.
void Copy_Bolted_Tension_Connection(const BOLTED_TENSION_CONNECTION* source, BOLTED_TENSION_CONNECTION* target);
int Write_Bolted_Tension_Connection(std::FILE* stream, const BOLTED_TENSION_CONNECTION* connection);
/// Reads versions 0 to 6 without resetting the record first (fields a version lacks keep their values); 0, or 1 on
/// a null argument, a refused version, a missing or damaged field or a bolt count below 1.
int Read_Bolted_Tension_Connection(std::FILE* stream, BOLTED_TENSION_CONNECTION* connection);
/// The input listing.
void Print_Bolted_Tension_Connection(const BOLTED_TENSION_CONNECTION* connection, std::FILE* list, int detail);
