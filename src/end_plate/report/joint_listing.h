#pragma once
// The echo of the joint's inputs in the output list ("Eingabeprotokoll"): the connection with plate, beam, cut-out,
// welds, profile position and bolts, the fire data, and the block "Berechnung" with the chosen methods, the bolt
// properties and the FE parameters. Each writes nothing without a list.

#include <cstdio>

struct END_PLATE;
struct OUTLINE_POLYGON;

/// Bits of the mask of Write_Bolt_Data_Table.
enum BOLT_TABLE_MASK : int
{
    BOLT_TABLE_NO_HOLES = 0x1,       ///< without the hole columns
    BOLT_TABLE_NO_COUNTERSINK = 0x2, ///< without the countersink and the hole columns
    BOLT_TABLE_NO_WRENCH = 0x10,     ///< without the wrench-size column
    BOLT_TABLE_ELONGATION = 0x40,    ///< the elongation beside user strengths
    BOLT_TABLE_OUTPUT_LIST = 0x45,   ///< what the output list of the joint shows
};

/// The whole input echo of the joint; detail is the list's detail level, extra_info the print option.
void Write_Joint_Listing(const END_PLATE& joint, std::FILE* list, int detail, int extra_info);

/// The corner table of a polygonal plate ("p") or cut-out ("of"); nothing without points.
void Write_Point_Table(const OUTLINE_POLYGON& polygon, const char* subscript, std::FILE* list);

/// The fastener data of every bolt of a free arrangement (BOLT_TABLE_MASK).
void Write_Bolt_Data_Table(const END_PLATE& joint, std::FILE* list, int mask);
