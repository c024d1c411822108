// The faces the text editor offers: the installed TrueType families from fontconfig. The
// program's dependencies install the Liberation and DejaVu families.
#include "imaging/font_families.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(FontFamilies, ListsEachInstalledTrueTypeFamilyOnceSorted) {
    const QStringList families = ListTrueTypeFamilies();
    EXPECT_TRUE(families.contains("Liberation Sans")) << families.join(", ").toStdString();
    EXPECT_TRUE(families.contains("DejaVu Sans")) << families.join(", ").toStdString();
    QStringList sortedOnce = families;
    sortedOnce.removeDuplicates();
    sortedOnce.sort();
    EXPECT_EQ(families, sortedOnce);
}

TEST(FontFamilies, TheDefaultSansFaceIsAnInstalledFamily) {
    // With the Liberation and DejaVu families installed, fontconfig's sans-serif is one of
    // them, and the editor's list offers it.
    const QString sans = DefaultSansFamily();
    EXPECT_TRUE(sans == "DejaVu Sans" || sans == "Liberation Sans") << sans.toStdString();
    EXPECT_TRUE(ListTrueTypeFamilies().contains(sans));
}

}  // namespace
}  // namespace velmora
