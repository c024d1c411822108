/*
 * Computes where the neighbouring page starts, clamped to the list.
 */
#include "frames/browser_paging.h"

namespace velmora {

int NextPageStart(int pageStart, int count) {
    int start = pageStart + kBrowserCells;
    // With 8 items, page start 0 gives 6, pulled back to 2.
    if (start + kBrowserCells > count) start = count - kBrowserCells;
    return start < 0 ? 0 : start;
}

int PreviousPageStart(int pageStart) {
    const int start = pageStart - kBrowserCells;
    return start < 0 ? 0 : start;
}

}  // namespace velmora
