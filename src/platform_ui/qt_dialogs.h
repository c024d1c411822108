#pragma once
// The real dialogs: QColorDialog, QFileDialog, QPrintDialog and QMessageBox.
#include <QWidget>

#include <functional>

#include "platform_ui/dialogs.h"

namespace velmora::platform {

class QtDialogs : public Dialogs {
public:
    // Each dialog is centred on the window `parent` gives as it opens (none when it gives null
    // or is empty), so the dialogs can be made before the window they belong to.
    explicit QtDialogs(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}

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
    QWidget* Parent() const { return parent_ ? parent_() : nullptr; }

    std::function<QWidget*()> parent_;
};

}  // namespace velmora::platform
