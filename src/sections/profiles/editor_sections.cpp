/*
 * Writes plate models to the cross-section editor's exchange file, reads such files back as whole
 * text, and answers queries on that text. A source passes through the block writer to disk, then a
 * new list entry is filled from the same path, so a written section and one read from elsewhere
 * have the same form. The blocks stay unparsed: a caller finds a keyword and then takes the
 * following lines one at a time from a read position that all sections share. List order gives the
 * section numbers, and shared pointer counts tell which entries are still held.
 */
#include "sections/profiles/editor_sections.h"

#include "exchange/line_readers.h"
#include "exchange/quoted_strings.h"
#include "sections/profiles/editor_files.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

std::vector<EDITOR_SECTION_PTR> Editor_Sections;

namespace {

// Equals the length of the values array in EXCHANGE_SOURCE; the two must change together, since
// this bounds the index when the values are written.
constexpr int Most_Extra_Values = 10;
constexpr int Default_Object_Number = 1001;

std::string Exchange_File_Path;
std::string Exchange_File_Default;

/// The read position: the section whose text is read and the offset of the next line, npos at the end.
struct TEXT_CURSOR
{
    // Null until a block has been found, which makes Next_Editor_Section_Line answer false. The
    // pointer does not count as a holder.
    const EDITOR_SECTION* section = nullptr;
    std::size_t offset = std::string::npos;
};
TEXT_CURSOR Editor_Text_Cursor;

// Leaves the used flag as it was. Zeroing the whole name also sets its terminator, on which the
// later copy of 24 characters relies.
void Clear_Section(EDITOR_SECTION* section)
{
    section->kind = EDITOR_SECTION_EMPTY;
    std::memset(section->name, 0, sizeof section->name);
    section->text.clear();
}

bool Read_Whole_File(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

/// The offset of the first line (after a line feed) that begins with the keyword, npos when none.
std::size_t Find_Keyword_Line(const std::string& text, const char* keyword, std::size_t from = 0)
{
    const std::size_t length = std::strlen(keyword);
    // A match must directly follow a line feed, so "LINES" does not stop at "NEWLINES", nor
    // "VALUES" at "FEMVALUES". The very first line of a text is not tested, and a keyword also
    // matches a longer word that begins with it.
    for (std::size_t at = text.find('\n', from); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (text.compare(at + 1, length, keyword) == 0)
            return at + 1;
    }
    return std::string::npos;
}

std::size_t Next_Line_Start(const std::string& text, std::size_t line)
{
    const std::size_t end = text.find('\n', line);
    // A line feed that is the last character starts no further line: in "A\nB\n" offset 0 leads to
    // 2, and 2 leads to npos. Offsets returned here therefore point at an existing character.
    return end == std::string::npos || end + 1 >= text.size() ? std::string::npos : end + 1;
}

// The attribute lets the compiler check the arguments against the format, as it does for printf.
__attribute__((format(printf, 2, 3))) bool Write_Line(std::FILE* file, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const bool written = std::vfprintf(file, format, values) >= 0;
    va_end(values);
    return written;
}

bool Write_Source(std::FILE* file, const EXCHANGE_SOURCE& source, bool simple)
{
    // With no number given, the OBJECT line reads "1 1000 1001"; its leading 1 is the thin-walled
    // kind that Read_Exchange_Object accepts.
    const int object = source.object_number > 0 ? source.object_number : Default_Object_Number;
    char name[Editor_Section_Name_Length + 1];
    // Pads and cuts to exactly 24 characters, because the reader rejects a name of any other
    // length: "QImport" gets 17 blanks.
    std::snprintf(name, sizeof name, "%-24.24s", source.name.empty() ? "QImport" : source.name.c_str());
    // The leading line feed is needed: Find_Keyword_Line sees a keyword only after one, so OBJECT
    // on the first line would not be found in the stored text.
    if (!Write_Line(file, "\nOBJECT\n%d %d %d\n", 1, object - 1, object) || Write_Quoted_String(file, name) != 0 ||
        !Write_Line(file, "\nNODES %d\n", int(source.nodes.size())))
        return false;
    for (const EXCHANGE_NODE& n : source.nodes) {
        if (!Write_Line(file, "%d %.6lg %.6lg\n", n.id, n.y, n.z))
            return false;
    }
    if (!Write_Line(file, "LINES %d\n", int(source.lines.size())))
        return false;
    for (const EXCHANGE_LINE& l : source.lines) {
        // LINES has room for one thickness, so the mean of both ends is written: 0.8 and 1.2 give
        // 1. NEWLINES below keeps the two apart.
        if (!Write_Line(file, "%d %d %d %.6lg\n", l.id, l.node_a, l.node_b, (l.t_a + l.t_b) * 0.5))
            return false;
    }
    if (simple)
        return true;
    if (!Write_Line(file, "NEWLINES\n"))
        return false;
    for (const EXCHANGE_LINE& l : source.lines) {
        if (!Write_Line(file, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", l.id,
                        l.node_a, l.node_b, l.t_a, l.t_b, l.sagitta, l.type, l.r1, l.r2, l.r3, l.r4, l.angle_1,
                        l.angle_2))
            return false;
    }
    // NEWLINES has no count after its keyword, unlike NODES and LINES; this line follows its last
    // row instead.
    if (!Write_Line(file, " -1\n"))
        return false;
    if (source.with_values) {
        if (!Write_Line(file, "%d", source.value_count))
            return false;
        // The count above goes out unchanged while the loop stops at the array's end: a count of
        // 12 is followed by ten numbers.
        for (int i = 0; i < std::min(source.value_count, Most_Extra_Values); ++i) {
            if (!Write_Line(file, " %.6lg", source.values[i]))
                return false;
        }
        if (!Write_Line(file, "\n"))
            return false;
    }
    if (source.given_I_T > 0.0 && !Write_Line(file, "FEMVALUES\n1 %.9lg\n", source.given_I_T))
        return false;
    return true;
}

EDITOR_SECTION_PTR Write_Exchange_File_Blocks(const EXCHANGE_SOURCE& source, const std::string& path, bool simple);

} // namespace

void Set_Exchange_File_Path(const std::string& path)
{
    Exchange_File_Path = path;
}

const std::string& Get_Exchange_File_Path()
{
    // The default is built anew on each call, so it follows the current prefix and suffix. It is
    // kept in a variable of its own because a reference is returned; a later call overwrites what
    // that reference shows.
    if (Exchange_File_Path.empty()) {
        // Beside the position under its whole prefix and number: positions of one folder never share it.
        return Exchange_File_Default =
                   Get_Editor_File_Prefix() + Get_Position_File_Suffix() + "_" + Default_Exchange_File_Name;
    }
    return Exchange_File_Path;
}

EDITOR_SECTION_PTR New_Editor_Section()
{
    Editor_Sections.push_back(std::make_shared<EDITOR_SECTION>());
    return Editor_Sections.back();
}

void Delete_Editor_Section(const EDITOR_SECTION_PTR& section)
{
    // Later sections move up by one, so numbers taken before the removal no longer fit them.
    std::erase(Editor_Sections, section);
}

EDITOR_SECTION_PTR Copy_Editor_Section(const EDITOR_SECTION_PTR& section)
{
    if (section == nullptr)
        return nullptr;
    // The text is duplicated, so renaming the copy leaves the original alone. The used flag is
    // reset because no check has used the copy yet.
    Editor_Sections.push_back(std::make_shared<EDITOR_SECTION>(*section));
    Editor_Sections.back()->used = 0;
    return Editor_Sections.back();
}

long Count_Editor_Section_Holders(const EDITOR_SECTION* section)
{
    const int index = Get_Editor_Section_Index(section);
    // A section held by two profiles has a use count of 3 and gives 2. A caller's local shared
    // pointer counts as well.
    return index == 0 ? 0 : Editor_Sections[index - 1].use_count() - 1; // less the list's own entry
}

void Purge_Unreferenced_Editor_Sections()
{
    // A count of 1 is the list's own entry. A section just created survives only while its creator
    // keeps the returned pointer, and removals renumber the sections behind.
    std::erase_if(Editor_Sections, [](const EDITOR_SECTION_PTR& section) { return section.use_count() == 1; });
}

int Compare_Editor_Sections(const EDITOR_SECTION* a, const EDITOR_SECTION* b)
{
    // Two nulls are equal, one null differs. The used flag takes no part in the comparison.
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : 1;
    return (a->kind == b->kind && std::strcmp(a->name, b->name) == 0 && a->text == b->text) ? 0 : 1;
}

int Count_Editor_Sections()
{
    return int(Editor_Sections.size());
}

EDITOR_SECTION_PTR Get_Editor_Section_by_Index(int i)
{
    return (i >= 1 && i <= int(Editor_Sections.size())) ? Editor_Sections[i - 1] : nullptr;
}

int Get_Editor_Section_Index(const EDITOR_SECTION* section)
{
    for (std::size_t i = 0; i < Editor_Sections.size(); ++i) {
        if (Editor_Sections[i].get() == section)
            return int(i) + 1;
    }
    return 0;
}

void Clear_Editor_Section_Used_Flags()
{
    for (const EDITOR_SECTION_PTR& section : Editor_Sections)
        section->used = 0;
}

void Mark_Editor_Section_Used(EDITOR_SECTION* section)
{
    if (section != nullptr)
        section->used = 1;
}

void Read_Exchange_Object(EDITOR_SECTION* section, const std::string& path)
{
    if (section == nullptr)
        return;
    // Clearing comes first so that every early return below leaves an empty section and not the
    // previous contents.
    Clear_Section(section);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return;
    int kind = 0, first = 0, second = 0;
    char name[Quoted_String_Buffer_Size] = {};
    // The order matters: each step reads on from where the one before stopped, and the first
    // failure skips the rest.
    const bool header = Find_Line_Starting_with(file, "OBJECT", 0) == 1 &&
                        std::fscanf(file, "%d%d%d", &kind, &first, &second) == 3 &&
                        (kind == EDITOR_SECTION_THIN_WALLED || kind == EDITOR_SECTION_THICK_WALLED) &&
                        Read_Quoted_String(file, name) == Editor_Section_Name_Length;
    std::fclose(file);
    std::string text;
    if (!header || !Read_Whole_File(path, &text))
        return;
    // Fields are set only once both the header and the whole text have been read, so a section is
    // either complete or empty.
    section->kind = kind;
    std::memcpy(section->name, name, Editor_Section_Name_Length);
    section->text = std::move(text);
}

int Find_Editor_Section_Block(const EDITOR_SECTION* section, const char* keyword, int* count)
{
    if (section == nullptr || keyword == nullptr || section->text.empty())
        return 0;
    const std::size_t line = Find_Keyword_Line(section->text, keyword);
    if (line == std::string::npos)
        return 0;
    if (count != nullptr) {
        const std::size_t rest = line + std::strlen(keyword);
        const std::size_t end = section->text.find('\n', rest);
        // Only the rest of the keyword's line goes into the stream, so a keyword without a number
        // cannot pick up the first number of the next row.
        std::istringstream in(section->text.substr(rest, end == std::string::npos ? std::string::npos : end - rest));
        in >> *count;
    }
    // One position serves all sections: finding another block abandons the scan in progress, so
    // blocks are read one after another. A failed search returns earlier and leaves the position
    // where it was, so check the result before reading lines.
    Editor_Text_Cursor = {section, Next_Line_Start(section->text, line)};
    return 1;
}

// Does not notice where a block ends and runs on into the next one; the caller stops by the
// block's count or its closing row.
bool Next_Editor_Section_Line(std::string* line)
{
    if (Editor_Text_Cursor.section == nullptr || Editor_Text_Cursor.offset == std::string::npos ||
        Editor_Text_Cursor.offset >= Editor_Text_Cursor.section->text.size())
        return false;
    const std::string& text = Editor_Text_Cursor.section->text;
    const std::size_t end = text.find('\n', Editor_Text_Cursor.offset);
    *line = text.substr(Editor_Text_Cursor.offset,
                        end == std::string::npos ? std::string::npos : end - Editor_Text_Cursor.offset);
    Editor_Text_Cursor.offset = Next_Line_Start(text, Editor_Text_Cursor.offset);
    return true;
}

// Works with offsets of its own, so it can be called during a line scan without moving the shared
// read position.
int Get_Editor_Section_Value(const EDITOR_SECTION* section, const char* key, double* value)
{
    constexpr std::size_t Key_Length = 4, Value_Column = 5;
    if (section == nullptr || key == nullptr || value == nullptr || std::strlen(key) < Key_Length)
        return 0;
    const std::string& text = section->text;
    const std::size_t block = Find_Keyword_Line(text, "VALUES");
    if (block == std::string::npos)
        return 0;
    for (std::size_t line = Next_Line_Start(text, block); line != std::string::npos;
         line = Next_Line_Start(text, line)) {
        // The key fills columns 0 to 3 and the number is read from column 5: in "ABCD 12.5" the
        // blank at column 4 is skipped. The first line with the key decides; if no number can be
        // read there, value stays untouched.
        if (text.compare(line, Key_Length, key, Key_Length) != 0)
            continue;
        double read = 0.0;
        if (line + Value_Column >= text.size() || std::sscanf(text.c_str() + line + Value_Column, "%lf", &read) != 1)
            return 0;
        *value = read;
        return 1;
    }
    return 0;
}

EDITOR_SECTION_PTR Write_Exchange_File(const EXCHANGE_SOURCE& source, const std::string& path)
{
    return Write_Exchange_File_Blocks(source, path, false);
}

EDITOR_SECTION_PTR Write_Simple_Exchange_File(const EXCHANGE_SOURCE& source, const std::string& path)
{
    return Write_Exchange_File_Blocks(source, path, true);
}

int Get_Editor_Section_Kind(const EDITOR_SECTION* section)
{
    return section == nullptr ? EDITOR_SECTION_EMPTY : section->kind;
}

const char* Get_Editor_Section_Name(const EDITOR_SECTION* section)
{
    return section == nullptr ? nullptr : section->name;
}

int Set_Editor_Section_Name(EDITOR_SECTION* section, const char* name)
{
    if (section == nullptr || name == nullptr)
        return 0;
    // The name field is stored before the text is searched, so a result of 0 speaks for the text
    // alone.
    std::snprintf(section->name, sizeof section->name, "%-24.24s", name);
    std::string& text = section->text;
    const std::size_t object = Find_Keyword_Line(text, "OBJECT");
    if (object == std::string::npos)
        return 0;
    const std::size_t open = text.find(char(Quote_Open), object);
    const std::size_t line_end = open == std::string::npos ? open : text.find('\n', open);
    const std::size_t close = open == std::string::npos ? open : text.find(char(Quote_Close), open + 1);
    // The opening mark may stand on a line after OBJECT, as the writer puts it, but the closing
    // mark must share its line and at least one character must lie between them.
    if (close == std::string::npos || (line_end != std::string::npos && close > line_end) || close == open + 1)
        return 0;
    const std::size_t width = close - open - 1;
    std::string field(name, strnlen(name, width));
    // Filling to the old width keeps the text's length, so offsets behind the name, the read
    // position included, stay valid. With 24 places, "Beam" is followed by 20 blanks.
    field.resize(width, ' ');
    text.replace(open + 1, width, field);
    return 1;
}

namespace {

EDITOR_SECTION_PTR Write_Exchange_File_Blocks(const EXCHANGE_SOURCE& source, const std::string& path, bool simple)
{
    if (source.nodes.empty() || source.lines.empty())
        return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return nullptr;
    const bool written = Write_Source(file, source, simple);
    // Buffered output may fail only on closing, so that result counts too. The close stands first
    // in the condition so that it also runs after a failed write.
    if (std::fclose(file) != 0 || !written)
        return nullptr;
    // Listed only after a successful write, so a failure adds no entry. If reading back fails, the
    // result is still a listed section, but of kind 0.
    EDITOR_SECTION_PTR section = New_Editor_Section();
    Read_Exchange_Object(section.get(), path);
    return section;
}

} // namespace
