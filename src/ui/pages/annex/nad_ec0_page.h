#pragma once
// The EN 1990 parameter page of a national annex: the partial factors for actions and the
// combination factors of the NAD_EC0 block as number fields laid over pictures of their
// tables ("NAD\NAD-Kbws.bmp" for buildings, "NAD\NAD_bridge_*.bmp" for bridges), one table
// row every 22 pixels. A section is shown when the running program uses it (rule 0 of
// Eurocode 0 for buildings, rule 1 for bridges) and folds by a click on its bar.
//
// The fields point into the block given, which must outlive the page; they can be changed
// only when `editable` is nonzero. After Edit_View_Area reports a fold, build the page
// again.

struct NAD_EC0;

/// Fills the area with the page and refreshes it.
void Build_NAD_EC0_Sheet(int area, NAD_EC0* block, int editable);

/// The open flags of the two sections, 1 while open; they live for the run.
extern int NAD_EC0_Buildings_Open;
extern int NAD_EC0_Bridges_Open;
