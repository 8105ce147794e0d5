// The section descriptor's text record and the editor sections that descriptors hold.

#include "exchange/quoted_strings.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/section_descriptor.h"

#include <cstring>

namespace {

/// Fields 4 to 13 of the record, in their order.
int* Integer_Field(SECTION_DESCRIPTOR& d, int i)
{
    // The order of this table is the file format, shared by writer and reader, so moving an entry
    // makes existing records unreadable. It is rebuilt on each call because it holds addresses
    // inside d; i must lie in 0..9.
    int* fields[] = {&d.parametric,     &d.series,     &d.item,   &d.haunched,   &d.wall_index,
                     &d.library_record, &d.reserved_1, &d.turned, &d.reserved_2, &d.last_code};
    return fields[i];
}

// Must equal the number of entries in the table of Integer_Field.
constexpr int Integer_Field_Count = 10;

// Writes six decimals, so 0.71 becomes 0.710000 and finer digits are lost. The extra values pass
// through here too, which requires their count to equal Descriptor_Dimension_Count.
bool Write_Doubles(std::FILE* file, const double* values)
{
    for (int i = 0; i < Descriptor_Dimension_Count; ++i) {
        if (std::fprintf(file, " %lf", values[i]) < 0) {
            return false;
        }
    }
    return std::fputc('\n', file) != EOF;
}

bool Read_Doubles(std::FILE* file, double* values)
{
    for (int i = 0; i < Descriptor_Dimension_Count; ++i) {
        if (std::fscanf(file, " %lf", &values[i]) != 1) {
            return false;
        }
    }
    return true;
}

} // namespace

int Write_Section_Descriptor(std::FILE* file, const SECTION_DESCRIPTOR* descriptor)
{
    if (file == nullptr || descriptor == nullptr) {
        return 0;
    }
    // Integer_Field needs a modifiable descriptor, hence the copy.
    SECTION_DESCRIPTOR d = *descriptor;
    bool written = std::fprintf(file, "%d %d %d\n", d.shape, d.material, d.member) >= 0;
    for (int i = 0; i < Integer_Field_Count && written; ++i) {
        written = std::fprintf(file, " %d", *Integer_Field(d, i)) >= 0;
    }
    // The chain stops at the first failure and fixes the order that the reader expects: extra
    // values, start, end, quoted name, editor section number.
    written = written && std::fputc('\n', file) != EOF && Write_Doubles(file, d.extra) &&
              Write_Doubles(file, d.start) && Write_Doubles(file, d.end) && Write_Quoted_String(file, d.name) == 0 &&
              std::fprintf(file, "\n%d\n", Get_Editor_Section_Index(d.editor_section.get())) >= 0;
    return written ? 1 : 0;
}

// Reads straight into the descriptor, so after a failure the fields read so far have already
// changed. The editor sections must be listed beforehand, since the stored number is resolved
// against them.
int Read_Section_Descriptor(std::FILE* file, SECTION_DESCRIPTOR* descriptor)
{
    if (file == nullptr || descriptor == nullptr) {
        return 0;
    }
    SECTION_DESCRIPTOR& d = *descriptor;
    if (std::fscanf(file, " %d%d%d", &d.shape, &d.material, &d.member) != 3) {
        return 0;
    }
    for (int i = 0; i < Integer_Field_Count; ++i) {
        if (std::fscanf(file, " %d", Integer_Field(d, i)) != 1) {
            return 0;
        }
    }
    char name[Quoted_String_Buffer_Size] = {};
    int number = 0;
    if (!Read_Doubles(file, d.extra) || !Read_Doubles(file, d.start) || !Read_Doubles(file, d.end) ||
        Read_Quoted_String(file, name) < 1 || std::fscanf(file, " %d", &number) != 1) {
        return 0;
    }
    std::memset(d.name, 0, sizeof d.name);
    std::memcpy(d.name, name, strnlen(name, Descriptor_Name_Size - 1));
    EDITOR_SECTION_PTR section = Get_Editor_Section_by_Index(number);
    if (section != nullptr) {
        d.editor_section = section;
        return 1;
    }
    // An unresolved number matters only to an editor section: shape 999 with number 4 and no such
    // section fails, while shape 0 with the same number succeeds.
    return d.shape == Descriptor_Editor_Shape && number != 0 ? 0 : 1;
}

int Save_Editor_Sections()
{
    // Purging first keeps sections that nobody holds out of both files.
    Purge_Unreferenced_Editor_Sections();
    Write_Conversion_File(-1);
    Write_Editor_Input_File();
    return 1;
}

int Refresh_Editor_Input_File()
{
    Read_Conversion_File(-1);
    Write_Editor_Input_File();
    return 1;
}

// Returns the first other listed section that compares equal, or the section itself if there is
// none. Callers must continue with the result, because the section passed in is deleted from the
// list when a twin exists.
EDITOR_SECTION_PTR Merge_Duplicate_Editor_Section(EDITOR_SECTION_PTR section)
{
    if (section == nullptr) {
        return nullptr;
    }
    for (const EDITOR_SECTION_PTR& other : Editor_Sections) {
        if (other != section && Compare_Editor_Sections(other.get(), section.get()) == 0) {
            Delete_Editor_Section(section); // its holders move to the twin through the result
            return other;
        }
    }
    return section;
}

int Edit_Descriptor_Editor_Section(SECTION_DESCRIPTOR* descriptor)
{
    if (descriptor == nullptr || descriptor->shape != Descriptor_Editor_Shape) {
        return 0;
    }
    const EDITOR_SECTION_PTR old = descriptor->editor_section;
    // The editor works on a copy, so other descriptors sharing the old section do not see the
    // changes. If copying fails, the descriptor stays as it is.
    EDITOR_SECTION_PTR copy = Copy_Editor_Section(old);
    if (old != nullptr && copy == nullptr) {
        return 1;
    }
    EDITOR_SECTION_PTR edited = Merge_Duplicate_Editor_Section(Spawn_Section_Editor(EDITOR_SECTION_THIN_WALLED, copy));
    // A null result keeps the old section attached, and so does an unchanged one that the merge
    // has folded back into it.
    if (edited != nullptr && edited != old) {
        descriptor->editor_section = edited;
    }
    // These local holds must go before the purge, or a copy that was not attached would still
    // count as held and stay listed.
    copy.reset();
    edited.reset();
    Purge_Unreferenced_Editor_Sections();
    Write_Editor_Input_File();
    return 1;
}
