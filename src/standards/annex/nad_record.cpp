#include "standards/annex/nad_record.h"

#include "standards/annex/nad_list.h"
#include "standards/annex/nad_program_definitions.h"

#include <cstdio>

NAD_PARAMETERS Cur_NAD;

void Set_NAD_Record_Recommended(NAD_PARAMETERS* record)
{
    if (record == nullptr) {
        return;
    }
    record->Id = NAD_ID_RECOMMENDED;
    record->User_Flag = 0;
    record->Rules_Flag = 0;
    std::snprintf(record->Name, sizeof(record->Name), "%s", NAD_Record_Name_Builtin);
    Set_NAD_EC0_Defaults(&record->EC0);
    Set_NAD_EC2_Recommended(&record->EC2);
    Set_NAD_EC3_Recommended(&record->EC3);
    Set_NAD_EC5_Defaults(&record->EC5);
    Set_NAD_EC6_Recommended(&record->EC6);
    Set_NAD_EC9_Recommended(&record->EC9);
}

void Set_NAD_Record_German(NAD_PARAMETERS* record)
{
    if (record == nullptr) {
        return;
    }
    Set_NAD_Record_Recommended(record);
    record->Id = NAD_ID_GERMANY;
    record->Rules_Flag = 1;
    std::snprintf(record->Name, sizeof(record->Name), "%s", NAD_Name_Germany);
    Set_NAD_EC3_German(&record->EC3);
    Set_NAD_EC6_German(&record->EC6);
    Set_NAD_EC9_German(&record->EC9);
    Set_NAD_Record_Rules_Flag(record, record->Rules_Flag);
    // Under the German rules k and k_m of EN 1992-1-2 are 1.0, as every reader of the block makes them.
    Check_NAD_EC2(&record->EC2, 0);
}

void Set_NAD_Record_Rules_Flag(NAD_PARAMETERS* record, int flag)
{
    if (record == nullptr) {
        return;
    }
    record->Rules_Flag = flag;
    Set_NAD_EC2_Rules_Flag(&record->EC2, flag);
    Set_NAD_EC3_Rules_Flag(&record->EC3, flag);
    Set_NAD_EC5_Rules_Flag(&record->EC5, flag);
    Set_NAD_EC6_Rules_Flag(&record->EC6, flag);
    Set_NAD_EC9_Rules_Flag(&record->EC9, flag);
}

namespace {

/// The first reset of a run also reads the EN 1991 table definitions.
bool First_Reset_Pending = true;

} // namespace

void Reset_NAD_to_Builtin()
{
    if (First_Reset_Pending) {
        Read_NAD_EC1_Table_Definitions(&Cur_NAD.EC1);
    }
    Set_NAD_Record_Recommended(&Cur_NAD);
    Set_NAD_EC1_Defaults(&Cur_NAD.EC1);
    First_Reset_Pending = false;
}

int Load_NAD_EC1_DIN_1055()
{
    return Load_NAD_EC1_Values(0, "DIN 1055-(4+5)", Get_NAD_EC1());
}

void Reset_NAD_EC1_Definitions()
{
    Free_NAD_EC1_Tables(&Cur_NAD.EC1);
    First_Reset_Pending = true;
}

namespace {

/// The block getters' prologue: the program definitions are known, an annex is chosen and
/// activated, and a record that was never loaded takes the built-in values.
void Ensure_NAD_Record()
{
    Scan_Program_Definitions();
    Ensure_NAD_Chosen();
    if (Cur_NAD.Id < 0) {
        Reset_NAD_to_Builtin();
    }
}

} // namespace

NAD_EC0* Get_NAD_EC0()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC0;
}

NAD_EC5* Get_NAD_EC5()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC5;
}

NAD_EC1* Get_NAD_EC1()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC1;
}

NAD_EC2* Get_NAD_EC2()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC2;
}

NAD_EC3* Get_NAD_EC3()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC3;
}

NAD_EC6* Get_NAD_EC6()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC6;
}

NAD_EC9* Get_NAD_EC9()
{
    Ensure_NAD_Record();
    return &Cur_NAD.EC9;
}

int Get_NAD_Rules_Flag()
{
    Ensure_NAD_Record();
    return Cur_NAD.Rules_Flag;
}
