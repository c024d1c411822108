// velmora-cli's one table of commands: name, usage, help and entry point. The man page
// (desktop/velmora-cli.1) has one section a command; a test holds the two together.
#include <QStringList>

#include <cstdio>

#include "cli/cli.h"
#include "cli/commands.h"

namespace velmora::cli {

namespace {

// The limit counts characters without the newline, and both wrapping functions break only when a
// line would exceed it, so a line of exactly 79 is kept.
constexpr int kHelpWidth = 79;
// Counts the two spaces CommandHelp puts before a term, and a term must stay below it to share a
// line with its text. The longest that does has 23 characters: "decode FILE NAME OUT.png" has 24,
// comes to 26 and stands alone.
constexpr int kTermWidth = 26;  // a longer term goes on a line of its own

// The words of text in lines of at most kHelpWidth, each begun by indent.
QString Wrapped(const QString& text, const QString& indent) {
    QString out;
    // A line no longer than indent holds no word yet; both tests in the loop rely on this.
    QString line = indent;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // The 1 is the space that would join the word to the line. The first test keeps a word too
        // long for any line from leaving an indent-only line before it; such a word is put on a
        // line of its own, unbroken and over the width.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += word;
    }
    // The last line is still pending when the words run out. Empty text therefore gives the indent
    // and a newline, not an empty string.
    return out + line + "\n";
}

// A usage in lines of at most kHelpWidth, broken only before an option, a "[" or a "|", so
// that an option stays beside its value; later lines are indented.
QString WrappedUsage(const QString& usage) {
    // First the words are grouped into parts that must not be split, then the parts are laid out
    // in lines.
    QStringList parts;
    for (const QString& word : usage.split(' ', Qt::SkipEmptyParts)) {
        // Only a "|" standing alone starts a part. In "[--ppi 100|300] | FILE OUT.bmp" the parts
        // are "[--ppi 100|300]" and "| FILE OUT.bmp", because the bar inside 100|300 belongs to
        // its word.
        const bool breaks = word.startsWith('[') || word.startsWith('-') || word == "|";
        // The first word has no part to join, so it opens one whatever it begins with; back() on
        // an empty list would be invalid.
        if (breaks || parts.isEmpty()) {
            parts << word;
        } else {
            parts.back() += ' ' + word;
        }
    }
    QString out;
    QString line;
    for (const QString& part : parts) {
        // For pak, the text up to "| cat FILE NAME" takes 78 columns; a space and "[--skip N]"
        // would make 89, so that option opens the next line. The trimmed test treats a line
        // holding only the indent as empty, so a part wider than the limit leaves no blank line
        // before it.
        if (!line.trimmed().isEmpty() && line.size() + 1 + part.size() > kHelpWidth) {
            out += line + "\n";
            line = "    ";
        }
        // No joining space on an empty or freshly indented line, which keeps later lines at
        // exactly four spaces.
        if (!line.trimmed().isEmpty()) line += ' ';
        line += part;
    }
    return out + line + "\n";
}

}  // namespace

const std::vector<Command>& Commands() {
    // Built once, on the first call, and never changed afterwards, so references and pointers to
    // its elements stay valid until the program exits. Each usage repeats the command's name
    // because the help and usage texts are made from usage alone.
    static const std::vector<Command> commands = {
        {"settings",
         "settings",
         "every effective setting and the install directory",
         "Every setting as the program uses it, defaults and clamps applied, one Name=value a "
         "line, then InstallDirectory (where the user's data goes) and SharedDirectory (where "
         "the read-only data is). Reads only: a missing settings file stays missing.",
         {},
         RunSettings},
        {"make-pack",
         "make-pack SRC NAME [--install-dir DIR]",
         "turns a folder of PNG frames into an installed pack",
         "Checks the folder SRC (SRC/8X10, SRC/10X8, SRC/4X6 and SRC/6X4 with the same PNG "
         "frames in each, and an optional SRC/tag.png or SRC/tag.bmp) and installs it as the "
         "frame pack NAME, replacing a pack of that name whole. Frames larger than their "
         "format's output size also go, resampled to the print size, into the pack's "
         "print.pak.",
         {{"--install-dir DIR",
           "install into DIR; by default into the program's folder, or installed system-wide "
           "into the user's data folder"}},
         RunMakePack},
        {"pak",
         "pak list FILE | names FILE | find FILE NAME | cat FILE NAME [--skip N] [--count N] | "
         "decode FILE NAME OUT.png",
         "looks into any pak archive",
         "Looks into the pak archive FILE, any path, as the program reads it.",
         {{"list FILE",
           "every entry in the archive's order: index, method, compressed size, size, name "
           "hash and name, separated by tabs"},
          {"names FILE", "the names the frame browser would list, sorted, one a line"},
          {"find FILE NAME", "the stored name of the entry the program finds for NAME"},
          {"cat FILE NAME", "the entry's bytes on standard output"},
          {"--skip N", "cat: leaves out the first N bytes"},
          {"--count N", "cat: at most N bytes"},
          {"decode FILE NAME OUT.png",
           "the entry decoded as a picture and written as PNG; prints WIDTHxHEIGHT"}},
         RunPak},
        {"packs",
         "packs",
         "the installed frame packs",
         "The installed frame packs, one a line: name, number of frames, and whether it has a "
         "label (yes or no), separated by tabs.",
         {},
         RunPacks},
        {"frames",
         "frames PACK",
         "a pack's frames",
         "The frames of PACK (as packs lists it), one a line, in the order the frame browser "
         "shows them.",
         {},
         RunFrames},
        {"index",
         "index PACK",
         "opens a pack, building its thumbnail index",
         "Opens PACK as the frame browser does, building its thumbnail index when absent, and "
         "says \"built\" or \"loaded\" with the number of frames and of missing ones.",
         {},
         RunIndex},
        {"frame",
         "frame PHOTO... --pack NAME --frame NAME --out DIR [--format 8X10|10X8|4X6|6X4] "
         "[--matte #RRGGBB] [--zoom Z] [--rotate DEG] [--offset X,Y] [--flip h|v|hv] "
         "[--text TEXT [--font FACE] [--text-colour #RRGGBB] [--text-at X,Y]] [--quality N] "
         "[--ppi 100|300]",
         "frames photos and saves each as a JPEG",
         "Frames each PHOTO (read upright by its EXIF orientation) in a frame of an installed "
         "pack and saves it as DIR/BASENAME_framed.jpg, as the program's Save as JPG saves a "
         "creation. The photo is fitted to cover the frame's opening, centred, unless --zoom "
         "or --offset places it. A photo that cannot be read is named on standard error and "
         "skipped, and the command then exits 1.",
         {{"--pack NAME", "the pack, as packs lists it (needed)"},
          {"--frame NAME", "the frame, as frames lists it, its extension optional (needed)"},
          {"--out DIR", "the folder for the pictures, made when missing (needed)"},
          {"--format 8X10|10X8|4X6|6X4", "the print format; 10X8 unless given"},
          {"--matte #RRGGBB", "the matte colour; black unless given"},
          {"--zoom Z", "places the photo at zoom Z (above 0) instead of fitting it"},
          {"--rotate DEG", "turns the photo DEG degrees clockwise; 0 unless given"},
          {"--offset X,Y",
           "places the photo's top-left corner at X,Y canvas pixels instead of fitting it"},
          {"--flip h|v|hv", "mirrors the photo left-right (h), top-bottom (v) or both"},
          {"--text TEXT", "adds a text layer"},
          {"--font FACE", "the text's face; Arial (or its closest installed face) unless given"},
          {"--text-colour #RRGGBB", "the text's colour; black unless given"},
          {"--text-at X,Y", "the text's top-left corner in canvas pixels; centred unless given"},
          {"--quality N", "the JPEG quality, 0 to 100; the CompValue setting unless given"},
          {"--ppi 100|300",
           "pixels per inch of the print (10X8: 1000 x 800 or 3000 x 2400); the "
           "OutputResolution setting unless given"},
          {"--", "every later argument is a photo"}},
         RunFrame},
        {"projects",
         "projects",
         "the projects in MyFrames",
         "The projects in MyFrames, one a line: name, number, format, pack, frame, photo, "
         "texts in use, whether the JPEG is there (yes or no) and the project file (yes, no or "
         "refused), separated by tabs.",
         {},
         RunProjects},
        {"project",
         "project show FILE",
         "every field of a project file",
         "Every field of the project FILE (a path, or a name in MyFrames such as frame_00001) "
         "as name=value lines, as the program reads it; values the reader made safe are named "
         "on standard error.",
         {},
         RunProject},
        {"render",
         "render FILE OUT.jpg [--ppi 100|300] | FILE OUT.bmp",
         "renders a project as its JPEG or wallpaper picture",
         "Opens the project FILE as the program does and saves it as the program's Save as "
         "JPG would (OUT.jpg, at the CompValue quality), or as its wallpaper picture "
         "(OUT.bmp).",
         {{"--ppi 100|300",
           "pixels per inch of the JPEG; the OutputResolution setting unless "
           "given"}},
         RunRender},
        {"dib",
         "dib FILE",
         "what the clipboard's DIB reader makes of a BMP or DIB file",
         "What the clipboard copy's DIB reader makes of the BMP or DIB file FILE: the header "
         "after its completion, the colour table and the number of pixel bytes read, one "
         "name<TAB>value a line; or why the file is refused.",
         {},
         RunDib},
    };
    return commands;
}

const Command* FindCommand(const QString& name) {
    for (const Command& command : Commands()) {
        // The whole name must match, case included, so "frame" and "frames" stay apart. The loop
        // variable has to be a reference: the address returned is that of the table's own element.
        // Were two rows to share a name, only the first would be found.
        if (name == QLatin1String(command.name)) return &command;
    }
    return nullptr;
}

QString ProgramHelp() {
    QString out =
        "usage: velmora-cli --version | --help | COMMAND [ARGUMENTS]\n\n"
        "The Velmora photo framer's data from the command line, without a window.\n\ncommands:\n";
    for (const Command& command : Commands()) {
        // The negative width pads the name on the right to 10 columns, enough for "make-pack" with
        // its 9, so the briefs line up from column 14. They are not wrapped: one longer than 66
        // characters would pass kHelpWidth.
        out += QString("  %1 %2\n").arg(QLatin1String(command.name), -10).arg(command.brief);
    }
    return out +
           "\n\"velmora-cli COMMAND --help\" tells a command's arguments and options.\n"
           "Exit status: 0 done, 1 failure (its reason on standard error), 2 usage error.\n";
}

QString CommandHelp(const Command& command) {
    // WrappedUsage already ends its last line, so the extra newline makes a blank line before the
    // summary.
    QString out = WrappedUsage(QString("usage: velmora-cli ") + command.usage) + "\n" +
                  Wrapped(command.summary, "");
    if (!command.entries.empty()) out += "\n";
    for (const HelpEntry& entry : command.entries) {
        const QString term = QString("  ") + entry.term;
        if (term.size() < kTermWidth) {
            // The text is wrapped as if the term were absent, with 27 spaces before each line,
            // which leaves 52 columns for words.
            const QString text = Wrapped(entry.text, QString(kTermWidth + 1, ' '));
            // The term takes the place of as many leading spaces as it is long. "--ppi 100|300"
            // with its two spaces is 15 long, so 12 of the 27 spaces remain and the text starts in
            // the same column as its later lines. This needs a term no longer than the indent,
            // which the test above ensures.
            out += term + text.mid(term.size());
        } else {
            out += term + "\n" + Wrapped(entry.text, QString(kTermWidth + 1, ' '));
        }
    }
    return out;
}

int UsageOf(const char* name, const QString& remark) {
    // The name comes from the calling code and should be one in the table; if it is not, the bare
    // name serves as the usage instead of a null pointer being followed.
    const Command* command = FindCommand(QLatin1String(name));
    QString usage = command ? QString(command->usage) : QString(name);
    if (!remark.isEmpty()) usage += "  (" + remark + ")";
    // Unlike CommandHelp, this hands the usage on without passing it through WrappedUsage.
    return Usage(usage);
}

}  // namespace velmora::cli
