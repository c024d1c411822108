/*
 * Connects the windows to the state held in App by passing each Attach call a bundle of references
 * and callbacks. What a screen needs from another window or from the output code mostly reaches it
 * as a lambda that looks things up in App when it runs, so a changed setting counts from the next
 * call. AttachScreens needs the windows and services to exist already, and its order matters: the
 * frame browser comes first because the project bundles ask it for its index feedback.
 * AttachTextEditor is a separate step because that window is made later. The lambdas keep
 * references into App, so App must stay in place while the screens can call them.
 */
#include "shell/screen_contexts.h"

#include "frames/pack_list.h"
#include "frames/print_frame.h"
#include "output/clipboard_output.h"
#include "output/print_output.h"
#include "output/save_creation_jpeg.h"
#include "output/wallpaper_file.h"
#include "output/wallpaper_output.h"
#include "platform_ui/dialogs.h"
#include "projects/project_load.h"
#include "projects/project_save.h"
#include "projects/project_world.h"
#include "screens/canvas_window.h"
#include "screens/frame_browser_screen.h"
#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/project_browser_screen.h"
#include "screens/text_editor_window.h"
#include "shell/app.h"

namespace velmora {

namespace {

constexpr const char* kPrintNoticeTitle = "Print size";

// What opening (and saving) a project works with. The frame browser's notice shows when
// opening a project's pack builds its index; the browser is attached first.
ProjectWorld ProjectWorldOf(App& app) {
    // Reads app.windows.frameBrowser without a null check, so the windows must have been created
    // before the first call.
    return {.packReader = app.packReader,
            .frames = app.frameList,
            .creation = app.creation,
            .settings = app.settingsStore,
            .projectNumber = app.projectNumber,
            .preview = app.projectPreview,
            .indexFeedback = app.windows.frameBrowser->IndexFeedbackOf()};
}

// The project's JPEG: the saved picture at the CompValue quality, always at the screen
// resolution, the size the project browser, the main menu and other programs read.
CreationJpegWriter ProjectJpegWriter(App& app) {
    // The creation to write comes in as an argument, while the quality and the photo cache are
    // taken from App when the writer runs. No output resolution or print frame source is passed,
    // unlike in the framing screen's saveJpeg.
    return [&app](const Creation& creation, const QString& path) {
        return SaveCreationJpeg(creation, path, app.settings.compValue, &app.photoCache);
    };
}

}  // namespace

void AttachScreens(App& app) {
    WindowSet& w = app.windows;
    // The click service is dereferenced here, so the service bundle must be filled before the
    // screens are attached.
    const ScreenKit kit{app.skin, *app.services.click, app.screens};
    w.frameBrowser->Attach({
        .kit = kit,
        .packReader = app.packReader,
        .packs = app.packList,
        .frames = app.frameList,
        .creation = app.creation,
        .settings = app.settingsStore,
        .projectNumber = app.projectNumber,
        .labelFont = app.labelFont,
        .noticeFont = app.noticeFont,
    });
    // Has to follow the frame browser's Attach, since ProjectWorldOf calls IndexFeedbackOf on that
    // screen.
    w.projectBrowser->Attach({
        .kit = kit,
        .dialogs = *app.services.dialogs,
        .world = ProjectWorldOf(app),
    });
    // The options screen is handed over here but attached only at the end of this function, so the
    // main menu must not use it while being attached. The lambdas capture w, which is itself a
    // reference to app.windows, so they stay valid after this function returns.
    w.mainMenu->Attach({
        .kit = kit,
        .packReader = app.packReader,
        .webSite = app.webSite,
        .settings = app.settingsStore,
        .splash = app.splash,
        .labelFont = app.labelFont,
        .creation = app.creation,
        .options = *w.options,
        .projectNumber = app.projectNumber,
        .projectPreview = app.projectPreview,
        .listFramePacks = [&app] { ListFramePacks(app.packList, app.installDirectory.path); },
        .loadProject =
            [&app](const QString& file) {
                // The world is put together anew for each load and lives until LoadProject
                // returns.
                ProjectWorld world = ProjectWorldOf(app);
                return LoadProject(world, file);
            },
        .fillProjectList = [&w] { w.projectBrowser->FillProjectList(); },
        .resetFrameBrowser = [&w] { w.frameBrowser->ResetToPacksView(); },
        .loadPhoto = [&w] { w.framing->LoadPhoto(); },
        .loadPhotoFile = [&w](const QString& path) { w.framing->LoadPhotoFile(path); },
    });
    w.canvas->Attach(app.creation, &app.photoCache, &app.history);
    w.framing->Attach({
        .kit = kit,
        .creation = app.creation,
        .canvas = *w.canvas,
        .packReader = app.packReader,
        .frames = app.frameList,
        .dialogs = *app.services.dialogs,
        .store = app.settingsStore,
        .settings = app.settings,
        .installDirectory = app.installDirectory.path,
        .saveJpeg =
            [&app](const QString& path) {
                // Quality and resolution are read at the moment of saving, so a change on the
                // options screen applies to the next file. The print frame source goes only to
                // this export and to printing, not to the project's own JPEG.
                return SaveCreationJpeg(app.creation, path, app.settings.compValue, &app.photoCache,
                                        app.settings.outputResolution,
                                        PrintFrameSource(app.packReader));
            },
        .saveProject =
            [&app] {
                // Saving gets the same kind of bundle as loading, plus the writer for the
                // project's picture.
                ProjectWorld world = ProjectWorldOf(app);
                return SaveProject(world, ProjectJpegWriter(app));
            },
        .setWallpaper =
            [&app] {
                return SetCreationAsWallpaper(app.creation, *app.services.wallpaper,
                                              WallpaperSettingPath(app.settingsStore),
                                              &app.photoCache);
            },
        .copyToClipboard =
            [&app] {
                return CopyCreationToClipboard(app.creation, *app.services.clipboard,
                                               app.installDirectory.path, &app.photoCache);
            },
        .print =
            [&app, &w] {
                // Taken from the canvas at each print, so the values are those of the display the
                // window is on at that time.
                const QSizeF screenDpi(w.canvas->logicalDpiX(), w.canvas->logicalDpiY());
                // Lets the print code report to the user through the program's dialogs without
                // knowing about them; the message has only an OK button.
                const auto tell = [&app](const QString& text) {
                    app.services.dialogs->ShowMessage(kPrintNoticeTitle, text,
                                                      platform::MessageButtons::Ok,
                                                      platform::MessageIcon::Information);
                };
                return PrintCreation(app.creation, *app.services.printer, app.settingsStore,
                                     screenDpi, &app.photoCache, tell,
                                     PrintFrameSource(app.packReader));
            },
        .openTextEditor =
            [&w] {
                // The editor is created after the other windows, so the pointer is looked up at
                // each call, and a request made before then does nothing.
                if (w.textEditor) w.textEditor->OpenTextEditor();
            },
        .closeTextEditor =
            [&w] {
                if (w.textEditor) w.textEditor->CloseTextEditor();
            },
        .openFrameBrowser =
            [&app, &w] {
                // The flag is set before the switch because SwitchTo shows the browser at once,
                // and it should already know where it was opened from.
                w.frameBrowser->SetOpenedFromFraming(true);
                app.screens.SwitchTo(ScreenId::FrameBrowser);
            },
        .history = &app.history,
    });
    w.options->Attach({
        .kit = kit,
        .store = app.settingsStore,
        .settings = app.settings,
        .webSite = app.webSite,
        .dialogs = *app.services.dialogs,
    });
}

// CreateTextEditor must have run first: unlike the framing screen's callbacks, this does not check
// the editor pointer for null. The history is the same object the canvas and the framing screen
// use, so all three work on one list of steps.
void AttachTextEditor(App& app) {
    WindowSet& w = app.windows;
    w.textEditor->Attach({
        .kit = {app.skin, *app.services.click, app.screens},
        .creation = app.creation,
        .canvas = *w.canvas,
        .dialogs = *app.services.dialogs,
        .history = &app.history,
    });
}

}  // namespace velmora
