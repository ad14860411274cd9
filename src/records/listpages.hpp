#pragma once
// What every list window of the game shares: the exchange sort of a window's array and its
// pages of forty rows.
#include <algorithm>
#include <vector>

namespace trevalon {

// Sorts elements 1..size-1 of a window's array (element 0 is never used). The game's sort
// exchanges neighbours that are strictly out of order until a pass exchanges nothing, so equal
// keys keep the order the array had: the previous sort of the same window, or record order at
// the first. Any stable sort gives that same order for a strict `before`, so a stable sort it is.
// `before(a, b)`: a belongs strictly before b.
template <class T, class Before>
void exchangesort(std::vector<T>& rows, Before before) {
    if (rows.size() > 2) std::stable_sort(rows.begin() + 1, rows.end(), before);
}

// Forty-row pages over rows 1..count. A new order starts at rows 1..40; "Next 40" shows the
// following forty, then the last forty rows (which may overlap the page before), then 1..40
// again. With 40 rows or fewer every page is rows 1..count.
struct ListPages {
    static constexpr int rows = 40;
    int count = 0;
    int pageend = rows;

    void restart() { pageend = rows; }
    void next() {
        pageend += rows;
        if (pageend >= count + rows) pageend = rows;
        if (pageend > count) pageend = count;
    }
    int first() const { return std::max(1, std::min(pageend, count) - rows + 1); }
    int last() const { return std::min(pageend, count); }
};

}  // namespace trevalon
