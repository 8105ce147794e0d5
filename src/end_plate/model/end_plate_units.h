#pragma once
// The end-plate record in sheet units: the pages show the bolt template's spring stiffness in kN/cm and its preload
// in kN, and the fastener in the units of its own sheet fragment. The two conversions are called only in pairs;
// every other operation of the end-plate code expects calculation units.

struct END_PLATE;

/// Calculation units to sheet units: the template fastener, the geometry part, the template stiffness (N/mm to
/// kN/cm) and preload (N to kN).
void Convert_End_Plate_to_Sheet_Units(END_PLATE* record);
/// The inverse, in the same order.
void Convert_End_Plate_from_Sheet_Units(END_PLATE* record);
