#pragma once
// Catches what the program logs in its own categories ("velmora.*") while it lives, so a test
// can check that a failure was logged, in which category and with what text, without it
// reaching stderr. Messages of other categories go on to the handler before it.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace velmora::test {

struct LoggedMessage {
    QtMsgType type;
    QString category;  // "velmora.output", ...
    QString text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything caught so far, oldest first.
    std::vector<LoggedMessage> Messages() const;
    // The warnings caught so far.
    std::vector<LoggedMessage> Warnings() const;
    void Clear();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
};

}  // namespace velmora::test
