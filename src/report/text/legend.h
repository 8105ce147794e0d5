#pragma once
// The legend of symbols with their explanations, and the numbered list of literature and standards cited.

#include <cstdio>

inline constexpr int OLI_LEGEND_LIMIT = 75;
inline constexpr int OLI_LITERATURE_LIMIT = 20;

/// Stores the symbol with its explanation formatted by the arguments; nothing when the symbol is present or 75
/// entries exist.
void Add_OLI_Legend_Entry(const char* symbol, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// The symbol is the symbol format with n.
void Add_OLI_Legend_Entry_Numbered(const char* symbol_format, const char* explanation, int n)
    __attribute__((format(printf, 1, 0)));
/// The explanation format receives the literature number of the text.
void Add_OLI_Legend_Reference(const char* symbol, const char* explanation_format, const char* literature)
    __attribute__((format(printf, 2, 0)));
void Add_OLI_Legend_Reference_Numbered(const char* symbol_format, const char* explanation_format,
                                       const char* literature, int n) __attribute__((format(printf, 1, 0)))
__attribute__((format(printf, 2, 0)));

void Clear_OLI_Legend();
int Get_OLI_Legend_Count();
void Save_OLI_Legend_Count();
void Restore_OLI_Legend_Count();
/// Forgets the last n entries (never below none).
void Remove_OLI_Legend_Entries(int n);

/// Mode 0: the entries run on, as many to a line as the width right of the margin takes; mode 1: a table of
/// symbol and explanation.
void Write_OLI_Legend(std::FILE* file, int mode);
void Write_OLI_Legend_Run_On(std::FILE* file);
void Write_OLI_Legend_Table(std::FILE* file);

/// The prefix of symbol files placed by Write_OLI_Symbol_Line (at most 99 characters).
void Set_OLI_Symbol_Prefix(const char* text);
void Write_OLI_Symbol_Line(std::FILE* file, double width, double height, const char* name);
void Write_OLI_Framed_Symbol(std::FILE* file, double width, double height, const char* name);

void Clear_OLI_Literature();
/// The number (from 1) of the reference; an equal text keeps its number. 0 when 20 references exist.
int Add_OLI_Literature(const char* text);
int Get_OLI_Literature_Count();
void Write_OLI_Literature_List(std::FILE* file);
