#pragma once
// The caption under a project in the project browser: its print format and the day it was
// last saved, as "10 x 8 · 21 Dec 2026" with the month named in the user's language.
#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace velmora {

// The caption of a project of the print size saved on the day. The format is left out for a
// code that is none of the four, the date for an invalid day.
QString ProjectCaption(int32_t printSize, QDate saved, const QLocale& locale);

// The caption of the project whose picture is the file at picturePath: the print size read
// from its project file beside it, the day from the project file's last change. Empty when the
// project file cannot be read.
QString ProjectCaptionOfPicture(const QString& picturePath, const QLocale& locale = QLocale());

}  // namespace velmora
