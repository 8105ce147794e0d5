/*
 * Gives the widget tests a selected area and short ways to count, reach and draw its items. The
 * area is selected after the base SetUp and deselected before the base TearDown, so the selection
 * does not outlast the test.
 */
#pragma once
// A page with one view area on SDL's dummy driver, selected as the widget area.

#include "../toolkit/view_area_fixture.h"
#include "ui/widgets/widget_state.h"

#include <iterator>

class WIDGET_TEST : public VIEW_AREA_TEST
{
  protected:
    void SetUp() override
    {
        VIEW_AREA_TEST::SetUp();
        Select_Widget_Area(Area);
    }
    void TearDown() override
    {
        Select_Widget_Area(-1);
        VIEW_AREA_TEST::TearDown();
    }

    std::list<VIEW_AREA_ITEM>& Items() { return Scrollable_View_Areas[Area].Items; }
    int Count(VIEW_ITEM_KIND kind)
    {
        int n = 0;
        for (const VIEW_AREA_ITEM& item : Items()) {
            n += item.Kind == kind;
        }
        return n;
    }
    // The list must hold an item: back() on an empty list is undefined.
    VIEW_AREA_ITEM& Last() { return Items().back(); }
    void Draw()
    {
        Refresh_View_Area(Area);
        pxFlsh();
    }
};
