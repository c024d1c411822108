#include "shell/display_opening.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velmora {

namespace {

bool NoDisplayNamed() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void PrintNoDisplayLine() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString line =
        display.isEmpty()
            ? "velmora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); velmora-cli "
              "works without one\n"
            : "velmora: cannot open the display " + display + "; velmora-cli works without one\n";
    std::fputs(qPrintable(line), stderr);
}

// What Qt's start-up said, held back until it is known whether it gave up for want of a
// display. Qt's message contexts point to static texts, which stay valid.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler usualHandler = nullptr;

void PassHeldMessages() {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        usualHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

// The X11 and Wayland platforms' words for a display they cannot reach.
bool NamesUnreachableDisplay(const QString& message) {
    return message.contains("could not connect to display") ||
           message.contains("Failed to create wl_display");
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    for (const HeldMessage& held : heldMessages) {
        if (NamesUnreachableDisplay(held.text)) {
            PrintNoDisplayLine();
            std::_Exit(1);  // inside Qt's half-made start-up: nothing of it to tear down
        }
    }
    // Given up for another reason: everything as Qt says it.
    PassHeldMessages();
    usualHandler(type, context, message);
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    if (NoDisplayNamed()) {
        PrintNoDisplayLine();
        return nullptr;
    }
    usualHandler = qInstallMessageHandler(HoldStartupMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
    PassHeldMessages();
    return application;
}

}  // namespace velmora
