#include "standards/annex/nad_ec5_output.h"

#include "standards/annex/nad_program_definitions.h"

bool NAD_EC5_Output_Groups[EC5_GROUP_COUNT];

namespace {

constexpr int Eurocode_5 = 5;
/// Timber programs of the family: the member programs show all but the clause list (and
/// the torsion factor only 242), the connection programs 73 to 76 only the clause list.
constexpr int Timber_Member_Program = 220;
constexpr int Timber_Torsion_Program = 242;
constexpr int First_Connection_Program = 73;
constexpr int Last_Connection_Program = 76;

} // namespace

void Select_NAD_EC5_Output_Groups()
{
    bool* groups = NAD_EC5_Output_Groups;
    for (int i = 0; i < EC5_GROUP_COUNT; ++i) {
        groups[i] = true;
    }
    if (NAD_Groups_Explicit() != 0) {
        for (int i = 0; i < EC5_GROUP_COUNT; ++i) {
            groups[i] = NAD_Rule_Shown(Eurocode_5, i) != 0;
        }
        return;
    }
    const int application = Program_NAD_Group();
    if (NAD_Show_All_Rules() != 0) {
        return;
    }
    if (application == Timber_Member_Program || application == Timber_Torsion_Program) {
        groups[EC5_GROUP_CLAUSES] = false;
        groups[EC5_GROUP_TORSION] = application == Timber_Torsion_Program;
    } else if (application >= First_Connection_Program && application <= Last_Connection_Program) {
        for (int i = 0; i < EC5_GROUP_COUNT; ++i) {
            groups[i] = i == EC5_GROUP_CLAUSES;
        }
    }
}
