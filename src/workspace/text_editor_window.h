#pragma once
// DRAW_TEXT, the text-object editor "Text Object": a topmost tool window owned by the back
// window, with the sorted list of font faces and the text field.
#include "platform/surface_window.h"

class QListWidget;
class QTextEdit;

namespace velmora {

class TextEditorWindow : public platform::SurfaceWindow {
    Q_OBJECT
public:
    // Placed at (24, 94) in screen coordinates, 412 x 413.
    explicit TextEditorWindow(QWidget* backWindow);

    QListWidget* FontList() const { return fontList_; }
    QTextEdit* TextField() const { return textField_; }

private:
    QListWidget* fontList_ = nullptr;
    QTextEdit* textField_ = nullptr;
};

}  // namespace velmora
