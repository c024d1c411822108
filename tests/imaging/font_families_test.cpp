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

}  // namespace
}  // namespace velmora
