#pragma once
// A fresh install directory for one test, removed when the test ends.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

class TempInstallDir {
public:
    // The directory path ending with "/", as the program keeps its install directory.
    QString Path() const { return dir_.path() + "/"; }
    // Absolute path of a file or folder below the directory.
    QString File(const QString& relative) const { return dir_.filePath(relative); }
    // Makes a folder below the directory (with parents) and returns its path.
    QString MakeDir(const QString& relative) const {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

private:
    QTemporaryDir dir_;
};

}  // namespace velmora::test
