/*
 * Writes the values, version lines and comments that the reading half scans. Begin_Data_Set_Write
 * stores the stream in the shared state, and the other writers take it from there, so it has to
 * come first. No version is remembered while writing: the caller must write the fields in the
 * order in which they will be read. Failures of the stream and refused values both come back as
 * Data_Read_Failed.
 */
#include "base/data_set_files.h"

#include "base/data_set_state.h"

#include <cstring>

namespace {

int Written(int printed)
{
    return printed >= 0 ? Data_Read_Ok : Data_Read_Failed;
}

bool Is_Writable_Word(const char* word)
{
    const std::size_t length = std::strlen(word);
    if (length == 0 || length > Data_Word_Limit) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // The cast matters where char is signed: the blank byte 0x8C would be negative there and
        // be refused as a separator.
        if (static_cast<unsigned char>(word[i]) <= Last_Separator_Byte) {
            return false;
        }
    }
    return true;
}

} // namespace

int Begin_Data_Set_Write(std::FILE* stream, double data_version)
{
    Data_Set_State.write_file = stream;
    if (stream == nullptr) {
        return Data_Read_Failed;
    }
    return Written(std::fprintf(stream, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_Structure_Version(double version)
{
    std::FILE* stream = Data_Set_State.write_file;
    return stream != nullptr ? Written(std::fprintf(stream, " %lf # Strukturversionsnummer\n", version))
                             : Data_Read_Failed;
}

int End_Structure_Write()
{
    // The file form has no closing mark for a structure, so nothing is written.
    return Data_Read_Ok;
}

int Write_Typed_Value(const void* place, char type)
{
    std::FILE* stream = Data_Set_State.write_file;
    if (stream == nullptr || place == nullptr) {
        return Data_Read_Failed;
    }
    switch (type) {
    case Data_Type_Char: {
        // A separator byte would be skipped when reading and the next value taken for this one.
        const char c = *static_cast<const char*>(place);
        return static_cast<unsigned char>(c) > Last_Separator_Byte ? Written(std::fprintf(stream, " %c ", c))
                                                                   : Data_Read_Failed;
    }
    case Data_Type_Double:
        return Written(std::fprintf(stream, " %e ", *static_cast<const double*>(place)));
    case Data_Type_Int:
        return Written(std::fprintf(stream, " %d ", *static_cast<const int*>(place)));
    case Data_Type_Word: {
        const char* word = static_cast<const char*>(place);
        return Is_Writable_Word(word) ? Written(std::fprintf(stream, " %s ", word)) : Data_Read_Failed;
    }
    case Data_Type_Text: {
        // The conversion works in place, so it is done on a copy and the caller's text keeps its
        // blanks.
        std::array<char, Data_Word_Limit + 1> text{};
        // The search stops after 255 bytes; finding no terminator by then means the text is too
        // long.
        if (strnlen(static_cast<const char*>(place), text.size()) > Data_Word_Limit) {
            return Data_Read_Failed;
        }
        std::memcpy(text.data(), place, strnlen(static_cast<const char*>(place), Data_Word_Limit));
        // Must precede the word test, which would refuse blanks and the empty text. The zeroed
        // buffer supplies the terminator that the copy leaves out.
        Blanks_to_Marker(text.data());
        return Is_Writable_Word(text.data()) ? Written(std::fprintf(stream, " %s ", text.data())) : Data_Read_Failed;
    }
    default:
        return Data_Read_Failed;
    }
}

int Write_Placeholder_Value(char type)
{
    constexpr char placeholder_char = '*';
    constexpr double placeholder_double = -1.0;
    constexpr int placeholder_int = 0;
    constexpr const char* placeholder_word = "***";
    switch (type) {
    case Data_Type_Char:
        return Write_Typed_Value(&placeholder_char, type);
    case Data_Type_Double:
        return Write_Typed_Value(&placeholder_double, type);
    case Data_Type_Int:
        return Write_Typed_Value(&placeholder_int, type);
    case Data_Type_Word:
    case Data_Type_Text:
        // Three asterisks hold no blank, so the text conversion leaves them unchanged and one
        // placeholder serves both types.
        return Write_Typed_Value(placeholder_word, type);
    default:
        return Data_Read_Failed;
    }
}

int Write_Long_Text(const char* text)
{
    std::FILE* stream = Data_Set_State.write_file;
    if (stream == nullptr) {
        return Data_Read_Failed;
    }
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (static_cast<long>(length) > Long_Text_Limit) {
        return Data_Read_Failed;
    }
    // A null text gives " 0 " and a line end. The line end is not counted in the length; the
    // reader passes over it as a separator before the next value.
    const bool written = std::fprintf(stream, " %d ", static_cast<int>(length)) >= 0 &&
                         std::fwrite(text != nullptr ? text : "", 1, length, stream) == length &&
                         std::fputs("\n", stream) >= 0;
    return written ? Data_Read_Ok : Data_Read_Failed;
}

int End_Data_Line()
{
    std::FILE* stream = Data_Set_State.write_file;
    return stream != nullptr ? Written(std::fputs("\n", stream)) : Data_Read_Failed;
}

int Write_Data_Comment(const char* comment)
{
    // The comment must be a single line: whatever follows a line end inside it would be read as
    // values.
    std::FILE* stream = Data_Set_State.write_file;
    return stream != nullptr ? Written(std::fprintf(stream, "# %s\n", comment != nullptr ? comment : ""))
                             : Data_Read_Failed;
}
