#pragma once

// A grid of the 16 standard colours, 8 across and 2 down, with one foreground
// cell chosen by a click and marked "FG".

#include "platform/color.h"

#include <QWidget>

namespace curvex {

class TColorGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int CellCount = 16;
    static constexpr int Columns = 8;
    static constexpr int Rows = 2;

    explicit TColorGrid(QWidget* parent = nullptr);

    // Black, maroon, green, olive, navy, purple, teal, gray, silver, red,
    // lime, yellow, blue, fuchsia, aqua, white; black outside 0..15.
    static TColor CellColor(int index);

    int ForegroundIndex() const { return Foreground; }
    // Without Changed; an index outside 0..15 is ignored.
    void SetForegroundIndex(int index);
    TColor ForegroundColor() const { return CellColor(Foreground); }

    // The cell at a point of the widget, or -1.
    int CellAt(QPoint point) const;
    QRect CellRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click made another cell the foreground.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Foreground = 0;
};

} // namespace curvex
