#pragma once
// Editor sections in the output list: for every section a calculation used, a block with a heading naming the
// section and its origin, a picture, and the point and line tables (line form) or the section values (outline
// form); thick-walled sections by their values alone. Coordinates of an editor section are cm; "mm" formats print
// ten times the value.

#include "sections/profiles/editor_sections.h"

#include <cstdio>

/// Bits of the print flags.
enum EDITOR_PRINT_FLAG : int
{
    EDITOR_PRINT_OUTLINE = 1,      ///< thin-walled sections with the outline picture and the section values
    EDITOR_PRINT_SHEAR_CENTRE = 2, ///< with the shear-centre distance and the warping values
    EDITOR_PRINT_NO_HEADING = 4,   ///< without the name and origin lines
    EDITOR_PRINT_MM = 8,           ///< dimensions in mm instead of cm (outline form)
};

/// Every section of Editor_Sections whose used flag is set, by its kind and the flags.
void Print_Used_Editor_Sections(std::FILE* file, int flags);
void Print_Used_Editor_Sections_Plain(std::FILE* file);
/// The outline form with EDITOR_PRINT_OUTLINE, else the line form.
void Print_Editor_Section(std::FILE* file, const EDITOR_SECTION* section, int flags);
void Print_Editor_Section_Plain(std::FILE* file, const EDITOR_SECTION* section);

/// The size word of the line picture is trunc(factor × width × height), widths in cm; 1710 at start. Answers it.
int Set_Editor_Picture_Factor(int value);

/// The line picture with the point and line tables; nothing when NODES or LINES is missing or a line names a node
/// that is not there.
void Print_Editor_Section_Line_Model(std::FILE* file, const EDITOR_SECTION* section, int flags);
/// The dimensions, the outline picture and the section values; the line form when there are no sheet lines.
void Print_Editor_Section_Outline(std::FILE* file, const EDITOR_SECTION* section, int flags);
/// The name, the origin and the section values of a thick-walled section; no picture.
void Print_Thick_Walled_Editor_Section(std::FILE* file, const EDITOR_SECTION* section);
