#pragma once
// The field by which a record reader last refused a file: its name as the page shows it and the range the page
// allows. A reader that refuses a value outside its range notes it here and stops reading behind the value, so that
// the loader's message can give the line, the word and the field together.

#include <string>

/// Notes the refused field, "Nahtdicke a: 0 bis 9999.9 mm"; the range is printed with %g.
void Note_Refused_Field(const char* name, double minimum, double maximum, const char* unit);
/// Notes a refused field whose value has no range but its kind, "FE-Option 1: eine ganze Zahl".
void Note_Refused_Field_Kind(const char* name, const char* kind);
/// Forgets the noted field; a record reader calls it before it reads.
void Clear_Refused_Field();
/// The noted field, empty when the last refusal named none.
const std::string& Refused_Field();
