#include "connections/weld_lines/editor_section_welds.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorSectionWelds, OnlyLoadedEditorSectionsWithAThroatAreTested)
{
    WELD_LINE_CHECK rec;
    Init_Weld_Line_Check(&rec);
    rec.N = 1e3;
    rec.U_max = 0.5;
    // Not an editor section: untouched.
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 0, 0), 0);
    EXPECT_EQ(rec.U_max, 0.5);

    rec.profile.kind = PROFILE_EDITOR;
    rec.N = 0.0;
    rec.M_x = 5e-5; // below 1e-4 N·mm: unloaded
    EXPECT_EQ(Check_Editor_Section_Welds(&rec, nullptr, 0, 0), 0);
    EXPECT_EQ(rec.U_max, 0.0);

    // A fillet weld without throat carries nothing: a failure, never a fulfilled check.
    rec.N = 1e3;
    rec.contact_share = 0.9;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(rec.U_max, -1.0);
    EXPECT_EQ(rec.contact_share, Max_Contact_Share);
}

} // namespace
