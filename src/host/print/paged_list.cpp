#include "host/print/paged_list.h"

#include "host/print/layout_engine.h"
#include "host/print/list_reader_engine.h"
#include "host/print/page_painter.h"
#include "host/system/file_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace print {

struct PAGE_RESTART
{
    int Lines_Before = 0; ///< the block begins after this many lines of the list
    layout::LAYOUT_STATE State;
};

namespace {

/// The start of every this many lines is noted while the list is indexed; a restart reads on from the last noted
/// line before it.
constexpr int LINES_PER_MARK = 1024;
constexpr std::size_t READ_CHUNK = 64 * 1024;

} // namespace

/// The list's bytes at any offset: a regular file read where asked, anything else (a pipe) read whole.
struct PAGED_LIST::SOURCE
{
    int Fd = -1;
    std::optional<std::string> Whole;
    std::vector<off_t> Line_Marks; ///< the offset of line 1 + k LINES_PER_MARK

    ~SOURCE()
    {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }

    /// Up to `size` bytes from `offset`: how many, 0 at the end, -1 when they cannot be read.
    long Read_At(off_t offset, char* buffer, std::size_t size) const
    {
        if (Whole) {
            if (offset >= off_t(Whole->size())) {
                return 0;
            }
            const std::size_t n = std::min(size, Whole->size() - std::size_t(offset));
            std::memcpy(buffer, Whole->data() + offset, n);
            return long(n);
        }
        for (;;) {
            const ssize_t got = ::pread(Fd, buffer, size, offset);
            if (got >= 0 || errno != EINTR) {
                return long(got);
            }
        }
    }

    /// The bytes from the start, noting where every LINES_PER_MARK-th line begins.
    BYTE_SOURCE Indexing()
    {
        Line_Marks.assign(1, 0);
        return [this, offset = off_t(0), lines = 0L](char* buffer, std::size_t size) mutable -> long {
            const long got = Read_At(offset, buffer, size);
            for (long i = 0; i < got; ++i) {
                if (buffer[i] == '\n' && ++lines % LINES_PER_MARK == 0) {
                    Line_Marks.push_back(offset + i + 1);
                }
            }
            offset += got > 0 ? got : 0;
            return got;
        };
    }

    /// The bytes after the first `lines_before` lines.
    BYTE_SOURCE After_Lines(int lines_before) const
    {
        const std::size_t mark = std::min(std::size_t(lines_before / LINES_PER_MARK), Line_Marks.size() - 1);
        const long lines_to_skip = lines_before - long(mark) * LINES_PER_MARK;
        return [this, offset = Line_Marks[mark], skip = lines_to_skip](char* buffer, std::size_t size) mutable -> long {
            while (skip > 0) {
                char chunk[READ_CHUNK];
                const long got = Read_At(offset, chunk, sizeof chunk);
                if (got <= 0) {
                    return got;
                }
                long used = 0;
                while (used < got && skip > 0) {
                    const void* end = std::memchr(chunk + used, '\n', std::size_t(got - used));
                    if (end == nullptr) {
                        used = got;
                        break;
                    }
                    used = long(static_cast<const char*>(end) - chunk) + 1;
                    --skip;
                }
                offset += used;
            }
            const long got = Read_At(offset, buffer, size);
            offset += got > 0 ? got : 0;
            return got;
        };
    }
};

PAGED_LIST::PAGED_LIST() : source_(std::make_unique<SOURCE>()), context_(Make_Print_Context()) {}

PAGED_LIST::~PAGED_LIST() = default;

PAGED_LIST_STATUS PAGED_LIST::Open(const std::string& path, std::unique_ptr<PAGED_LIST>& list)
{
    std::unique_ptr<PAGED_LIST> opened(new PAGED_LIST());
    SOURCE& source = *opened->source_;
    source.Fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status;
    if (source.Fd < 0 || ::fstat(source.Fd, &status) != 0) {
        return PAGED_LIST_STATUS::Cannot_Read;
    }
    if (!S_ISREG(status.st_mode)) {
        source.Whole = Read_Whole_File(path);
        if (!source.Whole) {
            return PAGED_LIST_STATUS::Cannot_Read;
        }
    }
    if (!opened->Index()) {
        return PAGED_LIST_STATUS::Cannot_Read;
    }
    if (opened->not_a_list_) {
        return PAGED_LIST_STATUS::Not_A_List;
    }
    list = std::move(opened);
    return PAGED_LIST_STATUS::Ok;
}

/// Sets every page once and drops it, noting a restart at the first block that begins on each page.
bool PAGED_LIST::Index()
{
    reading::LIST_READER reader(source_->Indexing());
    PAGE_SETTER setter(context_.get(), [](PAGE&, int) { return true; });
    for (bool more = true; more;) {
        const int lines_before = reader.Lines_Read();
        more = reader.Read_Next();
        LIST_DOCUMENT& blocks = reader.Document();
        if (blocks.Blocks.empty()) {
            continue;
        }
        if (restarts_.empty() || setter.Page_Number() > restarts_.back().State.Page_Number) {
            restarts_.push_back({lines_before, setter.State()});
        }
        setter.Set(blocks);
        blocks = LIST_DOCUMENT{};
    }
    page_count_ = setter.Finish();
    bookmarks_ = setter.Bookmarks();
    gaps_ = reader.Gap_Count();
    not_a_list_ = reader.Status() == LIST_READ_STATUS::Not_A_List;
    return !reader.Read_Failed();
}

const PAGE* PAGED_LIST::Page(int number)
{
    if (number < 0 || number >= page_count_) {
        return nullptr;
    }
    if (const auto held = pages_.find(number); held != pages_.end()) {
        return &held->second;
    }
    // The last restart from which the page comes out whole: one on an earlier page, or one at the top of its own.
    const auto after = std::find_if(restarts_.begin(), restarts_.end(), [number](const PAGE_RESTART& restart) {
        const int page = restart.State.Page_Number;
        return page > number || (page == number && !restart.State.Page_Empty);
    });
    if (after == restarts_.begin()) {
        return nullptr;
    }
    Set_Pages_From(*std::prev(after), number - PAGES_BEHIND, number + PAGES_AHEAD);
    Let_Go_Far_From(number);
    const auto set = pages_.find(number);
    return set != pages_.end() ? &set->second : nullptr;
}

/// Sets the pages from the restart on and keeps those from first_kept to last_kept that come out whole.
void PAGED_LIST::Set_Pages_From(const PAGE_RESTART& restart, int first_kept, int last_kept)
{
    const int first_whole = restart.State.Page_Empty ? restart.State.Page_Number : restart.State.Page_Number + 1;
    const auto keep = [&](PAGE& page, int number) {
        if (number >= std::max(first_kept, first_whole) && number <= last_kept && !pages_.contains(number)) {
            pages_.emplace(number, std::move(page));
        }
        return number < last_kept;
    };
    reading::LIST_READER reader(source_->After_Lines(restart.Lines_Before), restart.Lines_Before);
    PAGE_SETTER setter(context_.get(), keep, restart.State);
    bool going = true;
    for (bool more = true; more && going;) {
        more = reader.Read_Next();
        LIST_DOCUMENT& blocks = reader.Document();
        if (!blocks.Blocks.empty()) {
            going = setter.Set(blocks);
            blocks = LIST_DOCUMENT{};
        }
    }
    if (going) {
        setter.Finish();
    }
}

/// Lets go of the pages farthest from the one asked for while more than PAGES_HELD are held.
void PAGED_LIST::Let_Go_Far_From(int number)
{
    while (pages_.size() > PAGES_HELD) {
        const auto first = pages_.begin();
        const auto last = std::prev(pages_.end());
        pages_.erase(number - first->first >= last->first - number ? first : last);
    }
}

void PAGED_LIST::Draw(cairo_t* cr, int number)
{
    if (const PAGE* page = Page(number)) {
        Draw_Page(cr, *page, number, page_count_);
    }
}

} // namespace print
