#pragma once
// Names from outside (archive entry names, pack names read from project files) become file
// and folder names here. A name is used as a path component only when it cannot leave the
// folder it is meant for.
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace velmora {

// True when name is one plain file or folder name: not empty, not "." or "..", and without
// "/", "\" or NUL bytes.
bool IsPlainFileName(QByteArrayView name);

// The thumbnail file of a frame: the name with its last three characters replaced by "vm0"
// (rose01.png gives rose01.vm0). A name shorter than four characters has no extension to
// replace and gets ".vm0" appended. None for a name that is not a plain file name.
std::optional<QByteArray> ThumbnailFileName(QByteArrayView frameName);

// A name as the browser shows it: underscores become spaces, runs of spaces become one, and
// each word starts with a capital ("antique_bronze" gives "Antique Bronze"). Only the
// browser's captions use it; the name itself stays the frame's or pack's name.
QString DisplayName(QByteArrayView name);

// The frame's caption in the browser: the display name of the name without its last four
// characters (its extension). A name shorter than four characters has none and is shown whole.
QString FrameCaption(QByteArrayView frameName);

// A byte name as a path component, as the file system holds it.
QString PathComponent(QByteArrayView name);

}  // namespace velmora
