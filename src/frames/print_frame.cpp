/*
 * Reads the creation's frame from print.pak and hands it to renders as a callable source.
 * LoadPrintFrame does the reading and returns either a picture or the reason there is none. One
 * source repeats that read on each call, the other keeps the first answer for all its callers.
 */
#include "frames/print_frame.h"

#include <memory>
#include <mutex>

#include "frames/frame_archive.h"
#include "pack/pack_reader.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

LargeFrame LoadPrintFrame(PackReader& reader, const Creation& creation) {
    const PrintSizeInfo* format = FindPrintSize(creation.printSize);
    if (format == nullptr) return {Image(), "no such print format"};
    const QString where = QString("%1/%2/%3")
                              .arg(QString::fromLatin1(format->name),
                                   QString::fromStdString(creation.packName), kPrintArchiveFile);
    const PackOpenResult opened = OpenFrameArchive(reader, QString::fromLatin1(format->name),
                                                   creation.packName, kPrintArchiveFile);
    if (opened != PackOpenResult::Opened) {
        // Closing here as well keeps the promise that no archive stays open, whichever way the
        // function returns.
        ClosePackArchives(reader);
        return {Image(), where + ": " + DescribePackOpenResult(opened)};
    }
    const QByteArrayView name(creation.frameName);
    LargeFrame frame;
    // Looked up before decoding, so that an absent entry and an undecodable picture give different
    // messages.
    if (!FindPackEntry(reader, name)) {
        frame = {Image(), where + " has no entry " + QString::fromStdString(creation.frameName)};
    } else {
        PictureBound bound;
        bound.maxSide = kMaxPrintFrameSide;
        // Widened before multiplying; the product is 16,000,000 pixels, the full square that the
        // side limit allows.
        bound.maxPixels = int64_t{kMaxPrintFrameSide} * kMaxPrintFrameSide;
        bound.maxBytes = kMaxPrintFrameBytes;
        frame.picture = DecodePackImage(reader, name, bound);
        if (!frame.picture.HasPicture()) {
            frame = {Image(), where + ": " + QString::fromStdString(creation.frameName) +
                                  " cannot be decoded, or is larger than " +
                                  QString::number(kMaxPrintFrameSide) + " pixels a side"};
        }
    }
    ClosePackArchives(reader);
    return frame;
}

LargeFrameSource PrintFrameSource(PackReader& reader) {
    // Holds the reader by reference, so the reader must outlive the source and its copies.
    return [&reader](const Creation& creation) { return LoadPrintFrame(reader, creation); };
}

LargeFrameSource SharedPrintFrameSource(const QString& installDirectory) {
    struct Shared {
        std::once_flag read;
        PackReader reader;
        LargeFrame frame;
    };
    // Copies of the returned source share this one state, which lives until the last copy is gone.
    auto shared = std::make_shared<Shared>();
    shared->reader.installDirectory = installDirectory;
    return [shared](const Creation& creation) {
        // Threads that ask during the first read wait here until it ends. The creation passed
        // later is ignored, and a failed read is kept like a good one.
        std::call_once(shared->read,
                       [&] { shared->frame = LoadPrintFrame(shared->reader, creation); });
        return shared->frame;
    };
}

}  // namespace velmora
