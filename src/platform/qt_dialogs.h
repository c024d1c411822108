/*
 * Declares the Dialogs implementation that shows Qt's own dialogs, all sharing one optional parent
 * widget.
 */
#pragma once
// The real dialogs: QColorDialog, QFileDialog, QPrintDialog and QMessageBox.
#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace velmora::platform {

class QtDialogs : public Dialogs {
public:
    // Dialogs are centred on `parent` (may be null).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    // `custom` is a mutable reference, so changed custom colours can go back to the caller beside
    // the returned choice.
    std::optional<ColourRef> ChooseColour(ColourRef initial, CustomColours& custom) override;
    std::optional<QString> OpenFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QString> SaveFile(const QString& title, const QString& startFolder,
                                    const QString& filter, const QString& defaultSuffix) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    bool PrintSetup(QPrinter& printer) override;
    std::optional<MessageAnswer> ShowMessage(const QString& title, const QString& text,
                                             MessageButtons buttons, MessageIcon icon) override;

private:
    // Not owned. QPointer turns null when the widget is destroyed, so a dialog object that
    // outlives its window holds no dangling pointer.
    QPointer<QWidget> parent_;
};

}  // namespace velmora::platform
