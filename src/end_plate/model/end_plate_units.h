#pragma once
// The end-plate record in sheet units: the pages show the bolt template's spring stiffness in kN/cm and its preload
// in kN. The two conversions are called only in pairs; every other operation of the end-plate code expects
// calculation units, and converting twice in one direction scales twice.
//
// The template fastener itself and the geometry part of the record (counts, tolerance, contact share, the 200
// bolts, fire copy, FE output boxes) have sheet forms of their own, kept by the page fragments that edit them.

struct END_PLATE;

/// Template spring stiffness N/mm to kN/cm (× 0.01) and preload N to kN (× 0.001).
void Convert_End_Plate_to_Sheet_Units(END_PLATE* record);
/// The inverse: × 100 and × 1000.
void Convert_End_Plate_from_Sheet_Units(END_PLATE* record);
