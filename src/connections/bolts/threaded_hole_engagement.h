#pragma once
// The screw-in depth of a bolt in a threaded hole of a plate: whether bolt size, bolt class and plate steel are
// admissible, and whether the engaged length reaches the minimum (earlier edition: a formula in f_u and f_ub;
// later edition: the ratio L_t/d by steel class and bolt class).

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// 1 when the depth (the fastener's Thread_Length) is too small or size, class or steel is not admissible, else 0.
/// Pins return 0 without text. Without a list only the result is computed.
int Check_Threaded_Hole_Engagement(const STEEL_PLATE& plate, const BOLTED_LAP_JOINT& joint, std::FILE* list,
                                   int detail);

/// The minimum screw-in depth (mm); negative when size, class or steel is not admissible (then the reasons are
/// written to list when given).
double Calc_Min_Screw_In_Depth(const STEEL_PLATE& plate, const FASTENER& fastener, double* ratio, std::FILE* list);
