/*
 * Shows a graph window's bitmap in a scroll area and turns Qt's mouse, wheel, key and close events
 * into calls on the window, which the view owns. The image widget paints and takes the mouse; the
 * view around it handles keys, scrolling, the caret, menu items and closing. The window works in
 * bitmap pixels, one per device pixel, so positions are multiplied by the device pixel ratio on
 * the way in and divided by it on the way out. The window calls back through the host methods, and
 * its reports travel on through Frame().
 */
#include "window/graph_window_view.h"

#include "platform/event_guard.h"
#include "window/func_list_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <optional>
#include <utility>

namespace curvex {

// Shows the bitmap unscaled on any screen and maps the mouse to bitmap pixels.
class TImageWidget : public QWidget {
public:
    explicit TImageWidget(TGraphWindowView* view) : QWidget(view), View(view)
    {
        setObjectName("Image1");
        // Moves must arrive with no button held too, since the trace follows the bare pointer.
        setMouseTracking(true);
        // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void UpdateSize()
    {
        const qreal ratio = View->DevicePixelRatio();
        const QImage& image = View->Window().Image();
        // Rounded up so that the last pixels are not cut off: 101 bitmap pixels at ratio 2 need
        // 50.5 logical ones and get 51.
        setFixedSize(static_cast<int>(std::ceil(image.width() / ratio)),
                     static_cast<int>(std::ceil(image.height() / ratio)));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const qreal ratio = View->DevicePixelRatio();
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!View->Window().HasOverlay()) {
            // The ratio is set on a local QImage, which leaves the window's own image unchanged.
            QImage image = View->Window().Image();
            image.setDevicePixelRatio(ratio);
            painter.drawImage(QPoint(0, 0), image);
        } else {
            // Only the exposed part is copied to carry the overlay.
            const QRectF exposed = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
            // The margin of one logical pixel and the outward rounding cover pixels split by a
            // fractional ratio. At 1.5, an exposed span from 10 to 21 widens to 9 to 22, which is
            // 13.5 to 33, so bitmap columns 13 to 32 are fetched.
            const QRect area = QRectF(exposed.topLeft() * ratio, exposed.bottomRight() * ratio).toAlignedRect() &
                               View->Window().Image().rect();
            QImage image = View->Window().ShownImage(area);
            image.setDevicePixelRatio(ratio);
            painter.drawImage(QPointF(area.topLeft()) / ratio, image);
        }
        // The caret is painted on the widget and not into the bitmap, so a blink needs no more
        // than a repaint.
        if (View->CaretOn && !View->Caret.isEmpty()) {
            painter.fillRect(QRectF(View->Caret.x() / ratio, View->Caret.y() / ratio, View->Caret.width() / ratio,
                                    View->Caret.height() / ratio),
                             Qt::black);
        }
    }

    // The middle button drags the view and never reaches the label tools.
    void mousePressEvent(QMouseEvent* event) override
    {
        // Keys are handled by the view and not by this widget, so a click gives the view the
        // focus.
        View->setFocus(Qt::MouseFocusReason);
        if (event->button() == Qt::MiddleButton) {
            // A drag begins only if no other button is held, so it cannot break into a label
            // gesture; the press is swallowed either way.
            if (event->buttons() == Qt::MiddleButton)
                StartViewDrag(event);
            return;
        }
        Forward(event,
                [this](unsigned shift, int x, int y) { View->Window().GraphMouseDown(View->Tools(), shift, x, y); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (ViewDragging) {
            const QPoint at = BitmapPixel(event->position());
            const QPoint by = at - ViewDragFrom;
            // Moved on before the call, so each event passes just the distance since the last one.
            ViewDragFrom = at;
            GuardEvent([&] { View->Window().DragView(by.x(), by.y()); });
        }
        // Sent during a view drag as well, so the window goes on hearing where the pointer is.
        Forward(event, [this](unsigned shift, int x, int y) {
            View->Window().MouseMovedOverImage(View->Tools(), shift, x, y);
        });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::MiddleButton) {
            EndViewDrag();
            return;
        }
        Forward(event,
                [this](unsigned shift, int x, int y) { View->Window().GraphMouseUp(View->Tools(), shift, x, y); });
    }
    // Ctrl+wheel zooms about the pointer, a step per notch; the plain wheel
    // goes on to the scroll box.
    void wheelEvent(QWheelEvent* event) override
    {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            // Drops the part of a notch left from an earlier Ctrl turn, which would otherwise
            // count towards the next zoom.
            WheelTurn = 0;
            event->ignore();
            return;
        }
        event->accept();
        // Fine wheels send less than a notch at a time. With 120 to a step, three turns of 50 add
        // up to 150, which gives one zoom step and leaves 30.
        WheelTurn += event->angleDelta().y();
        const QPoint at = BitmapPixel(event->position());
        // The gesture spans all steps of this event, so the view history gets one entry for them
        // and not one per step.
        View->Window().BeginViewGesture();
        for (; std::abs(WheelTurn) >= QWheelEvent::DefaultDeltasPerStep;
             WheelTurn -= WheelTurn > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep) {
            const TZoomStep step = WheelTurn > 0 ? TZoomStep::In : TZoomStep::Out;
            GuardEvent([&] { View->Window().ZoomAtPixel(step, at.x(), at.y()); });
        }
        GuardEvent([&] { View->Window().EndViewGesture(); });
    }

private:
    QPoint BitmapPixel(QPointF position) const
    {
        const QPointF p = position * View->DevicePixelRatio();
        // Floor, not truncation: half a pixel left of the image is -1, where a plain cast would
        // give 0 and hit the first column.
        return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
    void StartViewDrag(QMouseEvent* event)
    {
        ViewDragging = true;
        View->Window().BeginViewGesture();
        ViewDragFrom = BitmapPixel(event->position());
        // Remembers a cursor only if one was set on this widget. Otherwise cursor() would return
        // the inherited one, and setting that back later would pin it here.
        ToolCursor = testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(cursor()) : std::nullopt;
        setCursor(Qt::ClosedHandCursor);
    }
    void EndViewDrag()
    {
        // A middle press made while another button was down started no drag, so its release must
        // not end a gesture.
        if (!ViewDragging)
            return;
        ViewDragging = false;
        GuardEvent([&] { View->Window().EndViewGesture(); });
        if (ToolCursor)
            setCursor(*ToolCursor);
        else
            unsetCursor();
    }

    template <class F> void Forward(QMouseEvent* event, F action)
    {
        const QPoint p = BitmapPixel(event->position());
        unsigned shift = 0;
        const auto modifiers = event->modifiers();
        if (modifiers & Qt::ShiftModifier)
            shift |= ssShift;
        if (modifiers & Qt::ControlModifier)
            shift |= ssCtrl;
        if (modifiers & Qt::AltModifier)
            shift |= ssAlt;
        // On release, buttons() no longer holds the button that went up. Adding button() lets a
        // left release still carry ssLeft.
        const auto buttons = event->buttons() | event->button();
        if (buttons & Qt::LeftButton)
            shift |= ssLeft;
        if (buttons & Qt::RightButton)
            shift |= ssRight;
        if (buttons & Qt::MiddleButton)
            shift |= ssMiddle;
        GuardEvent([&] { action(shift, p.x(), p.y()); });
    }

    TGraphWindowView* View;
    bool ViewDragging = false;
    // Where the last drag event was, in bitmap pixels.
    QPoint ViewDragFrom;
    // Empty when the widget had no cursor of its own before the drag.
    std::optional<QCursor> ToolCursor;
    int WheelTurn = 0; // eighths of a degree not yet turned into zoom steps
};

TGraphWindowView::TGraphWindowView(std::unique_ptr<TFuncWinAncestor> window, QWidget* parent)
    : QWidget(parent), GraphWindow(std::move(window)), ScrollArea(new QScrollArea(this)),
      ImageWidget(new TImageWidget(this)), CaretBlink(new QTimer(this))
{
    CaretBlink->setInterval(530);
    connect(CaretBlink, &QTimer::timeout, this, [this] {
        CaretOn = !CaretOn;
        ImageWidget->update();
    });
    // Closing destroys the view, and the window it owns with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    ScrollArea->setObjectName("ScrollBox1");
    ScrollArea->setWidget(ImageWidget);
    // The image widget keeps the fixed size from UpdateSize instead of being stretched to the
    // viewport.
    ScrollArea->setWidgetResizable(false);
    ScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollArea->setGeometry(rect());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollArea);
    // Clicks beside a small bitmap land on the viewport, where eventFilter picks them up.
    ScrollArea->viewport()->installEventFilter(this);
    resize(480, 360);
    // Attached once the child widgets exist, because the host methods the window can call from
    // here on use them.
    GraphWindow->AttachHost(this);
    // Later changes arrive through ModifiedChanged; the state the window already has must be read
    // once.
    setWindowModified(GraphWindow->Modified());
}

// The kind's view has gone already; the window is still whole.
TGraphWindowView::~TGraphWindowView()
{
    // Runs while GraphWindow still exists, since the report needs its file name. The host is then
    // taken away before the view's members go.
    if (ClosingReport)
        ClosingReport(GraphWindow->FileName());
    GraphWindow->AttachHost(nullptr);
}

qreal TGraphWindowView::DevicePixelRatio() const { return devicePixelRatioF(); }

QSize TGraphWindowView::sizeHint() const
{
    const int frame = 2 * ScrollArea->frameWidth();
    return ImageWidget->size() + QSize(frame, frame);
}

// The whole widget is repainted whatever the rectangle; paintEvent limits the overlay copy to the
// exposed part.
void TGraphWindowView::ImageChanged(const QRect&) { ImageWidget->update(); }

void TGraphWindowView::ModifiedChanged(bool modified)
{
    setWindowModified(modified);
    Frame().ModifiedChanged(modified);
}

void TGraphWindowView::ImageResized() { ImageWidget->UpdateSize(); }

// The caption with the modified marker; a "[*]" of the caption itself is kept.
void TGraphWindowView::SetCaption(const std::string& caption)
{
    // Qt shows a doubled marker as plain text and treats an odd last one as the placeholder. The
    // caption "a[*]" becomes "a[*][*][*]" and shows as "a[*]", followed by a star when modified.
    setWindowTitle(QString::fromLocal8Bit(caption.c_str()).replace(QLatin1String("[*]"), QLatin1String("[*][*]")) +
                   QLatin1String("[*]"));
}

QSize TGraphWindowView::ClientSize() const
{
    const qreal ratio = DevicePixelRatio();
    // This is the viewport as it stands, so visible scroll bars make it smaller;
    // AvailableClientSize leaves them out.
    const QSize size = ScrollArea->viewport()->size();
    return QSize(static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio));
}

QPoint TGraphWindowView::ScrollPosition() const
{
    const qreal ratio = DevicePixelRatio();
    return QPoint(static_cast<int>(ScrollArea->horizontalScrollBar()->value() * ratio),
                  static_cast<int>(ScrollArea->verticalScrollBar()->value() * ratio));
}

void TGraphWindowView::SetScrollPosition(const QPoint& position)
{
    const qreal ratio = DevicePixelRatio();
    ScrollArea->horizontalScrollBar()->setValue(static_cast<int>(position.x() / ratio));
    ScrollArea->verticalScrollBar()->setValue(static_cast<int>(position.y() / ratio));
}

void TGraphWindowView::SetImageCursor(TCursorKind cursor)
{
    switch (cursor) {
    case TCursorKind::IBeam: ImageWidget->setCursor(Qt::IBeamCursor); break;
    case TCursorKind::Drag: ImageWidget->setCursor(Qt::DragMoveCursor); break;
    case TCursorKind::NoDrop: ImageWidget->setCursor(Qt::ForbiddenCursor); break;
    default: ImageWidget->unsetCursor(); break;
    }
}

void TGraphWindowView::ConnectFrame(TWindowListener* listener, std::function<TToolState()> tools)
{
    // The listener is not owned, so it must stay alive as long as it is connected.
    FrameListener = listener;
    ToolSource = std::move(tools);
}

void TGraphWindowView::ReportClosingTo(std::function<void(const std::string& fileName)> closing)
{
    ClosingReport = std::move(closing);
}

TWindowListener& TGraphWindowView::Listener() { return *this; }

TWindowListener& TGraphWindowView::Frame()
{
    static TWindowListener ignoring;
    return FrameListener ? *FrameListener : ignoring;
}

QSize TGraphWindowView::AvailableClientSize() const
{
    const qreal ratio = DevicePixelRatio();
    // The size the viewport would have with no scroll bars. Fitting to it avoids losing room to
    // bars that the fit itself makes needless.
    const QSize size = ScrollArea->maximumViewportSize();
    return QSize(static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio));
}

QAction* TGraphWindowView::AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                   std::function<void()> command)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The command is copied into the connection and lives as long as the action does.
    connect(action, &QAction::triggered, this, [command] { GuardEvent(command); });
    return action;
}

void TGraphWindowView::EditFunctions()
{
    bool modified = false, deleted = false, moved = false;
    EditFunctionList(Window().MutableFunctions(), modified, deleted, moved, this);
    // One hook serves all three kinds of change, and a dialog that changed nothing causes no
    // redraw.
    if (modified || deleted || moved)
        FunctionListEdited();
}

void TGraphWindowView::AddViewToolItems(QMenu* menu)
{
    TFuncWinAncestor& window = Window();
    menu->addSeparator();
    if (window.CanTrace()) {
        // The lambda reads TraceItem when the item is chosen, by which time it is assigned and Qt
        // has already flipped its tick.
        TraceItem = AddItem(menu, "Trace1", "&Trace", {}, [this] { Window().SetTrace(TraceItem->isChecked()); });
        TraceItem->setCheckable(true);
    }
    if (window.CanZoomToBox()) {
        ZoomBoxItem =
            AddItem(menu, "ZoomBox1", "Zoom &Box", {}, [this] { Window().ArmZoomBox(ZoomBoxItem->isChecked()); });
        ZoomBoxItem->setCheckable(true);
    }
    // A window that gives no view state has nothing to step back to, so it gets neither item.
    if (window.CurrentViewState()) {
        PreviousViewItem = AddItem(menu, "PreviousView1", "&Previous View", QKeySequence(Qt::ALT | Qt::Key_Left),
                                   [this] { Window().PreviousView(); });
        NextViewItem = AddItem(menu, "NextView1", "&Next View", QKeySequence(Qt::ALT | Qt::Key_Right),
                               [this] { Window().NextView(); });
    }
    ViewToolsChanged();
}

void TGraphWindowView::ViewToolsChanged()
{
    // The pointers stay null for tools the window lacks. setChecked does not emit triggered, so
    // updating a tick does not call back into the window.
    if (TraceItem)
        TraceItem->setChecked(Window().TraceOn());
    if (ZoomBoxItem)
        ZoomBoxItem->setChecked(Window().ZoomBoxArmed());
    if (PreviousViewItem)
        PreviousViewItem->setEnabled(Window().CanGoToPreviousView());
    if (NextViewItem)
        NextViewItem->setEnabled(Window().CanGoToNextView());
}

TToolState TGraphWindowView::Tools() const { return ToolSource ? ToolSource() : TToolState{}; }

void TGraphWindowView::ShowCaret(const QPoint& position, int height)
{
    Caret = QRect(position.x(), position.y(), 2, height);
    CaretOn = true;
    // Starting a running timer restarts it, so a caret that has just moved stays visible for a
    // full interval.
    CaretBlink->start();
    ImageWidget->update();
}

void TGraphWindowView::HideCaret()
{
    Caret = QRect();
    CaretBlink->stop();
    ImageWidget->update();
}

// With the flood fill tool, the grey area beside a bitmap smaller than the
// scroll box takes a click (and the drag that may follow) as the image would;
// the window clamps the seed to the nearest edge pixel.
bool TGraphWindowView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != ScrollArea->viewport() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The press decides for the whole gesture: moves and the release that follow are passed on
    // even if the tool changes meanwhile.
    if (type == QEvent::MouseButtonPress)
        GreyAreaPress = Tools().Tool == TLabelTool::FloodFill;
    if (!GreyAreaPress)
        return false;
    // Cleared for the events to come; this release is still passed on below.
    if (type == QEvent::MouseButtonRelease)
        GreyAreaPress = false;
    // From viewport to image coordinates. With the image scrolled to x = -40, a click at 300
    // becomes 340.
    const QPointF position = mouse->position() - ImageWidget->pos();
    QMouseEvent mapped(type, position, ImageWidget->mapToGlobal(position), mouse->button(), mouse->buttons(),
                       mouse->modifiers());
    QApplication::sendEvent(ImageWidget, &mapped);
    return true;
}

bool TGraphWindowView::AskToClose()
{
    // Counts as no until the question has returned an answer.
    bool mayClose = false;
    GuardEvent([&] { mayClose = GraphWindow->QuerySaveChanges(); });
    CloseAgreed = mayClose;
    return mayClose;
}

void TGraphWindowView::closeEvent(QCloseEvent* event)
{
    if (CloseAgreed || AskToClose())
        event->accept();
    else
        event->ignore();
}

void TGraphWindowView::keyPressEvent(QKeyEvent* event)
{
    static constexpr std::pair<int, TTraceKey> traceKeys[] = {{Qt::Key_Left, TTraceKey::Left},
                                                              {Qt::Key_Right, TTraceKey::Right},
                                                              {Qt::Key_Up, TTraceKey::Up},
                                                              {Qt::Key_Down, TTraceKey::Down}};
    for (const auto& [code, key] : traceKeys) {
        // Keypad arrows are accepted, but Shift, Ctrl or Alt rule the trace out, which leaves
        // Alt+Left and Alt+Right to the view history.
        if (event->key() != code || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            continue;
        bool taken = false;
        GuardEvent([&] { taken = GraphWindow->TraceKey(key); });
        // With no curve traced the key is not taken and goes on below, where an arrow has no text
        // and ends up with QWidget.
        if (taken) {
            event->accept();
            return;
        }
    }
    const QString text = event->text();
    // The window takes one-byte characters. Backspace, Enter and Escape come this way too, as
    // codes 8, 13 and 27.
    if (text.size() == 1 && text.at(0).unicode() < 256) {
        GuardEvent([&] { GraphWindow->GraphKeyPress(static_cast<char>(text.at(0).unicode())); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace curvex
