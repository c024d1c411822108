#pragma once
// A small edit field that takes digits only, shows them centred, and holds no more digits than
// its width shows, so its text never scrolls.
class QLineEdit;
class QRect;
class QString;
class QWidget;

namespace velmora {

QLineEdit* MakeNumberField(QWidget* parent, const QString& name, const QRect& geometry);

// How many digits fit into the field's text area at its current size and font.
int DigitsThatFit(const QLineEdit& field);

}  // namespace velmora
