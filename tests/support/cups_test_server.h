#pragma once
// The test run's own CUPS server with its PDF printer "velmora-pdf", started and stopped by a
// ctest fixture (tests/platform_ui/cups_server.sh), and answering the print dialog as a person.
#include <QString>
#include <QTimer>

namespace velmora::test {

class CupsTestServer {
public:
    // `folder` is the fixture's folder (VELMORA_CUPS_DIR).
    explicit CupsTestServer(QString folder) : folder_(std::move(folder)) {}

    // Whether the fixture could start the server (see its output when not).
    bool Running() const;
    // Makes this program's printing go to the server.
    void Use() const;
    // The whole PDF the printer made of the job named `title` (pdfinfo reads it), waiting up
    // to a minute for it; empty when none came. PDFs named in `earlier` (made by earlier jobs
    // of the same name) are passed over.
    QString WaitForPdf(const QString& title, const QStringList& earlier = {}) const;
    // The names of the PDFs made of jobs named `title` so far.
    QStringList PdfsOf(const QString& title) const;

private:
    QString folder_;
};

// Presses the next modal dialog's default answer once it shows: OK when `accept`, else Cancel.
// The returned timer polls for it; keep it until the dialog is done.
std::unique_ptr<QTimer> AnswerNextDialog(bool accept);

}  // namespace velmora::test
