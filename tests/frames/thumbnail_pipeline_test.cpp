// The thumbnails of a build, made and saved while the next frame decodes: each frame is finished
// in the list's order, whatever became of the one before it.
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "frames/frame_list.h"
#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"
#include "frames/thumbnail_index.h"
#include "frames/thumbnail_pipeline.h"
#include "support/temp_install_dir.h"

namespace velmora {
namespace {

class ProgressRecord : public IndexFeedback {
public:
    void BuildProgress(int done, int count) override { steps.emplace_back(done, count); }
    std::vector<std::pair<int, int>> steps;
};

Image Frame(const QColor& colour) {
    QImage picture(60, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return Image(std::move(picture));
}

TEST(ThumbnailPipeline, EachFrameIsFinishedInOrderWhateverBecameOfTheOneBefore) {
    const test::TempInstallDir dir;
    struct Step {
        Image frame;
        QString path;
        bool thumbnail;
        bool file;
    };
    const std::vector<Step> steps = {
        {Frame(Qt::red), dir.File("a.vm0"), true, true},
        // The save fails (there is no such folder) while the next frame is added: the slot keeps
        // its thumbnail, and the frames after it go on.
        {Frame(Qt::green), dir.File("missing/b.vm0"), true, false},
        {Image::Failed(), dir.File("c.vm0"), false, false},
        {Image(), dir.File("d.vm0"), false, false},
        // The last frame is finished when the pipeline ends.
        {Frame(Qt::blue), dir.File("e.vm0"), true, true},
    };
    const auto frames = std::make_unique<FrameList>();
    frames->names.count = static_cast<int>(steps.size());
    ProgressRecord feedback;

    {
        ThumbnailPipeline pipeline(*frames, &feedback);
        for (size_t i = 0; i < steps.size(); ++i) {
            pipeline.Add(static_cast<int>(i), steps[i].frame, steps[i].path);
        }
    }

    EXPECT_EQ(feedback.steps,
              (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const Image& thumbnail = frames->Thumbnail(static_cast<int>(i));
        EXPECT_EQ(thumbnail.HasPicture(), step.thumbnail) << i;
        EXPECT_EQ(QFileInfo::exists(step.path), step.file) << i;
        if (step.thumbnail) {
            EXPECT_EQ(thumbnail.Picture().size(), QSize(kThumbnailWidth, kThumbnailHeight));
            EXPECT_EQ(thumbnail.Picture().pixelColor(96, 64),
                      step.frame.Picture().pixelColor(30, 20));
        }
        if (step.file) {
            EXPECT_EQ(LoadThumbnailFile(step.path).Picture().convertToFormat(QImage::Format_RGB32),
                      thumbnail.Picture().convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST(ThumbnailPipeline, AFileSharedByTwoFramesHoldsTheLaterOne) {
    const test::TempInstallDir dir;
    const auto frames = std::make_unique<FrameList>();
    frames->names.count = 3;
    const QString shared = dir.File("a.vm0");

    {
        ThumbnailPipeline pipeline(*frames, nullptr);
        pipeline.Add(0, Frame(Qt::red), shared);
        pipeline.Add(1, Frame(Qt::green), dir.File("b.vm0"));
        pipeline.Add(2, Frame(Qt::blue), shared);
    }

    EXPECT_EQ(frames->Thumbnail(0).Picture().pixelColor(96, 64), QColor(Qt::red));
    EXPECT_EQ(LoadThumbnailFile(shared).Picture().pixelColor(96, 64), QColor(Qt::blue));
}

}  // namespace
}  // namespace velmora
