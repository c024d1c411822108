/*
 * Builds a digits-only line edit and limits its length to what its width can show, measured from
 * the widget's style, margins and font.
 */
#include "screens/number_field.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace velmora {

namespace {
// QLineEdit keeps this many pixels free on each side inside its contents.
constexpr int kLineEditInnerMargin = 2;
}  // namespace

int DigitsThatFit(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect textArea = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    // One pixel is kept for the cursor.
    const int usable = textArea.width() - 2 * kLineEditInnerMargin - 1;
    // The lower bound keeps the division below valid if the font reports no width for a zero.
    const int digitWidth = std::max(1, field.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // With 45 usable pixels and 8-pixel digits this gives 5; a very narrow field still takes one.
    return std::max(1, usable / digitWidth);
}

QLineEdit* MakeNumberField(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setAlignment(Qt::AlignCenter);
    // Filters typing only; setText bypasses the validator.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    // Must follow setGeometry, since the limit is computed once from the current width and does
    // not follow later resizes.
    field->setMaxLength(DigitsThatFit(*field));
    return field;
}

}  // namespace velmora
