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
/// sets EC3_Condition_Pending). 0 for a null weld.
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

/// The limits of a fillet weld of throat a (mm) between plates t1, t2 (mm; 0.01 or less: not given); hollow as in
/// Check_Weld. Nothing applies below a throat of 0.1 mm.
FILLET_THROAT_MINIMA Fillet_Throat_Minima(double a, double t1, double t2, int hollow);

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

/// l_eff in mm: 2 (l − d) of a slot, l of a plug hole, l_w of butt welds and full-length fillet welds, else
/// l_w − 2a; with its formula line when list is given.
double Calc_Effective_Weld_Length(const WELD* weld, std::FILE* list);

/// 1 when a fillet or partial-penetration butt weld is statically ineffective: l_eff below 30 mm or below 6 a.
int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff, std::FILE* list,
                                const char* label, int list_all);
