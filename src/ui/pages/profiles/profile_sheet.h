#pragma once
// The profile block of an input page: every page that holds a steel member draws the member's profile with one
// call of Edit_Profile_Sheet. The block offers the profile's source (profile manager and library, parametric
// profile, section from the cross-section editor K7-PRYM), then either the library block with the profile-manager
// button and the name field, or the type list and the dimension rows of a parametric profile with its rolled or
// welded details, and optionally the steel grade fields. The fields edit the caller's STEEL_PROFILE in place.
//
// The block is rebuilt from scratch at every build of the page. A click on the profile-manager button or on
// "K7-PRYM aufrufen" only records a request; the next build carries it out (runs the other program, imports its
// answer) and draws the block for the changed profile. Every build ends with a silent Check_Profile, so the
// section values always match the inputs on the page.

#include "sections/profiles/steel_profile.h"

/// The list of allowed types ends at this entry (or after Profile_Type_Count entries).
inline constexpr int Profile_Type_List_End = -1;
/// Profile blocks a page may hold; Set_Profile_Sheet_Slot chooses the first one's slot.
inline constexpr int Profile_Sheet_Slots = 10;

/// Bits of the flags argument of Edit_Profile_Sheet.
enum PROFILE_SHEET_FLAG : int
{
    PROFILE_SHEET_STEEL_GRADE = 1, ///< adds the steel grade fields below the block
    PROFILE_SHEET_GRADE_MODE = 6,  ///< handed on to the steel grade fields
};

/// Layout argument: the library block stands to the right of the source buttons.
inline constexpr int Profile_Sheet_Layout_Beside = 1;

/// Adds the profile block to the view area at x and the running *y (advanced past the block).
/// - row_step, radio_step: the page's two vertical steps (field rows and radio rows), pixels.
/// - steel_layout: handed to the steel grade fields.
/// - enabled: 0 draws every item in light grey and accepts no input.
/// - allowed_types: type numbers ended by Profile_Type_List_End (or after 18 entries); 0 allows every type; the
///   first entry is the type taken when the current one is not allowed.
/// - flags: PROFILE_SHEET_FLAG bits. reserved: not read.
/// - unsymmetric: nonzero offers separate top and bottom inputs and separate web and flange thicknesses; with 0
///   one value serves both and the block copies it.
/// - name_width: 1 to 39 the visible width of the name field in characters; 26 also moves the library block.
/// - layout: Profile_Sheet_Layout_Beside places the library block beside the source buttons.
/// - extra_text: null or the first line of the message of accepted types.
void Edit_Profile_Sheet(STEEL_PROFILE* profile, int area, int x, int* y, int row_step, int radio_step, int steel_layout,
                        int enabled, const int* allowed_types, int flags, int reserved, int unsymmetric, int name_width,
                        int layout, const char* extra_text);

/// The slot (0 to 9) of the next profile block of the page; the shell sets it before each page.
void Set_Profile_Sheet_Slot(int slot);

/// 1 when the cross-section editor's model program is installed and editor sections are allowed, else 0. Pages
/// that show notes on editor sections ask it.
int Is_Editor_Profile_Allowed();
/// Allows (nonzero) or forbids editor sections; allowed at start.
void Set_Editor_Profiles_Allowed(int flag);

/// Modes of Show_Profile_Type_Message.
enum PROFILE_TYPE_MESSAGE_MODE : int
{
    TYPE_MESSAGE_PARAMETRIC = 0, ///< the chosen parametric type cannot be calculated
    TYPE_MESSAGE_LIBRARY = 1,    ///< the chosen library profile has no accepted type
};
/// The message box listing the accepted types of the allowed list (count entries).
void Show_Profile_Type_Message(int count, const int* types, int mode, const char* extra_text);

/// Forgets the slots, requests and messages of the run, as a new run would (a changed DATA folder; tests).
void Reset_Profile_Sheet_State();

/// Keeps the position's section file in step with the profile: when the profile changed since the last call (the
/// steel grade alone does not count) or force is nonzero, the file is rewritten for its kind (a library profile by
/// its name, a parametric one as sheet lines, an editor section as the editor saved it) and the external section
/// analysis runs on it; a profile that gives no file removes the file and its result file. Nothing of this program
/// calls it.
void Update_Profile_Exchange_File(STEEL_PROFILE* profile, int force);
