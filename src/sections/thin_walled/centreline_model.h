#pragma once
// The centreline model of the analysis: every line a straight strip of its mean thickness between its nodes,
// section values in closed thin-walled formulas, and first moments, unit shear flows and warping sampled at 11
// stations per line (0, 0.1, ..., 1.0 of its length from the start node). Runs after the common checks of the
// analysis when the section asks for neither the outline model nor the extended mode.

/// A VIRE_STATUS: 0, or VIRE_Not_Connected (also kept as the build state).
int Analyse_VIRE_Centreline_Model();
