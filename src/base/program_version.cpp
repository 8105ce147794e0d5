/*
 * Builds the version text in one static buffer that is filled and then edited in place. The first
 * line is read and stripped of its line end, then the same open file is read on to its end for
 * patches. This order matters: the patches are placed by the length of the stripped text.
 */
#include "base/program_version.h"

#include "host/system/environment.h"
#include "host/system/host_path.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int VERSION_TEXT_SIZE = 256;
constexpr std::size_t PATCH_LENGTH = 2; // a later line patches the last two characters: a newer date or revision

char Version_Text[VERSION_TEXT_SIZE];

void Remove_Line_End(char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) {
        text[--length] = 0;
    }
}

// Patches overwrite one another, so the last one wins: "V 1.02" followed by "<03" and "<04" ends
// as "V 1.04".
void Apply_Patches(std::FILE* file)
{
    const std::size_t length = std::strlen(Version_Text);
    int c = 0;
    while ((c = std::fgetc(file)) != EOF) {
        if (c != '<') {
            continue;
        }
        char patch[PATCH_LENGTH];
        std::size_t got = 0;
        // A line that ends before the second character gives no patch, and the search goes on in
        // the next line.
        while (got < PATCH_LENGTH && (c = std::fgetc(file)) != EOF && c != '\n') {
            patch[got++] = char(c);
        }
        if (got == PATCH_LENGTH && length >= PATCH_LENGTH) {
            std::memcpy(Version_Text + length - PATCH_LENGTH, patch, PATCH_LENGTH);
        }
    }
}

} // namespace

const char* Read_Program_Version(const char* program_folder)
{
    const char* exec = NVOGetEnv("EXEC");
    if (!exec || !program_folder) {
        return nullptr;
    }
    const std::string path = Resolve_Host_Path(std::string(exec) + "/" + program_folder + "/VERSION");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    // Emptied first, since fgets leaves the buffer untouched on an empty file and the previous
    // call's text would be returned.
    Version_Text[0] = 0;
    if (std::fgets(Version_Text, sizeof Version_Text, file)) {
        // Must be tested before the line end is stripped.
        const bool whole_line = std::strchr(Version_Text, '\n') != nullptr;
        Remove_Line_End(Version_Text);
        if (!whole_line) { // skip the rest of an over-long first line
            int c = 0;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        Apply_Patches(file);
    }
    std::fclose(file);
    return Version_Text;
}
