#pragma once
// The active national annex.
//
// The program works with exactly one national annex at a time, Cur_NAD. Every check that
// needs a nationally determined parameter reads it through the getters below, never
// through Cur_NAD itself. After any getter returns an annex is active ("Deutschland"
// unless another was chosen), and the block returned holds the loaded annex's values or,
// when its file could not be read, the built-in values of that annex. The getters never
// return null. Callers do not keep the pointers across an activation, which overwrites
// the blocks in place.
//
// Single-threaded: the record and the annex list are plain statics.

#include "standards/annex/nad_ec0.h"
#include "standards/annex/nad_ec1.h"
#include "standards/annex/nad_ec2.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_ec5.h"
#include "standards/annex/nad_ec6_ec9.h"

/// The annex ids as stored in annex files; the id also selects the flag picture's row.
enum NAD_ID : int
{
    NAD_ID_NONE = -1,        ///< no annex loaded yet
    NAD_ID_LOCAL = 17,       ///< annex values read from old position data
    NAD_ID_GERMANY = 18,     ///< "Deutschland"
    NAD_ID_RECOMMENDED = 19, ///< the built-in recommended values
};

/// The record's name field, at most NAD_Name_Capacity - 1 characters.
constexpr int NAD_Name_Capacity = 28;

/// A national annex: its identity and one parameter block per Eurocode.
struct NAD_PARAMETERS
{
    int Id = NAD_ID_NONE;              ///< country number of the annex file
    int User_Flag = -1;                ///< 1 loaded from a user file; 0 shipped or built in; -1 before the first load
    int Rules_Flag = -1;               ///< nonzero: the German annex's additional rules apply; -1 before the first load
    char Name[NAD_Name_Capacity] = {}; ///< "EC-Standard" after a reset to the built-in values
    NAD_EC0 EC0;                       ///< EN 1990
    NAD_EC1 EC1;                       ///< EN 1991 tables, from their own files
    NAD_EC2 EC2;                       ///< EN 1992
    NAD_EC3 EC3;                       ///< EN 1993
    NAD_EC5 EC5;                       ///< EN 1995
    NAD_EC6 EC6;                       ///< EN 1996
    NAD_EC9 EC9;                       ///< EN 1999
};

/// The active annex. Read it through the getters.
extern NAD_PARAMETERS Cur_NAD;

/// The names of the two built-in entries of the annex list and of the reset record.
constexpr const char* NAD_Name_Recommended = "EC-Standardparameter";
constexpr const char* NAD_Name_Germany = "Deutschland";
constexpr const char* NAD_Record_Name_Builtin = "EC-Standard";

/// Stores the rules flag in the record and in every block's copy.
void Set_NAD_Record_Rules_Flag(NAD_PARAMETERS* record, int flag);

/// Sets Cur_NAD to the built-in recommended values (id 19, name "EC-Standard"). No annex
/// file is read; the EN 1991 tables take the built-in entry of their values file, and the
/// first reset of a run reads their definitions.
void Reset_NAD_to_Builtin();

/// Reads the EN 1991 values of the shipped entry "DIN 1055-(4+5)" into the active annex.
int Load_NAD_EC1_DIN_1055();

/// Forgets the EN 1991 table definitions, so that the next reset reads them again (tests).
void Reset_NAD_EC1_Definitions();

/// Sets a record to the built-in recommended values.
void Set_NAD_Record_Recommended(NAD_PARAMETERS* record);

/// Sets a record to the built-in values of "Deutschland" (id 18, rules flag 1): the German
/// values where they are built in (EN 1993, EN 1996, EN 1999), the recommended ones elsewhere.
void Set_NAD_Record_German(NAD_PARAMETERS* record);

/// The blocks of the active annex; never null.
NAD_EC0* Get_NAD_EC0();
NAD_EC1* Get_NAD_EC1();
NAD_EC2* Get_NAD_EC2();
NAD_EC3* Get_NAD_EC3();
NAD_EC5* Get_NAD_EC5();
NAD_EC6* Get_NAD_EC6();
NAD_EC9* Get_NAD_EC9();

/// The rules flag of the active annex: nonzero when the German annex's additional rules apply.
int Get_NAD_Rules_Flag();
