/*
 * Builds a caption from whichever parts are known. The picture's name leads to the project file
 * beside it, which gives the print size, and that file's time stamp gives the day.
 */
#include "projects/project_caption.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "projects/project_file_io.h"
#include "projects/project_list.h"
#include "workspace/print_size.h"

namespace velmora {

QString ProjectCaption(int32_t printSize, QDate saved, const QLocale& locale) {
    QStringList parts;
    if (const PrintSizeInfo* size = FindPrintSize(printSize)) {
        parts << QStringLiteral("%1 x %2").arg(size->widthInches).arg(size->heightInches);
    }
    // The pattern is fixed, so the locale changes the month's name but not the order.
    if (saved.isValid()) parts << locale.toString(saved, QStringLiteral("d MMM yyyy"));
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString ProjectCaptionOfPicture(const QString& picturePath, const QLocale& locale) {
    const QFileInfo picture(picturePath);
    const QString projectPath =
        picture.dir().filePath(ProjectFileNameOfPicture(picture.fileName()));
    const ProjectFileReading reading = ReadProjectFile(projectPath);
    // A project file that is refused gives no caption at all, not even the date.
    if (!reading.project) return {};
    const QDate saved = QFileInfo(projectPath).lastModified().date();
    return ProjectCaption(reading.project->header.printSize, saved, locale);
}

}  // namespace velmora
