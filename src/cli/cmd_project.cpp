// velmora-cli project show FILE: every header field of a project file and every text slot in
// use, as name=value lines, as the program reads them. Values the reader made safe are named
// on stderr; a refused file exits 1 with the reason.
#include <QFile>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/project_argument.h"
#include "imaging/ansi.h"

namespace velmora::cli {

namespace {

// One line a value: line breaks, tabs and backslashes written as \n, \r, \t and \\.
QString Escaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

QString Bytes(const std::string& text) {
    return Escaped(QFile::decodeName(QByteArray::fromStdString(text)));
}

// A Windows colour value (red in the low byte) as #RRGGBB.
QString Colour(uint32_t colourRef) {
    return QString::asprintf("#%02X%02X%02X", colourRef & 0xFF, colourRef >> 8 & 0xFF,
                             colourRef >> 16 & 0xFF);
}

// Enough digits to give the stored 32-bit value back.
QString Real(float value) {
    return QString::number(double(value), 'g', 9);
}

void PrintValue(const QString& name, const QString& value) {
    Print(name + "=" + value + "\n");
}

void PrintHeader(const ProjectHeader& h) {
    PrintValue("frameName", Bytes(h.frameName));
    PrintValue("photoPath", Bytes(h.photoPath));
    PrintValue("printSize", QString::number(h.printSize));
    PrintValue("photoX", QString::number(h.photoX));
    PrintValue("photoY", QString::number(h.photoY));
    PrintValue("zoom", Real(h.zoom));
    PrintValue("framePosition", QString::number(h.framePosition));
    PrintValue("matteRed", QString::number(h.matteColour & 0xFF));
    PrintValue("matteGreen", QString::number(h.matteColour >> 8 & 0xFF));
    PrintValue("matteBlue", QString::number(h.matteColour >> 16 & 0xFF));
    PrintValue("packName", Bytes(h.packName));
    PrintValue("flipHorizontal", h.flipHorizontal ? "1" : "0");
    PrintValue("flipVertical", h.flipVertical ? "1" : "0");
    PrintValue("rotation", Real(h.rotation));
}

void PrintSlot(int slot, const TextObject& text) {
    const QString prefix = QString("slot%1.").arg(slot);
    const auto value = [&](const char* name, const QString& shown) {
        PrintValue(prefix + name, shown);
    };
    value("left", QString::number(text.left));
    value("top", QString::number(text.top));
    value("right", QString::number(text.right));
    value("bottom", QString::number(text.bottom));
    value("text", Escaped(DecodeAnsi(QByteArray::fromStdString(TextObjectText(text)))));
    value("colour", Colour(text.colour));
    value("font.face", Escaped(FaceName(text.font)));
    value("font.height", QString::number(text.font.height));
    value("font.width", QString::number(text.font.width));
    value("font.weight", QString::number(text.font.weight));
    value("font.italic", QString::number(text.font.italic));
}

}  // namespace

int RunProject(const QStringList& args) {
    if (args.size() != 2 || args[0] != "show") return UsageOf("project");
    const QString path = ProjectFileArgument(args[1]);
    const ProjectFileReading reading = ReadReportedProjectFile(path);
    if (!reading.project) return kExitFailure;
    PrintHeader(reading.project->header);
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const TextObject& text = reading.project->textObjects[static_cast<size_t>(slot)];
        if (text.state == kTextObjectInUse) PrintSlot(slot, text);
    }
    return kExitOk;
}

}  // namespace velmora::cli
