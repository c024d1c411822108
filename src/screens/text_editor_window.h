#pragma once
// DRAW_TEXT, the text-object editor "Text Object": a topmost tool window with that title,
// owned by the back window and opening centred over it, where a text layer is written and given its
// face, bold, italic and colour. It has the sorted list of the installed TrueType faces, the text
// field (a preview of the text in the chosen face at 12.5 points, always black) and five skin
// buttons: OK writes the text layer, Cancel closes without change (as do Escape and closing the
// window), Colour picks the colour, Bold and Italic toggle. The text field has the keyboard when it
// opens. It is not modal: the framing screen and the canvas stay usable while it is open, and OK
// writes into the slot selected at that moment.
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/colour_ref.h"
#include "skin/skinned_screen.h"

class QListWidget;
namespace velmora::platform {
class EscapeOnRelease;
}
class QTextEdit;

namespace velmora {

class CanvasWindow;
class CreationHistory;
struct Creation;

namespace platform {
class Dialogs;
}

// The editor's size; it opens centred over the program window.
inline constexpr QSize kTextEditorSize{412, 413};
// The preview's size in the text field, whatever the text layer's real size.
inline constexpr double kPreviewPointSize = 12.5;
inline constexpr const char* kTextEditorTitle = "Text Object";
// Shown when OK would make a text layer and every slot is in use.
extern const char* const kNoFreeTextSlotMessage;

// What the editor works with, owned by the App.
struct TextEditorContext {
    ScreenKit kit;
    Creation& creation;
    CanvasWindow& canvas;  // the text is measured for its client size; repainted after OK
    platform::Dialogs& dialogs;
    // The faces the list offers; empty: the installed TrueType families.
    std::function<QStringList()> listFaces{};
    // The creation's undo history: OK is one step of it. None: nothing is recorded.
    CreationHistory* history = nullptr;
    // The face a new text starts in when the list has it; empty: the desktop's sans-serif.
    std::function<QString()> defaultFace{};
};

class TextEditorWindow : public SkinnedScreen {
    Q_OBJECT
public:
    // A tool window of kTextEditorSize.
    explicit TextEditorWindow(QWidget* backWindow);
    ~TextEditorWindow() override;

    void Attach(TextEditorContext context);

    // Edit text: shows the editor centred over the back window, the text field focused, for the
    // selected text layer, or for a new one when none is selected. The toggles start off; the
    // colour is the one chosen last.
    void OpenTextEditor();
    // Colour: the colour dialog, starting at the selected layer's colour (black for a new
    // one); a chosen colour is given to the text layer at OK, this time and later ones.
    void ChooseTextColour();
    // OK: writes the text, the editor's font and colour into the selected slot, or into a new
    // slot centred on the canvas, and closes. With every slot in use it says so and stays open.
    void CommitTextObject();
    // As Cancel, when the editor is open: the framing screen under it is left.
    void CloseTextEditor();

    QListWidget* FontList() const { return fontList_; }
    QTextEdit* TextField() const { return textField_; }
    bool BoldOn() const { return bold_; }
    platform::ColourRef EditorColour() const { return editorColour_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Closing the window (the window manager's close) is Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    void MakeButtons();
    // Flips Bold or Italic on its press; the preview follows.
    void Toggle(bool& toggle);
    void Cancel();
    // Hides the editor, the keyboard back on the screen under it.
    void Close();
    // Centred over the back window: in its coordinates as its child (full screen), else on
    // the screen.
    void PlaceOverBackWindow();
    // Fills the list and selects the first face beginning with `face` (case ignored); for a
    // new text (no face) the default face when listed; else the first one. The preview is
    // left as it is.
    void FillFontList(const std::optional<QString>& face);
    // The text field's preview format for the selected face and the toggles; nothing while
    // no face is selected.
    void ApplyPreviewFormat();
    QString SelectedFace() const;

    std::optional<TextEditorContext> context_;
    std::unique_ptr<platform::EscapeOnRelease> escape_;
    QListWidget* fontList_ = nullptr;
    QTextEdit* textField_ = nullptr;
    bool bold_ = false;
    bool italic_ = false;
    platform::ColourRef editorColour_ = 0;  // black at start; kept from one opening to the next
};

}  // namespace velmora
