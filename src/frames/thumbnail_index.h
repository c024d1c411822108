#pragma once
// The thumbnail index of a pack: its frames' 192 x 128 thumbnails, made once and kept as PNG
// files in install directory + 6X4/PACK/TAGS, so that later openings of the pack read the
// small files instead of decoding every frame. The folder's existence alone marks the index
// as present; it is never refreshed (delete the folder to rebuild it), and an index whose
// build was cut short is used as it is.
#include <QString>

#include <string>

namespace velmora {

struct FrameList;
struct PackReader;

// What the user sees while an index is opened. Every call is made on the one thread, and no
// event is processed in between; an implementation draws straight onto its window.
class IndexFeedback {
public:
    virtual ~IndexFeedback() = default;
    // The wait cursor, from the moment the index is looked at until it is done; EndWait
    // restores the previous cursor.
    virtual void BeginWait() {}
    virtual void EndWait() {}
    // A build starts: the notice and an empty progress bar.
    virtual void BuildStarted(int frameCount) { (void)frameCount; }
    // One more frame of the build is done.
    virtual void BuildProgress(int done, int frameCount) {
        (void)done;
        (void)frameCount;
    }
};

inline constexpr const char* kIndexFolder = "TAGS";
inline constexpr const char* kIndexNotice =
    "Please wait while we create our rapid response frame index for this group.";
struct IndexResult {
    enum class Source { None, Built, Loaded };
    Source source = Source::None;  // None: the pack has no frames or no usable name
    int frames = 0;                // frames in the list
    int missing = 0;               // of those, how many have no thumbnail
};

// The index folder of a pack.
QString IndexFolderPath(const QString& installDirectory, const std::string& packName);

// Fills every thumbnail slot of the list (all of them none before). When the pack's TAGS folder
// is created now, the index is built: each frame of the list is decoded from the pack's 6X4
// archive (the thumbnails' own 3:2 shape, whichever format the list came from), scaled to
// 192 x 128, kept in its slot and saved as PNG under its thumbnail file name. When the folder
// already exists or cannot be made, the thumbnails are loaded from their files. A frame whose
// name cannot be a file name, or that is missing or undecodable, gets no thumbnail and no
// file. A list without frames makes no index. Archives are closed afterwards.
IndexResult OpenOrBuildIndex(PackReader& reader, FrameList& frames, const std::string& packName,
                             IndexFeedback* feedback);

}  // namespace velmora
