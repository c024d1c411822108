/*
 * Carries text between the editor's field and a stored layer, converting line breaks and encoding.
 */
#include "workspace/editor_text.h"

#include <QByteArray>
#include <QRegularExpression>

#include "imaging/ansi.h"

namespace velmora {

namespace {

// One line break of any kind, CR LF taken as one.
QString WithLineBreaks(QString text, const QString& lineBreak) {
    // CR LF is tried first; otherwise the pair would match as two breaks.
    static const QRegularExpression kAnyBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return text.replace(kAnyBreak, lineBreak);
}

}  // namespace

std::string StoredTextFromField(const QString& fieldText) {
    // Breaks are replaced before encoding because Windows-1252 has no line or paragraph separator.
    return EncodeAnsi(WithLineBreaks(fieldText, QStringLiteral("\r\n"))).toStdString();
}

QString FieldTextFromStored(std::string_view storedText) {
    const QByteArray bytes(storedText.data(), static_cast<qsizetype>(storedText.size()));
    return WithLineBreaks(DecodeAnsi(bytes), QStringLiteral("\n"));
}

}  // namespace velmora
