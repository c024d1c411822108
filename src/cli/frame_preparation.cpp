#include "cli/frame_preparation.h"

#include <QFile>

#include "cli/cli.h"
#include "cli/pack_argument.h"
#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "frames/print_frame.h"
#include "imaging/ansi.h"
#include "workspace/canvas_layout.h"
#include "workspace/print_size.h"
#include "workspace/text_fit.h"
#include "workspace/text_object.h"
#include "workspace/text_slots.h"

namespace velmora::cli {

namespace {

// The position of the frame named on the command line: its full entry name, or the name
// without its extension when exactly one entry has it. -1 with the reason printed otherwise.
int FindFrame(const FrameList& frames, const QString& name, const QString& pack) {
    const QByteArray wanted = QFile::encodeName(name);
    QList<int> withoutExtension;
    for (int i = 0; i < frames.Count(); ++i) {
        const QByteArray entry = frames.Name(i).toByteArray();
        if (entry == wanted) return i;
        const qsizetype dot = entry.lastIndexOf('.');
        if (dot > 0 && entry.left(dot) == wanted) withoutExtension.push_back(i);
    }
    if (withoutExtension.size() == 1) return withoutExtension.front();
    if (withoutExtension.isEmpty()) {
        Fail("no frame named " + name + " in the pack " + pack + " (velmora-cli frames " + pack +
             " lists them)");
    } else {
        Fail("more than one frame is named " + name + " in the pack " + pack +
             "; give its extension");
    }
    return -1;
}

void AddTextLayer(Creation& creation, const FrameRequest& request) {
    const std::optional<int> slot = TakeNewTextSlot(creation);
    if (!slot) return;  // a new creation always has room
    TextObject& object = creation.textObjects[*slot];
    object.state = kTextObjectInUse;
    object.font = NewTextObjectFont(request.font, false, false);
    object.colour = request.textColour;
    SetTextObjectText(object, EncodeAnsi(*request.text).toStdString());
    const QSizeF measured = MeasureTextObject(object);
    if (request.textAt) {
        object.left = request.textAt->x();
        object.top = request.textAt->y();
    } else {
        CentreTextBox(object, measured, creation.canvasWidth, creation.canvasHeight);
    }
    const TextBoxEnd end = FittedTextBoxEnd(object, measured);
    object.right = end.right;
    object.bottom = end.bottom;
}

}  // namespace

Creation LaidOutCreation(const FrameRequest& request) {
    Creation creation;
    creation.printSize = request.printSize;
    ApplyCanvasLayout(creation, creation.printSize);
    creation.matteColour = request.matteColour;
    creation.zoom = request.zoom;
    return creation;
}

std::optional<Creation> FramedCreation(const FrameRequest& request,
                                       const std::function<void(const Creation&)>& named) {
    std::optional<PackArgument> pack = InstalledPackArgument(request.pack);
    if (!pack) return std::nullopt;
    PackReader& reader = *pack->library.reader;
    FrameList& frames = *pack->library.frames;
    // The frame browser lists a pack's frames from its 6X4 archive.
    ListPackFrames(reader, frames, kPackListFolder, pack->name);
    const int position = FindFrame(frames, request.frame, request.pack);
    if (position < 0) return std::nullopt;

    // As choosing the frame loads it, but only in the format saved (the others are never
    // drawn) and without taking a project number: a batch makes no project.
    Creation creation = LaidOutCreation(request);
    creation.packName = pack->name;
    creation.framePosition = position;
    const PrintSizeInfo& format = *FindPrintSize(creation.printSize);
    if (named) {
        Creation naming = creation;
        naming.frameName = frames.Name(position).toByteArray().toStdString();
        named(naming);
    }
    Image frame = LoadFrameImage(reader, creation, QString::fromLatin1(format.name), pack->name,
                                 frames.Name(position));
    if (!frame.HasPicture()) {
        const QString why = frame.Failure() ? ": " + frame.Failure()->text : QString();
        Fail("the frame " + request.frame + " cannot be read for the format " + format.name + why);
        return std::nullopt;
    }
    *FrameImageOf(creation, creation.printSize) = std::move(frame);
    return creation;
}

LargeFrameSource BatchPrintFrames() {
    return SharedPrintFrameSource(ResolveInstallDirectory().path);
}

void AddTextAndDeselect(Creation& creation, const FrameRequest& request) {
    if (request.text) AddTextLayer(creation, request);
    creation.selectedText = -1;  // nothing is selected in a saved picture
}

}  // namespace velmora::cli
