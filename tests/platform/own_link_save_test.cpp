// Saving through FollowLinkToOwnFile, as the settings file is saved: a link the user made to a
// regular file of their own (beside it, in another folder, at the end of a chain) has that
// file written in its own folder and stays a link; any other link is replaced by the new file
// and what it pointed at is left as it was.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

#include "support/named_pipe.h"
#include "support/zip_writer.h"

namespace velmora::platform {
namespace {

// An owner no test file has: nobody.
constexpr uid_t kOtherUser = 65534;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Link(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

bool GiveToOtherUser(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
}

mode_t KindItself(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Every temporary a save may have left in a folder.
QStringList Leftovers(const QString& folder) {
    return QDir(folder).entryList({"*.saving"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

struct LinkCase {
    const char* name;
    // Makes what stands at `link` in `root`: the file the save writes when the link is
    // followed, an empty path when the link itself is replaced, none when the case cannot be
    // made here.
    std::function<std::optional<QString>(const QDir& root, const QString& link)> arrange;
    // What the link pointed at stays what it was: this path and its kind.
    const char* untouched = nullptr;
    mode_t untouchedKind = 0;
};

TEST(OwnLinkSaveTest, EachKindOfLinkEndsAsTheSettingsFileNeedsIt) {
    const LinkCase cases[] = {
        {"no link: the file itself",
         [](const QDir&, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(link, "old")) return std::nullopt;
             return link;
         }},
        {"own file beside it, named relatively",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(root.filePath("config/velmora.ini"), "old") ||
                 !Link("velmora.ini", link)) {
                 return std::nullopt;
             }
             return root.filePath("config/velmora.ini");
         }},
        {"own file in another folder",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(root.filePath("dotfiles/velmora.ini"), "old") ||
                 !Link(root.filePath("dotfiles/velmora.ini"), link)) {
                 return std::nullopt;
             }
             return root.filePath("dotfiles/velmora.ini");
         }},
        {"a chain of two links to an own file",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(root.filePath("dotfiles/real.ini"), "old") ||
                 !Link("real.ini", root.filePath("dotfiles/middle.ini")) ||
                 !Link(root.filePath("dotfiles/middle.ini"), link)) {
                 return std::nullopt;
             }
             return root.filePath("dotfiles/real.ini");
         },
         "dotfiles/middle.ini", S_IFLNK},
        {"dangling",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!Link(root.filePath("nowhere/velmora.ini"), link)) return std::nullopt;
             return QString();
         }},
        {"to a directory",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!root.mkpath("folder") || !Link(root.filePath("folder"), link)) {
                 return std::nullopt;
             }
             return QString();
         },
         "folder", S_IFDIR},
        {"to a named pipe",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::MakeNamedPipe(root.filePath("pipe")) ||
                 !Link(root.filePath("pipe"), link)) {
                 return std::nullopt;
             }
             return QString();
         },
         "pipe", S_IFIFO},
        {"a loop",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!Link(link, root.filePath("config/other.ini")) ||
                 !Link(root.filePath("config/other.ini"), link)) {
                 return std::nullopt;
             }
             return QString();
         },
         "config/other.ini", S_IFLNK},
        {"to another user's file",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(root.filePath("theirs.ini"), "old") ||
                 !GiveToOtherUser(root.filePath("theirs.ini")) ||
                 !Link(root.filePath("theirs.ini"), link)) {
                 return std::nullopt;
             }
             return QString();
         },
         "theirs.ini", S_IFREG},
        {"another user's link to an own file",
         [](const QDir& root, const QString& link) -> std::optional<QString> {
             if (!test::WriteFileBytes(root.filePath("dotfiles/velmora.ini"), "old") ||
                 !Link(root.filePath("dotfiles/velmora.ini"), link) || !GiveToOtherUser(link)) {
                 return std::nullopt;
             }
             return QString();
         },
         "dotfiles/velmora.ini", S_IFREG},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir root(dir.path());
        ASSERT_TRUE(root.mkpath("config"));
        const QString link = root.filePath("config/settings.ini");
        const std::optional<QString> written = c.arrange(root, link);
        if (!written) {
            std::printf("[ SKIPPED  ] %s: cannot be made here\n", c.name);
            continue;
        }
        const QString untouched = c.untouched ? root.filePath(c.untouched) : QString();
        // Read only when a file: a named pipe would wait for a writer.
        const QByteArray untouchedBytes =
            c.untouchedKind == S_IFREG ? Bytes(untouched) : QByteArray();

        const QString target = FollowLinkToOwnFile(link);
        EXPECT_EQ(target, written->isEmpty() ? link : QDir::cleanPath(*written));
        const OutputResult saved = SaveBytesSafely(target, "new");
        ASSERT_TRUE(saved.ok) << saved.reason.toStdString();

        if (written->isEmpty()) {
            EXPECT_EQ(KindItself(link), static_cast<mode_t>(S_IFREG));  // the link replaced
        } else {
            EXPECT_EQ(KindItself(link), written == link ? S_IFREG : static_cast<mode_t>(S_IFLNK));
            EXPECT_EQ(Bytes(*written), "new");
            EXPECT_TRUE(Leftovers(QFileInfo(*written).path()).isEmpty());
        }
        EXPECT_EQ(Bytes(link), "new");
        EXPECT_TRUE(Leftovers(root.filePath("config")).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(root.filePath("nowhere")));
        if (c.untouched) {
            EXPECT_EQ(KindItself(untouched), c.untouchedKind);
            if (c.untouchedKind == S_IFREG) {
                EXPECT_EQ(Bytes(untouched), untouchedBytes);
            }
        }
    }
}

}  // namespace
}  // namespace velmora::platform
