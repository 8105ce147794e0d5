#include "ui/pages/profiles/profile_sheet.h"

#include "base/text_stream.h"
#include "host/screen/colours.h"
#include "host/screen/fonts.h"
#include "host/system/current_object.h"
#include "report/pictures/palette.h"
#include "report/text/text_records.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "ui/pages/profiles/profile_manager_run.h"
#include "ui/pages/profiles/profile_sheet_parts.h"
#include "ui/widgets/fragments/material_fragments.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/widget_state.h"

#include <algorithm>
#include <cstring>

namespace {

/// What the block keeps per slot for the run: its type list, the profile-manager request of its button, and the
/// library profile found last, so that a rebuild without a new name finds the profile again.
struct PROFILE_SHEET_SLOT
{
    CHOICE_ENTRY type_list[Profile_Type_Count];
    int manager_request = 0;
    LIBRARY_PROFILE_REF library_ref;
};

PROFILE_SHEET_SLOT Slots[Profile_Sheet_Slots];
int Profile_Sheet_Slot = 0;
int Profile_Sheet_Ready = 0;
/// Set by "K7-PRYM aufrufen", cleared after the editor ran.
VALUE_WORD Editor_Call_Request = 0;
int Editor_Profiles_Allowed = 1;

/// Columns and sizes of the block, pixels from its left edge.
constexpr int Source_Column = 20;
constexpr int Name_Column = 80;
constexpr int List_Column = 165;
constexpr int List_Width = 10;
constexpr int Manager_Picture_Height = 48;
constexpr int Manager_Button_Width = 50, Manager_Button_Height = 24;
/// The name width that also moves the library block (the end-plate page's).
constexpr int Narrow_Library_Name_Width = 26;
/// Where the library heading leaves room above the picture.
constexpr int Library_Heading_Space = 5;
constexpr int Heading_Box_Height = 14;
constexpr const char* Manager_Picture = "bmp_t\\Prof_ManagerS.bmp";
constexpr const char* Manager_Button = "bmp_t\\but_options.bmp";
/// The family's mark "K7-" (white left out) and where the editor's source line puts it, its name and its button.
constexpr const char* Editor_Mark = "VuzK7.bmp";
constexpr int Editor_Mark_Column = 80, Editor_Mark_Width = 21, Editor_Box_Column = 135;

PROFILE_SHEET_SLOT& Current_Slot()
{
    return Slots[std::clamp(Profile_Sheet_Slot, 0, Profile_Sheet_Slots - 1)];
}

/// The first build of the run links every slot to the profile library or the profile manager's database.
void Set_Up_Slots_Once(STEEL_PROFILE* profile)
{
    if (Profile_Sheet_Ready) {
        return;
    }
    for (PROFILE_SHEET_SLOT& slot : Slots) {
        profile->manager_flag = Init_Profile_Manager_Link(&slot.library_ref);
        slot.manager_request = 0;
    }
    Profile_Sheet_Ready = 1;
}

bool Editor_Offered()
{
    return Is_Editor_Model_Program_Installed() != 0 && Editor_Profiles_Allowed != 0;
}

void Add_Text(const PROFILE_BLOCK& b, int column, int y, const char* text, int style = Profile_Text_Style)
{
    Add_Text_to_View_Area(b.area, b.x + column, y, text, style, b.text_colour, 0);
}

/// The three sources of a profile; for an editor section also the button that starts the editor.
void Add_Source_Buttons(PROFILE_BLOCK& b)
{
    STEEL_PROFILE& p = *b.profile;
    auto radio = [&](const char* text, int kind) {
        Add_Radio_Button_to_View_Area(b.area, b.x + Source_Column, b.y, text, Profile_Text_Style, b.text_colour, kind,
                                      &p.kind, Block_Active(b));
    };
    radio("Profil aus Profilmanager", PROFILE_LIBRARY);
    b.y += b.radio_step;
    radio("parametrisiertes Stahlprofil", PROFILE_PARAMETRIC);
    // A profile that already is an editor section keeps its source in view, also where the editor is missing.
    int source_end = b.x + Editor_Box_Column;
    if (Editor_Offered() || p.kind == PROFILE_EDITOR) {
        b.y += b.radio_step;
        // "Profil aus K7-PRYM" with the family's blue mark for "K7-".
        radio("Profil aus", PROFILE_EDITOR);
        Add_Picture_to_View_Area(b.area, Editor_Mark, b.x + Editor_Mark_Column, b.y - 12, b.x + Editor_Mark_Column + 55,
                                 b.y + 2, Nearest_RGB_Color(255, 255, 255));
        const int name_x = b.x + Editor_Mark_Column + Editor_Mark_Width;
        Add_Text(b, name_x - b.x, b.y, "PRYM");
        source_end = std::max(source_end, name_x + Text_Width_in_Font("PRYM", Profile_Text_Style) + 4);
    }
    if (p.kind == PROFILE_EDITOR) {
        Add_Filled_Box_to_View_Area(b.area, source_end, b.y - 14, source_end + 20, b.y + 5,
                                    Nearest_RGB_Color(255, 255, 196));
        Add_Action_Button(b.area, source_end + 25, b.y, &Editor_Call_Request, "K7-PRYM aufrufen", 0);
        if (b.application == APPLICATION_180) {
            Add_Text(b, 180, b.y, "Typ:");
            Add_Radio_Button_to_View_Area(b.area, b.x + 240, b.y, "dünnwandig", Profile_Text_Style, b.text_colour, 0,
                                          &p.object_type, Block_Active(b));
            Add_Radio_Button_to_View_Area(b.area, b.x + 350, b.y, "dickwandig", Profile_Text_Style, b.text_colour, 1,
                                          &p.object_type, Block_Active(b));
        } else {
            p.object_type = 0;
        }
    }
    b.y += b.row_step;
}

/// The first allowed type that the library name fits becomes the profile's type, and the library values fill it.
/// A name that fits none is refused: the message says which types are accepted (once, until the profile manager
/// runs again), and the profile keeps its other values for the check to judge.
void Fit_Library_Profile(PROFILE_BLOCK& b, LIBRARY_PROFILE_REF& ref, const char* extra_text)
{
    STEEL_PROFILE& p = *b.profile;
    for (const int allowed : b.allowed) {
        int type = allowed;
        if (Match_Profile_Type_to_Name(ref.name, &type) == 1) {
            p.type = type;
            Copy_Library_Profile(&ref, &p);
            return;
        }
    }
    if (!Type_Message_Shown) {
        Show_Profile_Type_Message(static_cast<int>(b.allowed.size()), b.allowed.data(), TYPE_MESSAGE_LIBRARY,
                                  extra_text);
    }
    std::memset(ref.name, 0, sizeof ref.name);
    Remove_Blanks(p.name);
    Pad_String(p.name, Profile_Name_Size);
}

/// Runs the profile manager for the slot's button and takes the name it answers.
void Run_Manager_Request(PROFILE_BLOCK& b, PROFILE_SHEET_SLOT& slot)
{
    Type_Message_Shown = 0;
    if (b.profile->manager_flag) {
        char current[Profile_Name_Size];
        std::memcpy(current, slot.library_ref.name, sizeof current);
        current[Profile_Name_Size - 1] = '\0';
        Set_Profile_Manager_Default(Copy_Trimmed_to_Static(current));
        Set_Profile_Manager_Filter(Profile_Filter_Letters(b.allowed).c_str());
    }
    if (const char* answer = Run_Profile_Manager(1)) {
        // The lookup fills the name, the library values and the database record alike, so no value of the
        // earlier profile survives into the new one.
        Look_Up_Library_Profile(&slot.library_ref, answer);
    }
    slot.manager_request = 0;
}

/// The library block: the heading of a single shape, the profile manager's picture and button, and the name.
void Add_Library_Block(PROFILE_BLOCK& b, int entry_y, int name_width, int layout, const char* extra_text)
{
    STEEL_PROFILE& p = *b.profile;
    PROFILE_SHEET_SLOT& slot = Current_Slot();
    const int below_sources = b.y;
    int picture_column = Source_Column, button_column = 0;
    int y = below_sources;
    if (layout == Profile_Sheet_Layout_Beside) {
        y = entry_y - b.row_step;
        const bool narrow = name_width == Narrow_Library_Name_Width;
        picture_column = narrow ? 185 : 220;
        button_column = narrow ? 165 : 200;
    }
    if (b.allowed.size() == 1) {
        const int only = b.allowed.front();
        if (only == PROFILE_ANGLE || only == PROFILE_I || only == PROFILE_RHS || only == PROFILE_CHS ||
            only == PROFILE_TEE) {
            Add_Text(b, picture_column, y, Profile_Type_Heading(only), Profile_Heading_Style);
            y += Library_Heading_Space;
        }
    }
    Add_Picture_to_View_Area(b.area, Manager_Picture, b.x + picture_column, y, b.x + button_column + 75,
                             y + Manager_Picture_Height, View_Area_Background(b.area));
    Add_Bitmap_Button_to_View_Area(b.area, b.x + button_column + 80, y + 12, Manager_Button_Width,
                                   Manager_Button_Height, Manager_Button, 0, Nearest_RGB_Color(255, 255, 255),
                                   Widget_Hot_Spot_Cursor, "Profilmanager aufrufen", 1, &slot.manager_request,
                                   Block_Active(b));

    if (slot.manager_request) {
        Run_Manager_Request(b, slot);
        Fit_Library_Profile(b, slot.library_ref, extra_text);
    } else if (p.name[0] != '\0' && Copy_Trimmed_to_Static(p.name)[0] != '\0') {
        Look_Up_Library_Profile(&slot.library_ref, p.name);
        Fit_Library_Profile(b, slot.library_ref, extra_text);
    }

    const int step = layout == Profile_Sheet_Layout_Beside ? b.radio_step : b.row_step;
    b.y = std::max(y + Manager_Picture_Height + step, below_sources);
    Add_Text(b, 0, b.y, "Profilname");
    // With the profile manager's database the name comes from the manager only.
    Add_Text_Field_to_View_Area(b.area, b.x + Name_Column, b.y, p.name, Profile_Text_Style, b.text_colour,
                                Take_Widget_State(b.enabled && !p.manager_flag ? 1 : 0));
    if (name_width >= 1 && name_width < Profile_Name_Size) {
        Set_Text_Field_Width(b.area, name_width);
    }
    b.y += b.row_step;
}

/// The type of a parametric profile: a list when the page accepts several types (a type outside them is replaced
/// by the first one after a message), otherwise the one type, named in a heading box.
void Add_Parametric_Block(PROFILE_BLOCK& b, const char* extra_text)
{
    STEEL_PROFILE& p = *b.profile;
    PROFILE_SHEET_SLOT& slot = Current_Slot();
    const bool any = !b.allowed.empty() && b.allowed.front() == PROFILE_DEFAULT;
    if (b.allowed.size() >= 2 || any) {
        Add_Text(b, Source_Column, b.y, "Profilklasse");
        Add_Choice_List_to_View_Area(b.area, b.x + List_Column, b.y, slot.type_list, Profile_Text_Style, List_Width,
                                     Type_List_Length(b.application), &p.type, Block_Active(b));
        if (!any && !Type_Allowed(b.allowed, p.type)) {
            Type_Message_Shown = 0;
            Show_Profile_Type_Message(static_cast<int>(b.allowed.size()), b.allowed.data(), TYPE_MESSAGE_PARAMETRIC,
                                      extra_text);
            p.type = b.allowed.front();
        }
        b.y += b.row_step;
    } else if (b.allowed.size() == 1) {
        p.type = b.allowed.front();
    }
    std::strcpy(p.name, " ");
    Pad_String(p.name, Profile_Name_Size);

    const bool single = b.allowed.size() == 1 && b.allowed.front() > PROFILE_DEFAULT;
    if (single || p.type == PROFILE_DEFAULT) {
        b.y -= b.row_step - Heading_Box_Height;
        Add_Filled_Box_to_View_Area(b.area, b.x + Source_Column, b.y - 8, b.x + 175, b.y + 2,
                                    Nearest_RGB_Color(196, 217, 196));
        if (p.type != PROFILE_DEFAULT) {
            Add_Text(b, 25, b.y, Profile_Type_Heading(p.type), Profile_Heading_Style);
        }
        b.y += b.radio_step;
    }
    Add_Parametric_Rows(b);
}

/// The steel grade of the member below the block; a parametric block first leaves the room of a field row.
void Add_Steel_Grade_Rows(PROFILE_BLOCK& b, int steel_layout, int flags)
{
    constexpr int Steel_Grade_Mode = 0x40;
    if (b.profile->kind == PROFILE_PARAMETRIC) {
        b.y += b.row_step - b.radio_step;
    }
    Add_Steel_Grade_Fields(&b.profile->steel, b.area, b.x, &b.y, b.row_step, b.radio_step, steel_layout,
                           b.enabled ? 1 : 0, b.text_colour, Steel_Grade_Mode + (flags & PROFILE_SHEET_GRADE_MODE));
}

} // namespace

void Edit_Profile_Sheet(STEEL_PROFILE* profile, int area, int x, int* y, int row_step, int radio_step, int steel_layout,
                        int enabled, const int* allowed_types, int flags, [[maybe_unused]] int reserved,
                        int unsymmetric, int name_width, int layout, const char* extra_text)
{
    if (profile == nullptr || y == nullptr) {
        return;
    }
    PROFILE_BLOCK b;
    b.profile = profile;
    b.area = area;
    b.x = x;
    b.y = *y;
    b.row_step = row_step;
    b.radio_step = radio_step;
    b.enabled = enabled != 0;
    b.unsymmetric = unsymmetric != 0;
    b.application = CurOb_Application_Number();
    b.allowed = Allowed_Types(allowed_types);
    b.text_colour = b.enabled ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(192, 192, 192);
    b.unit_colour = Nearest_RGB_Color(160, 160, 160);
    const int entry_y = b.y;

    Set_Up_Slots_Once(profile);
    Fill_Type_List(Current_Slot().type_list, b);
    Add_Source_Buttons(b);
    switch (profile->kind) {
    case PROFILE_EDITOR:
        if (Editor_Call_Request) {
            Run_Editor_for_Profile(profile, b.application);
            Editor_Call_Request = 0;
        }
        break;
    case PROFILE_LIBRARY:
        Add_Library_Block(b, entry_y, name_width, layout, extra_text);
        break;
    default:
        Add_Parametric_Block(b, extra_text);
        break;
    }
    if (flags & PROFILE_SHEET_STEEL_GRADE) {
        Add_Steel_Grade_Rows(b, steel_layout, flags);
    }
    Check_Profile(profile, nullptr, 0, "");
    ++Profile_Sheet_Slot;
    *y = b.y;
}

void Set_Profile_Sheet_Slot(int slot)
{
    Profile_Sheet_Slot = slot;
}

int Is_Editor_Profile_Allowed()
{
    return Editor_Offered() ? 1 : 0;
}

void Set_Editor_Profiles_Allowed(int flag)
{
    Editor_Profiles_Allowed = flag;
}

void Reset_Profile_Sheet_State()
{
    for (PROFILE_SHEET_SLOT& slot : Slots) {
        slot = PROFILE_SHEET_SLOT{};
    }
    Profile_Sheet_Slot = 0;
    Profile_Sheet_Ready = 0;
    Editor_Call_Request = 0;
    Editor_Profiles_Allowed = 1;
    Type_Message_Shown = 0;
}
