#pragma once
// Pieces shared by the FE result tables: the cells, the block head and the legend.

#include <cstdio>
#include <string>
#include <vector>

namespace fe_tables {

/// How a value is printed. Plain cells are never marked; extreme cells are underlined at the column's marks;
/// utilisation cells are red where exceeded (Write_OLI_Utilisation_Cell) and underlined at the column's maximum.
enum class CELL
{
    Plain_2,
    Plain_3,
    Extreme_2,
    Extreme_3,
    Utilisation,
    Wide_Plain_2,   ///< Plain_2 one blank wider: shear forces reach four digits and a sign ("-1838.01")
    Wide_Extreme_2, ///< Extreme_2 likewise
};

/// Writes the cell of value v; min and max are the marks of extreme cells, max the maximum of utilisation cells.
void Write_Cell(std::FILE* file, CELL cell, double min, double max, double v);

/// Table layout flags around a table: long tables break and repeat their head; after the table they keep together.
void Begin_Table_Layout(std::FILE* file);
/// "#END_OF_TEXT", the space after the table and the layout flags of the text that follows.
void End_Table_Block(std::FILE* file);
/// A bold heading paragraph above a table: the line prefix and the text.
void Write_Table_Heading(std::FILE* file, const char* text);
/// The line that lets a long table break into page columns, written after the head numbers.
void Write_Page_Column_Line(std::FILE* file);
/// The boundary line: "\n" and the positions, each with one decimal, then "\n".
void Write_Boundary_Line(std::FILE* file, const std::vector<double>& positions);

/// A legend paragraph: items numbered from 0 (or as given), four to a line.
class LEGEND
{
  public:
    explicit LEGEND(std::FILE* file);
    ~LEGEND();
    LEGEND(const LEGEND&) = delete;
    LEGEND& operator=(const LEGEND&) = delete;
    /// The next item.
    void Item(const std::string& text);
    /// An item with its own number; the next unnumbered item follows it.
    void Item_Numbered(int number, const std::string& text);

  private:
    std::FILE* file_;
    int next_ = 0;
};

/// "a,b,c: text" of the symbols given, or empty when none is given.
std::string Symbol_List(const std::vector<const char*>& symbols, const char* text);

} // namespace fe_tables
