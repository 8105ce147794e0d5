/*
 * Serves steel grade rows from two built-in sets and a user list, addressed by integer ids. Bit
 * 0x8000 of an id sends the search to the user list; otherwise the low 16 bits give the row and
 * the high 16 bits the set. The built-in rows are assembled on first use by copying the DIN table
 * and overlaying the Eurocode differences, and stay constant from then on. User grades live in one
 * vector, so a reference or name pointer taken from it must not be kept across an add, remove or
 * clear. A failed search ends in a fallback row with S235 values instead of an error.
 */
#include "standards/materials/steel_grade_library.h"

#include "host/screen/colours.h"
#include "host/sheets/prop_sheet.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

/// One DIN 18800 row: strengths in N/mm², thicknesses in mm.
struct LIBRARY_ROW
{
    const char* Name;
    double Fy, Fy_Thick, T_Limit, T_Max, Fu, Alpha_w;
};

// The position in this table is the row number used by grade ids, Eurocode_Changes,
// Build_DIN_Grade_List and the mapping tables of steel_grades.cpp. Inserting or moving a row
// shifts the meaning of all of these, so a new row belongs at the end, with Steel_Grade_Row_Count
// and Fallback_Id raised to match.
constexpr std::array<LIBRARY_ROW, Steel_Grade_Row_Count> DIN_Rows = {{
    {"S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8},
    {"S235 (St37)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (St44)", 275, 255, 40, 80, 410, 0.95},
    {"S355 (St52)", 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {"S450", 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {"S220GD", 220, 220, 40, 100, 300, 0.6},
    {"S250GD", 250, 250, 40, 100, 330, 0.6},
    {"S280GD", 280, 280, 40, 100, 360, 0.6},
    {"S320GD", 320, 320, 40, 100, 390, 0.6},
    {"S350GD", 350, 350, 40, 100, 420, 0.6},
    {"S390GD", 390, 390, 40, 100, 460, 0.6},
    {"S420GD", 420, 420, 40, 100, 480, 0.6},
    {"S450GD", 450, 450, 40, 100, 510, 0.6},
    {"S550GD", 550, 550, 40, 100, 560, 0.6},
    {"S420", 420, 390, 40, 80, 490, 0.6},
    {"S460", 460, 410, 40, 80, 510, 0.6},
    {"S500", 500, 450, 40, 80, 580, 0.6},
    {"S550", 550, 500, 40, 80, 600, 0.6},
    {"S600", 600, 550, 40, 80, 650, 0.6},
    {"S620", 620, 560, 40, 80, 700, 0.6},
    {"S650", 650, 560, 40, 80, 700, 0.6},
    {"S690", 690, 630, 40, 80, 770, 0.6},
    {"S700", 700, 630, 40, 80, 750, 0.6},
}};

/// Where the Eurocode set differs from the DIN 18800 set.
struct EUROCODE_CHANGE
{
    // Index into DIN_Rows and, after the copy, into the Eurocode vector.
    int Row;
    const char* Name; ///< null: the DIN name
    double Fy;        ///< 0: the DIN value
    double Fu;        ///< 0: the DIN value
};
// Fields without a change keep the DIN value: row 7 becomes "S355" with Fy 355 but still has
// Fy_Thick 335 and Fu 490. Each row occurs once, so the order of the entries has no effect.
constexpr EUROCODE_CHANGE Eurocode_Changes[] = {
    {0, nullptr, 235, 0}, {1, nullptr, 235, 0},  {2, nullptr, 235, 0},    {3, nullptr, 235, 0},    {5, "S235", 235, 0},
    {4, nullptr, 355, 0}, {7, "S355", 355, 0},   {10, nullptr, 355, 490}, {11, nullptr, 355, 470}, {6, "S275", 0, 430},
    {8, nullptr, 0, 390}, {12, nullptr, 0, 540}, {13, nullptr, 0, 540},
};

/// Every built-in row: E, G, ν and α_T of structural steel.
constexpr double Library_E = 210000.0;
constexpr double Library_G = 81000.0;
constexpr double Library_Nu = 0.3;
constexpr double Library_Alpha_T = 1.2e-5;

// One past the last row number, so the Id of a fallback row cannot be mistaken for a table row,
// and looking it up leads to the fallback again.
constexpr int Fallback_Id = 53;
constexpr const char* Unknown_Name = "?????";
constexpr int Row_Mask = 0xFFFF;
constexpr int Default_Position_Id = 5;
constexpr double Sqrt3 = 1.7320508075688772;

// Id receives the bare row number without set bits. The Eurocode rows are copies, so their Id does
// not tell the set either; use Eurocode_Set_Id to build an id that selects it.
STEEL_GRADE Make_Row(int id, const LIBRARY_ROW& r)
{
    return STEEL_GRADE{id,   r.Name,     Library_E, Library_G, Library_Nu, Library_Alpha_T,
                       r.Fy, r.Fy_Thick, r.T_Limit, r.T_Max,   r.Fu,       r.Alpha_w};
}

struct LIBRARY
{
    std::vector<STEEL_GRADE> DIN;
    std::vector<STEEL_GRADE> Eurocode;
    STEEL_GRADE DIN_Fallback;
    STEEL_GRADE Eurocode_Fallback;
};

LIBRARY Build_Library()
{
    LIBRARY library;
    for (int i = 0; i < Steel_Grade_Row_Count; ++i) {
        library.DIN.push_back(Make_Row(i, DIN_Rows[std::size_t(i)]));
    }
    // The DIN vector must be complete here, since the changes below index straight into this copy.
    library.Eurocode = library.DIN;
    for (const EUROCODE_CHANGE& change : Eurocode_Changes) {
        STEEL_GRADE& row = library.Eurocode[std::size_t(change.Row)];
        if (change.Name != nullptr) {
            row.Name = change.Name;
        }
        if (change.Fy > 0.0) {
            row.Fy = change.Fy;
        }
        if (change.Fu > 0.0) {
            row.Fu = change.Fu;
        }
    }
    // The fallback carries the S235 values; the DIN set states f_y 240 N/mm².
    const LIBRARY_ROW fallback = {Unknown_Name, 240, 215, 40, 100, 360, 0.95};
    library.DIN_Fallback = Make_Row(Fallback_Id, fallback);
    library.Eurocode_Fallback = library.DIN_Fallback;
    library.Eurocode_Fallback.Fy = 235;
    return library;
}

// The local static is built at the first call and shared afterwards, so references to built-in
// rows stay valid while the program runs.
const LIBRARY& Library()
{
    static const LIBRARY library = Build_Library();
    return library;
}

std::vector<STEEL_GRADE>& User_Grades()
{
    static std::vector<STEEL_GRADE> grades;
    return grades;
}

int Table_Variant = 0;

// Only a high part of exactly 1 counts: 0x10007 is Eurocode row 7, while 7 and 0x20007 both mean
// DIN row 7.
bool Is_Eurocode_Id(int id)
{
    return (id >> 16) == Eurocode_Set;
}

bool Is_User_Id(int id)
{
    return (id & User_Steel_Grade_Bit) != 0;
}

// Takes the number without bit 0x8000 and returns the position in the vector, or -1. Comparing
// whole Ids works because Add_User_Steel_Grade stores nothing but the number and the user bit.
int Find_User_Grade(int number)
{
    const std::vector<STEEL_GRADE>& grades = User_Grades();
    const int wanted = number | User_Steel_Grade_Bit;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (grades[i].Id == wanted) {
            return int(i);
        }
    }
    return -1;
}

const STEEL_GRADE* Find_Steel_Grade(int id)
{
    if (Is_User_Id(id)) {
        // By its number, as Add_User_Steel_Grade stores it: the set bits above the row must not take part.
        const int position = Find_User_Grade(id & ~User_Steel_Grade_Bit & Row_Mask);
        return position >= 0 ? &User_Grades()[std::size_t(position)] : nullptr;
    }
    const int row = id & Row_Mask;
    // The mask has already made the row non-negative, so the upper bound is the one test needed
    // before indexing.
    if (row >= Steel_Grade_Row_Count) {
        return nullptr;
    }
    const LIBRARY& library = Library();
    return Is_Eurocode_Id(id) ? &library.Eurocode[std::size_t(row)] : &library.DIN[std::size_t(row)];
}

} // namespace

const STEEL_GRADE& Get_Steel_Grade_Fallback(int set)
{
    return set == Eurocode_Set ? Library().Eurocode_Fallback : Library().DIN_Fallback;
}

// Id 0x10035 asks for row 53, which does not exist, and yields the Eurocode fallback. An id of -1
// has the user bit set and is searched as user number 0x7FFF; if that is absent, the high part -1
// selects the DIN fallback.
const STEEL_GRADE& Get_Steel_Grade(int id)
{
    const STEEL_GRADE* row = Find_Steel_Grade(id);
    return row != nullptr ? *row : Get_Steel_Grade_Fallback(id >> 16);
}

double Get_Steel_Grade_fy(int id, double t)
{
    const STEEL_GRADE& row = Get_Steel_Grade(id);
    // A thickness equal to T_Limit still counts as thin: DIN row 7 gives 360 at 40 mm and 335 just
    // above.
    return t > row.T_Limit ? row.Fy_Thick : row.Fy;
}

double Get_Steel_Grade_E(int id, double* g)
{
    const STEEL_GRADE& row = Get_Steel_Grade(id);
    if (g != nullptr) {
        *g = row.G;
    }
    return row.E;
}

// For a user grade the pointer refers to the stored string, so copy the text if the user list may
// change while it is in use.
const char* Get_Steel_Grade_Name_by_Id(int id)
{
    const STEEL_GRADE* row = Find_Steel_Grade(id);
    return row != nullptr ? row->Name.c_str() : Unknown_Name;
}

// For Eurocode row 7, t = 20 and gamma = 1.1, fy is 355, so out 0, 1 and 3 become 322.7 and out 2
// becomes 186.3. A row number above 52 still fills the array, from the fallback row, although the
// result is 0.
int Get_Steel_Design_Strengths(int id, double t, double gamma, double out[4])
{
    const double fy = Get_Steel_Grade_fy(id, t);
    if (gamma == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = out[1] = out[3] = fy / gamma;
        out[2] = fy / (gamma * Sqrt3);
    }
    return Is_User_Id(id) || (id & Row_Mask) < Steel_Grade_Row_Count ? 1 : 0;
}

int Add_User_Steel_Grade(const STEEL_GRADE& row)
{
    // Drops set bits and the user bit, so an Id of 3, 0x8003 or 0x10003 is stored as 0x8003 in
    // each case.
    const int number = row.Id & ~User_Steel_Grade_Bit & Row_Mask;
    STEEL_GRADE stored = row;
    stored.Id = number | User_Steel_Grade_Bit;
    if (stored.Name.empty()) {
        stored.Name = Unknown_Name;
    }
    const int position = Find_User_Grade(number);
    if (position >= 0) {
        // Replacing in place keeps the positions that Get_User_Steel_Grade uses.
        User_Grades()[std::size_t(position)] = std::move(stored);
    } else {
        User_Grades().push_back(std::move(stored));
    }
    return number | User_Steel_Grade_Bit;
}

// The user bit need not be set in the argument: 5 and 0x8005 remove the same user grade. Grades
// behind it move up one position.
int Remove_User_Steel_Grade(int id)
{
    const int position = Find_User_Grade(id & ~User_Steel_Grade_Bit & Row_Mask);
    if (position < 0) {
        return 0;
    }
    User_Grades().erase(User_Grades().begin() + position);
    return 1;
}

void Clear_User_Steel_Grades()
{
    User_Grades().clear();
}

int Count_User_Steel_Grades()
{
    return int(User_Grades().size());
}

const STEEL_GRADE& Get_User_Steel_Grade(int position)
{
    if (position < 0 || position >= Count_User_Steel_Grades()) {
        return Get_Steel_Grade_Fallback(Eurocode_Set);
    }
    return User_Grades()[std::size_t(position)];
}

// The result is an index into ids, so Get_Steel_Grade_Id_at turns a selected position back into an
// id as long as it gets the same array.
int Fill_Steel_Grade_Choice(int choice_list, const int* ids, int count, int current_id)
{
    int position = 0;
    for (int i = 0; ids != nullptr && i < count; ++i) {
        Fill_Choice_List_of_PS(choice_list, Get_Steel_Grade_Name_by_Id(ids[i]), BLACK_CI);
        if (ids[i] == current_id) {
            position = i;
        }
    }
    return position;
}

int Get_Steel_Grade_Id_at(int position, const int* ids, int count)
{
    if (ids == nullptr || position < 0 || position >= count) {
        return Default_Position_Id;
    }
    return ids[position];
}

// Returns the former flag so that a caller can restore it.
int Set_Steel_Table_Variant(int flag)
{
    const int previous = Table_Variant;
    Table_Variant = flag;
    return previous;
}

int Get_Steel_Table_Variant()
{
    return Table_Variant;
}

// List positions are not row numbers because the separators take places of their own: position 4
// is row 8. The texts are copied on the first call, and later calls return the same static array.
const char* const* Build_DIN_Grade_List()
{
    constexpr int Separator = -1;
    constexpr int Rows[DIN_Grade_List_Count] = {5, 6, 7, Separator, 8, 10, 12, Separator, 9, 11, 13};
    // Names of at most 15 characters, as the sheet's list shows them.
    static char names[DIN_Grade_List_Count][16];
    static const char* list[DIN_Grade_List_Count];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < DIN_Grade_List_Count; ++i) {
            const char* name = Rows[i] == Separator ? "---" : DIN_Rows[std::size_t(Rows[i])].Name;
            std::snprintf(names[i], sizeof names[i], "%s", name);
            list[i] = names[i];
        }
        built = true;
    }
    return list;
}
