#include "report/print_options/print_options.h"

#include "base/refused_field.h"
#include "host/system/current_object.h"
#include "report/print_options/remarks.h"
#include "report/text/text_records.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

/// Application numbers whose defaults differ from this module's.
bool Has_Standard_Result_Default(int application_number)
{
    return application_number == 150 || application_number == 152 || application_number == 162;
}

bool Has_Reserved_Flag_Default(int application_number)
{
    return application_number == 157 || application_number == 170;
}

// The versions of the text form at which a member was added.
constexpr int VERSION_INTERMEDIATE_RESULTS = 1;
constexpr int VERSION_SKETCHES = 2;
constexpr int VERSION_COMBINATION_DETAIL = 3;
constexpr int VERSION_SUPPRESS_NUMBERING = 4;
constexpr int VERSION_REMARKS = 5;
constexpr int VERSION_RESERVED_FLAG = 6;
constexpr int VERSION_TOLERANCE = 7;

int Write_Values(std::FILE* file, const OLI_PROPS& r)
{
    if (std::fprintf(file, " %d\n", OLI_PROPS_VERSION) < 0) {
        return 1;
    }
    if (std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r.graphics, r.extra_info,
                     r.safety_factors, r.input_params, r.result_detail, r.scale_denominator, r.nad_params,
                     r.regulations, r.design_values, r.intermediate_results, r.sketches, r.combination_detail,
                     r.suppress_numbering, r.reserved_flag, r.tolerance_percent) < 0) {
        return 1;
    }
    return 0;
}

int Write_Remarks(std::FILE* file, const std::string& remarks)
{
    if (std::fprintf(file, " %d", int(remarks.size())) < 0) {
        return 1;
    }
    if (!remarks.empty() && std::fprintf(file, " %s", remarks.c_str()) < 0) {
        return 1;
    }
    return std::fputc('\n', file) == EOF ? 1 : 0;
}

/// The longest number word of the text form.
constexpr std::size_t Number_Word_Limit = 63;

/// One whitespace-separated word; false at the end of the file or for a word longer than any number.
bool Read_Number_Word(std::FILE* file, std::string& word)
{
    word.clear();
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) {
        c = std::fgetc(file);
    }
    while (c != EOF && !std::isspace(c)) {
        if (word.size() == Number_Word_Limit) {
            return false;
        }
        word.push_back(char(c));
        c = std::fgetc(file);
    }
    if (c != EOF) {
        std::ungetc(c, file);
    }
    return !word.empty();
}

/// A whole word that is an int: "0.1" or "1e3" in an int field is refused, not read as 0 and ".1".
bool Read_Int_Word(std::FILE* file, int& value)
{
    std::string word;
    if (!Read_Number_Word(file, word)) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long read = std::strtoll(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || read < INT_MIN || read > INT_MAX) {
        return false;
    }
    value = int(read);
    return true;
}

/// The int of a member, brought into the sheet's range after reading; a word that is none is refused as the
/// member's, named as the sheet names it.
bool Read_Int(std::FILE* file, int& value, const char* name)
{
    if (!Read_Int_Word(file, value)) {
        Note_Refused_Field_Kind(name, "eine ganze Zahl");
        return false;
    }
    return true;
}

/// A whole word that is a finite real; "nan" and "inf" are refused, as the member's.
bool Read_Real(std::FILE* file, double& value, const char* name)
{
    std::string word;
    char* end = nullptr;
    const double read = Read_Number_Word(file, word) ? std::strtod(word.c_str(), &end) : 0.0;
    if (end == nullptr || end == word.c_str() || *end != '\0' || !std::isfinite(read)) {
        Note_Refused_Field_Kind(name, "eine Zahl");
        return false;
    }
    value = read;
    return true;
}

/// Every member brought into the range the print-control sheet allows: a check box is on or off, the radio groups
/// hold their values and the scale denominator is not negative. The tolerance was refused on reading when it lay
/// outside 0 to 10 %.
void Clamp_to_Sheet_Ranges(OLI_PROPS& r)
{
    for (int* flag :
         {&r.graphics, &r.extra_info, &r.safety_factors, &r.input_params, &r.nad_params, &r.regulations,
          &r.design_values, &r.intermediate_results, &r.sketches, &r.suppress_numbering, &r.reserved_flag}) {
        *flag = *flag != 0 ? 1 : 0;
    }
    r.result_detail = std::clamp(r.result_detail, int(OLI_RESULTS_MINIMAL), int(OLI_RESULTS_GOVERNING_COMBINATION));
    if (r.combination_detail > 0) {
        r.combination_detail = 1; // the governing combination in detail; -n names combination n
    }
    r.scale_denominator = std::max(r.scale_denominator, 0.0);
    Clamp_Result_Tolerance(&r.tolerance_percent);
}

/// The members that versions 1 to 7 added, up to the stored version; false when one cannot be read.
bool Read_Later_Members(std::FILE* file, int version, OLI_PROPS& r)
{
    struct LATER_MEMBER
    {
        int Version;
        int* Value;
        const char* Name;
    };
    const LATER_MEMBER members[] = {
        {VERSION_INTERMEDIATE_RESULTS, &r.intermediate_results, "Zwischenergebnisse"},
        {VERSION_SKETCHES, &r.sketches, "Erläuterungsskizzen"},
        {VERSION_COMBINATION_DETAIL, &r.combination_detail, "Lastkombination detailliert"},
        {VERSION_SUPPRESS_NUMBERING, &r.suppress_numbering, "Abschnittsnummerierung unterdrücken"},
        {VERSION_RESERVED_FLAG, &r.reserved_flag, "Druckeinstellung ohne Blatt"},
    };
    for (const LATER_MEMBER& member : members) {
        if (version >= member.Version && !Read_Int(file, *member.Value, member.Name)) {
            return false;
        }
    }
    if (version >= VERSION_TOLERANCE && !Read_Real(file, r.tolerance_percent, "Toleranz im Endergebnis")) {
        return false;
    }
    // The accepted excess of the verdict: a stored value outside the sheet's 0 to 10 % is damage, not a setting, and
    // clamping it would still accept 10 %. The file is refused behind the value.
    if (!(r.tolerance_percent >= 0.0 && r.tolerance_percent <= TOLERANCE_MAX_PERCENT)) {
        Note_Refused_Field("Toleranz", 0.0, TOLERANCE_MAX_PERCENT, "%");
        r.tolerance_percent = 0.0;
        return false;
    }
    return true;
}

/// The remarks: a length, one separating character and exactly that many characters. A length beyond the rest of
/// the file fails without taking memory for it.
bool Read_Remarks(std::FILE* file, OLI_PROPS& r)
{
    int length = 0;
    if (!Read_Int(file, length, "Länge der Vorbemerkungen")) {
        return false;
    }
    if (length < 1) {
        return true;
    }
    // The file ends within the remarks.
    const auto cut = [] {
        Note_Refused_Field_Kind("Vorbemerkungen", "so viele Zeichen, wie ihre Länge sagt");
        return false;
    };
    if (std::fgetc(file) == EOF) {
        return cut();
    }
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            return cut();
        }
        text.push_back(char(c));
    }
    Tilde_to_Blank(text.data());
    r.remarks = std::move(text);
    return true;
}

/// The values and remarks of the stored version; false at the first that cannot be read.
bool Read_Members(std::FILE* file, int version, OLI_PROPS& r)
{
    struct MEMBER
    {
        int* Value;
        const char* Name;
    };
    const MEMBER first_ints[] = {{&r.graphics, "Grafik"},
                                 {&r.extra_info, "zusätzliche Informationen"},
                                 {&r.safety_factors, "Materialsicherheitsbeiwerte"},
                                 {&r.input_params, "Eingabeparameter"},
                                 {&r.result_detail, "Ergebnisausgabe"}};
    const MEMBER second_ints[] = {{&r.nad_params, "Parameter des nationalen Anhangs"},
                                  {&r.regulations, "Vorschriften"},
                                  {&r.design_values, "Bemessungskräfte"}};
    for (const MEMBER& member : first_ints) {
        if (!Read_Int(file, *member.Value, member.Name)) {
            return false;
        }
    }
    if (!Read_Real(file, r.scale_denominator, "Maßstab der Grafik 1 : n")) {
        return false;
    }
    for (const MEMBER& member : second_ints) {
        if (!Read_Int(file, *member.Value, member.Name)) {
            return false;
        }
    }
    if (!Read_Later_Members(file, version, r)) {
        return false;
    }
    return version < VERSION_REMARKS || Read_Remarks(file, r);
}

} // namespace

void Init_OLI_Props(OLI_PROPS& record)
{
    record = OLI_PROPS{};
    const int application_number = CurOb_Application_Number();
    if (Has_Standard_Result_Default(application_number)) {
        record.result_detail = OLI_RESULTS_STANDARD;
    }
    if (Has_Reserved_Flag_Default(application_number)) {
        record.reserved_flag = 1;
    }
}

void Copy_OLI_Props(const OLI_PROPS& source, OLI_PROPS& destination)
{
    if (&source == &destination) {
        return;
    }
    Init_OLI_Props(destination);
    destination = source;
}

int Write_OLI_Props(std::FILE* file, OLI_PROPS* record)
{
    if (!file || !record) {
        return 1;
    }
    Blank_to_Tilde(record->remarks.data());
    int result = Write_Values(file, *record);
    if (result == 0) {
        result = Write_Remarks(file, record->remarks);
    }
    Tilde_to_Blank(record->remarks.data());
    return result;
}

int Read_OLI_Props(std::FILE* file, OLI_PROPS* record)
{
    if (!file || !record) {
        return 1;
    }
    int version = 0;
    if (!Read_Int_Word(file, version) || !Check_Data_Version(version, OLI_PROPS_VERSION, 0)) {
        Note_Refused_Field("Version der Druckeinstellungen", 0, OLI_PROPS_VERSION, "");
        return 1;
    }
    // The members read so far are brought into range also when a later one fails.
    const bool read = Read_Members(file, version, *record);
    Clamp_to_Sheet_Ranges(*record);
    return read ? 0 : 1;
}
