// The project browser's captions: the print format and the day the project was last saved.
#include "projects/project_caption.h"

#include <gtest/gtest.h>

#include <QFile>

#include "projects/project_fixtures.h"
#include "projects/project_paths.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// A fixed locale keeps the order of day and month and the month names independent of the machine's
// settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

TEST(ProjectCaption, FormatAndDayInTheLocale) {
    struct Case {
        int32_t printSize;
        QDate saved;
        QString caption;
    };
    // Each part may be missing, and the separating dot goes with it: a null date leaves the format
    // alone, and the unknown format 99 leaves the day alone.
    const Case cases[] = {
        {kPrintSize10x8, QDate(2026, 12, 21), QString::fromUtf8("10 x 8 \xc2\xb7 21 Dec 2026")},
        {kPrintSize8x10, QDate(2027, 3, 1), QString::fromUtf8("8 x 10 \xc2\xb7 1 Mar 2027")},
        {kPrintSize4x6, QDate(), "4 x 6"},
        {kPrintSize6x4, QDate(2026, 7, 9), QString::fromUtf8("6 x 4 \xc2\xb7 9 Jul 2026")},
        {99, QDate(2026, 7, 9), "9 Jul 2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectCaption(c.printSize, c.saved, kEnglish), c.caption) << c.printSize;
    }
    // The month is named in the user's language.
    const QString german =
        ProjectCaption(kPrintSize10x8, QDate(2026, 12, 21), QLocale(QLocale::German));
    // Only the ends of the text and the absence of the English month are checked, so the exact
    // German abbreviation may differ between versions of the locale data.
    EXPECT_TRUE(german.startsWith(QString::fromUtf8("10 x 8 \xc2\xb7 21 ")));
    EXPECT_TRUE(german.endsWith(" 2026"));
    EXPECT_FALSE(german.contains("Dec"));
}

class ProjectCaptionOfPictureTest : public ::testing::Test, public test::ProjectWorldFixture {};

TEST_F(ProjectCaptionOfPictureTest, ReadsTheFormatAndTheProjectFilesDay) {
    GivePhoto(test::QuarteredPhoto());
    creation.printSize = kPrintSize10x8;
    projectNumber = {.value = 4, .own = true};
    ASSERT_TRUE(Save());
    QFile project(MyFrames(ProjectFileName(4)));
    ASSERT_TRUE(project.open(QIODevice::ReadWrite));
    // Save() has just written the file, so its time is now. Setting another day on the project
    // file alone shows that the caption takes its day from there and not from the picture, whose
    // path is passed in.
    ASSERT_TRUE(project.setFileTime(QDateTime(QDate(2026, 12, 21), QTime(18, 30)),
                                    QFileDevice::FileModificationTime));
    project.close();
    EXPECT_EQ(ProjectCaptionOfPicture(MyFrames(ProjectJpegName(4)), kEnglish),
              QString::fromUtf8("10 x 8 \xc2\xb7 21 Dec 2026"));
    // A picture without its project file has no caption.
    EXPECT_EQ(ProjectCaptionOfPicture(MyFrames(ProjectJpegName(5)), kEnglish), "");
}

}  // namespace
}  // namespace velmora
