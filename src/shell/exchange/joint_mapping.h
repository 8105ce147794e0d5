#pragma once
// One side of a beam-to-column joint or splice of the family's joint program as the end-plate splice of this
// program: the record's materials, bolts, welds, plate, beam (with its haunch), bolt layout, check switches and load
// cases mapped into an END_PLATE.

#include "connections/joint/joint_record.h"
#include "end_plate/model/end_plate.h"

#include <string>
#include <vector>

/// Why a joint cannot become an end-plate splice.
enum JOINT_IMPORT_REFUSAL : int
{
    JOINT_IMPORTABLE = 0,
    JOINT_NO_END_PLATE = 1, ///< the chosen side is not connected by an end plate
    JOINT_LOAD_VARIANT = 2, ///< the load variant gives no forces that this program can take over
    JOINT_NO_BOLT_ROWS = 3, ///< the side has no bolt rows, or more than the plate can hold
};

/// The side that becomes the splice: side 1 when the joint asks for it, else side 0 (a two-sided joint also gives
/// side 0 and sets two_sided).
int Choose_Joint_Side(const JOINT& joint, bool* two_sided);

/// JOINT_IMPORTABLE, or why the side cannot be imported; the record is not touched.
int Check_Joint_Importable(const JOINT& joint, int side);

/// Maps the side into the record (calculation units), leaving the fields the joint does not describe as they
/// were, except the plate shape and cut-out, which become a plain rectangle. The notes for the user (prestressing,
/// reductions, haunch, inclination) are appended to notes, one message box each. Call Check_Joint_Importable first.
void Map_Joint_to_End_Plate(const JOINT& joint, int side, END_PLATE& record, std::vector<std::string>& notes);

/// The end plate's bolts of the side: a regular arrangement, or, when a row of four holds only a pair or no bolts,
/// the bolts that exist one by one.
void Map_Joint_Bolt_Layout(const JOINT_SIDE& side, END_PLATE& record);
