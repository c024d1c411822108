#pragma once
// Why a JPEG does not decode, in libjpeg's own words: Qt's reader gives up on a damaged JPEG
// with a general error only, so the decode asks libjpeg itself.
#include <QIODevice>
#include <QString>

#include <optional>

namespace velmora {

// libjpeg's message for the fatal error that ends a decode of the JPEG on the device, read from
// its start (at the smallest scale, which still reads every byte of the picture); none when the
// decode ends well or the device does not begin as a JPEG. The device is left at its end.
std::optional<QString> JpegFailureMessage(QIODevice& device);

}  // namespace velmora
