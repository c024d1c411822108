/*
 * Gives a pack's frame list its thumbnails, from small files when the index folder exists and from
 * the archive when it has just been made. OpenOrBuildIndex chooses by trying to create the folder,
 * then runs BuildIndex or LoadIndex. Both take their file paths from ThumbnailPath, so a load
 * finds what a build saved. The slots are counted afterwards to tell how many frames went without.
 */
#include "frames/thumbnail_index.h"

#include <QFile>

#include <sys/stat.h>

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_names.h"
#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"
#include "frames/thumbnail_pipeline.h"
#include "pack/pack_reader.h"
#include "platform/data_path.h"

namespace velmora {

namespace {

// Keeps the wait cursor up for the length of one index opening.
class WaitScope {
public:
    explicit WaitScope(IndexFeedback* feedback) : feedback_(feedback) {
        if (feedback_) feedback_->BeginWait();
    }
    ~WaitScope() {
        if (feedback_) feedback_->EndWait();
    }
    // A copy would call EndWait a second time for one BeginWait.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    IndexFeedback* feedback_;
};

// True only when this call made the folder: an existing folder, or one that cannot be made,
// means the index is taken as present.
bool CreateFolderNow(const QString& path) {
    // mkdir tests and creates in one step, so when two processes open the same pack only one of
    // them gets true and builds. It makes only the last folder of the path; without the pack's
    // folder above it, it fails.
    return ::mkdir(QFile::encodeName(path).constData(), 0755) == 0;
}

// The thumbnail file of a frame inside the index folder; empty when the name cannot be one.
QString ThumbnailPath(const QString& indexFolder, QByteArrayView frameName) {
    const std::optional<QByteArray> fileName = ThumbnailFileName(frameName);
    if (!fileName) return {};
    return platform::DataPath(indexFolder, {PathComponent(*fileName)});
}

void BuildIndex(PackReader& reader, FrameList& frames, const std::string& packName,
                const QString& indexFolder, IndexFeedback* feedback) {
    const int count = frames.Count();
    if (feedback) feedback->BuildStarted(count);
    // OpenFrameArchive adds to what is open, so the reader is emptied first; otherwise names could
    // be looked up in another format's archive too.
    ClosePackArchives(reader);
    OpenFrameArchive(reader, kPackListFolder, packName);
    ThumbnailPipeline pipeline(frames, feedback);
    for (int i = 0; i < count; ++i) {
        const QString path = ThumbnailPath(indexFolder, frames.Name(i));
        Image frame = path.isEmpty() ? Image() : DecodePackImage(reader, frames.Name(i));
        // Frames without a picture are added as well, so that the progress still reaches count.
        pipeline.Add(i, std::move(frame), path);
    }
    // Waits for the frames still at work, since the caller counts the filled slots right after
    // this function returns.
    pipeline.Finish();
    ClosePackArchives(reader);
}

void LoadIndex(FrameList& frames, const QString& indexFolder) {
    for (int i = 0; i < frames.Count(); ++i) {
        const QString path = ThumbnailPath(indexFolder, frames.Name(i));
        if (path.isEmpty()) continue;
        Image thumbnail = LoadThumbnailFile(path);
        // An absent or unreadable file leaves its slot as it was, which is why the slots must be
        // empty beforehand.
        if (thumbnail.HasPicture()) {
            frames.thumbnails[static_cast<size_t>(i)] = std::move(thumbnail);
        }
    }
}

}  // namespace

QString IndexFolderPath(const QString& installDirectory, const std::string& packName) {
    return platform::DataPath(
        installDirectory, {kPackListFolder, PathComponent(QByteArrayView(packName)), kIndexFolder});
}

IndexResult OpenOrBuildIndex(PackReader& reader, FrameList& frames, const std::string& packName,
                             IndexFeedback* feedback) {
    IndexResult result;
    result.frames = frames.Count();
    // Stands for the early return, where no thumbnail is looked for; otherwise it is counted again
    // below.
    result.missing = frames.Count();
    if (frames.Count() == 0 || !IsPlainFileName(QByteArrayView(packName))) return result;

    // Created after the early return, so the wait cursor appears only when there is an index to
    // open, and it is restored on leaving the function.
    const WaitScope wait(feedback);
    const QString indexFolder = IndexFolderPath(reader.installDirectory, packName);
    if (CreateFolderNow(indexFolder)) {
        BuildIndex(reader, frames, packName, indexFolder, feedback);
        result.source = IndexResult::Source::Built;
    } else {
        LoadIndex(frames, indexFolder);
        result.source = IndexResult::Source::Loaded;
    }
    // Counted from the slots, not from files: 12 frames with 10 pictures give 2, whether built or
    // loaded.
    result.missing = 0;
    for (int i = 0; i < frames.Count(); ++i) {
        if (!frames.Thumbnail(i).HasPicture()) ++result.missing;
    }
    return result;
}

}  // namespace velmora
