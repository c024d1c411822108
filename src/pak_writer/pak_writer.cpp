#include "pak_writer/pak_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstdio>

#include "pak_writer/write_file.h"
#include "platform/safe_save.h"

namespace velmora {

namespace {
// 2026-01-01 00:00 UTC: every entry carries this time so builds are reproducible.
constexpr time_t kFixedTime = 1767225600;
}  // namespace

bool WritePak(const QString& path, const std::vector<PakFile>& files, QString* error) {
    // The archive is renamed over the path at the end, which would replace a named pipe or a
    // device there too: anything but a file or a link is refused first, as every save does.
    if (const QString refusal = platform::SaveRefusal(path); !refusal.isEmpty()) {
        return Fail(error, "cannot write " + path + ": " + refusal);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString aside = path + ".part";
    QFile::remove(aside);
    int zipError = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(aside).constData(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!archive) return Fail(error, "cannot create " + aside);
    for (const PakFile& file : files) {
        // libzip reads the bytes at zip_close, so the buffers must live until then: they do,
        // since `files` outlives this call.
        zip_source_t* source =
            zip_source_buffer(archive, file.bytes.constData(), file.bytes.size(), 0);
        if (!source) {
            zip_discard(archive);
            return Fail(error, "out of memory for " + file.name);
        }
        zip_int64_t index = zip_file_add(archive, file.name.toUtf8().constData(), source,
                                         ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return Fail(error, "cannot add " + file.name);
        }
        zip_set_file_compression(archive, index, file.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 file.deflate ? 9 : 0);
        zip_file_set_mtime(archive, index, kFixedTime, 0);
    }
    if (zip_close(archive) != 0) {
        QString why = zip_strerror(archive);
        zip_discard(archive);
        QFile::remove(aside);
        return Fail(error, "cannot write " + path + ": " + why);
    }
    // rename(2) replaces an existing archive in one step.
    const int renamed =
        std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
    if (renamed != 0) {
        QFile::remove(aside);
        return Fail(error, "cannot move " + aside + " into place");
    }
    return true;
}

}  // namespace velmora
