// The settings file's format against Qt's own settings class: what either writes, the other
// reads the same; what the reader makes of hand-made lines; what an edit keeps.
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>

namespace velmora::platform {
namespace {

// Gives each test a temporary folder and Qt's reading of the same bytes to compare with. QSettings
// works on files while the code under test works on byte arrays, so the helpers carry bytes from
// one to the other.
class IniFileTest : public ::testing::Test {
protected:
    // A new file each time: Qt's settings class keeps what it read by file size and time.
    QString WriteFile(const QByteArray& bytes) {
        const QString path = dir_.filePath(QString("settings%1.ini").arg(count_++));
        QFile file(path);
        // An ASSERT would not compile here, as it returns without a value; a failed open is
        // reported and the path still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What Qt's class reads as a text at the key, none for a value of another kind.
    std::optional<QString> QtText(const QByteArray& bytes, const QString& key) {
        const QSettings settings(WriteFile(bytes), QSettings::IniFormat);
        const QVariant value = settings.value(key);
        // A missing key gives an invalid variant and an unquoted x,y a string list, so both become
        // none. A key with an empty text stays a present, empty string.
        if (value.typeId() != QMetaType::QString) return std::nullopt;
        return value.toString();
    }

    QTemporaryDir dir_;
    // Shared by WriteFile and the test that names its own files, so that no name comes up twice in
    // a test.
    int count_ = 0;
};

// Texts a person or the program may store: paths, web addresses, every kind of character the
// format escapes or quotes.
const QString kTexts[] = {
    "",
    "60",
    "-2147483648",
    "/home/me/Pictures",
    "/home/me/Pictures, old/été",
    "C:\\Program Files\\Velmora\\",
    "http://example.com/?a=1&b=2;c",
    "  leading spaces",
    "trailing spaces  ",
    " both ",
    "\ttab\t",
    "say \"cheese\"",
    "\"quoted\"",
    "a;b",
    "semicolon at end;",
    "line one\nline two\r\n",
    QString::fromUtf8("Fotos/Ünïcödé/日本語/🖼"),
    "@home",
    "@@twice",
    "@Variant(not really)",
    QString("control \x01") + "0 then digits",
    QString("nul") + QChar(u'\0') + "after",
    "back\\slash at end\\",
    "percent %41 and [brackets]",
    "\x7f delete",
};

TEST_F(IniFileTest, WhatQtWritesReadsTheSame) {
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        const QString path = dir_.filePath(QString("qt%1.ini").arg(count_++));
        {
            // The inner scope matters: the destructor writes the settings out, and only then can
            // Bytes read them.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("PhotoPath", text);
            // Stored as a number, yet the file holds plain 60, which reads back as text.
            settings.setValue("CompValue", 60);
            settings.setValue("Other/Key", "elsewhere");
        }
        const IniTexts texts(Bytes(path));
        EXPECT_EQ(texts.Text("PhotoPath"), text);
        EXPECT_EQ(texts.Text("CompValue"), "60");
        // Key stands in the section [Other]. The reader answers for [General] alone, so neither
        // the bare name nor Qt's group path finds it.
        EXPECT_FALSE(texts.Text("Key").has_value());
        EXPECT_FALSE(texts.Text("Other/Key").has_value());
    }
}

TEST_F(IniFileTest, WhatWeWriteQtReadsTheSameWithEverythingElseKept) {
    // The bases differ in where the edit has to go: no section yet, a section without the key, a
    // section that has it twice, a byte order mark with CRLF and an unended last line, and keys
    // ahead of any header with the same key in another section.
    const QByteArray bases[] = {
        "",
        "[General]\nCompValue=60\n",
        "; a note\n[Other]\nKey=\"x, y\"\n\n[General]\nPhotoPath=old\nPhotoPath=older\n",
        "\xEF\xBB\xBF[General]\r\nCompValue=60\r\n[Other]\r\nKey=1",
        "CompValue=60 ; kept comment\n[Other]\nPhotoPath=not this one\n",
    };
    for (const QByteArray& base : bases) {
        for (const QString& text : kTexts) {
            SCOPED_TRACE(base.toStdString() + " / " + text.toStdString());
            const std::optional<QByteArray> written = WithIniText(base, "PhotoPath", text);
            // Stops here on a refusal, because the result is dereferenced below.
            ASSERT_TRUE(written.has_value());
            const QSettings before(WriteFile(base), QSettings::IniFormat);
            const QSettings after(WriteFile(*written), QSettings::IniFormat);
            const QVariant value = after.value("PhotoPath");
            EXPECT_EQ(value.typeId(), QMetaType::QString);
            EXPECT_EQ(value.toString(), text);
            QStringList keys = before.allKeys();
            // The edited key may be new or old, so it leaves both lists. Only the one in [General]
            // goes: the last base's Other/PhotoPath stays listed and has to keep its value.
            keys.removeAll("PhotoPath");
            QStringList keysAfter = after.allKeys();
            keysAfter.removeAll("PhotoPath");
            EXPECT_EQ(keysAfter, keys);
            for (const QString& key : keys) EXPECT_EQ(after.value(key), before.value(key));
        }
    }
}

// Lines a person may write, read as Qt's class reads them.
TEST_F(IniFileTest, HandWrittenLinesReadAsQtReadsThem) {
    // No expected values are written down, since Qt's answer is the expectation. The lines cover
    // header spelling, repeated keys, quotes and continued lines, comments, lists, escapes, @
    // forms, escaped key names, bad UTF-8, files that end midway, and bare CR or other control
    // characters as white space.
    const QByteArray files[] = {
        "[General]\nCompValue=60\n",
        "CompValue = 60 \n",
        "[general]\nCompValue=61\n[GENERAL ]\nGrowStep=2\n",
        "[General\nCompValue=62\n",
        "[%General]\nCompValue=63\n",
        "[Other]\nCompValue=64\n[General]\nGrowStep=3\n",
        "CompValue=1\nCompValue=2\n",
        "CompValue=1\nCompValue=@Variant(\\0\\0\\0\\x2)\n",
        "CompValue=\"a\nb\"\n",
        "CompValue=ab\\\ncd\n",
        "CompValue=ab\\\r\ncd\r\n",
        "CompValue=\"  spaced  \"  \n",
        "CompValue=\"a\" b \n",
        "CompValue= a\\t \n",
        "CompValue=a ; comment\n",
        ";CompValue=1\nGrowStep=2\n",
        "   ; indented comment\nCompValue=3\n",
        "CompValue=x,y\n",
        "CompValue=\"x,y\"\n",
        "CompValue=\\x41\\x4a\\x4B\\x10000041z\n",
        "CompValue=\\101\\0\\7777x\n",
        "CompValue=\\q\\?\\'\\\"\n",
        "CompValue=@@x\n",
        "CompValue=@String(in)\n",
        "CompValue=@String(in\n",
        "CompValue=@ByteArray(b)\n",
        "CompValue=@Invalid()\n",
        "CompValue=@Other(x)\n",
        "CompValue=\n",
        "Comp%56alue=4\n",
        "Comp%U0056alue=5\n",
        "Comp%5value=6\n",
        "compvalue=7\n",
        "Sub\\CompValue=8\nCompValue=9\n",
        QByteArray("\xEF\xBB\xBF") + "CompValue=10\n",
        "CompValue=\xC3\xA9\xFF\xFE\n",
        "CompValue=a=b=c\n",
        "a\"b=c\"=d\nCompValue=11\n",
        "CompValue=abc   \\",
        "CompValue=abc   \\x",
        "CompValue=\\x20",
        "CompValue=\"open",
        "\r\rCompValue=12\r[x]\rCompValue=13\r",
        "\f\vCompValue=14\n\v[General]\v\nGrowStep=\v4\f\n",
    };
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Absent equals absent, so these also pin what must not be read: CompValue under [Other]
        // is none on both sides, and so is the list x,y.
        EXPECT_EQ(IniTexts(file).Text("CompValue"), QtText(file, "CompValue"));
        EXPECT_EQ(IniTexts(file).Text("GrowStep"), QtText(file, "GrowStep"));
    }
}

// A serialized value is never decoded, even where it holds a text: Qt's class makes a text
// of this one, the reader leaves it absent. So is a picture that would take gigabytes.
TEST_F(IniFileTest, SerializedVariantsReadAsAbsent) {
    const QString path = dir_.filePath("variant.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        // Qt writes a string list as comma-separated text, not as a serialized value; the reader
        // leaves it absent because it is not a single text.
        settings.setValue("PhotoPath", QVariant::fromValue(QStringList{"/a", "/b"}));
        settings.setValue("WebSite", QVariant(QDateTime::currentDateTime()));
    }
    QByteArray bytes = Bytes(path);
    // A text inside a variant, as a stream of the oldest version writes it.
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    // Qt's class decodes @Variant data with this stream version, so bytes of a newer one might not
    // come back as the text.
    out.setVersion(QDataStream::Qt_4_0);
    out << QVariant(QString("/hidden"));
    QByteArray escaped;
    // Each byte becomes a backslash, x and two hex digits, so '/' is \x2f and 10 is \x0a. The cast
    // keeps bytes from 128 up from turning negative. What follows an escape is a backslash or the
    // closing bracket, never a hex digit that could run into it.
    for (const char c : stream)
        escaped += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    // The keys saved above have no group, so the file ends inside [General] and the added line
    // belongs to it.
    bytes += "InstallPath=@Variant(" + escaped + ")\n";
    // Checks the premise: if Qt did not find a text here, its absence from the reader would show
    // nothing.
    ASSERT_EQ(QtText(bytes, "InstallPath"), "/hidden");

    const IniTexts texts(bytes);
    EXPECT_FALSE(texts.Text("InstallPath").has_value());
    EXPECT_FALSE(texts.Text("PhotoPath").has_value());
    EXPECT_FALSE(texts.Text("WebSite").has_value());
}

// The bytes of a file before and after CompValue is set to 100.
struct EditCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

TEST_F(IniFileTest, AnEditChangesTheKeysLineAlone) {
    // A replaced value takes the blanks before a comment with it, hence "100; note". A new line
    // goes after the section's last entry, ahead of the blank line, and ends in a bare line feed
    // even among CRLF lines. Of repeated keys the first gets the value and the later one goes
    // together with its line end.
    const EditCase cases[] = {
        {"an empty file", "", "[General]\nCompValue=100\n"},
        {"a value replaced", "[General]\nA=1\nCompValue=60\nB=2\n",
         "[General]\nA=1\nCompValue=100\nB=2\n"},
        {"a comment after it kept", "CompValue=60 ; note\nB=2", "CompValue=100; note\nB=2"},
        {"added to the section", "[General]\nA=1\n\n[Other]\nCompValue=5\n",
         "[General]\nA=1\nCompValue=100\n\n[Other]\nCompValue=5\n"},
        {"added after a last line without its end", "[General]\nA=1",
         "[General]\nA=1\nCompValue=100\n"},
        {"the section put first", "; mine\n[Other]\nX=1\n",
         "[General]\nCompValue=100\n\n; mine\n[Other]\nX=1\n"},
        {"the section put after the mark", "\xEF\xBB\xBF[Other]\nX=1\n",
         "\xEF\xBB\xBF[General]\nCompValue=100\n\n[Other]\nX=1\n"},
        {"a later line dropped", "CompValue=1\nA=2\nCompValue=3\r\nB=4\n",
         "CompValue=100\nA=2\nB=4\n"},
        {"a value over lines replaced whole", "[General]\nCompValue=\"a\nb\"\nA=1\n",
         "[General]\nCompValue=100\nA=1\n"},
        {"old line ends kept", "[General]\r\nA=1\r\n[x]\r\n",
         "[General]\r\nA=1\r\nCompValue=100\n[x]\r\n"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is an empty optional and equals no byte array, so it fails the case too.
        EXPECT_EQ(WithIniText(c.before, "CompValue", "100"), c.after);
    }
}

TEST_F(IniFileTest, AnEditThatWouldNotReadBackIsRefused) {
    // A quote left open at the end would take the added line into its value.
    EXPECT_FALSE(WithIniText("[General]\nA=\"open\n", "CompValue", "1").has_value());
    // The base is empty, so the key alone is the reason for refusal: nothing at all, a space, the
    // slash Qt uses for groups, a letter outside ASCII, and the sign that ends a key.
    for (const char* key : {"", "Comp Value", "Sub/Key", "Ümlaut", "a=b"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(WithIniText("", QString::fromUtf8(key), "1").has_value());
    }
}

}  // namespace
}  // namespace velmora::platform
