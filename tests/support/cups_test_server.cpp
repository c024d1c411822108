/*
 * Sends printing to a CUPS server through the socket in the fixture's folder, and finds the
 * results by title in its "out" folder.
 */
#include "support/cups_test_server.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <memory>

#include "support/pdf_pages.h"

namespace velmora::test {

bool CupsTestServer::Running() const {
    return QFile::exists(folder_ + "/cups.sock");
}

void CupsTestServer::Use() const {
    qputenv("CUPS_SERVER", (folder_ + "/cups.sock").toUtf8());
}

QStringList CupsTestServer::PdfsOf(const QString& title) const {
    return QDir(folder_ + "/out").entryList({title + "*.pdf"}, QDir::Files);
}

// Polls every 100 ms. A file that is still being written gives no PDF information, so it is passed
// over and tried again on the next round.
QString CupsTestServer::WaitForPdf(const QString& title, const QStringList& earlier) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        for (const QString& made : PdfsOf(title)) {
            if (earlier.contains(made)) continue;
            const QString pdf = folder_ + "/out/" + made;
            if (!PdfInfo(pdf).isEmpty()) return pdf;
        }
        QThread::msleep(100);
    }
    return {};
}

// The timer fires inside the modal dialog's own event loop, while the caller is blocked. It stops
// before answering, so that only one dialog is answered.
std::unique_ptr<QTimer> AnswerNextDialog(bool accept) {
    auto timer = std::make_unique<QTimer>();
    QTimer* watch = timer.get();
    QObject::connect(watch, &QTimer::timeout, [watch, accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        watch->stop();
        if (accept) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    watch->start(20);
    return timer;
}

}  // namespace velmora::test
