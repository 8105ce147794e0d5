#include "shell/data_file_diagnosis.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

/// Records of newer tools of the family carry versions above this; they are read as the newest version.
constexpr int Family_Version_Limit = 9998;
/// The longest word quoted in a message.
constexpr std::size_t Quoted_Word_Limit = 40;

/// The first whitespace-separated word from the start of the file.
std::string First_Word(std::FILE* file)
{
    std::rewind(file);
    std::string word;
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) {
        c = std::fgetc(file);
    }
    while (c != EOF && !std::isspace(c) && word.size() < Quoted_Word_Limit) {
        word.push_back(char(c));
        c = std::fgetc(file);
    }
    return word;
}

bool Parse_Int(const std::string& word, int& value)
{
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(word.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = int(parsed);
    return true;
}

/// The line (from 1) of an offset and the word that ends there.
struct STOP_POINT
{
    int Line = 1;
    std::string Word;
};

STOP_POINT Stop_Point(std::FILE* file, long stopped)
{
    STOP_POINT point;
    std::rewind(file);
    std::string word;
    long offset = 0;
    int c = 0;
    for (; offset < stopped && (c = std::fgetc(file)) != EOF; ++offset) {
        if (std::isspace(c)) {
            if (!word.empty()) {
                point.Word = word;
            }
            word.clear();
            point.Line += c == '\n' ? 1 : 0;
        } else if (word.size() < Quoted_Word_Limit) {
            word.push_back(char(c));
        }
    }
    if (!word.empty()) {
        point.Word = word;
    }
    return point;
}

} // namespace

bool Peek_Record_Version(std::FILE* file, int* version)
{
    if (file == nullptr) {
        return false;
    }
    const long position = std::ftell(file);
    int read = 0;
    const bool found = Parse_Int(First_Word(file), read);
    std::clearerr(file);
    std::fseek(file, position, SEEK_SET);
    if (found && version != nullptr) {
        *version = read;
    }
    return found;
}

std::string Describe_Read_Failure(std::FILE* file, long stopped, int program_version)
{
    if (file == nullptr) {
        return "die Datei lässt sich nicht öffnen";
    }
    // The reader ran into the end of the file when it wanted more: the file was cut.
    const bool reached_end = std::feof(file) != 0;
    std::rewind(file);
    const int b0 = std::fgetc(file), b1 = std::fgetc(file), b2 = std::fgetc(file);
    if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) {
        return "Zeile 1: die Datei beginnt mit einer Byte-Order-Markierung (UTF-8); erwartet wird eine Versionsnummer";
    }
    const std::string first = First_Word(file);
    if (first.empty()) {
        return "die Datei ist leer";
    }
    int version = 0;
    if (!Parse_Int(first, version)) {
        return "Zeile 1: \"" + first + "\" ist keine Versionsnummer";
    }
    if (version > program_version && version <= Family_Version_Limit) {
        return "Zeile 1: die Datei hat die Version " + std::to_string(version) +
               ", dieses Programm liest bis Version " + std::to_string(program_version);
    }
    const STOP_POINT point = Stop_Point(file, stopped);
    if (reached_end) {
        return "die Datei endet vorzeitig (Zeile " + std::to_string(point.Line) + ")";
    }
    return "Zeile " + std::to_string(point.Line) + ": \"" + point.Word + "\" ist kein gültiger Wert";
}
