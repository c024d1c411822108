#pragma once
// Catches the addresses the program asks the desktop to open, for the schemes given, instead of
// starting a browser. Undone when it goes.
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace velmora::test {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(QStringList schemes = {"http", "https", "file"});
    ~UrlRecorder() override;

    const std::vector<QUrl>& Opened() const { return opened_; }

public slots:
    void Open(const QUrl& url);

private:
    QStringList schemes_;
    std::vector<QUrl> opened_;
};

}  // namespace velmora::test
