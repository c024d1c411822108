/*
 * Looks up font names through fontconfig, under its current configuration, which the null config
 * arguments select. One query lists installed fonts and filters them by format; the other resolves
 * a generic name to a real family. Strings read from a pattern belong to it, so they are copied
 * into QStrings before the pattern is destroyed.
 */
#include "imaging/font_families.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace velmora {

namespace {

bool IsTrueType(FcPattern* font) {
    FcChar8* format = nullptr;
    return FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0;
}

}  // namespace

QStringList ListTrueTypeFamilies() {
    QStringList families;
    FcPattern* any = FcPatternCreate();
    // Listed patterns carry just these fields; without FC_FONTFORMAT, IsTrueType would reject
    // every font.
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = (any && fields) ? FcFontList(nullptr, any, fields) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* family = nullptr;
        if (!IsTrueType(font) || FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
            continue;
        }
        families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (fields) FcObjectSetDestroy(fields);
    if (any) FcPatternDestroy(any);
    // Patterns that differ only in a later family name repeat the first one.
    families.removeDuplicates();
    families.sort();
    return families;
}

QString DefaultSansFamily() {
    QString family;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!wanted) return family;
    // FcFontMatch needs both substitutions done first: the configuration's rules, then defaults
    // for unset fields.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return family;
}

}  // namespace velmora
