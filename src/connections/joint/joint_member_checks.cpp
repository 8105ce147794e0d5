/*
 * Tests whether a profile belongs to one of the permitted families and, if not, builds one German
 * message for the output list, the message box or both. The result does not depend on whether a
 * message is wanted or can be formed. An accepted profile goes on to Check_Profile, a refused one
 * is left unchanged.
 */
#include "connections/joint/joint_member_checks.h"

#include "host/sheets/message_box.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"

#include <string>

namespace {

/// A label longer than this is cut to one character less in the message.
constexpr std::size_t Label_Limit = 50;

// A family without a name here still counts in the match but is left out of the message.
const char* Family_Name(int family)
{
    switch (family) {
    case FAMILY_I_SECTIONS:
        return "Doppel-T-Profile";
    case FAMILY_ANGLES:
        return "L-Profile";
    case FAMILY_FLAT_BARS:
        return "Flachstähle";
    default:
        return nullptr;
    }
}

} // namespace

int Check_Joint_Profile_Family(STEEL_PROFILE* profile, std::span<const int> families, std::FILE* list, int show,
                               const char* label)
{
    // With no profile or no family to test against there is nothing to refuse, and Check_Profile
    // is not run either.
    if (profile == nullptr || families.empty() || families.front() < 0) {
        return 0;
    }
    bool passes = profile->kind > PROFILE_LIBRARY || profile->type <= PROFILE_DEFAULT;
    // The list ends at the first negative code or at the end of the span, so {4, 3, -1} tests two
    // families.
    for (std::size_t i = 0; !passes && i < families.size() && families[i] >= 0; ++i) {
        passes = Match_Profile_Family(families[i], profile->type) == 1;
    }
    if (passes) {
        // The result is not used: a profile of a permitted family gives 0 whatever this check
        // finds.
        Check_Profile(profile, nullptr, 0, "");
        return 0;
    }
    if (list == nullptr && !show) {
        return 1;
    }
    std::string names;
    for (std::size_t i = 0; i < families.size() && families[i] >= 0; ++i) {
        if (const char* name = Family_Name(families[i])) {
            // Codes 4 and 3 give "Doppel-T-Profile, L-Profile".
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
    }
    // Without a single name the sentence would be empty, so the refusal is returned silently.
    if (names.empty()) {
        return 1;
    }
    std::string message = label != nullptr ? label : "";
    // A label of 50 stays whole, one of 51 is cut to 49.
    if (message.size() > Label_Limit) {
        message.resize(Label_Limit - 1);
    }
    // No separator is added, so the label must bring its own.
    message += "Es sind nur " + names + " zugelassen!";
    if (list != nullptr) {
        Write_OLI_Text(list, "%s%s\n", OLI_Line_Prefix, message.c_str());
    }
    if (show) {
        PrintMessage("%s", message.c_str());
    }
    return 1;
}
