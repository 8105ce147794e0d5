#pragma once
// A readable listing of a polygon section model for diagnosis: every element with its header, values
// and references (by id) and its use count. It cannot be read back.

#include "sections/strain_plane/section.h"

#include <cstdio>

void Dump_XMASQUE_Section(std::FILE* stream, const XMASQUE_SECTION* section);
void Dump_XMASQUE_Header(std::FILE* stream, const XMASQUE_HEADER* element);
void Dump_XMASQUE_Node(std::FILE* stream, const XMASQUE_NODE* node);
void Dump_XMASQUE_Edge(std::FILE* stream, const XMASQUE_EDGE* edge);
void Dump_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE* line);
/// As Dump_XMASQUE_Stress_Strain_Line; both arguments must be given.
void Print_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE& line);
void Dump_XMASQUE_Group(std::FILE* stream, const XMASQUE_GROUP* group);
void Dump_XMASQUE_Group_Items(std::FILE* stream, const XMASQUE_GROUP* group, int type);
