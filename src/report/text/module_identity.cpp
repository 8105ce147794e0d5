#include "report/text/module_identity.h"

#include "host/system/current_object.h"

#include <array>

namespace {

struct MODULE_ROW
{
    int Application_Number;
    char Module_Number[2];
    char Suffix[2];
};

/// The family's rows that this module knows; the other modules keep their own rows.
constexpr std::array<MODULE_ROW, 1> MODULE_ROWS = {{
    {OLI_MODULE_APPLICATION_NUMBER, {'1', '4'}, {'N', 'O'}},
}};

constexpr int FIRST_SIBLING_LINE_NUMBER = 125;
constexpr int LAST_SIBLING_LINE_NUMBER = 128;
constexpr int SIBLING_LINE_DIGIT_BASE = 124; // module number "0" and the number less this

void Store_Unknown(char* out)
{
    out[0] = '?';
    out[1] = '?';
}

const MODULE_ROW* Find_Row(int application_number)
{
    for (const MODULE_ROW& row : MODULE_ROWS) {
        if (row.Application_Number == application_number) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

bool Is_Sibling_Line_Application(int application_number)
{
    return application_number >= FIRST_SIBLING_LINE_NUMBER && application_number <= LAST_SIBLING_LINE_NUMBER;
}

void Get_Application_Suffix(char* out)
{
    const MODULE_ROW* row = Find_Row(CurOb_Application_Number());
    if (!row) {
        Store_Unknown(out);
        return;
    }
    out[0] = row->Suffix[0];
    out[1] = row->Suffix[1];
}

void Get_Application_Module_Number(char* out)
{
    const MODULE_ROW* row = Find_Row(CurOb_Application_Number());
    if (!row) {
        Store_Unknown(out);
        return;
    }
    out[0] = row->Module_Number[0];
    out[1] = row->Module_Number[1];
}

void Get_Sibling_Line_Suffix(char* out)
{
    // The letters of the EN 1992 line's suffixes are that line's own; this module does not know them.
    Store_Unknown(out);
}

void Get_Sibling_Line_Module_Number(char* out)
{
    const int number = CurOb_Application_Number();
    if (!Is_Sibling_Line_Application(number)) {
        Store_Unknown(out);
        return;
    }
    out[0] = '0';
    out[1] = char('0' + (number - SIBLING_LINE_DIGIT_BASE));
}
