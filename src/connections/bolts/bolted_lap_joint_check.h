#pragma once
// The design check of one bolted lap joint to EN 1993-1-8: a bolt, rivet, injection bolt or anchor bolt joining two
// plates (an anchor bolt a steel plate to a concrete member), or a pin joining two eye bars. Validates the input,
// runs the proofs of the fastener kind and of the shear (A, B, C) and tension (D, E) categories, and with design
// forces forms each utilisation, keeps the largest in Results.U_max and writes the verdict.

#include "connections/bolts/bolted_lap_joint.h"

#include <cstdio>

/// LAP_FAILED of Result_Flags (lap_joint_proof.h): 1 after an input error, a failed or refused resistance, a missed
/// M12 rule, an overloaded angle or a too short screw-in depth, else 0. A utilisation above 1 shows in U_max and in
/// the verdict, not in the return value. The caller sets the input, Factors, the forces, Has_Loads and
/// Write_Summary first; the check normalises the record and fills its result block.
int Check_Bolted_Lap_Joint(BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);

/// The input listing of the joint: fastener, connected parts and the proofs with their forces and geometry.
void Print_Bolted_Lap_Joint(const BOLTED_LAP_JOINT* joint, std::FILE* list, int detail);
