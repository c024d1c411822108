// Where the photo and save dialogs open.
#include "screens/photo_folders.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

#include <vector>

#include "support/temp_install_dir.h"

namespace velmora {
namespace {

// Checks which folder the photo and save dialogs start in: the candidates are tried in order, and
// an empty or missing one is passed over. The first test creates three folders in a temporary
// directory and leaves "gone" uncreated, so each row stops at a known step of that order.
TEST(PhotoFoldersTest, EachDialogOpensInTheFirstOfItsFoldersThatExists) {
    test::TempInstallDir dir;
    const QString setting = dir.Path() + "setting";
    const QString last = dir.Path() + "last";
    const QString pictures = dir.Path() + "pictures";
    const QString gone = dir.Path() + "gone";
    for (const QString& folder : {setting, last, pictures}) QDir().mkpath(folder);
    struct Case {
        QString chosen;
        QString expected;
    };
    // The save dialog's second argument is a file path, of which the folder counts: setting +
    // "/beach.png" gives setting, although no such file was written.
    const std::vector<Case> cases = {
        {PhotoStartFolder(setting, last, pictures), setting},
        {PhotoStartFolder("", last, pictures), last},
        {PhotoStartFolder(gone, "", pictures), pictures},
        {PhotoStartFolder("", gone, pictures), pictures},
        {SaveStartFolder(last, setting + "/beach.png", pictures), last},
        {SaveStartFolder("", setting + "/beach.png", pictures), setting},
        {SaveStartFolder("", "", pictures), pictures},
        {SaveStartFolder(gone, gone + "/beach.png", pictures), pictures},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].chosen, cases[i].expected) << i;
}

TEST(PhotoFoldersTest, PicturesIsAFolderOfTheUsersOwn) {
    const QString pictures = PicturesFolder();
    EXPECT_TRUE(QFileInfo(pictures).isDir());
    EXPECT_TRUE(pictures.startsWith(QDir::homePath()));
}

}  // namespace
}  // namespace velmora
