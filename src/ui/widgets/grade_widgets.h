#pragma once
// Ready-made rows for choosing a concrete grade or a reinforcing steel on a page, backed by the section library's
// material records: a coloured choice list of the grades of DIN 1045 and Eurocode 2 with separators, and for the
// entry "frei" (free definition) either the parameter rows drawn in place or a link that opens a modal sheet with
// those rows. Stored units kN/m²; the rows show MN/m² and per mille.

#include "standards/materials/concrete_classes.h"

#include <string>
#include <vector>

/// Flag bits of grade list entries.
enum GRADE_FLAG : int
{
    GRADE_DIN1045_CONCRETE = 1,
    GRADE_LIGHTWEIGHT = 2,
    GRADE_FREE_CONCRETE = 4,
    GRADE_DIN1045_STEEL = 0x10,
    GRADE_FREE_STEEL = 32,
    GRADE_SEPARATOR = 0x1000,
};
/// Build flags of the concrete list: bit 1 the DIN 1045 grades, 2 the lightweight ones, 4 "frei", 8 the alpha row.
inline constexpr int Concrete_List_Alpha_Row = 8;
inline constexpr int Concrete_Free_Id = 20;
inline constexpr int Steel_Free_Id = 5;

struct GRADE_LIST
{
    int Kind = 0;
    int Alpha_Row = 0;
    int Count = 0;
    int Entry_Length = 0;    ///< bytes per name: 9 concrete, 13 steel
    std::vector<char> Names; ///< Count names, Entry_Length bytes apart
    std::vector<int> Colours, Flags, Ids;
};

GRADE_LIST* Build_Concrete_Grade_List(int kind, int flags);
GRADE_LIST* Build_Steel_Grade_List(int kind);
int Free_Grade_List(GRADE_LIST* list);
/// The first entry with the id whose flags share a bit with the mask (any flags for mask 0); 0 when none.
int Find_Grade_List_Index(const GRADE_LIST* list, int id, int mask);
/// The entry's id and flags; the index steps back over separators. Beyond the list: id -1, flags 0.
void Get_Grade_List_Entry(const GRADE_LIST* list, int index, int* id, int* flags);

int Add_Widget_Grade_Choice(int x, int y, const GRADE_LIST* list, int* index, const int* state);
int Add_Concrete_Grade_Choice(int unused_1, int x, int y, int unused_2, const GRADE_LIST* list, int* index);
int Add_Steel_Grade_Choice(int unused_1, int x, int y, int unused_2, const GRADE_LIST* list, int* index);
/// The rows answer the height they used.
int Add_Steel_Grade_Rows(int area, int x, int y, REBAR_STEEL* steel, const GRADE_LIST* list, int* index);
int Add_Concrete_Grade_Rows(int area, int x, int y, CONCRETE_CLASS* concrete, const GRADE_LIST* list, int* index);
int Add_Concrete_Grade_Choice_Rows(int area, int x, int y, CONCRETE_CLASS* concrete, const GRADE_LIST* list,
                                   int* index);
int Add_Concrete_Parameter_Rows(int area, int x, int y, CONCRETE_CLASS* concrete);
int Add_Steel_Parameter_Rows(int area, int x, int y, REBAR_STEEL* steel);
void Draw_Free_Concrete_Page(int area, int table);
void Draw_Free_Steel_Page(int area, int table);
/// The free-definition sheets start from C25/30 or BSt 500 (A); confirmed the edited record stays (1), cancelled
/// the record is put back as it was before the sheet opened (0).
int Edit_Free_Concrete(CONCRETE_CLASS* concrete);
int Edit_Free_Reinforcing_Steel(REBAR_STEEL* steel);
/// 0: "frei" shows the parameter rows in place; any other mode shows a link to the free-definition sheet.
void Set_Material_Parameter_Link_Mode(int mode);
