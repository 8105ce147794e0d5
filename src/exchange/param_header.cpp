// The header of a parameter record and its text form.

#include "exchange/param_objects.h"

#include "base/memory.h"
#include "base/number_lines.h"
#include "exchange/line_readers.h"
#include "exchange/quoted_strings.h"
#include "exchange/text_block.h"

namespace {

constexpr const char* Source_Name = "nvoparam";
constexpr const char* Tag = "null";
/// The header's name is read with a buffer of this size, so at most 199 characters.
constexpr int Header_Name_Buffer_Size = 200;
constexpr const char* Header_Text_End = "#EOC";

char* Copy_Text(const char* text)
{
    return Strdup_Tagged(Source_Name, __LINE__, Tag, text);
}

void Free_Block(void* block)
{
    Free_Tagged(Source_Name, __LINE__, Tag, block);
}

/// Skips blanks and tabs and returns the next character without taking it, so that a
/// header without a name still has its numbers read from the same line.
int Next_on_Line(std::FILE* stream)
{
    int c = std::fgetc(stream);
    while (c == ' ' || c == '\t') {
        c = std::fgetc(stream);
    }
    if (c != EOF) {
        std::ungetc(c, stream);
    }
    return c;
}

} // namespace

int Init_Param_Header(PARAM_HEADER* header)
{
    if (header == nullptr) {
        return 0;
    }
    *header = PARAM_HEADER{};
    return 1;
}

int Set_Param_Header(std::int32_t type, std::int32_t id, std::int32_t value, const char* name, PARAM_HEADER* header)
{
    if (header == nullptr) {
        return 0;
    }
    header->Type = type;
    header->Id = id;
    header->Value = value;
    // Copied before the old name is freed, so the header's own name may be passed in. If the copy
    // fails, the numbers are already set and the name becomes null.
    char* copy = name != nullptr ? Copy_Text(name) : nullptr;
    Free_Block(header->Name);
    header->Name = copy;
    return name == nullptr || copy != nullptr ? 1 : 0;
}

int Set_Param_Header_Text(char* text, PARAM_HEADER* header)
{
    if (header == nullptr) {
        return 0;
    }
    // Passing the text that is already attached must not free it, or the header would keep a
    // dangling pointer.
    if (header->Text != text) {
        Free_Text(header->Text);
    }
    header->Text = text;
    return 1;
}

void Free_Param_Header(PARAM_HEADER* header)
{
    if (header == nullptr) {
        return;
    }
    Free_Block(header->Name);
    Free_Text(header->Text);
    // Nulling both pointers leaves an empty header, which Read_Param_Header requires because it
    // overwrites the pointers without freeing them.
    header->Name = nullptr;
    header->Text = nullptr;
}

int Read_Param_Header(std::FILE* stream, PARAM_HEADER* header)
{
    if (stream == nullptr || header == nullptr) {
        return 0;
    }
    *header = PARAM_HEADER{};
    int type = 0;
    int id = 0;
    // %i takes the number base from the prefix, so the "0x10" that Write_Param_Header prints for
    // type 16 reads back as 16; %d would stop at the x.
    if (std::fscanf(stream, " %i%d", &type, &id) != 2) {
        return 0;
    }
    char name[Header_Name_Buffer_Size] = "";
    // The peeked character stays on the stream, so the string reader still finds its opening
    // quote. Without a quote the name stays empty and the numbers are read next.
    if (Next_on_Line(stream) == Quote_Open) {
        Read_Delimited_String(stream, name, Header_Name_Buffer_Size, Quote_Open, Quote_Close);
    }
    int numbers[2] = {0, 0}; // value, flags
    Read_Int_Line(stream, numbers, 2);
    header->Type = type;
    header->Id = id;
    header->Value = numbers[0];
    // An empty name is copied too, so a header written with a null name comes back with an empty
    // string.
    header->Name = Copy_Text(name);
    if (header->Name == nullptr) {
        return 0;
    }
    // Only the lowest bit is tested, so flags of 3 also announce a text. The search does not
    // rewind; it moves on past the end line so that the next read starts on the line after it.
    if ((numbers[1] & PARAM_HEADER_HAS_TEXT) != 0) {
        header->Text = Read_Text_Block(stream);
        Find_Line_Starting_with(stream, Header_Text_End, 0);
    }
    return 1;
}

int Write_Param_Header(std::FILE* stream, const PARAM_HEADER* header)
{
    if (stream == nullptr || header == nullptr) {
        return 0;
    }
    const bool has_text = header->Text != nullptr;
    // The name stands between the single bytes 0xAE and 0xAF. Type 16, id 3, value 5 and no text
    // give "0x10 3", the framed name, then "5 0". The last number must agree with what follows, as
    // the reader looks for a text block only when it is set.
    if (std::fprintf(stream, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(header->Type), header->Id,
                     header->Name != nullptr ? header->Name : "", header->Value, has_text ? 1 : 0) < 0) {
        return 0;
    }
    if (has_text && (Write_Text_Block(stream, header->Text) < 0 || std::fprintf(stream, "%s\n", Header_Text_End) < 0)) {
        return 0;
    }
    return 1;
}
