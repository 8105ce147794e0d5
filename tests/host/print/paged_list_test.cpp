// A list shown page by page: every page set anew from the index is the page of the list laid out whole, in whatever
// order the pages are asked for, and only the pages near the one asked for are held.

#include "sample_lists.h"
#include "support/test_paths.h"

#include "host/print/list_reader.h"
#include "host/print/page_painter.h"
#include "host/print/paged_list.h"
#include "host/print/styled_text.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Half the resolution of a point: enough to tell every line and picture apart.
constexpr double Scale = 0.5;

/// The page drawn into a picture, as the viewer and the PDF draw it.
std::vector<unsigned char> Pixels(const print::PAGE& page, int number, int page_count)
{
    const int width = int(print::PAGE_WIDTH_PT * Scale), height = int(print::PAGE_HEIGHT_PT * Scale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, Scale, Scale);
    print::Draw_Page(cr, page, number, page_count);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> pixels(data, data + std::size_t(cairo_image_surface_get_stride(surface)) * height);
    cairo_surface_destroy(surface);
    return pixels;
}

/// A report of twelve combinations in detail with a damaged line between two of them: its gap names its line.
std::string Long_Damaged_Report()
{
    std::string list = print_test::Report_Title_Block();
    for (int number = 1; number <= 12; ++number) {
        list += print_test::Detailed_Combination(number);
        if (number == 7) {
            list += "kein Block\n";
        }
    }
    return list;
}

TEST(PAGED_LIST, EveryPageIsThePageOfTheListLaidOutWholeInAnyOrder)
{
    const test_support::SCRATCH_DIR scratch;
    const std::string bytes = Long_Damaged_Report();
    const std::string path = scratch.File("Lang_01.OLI");
    test_support::Write_File(path, bytes);
    const auto context = print::Make_Print_Context();
    const print::LAID_OUT_LIST whole = print::Lay_Out_List(print::Read_List(bytes).Document, context.get());
    std::unique_ptr<print::PAGED_LIST> list;
    ASSERT_EQ(print::PAGED_LIST::Open(path, list), print::PAGED_LIST_STATUS::Ok);
    const int count = int(whole.Pages.size());
    ASSERT_GT(count, 30);
    ASSERT_EQ(list->Page_Count(), count);
    EXPECT_EQ(list->Gaps(), 1);
    ASSERT_EQ(list->Bookmarks().size(), whole.Bookmarks.size());
    for (std::size_t i = 0; i < whole.Bookmarks.size(); ++i) {
        EXPECT_EQ(list->Bookmarks()[i].Title, whole.Bookmarks[i].Title);
        EXPECT_EQ(list->Bookmarks()[i].Page, whole.Bookmarks[i].Page);
    }
    // The end first, as the End key asks for it, then back to the start, a jump into the middle, and every page on
    // from there, backwards and forwards.
    std::vector<int> order = {count - 1, 0, count / 2};
    for (int page = count - 1; page >= 0; --page) {
        order.push_back(page);
    }
    for (int page = 0; page < count; ++page) {
        order.push_back(page);
    }
    for (const int page : order) {
        const print::PAGE* set = list->Page(page);
        ASSERT_NE(set, nullptr) << page;
        EXPECT_TRUE(Pixels(*set, page, count) == Pixels(whole.Pages[std::size_t(page)], page, count))
            << "page " << page + 1 << " of " << count;
        EXPECT_LE(list->Pages_Held(), print::PAGED_LIST::PAGES_HELD);
    }
    EXPECT_EQ(list->Page(count), nullptr);
    EXPECT_EQ(list->Page(-1), nullptr);
}

TEST(PAGED_LIST, WhatIsNoListIsSaidSo)
{
    const test_support::SCRATCH_DIR scratch;
    std::unique_ptr<print::PAGED_LIST> list;
    test_support::Write_File(scratch.File("Text.OLI"), "nur Text\nohne Block\n");
    EXPECT_EQ(print::PAGED_LIST::Open(scratch.File("Text.OLI"), list), print::PAGED_LIST_STATUS::Not_A_List);
    EXPECT_EQ(print::PAGED_LIST::Open(scratch.File("fehlt.OLI"), list), print::PAGED_LIST_STATUS::Cannot_Read);
    EXPECT_EQ(list, nullptr);
}

} // namespace
