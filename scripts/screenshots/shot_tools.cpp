/*
 * Drives the program's main window from code and turns what it shows into images. A TShotFrame
 * owns the shown form, opens graph windows in it and triggers its menu items, while free functions
 * send mouse, wheel and key events to a graph window or to a dialog. Modal dialogs block their
 * caller, so a timer started beforehand finds the dialog, works on it and closes it. Posted events
 * are processed before each grab, so that the picture shows the finished state. Failures are
 * written to standard error and come back as a null image, a null pointer or false, which callers
 * have to check.
 */
#include "shot_tools.h"

#include "graph2d/func_win_2d_base.h"
#include "graph2d/view_2d.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdio>

namespace curvex::shots {

// Several rounds, because handling one event can post others, such as a repaint after a layout
// change.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

std::string ExamplePath(const char* name) { return std::string(CURVEX_EXAMPLES) + "/" + name; }

// Returns a null image, so a function that makes a picture can report and give up in one
// statement.
QImage Failed(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    return {};
}

TShotFrame::TShotFrame(QSize size)
{
    RegisterWindowViews(MainForm);
    MainForm.resize(size);
    MainForm.move(0, 0);
    MainForm.show();
    QApplication::setActiveWindow(&MainForm);
    Settle();
}

TShotFrame::~TShotFrame()
{
    // Ends any label still being typed and clears the modified flags, so that no window is left
    // with unsaved changes when the form goes away.
    for (TGraphWindowView* view : MainForm.Views()) {
        view->Window().Labels().FinishTyping();
        view->Window().SetModified(false);
    }
}

TGraphWindowView* TShotFrame::Open(const char* name)
{
    if (!MainForm.Maker().OpenGraphFile(ExamplePath(name))) {
        Failed(name);
        return nullptr;
    }
    Settle();
    return MainForm.ActiveView();
}

TGraphWindowView* TShotFrame::New(int kindCode)
{
    TGraphWindowView* view = MainForm.Maker().NewWindow(kindCode);
    Settle();
    return view;
}

// Chooses a menu item by its object name, looking in the active graph window first. Returns false
// if the item is missing or disabled.
bool TShotFrame::Run(const char* item)
{
    QAction* action = nullptr;
    if (TGraphWindowView* view = MainForm.ActiveView())
        action = view->findChild<QAction*>(item);
    // Else the frame's own item, never one of a window that is not active.
    for (QAction* candidate : MainForm.findChildren<QAction*>(QString::fromLatin1(item))) {
        if (action)
            break;
        // Climbs the parents: an action with a graph window above it belongs to that window and is
        // passed over.
        QObject* owner = candidate->parent();
        while (owner && !qobject_cast<TGraphWindowView*>(owner))
            owner = owner->parent();
        if (!owner)
            action = candidate;
    }
    // trigger() does nothing on a disabled action, so this case is reported instead of passing as
    // done.
    if (!action || !action->isEnabled()) {
        std::fprintf(stderr, "no menu item %s to choose\n", item);
        return false;
    }
    action->trigger();
    Settle();
    return true;
}

void TShotFrame::Maximize(TGraphWindowView& view)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view.parentWidget()))
        sub->showMaximized();
    Settle();
}

QImage TShotFrame::Grab()
{
    Settle();
    return MainForm.grab().toImage();
}

QImage TShotFrame::GrabMenu(const char* menuName, int margin, QSize minSize)
{
    QMenu* menu = nullptr;
    for (QAction* action : MainForm.menuBar()->actions())
        if (action->menu() && action->menu()->objectName() == QLatin1String(menuName))
            menu = action->menu();
    if (!menu)
        return Failed("no such menu in the menu bar");
    // Opened from the menu bar, as a click on its title opens it.
    MainForm.menuBar()->setActiveAction(menu->menuAction());
    Settle();
    if (!menu->isVisible())
        return Failed("the menu did not open");
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
            // Highlights the first entry that can be chosen, as in a menu in use.
            menu->setActiveAction(action);
            break;
        }
    Settle();
    QImage shot = MainForm.grab().toImage();
    // An open menu is a window of its own and is missing from the form's grab. Its place is
    // converted from screen to form coordinates, and its own grab is painted there.
    const QRect menuRect(MainForm.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->size());
    {
        QPainter painter(&shot);
        painter.drawPixmap(menuRect.topLeft(), menu->grab());
    }
    menu->hide();
    MainForm.menuBar()->setActiveAction(nullptr);
    Settle();
    // QRect::right() is the last column inside, hence the + 1: a menu at column 40, 200 wide, ends
    // at 239 and with a margin of 10 gives a width of 250. The cut is then limited to the shot,
    // since copying beyond it would add blank pixels.
    const QRect cut(0, 0, std::max(menuRect.right() + 1 + margin, minSize.width()),
                    std::max(menuRect.bottom() + 1 + margin, minSize.height()));
    return shot.copy(cut & shot.rect());
}

namespace {

// Runs open, which shows a modal dialog, and step on the dialog as it shows;
// false when none showed.
bool OnModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& step)
{
    bool shown = false;
    // A modal widget already open must not be taken for the one that open is about to show.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QTimer timer;
    int waited = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before || !dialog->isVisible()) {
            // Gives up looking after 500 fruitless ticks of 10 ms, about five seconds.
            if (++waited > 500)
                timer.stop();
            return;
        }
        // Stopped before anything else, because Settle and step process events and a further tick
        // would run step a second time.
        timer.stop();
        shown = true;
        Settle();
        step(*dialog);
    });
    // Has to start before open(), which does not return while the dialog runs; the ticks arrive
    // through the dialog's own event loop.
    timer.start(10);
    open();
    timer.stop();
    Settle();
    if (!shown)
        Failed("the dialog did not show");
    return shown;
}

} // namespace

QImage GrabModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& fill)
{
    QImage shot;
    OnModal(open, [&](QWidget& dialog) {
        if (fill)
            fill(dialog);
        Settle();
        shot = dialog.grab().toImage();
        // Closing the dialog is what lets open() return; rejecting it keeps the filled-in values
        // from being accepted.
        if (auto* box = qobject_cast<QDialog*>(&dialog))
            box->reject();
        else
            dialog.close();
    });
    return shot;
}

QImage GrabModalOverFrame(TShotFrame& frame, const std::function<void()>& open,
                          const std::function<void(QWidget& dialog)>& fill)
{
    QImage shot;
    OnModal(open, [&](QWidget& dialog) {
        if (fill)
            fill(dialog);
        Settle();
        shot = frame.Grab();
        QPainter painter(&shot);
        // Both positions are in screen coordinates, so their difference is the dialog's place
        // within the form's picture.
        painter.drawImage(dialog.pos() - frame.Form().pos(), dialog.grab().toImage());
        painter.end();
        if (auto* box = qobject_cast<QDialog*>(&dialog))
            box->reject();
    });
    return shot;
}

// Unlike in the grabbing functions above, fill is called without a test and must not be empty.
bool FillModal(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& fill)
{
    bool accepted = false;
    const bool shown = OnModal(open, [&](QWidget& dialog) {
        fill(dialog);
        Settle();
        auto* box = qobject_cast<QDialog*>(&dialog);
        if (!box)
            return;
        box->accept();
        // A dialog that refuses its input stays visible after accept(). It is then rejected, so
        // that open() can still return.
        accepted = !box->isVisible();
        if (!accepted)
            box->reject();
    });
    if (shown && !accepted)
        Failed("the dialog refused what was filled in");
    return accepted;
}

void TypeInto(QWidget& dialog, const char* name, const QString& text)
{
    auto* field = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    if (!field) {
        Failed(name);
        return;
    }
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    // Deletes the selected old text first, so an empty text leaves the field blank. Real key
    // events make the field react as it does to a user.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

namespace {

QWidget* ImageOf(TGraphWindowView& view) { return view.findChild<QWidget*>("Image1"); }

// The position is in the image widget's coordinates. button is the one that changed, held the ones
// down after the event: a press has its button in both, a move only in held, a release only in
// button.
void SendMouse(TGraphWindowView& view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
               Qt::KeyboardModifiers keys)
{
    QWidget* image = ImageOf(view);
    const QPointF local(at);
    QMouseEvent event(type, local, image->mapToGlobal(local), button, held, keys);
    QApplication::sendEvent(image, &event);
}

} // namespace

void Press(TGraphWindowView& view, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    SendMouse(view, QEvent::MouseButtonPress, button, button, at, keys);
}

void MoveTo(TGraphWindowView& view, Qt::MouseButtons held, QPoint at, Qt::KeyboardModifiers keys)
{
    SendMouse(view, QEvent::MouseMove, Qt::NoButton, held, at, keys);
}

void Release(TGraphWindowView& view, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys)
{
    SendMouse(view, QEvent::MouseButtonRelease, button, Qt::NoButton, at, keys);
}

// Leaves the button down, so a picture can be taken in mid-drag; the caller ends it with Release.
// Multiplying before dividing makes the eighth move land exactly on b: from 0,0 to 80,40 the moves
// go 10,5 then 20,10 and so on.
void Drag(TGraphWindowView& view, Qt::MouseButton button, QPoint a, QPoint b, Qt::KeyboardModifiers keys)
{
    Press(view, button, a, keys);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
        MoveTo(view, button, a + (b - a) * i / steps, keys);
}

void Wheel(TGraphWindowView& view, int notches, QPoint at, Qt::KeyboardModifiers keys)
{
    QWidget* image = ImageOf(view);
    const QPointF local(at);
    // One event per notch, as a wheel sends them; the sign of notches sets the direction, and zero
    // sends none.
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(
            local, image->mapToGlobal(local), {},
            QPoint(0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep),
            Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(image, &event);
    }
    Settle();
}

// Only for windows with a 2D graph, as the cast is unchecked. The coordinates are scaled by the
// zoom first and then mapped to a column and row of the bitmap.
QPoint GraphPixel(TGraphWindowView& view, long double x, long double y)
{
    auto& window = static_cast<TFuncWin2DBase&>(view.Window());
    const TViewMap2D map(window.View(), window.BitmapSize().width(), window.BitmapSize().height());
    return {map.PixToColumn(x * window.View().Zoom), map.PixToRow(y * window.View().Zoom)};
}

QImage UpToWindow(TShotFrame& frame, TGraphWindowView& view, int margin)
{
    const QImage shot = frame.Grab();
    QWidget* sub = view.parentWidget();
    // The lower right corner of the subwindow in the form's coordinates; the cut runs from the
    // form's top left to there plus the margin.
    const QPoint corner = sub->mapTo(&frame.Form(), QPoint(sub->width(), sub->height()));
    return shot.copy(QRect(0, 0, corner.x() + margin, corner.y() + margin) & shot.rect());
}

QImage BatchPicture(QStringList arguments)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return Failed("no temporary folder for curvex-batch");
    const QString out = folder.filePath("out.png");
    if (arguments.isEmpty())
        return Failed("no curvex-batch command");
    // The option goes right after the command, which is the first argument; that is why an empty
    // list is turned away above.
    arguments.insert(1, "--out=" + out);
    QProcess batch;
    batch.setProcessChannelMode(QProcess::ForwardedChannels);
    batch.start(QString::fromUtf8(CURVEX_BATCH), arguments);
    // Waits at most 60 seconds. The exit status is tested before the code, which means something
    // only after a normal exit.
    if (!batch.waitForFinished(60000) || batch.exitStatus() != QProcess::NormalExit || batch.exitCode() != 0)
        return Failed("curvex-batch failed");
    // Loaded into memory here, because the folder and the file in it are deleted on return.
    QImage picture(out);
    if (picture.isNull())
        return Failed("curvex-batch wrote no picture");
    return picture;
}

} // namespace curvex::shots
