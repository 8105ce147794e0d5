#pragma once
// The key of a request to the current-section builder. The builder fills one for every request and compares it
// with the key of the section it built last; equal keys skip the build. A request key starts as a copy of
// Section_Key_Template so that no field is left undefined; every field a request does not use stays 0.

/// Kind of a key that never equals a request: the cached key after invalidation, and the template.
constexpr int Section_Key_Invalid = 99999;
constexpr int Section_Key_Parameter_Count = 36;
constexpr int Section_Key_Name_Size = 36;
/// The spare word of the template, left unchanged by the builder.
constexpr int Section_Key_Spare = 32;

struct SECTION_KEY
{
    int kind;       ///< request code of the builder; 99 for a section read from a section file
    int number;     ///< a second code of the request
    int own_values; ///< 1 when the request brings the three values of its own
    float parameters[Section_Key_Parameter_Count]; ///< dimensions and values of the request
    double values[3];
    char name[Section_Key_Name_Size]; ///< zero bytes after its end
    int spare;
    int data_length;     ///< bytes of variable data
    int data_capacity;   ///< size of the owned data buffer
    unsigned char* data; ///< the variable data, owned by the key
};

constexpr SECTION_KEY Section_Key_Template = {Section_Key_Invalid, 0, 0, {}, {}, {}, Section_Key_Spare, 0, 0, nullptr};

/// 0 when equal. A missing key sorts before a present one. The fixed fields are compared in order; when they
/// are equal and a's data length is positive, a missing data buffer sorts before a present one and two buffers
/// are compared bytewise over a's data length.
int Compare_Section_Keys(const SECTION_KEY* a, const SECTION_KEY* b);
/// Copies the fixed fields and, for a positive data length, the data (growing the destination's buffer when
/// its capacity is smaller). 1 on success; 0 for a missing key or when the buffer cannot be grown (the
/// destination's data length is then 0).
int Copy_Section_Key(SECTION_KEY* destination, const SECTION_KEY* source);
/// Frees the key's variable data; the key then holds none.
void Free_Section_Key_Data(SECTION_KEY* key);
