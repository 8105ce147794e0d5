#pragma once
// A store for the whole process of values that depend on their key alone and are dear to make (a mesh's renumbering,
// a pattern's sparse analysis): each is made once, by the first thread to ask for it, and every other thread that
// asks for it meanwhile waits for that one instead of making it again. A bounded number is kept, the latest first.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

template <class KEY, class VALUE>
struct PROCESS_STORE
{
    struct ENTRY
    {
        KEY Key;
        std::shared_ptr<const VALUE> Value; ///< null while it is being made
    };

    explicit PROCESS_STORE(std::size_t kept) : Kept(kept) {}

    const std::size_t Kept; ///< made values kept at most
    std::mutex Guard;
    std::condition_variable Made;
    std::vector<std::shared_ptr<ENTRY>> Entries; ///< the latest first
};

/// The value kept for the key, or else the value that make() returns (a std::shared_ptr<const VALUE>; null when it
/// could not be made, which is then not kept, so that a later call tries again). make() runs outside the guard, on
/// the calling thread.
template <class KEY, class VALUE, class MAKE>
std::shared_ptr<const VALUE> Find_or_Make(PROCESS_STORE<KEY, VALUE>& store, const KEY& key, MAKE&& make)
{
    using ENTRY = typename PROCESS_STORE<KEY, VALUE>::ENTRY;
    std::unique_lock lock(store.Guard);
    for (;;) {
        const auto found = std::find_if(store.Entries.begin(), store.Entries.end(),
                                        [&](const std::shared_ptr<ENTRY>& entry) { return entry->Key == key; });
        if (found == store.Entries.end()) {
            break;
        }
        if ((*found)->Value != nullptr) {
            return (*found)->Value;
        }
        store.Made.wait(lock); // another thread makes it
    }
    const std::shared_ptr<ENTRY> entry = std::make_shared<ENTRY>(ENTRY{key, nullptr});
    store.Entries.insert(store.Entries.begin(), entry);
    lock.unlock();
    std::shared_ptr<const VALUE> value;
    try {
        value = make();
    } catch (...) {
        // Out of memory while making it: the waiting threads must not wait for it for ever.
        lock.lock();
        std::erase(store.Entries, entry);
        store.Made.notify_all();
        throw;
    }
    lock.lock();
    if (value != nullptr) {
        entry->Value = value;
    } else {
        std::erase(store.Entries, entry);
    }
    // Only made values are let go: a value being made has threads waiting for it.
    std::size_t made = 0;
    std::erase_if(store.Entries,
                  [&](const std::shared_ptr<ENTRY>& e) { return e->Value != nullptr && ++made > store.Kept; });
    store.Made.notify_all();
    return value;
}
