#pragma once
// An output list on pages for a screen, however long: one pass over the list sets every page once and keeps, for
// each page, where its setting can begin again (the line of a block and the layout's state there); a page asked
// for is then set anew from the last such place before it. Only the pages near the last one asked for are held.

#include "host/print/page_layout.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace print {

enum class PAGED_LIST_STATUS
{
    Ok,
    Not_A_List,  ///< not one block keyword in the whole file
    Cannot_Read, ///< the file cannot be opened or read to its end
};

/// Where the setting of a page can begin: the lines of the list before the block, and the layout's state there.
struct PAGE_RESTART;

class PAGED_LIST
{
  public:
    /// Pages held at most; the viewer shows a few at a time, also when zoomed out.
    static constexpr std::size_t PAGES_HELD = 24;
    /// Pages set ahead of the one asked for, and kept before it, when a page must be set anew.
    static constexpr int PAGES_AHEAD = 6;
    static constexpr int PAGES_BEHIND = 2;

    ~PAGED_LIST();
    PAGED_LIST(const PAGED_LIST&) = delete;
    PAGED_LIST& operator=(const PAGED_LIST&) = delete;

    /// Reads the list at `path` once, piece by piece, and indexes its pages. The file stays open while the list
    /// lives: a list replaced meanwhile (written beside and renamed) is still the one shown.
    static PAGED_LIST_STATUS Open(const std::string& path, std::unique_ptr<PAGED_LIST>& list);

    int Page_Count() const { return page_count_; }
    int Gaps() const { return gaps_; }
    const std::vector<BOOKMARK>& Bookmarks() const { return bookmarks_; }

    /// Page `number` (from 0), set anew when it is not held; null when the list cannot be read again that far.
    const PAGE* Page(int number);
    /// Draws page `number` with its position line and "Seite N von M"; nothing when it cannot be set.
    void Draw(cairo_t* cr, int number);
    std::size_t Pages_Held() const { return pages_.size(); }

  private:
    PAGED_LIST();
    struct SOURCE;
    bool Index();
    void Set_Pages_From(const PAGE_RESTART& restart, int first_kept, int last_kept);
    void Let_Go_Far_From(int number);

    std::unique_ptr<SOURCE> source_;
    std::unique_ptr<PangoContext, CONTEXT_RELEASE> context_;
    std::vector<PAGE_RESTART> restarts_;
    std::map<int, PAGE> pages_;
    std::vector<BOOKMARK> bookmarks_;
    int page_count_ = 0;
    int gaps_ = 0;
    bool not_a_list_ = false;
};

} // namespace print
