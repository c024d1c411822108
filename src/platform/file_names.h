#pragma once
// What a file or folder name the program makes or accepts may hold. Control characters (a
// newline, a tab, U+0000 to U+001F and U+007F to U+009F) are refused: they make folders no file
// manager shows properly and break listings of one name a line or of tab-separated fields.
#include <QString>
#include <QStringView>

namespace velmora::platform {

bool HasControlCharacter(QStringView name);

// The name with each control character written as \xHH, so a message naming it stays one line.
QString EscapeControlCharacters(QStringView name);

}  // namespace velmora::platform
