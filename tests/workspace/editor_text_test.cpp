// The editor's text field against the slot's stored bytes: Windows-1252, CR LF line breaks,
// "?" for what the code page cannot hold.
#include "workspace/editor_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(EditorText, FieldTextIsStoredAsWindows1252WithCrLf) {
    struct Case {
        QString field;
        std::string stored;
    };
    for (const Case& c : {
             Case{QString::fromUtf8("café €5"),
                  "caf\xE9 \x80"
                  "5"},
             Case{"one\ntwo", "one\r\ntwo"},
             Case{"one\r\ntwo\rthree", "one\r\ntwo\r\nthree"},
             // The field's own line and paragraph separators (Shift+Enter, Enter).
             Case{QString::fromUtf16(u"a\u2028b\u2029c"), "a\r\nb\r\nc"},
             Case{"\n\n", "\r\n\r\n"},
             // One "?" per character, a character outside the basic plane included.
             Case{QString::fromUtf8("日本 😀!"), "?? ?!"},
             Case{"", ""},
         }) {
        EXPECT_EQ(StoredTextFromField(c.field), c.stored) << c.field.toStdString();
    }
}

TEST(EditorText, StoredTextComesBackAsTyped) {
    const QString typed = QString::fromUtf8("café €5\nœuvre “quoted”");
    EXPECT_EQ(FieldTextFromStored(StoredTextFromField(typed)), typed);
    // Texts from project files may break lines with CR or LF alone.
    EXPECT_EQ(FieldTextFromStored("a\rb\nc\r\nd"), "a\nb\nc\nd");
}

}  // namespace
}  // namespace velmora
