#include "platform/ini_file.h"

#include <vector>

namespace velmora::platform {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One line as the format reads it: [start, end) of the bytes, and its first '=' outside
// quotes (-1 when none).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

// The line from pos on, the white space and comment lines before it skipped; false when none
// is left. It ends at a line end or ';' outside quotes, or at the end of the bytes.
bool NextLine(QByteArrayView data, qsizetype& pos, Line& line) {
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && IsSpace(data[start])) ++start;
    qsizetype i = start;
    bool inQuotes = false;
    line.equals = -1;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0) line.equals = i - 1;
        } else if (IsLineEnd(c)) {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The next character is taken as it is; an escaped "\r\n" or "\n\r" counts as one.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size && IsLineEnd(escaped) && IsLineEnd(data[i]) && data[i] != escaped) ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line, skipped with the white space after it.
                while (i < size && !IsLineEnd(data[i])) ++i;
                while (i < size && IsSpace(data[i])) ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return i > start;
}

// Where the line that ends at end gives way to the next: past the comment that may follow it
// and past its line end.
qsizetype PastLineEnd(QByteArrayView data, qsizetype end) {
    while (end < data.size() && !IsLineEnd(data[end])) ++end;
    if (end < data.size() && data[end] == '\r') ++end;
    if (end < data.size() && data[end] == '\n') ++end;
    return end;
}

// A key as stored: '\' stands for '/', %XX and %UXXXX for the character of that code.
QString UnescapeKey(QByteArrayView key) {
    const QString decoded = QString::fromUtf8(key);
    QString result;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
                                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

bool IsHeader(QByteArrayView line) {
    return line.startsWith('[');
}

// Whether a section header names the top-level section: [General] in any case, spaces
// around the name allowed, the ']' possibly missing.
bool IsTopLevelHeader(QByteArrayView line) {
    qsizetype close = line.indexOf(']');
    if (close < 0) close = line.size();
    const QByteArray name = line.sliced(1, close - 1).toByteArray().trimmed();
    return qstrnicmp(name.constData(), name.size(), "general", 7) == 0;
}

struct KeyLine {
    Line line;
    QString key;
};

// The top-level key lines in the order of the file, and the end of the last line of the
// top-level section's last part (its header, or a key line before any section), -1 when the
// file has neither.
struct TopLevel {
    std::vector<KeyLine> keys;
    qsizetype end = -1;
};

TopLevel ScanTopLevel(QByteArrayView data) {
    TopLevel top;
    bool topLevel = true;  // until the first section header
    qsizetype pos = data.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    Line line;
    while (NextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (IsHeader(text)) {
            topLevel = IsTopLevelHeader(text);
            if (topLevel) top.end = line.end;
        } else if (topLevel && line.equals >= 0) {
            const QByteArrayView key = data.sliced(line.start, line.equals - line.start);
            top.keys.push_back({line, UnescapeKey(key.toByteArray().trimmed())});
            top.end = line.end;
        }
    }
    return top;
}

void ChopTrailingSpaces(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

char16_t SimpleEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return static_cast<char16_t>(c);
        default:
            return 0;
    }
}

// A value as stored, its escapes and quotes undone; none when it is a list (a comma outside
// quotes). Unquoted spaces and tabs at either end are dropped; those an escape or a quote
// made stay. Numeric escapes take every digit that follows, in 16 bits.
std::optional<QString> UnescapeValue(QByteArrayView value) {
    const qsizetype size = value.size();
    QString text;
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;         // a quote was met: no trailing space is dropped
    bool endedInEscape = false;  // the bytes ended inside an escape: neither
    qsizetype keep = 0;          // trailing spaces before this were escaped
    const auto skipSpaces = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t')) ++i;
        keep = text.size();
    };
    skipSpaces();
    while (i < size && !endedInEscape) {
        const char c = value[i];
        if (c == '\\') {
            if (++i >= size) {
                endedInEscape = true;
                break;
            }
            const char escaped = value[i++];
            const int radix = escaped == 'x' ? 16 : escaped >= '0' && escaped <= '7' ? 8 : 0;
            if (const char16_t simple = SimpleEscape(escaped); simple != 0) {
                text += QChar(simple);
            } else if (radix == 16 && i >= size) {
                endedInEscape = true;
            } else if (radix == 16 && HexDigit(value[i]) < 0) {
                // "\x" before anything but a digit stands for nothing.
            } else if (radix != 0) {
                char16_t code = radix == 8 ? static_cast<char16_t>(escaped - '0') : 0;
                const auto digit = [&](char d) {
                    const int v = HexDigit(d);
                    return v >= 0 && v < radix ? v : -1;
                };
                while (i < size && digit(value[i]) >= 0) {
                    code = static_cast<char16_t>(code * radix + digit(value[i++]));
                }
                text += QChar(code);
                endedInEscape = i >= size;
            } else if (IsLineEnd(escaped)) {
                // A line continued: "\r\n" and "\n\r" count as one line end.
                if (i < size && IsLineEnd(value[i]) && value[i] != escaped) ++i;
            }
            // Any other escaped character stands for nothing.
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype j = i + 1;
            while (j < size && value[j] != '\\' && value[j] != '"' && value[j] != ',') ++j;
            text += QString::fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted && !endedInEscape) ChopTrailingSpaces(text, keep);
    return text;
}

// The text a stored value stands for, or none when it is a value of another kind.
std::optional<QString> TextOfStored(const QString& stored) {
    if (!stored.startsWith(u'@')) return stored;
    if (stored.endsWith(u')')) {
        if (stored.startsWith(QLatin1String("@String("))) return stored.sliced(8).chopped(1);
        for (const char* kind :
             {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (stored.startsWith(QLatin1String(kind))) return std::nullopt;
        }
        if (stored == QLatin1String("@Invalid()")) return std::nullopt;
    }
    if (stored.startsWith(QLatin1String("@@"))) return stored.sliced(1);
    return stored;
}

bool IsPlainKey(const QString& key) {
    if (key.isEmpty()) return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                           (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '.';
        if (!plain) return false;
    }
    return true;
}

// A text as the value of a line: NUL makes it @String(...) and a leading '@' is doubled, so
// it cannot read as a value of another kind; control characters, '"' and '\' are escaped,
// the rest is UTF-8; quoted when it holds ';', ',' or '=' or starts or ends with a space.
QByteArray EscapeText(QString text) {
    if (text.contains(QChar(u'\0'))) {
        text = QStringLiteral("@String(") + text + u')';
    } else if (text.startsWith(u'@')) {
        text.prepend(u'@');
    }
    QByteArray out;
    bool needsQuotes = false;
    bool escapeHexDigit = false;  // a hex digit after a numeric escape would be read into it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeHexDigit && HexDigit(c) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case '\0':
                out += "\\0";
                escapeHexDigit = true;
                break;
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            case '"':
            case '\\':
                out += '\\';
                out += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1F) {
                    out += "\\x" + QByteArray::number(c, 16);
                    escapeHexDigit = true;
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else {
                    // A surrogate pair is one character.
                    const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                                      text[i + 1].isLowSurrogate();
                    out += QStringView(text).sliced(i, pair ? 2 : 1).toUtf8();
                    if (pair) ++i;
                }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

}  // namespace

IniTexts::IniTexts(QByteArrayView bytes) {
    for (const KeyLine& keyLine : ScanTopLevel(bytes).keys) {
        const Line& line = keyLine.line;
        const std::optional<QString> value =
            UnescapeValue(bytes.sliced(line.equals + 1, line.end - line.equals - 1));
        std::optional<QString> text = value ? TextOfStored(*value) : std::nullopt;
        // A later line wins, also when it holds no text.
        if (text) {
            texts_.insert_or_assign(keyLine.key, std::move(*text));
        } else {
            texts_.erase(keyLine.key);
        }
    }
}

std::optional<QString> IniTexts::Text(const QString& key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

std::optional<QByteArray> WithIniText(QByteArrayView bytes, const QString& key,
                                      const QString& text) {
    if (!IsPlainKey(key)) return std::nullopt;
    const QByteArray newLine = key.toLatin1() + '=' + EscapeText(text);
    const TopLevel top = ScanTopLevel(bytes);
    QByteArray out;
    qsizetype copied = 0;  // the bytes before this are in out
    bool placed = false;
    for (const KeyLine& keyLine : top.keys) {
        if (keyLine.key != key) continue;
        out += bytes.sliced(copied, keyLine.line.start - copied);
        if (placed) {
            copied = PastLineEnd(bytes, keyLine.line.end);
        } else {
            out += newLine;
            copied = keyLine.line.end;
            placed = true;
        }
    }
    if (!placed && top.end >= 0) {
        const qsizetype at = PastLineEnd(bytes, top.end);
        out += bytes.sliced(copied, at - copied);
        if (!out.isEmpty() && !IsLineEnd(out.back())) out += '\n';
        out += newLine + '\n';
        copied = at;
    } else if (!placed) {
        const qsizetype at = bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
        out += bytes.sliced(0, at);
        out += "[General]\n" + newLine + '\n';
        if (at < bytes.size()) out += '\n';
        copied = at;
    }
    out += bytes.sliced(copied);
    if (IniTexts(out).Text(key) != text) return std::nullopt;
    return out;
}

}  // namespace velmora::platform
