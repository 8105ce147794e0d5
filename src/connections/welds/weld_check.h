#pragma once
// Validation of a weld against the two plates it joins (EN 1993-1-8 4.1, 4.3, 4.5, 4.7 and the additional rules of
// the German annex): the opening angle, the smallest plate thickness, the throat limits of fillet welds, the throat
// of partial-penetration butt welds, the hole lengths of slot and plug welds, the filler-metal strength, and the
// effective length l_eff with its limits (4.5.1).

#include "connections/welds/weld.h"

#include <cstdio>

/// Validates and completes the weld. t1, t2 are the plate thicknesses in mm (0.01 or less: not given); sides 0
/// welded from both sides, 1 from one side, 2 from one side with plate 2 measured through the angle; hollow: the
/// weld joins a hollow-section wall (forces sides 1). Lines go to list (each after label), errors also into message
/// boxes with show_messages; list_all lists the satisfied rules too. 1 when a plate is too thin, a partial-penetration
/// butt weld too thick or a slot too short; throat minima and maximum only report (a violated minimum in the list
/// sets EC3_Condition_Pending). 0 for a null weld. Find_Weld_Errors with the run's inputs, then Write_Weld_Findings.
int Check_Weld(WELD* weld, double t1, double t2, int sides, int hollow, std::FILE* list, int show_messages,
               const char* label, int list_all);

/// Which minimum of the German annex a fillet weld's throat must keep.
enum GERMAN_THROAT_RULE : int
{
    GERMAN_THROAT_NONE = 0,        ///< the annex sets no rule, or both plates are thinner than 3 mm
    GERMAN_THROAT_THICK_PLATE = 1, ///< t_max ≥ 30 mm: a ≥ 5 mm
    GERMAN_THROAT_ROOT_RULE = 2,   ///< 3 mm ≤ t_max < 30 mm: a ≥ √t_max − 0.5 mm
};

/// The throat limits of a fillet weld (EN 1993-1-8 4.5.2(2): a ≥ 3 mm; DIN EN 1993-1-8/NA: the minimum by the
/// thicker plate and a_max = 0.7 t_min), found whether or not a list shows them. An unmet minimum is a condition of
/// EN 1993-1-8 that a pass must name; the throat maximum is welding practice only.
struct FILLET_THROAT_MINIMA
{
    int German = GERMAN_THROAT_NONE;
    double German_Min = 0.0; ///< mm
    bool German_Unmet = false;
    double German_Max_Plate = 0.0; ///< mm, the t_min of a_max = 0.7 t_min; 0 where the rule does not apply
    bool Basic_Checked = false;    ///< the 3 mm minimum applies (not below a missed 5 mm, not on thin tube walls)
    bool Basic_Unmet = false;
    bool Unmet() const { return German_Unmet || Basic_Unmet; }
};

/// What a weld is validated against: the plates it joins and the rules in force.
struct WELD_CHECK_INPUTS
{
    double t1 = 0.0, t2 = 0.0; ///< mm; 0.01 or less: not given
    int sides = SIDES_BOTH;    ///< as in Check_Weld
    int hollow = 0;            ///< the weld joins a hollow-section wall
    int edition = 0;           ///< EN 1993 edition: 0 the first generation, 1 the later one
    bool german_rules = false; ///< the annex in force applies the German rules (DIN EN 1993-1-8/NA)
};
/// The inputs with the edition and the annex of the run.
WELD_CHECK_INPUTS Weld_Check_Inputs(double t1, double t2, int sides, int hollow);

/// The limits of a fillet weld of throat a (mm) between the plates of the inputs. Nothing applies below a throat of
/// 0.1 mm. The form with thicknesses and hollow takes the edition and annex of the run.
FILLET_THROAT_MINIMA Fillet_Throat_Minima(double a, const WELD_CHECK_INPUTS& inputs);
FILLET_THROAT_MINIMA Fillet_Throat_Minima(double a, double t1, double t2, int hollow);

/// One plate against the smallest thickness that may be welded (EN 1993-1-8 4.1(1): 4 mm, tube walls 2.5 mm; the
/// later edition 3 mm and 1.5 mm).
struct WELD_PLATE_FINDING
{
    double T = 0.0, T_min = 0.0; ///< mm
    bool Given = false;
    bool Thin = false;
};

/// The throat of a partial-penetration butt weld against (t − Δt)/2 from both sides, t − Δt from one (EN 1993-1-8
/// 4.7.2: Δt = 3 mm up to t = 15 mm from both sides, else 0.2 t), t the governing plate.
struct PARTIAL_BUTT_FINDING
{
    bool Applies = false;   ///< a partial-penetration butt weld
    bool No_Throat = false; ///< below 0.1 mm: nothing to check
    bool Checked = false;   ///< a plate thick enough to be welded takes part
    int Sides = SIDES_BOTH;
    double a = 0.0, Limit = 0.0, T = 0.0, Delta_T = 0.0; ///< mm
    bool Too_Thick = false;
};

/// The hole of a slot or plug weld.
enum WELD_HOLE_FINDING : int
{
    HOLE_NOT_CHECKED = 0,
    HOLE_SLOT_TOO_SHORT = 1,   ///< l ≤ d: an error
    HOLE_LONG_ENOUGH = 2,      ///< a slot longer than its diameter
    HOLE_PLUG_MADE_ROUND = 3,  ///< l < d became l = d
    HOLE_PLUG_LONG_ENOUGH = 4, ///< l ≥ d
};

/// What the validation of a weld found, rule by rule.
struct WELD_FINDINGS
{
    bool Checked = false; ///< false for a full-penetration butt weld, to which no rule applies
    bool Hollow = false;
    WELD_PLATE_FINDING Plates[2];
    bool Fillet_Throat = false; ///< a fillet weld of at least 0.1 mm throat: Throat holds its limits
    double a = 0.0;             ///< mm
    FILLET_THROAT_MINIMA Throat;
    PARTIAL_BUTT_FINDING Butt;
    WELD_HOLE_FINDING Hole = HOLE_NOT_CHECKED;
    double Hole_Length = 0.0; ///< mm, as given
    /// A plate too thin, a partial-penetration butt weld too thick or a slot too short. Throat limits never fail.
    bool Failed() const;
};
/// Completes the weld (opening angle, filler-metal strength, a plug hole at least round) and finds what its rules
/// say; prints nothing.
WELD_FINDINGS Find_Weld_Errors(WELD& weld, const WELD_CHECK_INPUTS& inputs);
/// The lines of the findings as Check_Weld lists them, each after label, and with show_messages the message boxes of
/// the errors and unmet minima. A violated minimum in the list sets EC3_Condition_Pending.
void Write_Weld_Findings(const WELD_FINDINGS& findings, std::FILE* list, int show_messages, const char* label,
                         int list_all);

/// A fillet weld whose throat minimum is unmet: what the note on the condition names. A throat of 0: none.
struct UNMET_THROAT
{
    double a = 0.0;  ///< mm
    double t1 = 0.0; ///< mm, the plates as in Fillet_Throat_Minima
    double t2 = 0.0;
    int hollow = 0;
};

/// The lines of the unmet throat minima of the weld, each after label, as Check_Weld lists them (a violated minimum
/// sets EC3_Condition_Pending); nothing for a weld without one.
void Write_Unmet_Throat_Minima(std::FILE* list, const UNMET_THROAT& weld, const char* label);

/// Which length a weld takes as its effective length (EN 1993-1-8 4.5.1).
enum EFFECTIVE_LENGTH_RULE : int
{
    LENGTH_NOT_GIVEN = 0,    ///< a fillet or butt weld without a length: 0
    LENGTH_OF_SLOT = 1,      ///< 2 (l − d)
    LENGTH_OF_PLUG_HOLE = 2, ///< l
    LENGTH_FULL = 3,         ///< l_w of butt welds and of fillet welds with returned ends
    LENGTH_LESS_ENDS = 4,    ///< l_w − 2a
};
struct EFFECTIVE_WELD_LENGTH
{
    EFFECTIVE_LENGTH_RULE Rule = LENGTH_NOT_GIVEN;
    double L_eff = 0.0; ///< mm
};
EFFECTIVE_WELD_LENGTH Effective_Weld_Length(const WELD& weld);
/// The formula line of the effective length; nothing for a weld without a length.
void Write_Effective_Weld_Length(const EFFECTIVE_WELD_LENGTH& length, std::FILE* list);
/// l_eff in mm: 2 (l − d) of a slot, l of a plug hole, l_w of butt welds and full-length fillet welds, else
/// l_w − 2a; with its formula line when list is given.
double Calc_Effective_Weld_Length(const WELD* weld, std::FILE* list);

/// EN 1993-1-8 4.5.1(2): a fillet weld shorter than 30 mm or than 6 a carries no load.
inline constexpr double Least_Weld_Length = 30.0; ///< mm
inline constexpr double Least_Length_Throats = 6.0;

/// The effective length of a fillet or partial-penetration butt weld against 30 mm and 6 a.
struct WELD_LENGTH_FINDING
{
    bool Applies = false;            ///< a fillet or partial-penetration butt weld with a length
    double L_eff = 0.0, Six_a = 0.0; ///< mm
    bool Too_Short = false, Below_6a = false;
    bool Ineffective() const { return Too_Short || Below_6a; }
};
WELD_LENGTH_FINDING Effective_Length_Finding(int kind, int full_penetration, double a, double l_eff);
/// The 30 mm and 6 a lines, each when it is unmet or with list_all, after label.
void Write_Effective_Length_Finding(const WELD_LENGTH_FINDING& finding, std::FILE* list, const char* label,
                                    int list_all);
/// 1 when a fillet or partial-penetration butt weld is statically ineffective: l_eff below 30 mm or below 6 a.
int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff, std::FILE* list,
                                const char* label, int list_all);
