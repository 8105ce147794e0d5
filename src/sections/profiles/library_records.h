#pragma once
// Byte layouts of the two shipped profile files, little-endian, decoded by byte offset:
// - "PROFIL", the profile library: records of 160 bytes sorted by name; 16 name bytes (upper case, ended by the
//   first blank or the 16th byte), 35 single-precision values f0..f34 in cm units, a 4-byte trailer whose last
//   byte is the shape letter.
// - "ProfilData.bin", the profile database: records of 200 bytes sorted by name without regard to case; a kind
//   byte (shape code in the high, name rotation in the low four bits), the lengths of the name and of the
//   alternative name, a series code, a flag byte, 39 rotated name bytes and 39 single-precision values w0..w38.

#include <array>
#include <cstdint>
#include <span>
#include <string>

inline constexpr int Library_Record_Size = 160;
inline constexpr int Library_Name_Size = 16;
inline constexpr int Library_Value_Count = 35;
inline constexpr int Library_Trailer_Size = 4;
inline constexpr int Library_Values_Offset = 16;
inline constexpr int Library_Trailer_Offset = 156;

inline constexpr int Database_Record_Size = 200;
inline constexpr int Database_Header_Size = 5;
inline constexpr int Database_Name_Bytes = 39;
inline constexpr int Database_Value_Count = 39;
inline constexpr int Database_Values_Offset = 44;
inline constexpr int Database_Largest_Rotation = 8;

/// Shape letters by database shape code.
inline constexpr char Database_Shape_Letters[] = "DUTLRKZEFO";
inline constexpr int Database_Shape_Code_Count = 10;

/// Indices of the library values that the program reads (cm, cm², cm³, cm⁴, cm⁶).
enum LIBRARY_VALUE : int
{
    LIB_H = 0,
    LIB_B = 1,
    LIB_TW = 2,
    LIB_TF = 3,
    LIB_A = 4,
    LIB_ZS_FROM_BOTTOM = 6, ///< centroid height above the lower edge
    LIB_EY = 7,             ///< centroid distance from the left edge
    LIB_TAN_ALPHA = 8,
    LIB_IY = 9,
    LIB_IZ = 10,
    LIB_IU = 13,
    LIB_W1_NEG = 14, ///< elastic modulus about the major principal axis, far edge on the negative side
    LIB_W1_POS = 15,
    LIB_WPL_Y = 16,
    LIB_IV = 18,
    LIB_W2_NEG = 19,
    LIB_W2_POS = 20,
    LIB_WPL_Z = 21,
    LIB_IT = 23,
    LIB_IW = 24,
    LIB_R1 = 25,
    LIB_R2 = 26,
};

/// Database value indices that have no library counterpart.
enum DATABASE_VALUE : int
{
    DB_Y_M = 9, ///< shear centre from the centroid, cm
    DB_R3 = 28,
    DB_FLANGE_SLOPE = 37, ///< percent
    DB_WEB_TAPER = 38,    ///< percent
};

/// Library index f -> database index w for f0..f26.
constexpr int Database_Index_of_Library_Value(int f)
{
    return f <= LIB_TAN_ALPHA ? f : f + 1;
}

float Decode_Float(std::span<const std::uint8_t> bytes);
void Encode_Float(float value, std::span<std::uint8_t> bytes);

/// One library record in memory.
struct LIBRARY_RECORD
{
    std::string name; ///< as stored, without the blank padding
    std::array<float, Library_Value_Count> values{};
    std::array<char, Library_Trailer_Size> trailer{};
};

void Encode_Library_Record(const LIBRARY_RECORD& record, std::span<std::uint8_t, Library_Record_Size> bytes);
LIBRARY_RECORD Decode_Library_Record(std::span<const std::uint8_t, Library_Record_Size> bytes);
/// The name of a record: the first 16 bytes up to the first blank or zero.
std::string Decode_Library_Name(std::span<const std::uint8_t> bytes);

/// One database record in memory, values as stored (before the scaling of the reader).
struct DATABASE_RECORD
{
    int shape_code = 0;
    int rotation = 0;
    std::string name, alternative_name;
    int series = 0;
    int flags = 0; ///< the flag byte
    std::array<float, Database_Value_Count> values{};
};

std::uint8_t Rotate_Byte_Left(std::uint8_t value, int amount);
std::uint8_t Rotate_Byte_Right(std::uint8_t value, int amount);
/// Fills the 200 bytes; the names are cut so that both fit the 39 name bytes.
void Encode_Database_Record(const DATABASE_RECORD& record, std::span<std::uint8_t, Database_Record_Size> bytes);
/// Decodes header and names of a record; false when a length is out of range.
bool Decode_Database_Header(std::span<const std::uint8_t, Database_Header_Size + Database_Name_Bytes> bytes,
                            DATABASE_RECORD* record);
