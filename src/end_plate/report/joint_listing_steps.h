#pragma once
// The parts of the joint listing (joint_listing.h) after the connection.

#include <cstdio>

struct END_PLATE;

/// "Schrauben:": the arrangement, and the bolt table or the coordinates.
void Write_Bolt_Listing(const END_PLATE& joint, std::FILE* list, int extra_info);
/// "Nachweis im Brandfall": the member temperature and the joint temperature (fire situation only).
void Write_Fire_Listing(const END_PLATE& joint, std::FILE* list, int detail, int extra_info);
/// "Berechnung": the methods, the bolt properties of the FE model and the FE parameters.
void Write_Calculation_Listing(const END_PLATE& joint, std::FILE* list);
