/*
 * Draws a palette of fixed colours and lets a left click choose one of them. CellRect and CellAt
 * derive the same cell size from the widget's current size, so painting and hit testing agree. A
 * click goes through CellAt to Foreground, then schedules a repaint and emits Changed;
 * SetForegroundIndex does the same without the signal.
 */
#include "platform/color_grid_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace curvex {
namespace {

constexpr TColor GridColors[TColorGrid::CellCount] = {
    clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
    clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

constexpr int CellWidth = 18;
constexpr int CellHeight = 14;

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// Black text on light cells, white on dark ones.
QColor MarkerColor(TColor color)
{
    // The weights add up to 1000, so the range is 0 to 255000 and the threshold stands for a grey
    // of 128. Pure red gives 76245 and a white marker, pure lime 149685 and a black one.
    const int luminance = RedOf(color) * 299 + GreenOf(color) * 587 + BlueOf(color) * 114;
    return luminance >= 128000 ? Qt::black : Qt::white;
}

} // namespace

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TColor TColorGrid::CellColor(int index) { return index >= 0 && index < CellCount ? GridColors[index] : clBlack; }

void TColorGrid::SetForegroundIndex(int index)
{
    if (index < 0 || index >= CellCount || index == Foreground)
        return;
    Foreground = index;
    update();
}

QRect TColorGrid::CellRect(int index) const
{
    const int cellWidth = width() / Columns;
    const int cellHeight = height() / Rows;
    return QRect((index % Columns) * cellWidth, (index / Columns) * cellHeight, cellWidth, cellHeight);
}

int TColorGrid::CellAt(QPoint point) const
{
    const int cellWidth = width() / Columns;
    const int cellHeight = height() / Rows;
    // A widget under 8 pixels wide has a cell width of 0, which must not reach the divisions
    // below.
    if (cellWidth <= 0 || cellHeight <= 0 || point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / cellWidth;
    const int row = point.y() / cellHeight;
    // Integer division can leave a strip outside the cells: at width 150 cells are 18 wide, and x
    // = 144 or more gives column 8.
    if (column >= Columns || row >= Rows)
        return -1;
    return row * Columns + column;
}

QSize TColorGrid::sizeHint() const { return QSize(Columns * CellWidth, Rows * CellHeight); }

QSize TColorGrid::minimumSizeHint() const { return sizeHint(); }

void TColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QFont marker = font();
    marker.setPixelSize(std::max(6, std::min(CellRect(0).height() - 5, 9)));
    marker.setBold(true);
    painter.setFont(marker);
    for (int i = 0; i < CellCount; ++i) {
        const QRect cell = CellRect(i);
        const QRect swatch = cell.adjusted(1, 1, -1, -1);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(ToQColor(GridColors[i]));
        // A one-pixel pen paints one pixel beyond the rectangle's size, hence the extra -1 to stay
        // inside the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        if (i != Foreground)
            continue;
        const QColor markerColor = MarkerColor(GridColors[i]);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(markerColor, 1));
        painter.drawRect(swatch.adjusted(1, 1, -2, -2));
        painter.drawText(swatch, Qt::AlignCenter, QStringLiteral("FG"));
    }
}

void TColorGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = CellAt(event->position().toPoint());
    if (index < 0 || index == Foreground)
        return;
    // Stored before the signal, so a slot that asks for the foreground gets the new cell.
    Foreground = index;
    update();
    emit Changed();
}

} // namespace curvex
