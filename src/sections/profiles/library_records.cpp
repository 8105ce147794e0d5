/*
 * Converts profile records between memory and the fixed byte layouts of the library and the
 * database. Numbers are assembled byte by byte, so the layout does not depend on the byte order of
 * the machine. Library records convert both ways in full, whereas the database decoder here reads
 * only header and names and leaves the values to the caller.
 */
#include "sections/profiles/library_records.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

enum DATABASE_HEADER_BYTE : int
{
    Header_Kind = 0,
    Header_Name_Length = 1,
    Header_Alternative_Length = 2,
    Header_Series = 3,
    Header_Flags = 4,
};

constexpr int Shape_Code_Shift = 4;
constexpr std::uint8_t Low_Nibble = 0x0F;

} // namespace

float Decode_Float(std::span<const std::uint8_t> bytes)
{
    // The lowest byte comes first: 00 00 80 3F becomes 0x3F800000, which is 1.0. The span must
    // hold at least four bytes, as its size is not checked.
    const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
                               std::uint32_t(bytes[3]) << 24;
    return std::bit_cast<float>(bits);
}

void Encode_Float(float value, std::span<std::uint8_t> bytes)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(bits >> (8 * i));
}

std::string Decode_Library_Name(std::span<const std::uint8_t> bytes)
{
    std::string name;
    // A name that fills all 16 bytes has no terminator, so the count ends it.
    for (int i = 0; i < Library_Name_Size && i < int(bytes.size()); ++i) {
        if (bytes[i] == ' ' || bytes[i] == 0)
            break;
        name.push_back(char(bytes[i]));
    }
    return name;
}

void Encode_Library_Record(const LIBRARY_RECORD& record, std::span<std::uint8_t, Library_Record_Size> bytes)
{
    // The blanks must be laid down before the name is copied, since Decode_Library_Name ends a
    // short name at the first one.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t(' '));
    const std::size_t length = std::min<std::size_t>(record.name.size(), Library_Name_Size);
    std::memcpy(bytes.data(), record.name.data(), length);
    for (int i = 0; i < Library_Value_Count; ++i)
        Encode_Float(record.values[i], bytes.subspan(Library_Values_Offset + 4 * i, 4));
    std::memcpy(bytes.data() + Library_Trailer_Offset, record.trailer.data(), Library_Trailer_Size);
}

LIBRARY_RECORD Decode_Library_Record(std::span<const std::uint8_t, Library_Record_Size> bytes)
{
    LIBRARY_RECORD record;
    record.name = Decode_Library_Name(bytes);
    for (int i = 0; i < Library_Value_Count; ++i)
        record.values[i] = Decode_Float(bytes.subspan(Library_Values_Offset + 4 * i, 4));
    std::memcpy(record.trailer.data(), bytes.data() + Library_Trailer_Offset, Library_Trailer_Size);
    return record;
}

std::uint8_t Rotate_Byte_Left(std::uint8_t value, int amount)
{
    // Rotation works modulo 8, so an amount of 8 leaves the byte unchanged; 0x41 rotated by 1
    // becomes 0x82.
    return std::rotl(value, amount);
}

std::uint8_t Rotate_Byte_Right(std::uint8_t value, int amount)
{
    return std::rotr(value, amount);
}

void Encode_Database_Record(const DATABASE_RECORD& record, std::span<std::uint8_t, Database_Record_Size> bytes)
{
    std::fill(bytes.begin(), bytes.end(), std::uint8_t(0));
    // The main name has priority: 30 characters leave 9 bytes for the alternative name.
    const std::size_t name_length = std::min<std::size_t>(record.name.size(), Database_Name_Bytes);
    const std::size_t alternative_length =
        std::min<std::size_t>(record.alternative_name.size(), Database_Name_Bytes - name_length);
    // Shape code 3 with rotation 2 is stored as 0x32.
    bytes[Header_Kind] = std::uint8_t(record.shape_code << Shape_Code_Shift | (record.rotation & Low_Nibble));
    bytes[Header_Name_Length] = std::uint8_t(name_length);
    bytes[Header_Alternative_Length] = std::uint8_t(alternative_length);
    bytes[Header_Series] = std::uint8_t(record.series);
    bytes[Header_Flags] = std::uint8_t(record.flags);
    // The names are stored back to back without a separator, so only the two lengths tell where
    // one ends.
    const std::string names =
        record.name.substr(0, name_length) + record.alternative_name.substr(0, alternative_length);
    for (std::size_t i = 0; i < names.size(); ++i)
        bytes[Database_Header_Size + i] = Rotate_Byte_Left(std::uint8_t(names[i]), record.rotation);
    for (int i = 0; i < Database_Value_Count; ++i)
        Encode_Float(record.values[i], bytes.subspan(Database_Values_Offset + 4 * i, 4));
}

bool Decode_Database_Header(std::span<const std::uint8_t, Database_Header_Size + Database_Name_Bytes> bytes,
                            DATABASE_RECORD* record)
{
    const int name_length = bytes[Header_Name_Length];
    const int alternative_length = bytes[Header_Alternative_Length];
    const int rotation = bytes[Header_Kind] & Low_Nibble;
    // Tested before the record is touched, so a rejected header leaves it unchanged; the length
    // limit also keeps the name loop inside the span.
    if (name_length + alternative_length > Database_Name_Bytes || rotation > Database_Largest_Rotation)
        return false;
    record->shape_code = bytes[Header_Kind] >> Shape_Code_Shift;
    record->rotation = rotation;
    record->series = bytes[Header_Series];
    record->flags = bytes[Header_Flags];
    std::string names;
    for (int i = 0; i < name_length + alternative_length; ++i)
        names.push_back(char(Rotate_Byte_Right(bytes[Database_Header_Size + i], rotation)));
    record->name = names.substr(0, name_length);
    // Without an alternative name the start equals the string's length, which substr accepts and
    // answers with an empty string.
    record->alternative_name = names.substr(name_length);
    return true;
}
