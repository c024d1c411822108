#pragma once
// The settings file's format: INI text as Qt's settings class writes it (UTF-8), read and
// edited here so that nothing in a file is decoded but plain texts. The values that count are
// the top-level ones: the [General] section's (the name in any case, the section possibly in
// several parts) and the lines before any section. A line is `key=value`; a ';' starts a
// comment; a backslash escapes the next character (\n, \t, \", \\, \x41 and octal \101
// included, a line end continues the line); double quotes keep spaces, commas, ';' and '=' as
// they are and may span lines; unquoted white space around a value is dropped. A later line
// for a key wins. The caller bounds the bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <map>
#include <optional>

namespace velmora::platform {

// The texts among the top-level values of INI bytes. A value of any other kind reads as
// absent, never decoded: a list (unquoted commas), a serialized variant (`@Variant(...)`,
// `@DateTime(...)`), a byte array, a rectangle, size or point, `@Invalid()`. `@String(...)`
// is the text inside, and a leading `@@` stands for one `@`.
class IniTexts {
public:
    IniTexts() = default;
    explicit IniTexts(QByteArrayView bytes);

    std::optional<QString> Text(const QString& key) const;

private:
    std::map<QString, QString> texts_;
};

// The bytes with the top-level key set to text, escaped and quoted as Qt writes it: the key's
// first line is replaced and any later one dropped, or the line is added at the end of the
// [General] section (which is put first when there is none). Every other line, comment and
// section stays byte for byte. None when the key holds anything but ASCII letters, digits,
// '_', '-' and '.', or when the text would not read back (a value left open at the end of a
// broken file would swallow the line).
std::optional<QByteArray> WithIniText(QByteArrayView bytes, const QString& key,
                                      const QString& text);

}  // namespace velmora::platform
