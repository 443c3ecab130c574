#pragma once

// A swatch showing one colour: a rectangle over the whole widget, outlined in
// black and filled with the colour.

#include "platform/color.h"

#include <QWidget>

namespace curvex {

class TColorSample : public QWidget {
    Q_OBJECT

public:
    explicit TColorSample(QWidget* parent = nullptr);

    TColor Color() const { return Shown; }
    // Repaints when the colour changes.
    void SetColor(TColor color);
    // Runs the colour chooser on the sample's colour; Cancel keeps it.
    void ChooseColor();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor Shown = clWhite;
};

} // namespace curvex
