#pragma once
// DRAW_TEXT, the text-object editor "Text Object": a topmost tool window owned by the back
// window, with the sorted list of font faces and the text field.
#include "skin/skinned_screen.h"

#include <QRect>

class QListWidget;
class QTextEdit;

namespace velmora {

// The editor's place on the screen.
inline constexpr QRect kTextEditorPlace{24, 94, 412, 413};

class TextEditorWindow : public SkinnedScreen {
    Q_OBJECT
public:
    // A tool window at kTextEditorPlace in screen coordinates.
    explicit TextEditorWindow(QWidget* backWindow);

    QListWidget* FontList() const { return fontList_; }
    QTextEdit* TextField() const { return textField_; }

private:
    QListWidget* fontList_ = nullptr;
    QTextEdit* textField_ = nullptr;
};

}  // namespace velmora
