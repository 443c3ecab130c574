// The pictures of 3D windows: the window, a turn by dragging and the batch
// tool's 3D plot.

#include "graph3d/func_3d_win.h"
#include "shot_tools.h"

namespace curvex::shots {

QImage Window3D()
{
    TShotFrame frame({1000, 720});
    TGraphWindowView* view = frame.Open("wave-3d.cxf");
    if (!view)
        return {};
    return UpToWindow(frame, *view, 2);
}

QImage RotatedByDrag3D()
{
    TShotFrame frame({1000, 760});
    TGraphWindowView* view = frame.Open("wave-3d.cxf");
    if (!view)
        return {};
    // No label tool: the left button turns the graph, a step per 10 pixels.
    const QPoint from(view->Window().BitmapSize().width() / 2, view->Window().BitmapSize().height() / 2);
    const QPoint to = from + QPoint(90, 30);
    Drag(*view, Qt::LeftButton, from, to);
    Release(*view, Qt::LeftButton, to);
    return frame.Grab();
}

QImage Plot3D()
{
    return BatchPicture({"plot", "--3d", "--size=700x600", "--surface=sin(3x)*cos(3y)/2", "--rotate=sqrt(x)/2",
                         "--angles=-65,35,0", "--zoom=200"});
}

} // namespace curvex::shots
