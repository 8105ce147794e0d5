#pragma once
// The geometry check of a welded connection before it is calculated: refuses editor sections that cannot be
// weld-tested, checks plate and profile, completes the filler-metal strength, refreshes the weld slots, drops the
// welds a profile type cannot carry and sets or limits the butt-weld throats by the connected plate elements.

#include "connections/welds/weld_connection.h"
#include "report/text/validation_notes.h"
#include "sections/profiles/profile_check.h"

#include <cstdio>

/// What became of the throat of a weld slot.
enum CONNECTION_THROAT_RULE : int
{
    CONNECTION_THROAT_KEPT = 0,    ///< not a butt weld, or an editor section: the throat as entered
    CONNECTION_THROAT_LIMITED = 1, ///< partial penetration: a = min(a, Limit) (EN 1993-1-8 4.7.2)
    CONNECTION_THROAT_SET = 2,     ///< full penetration: a = Limit, half the plate element (EN 1993-1-8 4.7.1)
};
struct CONNECTION_THROAT_FINDING
{
    CONNECTION_THROAT_RULE Rule = CONNECTION_THROAT_KEPT;
    double Limit = 0.0;  ///< mm, the limit or the value set
    double Given = 0.0;  ///< mm, as entered
    double Throat = 0.0; ///< mm, as the connection keeps it (never negative)
};

/// What the geometry check found: the refusal, the plate's and the profile's checks and the throat of each slot.
struct WELD_CONNECTION_GEOMETRY_FINDINGS
{
    bool Refused = false;         ///< an editor section whose welds cannot be checked: nothing else was done
    VALIDATION_NOTES Plate_Notes; ///< the lines of the plate's check
    bool Plate_Error = false;     ///< reported only: the check goes on
    bool Profile_Checked = false;
    PROFILE_CHECK_FINDINGS Profile; ///< the profile's check, whose lines the writer gives; an error is reported only
    bool Filler_from_Class = false; ///< f_u,FM taken from the filler class
    bool Slots_Refreshed = false;   ///< a standard shape: its slots follow the profile
    CONNECTION_THROAT_FINDING Throats[Weld_Slot_Count];
};

/// Completes the geometry as Check_Weld_Connection_Geometry does and finds what its rules say; prints nothing.
WELD_CONNECTION_GEOMETRY_FINDINGS Find_Weld_Connection_Geometry(WELD_CONNECTION_GEOMETRY& geometry);
/// The refusal or the lines of the plate's and the profile's checks into the list, and with show_box as message
/// boxes.
void Write_Weld_Connection_Geometry_Findings(const WELD_CONNECTION_GEOMETRY_FINDINGS& findings, std::FILE* list,
                                             int show_box);

/// 0 when the connection can be calculated, 1 when the section is refused (nothing else changed then). With a list
/// the messages go into it; with show_box they also appear as message boxes. The findings with their lines written.
int Check_Weld_Connection_Geometry(WELD_CONNECTION_GEOMETRY* geometry, std::FILE* list, int show_box);

/// The thickness that limits a partially penetrated butt weld on a plate element of thickness t, mm: t − 3 mm up
/// to 15 mm, 0.8 t above; t itself when the thickness check is skipped.
double Reduced_Butt_Weld_Thickness(double t, int skip_thickness_check);
