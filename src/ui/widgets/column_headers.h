#pragma once
// A header table for columns of values in the widget area: titles with indices and units over the columns of a
// table editor, and a legend that explains the short titles.

#include <vector>

struct COLUMN_HEADER
{
    char Long_Title[100] = "Welcher Faktor ?";
    char Short_Title[50] = "???";
    char Index[10] = {};
    char Unit[20] = "???";
    int X = 0;         ///< relative to the table
    int Attribute = 6; ///< kept and copied, not read
    int Width = 63;
    int Gap = 5;
};

struct COLUMN_HEADERS
{
    int First = 0;
    int Left_Offset = 0;
    int Reserved[5] = {0, 1, 1, 0, 0};
    int Count = 0; ///< the columns added so far
    std::vector<COLUMN_HEADER> Columns;
    int Right_End = -1; ///< -1: none
};

/// n columns with their defaults (x 68 times the column number); the array goes to `columns`, the record keeps
/// none.
void Init_Column_Headers(COLUMN_HEADERS* headers, int n, std::vector<COLUMN_HEADER>* columns);
/// The same, the array kept in the record; the first two fields set to 0.
void Init_Column_Header_Table(COLUMN_HEADERS* headers, int n);
void Free_Column_Headers(COLUMN_HEADERS* headers);
/// The left offset + 8 + width and gap of the columns added so far.
int Column_Headers_Width(const COLUMN_HEADERS* headers);
void Add_Column_Header(COLUMN_HEADERS* headers, const char* long_title, const char* short_title, const char* index,
                       const char* unit, int attribute, int width, int gap);
/// The titles, units and the line under them for n columns (at least one).
void Draw_Column_Headers(int x, int y, int unused, int n, const COLUMN_HEADER* columns);
void Draw_Column_Header_Row(int x, int y, COLUMN_HEADERS* headers);
/// One line per column with a long title: the short title and its meaning.
void Draw_Column_Legend(int x, int y, int n, const COLUMN_HEADER* columns);
