/*
 * Finds control characters by their Unicode category and spells them out for messages. A newline
 * becomes \x0A, and two digits are enough because the highest is U+009F.
 */
#include "platform/file_names.h"

#include <algorithm>

namespace velmora::platform {

namespace {
bool IsControl(QChar c) {
    return c.category() == QChar::Other_Control;
}
}  // namespace

bool HasControlCharacter(QStringView name) {
    return std::any_of(name.begin(), name.end(), IsControl);
}

QString EscapeControlCharacters(QStringView name) {
    QString shown;
    for (const QChar c : name) {
        if (IsControl(c)) {
            shown += QString::asprintf("\\x%02X", c.unicode());
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace velmora::platform
