#pragma once
// The weld slots of each profile type as placement rules for the weld lines (faces, full lengths, t2, shear areas,
// the all-round rules). Internal to the weld line check.

#include "connections/weld_lines/weld_line_section.h"

#include <vector>

enum SLOT_ANCHOR : int
{
    ANCHOR_CENTRED = 0,       ///< the line is centred on (Y, Z)
    ANCHOR_FROM_POINT = 1,    ///< starts at (Y, Z) and runs by sense along its direction
    ANCHOR_FROM_LINE_END = 2, ///< starts at an end of the reference line (fallback (Y, Z)) and runs by sense
};

struct SLOT_RULE
{
    int slot = 0;
    int value_slot = 0;  ///< whose throat and length values the slot reads
    int throat_slot = 0; ///< whose throat it takes with all_round
    int direction = LINE_ALONG_Y;
    double full_length = 0.0;
    double t2 = 0.0;
    int area = AREA_NONE;
    bool main = false;
    bool tip = false;
    bool across_is_z = true;
    bool half_line = false;
    bool halve_given_length = false;
    bool fixed_length = false; ///< the stem tip of a tee: always its full length
    bool excluded = false;     ///< a short side of a flat bar left out by no_end_welds
    bool hollow = false;       ///< a hollow-section wall for the constructive checks
    bool checked_all_round = false;
    bool own_length_all_round = false;
    bool length_rules_all_round = false; ///< keeps the 2a reduction and the length check with all_round
    int anchor = ANCHOR_CENTRED;
    double Y = 0.0, Z = 0.0, sense = 1.0;
    int ref_slot = 0;
    bool ref_max_end = false; ///< the end with the larger coordinate of the reference line
};

/// The slots of the profile type in the order they are handled; empty for the round types and types without welds.
std::vector<SLOT_RULE> Get_Slot_Rules(const WELD_LINE_CHECK& record);
/// Lines whose presence makes the welds a closed ring round the section.
int Get_Main_Line_Count(int type);
/// The slot's line lies in the mid-plane of its plate (I types: a fully penetrated butt weld in line mode or
/// butt_slot).
bool Is_Mid_Plane_Slot(const WELD_LINE_CHECK& record, int slot);
