#include "pak_writer/pak_writer.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

#include <optional>

#include "platform/safe_save.h"

namespace velmora {

namespace {
// 2026-01-01 00:00 UTC: every entry carries this time so builds are reproducible.
constexpr time_t kFixedTime = 1767225600;

// libzip's words for an error; with the system's own (errno's text) when there is one.
QString ZipWhy(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// Adds every file to the archive; false with why on the first that cannot be added.
bool AddFiles(zip_t* archive, const std::vector<PakFile>& files, QString& why) {
    const auto cannotAdd = [&](const PakFile& file) {
        why = "cannot add " + file.name + ": " + ZipWhy(zip_get_error(archive));
        return false;
    };
    for (const PakFile& file : files) {
        // libzip reads the bytes at zip_close, so the buffers must live until then: they do,
        // since `files` outlives the archive.
        zip_source_t* source =
            zip_source_buffer(archive, file.bytes.constData(), file.bytes.size(), 0);
        if (!source) return cannotAdd(file);
        const zip_int64_t index = zip_file_add(archive, file.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            return cannotAdd(file);
        }
        if (zip_set_file_compression(archive, index, file.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     file.deflate ? 9 : 0) != 0 ||
            zip_file_set_mtime(archive, index, kFixedTime, 0) != 0) {
            return cannotAdd(file);
        }
    }
    return true;
}

// The whole archive's bytes, read back from the source libzip wrote it into.
std::optional<QByteArray> ReadBack(zip_source_t* buffer, QString& why) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(buffer) != 0) {
        why = ZipWhy(zip_source_error(buffer));
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    if (read != static_cast<zip_int64_t>(stat.size)) why = ZipWhy(zip_source_error(buffer));
    zip_source_close(buffer);
    if (read != static_cast<zip_int64_t>(stat.size)) return std::nullopt;
    return bytes;
}

// The archive made in memory, so libzip writes no file of its own; none with why.
std::optional<QByteArray> BuildArchive(const std::vector<PakFile>& files, QString& why) {
    if (files.empty()) {
        why = "an archive needs at least one entry";
        return std::nullopt;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        why = ZipWhy(&error);
        zip_error_fini(&error);
        return std::nullopt;
    }
    // One reference stays ours, so the buffer outlives the archive that writes into it.
    zip_source_keep(buffer);
    std::optional<QByteArray> bytes;
    if (zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error); !archive) {
        why = ZipWhy(&error);
        zip_source_free(buffer);  // the reference the failed open did not take
    } else if (!AddFiles(archive, files, why)) {
        zip_discard(archive);
    } else if (zip_close(archive) != 0) {
        why = ZipWhy(zip_get_error(archive));
        zip_discard(archive);
    } else {
        bytes = ReadBack(buffer, why);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace

OutputResult WritePak(const QString& path, const std::vector<PakFile>& files) {
    // Refused before the archive is made, as every save refuses.
    if (const QString refusal = platform::SaveRefusal(path); !refusal.isEmpty()) {
        return OutputResult::Failed("cannot write " + path + ": " + refusal, path);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return OutputResult::Failed("cannot write " + path + ": cannot make the folder " + folder,
                                    path);
    }
    QString why;
    const std::optional<QByteArray> archive = BuildArchive(files, why);
    if (!archive) return OutputResult::Failed("cannot write " + path + ": " + why, path);
    const OutputResult saved = platform::SaveBytesSafely(path, *archive);
    return saved ? OutputResult::Made("the pak archive", path) : saved;
}

}  // namespace velmora
