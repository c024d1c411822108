#pragma once
// The typefaces the text editor offers: the installed font families in TrueType format.
#include <QStringList>

namespace velmora {

// Every installed family whose font format is TrueType, each once, sorted; empty when there
// is none (or the font configuration cannot be read). A family is named by its first family
// name, the one the font system matches by.
QStringList ListTrueTypeFamilies();

// The family the font configuration matches for "sans-serif", the desktop's default sans face;
// empty when it cannot be read.
QString DefaultSansFamily();

}  // namespace velmora
