#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace game {

// Whether index addresses one of size elements; when not, a log line names the list. A catalogue or record
// list shorter than the roster or the layout then leaves that step out instead of crashing.
bool inCatalogue(std::size_t size, int index, std::string_view what);

// The element of the list at index, or null (with the log line).
template <class T>
T* catalogueEntry(std::vector<T>& list, int index, std::string_view what) {
    return inCatalogue(list.size(), index, what) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

template <class T>
const T* catalogueEntry(const std::vector<T>& list, int index, std::string_view what) {
    return inCatalogue(list.size(), index, what) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace game
