#pragma once

// The Qt view of a graph window: a scroll area showing the window bitmap at
// one bitmap pixel per device pixel, forwarding mouse and keys in bitmap
// pixels, asking the window before it closes. Each window kind adds its menus.

#include "window/func_win_ancestor.h"
#include "window/window_host.h"

#include <QKeySequence>
#include <QList>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace curvex {

class TImageWidget;

// The view is its window's listener: it shows the modified flag as the
// title's marker and passes every report on to the frame.
class TGraphWindowView : public QWidget, public TWindowHost, public TWindowListener {
    Q_OBJECT
public:
    TGraphWindowView(std::unique_ptr<TFuncWinAncestor> window, QWidget* parent = nullptr);
    ~TGraphWindowView() override;

    TFuncWinAncestor& Window() { return *GraphWindow; }
    // The window kind's own top-level menus ("F&unction", "&View").
    virtual QList<QMenu*> KindMenus() { return {}; }

    void ImageChanged(const QRect& rect) override;
    void ImageResized() override;
    void SetCaption(const std::string& caption) override;
    QSize ClientSize() const override;
    QPoint ScrollPosition() const override;
    void SetScrollPosition(const QPoint& position) override;
    void SetImageCursor(TCursorKind cursor) override;
    void ShowCaret(const QPoint& position, int height) override;
    void HideCaret() override;
    TWindowListener& Listener() override;
    QSize AvailableClientSize() const override;
    void ViewToolsChanged() override;

    // TWindowListener
    void BusyChanged(bool busy) override { Frame().BusyChanged(busy); }
    void Redrawn() override { Frame().Redrawn(); }
    void TextEditingChanged(bool editable) override { Frame().TextEditingChanged(editable); }
    void LabelPenSelected(const TLabelPen& pen) override { Frame().LabelPenSelected(pen); }
    void LabelPenReleased() override { Frame().LabelPenReleased(); }
    void RegionToggleUsed() override { Frame().RegionToggleUsed(); }
    void LabelToolsReleased() override { Frame().LabelToolsReleased(); }
    void StatusChanged(int panel, const std::string& text) override { Frame().StatusChanged(panel, text); }
    void ModifiedChanged(bool modified) override;

    // Adds the items of the view tools the window has (trace, zoom box, view
    // history) to a kind's "&View" menu.
    void AddViewToolItems(QMenu* menu);
    // The frame that takes the window's reports and gives the tool state its
    // mouse events carry; without one, reports are dropped and tools are off.
    void ConnectFrame(TWindowListener* listener, std::function<TToolState()> tools);
    // Run as the view goes, with the file name its window had: the frame
    // lists the file and counts the windows left. The window knows no frame.
    void ReportClosingTo(std::function<void(const std::string& fileName)> closing);
    TToolState Tools() const;
    // The caret in bitmap pixels; empty when there is none.
    QRect CaretRect() const { return Caret; }

    // Runs the window's close question; a yes is remembered, so that the
    // close that follows does not ask again.
    bool AskToClose();
    void ForgetCloseAnswer() { CloseAgreed = false; }

    // Device pixels per bitmap pixel's logical size.
    qreal DevicePixelRatio() const;
    // The size that shows the whole bitmap.
    QSize sizeHint() const override;

protected:
    // Adds a menu item that runs command under the event guard.
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> command);
    // The Edit Function List command: after any change, FunctionListEdited().
    void EditFunctions();
    virtual void FunctionListEdited() { Window().RedrawGraph(); }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TImageWidget;
    // The frame's listener, or one that ignores every report.
    TWindowListener& Frame();
    std::unique_ptr<TFuncWinAncestor> GraphWindow;
    QScrollArea* ScrollArea;
    TImageWidget* ImageWidget;
    QRect Caret;
    bool CaretOn = false;
    bool CloseAgreed = false;
    bool GreyAreaPress = false;
    QTimer* CaretBlink;
    TWindowListener* FrameListener = nullptr;
    QAction* TraceItem = nullptr;
    QAction* ZoomBoxItem = nullptr;
    QAction* PreviousViewItem = nullptr;
    QAction* NextViewItem = nullptr;
    std::function<TToolState()> ToolSource;
    std::function<void(const std::string&)> ClosingReport;
};

} // namespace curvex
