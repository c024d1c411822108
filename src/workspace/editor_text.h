#pragma once
// How the editor's text field and a text layer's stored text meet. The field holds Unicode
// lines; the slot holds Windows-1252 bytes with CR LF line breaks, and a character the code
// page cannot hold is stored as "?".
#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// The field's text as the slot stores it. Every line break (LF, CR, CR LF, and the field's
// line and paragraph separators) becomes CR LF. Not yet cut to the slot's limit.
std::string StoredTextFromField(const QString& fieldText);

// A stored text as the field shows it: decoded, each CR LF, CR or LF one line break.
QString FieldTextFromStored(std::string_view storedText);

}  // namespace velmora
