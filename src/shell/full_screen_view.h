#pragma once
// Full screen without changing the display mode: a frameless full-screen view that shows the
// 800 x 600 back window scaled uniformly to fill the display, centred between black bars.
// Mouse positions are mapped back to interface pixels exactly by the view.
#include <QGraphicsView>

namespace velmora {

class BackWindow;

class FullScreenView : public QGraphicsView {
    Q_OBJECT
public:
    // Embeds the back window (which must have no parent yet); the view owns the embedding.
    explicit FullScreenView(BackWindow* backWindow);

    // The factor by which an interface pixel is drawn for the view's current size.
    double Scale() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FitInterface();

private:
    BackWindow* backWindow_;  // embedded, so owned by the view
};

// The largest factor at which an 800 x 600 interface fits into the given size.
double InterfaceScaleFor(const QSize& available);

}  // namespace velmora
