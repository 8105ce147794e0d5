#pragma once
// The connection part of the joint listing: bolts, the connection of a side by its kind, welds and method notes.

#include "connections/joint/joint_record.h"

#include <cstdio>

namespace joint_detail {

void List_Side_Bolts(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail);
void List_Side_Connection(const JOINT_GEOMETRY& g, int side, std::FILE* out, int detail);
void List_Side_Welds(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out, int detail);
void List_Method_Notes(const JOINT_GEOMETRY& g, const JOINT_SIDE& s, std::FILE* out);

} // namespace joint_detail
