#include "base/german_words.h"

#include "base/counted_memory.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

constexpr const char* Error_Word = "-Fehler-";
/// From here on Format_Number_Word gives up.
constexpr unsigned int Largest_Number_Word = 4294967285u;
constexpr int Thousand = 1000;
constexpr int Million = 1000000;
constexpr unsigned int Milliard = 1000000000u;

constexpr std::array<const char*, 20> Unit_Words = {
    "",     "ein", "zwei",  "drei",     "vier",     "fünf",     "sechs",     "sieben",   "acht",     "neun",
    "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};

constexpr std::array<const char*, 10> Tens_Words = {"",        "",        "zwanzig", "dreissig", "vierzig",
                                                    "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};

constexpr std::array<const char*, 10> Count_Words = {"keiner", "einer", "zwei",   "drei", "vier",
                                                     "fünf",   "sechs", "sieben", "acht", "neun"};

std::string Units(int n, int final)
{
    if (n == 1) {
        return final != 0 ? "eins" : "ein";
    }
    return n >= 2 && n <= 19 ? Unit_Words[static_cast<std::size_t>(n)] : Error_Word;
}

std::string Tens(int n)
{
    return n >= 2 && n <= 9 ? Tens_Words[static_cast<std::size_t>(n)] : Error_Word;
}

std::string Below_100(int n, int final)
{
    if (n < 20) {
        return Units(n, final);
    }
    return n % 10 != 0 ? Units(n % 10, 0) + "und" + Tens(n / 10) : Tens(n / 10);
}

std::string Below_1000(int n, int final)
{
    if (n < 100) {
        return Below_100(n, final);
    }
    const int rest = n % 100;
    return Units(n / 100, 0) + "hundert" + (rest != 0 ? Below_100(rest, final) : "");
}

std::string Below_Million(int n)
{
    const int rest = n % Thousand;
    std::string words = n >= Thousand ? Below_1000(n / Thousand, 0) + "tausend" : "";
    return rest != 0 ? words + Below_1000(rest, 1) : words;
}

std::string Below_Milliard(int n)
{
    const int millions = n / Million;
    const int rest = n % Million;
    std::string words;
    if (millions == 1) {
        words = "einemillion";
    } else if (millions > 1) {
        words = Below_1000(millions, 0) + "millionen";
    }
    return rest != 0 ? words + Below_Million(rest) : words;
}

std::string Full(unsigned int n)
{
    const unsigned int milliards = n / Milliard;
    const int rest = static_cast<int>(n % Milliard);
    std::string words;
    if (milliards == 1) {
        words = "einemilliarde";
    } else if (milliards > 1) {
        words = Below_100(static_cast<int>(milliards), 0) + "milliarden";
    }
    return rest != 0 ? words + Below_Milliard(rest) : words;
}

/// Keeps a result in the static text of its level.
const char* Keep(std::string& level, std::string words)
{
    level = std::move(words);
    return level.c_str();
}

/// The list text, kept between calls.
char* List_Text = nullptr;

} // namespace

const char* Unit_Word(int n, int final)
{
    static std::string text;
    return Keep(text, Units(n, final));
}

const char* Tens_Word(int n)
{
    static std::string text;
    return Keep(text, Tens(n));
}

const char* Number_Word_below_100(int n, int final)
{
    static std::string text;
    return Keep(text, Below_100(n, final));
}

const char* Number_Word_below_1000(int n, int final)
{
    static std::string text;
    return Keep(text, Below_1000(n, final));
}

const char* Number_Word_below_Million(int n)
{
    static std::string text;
    return Keep(text, Below_Million(n));
}

const char* Number_Word_below_Milliard(int n)
{
    static std::string text;
    return Keep(text, Below_Milliard(n));
}

const char* Number_Word_Full(unsigned int n)
{
    static std::string text;
    return Keep(text, Full(n));
}

const char* Format_Number_Word(unsigned int n)
{
    static std::string text;
    if (n == 0) {
        return Keep(text, "Null");
    }
    if (n > Largest_Number_Word) {
        return Keep(text, "Zahl zu gross");
    }
    std::string words = Full(n);
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return Keep(text, std::move(words));
}

const char* Format_Count_Word(int n)
{
    static std::string text;
    if (n >= 0 && n <= 9) {
        return Count_Words[static_cast<std::size_t>(n)];
    }
    return Keep(text, std::to_string(n));
}

const char* Format_Int_List(int n, const int* values)
{
    if (n < 1 || values == nullptr) {
        return "";
    }
    std::string list;
    for (int i = 0; i < n; ++i) {
        list += std::to_string(values[i]);
        // A run: the following values go up by one; the last value of the list never joins it.
        int last = i;
        while (last + 1 < n - 1 && values[last + 1] == values[last] + 1) {
            ++last;
        }
        if (last > i) {
            list += " bis " + std::to_string(values[last]);
            i = last;
        }
        list += ", ";
    }
    list.resize(list.size() - 2);
    const std::size_t last_separator = list.rfind(", ");
    if (last_separator != std::string::npos) {
        list.replace(last_separator, 2, " und ");
    }
    List_Text = static_cast<char*>(Resize_Counted(List_Text, list.size() + 1, true));
    std::snprintf(List_Text, list.size() + 1, "%s", list.c_str());
    return List_Text;
}
