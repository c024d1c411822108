#pragma once
// A web opener for tests: notes every address it is asked to open instead of opening it, and
// answers `opens`. (The program's opener, with its checks of the address, is tested against the
// desktop through UrlRecorder.)
#include <QString>
#include <QStringList>

#include "platform/web_opener.h"

namespace velmora::test {

class RecordingWebOpener final : public platform::WebOpener {
public:
    bool Open(const QString& address) override {
        opened_.append(address);
        return opens;
    }
    const QStringList& Opened() const { return opened_; }

    bool opens = true;

private:
    QStringList opened_;
};

}  // namespace velmora::test
