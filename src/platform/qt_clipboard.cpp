/*
 * Places a picture on the desktop clipboard or clears it, answering false when no GUI application
 * is there to reach it through.
 */
#include "platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velmora::platform {

namespace {

QClipboard* SystemClipboard() {
    // The cast gives null both for a missing application object and for a plain QCoreApplication,
    // neither of which has a clipboard.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

}  // namespace

bool QtClipboard::PlaceImage(const QByteArray& bmpFile, const QImage& image) {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return false;
    auto* data = new QMimeData;
    data->setData("image/bmp", bmpFile);
    data->setImageData(image);
    clipboard->setMimeData(data);  // the clipboard owns it
    return true;
}

bool QtClipboard::Empty() {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return false;
    clipboard->clear();
    return true;
}

}  // namespace velmora::platform
