// Which profile types a page accepts: the coloured type list, the profile manager's filter letters and the message
// that lists the accepted types.

#include "host/screen/colours.h"
#include "host/sheets/message_box.h"
#include "report/pictures/palette.h"
#include "ui/pages/profiles/profile_sheet.h"
#include "ui/pages/profiles/profile_sheet_parts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

bool Is_I_Family(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

/// The colour of an allowed entry of the type list: blue for "Default", black for I sections, green for solid and
/// built-up sections, brown for the shapes that some applications of the family do not calculate.
int Entry_Colour(int type, int application)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int green = Nearest_RGB_Color(0, 128, 0);
    const int brown = Nearest_RGB_Color(128, 64, 0);
    switch (type) {
    case PROFILE_DEFAULT:
        return Nearest_RGB_Color(4, 2, 252);
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_BOX:
    case PROFILE_TROUGH:
        return green;
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_TEE:
    case PROFILE_U:
    case PROFILE_HALF_I:
        return application == APPLICATION_156 || application == APPLICATION_160 ? black : brown;
    case PROFILE_RHS:
    case PROFILE_CHS:
    case PROFILE_Z:
        return application == APPLICATION_156 ? black : brown;
    default:
        return black;
    }
}

/// The letter of a type in the manager's filter, 0 for types the manager has no profiles of.
char Filter_Letter(int type)
{
    switch (type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND_BAR:
    case PROFILE_BOX:
    case PROFILE_TROUGH:
        return 0;
    case PROFILE_ANGLE:
        return 'L';
    case PROFILE_C:
    case PROFILE_U:
        return 'U';
    case PROFILE_RHS:
        return 'R';
    case PROFILE_CHS:
        return 'K';
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return 'T';
    case PROFILE_Z:
        return 'Z';
    default:
        return 'D'; // the I family, and any number beyond the types
    }
}

/// The words of the accepted-type line, in the order the message lists them.
struct TYPE_WORD
{
    int type;
    const char* word;
};
constexpr std::array<TYPE_WORD, 13> Type_Words = {{
    {PROFILE_I, " 'I' "},
    {PROFILE_H, " 'H' "},
    {PROFILE_DIL, " 'D' "},
    {PROFILE_S, " 'S' "},
    {PROFILE_W, " 'W' "},
    {PROFILE_ANGLE, " 'L' "},
    {PROFILE_U, " 'U' "},
    {PROFILE_C, " 'C' "},
    {PROFILE_TEE, " 'T' "},
    {PROFILE_HALF_I, " 'I/2' "},
    {PROFILE_CHS, " 'Kreisrohr' "},
    {PROFILE_RHS, " 'Rechteckrohr' "},
    {PROFILE_Z, " 'Z' "},
}};
/// Types that only a parametric profile can have, named on lines of their own.
constexpr std::array<TYPE_WORD, 4> Parametric_Only_Words = {{
    {PROFILE_FLAT, " 'Flachstahl' "},
    {PROFILE_ROUND_BAR, " 'Rundstahl' "},
    {PROFILE_BOX, " 'Hohlkasten' "},
    {PROFILE_TROUGH, " 'Trapezprofil' "},
}};

/// The line of accepted type letters, at most 199 characters.
constexpr std::size_t Type_Message_Letters_Size = 200;

} // namespace

/// Set after the message of accepted types was shown; cleared by a profile-manager request and before the message
/// for a refused parametric type, so that a refused library name is not reported again at every rebuild.
int Type_Message_Shown = 0;
char Type_Message_Letters[Type_Message_Letters_Size] = {};

std::span<const int> Allowed_Types(const int* types)
{
    if (types == nullptr) {
        return {};
    }
    std::size_t count = 0;
    while (count < Profile_Type_Count && types[count] != Profile_Type_List_End) {
        ++count;
    }
    return {types, count};
}

bool Type_Allowed(std::span<const int> allowed, int type)
{
    return std::any_of(allowed.begin(), allowed.end(), [type](int t) { return t == PROFILE_DEFAULT || t == type; });
}

int Type_List_Length(int application)
{
    const bool all = application == APPLICATION_160 || application == APPLICATION_162 ||
                     application == APPLICATION_163 || application == APPLICATION_180;
    return all ? Profile_Type_Count : PROFILE_BOX;
}

void Fill_Type_List(CHOICE_ENTRY entries[Profile_Type_Count], const PROFILE_BLOCK& block)
{
    const int light_grey = Nearest_RGB_Color(192, 192, 192);
    const bool coloured = block.enabled && !block.allowed.empty();
    for (int type = 0; type < Profile_Type_Count; ++type) {
        entries[type].Text = Profile_Type_Names[type];
        entries[type].Colour = light_grey;
        if (coloured && (type == PROFILE_DEFAULT || Type_Allowed(block.allowed, type))) {
            entries[type].Colour = Entry_Colour(type, block.application);
        }
    }
}

std::string Profile_Filter_Letters(std::span<const int> allowed)
{
    if (std::find(allowed.begin(), allowed.end(), PROFILE_DEFAULT) != allowed.end()) {
        return "ZKULTDR";
    }
    std::string letters;
    for (const int type : allowed) {
        const char letter = Filter_Letter(type);
        if (letter != 0 && letters.find(letter) == std::string::npos) {
            letters += letter;
        }
    }
    return letters;
}

const char* Profile_Type_Heading(int type)
{
    switch (type) {
    case PROFILE_FLAT:
        return "Flachstahl";
    case PROFILE_ROUND_BAR:
        return "Rundeisen";
    case PROFILE_ANGLE:
        return "L-Profil";
    case PROFILE_C:
        return "C-Profil";
    case PROFILE_U:
        return "U-Profil";
    case PROFILE_RHS:
        return "Rechteckhohlprofil";
    case PROFILE_CHS:
        return "Rohrprofil";
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        return "T-Profil";
    case PROFILE_Z:
        return "Z-Profil";
    case PROFILE_BOX:
        return "Hohlkasten";
    case PROFILE_TROUGH:
        return "Trapezprofil";
    default:
        return Is_I_Family(type) ? "I-Profil" : "";
    }
}

void Show_Profile_Type_Message(int count, const int* types, int mode, const char* extra_text)
{
    Init_Message();
    if (extra_text != nullptr && *extra_text != '\0') {
        Fill_Message(extra_text);
    }
    Fill_Message(mode == TYPE_MESSAGE_LIBRARY ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                                              : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    std::string letters;
    const std::span<const int> entries =
        types == nullptr ? std::span<const int>() : std::span<const int>(types, static_cast<std::size_t>(count));
    for (const int entry : entries) {
        for (const TYPE_WORD& word : Type_Words) {
            if (entry == PROFILE_DEFAULT || entry == word.type) {
                letters += word.word;
            }
        }
        if (mode != TYPE_MESSAGE_PARAMETRIC) {
            continue;
        }
        for (const TYPE_WORD& word : Parametric_Only_Words) {
            if (entry == PROFILE_DEFAULT || entry == word.type) {
                Fill_Message(word.word);
            }
        }
    }
    std::snprintf(Type_Message_Letters, sizeof Type_Message_Letters, "%s", letters.c_str());
    Fill_Message(Type_Message_Letters);
    Draw_Message();
    Type_Message_Shown = 1;
}

int* Block_Active(const PROFILE_BLOCK& block)
{
    return Take_Widget_State(block.enabled ? 1 : 0);
}
