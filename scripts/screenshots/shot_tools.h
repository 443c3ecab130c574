#pragma once

// What the picture makers share: a frame set up as the program sets up its
// own, the example graphs, menus opened in place, modal dialogs caught as they
// show, and mouse events sent to a graph window's image as a user makes them.

#include "app/window_kinds.h"
#include "shell/main_form.h"
#include "window/graph_window_view.h"
#include "window/window_settings.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

namespace curvex::shots {

// One picture of the manual: its file name without ".png" and what makes it;
// a null image when it could not be made.
struct TPicture {
    const char* Name;
    QImage (*Make)();
};

// Lets queued events, layouts and repaints run.
void Settle();

// The path of a graph in examples/.
std::string ExamplePath(const char* name);

// Says why a picture failed, on standard error; returns a null image.
QImage Failed(const char* why);

// The main window with every kind, at the top left of the screen, its
// windows left unmodified when it goes so that none asks to be saved.
class TShotFrame {
public:
    explicit TShotFrame(QSize size);
    ~TShotFrame();
    TShotFrame(const TShotFrame&) = delete;
    TShotFrame& operator=(const TShotFrame&) = delete;

    TMainForm& Form() { return MainForm; }
    // Opens examples/name as File > Open File does; nullptr (said why) when it does not open.
    TGraphWindowView* Open(const char* name);
    // A new window of the kind, as its New item makes it.
    TGraphWindowView* New(int kindCode);
    // Runs the frame's or the active window's menu item of that object name.
    bool Run(const char* item);
    void Maximize(TGraphWindowView& view);
    QImage Grab();
    // The frame with the menu bar's menu of that object name open and its first
    // item highlighted, cut to the menu and margin pixels beyond it (at least minSize).
    QImage GrabMenu(const char* menuName, int margin, QSize minSize = {});

private:
    TWindowSettings Settings;
    TMainForm MainForm{Settings};
};

// Runs open, which shows a modal dialog, fills the dialog with fill as it
// shows, grabs it and cancels it. A null image when no dialog showed.
QImage GrabModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& fill = {});

// GrabModal, the picture being the frame with the dialog where it stands over it.
QImage GrabModalOverFrame(TShotFrame& frame, const std::function<void()>& open,
                          const std::function<void(QWidget& dialog)>& fill);

// Runs open, which shows a modal dialog, fills the dialog with fill as it
// shows and presses OK; false (said why) when no dialog showed or it refused.
bool FillModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& fill);

// Types text into the line or spin edit of that object name in dialog,
// replacing what it held.
void TypeInto(QWidget& dialog, const char* name, const QString& text);

// Mouse events on a view's image at bitmap pixels, as the user's would come.
void Press(TGraphWindowView& view, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
void MoveTo(TGraphWindowView& view, Qt::MouseButtons held, QPoint at, Qt::KeyboardModifiers keys = {});
void Release(TGraphWindowView& view, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {});
// A drag from a to b in steps, the button held.
void Drag(TGraphWindowView& view, Qt::MouseButton button, QPoint a, QPoint b, Qt::KeyboardModifiers keys = {});
// Notches of the wheel at a bitmap pixel (positive away from the user).
void Wheel(TGraphWindowView& view, int notches, QPoint at, Qt::KeyboardModifiers keys = {});

// The bitmap pixel of graph point (x, y) in a 2D Cartesian or polar view.
QPoint GraphPixel(TGraphWindowView& view, long double x, long double y);
// The part of the frame's grab that shows view's window, and margin pixels
// beyond its right and bottom edges.
QImage UpToWindow(TShotFrame& frame, TGraphWindowView& view, int margin);

// Runs curvex-batch with arguments, the command first, and reads the picture
// that the --out option added after the command makes it write.
QImage BatchPicture(QStringList arguments);

// The picture makers, by subject.
QImage MainWindowWithTwoGraphs();
QImage PlottedCurves();
QImage AddFunctionDialog();
QImage RootsDialog();
QImage LabelsBeingTyped();
QImage LabelsSelected();
QImage FileMenu();
QImage PrintPreview();
QImage WindowMenu();
QImage EditMenuAfterAChange();
QImage ViewMenuWithHistory();
QImage FittedBitmap();
QImage FloodFillStyleDialog();
QImage ZoomBoxDragged();
QImage TraceOnCurve();
QImage ZoomedWithMouse();
QImage PolarPlot();
QImage PolarCircles();
QImage PolarSettingsDialog();
QImage StandardAxisListsDialog();
QImage AddPolarFunctionDialog();
QImage ChangePolarViewDialog();
QImage TraceOnPolarCurve();
QImage Window3D();
QImage RotatedByDrag3D();
QImage Plot3D();

} // namespace curvex::shots
