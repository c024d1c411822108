#include "cli/frame_batch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/frame_preparation.h"
#include "cli/photo_read.h"
#include "output/large_frame.h"
#include "output/output_geometry.h"
#include "output/photo_resolution.h"
#include "output/save_creation_jpeg.h"
#include "workspace/photo_fit.h"

namespace velmora::cli {

namespace {

// One line per failed photo, from any thread; on a terminal, a progress line below them.
class BatchReport {
public:
    explicit BatchReport(int total) : total_(total), terminal_(isatty(STDERR_FILENO) != 0) {}

    void Failed(const QString& reason) {
        const std::lock_guard lock(mutex_);
        ClearProgress();  // the reason takes the progress line's place
        Fail(reason);
        ++failed_;
        ++handled_;
        ShowProgress();
    }

    void Framed() {
        const std::lock_guard lock(mutex_);
        ++handled_;
        ShowProgress();
    }

    // A remark on a photo that is framed all the same; counts nothing.
    void Warned(const QString& warning) {
        const std::lock_guard lock(mutex_);
        ClearProgress();
        Note("warning: " + warning);
        ShowProgress();
    }

    // Ends the progress line with what was made and where; true when no photo failed.
    bool Finish(const QString& outDir) {
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            ClearProgress();
            std::fprintf(stderr, "framed %d of %d photos into %s\n", total_ - failed_, total_,
                         QFile::encodeName(QDir(outDir).absolutePath()).constData());
        }
        return failed_ == 0;
    }

private:
    void ClearProgress() const {
        if (terminal_) std::fputs("\r\033[K", stderr);
    }
    // The progress line, written over the one before.
    void ShowProgress() const {
        ClearProgress();
        if (terminal_) std::fprintf(stderr, "framing: %d of %d", handled_, total_);
        std::fflush(stderr);
    }

    std::mutex mutex_;
    const int total_;
    const bool terminal_;
    int handled_ = 0;
    int failed_ = 0;
};

struct PhotoJob {
    QString photo;
    QString output;
    QString refusal;  // set when the photo is not framed at all
};

// One job a photo. A photo whose output would overwrite another photo's output, or a photo of
// the batch, is refused.
std::vector<PhotoJob> PlanJobs(const FrameRequest& request) {
    QSet<QString> photos;
    for (const QString& photo : request.photos) photos.insert(QFileInfo(photo).absoluteFilePath());
    std::vector<PhotoJob> jobs;
    QSet<QString> outputs;
    for (const QString& photo : request.photos) {
        PhotoJob job{photo, FramedPhotoPath(request.outDir, photo), {}};
        const QString output = QFileInfo(job.output).absoluteFilePath();
        if (outputs.contains(output)) {
            job.refusal = photo + ": another photo of the same name is framed into " + job.output;
        } else if (photos.contains(output)) {
            job.refusal = photo + ": its framed picture " + job.output + " would replace a photo";
        }
        outputs.insert(output);
        jobs.push_back(job);
    }
    return jobs;
}

// The photo placed in the prepared creation and saved; the reason when it is not. At the print
// resolution a photo too coarse for the print is warned of first.
QString FrameOnePhoto(const FrameRequest& request, const Creation& prepared, const QRect& opening,
                      ReadPhotoResult& read, const PhotoJob& job, int quality, int32_t ppi,
                      const LargeFrameSource& largeFrames, BatchReport& report) {
    if (!read.photo.HasPicture()) return job.photo + ": " + NoPictureReason(read.photo);
    const Creation creation =
        PlacedCreation(request, prepared, opening, std::move(read.photo), read.fullSize, job.photo);
    if (ppi == platform::kPrintResolution) {
        const std::optional<QString> warning = SoftPrintWarning(creation, read.fullSize);
        if (warning) report.Warned(job.photo + ": " + *warning);
    }
    const OutputResult saved =
        SaveCreationJpeg(creation, job.output, quality, &read.copies, ppi, largeFrames);
    return saved ? QString() : saved.reason;
}

// How many photos the batch reads at once: one thread a photo, no more than the cores.
int PhotosAtOnce(const std::vector<PhotoJob>& jobs) {
    return std::min(QThread::idealThreadCount(), std::max(1, static_cast<int>(jobs.size())));
}

}  // namespace

QString FramedPhotoPath(const QString& outDir, const QString& photo) {
    return QDir(outDir).filePath(QFileInfo(photo).completeBaseName() + "_framed.jpg");
}

BatchReads BeginBatchReads(const FrameRequest& request, int32_t ppi) {
    const std::vector<PhotoJob> jobs = PlanJobs(request);
    BatchReads reads{std::make_unique<Creation>(LaidOutCreation(request)), {}};
    reads.started.resize(jobs.size());
    for (size_t i = 0; i < jobs.size() && i < static_cast<size_t>(PhotosAtOnce(jobs)); ++i) {
        if (jobs[i].refusal.isEmpty()) {
            reads.started[i] = StartStreamedRead(request, *reads.laidOut, jobs[i].photo, ppi);
        }
    }
    return reads;
}

int FramePhotos(const FrameRequest& request, int quality, int32_t ppi, BatchReads reads) {
    const std::vector<PhotoJob> jobs = PlanJobs(request);
    BatchReport report(static_cast<int>(jobs.size()));
    // The photos start being read at once, while this thread loads the frame and lays out the
    // text: a photo placed as asked needs only the format, the layout and the zoom; one fitted to
    // the frame's opening is read at a scale that suits any opening, and read again only when the
    // frame's own fit asks for another (ReadPhoto). They wait for the frame and then the rest in a
    // pool of their own: Qt's own work (converting or scaling a large picture) goes to the global
    // pool, which must stay free for this thread's frame while they wait. The first photos' reads
    // start on threads of their own before anything else, unless they were begun earlier still:
    // once this thread decodes the frame, Qt may load its picture plugins, and a thread cannot
    // start while the loader is busy.
    if (!reads.laidOut) reads = BeginBatchReads(request, ppi);
    const Creation& laidOut = *reads.laidOut;
    std::vector<std::unique_ptr<StreamedJpegRead>>& started = reads.started;
    std::promise<std::optional<Framing>> framing;
    std::promise<std::optional<Creation>> preparing;
    const PendingFraming framed = framing.get_future().share();
    const PendingCreation prepared = preparing.get_future().share();
    const LargeFrameSource largeFrames = BatchPrintFrames();
    QThreadPool photoPool;
    photoPool.setMaxThreadCount(PhotosAtOnce(jobs));
    QFuture<void> batch = QtConcurrent::map(&photoPool, jobs, [&](const PhotoJob& job) {
        const bool read = job.refusal.isEmpty();
        const size_t index = static_cast<size_t>(&job - jobs.data());
        ReadPhotoResult photo;
        if (read && !ReadPhoto(request, laidOut, framed, job.photo, ppi, std::move(started[index]),
                               photo)) {
            return;
        }
        // Each photo gets its own copy of the creation; frame and text are shared read-only.
        const std::optional<Creation>& creation = prepared.get();
        if (!creation) return;  // the reason is printed already
        const QString reason = read ? FrameOnePhoto(request, *creation, framed.get()->opening,
                                                    photo, job, quality, ppi, largeFrames, report)
                                    : job.refusal;
        if (reason.isEmpty()) {
            report.Framed();
        } else {
            report.Failed(reason);
        }
    });
    // At the print resolution the print frame is read meanwhile on a thread of its own, as soon as
    // the frame is named: it is the largest picture the batch decodes, and every photo's render
    // waits for it. A pack whose frame.pak pictures are large enough never draws it; its read
    // is then only waited for at the end.
    std::future<LargeFrame> printFrame;
    const auto readPrintFrame = [&](const Creation& named) {
        if (ppi != platform::kPrintResolution) return;
        printFrame =
            std::async(std::launch::async, [&largeFrames, named] { return largeFrames(named); });
    };
    std::optional<Creation> creation = FramedCreation(request, readPrintFrame);
    framing.set_value(creation ? std::optional(Framing{*creation, CreationOpening(*creation)})
                               : std::nullopt);
    if (creation) AddTextAndDeselect(*creation, request);
    if (creation) {
        std::error_code error;
        std::filesystem::create_directories(QFile::encodeName(request.outDir).toStdString(), error);
        if (error) {
            Fail("cannot make the folder " + request.outDir + ": " +
                 QString::fromLocal8Bit(error.message()));
            creation.reset();
        }
    }
    const bool ready = creation.has_value();
    preparing.set_value(std::move(creation));
    // A saved picture larger than the frame.pak picture draws the print resolution's frame: it is
    // read here, while the photos are still being read, so each photo finds it read.
    if (ready) {
        const Creation& framedCreation = *prepared.get();
        const OutputGeometry* geometry = FindOutputGeometry(framedCreation.printSize, ppi);
        if (geometry && WantsLargeFrame(framedCreation, geometry->size)) {
            largeFrames(framedCreation);
        }
    }
    batch.waitForFinished();
    return ready && report.Finish(request.outDir) ? kExitOk : kExitFailure;
}

}  // namespace velmora::cli
