/*
 * Saves a section as text and rebuilds it from that text. Elements refer to each other by number,
 * and the reader resolves those numbers against the section being built, so nodes come before
 * edges and lines before groups, on both sides. An element reader parses the fields, creates the
 * element, copies the recorded header over it and hands it to the section, or returns null when
 * one of these steps fails. The section reader then frees the partial section, so its caller gets
 * a complete model or nothing.
 */
#include "sections/strain_plane/section_record.h"

#include "sections/strain_plane/builtin_lines.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// These two bits describe the record, not the law: the writer sets them in the word it emits and
// the reader strips them before it creates the line.
constexpr int Value_Count_Flag = 1 << 22; ///< record type word: a value count follows
constexpr int Reference_Flag = 1 << 23;   ///< record type word: a reference follows
constexpr int Old_Law_Value_Count = 10;   ///< values of a record without a count
constexpr int Max_Kind_Word = 20;
constexpr int Max_Number_Token = 64;
constexpr int Name_Open = 0xAE;  // « in code page 850
constexpr int Name_Close = 0xAF; // »

// ---- reading -------------------------------------------------------------------------------

/// Reads a whitespace-separated token of at most max bytes; longer tokens and end of file fail.
bool Read_Token(std::FILE* f, std::string& token, int max)
{
    token.clear();
    int c = std::getc(f);
    while (c != EOF && std::isspace(c)) {
        c = std::getc(f);
    }
    while (c != EOF && !std::isspace(c)) {
        // The limit is tested before a byte is stored, so a token of exactly max bytes passes and
        // one more non-space byte fails it.
        if (static_cast<int>(token.size()) == max) {
            return false;
        }
        token.push_back(static_cast<char>(c));
        c = std::getc(f);
    }
    return !token.empty();
}

/// An integer written in decimal, octal with a leading 0 or hexadecimal with a leading 0x.
bool Read_Int(std::FILE* f, int& value)
{
    std::string t;
    if (!Read_Token(f, t, Max_Number_Token)) {
        return false;
    }
    const char* p = t.data();
    const char* end = p + t.size();
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    int base = 10;
    // from_chars takes no 0x prefix, so it is skipped here, while the leading 0 of an octal number
    // is a valid digit and may stay. "0x1F" gives 31, "010" gives 8 and a lone "0" stays decimal.
    // A bare "0x" leaves no digits and fails below.
    if (end - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (end - p > 1 && p[0] == '0') {
        base = 8;
    }
    long long v = 0;
    const auto [rest, error] = std::from_chars(p, end, v, base);
    if (error != std::errc{} || rest != end || p == end) {
        return false;
    }
    v = negative ? -v : v;
    // The type word is written from a signed int but may carry bit 31 as an unsigned hexadecimal.
    if (v < -2147483648LL || v > 4294967295LL) {
        return false;
    }
    // 0x80000001 arrives as 2147483649 and becomes -2147483647, so bit 31 survives in the signed
    // word.
    value = static_cast<int>(static_cast<unsigned int>(v));
    return true;
}

// The whole token has to be a finite number: "1.5x", "nan" and "1e999" all fail. from_chars
// refuses a leading plus, so it is stepped over.
bool Read_Double(std::FILE* f, double& value)
{
    std::string t;
    if (!Read_Token(f, t, Max_Number_Token)) {
        return false;
    }
    const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
    const auto [rest, error] = std::from_chars(begin, t.data() + t.size(), value);
    return error == std::errc{} && rest == t.data() + t.size() && std::isfinite(value);
}

bool Read_Count(std::FILE* f, int& count, int max)
{
    return Read_Int(f, count) && count >= 0 && count <= max;
}

/// The name between « and »: 1 to Max_Record_Name_Length bytes.
bool Read_Name(std::FILE* f, std::string& name)
{
    int c = std::getc(f);
    while (c != EOF && std::isspace(c)) {
        c = std::getc(f);
    }
    // getc returns bytes as 0 to 255, so the int constants compare directly; as a plain char, 0xAE
    // could be negative. Whitespace inside the marks belongs to the name, which is why the name is
    // not read as a token.
    if (c != Name_Open) {
        return false;
    }
    name.clear();
    for (c = std::getc(f); c != EOF && c != Name_Close; c = std::getc(f)) {
        if (static_cast<int>(name.size()) == Max_Record_Name_Length) {
            return false;
        }
        name.push_back(static_cast<char>(c));
    }
    return c == Name_Close && !name.empty();
}

// Starts from the default law, so a record with fewer values than the law has leaves the rest at
// their defaults. Values beyond Material_Law_Size are still read and then dropped, which keeps the
// stream in place for what follows.
bool Read_Law_Values(std::FILE* f, int count, MATERIAL_LAW& law)
{
    law = MATERIAL_LAW{};
    auto values = Material_Law_Values(law);
    for (int i = 0; i < count; ++i) {
        double v = 0.0;
        if (!Read_Double(f, v)) {
            return false;
        }
        if (i < Material_Law_Size) {
            *values[i] = v;
        }
    }
    return true;
}

// A failure can leave some points already in the group; Read_XMASQUE_Group then frees the group as
// a whole. A count of 0 succeeds.
bool Read_Points(std::FILE* f, XMASQUE_SECTION& s, XMASQUE_GROUP& g)
{
    int count = 0;
    if (!Read_Count(f, count, Max_Record_Elements)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int number = 0;
        double area = 0.0;
        if (!Read_Int(f, number) || !Read_Double(f, area) ||
            Add_Point_to_XMASQUE_Group(&g, Find_XMASQUE_Node_by_Number(&s, number), area) == nullptr) {
            return false;
        }
    }
    return true;
}

bool Read_Edges(std::FILE* f, XMASQUE_SECTION& s, XMASQUE_GROUP& g)
{
    int count = 0;
    if (!Read_Count(f, count, Max_Record_Elements)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int number = 0;
        if (!Read_Int(f, number) || Add_Edge_to_XMASQUE_Group(&g, Find_XMASQUE_Edge_by_Number(&s, number)) == 0) {
            return false;
        }
    }
    return true;
}

bool Read_Lines(std::FILE* f, XMASQUE_SECTION& s, XMASQUE_GROUP& g)
{
    int count = 0;
    if (!Read_Count(f, count, Max_Record_Elements)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int number = 0;
        double thickness = 0.0;
        if (!Read_Int(f, number) || !Read_Double(f, thickness) ||
            Add_Line_to_XMASQUE_Group(&g, Find_XMASQUE_Edge_by_Number(&s, number), thickness) == nullptr) {
            return false;
        }
    }
    return true;
}

// read adds the element to the section itself, so its result serves here only as the sign of
// success. Elements read before a failure stay in the section, for the caller to free with it.
template <typename T, typename READ>
bool Read_Elements(std::FILE* f, XMASQUE_SECTION* s, READ read)
{
    int count = 0;
    if (!Read_Count(f, count, Max_Record_Elements)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (read(f, s) == nullptr) {
            return false;
        }
    }
    return true;
}

// ---- writing -------------------------------------------------------------------------------

__attribute__((format(printf, 2, 3))) bool Put(std::FILE* f, const char* format, ...);

bool Put(std::FILE* f, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(f, format, args);
    va_end(args);
    return written >= 0;
}

// The count goes out first, so a null entry has to fail the write: skipping it would leave fewer
// elements than the reader is told to expect.
template <typename T, typename WRITE>
bool Write_Elements(std::FILE* f, const std::vector<T*>& elements, WRITE write)
{
    if (!Put(f, "%d\n", static_cast<int>(elements.size()))) {
        return false;
    }
    for (const T* e : elements) {
        if (e == nullptr || write(f, e) == 0) {
            return false;
        }
    }
    return true;
}

int Number_of(const XMASQUE_HEADER* e)
{
    return e != nullptr ? e->number : 0;
}

} // namespace

int Write_XMASQUE_Header(std::FILE* stream, const XMASQUE_HEADER* element)
{
    if (stream == nullptr || element == nullptr || element->kind == nullptr) {
        return 0;
    }
    return Put(stream, "%s %d %d\n", element->kind->short_name, element->id, element->number) ? 1 : 0;
}

// The header call rejects a null node before its coordinates are touched. Six significant digits
// are kept, so 1234.5678 is stored as 1234.57 and reading back gives rounded coordinates.
int Write_XMASQUE_Node(std::FILE* stream, const XMASQUE_NODE* node)
{
    return Write_XMASQUE_Header(stream, node) != 0 && Put(stream, "%.6g %.6g\n", node->y, node->z) ? 1 : 0;
}

int Write_XMASQUE_Edge(std::FILE* stream, const XMASQUE_EDGE* edge)
{
    return Write_XMASQUE_Header(stream, edge) != 0 && Put(stream, "%d %d %d %.6g\n", edge->type, Number_of(edge->start),
                                                          Number_of(edge->end), edge->sagitta)
               ? 1
               : 0;
}

int Write_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE* line)
{
    if (Write_XMASQUE_Header(stream, line) == 0) {
        return 0;
    }
    // A type word of 1 becomes 4194305, or 12582913 with a reference. The count flag is also set
    // for a built-in line, where no count follows; the reader tests the built-in bit first and
    // does not look for one.
    const int word = line->type_word | Value_Count_Flag | (line->reference != nullptr ? Reference_Flag : 0);
    if (!Put(stream, "%d «%s»\n", word, line->name ? line->name->c_str() : "???")) {
        return 0;
    }
    // For a built-in line the name alone is stored, and the reader fetches the values from the
    // predefined line of that name.
    if ((line->type_word & Law_Builtin_Flag) == 0) {
        MATERIAL_LAW law = line->law;
        bool ok = Put(stream, " %d", Material_Law_Size);
        for (const double* v : Material_Law_Values(law)) {
            ok = ok && Put(stream, " %.6g", *v);
        }
        if (!ok || !Put(stream, "\n")) {
            return 0;
        }
    }
    // Six decimals are kept here, not six significant digits. Without a referenced line the value
    // is not stored at all.
    if (line->reference != nullptr && !Put(stream, " %f %d\n", line->reference_value, line->reference->number)) {
        return 0;
    }
    return 1;
}

int Write_XMASQUE_Group(std::FILE* stream, const XMASQUE_GROUP* group)
{
    if (Write_XMASQUE_Header(stream, group) == 0 || !Put(stream, "%d %d\n", group->type, Number_of(group->line))) {
        return 0;
    }
    bool ok = true;
    switch (group->type) {
    case Group_Points:
    case Group_Lines:
        // The value is an area for a point and a thickness for a line. Once a write fails, ok
        // stays false and the remaining writes are skipped.
        ok = Put(stream, "%d\n", static_cast<int>(group->items.size()));
        for (const auto& item : group->items) {
            ok = ok && Put(stream, "%d %.6g\n", Number_of(item->element), item->value);
        }
        break;
    case Group_Edges:
        ok = Put(stream, "%d\n", static_cast<int>(group->edges.size()));
        for (const XMASQUE_EDGE* e : group->edges) {
            ok = ok && Put(stream, "%d\n", Number_of(e));
        }
        break;
    case Group_Circle:
        ok = Put(stream, "%d %.6g\n", Number_of(group->centre), group->radius);
        break;
    default:
        break;
    }
    return ok ? 1 : 0;
}

int Write_XMASQUE_Section(std::FILE* stream, const XMASQUE_SECTION* section)
{
    if (stream == nullptr || section == nullptr || Write_XMASQUE_Header(stream, section) == 0) {
        return 0;
    }
    return Write_Elements(stream, section->nodes, Write_XMASQUE_Node) &&
                   Write_Elements(stream, section->edges, Write_XMASQUE_Edge) &&
                   Write_Elements(stream, section->lines, Write_XMASQUE_Stress_Strain_Line) &&
                   Write_Elements(stream, section->groups, Write_XMASQUE_Group)
               ? 1
               : 0;
}

int Read_XMASQUE_Header(std::FILE* stream, int kind, XMASQUE_HEADER* out)
{
    const XMASQUE_KIND* descriptor = Get_XMASQUE_Kind_Descriptor(kind);
    if (stream == nullptr || out == nullptr || descriptor == nullptr) {
        return 0;
    }
    std::string word;
    XMASQUE_HEADER h;
    // Checking the kind word first catches a stream that is out of step, for example when the node
    // count is too large and the next word is the edge count. out is assigned only after all three
    // fields have parsed, so a failure leaves it unchanged.
    if (!Read_Token(stream, word, Max_Kind_Word) || word != descriptor->short_name || !Read_Int(stream, h.id) ||
        !Read_Int(stream, h.number)) {
        return 0;
    }
    h.kind = descriptor;
    *out = h;
    return 1;
}

XMASQUE_NODE* Read_XMASQUE_Node(std::FILE* stream, XMASQUE_SECTION* section)
{
    XMASQUE_HEADER h;
    double y = 0.0, z = 0.0;
    if (Read_XMASQUE_Header(stream, Kind_Node, &h) == 0 || !Read_Double(stream, y) || !Read_Double(stream, z)) {
        return nullptr;
    }
    XMASQUE_NODE* node = New_XMASQUE_Node(h.id, y, z);
    Copy_XMASQUE_Header(node, &h);
    // Once added, the node belongs to the section; a refused one is still held here and must be
    // freed. Without a section the node is returned on its own and is the caller's to free.
    if (node != nullptr && section != nullptr && Add_XMASQUE_Node(section, node) == 0) {
        Free_XMASQUE_Node(node);
        return nullptr;
    }
    return node;
}

XMASQUE_EDGE* Read_XMASQUE_Edge(std::FILE* stream, XMASQUE_SECTION* section)
{
    XMASQUE_HEADER h;
    int type = 0, start = 0, end = 0;
    double sagitta = 0.0;
    if (section == nullptr || Read_XMASQUE_Header(stream, Kind_Edge, &h) == 0 || !Read_Int(stream, type) ||
        !Read_Int(stream, start) || !Read_Int(stream, end) || !Read_Double(stream, sagitta)) {
        return nullptr;
    }
    // The stored type is ignored: the sagitta decides it.
    XMASQUE_EDGE* edge = New_XMASQUE_Edge(h.id, Find_XMASQUE_Node_by_Number(section, start),
                                          Find_XMASQUE_Node_by_Number(section, end), sagitta);
    Copy_XMASQUE_Header(edge, &h);
    if (edge != nullptr && Add_XMASQUE_Edge(section, edge) == 0) {
        Free_XMASQUE_Edge(edge);
        return nullptr;
    }
    return edge;
}

XMASQUE_STRESS_STRAIN_LINE* Read_XMASQUE_Stress_Strain_Line(std::FILE* stream, XMASQUE_SECTION* section)
{
    XMASQUE_HEADER h;
    int word = 0;
    std::string name;
    if (Read_XMASQUE_Header(stream, Kind_Stress_Strain_Line, &h) == 0 || !Read_Int(stream, word) ||
        !Read_Name(stream, name)) {
        return nullptr;
    }
    MATERIAL_LAW law;
    if ((word & Law_Builtin_Flag) != 0) {
        const XMASQUE_STRESS_STRAIN_LINE* builtin = Find_Predefined_Stress_Strain_Line(name.c_str());
        if (builtin == nullptr) {
            return nullptr;
        }
        law = builtin->law;
    } else {
        // Only a flagged record has a count in the stream; reading one without the flag would
        // swallow the first law value.
        int count = Old_Law_Value_Count;
        if ((word & Value_Count_Flag) != 0 && !Read_Int(stream, count)) {
            return nullptr;
        }
        if (count > Max_Record_Law_Values || !Read_Law_Values(stream, count, law)) {
            return nullptr;
        }
    }
    double reference_value = -1.0;
    int reference_number = 0;
    XMASQUE_STRESS_STRAIN_LINE* referenced = nullptr;
    if ((word & Reference_Flag) != 0) {
        if (!Read_Double(stream, reference_value) || !Read_Int(stream, reference_number)) {
            return nullptr;
        }
        // Zero or a negative number means that a reference value was stored without a line, which
        // is accepted. A positive number has to be found among the lines read so far, so a
        // referenced line must stand earlier in the record.
        if (reference_number >= 1) {
            referenced = Find_XMASQUE_Stress_Strain_Line_by_Number(section, reference_number);
            if (referenced == nullptr) {
                return nullptr;
            }
        }
    }
    // The record flags are cleared here, since the writer sets them afresh: 12582913 becomes type
    // word 1.
    XMASQUE_STRESS_STRAIN_LINE* line =
        New_XMASQUE_Stress_Strain_Line(h.id, word & ~(Value_Count_Flag | Reference_Flag), name.c_str(), &law);
    if (line == nullptr) {
        return nullptr;
    }
    Copy_XMASQUE_Header(line, &h);
    if ((word & Reference_Flag) != 0) {
        Set_XMASQUE_Stress_Strain_Reference(line, referenced, reference_value);
    }
    if (section != nullptr && Add_XMASQUE_Stress_Strain_Line(section, line) == 0) {
        Free_XMASQUE_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

XMASQUE_GROUP* Read_XMASQUE_Group(std::FILE* stream, XMASQUE_SECTION* section)
{
    XMASQUE_HEADER h;
    int type = 0, line_number = 0;
    if (section == nullptr || Read_XMASQUE_Header(stream, Kind_Group, &h) == 0 || !Read_Int(stream, type) ||
        !Read_Int(stream, line_number)) {
        return nullptr;
    }
    XMASQUE_STRESS_STRAIN_LINE* line = Find_XMASQUE_Stress_Strain_Line_by_Number(section, line_number);
    XMASQUE_GROUP* group = nullptr;
    bool ok = false;
    switch (type) {
    case Group_Points:
        group = New_XMASQUE_Point_Group(h.id, line);
        ok = group != nullptr && Read_Points(stream, *section, *group);
        break;
    case Group_Edges:
        group = New_XMASQUE_Group(h.id, line);
        ok = group != nullptr && Read_Edges(stream, *section, *group);
        break;
    case Group_Circle: {
        int centre = 0;
        double radius = 0.0;
        if (Read_Int(stream, centre) && Read_Double(stream, radius)) {
            group = New_XMASQUE_Circle_Group(h.id, line, Find_XMASQUE_Node_by_Number(section, centre), radius);
            ok = group != nullptr;
        }
        break;
    }
    case Group_Lines:
        group = New_XMASQUE_Line_Group(h.id, line);
        ok = group != nullptr && Read_Lines(stream, *section, *group);
        break;
    default:
        break;
    }
    if (group != nullptr) {
        Copy_XMASQUE_Header(group, &h);
    }
    // A false ok also covers an unknown type and a group that was not created, so
    // Add_XMASQUE_Group is not called with null. A group whose items failed part way is freed here
    // too.
    if (!ok || Add_XMASQUE_Group(section, group) == 0) {
        Free_XMASQUE_Group(group);
        return nullptr;
    }
    return group;
}

XMASQUE_SECTION* Read_XMASQUE_Section(std::FILE* stream)
{
    XMASQUE_HEADER h;
    if (Read_XMASQUE_Header(stream, Kind_Section, &h) == 0) {
        return nullptr;
    }
    XMASQUE_SECTION* section = New_XMASQUE_Section(h.id, 0);
    if (section == nullptr) {
        return nullptr;
    }
    section->number = h.number;
    // The readers add their elements to the section, so freeing it releases what was read before a
    // failure. Text after the last group stays unread.
    const bool ok = Read_Elements<XMASQUE_NODE>(stream, section, Read_XMASQUE_Node) &&
                    Read_Elements<XMASQUE_EDGE>(stream, section, Read_XMASQUE_Edge) &&
                    Read_Elements<XMASQUE_STRESS_STRAIN_LINE>(stream, section, Read_XMASQUE_Stress_Strain_Line) &&
                    Read_Elements<XMASQUE_GROUP>(stream, section, Read_XMASQUE_Group);
    if (!ok) {
        Free_XMASQUE_Section(section);
        return nullptr;
    }
    return section;
}
