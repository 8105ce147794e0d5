#pragma once
// Designations and document titles of the standards the program works to.
//
// A standard code names a standard: 4 EN 1992-1-1, 11 EN 1990, 12 EN 1993-1-1, 13
// EN 1993-1-8, 24 EN 1993-1-5, 31 EN 1993-1-2, ... (see the table in the source). The
// designation stands in table headings ("EN 1993-1-8 (EC 3, Anschlüsse, 12.10)",
// "EC 3-1-8"); the title lines are printed under "Vorschriften", with the German annex
// document when the active annex is "Deutschland".

/// The edition of the German concrete standards: 1 DIN 1045-1:2001-07 with its correction
/// of 2005 (at start), 0 DIN 1045-1:2008-08.
int Set_Designation_Variant(int variant);
int Get_Designation_Variant();

/// The edition of EN 1993-1-1, -1-3, -1-5 and -1-8: 0 the editions of 2005/2006 (at
/// start), 1 the generation of 2022/2024. It follows the EN 1993 annex version.
int Set_EC3_Designation_Edition(int edition);
int Get_EC3_Designation_Edition();

/// The designation of the standard: the long or the short form, with or without its
/// edition date; the empty text for a code without one. Valid until the next call.
const char* Standard_Designation(unsigned code, int with_date, int short_form);

/// The room of the caller's line array.
constexpr int NAD_Title_Line_Capacity = 10;

/// Points lines[0 .. n-1] to the title lines of the code and returns n (0 to 6); a code
/// above 36 or negative gives one empty line. Valid until the next call.
int NAD_Document_Title(int code, const char* lines[NAD_Title_Line_Capacity]);

/// Follows a change of the EN 1993 annex version (0 or 1): the designation edition and
/// the host variable of Eurocode 3. Start-up installs it as the listener of Set_EC3_NAD_Version.
void Follow_EC3_NAD_Version(int version);
