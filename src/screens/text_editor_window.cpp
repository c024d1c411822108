#include "screens/text_editor_window.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>

#include "imaging/font_families.h"
#include "platform_ui/dialogs.h"
#include "platform_ui/escape_on_release.h"
#include "screens/canvas_window.h"
#include "skin/click_sound.h"
#include "skin/screen_switcher.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/editor_text.h"
#include "workspace/text_fit.h"
#include "workspace/text_slots.h"

namespace velmora {

const char* const kNoFreeTextSlotMessage =
    "All 25 text layers are in use, so no new one can be added. To make room, click a text "
    "on the picture and press Delete.";

TextEditorWindow::TextEditorWindow(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::TextEditor, "DRAW_TEXT", kTextEditorTitle, backWindow,
                    Background::White) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setFixedSize(kTextEditorSize);
    setCursor(Qt::ArrowCursor);

    fontList_ = new QListWidget(this);
    fontList_->setObjectName("fontList");
    fontList_->setGeometry(24, 252, 190, 148);
    fontList_->setSortingEnabled(true);
    // A face picked with the mouse or the keys is previewed; picking the entry already
    // selected previews it too.
    connect(fontList_, &QListWidget::currentRowChanged, this, [this] { ApplyPreviewFormat(); });
    connect(fontList_, &QListWidget::itemClicked, this, [this] { ApplyPreviewFormat(); });

    // Multi-line; the text scrolls to the cursor in both directions instead of wrapping.
    textField_ = new QTextEdit(this);
    textField_->setObjectName("textField");
    textField_->setGeometry(30, 72, 251, 128);
    textField_->setLineWrapMode(QTextEdit::NoWrap);
    textField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textField_->setFrameShape(QFrame::NoFrame);
    textField_->setAcceptRichText(false);
    QPalette palette = textField_->palette();
    palette.setColor(QPalette::Text, Qt::black);
    textField_->setPalette(palette);
    escape_ = std::make_unique<platform::EscapeOnRelease>(*this, [this] {
        if (isVisible()) Cancel();
    });
}

TextEditorWindow::~TextEditorWindow() = default;

void TextEditorWindow::Attach(TextEditorContext context) {
    context_.emplace(std::move(context));
    MakeButtons();
}

void TextEditorWindow::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::PictureThenClick);
    // In the layout table's order, so a button's index is its row's.
    AddButton("cancel", [this] { Cancel(); });
    AddButton("ok", [this] { CommitTextObject(); });
    // The toggles act on the press (mousePressEvent) and show their "_over" picture while on.
    const auto lit = [](const bool& toggle) {
        return [&toggle] { return toggle ? ButtonLook::Lit : ButtonLook::Normal; };
    };
    AddButton("bold", [] {}, {.feedback = PressFeedback::None, .look = lit(bold_)});
    AddButton("italic", [] {}, {.feedback = PressFeedback::None, .look = lit(italic_)});
    AddButton("color", [this] { ChooseTextColour(); });
}

void TextEditorWindow::mousePressEvent(QMouseEvent* event) {
    // OK, Cancel and Colour: the pressed picture, then the click.
    SkinnedScreen::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !SkinAttached()) return;
    const int pressed = Buttons().PressedAt(event->position().toPoint());
    if (pressed < 0) return;
    if (pressed == Layout().IndexOf("bold")) {
        Toggle(bold_);
    } else if (pressed == Layout().IndexOf("italic")) {
        Toggle(italic_);
    }
}

void TextEditorWindow::Toggle(bool& toggle) {
    toggle = !toggle;
    Invalidate(false);
    ApplyPreviewFormat();
    context_->kit.click.Play();
}

void TextEditorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Cancel();
}

void TextEditorWindow::PlaceOverBackWindow() {
    const QWidget* back = parentWidget();
    if (!back) return;
    // The inside of the window over the inside of the back window, whatever their frames.
    QRect place(QPoint(), size());
    place.moveCenter(isWindow() ? back->mapToGlobal(back->rect().center()) : back->rect().center());
    setGeometry(place);
}

void TextEditorWindow::Cancel() {
    Close();
}

void TextEditorWindow::CloseTextEditor() {
    if (context_ && !isHidden()) Close();
}

void TextEditorWindow::Close() {
    // The keyboard goes back to the screen under the editor; left on the hidden editor (in
    // full screen a part of the same scene), it would go on typing into it.
    const bool active = isWindow() && isActiveWindow();
    context_->kit.screens.FocusCurrent();
    hide();
    // As a window of its own it had the keyboard: the program's window takes it back.
    if (active && parentWidget()) parentWidget()->window()->activateWindow();
    context_->canvas.Invalidate(false);
}

void TextEditorWindow::OpenTextEditor() {
    if (!context_) return;
    const TextObject* selected = SelectedTextObject(context_->creation);
    textField_->setPlainText(selected ? FieldTextFromStored(TextObjectText(*selected)) : QString());
    if (!isVisible()) PlaceOverBackWindow();
    show();
    // Full screen makes it a child of the interface: above the screens there too. As its own
    // window it stays on top anyway.
    if (!isWindow()) raise();
    activateWindow();
    textField_->setFocus(Qt::ActiveWindowFocusReason);
    bold_ = false;
    italic_ = false;
    // Open already: the toggles' pictures go back to off.
    Invalidate(false);
    FillFontList(selected ? std::optional<QString>(FaceName(selected->font)) : std::nullopt);
}

void TextEditorWindow::FillFontList(const std::optional<QString>& face) {
    const QSignalBlocker quiet(fontList_);
    fontList_->clear();
    fontList_->addItems(context_->listFaces ? context_->listFaces() : ListTrueTypeFamilies());
    fontList_->setCurrentRow(fontList_->count() > 0 ? 0 : -1);
    // A new text starts in the desktop's sans-serif face when the list has it.
    const bool isNew = !face;
    const QString wanted =
        isNew ? (context_->defaultFace ? context_->defaultFace() : DefaultSansFamily()) : *face;
    if (isNew && wanted.isEmpty()) return;
    // In the sorted list a face itself comes before the longer names that begin with it.
    for (int i = 0; i < fontList_->count(); ++i) {
        const QString entry = fontList_->item(i)->text();
        if (isNew ? entry.compare(wanted, Qt::CaseInsensitive) == 0
                  : entry.startsWith(wanted, Qt::CaseInsensitive)) {
            fontList_->setCurrentRow(i);
            break;
        }
    }
}

QString TextEditorWindow::SelectedFace() const {
    const QListWidgetItem* item = fontList_->currentItem();
    return item ? item->text() : QString();
}

void TextEditorWindow::ApplyPreviewFormat() {
    if (!fontList_->currentItem()) return;
    QFont font(SelectedFace());
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setPointSizeF(kPreviewPointSize);
    // The default font covers text typed or set later; the format covers the text there now.
    textField_->document()->setDefaultFont(font);
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(Qt::black);
    QTextCursor all(textField_->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
    textField_->setCurrentCharFormat(format);
}

void TextEditorWindow::ChooseTextColour() {
    Creation& creation = context_->creation;
    const TextObject* selected = SelectedTextObject(creation);
    const std::optional<platform::ColourRef> chosen = context_->dialogs.ChooseColour(
        selected ? selected->colour : platform::ColourRef(0), creation.textCustomColours);
    // The slot itself changes only at OK.
    if (chosen) editorColour_ = *chosen;
}

void TextEditorWindow::CommitTextObject() {
    Creation& creation = context_->creation;
    // An empty face list leaves the face name empty: the font system's default face.
    const LogFont font = NewTextObjectFont(SelectedFace(), bold_, italic_);
    bool full = false;
    // Taking a new slot belongs to the step, so undoing it gives the slot back.
    RecordStep(context_->history, [&] {
        TextObject* object = SelectedTextObject(creation);
        const bool isNew = object == nullptr;
        if (isNew) {
            const std::optional<int> slot = TakeNewTextSlot(creation);
            if (!slot) {
                full = true;
                return;
            }
            object = &creation.textObjects[*slot];
        }
        SetTextObjectText(*object, StoredTextFromField(textField_->toPlainText()));
        object->state = kTextObjectInUse;
        object->font = font;
        const QSizeF measured = MeasureTextObject(*object);
        const CanvasWindow& canvas = context_->canvas;
        if (isNew) CentreTextBox(*object, measured, canvas.width(), canvas.height());
        object->colour = editorColour_;
        const TextBoxEnd end = FittedTextBoxEnd(*object, measured);
        object->right = end.right;
        object->bottom = end.bottom;
    });
    if (full) {
        // Nothing is written; the typed text stays in the field.
        context_->dialogs.ShowMessage(kTextEditorTitle, kNoFreeTextSlotMessage,
                                      platform::MessageButtons::Ok,
                                      platform::MessageIcon::Information);
        return;
    }
    Close();
}

}  // namespace velmora
