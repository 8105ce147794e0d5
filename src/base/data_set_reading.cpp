/*
 * Reads a data set as a stream of blank-separated values and decides by stored version whether a
 * field comes from the file or from its default. Begin_Data_Set_Read must run first, because it
 * sets the stream, the level and the version table that the later calls use.
 * Read_Structure_Version or Push_Structure_Version then opens a level and End_Structure_Version
 * closes it, so the calls must pair. A versioned read compares since with the version of the
 * current level, then goes through Read_Typed to a scanner that first calls Skip_to_Value.
 */
#include "base/data_set_files.h"

#include "base/data_set_state.h"

#include "base/counted_memory.h"
#include "base/messages.h"
#include "base/rounding.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// The one definition behind the extern in base/data_set_state.h; the writing half takes its stream
// from here too.
DATA_SET_STATE Data_Set_State;

namespace {

constexpr char Comment_Mark = '#';
/// Versions that differ by less than this at 2 decimals are the same version for texts.
constexpr int Text_Version_Decimals = 2;

/// Skips separators and comments; the next byte, not consumed, or EOF.
int Skip_to_Value(std::FILE* stream)
{
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        if (c == Comment_Mark) {
            while (c != EOF && c != '\n') {
                c = std::fgetc(stream);
            }
            // The inner loop has consumed the line end, so the search goes on with the first byte
            // of the next line; several comment lines in a row are skipped this way.
            continue;
        }
        // fgetc returns bytes as 0 to 255, so 0x8C (140) counts as part of a value and not as a
        // separator.
        if (c > Last_Separator_Byte) {
            std::ungetc(c, stream);
            return c;
        }
    }
    return EOF;
}

// The value is assigned only after a complete, finite read, so after a failure the destination
// keeps what it held before.
bool Read_Double(double& value)
{
    std::FILE* stream = Data_Set_State.read_file;
    // "nan" and "inf" scan as numbers; a stored value or version never is one (a NaN version would pass every
    // version test).
    double read = 0.0;
    if (stream == nullptr || Skip_to_Value(stream) == EOF || std::fscanf(stream, "%lf", &read) != 1 ||
        !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

bool Read_Int(int& value)
{
    std::FILE* stream = Data_Set_State.read_file;
    // Scanned wider than an int so that the range can be tested: 3000000000 fits here and is
    // refused instead of being cut down to a wrong int.
    long long read = 0;
    if (stream == nullptr || Skip_to_Value(stream) == EOF || std::fscanf(stream, "%lld", &read) != 1 ||
        read < INT_MIN || read > INT_MAX) {
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

/// Reads one word of at most Data_Word_Limit bytes; a longer word is a failed read.
bool Read_Word(char* word)
{
    std::FILE* stream = Data_Set_State.read_file;
    word[0] = '\0';
    if (stream == nullptr || Skip_to_Value(stream) == EOF) {
        return false;
    }
    int length = 0;
    // The separator that ends the word is consumed with it. A '#' inside a word belongs to the
    // word; only one in front of a value starts a comment, in Skip_to_Value.
    for (int c = std::fgetc(stream); c != EOF && c > Last_Separator_Byte; c = std::fgetc(stream)) {
        // Tested before storing: byte 255 of a word fails here, which leaves room for the
        // terminator in a buffer of Data_Word_Limit + 1 bytes.
        if (length == Data_Word_Limit) {
            word[0] = '\0';
            return false;
        }
        word[length++] = static_cast<char>(c);
    }
    word[length] = '\0';
    return true;
}

bool Read_Char(char& value)
{
    std::FILE* stream = Data_Set_State.read_file;
    if (stream == nullptr || Skip_to_Value(stream) == EOF) {
        return false;
    }
    value = static_cast<char>(std::fgetc(stream));
    return true;
}

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round_Half_Away(double value)
{
    return static_cast<int>(std::lround(value));
}

double Current_Version()
{
    return Data_Set_State.versions[static_cast<std::size_t>(Data_Set_State.level)];
}

/// Reads a version into the current level and judges it against the program's.
int Read_Version(double program_version)
{
    double version = 0;
    if (!Read_Double(version)) {
        return Data_Read_Failed;
    }
    // Stored before it is judged, so Get_Stored_Version also reports a version that is unset or
    // too new.
    Data_Set_State.versions[static_cast<std::size_t>(Data_Set_State.level)] = version;
    // With -1 as the level's version, fields introduced at version 0 or later take their defaults
    // and consume no input.
    if (version == Data_Version_Unset) {
        return Data_Version_Unset;
    }
    if (version > program_version) {
        Report_Message_in_Mode(Message_Mode_Box, "Alte Programmversion -> kann Daten nicht lesen!");
        return Data_Version_Newer;
    }
    return Data_Read_Ok;
}

int Read_Typed(void* destination, char type)
{
    bool read = false;
    switch (type) {
    case Data_Type_Char:
        read = Read_Char(*static_cast<char*>(destination));
        break;
    case Data_Type_Double:
        read = Read_Double(*static_cast<double*>(destination));
        break;
    case Data_Type_Int:
        read = Read_Int(*static_cast<int*>(destination));
        break;
    case Data_Type_Word:
        read = Read_Word(static_cast<char*>(destination));
        break;
    case Data_Type_Text:
        read = Read_Word(static_cast<char*>(destination));
        // Runs after a failed read as well; Read_Word has emptied the text by then, so it stays
        // empty.
        Marker_to_Blanks(static_cast<char*>(destination));
        break;
    default:
        return Data_Read_Failed;
    }
    return read ? Data_Read_Ok : Data_Read_Failed;
}

char* Counted_Copy(const char* text)
{
    return text != nullptr ? Strdup_Counted(text) : nullptr;
}

} // namespace

int Begin_Data_Set_Read(std::FILE* stream, double program_version)
{
    Data_Set_State.read_file = stream;
    Data_Set_State.level = 0;
    // Clears what an earlier data set left. If the version cannot be read, level 0 stays at
    // version 0.
    Data_Set_State.versions.fill(0);
    return Read_Version(program_version);
}

int Read_Structure_Version(double program_version)
{
    // Levels run from 0 to Data_Set_Level_Limit - 1, so 19 structures can be nested inside the
    // data set; one more would index past the version table.
    if (Data_Set_State.level + 1 >= Data_Set_Level_Limit) {
        return Data_Read_Failed;
    }
    // The level is opened before its version is read because Read_Version stores into the current
    // level. It stays open when that read fails, so the caller still has to close it.
    ++Data_Set_State.level;
    const int result = Read_Version(program_version);
    // A structure with version -1 is no error here, whereas Begin_Data_Set_Read passes the -1 on
    // to its caller.
    return result == Data_Version_Unset ? Data_Read_Ok : result;
}

int Push_Structure_Version(double version)
{
    if (Data_Set_State.level + 1 >= Data_Set_Level_Limit) {
        return Data_Read_Failed;
    }
    ++Data_Set_State.level;
    Set_Stored_Version(version);
    return Data_Read_Ok;
}

int Get_Data_Set_Level()
{
    return Data_Set_State.level;
}

void End_Structure_Version()
{
    // A surplus close at level 0 is ignored, which keeps the level a valid index.
    if (Data_Set_State.level > 0) {
        --Data_Set_State.level;
    }
}

double Get_Stored_Version()
{
    return Current_Version();
}

void Set_Stored_Version(double version)
{
    Data_Set_State.versions[static_cast<std::size_t>(Data_Set_State.level)] = version;
}

int Read_Versioned_Value(void* destination, char type, double since, double default_value)
{
    if (destination == nullptr) {
        return Data_Read_Failed;
    }
    // An exact comparison, unlike the one for texts. With stored version 1.0, a field with since
    // 2.0 takes its default and the stream does not move, so the next read still finds its own
    // value.
    if (since <= Current_Version()) {
        return Read_Typed(destination, type);
    }
    switch (type) {
    case Data_Type_Char:
    case Data_Type_Word:
    case Data_Type_Text:
        *static_cast<char*>(destination) = '\0';
        return Data_Read_Ok;
    case Data_Type_Double:
        *static_cast<double*>(destination) = default_value;
        return Data_Read_Ok;
    case Data_Type_Int:
        *static_cast<int*>(destination) = Round_Half_Away(default_value);
        return Data_Read_Ok;
    default:
        return Data_Read_Failed;
    }
}

int Skip_Versioned_Value(char type, double since)
{
    // Large enough for every type: a word or text and its terminator, a double, an int.
    std::array<char, Data_Word_Limit + 1> scratch{};
    // Read_Typed stores through a double or int pointer, and the plain character buffer does not
    // guarantee the alignment these need.
    alignas(double) std::array<unsigned char, sizeof(double)> number{};
    void* destination = (type == Data_Type_Double || type == Data_Type_Int) ? static_cast<void*>(number.data())
                                                                            : static_cast<void*>(scratch.data());
    return Read_Versioned_Value(destination, type, since, 0);
}

int Skip_Value(char type)
{
    // The current version passed as since always meets the test since <= version, so the value is
    // really consumed.
    return Skip_Versioned_Value(type, Current_Version());
}

int Read_Versioned_Text(char* text, double since, const char* default_text)
{
    if (text == nullptr) {
        return Data_Read_Failed;
    }
    // Rounding absorbs small differences: version 1.0 and since 1.004 differ by -0.004, which
    // rounds to 0, so the text is read.
    if (Round_to_Decimals(Current_Version() - since, Text_Version_Decimals) >= 0) {
        return Read_Typed(text, Data_Type_Text);
    }
    // The default is cut to Data_Word_Limit characters and copied as it stands, without marker
    // conversion.
    std::snprintf(text, Data_Word_Limit + 1, "%s", default_text != nullptr ? default_text : "");
    return Data_Read_Ok;
}

int Read_Versioned_Long_Text(char** place, double since, const char* default_text)
{
    if (place == nullptr) {
        return Data_Read_Failed;
    }
    // The old text goes first, whatever follows. Returns below that do not assign the place leave
    // it as this call left it, so a failed read never brings the old text back.
    Free_Counted(*place);
    if (Round_to_Decimals(Current_Version() - since, Text_Version_Decimals) < 0) {
        *place = Counted_Copy(default_text);
        return Data_Read_Ok;
    }
    int length = 0;
    std::FILE* stream = Data_Set_State.read_file;
    if (!Read_Int(length) || length < 0 || length > Long_Text_Limit) {
        return Data_Read_Failed;
    }
    // Takes exactly the one byte that separates length and text. Skip_to_Value would be wrong
    // here, since the text may itself begin with blanks or '#'.
    if (std::fgetc(stream) == EOF && length > 0) {
        return Data_Read_Failed;
    }
    if (length == 0) {
        return Data_Read_Ok;
    }
    auto* text = static_cast<char*>(Alloc_Counted(static_cast<std::size_t>(length) + 1));
    if (std::fread(text, 1, static_cast<std::size_t>(length), stream) != static_cast<std::size_t>(length)) {
        Free_Counted(text);
        return Data_Read_Failed;
    }
    text[length] = '\0';
    *place = text;
    return Data_Read_Ok;
}

int Read_Versioned_Int()
{
    // No version test takes place, and a failed read gives the same answer as a stored 1.
    int value = 0;
    return Read_Int(value) ? value : 1;
}

int Read_Versioned_Int_or_Default(double since, double default_value)
{
    if (since > Current_Version()) {
        return Round_Half_Away(default_value);
    }
    return Read_Versioned_Int();
}

long Tell_Data_File()
{
    return Data_Set_State.read_file != nullptr ? std::ftell(Data_Set_State.read_file) : -1;
}

int Seek_Data_File(long offset)
{
    // Only the stream moves. Level and stored versions stay as they are, so they must suit the
    // position that is sought.
    return Data_Set_State.read_file != nullptr ? std::fseek(Data_Set_State.read_file, offset, SEEK_SET) : -1;
}

std::FILE* Get_Data_Set_Read_File()
{
    return Data_Set_State.read_file;
}

std::FILE* Get_Data_Set_Write_File()
{
    return Data_Set_State.write_file;
}

int Marker_to_Blanks(char* text)
{
    if (text == nullptr) {
        return 0;
    }
    if (std::strcmp(text, " ") == 0 || std::strcmp(text, Empty_Text_Marker) == 0) {
        text[0] = '\0';
        return 0;
    }
    int length = 0;
    for (; text[length] != '\0'; ++length) {
        // One byte replaces one byte, so the length is unchanged: "Stahl\x8CS235" becomes "Stahl
        // S235", 10 characters.
        if (text[length] == Text_Blank_Byte) {
            text[length] = ' ';
        }
    }
    return length;
}

int Blanks_to_Marker(char* text)
{
    if (text == nullptr) {
        return 0;
    }
    if (text[0] == '\0') {
        std::memcpy(text, Empty_Text_Marker, std::strlen(Empty_Text_Marker) + 1);
        return static_cast<int>(std::strlen(text));
    }
    int length = 0;
    for (; text[length] != '\0'; ++length) {
        // Only the blank is converted; tabs and other control bytes stay, and Write_Typed_Value
        // then refuses the text.
        if (text[length] == ' ') {
            text[length] = Text_Blank_Byte;
        }
    }
    return length;
}
