#pragma once
// The two layouts the program runs from.
//
// A program folder (the build's app/ folder, or the folder InstallPath names) holds
// everything: the executables' data and the user's files side by side.
//
// The installed layout: the executables in PREFIX/bin, the read-only data (GameArt, the format
// folders with the shipped packs, help) in PREFIX/share/velmora, and each user's writable data
// (projects, pack thumbnail caches, scratch and output files, packs added with make-pack) in
// $XDG_DATA_HOME/velmora. The user's folder is the install directory, so every data path is
// made from it; the shared data is reached there through links (see LinkSharedData).
#include <QString>

namespace velmora::platform {

struct DataFolders {
    QString shared;  // read-only data; ends with "/"
    QString user;    // writable data, the install directory; ends with "/"

    bool Installed() const { return shared != user; }
};

// The layout is told by its shape, never by write permission: the executable's folder is
// named "bin" and ../share/velmora/GameArt beside it is a folder. Otherwise both folders are
// the executable's own folder.
DataFolders DataFoldersForExecutable(const QString& executableFolder);

// $XDG_DATA_HOME/velmora/, by default ~/.local/share/velmora/.
QString UserDataFolder();

}  // namespace velmora::platform
