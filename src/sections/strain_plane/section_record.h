#pragma once
// Text record of a polygon section model: the section header, then all nodes, edges, stress-strain
// lines and groups, whitespace-separated, with references between elements by internal number.
// Names of stress-strain lines stand between the bytes 0xAE and 0xAF (code page 850 « »).
//
// The reader bounds every count and name it reads; a truncated or damaged record gives null.

#include "sections/strain_plane/section.h"

#include <cstdio>

/// Largest element count, item count and law value count the reader accepts.
constexpr int Max_Record_Elements = 1000000;
constexpr int Max_Record_Law_Values = 100;
/// Longest name of a stress-strain line in a record.
constexpr int Max_Record_Name_Length = 99;

int Write_XMASQUE_Section(std::FILE* stream, const XMASQUE_SECTION* section);
int Write_XMASQUE_Header(std::FILE* stream, const XMASQUE_HEADER* element);
int Write_XMASQUE_Node(std::FILE* stream, const XMASQUE_NODE* node);
int Write_XMASQUE_Edge(std::FILE* stream, const XMASQUE_EDGE* edge);
int Write_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE* line);
int Write_XMASQUE_Group(std::FILE* stream, const XMASQUE_GROUP* group);

XMASQUE_SECTION* Read_XMASQUE_Section(std::FILE* stream);
/// Reads the header of an element of the given kind number into out.
int Read_XMASQUE_Header(std::FILE* stream, int kind, XMASQUE_HEADER* out);
XMASQUE_NODE* Read_XMASQUE_Node(std::FILE* stream, XMASQUE_SECTION* section);
XMASQUE_EDGE* Read_XMASQUE_Edge(std::FILE* stream, XMASQUE_SECTION* section);
XMASQUE_STRESS_STRAIN_LINE* Read_XMASQUE_Stress_Strain_Line(std::FILE* stream, XMASQUE_SECTION* section);
XMASQUE_GROUP* Read_XMASQUE_Group(std::FILE* stream, XMASQUE_SECTION* section);
