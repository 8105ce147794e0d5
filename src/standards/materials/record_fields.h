#pragma once
// Bounded readers and checked writers of the whitespace-separated text records of this folder (partial factors,
// steel material, plate, fastener). Every reader takes one field, refuses what the record cannot hold and leaves the
// target unchanged on a refusal, so that a truncated or damaged file gives the record reader's error result.

#include <cstddef>
#include <cstdio>

namespace materials_detail {

/// One integer field. False at the end of the file, for a word that is not an integer, or for a value outside
/// minimum .. maximum.
bool Read_Int_Field(std::FILE* stream, int& value, int minimum, int maximum);
/// One integer switch or count that has no narrower range than int.
bool Read_Int_Field(std::FILE* stream, int& value);
/// One real field; false at the end of the file, for a word that is not a number, and for infinity or NaN.
bool Read_Double_Field(std::FILE* stream, double& value);
/// One real field that no page bounds (it is replaced or checked by the record's owner): a word that is no number
/// is noted with the field's name (Note_Refused_Field_Kind) and false is answered.
bool Read_Named_Double_Field(std::FILE* stream, double& value, const char* name);
/// One integer field that no page bounds, noted as Read_Named_Double_Field notes a real.
bool Read_Named_Int_Field(std::FILE* stream, int& value, const char* name);
/// One real field within the range its page allows: outside it, and for a word that is no number, the field is noted
/// (Note_Refused_Field, with its name and unit) and false is answered, so that the record is refused behind the
/// value.
bool Read_Bounded_Field(std::FILE* stream, double& value, double minimum, double maximum, const char* name,
                        const char* unit);
/// One integer choice of a page within minimum .. maximum: outside it, and for a word that is no integer, the field
/// is noted (Note_Refused_Field, with its name) and false is answered, the file left behind the value.
bool Read_Choice_Field(std::FILE* stream, int& value, int minimum, int maximum, const char* name);
/// One switch, 0 or 1; any other value is noted as the field's and refused.
bool Read_Switch_Field(std::FILE* stream, int& value, const char* name);
/// One whitespace-free word of at most size - 1 bytes into text; false when the word is longer or missing.
bool Read_Word_Field(std::FILE* stream, char* text, std::size_t size);
/// The version of a record: an integer of at least 0 that Check_Data_Version accepts for the program's version.
bool Read_Record_Version(std::FILE* stream, int& version, int program_version);

/// fprintf that reports a failed write as false.
bool Write_Fields(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace materials_detail
