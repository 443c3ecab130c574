/*
 * Keeps one colour and paints it as an outlined swatch; a colour picked in the chooser goes
 * through SetColor, so the widget repaints only when the colour really changes.
 */
#include "platform/color_sample_widget.h"

#include "platform/choosers.h"

#include <QPainter>

namespace curvex {

// Qt can skip erasing the background because paintEvent covers the whole widget with outline and
// fill.
TColorSample::TColorSample(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TColorSample::SetColor(TColor color)
{
    if (color == Shown)
        return;
    Shown = color;
    update();
}

void TColorSample::ChooseColor()
{
    TColor chosen = Shown;
    if (Choosers().ChooseColor(Shown, chosen))
        SetColor(chosen);
}

QSize TColorSample::sizeHint() const { return QSize(40, 20); }

void TColorSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(RedOf(Shown), GreenOf(Shown), BlueOf(Shown)));
    // A 1-px outline on the outermost pixels, like a rectangle from (0, 0) to (width, height).
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

} // namespace curvex
