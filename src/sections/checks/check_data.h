#pragma once
// Check-data record: the description of one requested check — its check kind (check_kinds.h), its partial factors,
// its integer options and an optional block of extra integers that a kind-specific description asks for.
//
// The three arrays lie in one zero-filled block behind the record: Factor_Count doubles, then Option_Count ints,
// then the extra ints. Owners hold the record through a pointer (CHECK_DATA_OWNER) and reach it with the accessors.

/// What a kind-specific description callback returns. Only Extra_Count is read here; a negative count means none.
struct CHECK_KIND_DESCRIPTION
{
    int Kind = 0;
    int Flags = 0;
    int Extra_Count = 0;
};

/// The description callback: the description of a check kind, or null when the kind has none.
using CHECK_KIND_DESCRIBER = const CHECK_KIND_DESCRIPTION* (*)(int kind);

struct CHECK_DATA
{
    int Kind = 0;              ///< check kind: 211 to 214, 261 to 264, others (check_kinds.h)
    int Factor_Count = 0;      ///< n, not negative
    double* Factors = nullptr; ///< n partial factors; γ_M first, the fire kind 214 reads the third
    int Option_Count = 0;      ///< c, not negative
    int* Options = nullptr;    ///< c options: option 1 plastic, options 2 and 3 the kind-word flags 0x20000 and 0x40000
    int* Extras = nullptr;     ///< the extra integers of the description
    int Extra_Count = 0;       ///< e: the description's Extra_Count, 0 when negative or without description
    const CHECK_KIND_DESCRIPTION* Description = nullptr;
    int Reserved = 0; ///< always 0
};

/// A record that holds a check-data record.
struct CHECK_DATA_OWNER
{
    CHECK_DATA* Check_Data = nullptr;
};

/// A new record of the kind with n factors and c options, all zero; negative counts count as 0. describe (may be
/// null) is asked for the kind's description, whose Extra_Count sizes the extra block. Null when memory fails.
CHECK_DATA* New_Check_Data(int kind, int factor_count, int option_count, CHECK_KIND_DESCRIBER describe);
/// Frees the record and its arrays; nothing for null.
void Free_Check_Data(CHECK_DATA* data);

/// The owner's record; null for a null owner.
CHECK_DATA* Get_Check_Data(const CHECK_DATA_OWNER* owner);
/// The kind description of the owner's record; null when owner or record is null.
const CHECK_KIND_DESCRIPTION* Get_Check_Data_Description(const CHECK_DATA_OWNER* owner);
/// The kind of the owner's record; 0 when owner or record is null.
int Get_Check_Data_Kind(const CHECK_DATA_OWNER* owner);
