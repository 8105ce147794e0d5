#pragma once
// The pieces of the profile block that its builder calls: the allowed-type list with its colours, the filter
// letters of the profile manager, the dimension rows of a parametric profile and the run of the cross-section
// editor. One BLOCK describes the block being built; its running y advances as rows are added.

#include "sections/profiles/steel_profile.h"
#include "ui/toolkit/view_area.h"

#include <span>
#include <string>

/// Host application numbers whose pages differ.
enum PROFILE_SHEET_APPLICATION : int
{
    APPLICATION_THIS_MODULE = 164,
    APPLICATION_156 = 156,
    APPLICATION_160 = 160,
    APPLICATION_162 = 162,
    APPLICATION_163 = 163,
    APPLICATION_180 = 180,
};

/// Text styles of the block: plain texts, and subscripts and the headings of single-type blocks.
inline constexpr int Profile_Text_Style = 0x1000;
inline constexpr int Profile_Heading_Style = 0x1002;

/// The block being built.
struct PROFILE_BLOCK
{
    STEEL_PROFILE* profile = nullptr;
    int area = -1;
    int x = 0;
    int y = 0; ///< running y
    int row_step = 0, radio_step = 0;
    bool enabled = false;
    bool unsymmetric = false;
    int application = 0;
    std::span<const int> allowed; ///< the allowed types, without the end mark
    int text_colour = 0;          ///< black when enabled, light grey otherwise
    int unit_colour = 0;          ///< grey of "mm"
};

/// 1 after the message of accepted types was shown (see Show_Profile_Type_Message).
extern int Type_Message_Shown;

/// A fresh active flag from the ring of widget states: the block's enabled state.
int* Block_Active(const PROFILE_BLOCK& block);

/// The allowed types before the end mark, at most Profile_Type_Count.
std::span<const int> Allowed_Types(const int* types);
/// 1 when the allowed list holds 0 or the type.
bool Type_Allowed(std::span<const int> allowed, int type);
/// Entries of the type list: 18 for the applications that know boxes and troughs, else 16.
int Type_List_Length(int application);
/// Refills the entries (colour and name) of the type list for the block.
void Fill_Type_List(CHOICE_ENTRY entries[Profile_Type_Count], const PROFILE_BLOCK& block);
/// The shape letters of the allowed types for the profile manager's filter, each once.
std::string Profile_Filter_Letters(std::span<const int> allowed);
/// The heading of a single-type block, empty for type 0.
const char* Profile_Type_Heading(int type);

/// The dimension rows, then the rolled and welded details, of a parametric profile.
void Add_Parametric_Rows(PROFILE_BLOCK& block);

/// Runs the cross-section editor on the profile's editor section and imports what it saved.
void Run_Editor_for_Profile(STEEL_PROFILE* profile, int application);
