/*
 * Cuts the date off the end of a version text, splits it into two numbers and a word, and orders
 * two such dates. Parts that cannot be read get fixed substitutes, so comparing needs no error
 * path. The last year read is kept for the whole process, whichever folder it came from.
 */
#include "base/version_dates.h"

#include "base/program_version.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Unknown_Word = "???";
constexpr std::size_t Shortest_Dated_Text = 3;

int Last_Version_Date = 0; // answered again when the version text cannot be read

/// The part behind the last blank, searched from the second-last character backwards.
const char* Date_Part(const char* text)
{
    const std::size_t length = std::strlen(text);
    // Starting one character before the last passes over a single trailing blank: in "2.1 03.2024
    // " the search stops at the blank before "03".
    for (std::size_t i = length >= 2 ? length - 2 : 0; i > 0; --i) {
        if (text[i] == ' ') {
            return text + i + 1;
        }
    }
    // The loop ends before index 0, so a blank there is checked separately.
    return text[0] == ' ' ? text + 1 : text;
}

} // namespace

void Parse_Version_Date(const char* text, int* first, int* second, char word[4])
{
    int a = 0;
    int b = 0;
    char read_word[4] = {};
    // The skipped separators do not count in the result: "03.2024" gives 2, with a = 3, b = 2024
    // and no word. An empty text gives a negative result, which fails all the tests below.
    const int read = text != nullptr ? std::sscanf(Date_Part(text), "%d%*c%d%*c%3s", &a, &b, read_word) : 0;
    if (first != nullptr) {
        *first = read >= 1 ? a : 0;
    }
    if (second != nullptr) {
        *second = read >= 2 ? b : 0;
    }
    if (word != nullptr) {
        std::memset(word, 0, 4);
        std::memcpy(word, read >= 3 ? read_word : Unknown_Word, 3);
    }
}

int Compare_Version_Dates(const char* a, const char* b)
{
    int a_first = 0;
    int a_second = 0;
    int b_first = 0;
    int b_second = 0;
    char a_word[4];
    char b_word[4];
    Parse_Version_Date(a, &a_first, &a_second, a_word);
    Parse_Version_Date(b, &b_first, &b_second, b_word);
    // The second number decides first, so 12.2023 is earlier than 01.2024 although 12 is greater
    // than 1.
    if (a_second != b_second) {
        return a_second > b_second ? 1 : -1;
    }
    if (a_first != b_first) {
        return a_first > b_first ? 1 : -1;
    }
    const int words = std::strcmp(a_word, b_word);
    return words > 0 ? 1 : (words < 0 ? -1 : 0);
}

int Read_Version_Date(const char* program_folder)
{
    const char* text = Read_Program_Version(program_folder);
    if (text == nullptr) {
        return Last_Version_Date;
    }
    int second = 0;
    if (std::strlen(text) >= Shortest_Dated_Text && std::strchr(text, ' ') != nullptr) {
        Parse_Version_Date(text, nullptr, &second, nullptr);
    }
    Last_Version_Date = second;
    return Last_Version_Date;
}
