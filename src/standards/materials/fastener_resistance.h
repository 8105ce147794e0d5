#pragma once
// Three services over a checked FASTENER: the design tension resistance of one fastener (EN 1993-1-8 Table 3.4), the
// elongation length L_b of a bolt (EN 1993-1-8 6.3.2, bolt stiffness k_10) and the check of edge distances
// and pitches against EN 1993-1-8 Table 3.3. With a list they write their formula texts.

#include "standards/materials/fastener.h"

#include <cstdio>

/// Detail levels of the texts: below 1 only the value, 1 the formula, 2 also the inputs.
inline constexpr int FASTENER_TEXT_VALUE = 0;
inline constexpr int FASTENER_TEXT_FORMULA = 1;
inline constexpr int FASTENER_TEXT_INPUTS = 2;

/// What the tension resistance of one bolt or rivet is formed from (mm², N/mm², N).
struct BOLT_TENSION_INPUTS
{
    bool Rivet = false;
    bool Countersunk = false;
    bool Fracture = false;      ///< the fracture of the bolt material alone, k2 = 1.0
    bool Later_Edition = false; ///< countersunk bolts keep k2 = 0.9 (EN 1993-1-8:2005: 0.63)
    double F_ub = 0.0, A_s = 0.0;
    double F_ur = 0.0, D0 = 0.0; ///< of a rivet and its hole
    double Gamma_M2 = 0.0, Gamma_M7 = 0.0;
    bool Slip_Resistant_Preload = false; ///< a preloaded bolt of a slip-resistant connection
    double Given_Preload = 0.0;          ///< F_p,C of the fastener, 0 when not given
};
BOLT_TENSION_INPUTS Bolt_Tension_Inputs(const FASTENER& fastener, int fracture, double gamma_M2, double gamma_M7,
                                        bool later_edition);

/// F_t,Rd = k2 f_ub A_s / γ_M2 (EN 1993-1-8 Table 3.4), a rivet 0.6 f_ur A0 / γ_M2 (countersunk 70 % of it), at most
/// the preload F_p,C / γ_M7 of a bolt of a slip-resistant connection.
struct BOLT_TENSION_TERMS
{
    BOLT_TENSION_INPUTS Inputs;
    bool No_Partial_Factor = false; ///< γ_M2 below 0.001: no resistance
    double A0 = 0.0;                ///< mm², rivet hole
    double K2 = 0.0;
    double F = 0.0;       ///< N, the resistance of the material
    double Preload = 0.0; ///< N, F_p,C / γ_M7 where it limits, else 0
    bool Preload_Governs = false;
    bool Characteristic = false; ///< γ_M2 = 1: F_t,Rk
    double F_t_Rd = 0.0;         ///< N
};
/// The terms of F_t,Rd; it prints nothing.
BOLT_TENSION_TERMS Bolt_Tension_Terms(const BOLT_TENSION_INPUTS& inputs);
/// The text of the terms without prefix or line end: below level 1 the value, then the formula, from level 2 its
/// inputs.
void Write_Bolt_Tension_Terms(const BOLT_TENSION_TERMS& terms, std::FILE* list, int detail);

/// F_t,Rd in N: k2 f_ub A_s / γ_M2 (k2 = 0.9, 0.63 for countersunk bolts in edition 0, 1.0 with the fracture flag),
/// rivets 0.6 f_ur A0 / γ_M2; a preloaded bolt of a slip-resistant connection at most its preload F_p,C / γ_M7.
/// 0 when γ_M2 < 0.001. The text has neither prefix nor line end.
double Calc_Bolt_Tension_Resistance(const FASTENER& fastener, int fracture, double gamma_M2, double gamma_M7,
                                    std::FILE* list, int detail);
/// How the elongation length of a fastener is made up.
enum BOLT_ELONGATION_KIND : int
{
    ELONGATION_BOLT = 0,    ///< t_ges + washers + (t_k + t_m)/2
    ELONGATION_COUNTERSUNK, ///< t_ges, and washer and half the head or nut where they stand out of the plate
    ELONGATION_ANCHOR,      ///< 8 d in the concrete + t_ges + t_p + t_k/2
};

/// The elongation length L_b of a bolt (EN 1993-1-8 6.3.2, the stiffness k_10 = 1.6 A_s/L_b): the clamped thickness
/// t_ges, the washers and half of head and nut (mm).
struct BOLT_ELONGATION_TERMS
{
    int Kind = ELONGATION_BOLT;
    double T_ges = 0.0;
    double T_p = 0.0; ///< washer, of the table for a standard size
    bool Two_Washers = false;
    bool Head_Free = false, Nut_Free = false; ///< countersunk: no countersink at the head, at the nut
    double L_b = 0.0;
};
/// The terms of L_b for the clamped thickness t_ges (mm); it prints nothing.
BOLT_ELONGATION_TERMS Bolt_Elongation_Terms(const FASTENER& fastener, double t_ges);
/// Level 1 writes the formula alone, level 2 and above a heading, the formula and a line end; nothing below 1.
void Write_Bolt_Elongation_Terms(const BOLT_ELONGATION_TERMS& terms, std::FILE* list, int detail);
/// L_b in mm for the clamped thickness t_ges (mm) with the text of Write_Bolt_Elongation_Terms.
double Calc_Bolt_Elongation_Length(const FASTENER& fastener, double t_ges, std::FILE* list, int detail);

/// Results of the spacing check.
inline constexpr int SPACING_MINIMUM_MISSED = 1;
inline constexpr int SPACING_MAXIMUM_EXCEEDED = 2;
/// Directions of the spacing check.
inline constexpr int SPACING_ACROSS = 0; ///< e2, p2
inline constexpr int SPACING_ALONG = 1;  ///< e1, p1

/// One distance of the spacing check against EN 1993-1-8 Table 3.3: its minimum, a factor of d0, and where checked its
/// maximum (mm).
struct SPACING_LIMIT_TERMS
{
    bool Given = false; ///< the distance is above 0.01 mm; one that is not given is not checked
    double Value = 0.0;
    double Factor = 0.0; ///< of d0: e 1.2 (1.5 at a slot), p1 2.2, p2 2.4
    double Minimum = 0.0;
    bool Missed = false;
    bool Has_Maximum = false;
    double Maximum = 0.0;
    const char* Maximum_Text = ""; ///< the list's formula of the maximum, with the index, value and times sign
    bool Exceeded = false;
};
/// The edge distance e and the pitch p of one direction, checked before anything is printed.
struct FASTENER_SPACING_TERMS
{
    int Direction = SPACING_ACROSS;
    double D0 = 0.0; ///< mm
    SPACING_LIMIT_TERMS Edge, Pitch;
    int Result = 0; ///< SPACING_MINIMUM_MISSED, SPACING_MAXIMUM_EXCEEDED
};
/// The terms of the spacing check of e and p (mm; 0 means not given) for the plate thickness t (mm); the maxima only
/// with max_check. It prints nothing.
FASTENER_SPACING_TERMS Fastener_Spacing_Terms(const FASTENER& fastener, double t, double e, double p, int direction,
                                              int weathering, bool max_check);
/// The lines of the terms: a distance's line when its minimum is missed or print_all is set. label as for
/// Check_Fastener_Spacing.
void Write_Fastener_Spacing_Terms(const FASTENER_SPACING_TERMS& terms, const char* label, std::FILE* list,
                                  bool print_all);

/// Checks the edge distance e and the pitch p (mm; 0 means not given) for the plate thickness t (mm). The lines are
/// written when a limit is missed or print_all is set; label null writes "Randabstand:" and "Lochabstand:", an
/// empty label only the prefix. Bit SPACING_MINIMUM_MISSED plus SPACING_MAXIMUM_EXCEEDED (only with max_check).
int Check_Fastener_Spacing(const FASTENER& fastener, double t, double e, double p, int direction, int weathering,
                           const char* label, std::FILE* list, int show_messages, int print_all, int max_check);

/// The maxima of EN 1993-1-8 Table 3.3 for the thinner outer part t (mm): the edge distance e1, e2 <= 4t + 40 mm and
/// the pitch p1, p2 <= min(14t, 200 mm); weathering steel (EN 10025-5) e <= max(8t, 125 mm), p <= min(14t, 175 mm).
/// Rule is the list's formula, with one %s for the times sign ("4%st + 40 mm").
struct SPACING_MAXIMUM
{
    double Value = 0.0; ///< mm
    const char* Rule = "";
};
SPACING_MAXIMUM Get_Edge_Distance_Maximum(double t, int weathering);
SPACING_MAXIMUM Get_Bolt_Pitch_Maximum(double t, int weathering);

/// The least pitch to a neighbouring bolt in mm: with full_rules the minimum of EN 1993-1-8 Table 3.3 (p1 = 2.2 d0
/// along the force, p2 = 2.4 d0 across it), without them d0, below which the two holes overlap.
double Get_Least_Bolt_Pitch(const FASTENER& fastener, int direction, int full_rules);
/// 1 when a neighbouring bolt at the distance p (mm; 0 for a bolt on the same spot) stands closer than
/// Get_Least_Bolt_Pitch. Unlike Check_Fastener_Spacing, a pitch of 0 here is a neighbour, not a missing value.
int Is_Bolt_Pitch_Too_Small(const FASTENER& fastener, double p, int direction, int full_rules);
/// Writes the pair line "Schraube i und j: p = ... < 2.4·d0 = ..." (numbers from 1) of two bolts closer than
/// Get_Least_Bolt_Pitch, with the red alarm mark.
void Write_Bolt_Pair_Too_Close(std::FILE* list, const FASTENER& fastener, int first, int second, double p,
                               int direction, int full_rules);
