/*
 * Checks over one table that control characters in a name are detected and shown as two-digit hex
 * escapes, while other text comes back unchanged.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(FileNames, ControlCharactersAreFoundAndShownEscaped) {
    struct Case {
        QString name;
        bool hasControl;
        QString shown;
    };
    // The controls tried lie below 0x20, at 0x7F and at 0x85; 0xA0 is the first code past that
    // upper range, so it must stay as it is.
    const Case cases[] = {
        {"Classic Wood", false, "Classic Wood"},
        {QString("caf") + QChar(0xe9) + " \u20ac", false, QString("caf") + QChar(0xe9) + " \u20ac"},
        {"", false, ""},
        {"new\nline", true, "new\\x0Aline"},
        {"\ttab", true, "\\x09tab"},
        {QString("nul") + QChar(0), true, "nul\\x00"},
        {"del\x7f", true, "del\\x7F"},
        {QString("next") + QChar(0x85) + "line", true, "next\\x85line"},
        {QString(QChar(0xa0)), false, QString(QChar(0xa0))},  // a no-break space is no control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(HasControlCharacter(c.name), c.hasControl);
        EXPECT_EQ(EscapeControlCharacters(c.name), c.shown);
    }
}

}  // namespace
}  // namespace velmora::platform
