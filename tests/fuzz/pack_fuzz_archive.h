#pragma once
// Shared by the pack fuzz targets: a PackReader whose install directory is a private temporary
// folder, and a helper that writes the input there as an archive and opens it.
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

#include "pack/pack_reader.h"
#include "platform/data_path.h"

namespace velmora::fuzz {

inline const QString& FuzzInstallDirectory() {
    static QTemporaryDir dir;
    static const QString path = dir.path() + "/";
    return path;
}

// Writes the input as "input.pak" in the temporary folder, makes that folder the layer's install
// directory and opens the archive there.
inline PackOpenResult OpenFuzzArchive(PackReader& reader, const uint8_t* data, size_t size) {
    reader.installDirectory = FuzzInstallDirectory();
    const QByteArray path =
        platform::DataPath(reader.installDirectory, {"input.pak"}).toLocal8Bit();
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file) return PackOpenResult::CannotOpenFile;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return OpenPackArchive(reader, "", "input.pak");
}

}  // namespace velmora::fuzz
