/*
 * Turns a folder of PNG frames into an installed pack in two steps that share only a PackSource.
 * ReadPackSource lists and cross-checks the format folders, then reads and decodes each frame,
 * derives its print version and makes the label, all in memory. InstallPack takes that result,
 * writes the archives into a staging folder and swaps the pack folders in by renaming. Frames are
 * matched by position: index i means the same name in every list of a PackSource. Nothing in the
 * install directory is touched until the whole source has passed its checks.
 */
#include "packmaker/pack_maker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <set>

#include "imaging/image.h"
#include "imaging/resample.h"
#include "packmaker/frame_formats.h"
#include "packmaker/pack_label.h"
#include "packmaker/pack_rules.h"
#include "pak_writer/pak_writer.h"
#include "pak_writer/write_file.h"
#include "platform/regular_file.h"

namespace velmora {

namespace {

// The file's bytes; refused when larger than kMaxFrameFileBytes or not a regular file.
std::optional<QByteArray> ReadBounded(const QString& path, QString* error) {
    std::optional<QByteArray> bytes = platform::ReadRegularFile(path, kMaxFrameFileBytes);
    if (!bytes) {
        // Only to say why: the read itself has already refused the file.
        const QFileInfo info(path);
        // The limit is shown in whole megabytes: 64 * 1024 * 1024 >> 20 gives 64.
        Fail(error, info.isFile() && info.size() > kMaxFrameFileBytes
                        ? QString("%1: larger than %2 MB").arg(path).arg(kMaxFrameFileBytes >> 20)
                        : path + ": cannot be read");
    }
    return bytes;
}

// The frame file names of one format folder, each checked; sorted.
std::optional<QStringList> ListFormatFolder(const QString& folder, QString* error) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        Fail(error, folder + ": folder missing");
        return std::nullopt;
    }
    QStringList names;
    // Hidden and system entries and subfolders are listed too, so a stray one is reported by the
    // checks below instead of being silently left out of the pack.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString problem = FrameNameProblem(entry.fileName());
        if (!problem.isEmpty()) {
            Fail(error, QString("%1: frame name %2").arg(entry.filePath(), problem));
            return std::nullopt;
        }
        if (!entry.isFile()) {
            Fail(error, entry.filePath() + ": not a file");
            return std::nullopt;
        }
        names << entry.fileName();
    }
    if (names.isEmpty()) {
        Fail(error, folder + ": no frames");
        return std::nullopt;
    }
    // Exactly kMaxFramesPerPack names still pass.
    if (names.size() > kMaxFramesPerPack) {
        Fail(error, QString("%1: more than %2 frames").arg(folder).arg(kMaxFramesPerPack));
        return std::nullopt;
    }
    // The program finds frames without regard to case, so two names differing only in case
    // would hide one of the frames.
    std::set<QString> folded;
    // "Oak.png" and "oak.png" both fold to "oak.png", so the second insert reports false and the
    // folder is refused.
    for (const QString& name : names) {
        if (!folded.insert(name.toLower()).second) {
            Fail(error, QString("%1: two frames named %2 apart from case").arg(folder, name));
            return std::nullopt;
        }
    }
    return names;
}

// The frame for print.pak from its source picture: the part the program shows resampled to the
// format's print size, stored one column wider. Empty when the part shown is not larger than the
// output size on both sides (a print frame would only enlarge it), or it cannot be encoded.
QByteArray PrintFramePng(const QImage& source, const FrameFormat& format) {
    // The rightmost column is cut first because the program never shows it, so the size test must
    // not count it. For a format 600 wide, a source of 601 columns shows 600, which is not larger,
    // and gets no print frame; 602 columns would pass on width. FrameImageProblem has already
    // required two columns, so at least one is left.
    const QImage shown = source.copy(0, 0, source.width() - 1, source.height());
    if (shown.width() <= format.width || shown.height() <= format.height) return {};
    const QSize printSize(format.width * kPrintFrameScale, format.height * kPrintFrameScale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kPrintPngQuality);
    if (!writer.write(WidenForPak(ResamplePicture(shown, printSize)))) return {};
    return bytes;
}

// The first name in a that b lacks, or empty when b has them all. It looks one way only, so extra
// names in b go unnoticed and the caller must also ask with the lists swapped. Empty can mean
// "none" because a checked frame name has at least 5 characters.
QString Difference(const QStringList& a, const QStringList& b) {
    for (const QString& name : a) {
        if (!b.contains(name)) return name;
    }
    return {};
}

// The label as BMP bytes: the person's own picture when there is one, else one drawn around
// sampleFrame. tag.png is tried first and hides a tag.bmp beside it. A label file that is there
// but cannot be read or decoded fails the whole pack; it does not fall through to the next choice.
std::optional<QByteArray> MakeTag(const QString& sourceDir, const QString& packName,
                                  const QByteArray& sampleFrame, QString* error) {
    for (const char* tagName : {"tag.png", "tag.bmp"}) {
        const QString path = QDir(sourceDir).filePath(tagName);
        if (!QFileInfo(path).isFile()) continue;
        const std::optional<QByteArray> bytes = ReadBounded(path, error);
        if (!bytes) return std::nullopt;
        const Image tag = DecodeImageBytes(*bytes);
        if (!tag.HasPicture()) {
            Fail(error, path + ": cannot be decoded as a picture");
            return std::nullopt;
        }
        // Stored at the size the browser shows it, as it shows it: aspect not kept.
        return EncodeBmp24(tag.Picture().scaled(kLabelWidth, kLabelHeight, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
    }
    // The sample is a frame as stored, so it still has the column the program drops; that is cut
    // here to make the miniature match what is shown.
    QImage sample = DecodeImageBytes(sampleFrame).Picture();
    if (sample.width() > 1) sample = sample.copy(0, 0, sample.width() - 1, sample.height());
    return EncodeBmp24(DrawPackLabel(packName, QString(), sample));
}

// Moves a folder; QDir::rename is rename(2), so it is one step within a file system.
bool MoveFolder(const QString& from, const QString& to) {
    return QDir().rename(from, to);
}

}  // namespace

std::optional<PackSource> ReadPackSource(const QString& sourceDir, const QString& packName,
                                         QString* error) {
    const QString nameProblem = PackNameProblem(packName);
    if (!nameProblem.isEmpty()) {
        Fail(error, QString("pack name \"%1\" %2").arg(packName, nameProblem));
        return std::nullopt;
    }
    PackSource source;
    std::array<QStringList, 4> names;
    for (size_t f = 0; f < kFrameFormats.size(); ++f) {
        const std::optional<QStringList> listed =
            ListFormatFolder(QDir(sourceDir).filePath(kFrameFormats[f].folder), error);
        if (!listed) return std::nullopt;
        names[f] = *listed;
    }
    // Comparing each later folder with the first, both ways, is enough: lists that all equal the
    // first equal each other. For f = 2 the pairs are (0, 2) and (2, 0), so the message names the
    // folder that has the frame and the one that lacks it.
    for (size_t f = 1; f < kFrameFormats.size(); ++f) {
        for (const auto& [a, b] :
             {std::pair{0, static_cast<int>(f)}, std::pair{static_cast<int>(f), 0}}) {
            const QString missing = Difference(names[a], names[b]);
            if (!missing.isEmpty()) {
                Fail(error, QString("%1 is in %2 but missing from %3")
                                .arg(missing, kFrameFormats[a].folder, kFrameFormats[b].folder));
                return std::nullopt;
            }
        }
    }
    // The first folder's order serves all formats, which keeps the indexes of frames and
    // printFrames in step.
    source.frameNames = names[0];
    for (size_t f = 0; f < kFrameFormats.size(); ++f) {
        for (const QString& name : source.frameNames) {
            const QString path =
                QDir(sourceDir).filePath(QString("%1/%2").arg(kFrameFormats[f].folder, name));
            std::optional<QByteArray> bytes = ReadBounded(path, error);
            if (!bytes) return std::nullopt;
            QImage decoded;
            const QString problem = FrameImageProblem(*bytes, &decoded);
            if (!problem.isEmpty()) {
                Fail(error, path + ": " + problem);
                return std::nullopt;
            }
            source.frames[f].push_back(std::move(*bytes));
            // An empty result is pushed as well; skipping it would shift every later print frame
            // onto the wrong name.
            source.printFrames[f].push_back(PrintFramePng(decoded, kFrameFormats[f]));
        }
    }
    // front() has an element here, since ListFormatFolder refuses a folder with no frames.
    const std::optional<QByteArray> tag =
        MakeTag(sourceDir, packName, source.frames[kLabelFormatIndex].front(), error);
    if (!tag) return std::nullopt;
    source.tagBmp = *tag;
    return source;
}

// Expects a PackSource as ReadPackSource fills it: one entry in frames and printFrames per name,
// for each format. packName goes into the paths as given; its check is in ReadPackSource.
bool InstallPack(const PackSource& source, const QString& installDir, const QString& packName,
                 QString* error) {
    if (!QDir().mkpath(installDir)) return Fail(error, installDir + ": cannot be created");
    // Staging inside installDir normally keeps it on the same file system as the targets, which
    // the renames in step 2 depend on.
    QTemporaryDir staging(QDir(installDir).filePath(".make-pack-XXXXXX"));
    if (!staging.isValid()) {
        return Fail(error, installDir + ": cannot write a temporary folder there");
    }
    const QDir stage(staging.path());

    // 1. Everything is written aside.
    for (size_t f = 0; f < kFrameFormats.size(); ++f) {
        std::vector<PakFile> files;
        for (qsizetype i = 0; i < source.frameNames.size(); ++i) {
            // Stored, not deflated: PNG data is already compressed.
            files.push_back(
                {source.frameNames[i], source.frames[f][static_cast<size_t>(i)], false});
        }
        const QString pak =
            stage.filePath(QString("new/%1/%2/frame.pak").arg(kFrameFormats[f].folder, packName));
        if (const OutputResult written = WritePak(pak, files); !written) {
            return Fail(error, written.reason);
        }
        std::vector<PakFile> printFiles;
        for (qsizetype i = 0; i < source.frameNames.size(); ++i) {
            const QByteArray& print = source.printFrames[f][static_cast<size_t>(i)];
            if (!print.isEmpty()) printFiles.push_back({source.frameNames[i], print, false});
        }
        const QString printPak =
            stage.filePath(QString("new/%1/%2/print.pak").arg(kFrameFormats[f].folder, packName));
        // WritePak refuses an empty list, so a format without any print frames gets no print.pak
        // at all.
        if (!printFiles.empty()) {
            if (const OutputResult written = WritePak(printPak, printFiles); !written) {
                return Fail(error, written.reason);
            }
        }
    }
    // This folder already exists in the staging area, made by WritePak for that format's
    // frame.pak.
    const QString tagPath =
        stage.filePath(QString("new/%1/%2/tag.bmp").arg(kLabelFormat, packName));
    if (!WriteOutputFile(tagPath, source.tagBmp, error)) return false;

    // 2. Each format's pack folder is renamed into place; a pack already there is first moved
    // aside, and everything moved is moved back if a step fails.
    struct Move {
        QString from, to;
    };
    std::vector<Move> done;
    QStringList madeFolders;  // format folders that did not exist before
    auto rollBack = [&] {
        // Newest first, because a target must be emptied before the old pack can return to it. For
        // a replaced pack the new folder goes from target back to fresh, then the old one from old
        // to target.
        for (auto it = done.rbegin(); it != done.rend(); ++it) MoveFolder(it->to, it->from);
        // rmdir removes only empty folders, so this has to follow the moves back.
        for (const QString& folder : madeFolders) QDir().rmdir(folder);
    };
    for (const FrameFormat& format : kFrameFormats) {
        const QString target =
            QDir(installDir).filePath(QString("%1/%2").arg(format.folder, packName));
        const QString fresh = stage.filePath(QString("new/%1/%2").arg(format.folder, packName));
        const QString old = stage.filePath(QString("old/%1").arg(format.folder));
        const QString formatFolder = QDir(installDir).filePath(format.folder);
        // Only a folder made by this call is noted, so a rollback leaves alone those that were
        // there before.
        if (!QFileInfo::exists(formatFolder) && QDir().mkdir(formatFolder)) {
            madeFolders << formatFolder;
        }
        // Catches a failed mkdir as well as a plain file standing at that path. "old" must exist
        // because a rename does not make parent folders.
        if (!QFileInfo(formatFolder).isDir() || !QDir().mkpath(stage.filePath("old"))) {
            rollBack();
            return Fail(error,
                        QString("%1: cannot create the folder %2").arg(installDir, format.folder));
        }
        // A folder cannot be renamed onto one that has files in it, so the existing pack makes way
        // first.
        if (QFileInfo::exists(target)) {
            if (!MoveFolder(target, old)) {
                rollBack();
                return Fail(error, target + ": cannot be replaced");
            }
            // Noted before the next move, so that if the new folder cannot go in, the rollback
            // brings this pack back.
            done.push_back({target, old});
        }
        if (!MoveFolder(fresh, target)) {
            rollBack();
            return Fail(error, target + ": cannot be moved into place");
        }
        done.push_back({fresh, target});
    }
    return true;  // the staging folder, with any replaced pack, is removed with `staging`
}

}  // namespace velmora
