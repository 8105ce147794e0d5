#pragma once
// The common form of the annex parameter tables in the output list: a title block with
// the standard's designation and the annex name, then a table with the columns
// " Kapitel", "Wert" and "Bedeutung".

#include <cstdio>
#include <functional>

/// The title block: the designation of the standard code and ", NA " with the annex name.
void Write_NAD_Table_Title(std::FILE* file, unsigned standard_code);

/// Opens the table and writes its column line.
void Begin_NAD_Table(std::FILE* file);
/// Closes the table.
void End_NAD_Table(std::FILE* file);

/// A factor row: the symbol (at most 11 characters), the value and its meaning.
void Write_NAD_Factor_Row(std::FILE* file, const char* symbol, double value, const char* meaning);

/// The partial-factor symbol γ with a subscript: "└╬\M0╬r" for "M0".
const char* NAD_Gamma_Symbol(const char* subscript);

/// The heading block over all annex tables: " Ausgewählte Bemessungsparameter des
/// nationalen Anhangs" and the annex name.
void Write_NAD_Parameters_Heading(std::FILE* file);

/// Writes a title and the table under it so that the title never stands alone at the foot
/// of a page: the table is composed first, and room for both is kept when the table fits
/// on a page (a longer table breaks and repeats its head anyway).
void Write_NAD_Titled_Table(std::FILE* file, const std::function<void(std::FILE*)>& title,
                            const std::function<void(std::FILE*)>& table);
