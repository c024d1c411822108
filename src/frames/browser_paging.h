#pragma once
// The paging of the frame browser: six cells a page, over the packs or a pack's frames.
namespace velmora {

enum class BrowserView { Packs, Frames };

inline constexpr int kBrowserCells = 6;

// Next page: six further on, but never past the last six items (the last page overlaps the
// one before it), and never below 0.
int NextPageStart(int pageStart, int count);
// Previous page: six back, but not below 0.
int PreviousPageStart(int pageStart);

}  // namespace velmora
