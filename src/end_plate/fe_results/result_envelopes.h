#pragma once
// Envelopes of the FE results over the load combinations.
//
// Every node, element and bolt result keeps one envelope record of the layout of its per-combination value records.
// The envelope is a whole copy of the value record of the governing combination, so that a table can print the
// governing utilisation together with the values that belong to it. The end-plate check initialises every envelope
// before the first combination and updates it after each one: nodes (or elements) by their plate utilisation U_p,
// bolts by their utilisation U_s.
//
// A utilisation below -0.1 marks a failed or undeterminable check; it counts as worse than any finite utilisation,
// and once it governs a maximum no later combination replaces it. The utilisation of a fresh envelope is 0, so a
// record whose utilisation is 0 or lies between -0.1 and 0 never enters it.
//
// Each operation takes one value record, a maximum record and a minimum record (either may be null) and a mode;
// a step whose record is null, a null value record outside initialisation and an unknown mode do nothing.

#include "end_plate/fe_results/fe_result_access.h"

/// Modes of the node and element envelopes.
enum PLATE_ENVELOPE_MODE : int
{
    Plate_Envelope_Initialise = -1,
    Plate_Envelope_Key_First = 0, ///< modes 0 to 6: extremes of value 0 (u_z) to 6 (b_z)
    Plate_Envelope_Key_Last = 6,
    Plate_Envelope_Utilisation = 7, ///< by U_p
};

/// Modes of the bolt envelope.
enum BOLT_ENVELOPE_MODE : int
{
    Bolt_Envelope_Initialise = -1,
    Bolt_Envelope_Force = 0,       ///< extremes of F_t
    Bolt_Envelope_Utilisation = 1, ///< by U_s
};

/// Start value of the envelope's doubles (exactly 1e20); the utilisation starts at 0.
inline constexpr double FE_Envelope_Start = 1.0e20;
/// A utilisation below this marks a failed check.
inline constexpr double FE_Failed_Utilisation = -0.1;

void Update_Node_Result_Envelope(const FE_NODE_VALUES* value, FE_NODE_VALUES* max, FE_NODE_VALUES* min, int mode);
void Update_Element_Result_Envelope(const FE_ELEMENT_VALUES* value, FE_ELEMENT_VALUES* max, FE_ELEMENT_VALUES* min,
                                    int mode);
void Update_Bolt_Result_Envelope(const BOLT_VALUES* value, BOLT_VALUES* max, BOLT_VALUES* min, int mode);
