/*
 * Builds the text editor as a fixed-size, frameless tool window with two child widgets, a list and
 * a text field, which other code reaches through the accessors.
 */
#include "workspace/text_editor_window.h"

#include <QListWidget>
#include <QTextEdit>

namespace velmora {

TextEditorWindow::TextEditorWindow(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::TextEditor, "DRAW_TEXT", "Text Object", backWindow,
                    Background::White) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setGeometry(kTextEditorPlace);
    setCursor(Qt::ArrowCursor);

    // The window is the parent of both widgets, so Qt deletes them with it.
    fontList_ = new QListWidget(this);
    fontList_->setObjectName("fontList");
    fontList_->setGeometry(24, 252, 190, 160);
    // Items added later go to their sorted place, so a row number does not tell the order of
    // adding.
    fontList_->setSortingEnabled(true);

    // Multi-line; the text scrolls to the cursor in both directions instead of wrapping.
    textField_ = new QTextEdit(this);
    textField_->setObjectName("textField");
    textField_->setGeometry(30, 72, 251, 128);
    textField_->setLineWrapMode(QTextEdit::NoWrap);
    textField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textField_->setFrameShape(QFrame::NoFrame);
}

}  // namespace velmora
