#pragma once

// The base of every graph window kind: the bitmap and its size, the function
// list, labels and fills, the file name and modified flag, the redraw cycle,
// centring, printing and export. A window is a core object; its Qt view (or a
// headless host) shows it.

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/vector_picture.h"
#include "window/draw_label.h"
#include "window/flood_fill.h"
#include "window/graph_func_obj.h"
#include "window/label_editor.h"
#include "window/undo_history.h"
#include "window/view_history.h"
#include "window/view_tools.h"
#include "window/window_host.h"
#include "window/window_settings.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace curvex {

class TGraphFileReader;
class TGraphFileWriter;
class TPrinterTarget;
struct TWindowKindEntry;

// The function colours in the order new functions take them.
inline constexpr std::array<TColor, 15> FunctionPalette = {
    clBlue, clRed,    clGreen, clMaroon,  clNavy, clOlive, clPurple, clTeal,
    clGray, clSilver, clLime,  clFuchsia, clAqua, clBlack, clWhite,
};

// The bitmap's pixels (BMP, PNG) or the picture's shapes (SVG, PDF).
enum class TImageFormat { Bmp, Png, Svg, Pdf };

// The format a picture file's name asks for by its extension (.bmp, .png,
// .svg, .pdf, any case); nothing for another one.
std::optional<TImageFormat> KnownImageFormat(const std::string& path);
// The format the name asks for; otherwise fallback.
TImageFormat ImageFormatFor(const std::string& path, TImageFormat fallback);

enum class TZoomStep : std::uint8_t { In, Out };

enum TShiftState : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};

class TFuncWinAncestor : private TLabelSite, private TUndoSite {
public:
    TFuncWinAncestor();
    virtual ~TFuncWinAncestor();
    TFuncWinAncestor(const TFuncWinAncestor&) = delete;
    TFuncWinAncestor& operator=(const TFuncWinAncestor&) = delete;

    // The eight operations every window kind provides, in this order.
    virtual std::string GetGraphKindName() const = 0;
    virtual void InitNewGraph() = 0;
    // Reads the body of an opened graph file and closes it.
    virtual bool LoadGraphData(TGraphFileReader& file) = 0;
    // Writes the whole file: the header with the kind's code, the bitmap
    // size, then the kind's body. True only when the file was completely
    // written and replaced the previous one. Test windows replace it to see
    // where a window is saved.
    virtual bool SaveGraphToFile(const std::string& name);
    virtual bool IsColorInUse(TColor color) const;
    virtual void RedrawGraph() = 0;
    virtual void EditGraphSettings() = 0;
    virtual void UpdateStatusLine() = 0;

    // The caption before a file name is set ("2D Cartesian Graph Window").
    virtual std::string FormCaption() const = 0;
    // The kind's registered entry, whose code heads the window's files.
    virtual const TWindowKindEntry& KindEntry() const = 0;

    // Mouse navigation: one zoom step about bitmap pixel (x, y), keeping the
    // graph point there where the view allows; moving the view with a drag
    // of (dx, dy) bitmap pixels. Each redraws and returns true when the view
    // changed; a kind without such a view keeps these.
    virtual bool ZoomAtPixel(TZoomStep, int, int) { return false; }
    virtual bool DragView(int, int) { return false; }

    // The view tools a kind opts into by overriding these. Trace: curve index
    // evaluated where the pointer (bitmap pixel) selects its variable, moved
    // by steps (Left/Right) along it; the steps the kind keeps when they would
    // leave the picture.
    virtual bool CanTrace() const { return false; }
    virtual TTraceSample TraceCurve(std::size_t, QPoint, int) const { return {}; }
    virtual int ClampTraceSteps(QPoint, int steps) const { return steps; }
    // Zoom box between two corner pixels; true when the view changed (redrawn).
    virtual bool CanZoomToBox() const { return false; }
    virtual bool ZoomToBox(QPoint, QPoint) { return false; }
    // The view for the history, and showing one of it again (redrawn).
    virtual std::optional<TViewState> CurrentViewState() const { return std::nullopt; }
    virtual void ShowViewState(const TViewState&) {}
    // A left drag with no tool turns the view: one step about the vertical
    // axis per 10 pixels across, about the horizontal axis per 10 pixels down.
    virtual bool CanRotateByDrag() const { return false; }
    virtual void RotateBySteps(int /*aboutVertical*/, int /*aboutHorizontal*/) {}

    // Trace, zoom box, view history, fitting the bitmap (func_win_view_tools.cpp).
    void SetTrace(bool on);
    bool TraceOn() const { return Tools.TraceOn; }
    // Left/Right step the traced variable, Up/Down the curve; false when no
    // trace takes the key.
    bool TraceKey(TTraceKey key);
    // The traced curve's index and sample, while a marker or text is shown.
    std::optional<std::size_t> TracedCurve() const;
    const TTraceSample& TraceSample() const { return Tools.Sample; }
    // The next press (any button, no tool) drags out a zoom box.
    void ArmZoomBox(bool armed);
    bool ZoomBoxArmed() const { return Tools.BoxArmed; }
    bool CanGoToPreviousView() const { return Tools.History.CanGoBack(); }
    bool CanGoToNextView() const { return Tools.History.CanGoForward(); }
    bool PreviousView();
    bool NextView();
    // Many view changes in a row (a drag) enter the history as one.
    void BeginViewGesture() { ++Tools.GestureDepth; }
    void EndViewGesture();
    // The bitmap takes the size of the window's client area, within the limits.
    void FitBitmapToWindow();
    // Marks of an analysis, shown over the bitmap until cleared; never drawn into it.
    void ShowAnalysisMarks(TAnalysisMarks marks);
    void ClearAnalysisMarks() { ShowAnalysisMarks({}); }
    const TAnalysisMarks& AnalysisMarks() const { return Tools.Marks; }
    // What the screen shows: the bitmap with the analysis marks, the trace
    // marker and zoom box over it, all of it or the part in area.
    bool HasOverlay() const;
    QImage ShownImage() const { return ShownImage(Bitmap.rect()); }
    QImage ShownImage(const QRect& area) const;

    // The view that shows this window; a headless host until one attaches.
    void AttachHost(TWindowHost* host);
    TWindowHost& Host() override { return *CurrentHost; }
    std::string Caption() const { return CaptionText; }
    // The run's settings, shared with the frame; until the program hands
    // them, the window has defaults of its own.
    void UseWindowSettings(TWindowSettings& settings) { SharedSettings = &settings; }
    TWindowSettings& WindowSettings() const { return *SharedSettings; }

    // The file the window was opened from or saved to; empty for none.
    const std::string& FileName() const { return FilePath; }
    void SetFileName(const std::string& name);
    bool Modified() const { return ModifiedFlag; }
    // Sets the modified flag; the host's listener hears of each change.
    void SetModified(bool modified);
    void SaveGraph();
    void SaveGraphAs(const std::string& name);
    // True when the window may close; asks to save a changed window.
    bool QuerySaveChanges();

    // Every change the user makes to the document is a step of the undo
    // stack (undo_history.h); the modified flag follows it back to the state
    // last saved. Undo and Redo end typing first, so that the text typed is
    // a step of its own, and do nothing during a drag.
    void Undo();
    void Redo();
    bool CanUndo() const { return History.Stack().canUndo(); }
    bool CanRedo() const { return History.Stack().canRedo(); }
    QUndoStack& UndoStack() { return History.Stack(); }
    // The document as a step holds it.
    TDocumentState CaptureDocument() const override;

    TColor PickFunctionColor(int index) const;
    // False, after saying so, when the window holds MaxFunctions functions.
    bool CheckFunctionLimit() const;
    // The New Function command: a new object of the kind through its add
    // dialog, appended and drawn; nothing at the limit or on Cancel.
    void NewFunction();
    // Appends an object that already holds its definition, as the add dialog
    // would; false at the limit.
    bool AddFunction(std::unique_ptr<TGraphFuncObj> object);
    // Resizes the bitmap, shows its middle, redraws and leaves it unmodified.
    void ApplyBitmapSize(int width, int height);
    void ClearBitmap(TColor color);
    void DrawLabelsAndFills();
    void CenterBitmap();
    void ChangeBitmapSize();
    void PrintGraph(bool selectionOnly, int copies, TPrinterTarget& printer);
    // The region or the whole picture (asked when a region is selected), in format.
    bool SaveBitmapToFile(const std::string& name, TImageFormat format = TImageFormat::Bmp);
    // The bitmap's picture as shapes: RedrawGraph draws it again with a
    // vector picture attached to the canvas, doing nothing else a redraw does.
    TVectorPicture VectorPicture();
    // The whole picture in format, or false after failure (its message).
    bool WritePictureFile(const std::string& name, TImageFormat format, const std::string& failure);
    void CopyBitmapToClipboard();
    void ClearSelections() override;

    // The bitmap: its size, width before height, and its pixels.
    QSize BitmapSize() const override { return Bitmap.size(); }
    const QImage& Image() const { return Bitmap; }
    TColor BackgroundColor() const override { return Background; }
    // The functions, each of the kind's own function object type.
    const TFuncList& Functions() const { return FunctionList; }
    // For the function list editor and the kind's own changes.
    TFuncList& MutableFunctions() { return FunctionList; }
    // The last pointer position over the image, (-1, -1) after activation.
    QPoint LastMousePosition() const { return LastMouse; }
    // The label editor's mode while it has one, else the window's own.
    TMouseMode MouseMode() const;

    // Mouse and keys over the image, in bitmap pixels, with the tool bar's state.
    void GraphMouseDown(const TToolState& tools, unsigned shift, int x, int y);
    void GraphMouseMove(const TToolState& tools, unsigned shift, int x, int y);
    void GraphMouseUp(const TToolState& tools, unsigned shift, int x, int y);
    void GraphKeyPress(char key);
    // The status line for this window: the kind's panels, the trace over the mouse panel.
    void ShowStatus();
    // The view's events: a move over the image, activation, deactivation.
    void MouseMovedOverImage(const TToolState& tools, unsigned shift, int x, int y);
    void Activated();
    void Deactivated();

    TCanvas& Canvas() override { return *CanvasPtr; }

    // Labels: the list, creating, selecting, dragging, restyling, typing, deleting.
    TLabelEditor& Labels() { return LabelEditor; }
    const TLabelEditor& Labels() const { return LabelEditor; }
    // Flood fills and the region.
    const TFloodFillList& FloodFills() const { return FillList; }
    // Appends a fill as it is, replayed at the next redraw.
    void AppendFillRecord(const TFloodFillRec& fill) { FillList.push_back(fill); }
    void AddFloodFill(int x, int y, TColor color);
    void DeleteLastFloodFill();
    void DeleteAllFloodFills();
    void StartRegion(int x, int y);
    void EditRegionByDialog();
    // Selects the region between two corners (top left, bottom right) and frames it.
    void SelectRegion(QPoint topLeft, QPoint bottomRight);
    bool RegionSelected() const { return Region.Selected; }
    QPoint RegionTopLeft() const { return Region.TopLeft; }
    QPoint RegionBottomRight() const { return Region.BottomRight; }

protected:
    // The kind's part of its file after the bitmap size, the mirror of LoadGraphData.
    virtual void WriteGraphBody(TGraphFileWriter& file) const = 0;
    // The bitmap the kind draws into besides the canvas.
    QImage& MutableImage() { return Bitmap; }
    // A new, empty function object of the kind, for the add flow; nullptr
    // for a kind without functions.
    virtual std::unique_ptr<TGraphFuncObj> CreateFunction() const { return nullptr; }
    // Takes the labels and fills of a loaded body, fits text boxes to this
    // machine's fonts and to the bitmap, then applies the bitmap size.
    void AdoptLoadedOverlay(TLabelList labels, TFloodFillList fills, QSize size);
    // Resizes the bitmap (each side 1..2000 is kept as asked) and reads the size back.
    void SetBitmapSize(int width, int height);
    // The redraw cycle every kind's RedrawGraph runs: mark modified, busy
    // cursor, clear to background, drawKind(), the overlay, show the result.
    void RedrawWith(TColor background, const std::function<void()>& drawKind);

private:
    // What the label editor sees of the window.
    void Redraw() override { RedrawGraph(); }
    void MarkModified() override { SetModified(true); }
    bool HasFloodFills() const override { return !FillList.empty(); }
    void DropWindowGesture() override { OwnMouseMode = TMouseMode::Idle; }
    // What the undo history sees of the window.
    bool RestoreDocument(const TDocumentState& state) override;
    bool InGesture() const override;
    // Saved as it is now: unmodified, and the undo stack's clean state.
    void DocumentSaved();
    // The flag and its report, with no change noted.
    void ShowModified(bool modified);
    // Undo or Redo: step is the history's.
    void StepHistory(bool (TUndoHistory::*step)());
    // Takes the mouse for one of the window's own modes (or gives it back).
    void SetMouseMode(TMouseMode mode);

    QImage RegionImage() const;
    bool ChooseOutputImage(bool forClipboard, QImage& image);
    void MoveRegion(int x, int y);
    void EndRegion();
    void ImageChanged() { Host().ImageChanged(Bitmap.rect()); }
    // Drops the labels and fills that lie wholly beyond a smaller bitmap.
    void DropLabelsAndFillsBeyond(QSize size);
    bool WriteBitmapFile(const QImage& image, const std::string& name, TImageFormat format);
    // Asks, with a region selected, whether it (true) or the whole bitmap is wanted.
    bool ChooseOutputRegion(bool forClipboard, bool& useRegion);
    // The area of the picture as SVG or PDF (func_win_picture.cpp).
    bool WriteVectorFile(const QRect& area, const std::string& name, TImageFormat format, const std::string& failure);
    // Resizes the bitmap (a new size from the user), drops what lies beyond it and redraws.
    void ResizeBitmap(int width, int height);
    bool StartZoomBox(unsigned shift, int x, int y);
    void MoveZoomBox(int x, int y);
    void EndZoomBox(int x, int y);
    void CancelZoomBox();
    // Picks the nearest curve again (after the pointer moved) or keeps the traced one.
    void UpdateTrace(bool pick);
    void HideTrace();
    void TraceAtPointer(const TToolState& tools, int x, int y);
    void RotateDrag(int x, int y);
    void EndRotateDrag();
    void RecordView();
    void OverlayChanged(const QRect& rect);

    struct TViewToolState {
        bool TraceOn = false;
        bool TraceHasPointer = false;
        QPoint TracePointer;
        int TraceSteps = 0;
        std::optional<std::size_t> TraceIndex;
        TTraceSample Sample;
        bool BoxArmed = false;
        QPoint BoxStart;
        QPoint BoxEnd;
        bool RotateDragging = false;
        QPoint RotateFrom;
        int GestureDepth = 0;
        TViewHistory History;
        TAnalysisMarks Marks;
    };
    TViewToolState Tools;

    struct TRegion {
        bool Selected = false;
        QPoint TopLeft;
        QPoint BottomRight;
    };

    TFuncList FunctionList;
    TFloodFillList FillList;
    std::string FilePath;
    bool ModifiedFlag = false;
    QImage Bitmap;
    TColor Background = clWhite;
    QPoint LastMouse{-1, -1};
    // RegionDrag, ZoomBox or Idle; the label editor keeps the label modes.
    TMouseMode OwnMouseMode = TMouseMode::Idle;
    TRegion Region;

    std::unique_ptr<TCanvas> CanvasPtr;
    // While VectorPicture redraws: RedrawWith draws and nothing else.
    bool DrawingPicture = false;
    TWindowSettings OwnSettings;
    TWindowSettings* SharedSettings = &OwnSettings;
    THeadlessHost HeadlessHost;
    TWindowHost* CurrentHost = &HeadlessHost;
    std::string CaptionText;
    TLabelEditor LabelEditor{*this};
    // While a step is shown again: nothing it does is a change of its own.
    bool RestoringDocument = false;
    TUndoHistory History{*this};
};

} // namespace curvex
