#pragma once
// The geometry check of a welded connection before it is calculated: refuses editor sections that cannot be
// weld-tested, checks plate and profile, completes the filler-metal strength, refreshes the weld slots, drops the
// welds a profile type cannot carry and sets or limits the butt-weld throats by the connected plate elements.

#include "connections/welds/weld_connection.h"

#include <cstdio>

/// 0 when the connection can be calculated, 1 when the section is refused (nothing else changed then). With a list
/// the messages go into it; with show_box they also appear as message boxes.
int Check_Weld_Connection_Geometry(WELD_CONNECTION_GEOMETRY* geometry, std::FILE* list, int show_box);

/// The thickness that limits a partially penetrated butt weld on a plate element of thickness t, mm: t − 3 mm up
/// to 15 mm, 0.8 t above; t itself when the thickness check is skipped.
double Reduced_Butt_Weld_Thickness(double t, int skip_thickness_check);
