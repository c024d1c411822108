/*
 * Makes one object the QDesktopServices handler for each scheme while it lives, so an address the
 * program opens arrives in Open and is kept in order of arrival.
 */
#include "support/url_recorder.h"

#include <QDesktopServices>

namespace velmora::test {

UrlRecorder::UrlRecorder(QStringList schemes) : schemes_(std::move(schemes)) {
    // The slot is found by its name at run time, so renaming Open without changing this string
    // would still compile.
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "Open");
}

UrlRecorder::~UrlRecorder() {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::Open(const QUrl& url) {
    opened_.push_back(url);
}

}  // namespace velmora::test
