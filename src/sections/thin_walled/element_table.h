#pragma once
// The element table of the calculated section for the plastic method of partial internal forces: one item per
// line (arcs of larger opening with sub-items along them), with header sums of the forces of the four unit
// load cases and their moments about the shear centre. The shares of the two unit shear forces are corrected
// so that they add up exactly to a unit V_y and a unit V_z. The table belongs to the caller.

#include "sections/thin_walled/element_items.h"

/// Builds the table through the holder: reused when its capacity suffices, else replaced. The holder always
/// receives the table in use (null when an allocation failed). 1 built, 0 failed.
int Build_VIRE_Element_Table(VIRE_ELEMENT_TABLE** holder, int minimum_capacity);
/// Sorts the items by line id; returns the count (0 for a null table).
int Sort_VIRE_Element_Table(VIRE_ELEMENT_TABLE* table);
/// Frees the sub-items of every item place up to the capacity, then the table. Null is ignored.
void Free_VIRE_Element_Table(VIRE_ELEMENT_TABLE* table);
/// Frees the item's sub-items and clears the pointer.
void Free_VIRE_Element_Item_Buffer(VIRE_ELEMENT_ITEM* item);
