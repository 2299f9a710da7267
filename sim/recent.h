#pragma once

#include <cstddef>
#include <iterator>

namespace tessaly::sim {

// Keeps the newest `keep` elements of a sequence that grows at its end. Once
// twice as many have gathered, the oldest are erased in one go, so that
// adding stays cheap on a long run. Returns how many were erased.
template <class Sequence>
std::size_t KeepNewest(Sequence& items, std::size_t keep)
{
    if (items.size() < 2 * keep)
        return 0;
    const std::size_t erased = items.size() - keep;
    items.erase(items.begin(), std::next(items.begin(), static_cast<std::ptrdiff_t>(erased)));
    return erased;
}

} // namespace tessaly::sim
