/*
 * Holds a graph window's bitmap with its labels, fills and region, and carries mouse, key and
 * command input on to redrawing, saving, printing and export. A redraw clears the bitmap, lets the
 * window kind draw, adds the overlay in a fixed order and then tells the host and its listener.
 * The region frame is drawn into the bitmap itself by inverting pixels, so ClearSelections has to
 * run before the bitmap is exported. Undo states are whole graph file images plus the region; they
 * are loaded with RestoringDocument set, so that showing a step does not count as a new change.
 */
#include "window/func_win_ancestor.h"

#include "platform/printer.h"
#include "platform/prompt.h"
#include "platform/safe_file.h"
#include "platform/vector_export.h"
#include "window/document_commands.h"
#include "window/window_dialogs.h"
#include "window/window_kind.h"
#include "window/window_records.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <new>

namespace curvex {
namespace {

constexpr int MaxBitmapSide = 2000;

std::string FileNamePart(const std::string& path)
{
    return QFileInfo(QString::fromLocal8Bit(path.c_str())).fileName().toLocal8Bit().toStdString();
}

// The busy cursor for the life of a redraw, also when drawing throws.
class TBusyBracket {
public:
    explicit TBusyBracket(TWindowListener& listener) : Listener(listener) { Listener.BusyChanged(true); }
    ~TBusyBracket() { Listener.BusyChanged(false); }
    TBusyBracket(const TBusyBracket&) = delete;
    TBusyBracket& operator=(const TBusyBracket&) = delete;

private:
    TWindowListener& Listener;
};

// Round((side - 1) * percent * 0.01), ties to even, in extended precision.
int ScaledSide(int side, int percent)
{
    // For example, a side of 401 at 50 percent gives 400 * 50 * 0.01 = 200, and a side of 1 gives
    // 0 at whatever percentage.
    return static_cast<int>(std::nearbyint(static_cast<long double>(side - 1) * percent * 0.01L));
}

} // namespace

TFuncWinAncestor::TFuncWinAncestor() : CanvasPtr(std::make_unique<TCanvas>(Bitmap)) {}

// With a region selected or text being typed this still calls the host's listener, so an attached
// host must outlive the window or be replaced first through AttachHost(nullptr).
TFuncWinAncestor::~TFuncWinAncestor() { ClearSelections(); }

void TFuncWinAncestor::AttachHost(TWindowHost* host)
{
    CurrentHost = host ? host : &HeadlessHost;
    CurrentHost->SetCaption(CaptionText.empty() ? FormCaption() : CaptionText);
}

void TFuncWinAncestor::SetModified(bool modified)
{
    // The redraw of an undo step calls SetModified(true) as well; ignoring it here keeps the step
    // out of the history. StepHistory sets the flag afterwards.
    if (RestoringDocument)
        return;
    // Runs for a window already marked as changed too, whereas ShowModified returns early when the
    // flag stays the same.
    if (modified)
        History.NoteChange();
    ShowModified(modified);
}

void TFuncWinAncestor::ShowModified(bool modified)
{
    if (modified == ModifiedFlag)
        return;
    ModifiedFlag = modified;
    Host().Listener().ModifiedChanged(modified);
}

TMouseMode TFuncWinAncestor::MouseMode() const
{
    return OwnMouseMode != TMouseMode::Idle ? OwnMouseMode : LabelEditor.Mode();
}

void TFuncWinAncestor::SetMouseMode(TMouseMode mode)
{
    // MouseMode falls back on the editor's mode when the window's own is Idle, so a gesture left
    // in the editor would still be reported after a switch to Idle.
    LabelEditor.DropGesture();
    OwnMouseMode = mode;
}

bool TFuncWinAncestor::SaveGraphToFile(const std::string& name)
{
    return WriteGraphFile(name, KindEntry().Code, BitmapSize(),
                          [this](TGraphFileWriter& file) { WriteGraphBody(file); });
}

bool TFuncWinAncestor::IsColorInUse(TColor color) const { return color == Background; }

void TFuncWinAncestor::SetFileName(const std::string& name)
{
    FilePath = name.substr(0, 255);
    CaptionText = GetGraphKindName() + " - [" + FileNamePart(FilePath) + "]";
    Host().SetCaption(CaptionText);
}

void TFuncWinAncestor::SaveGraph()
{
    ClearSelections();
    if (SaveGraphToFile(FilePath))
        DocumentSaved();
}

void TFuncWinAncestor::SaveGraphAs(const std::string& name)
{
    ClearSelections();
    // State and name change only after a successful write; a failed one leaves the window with its
    // former file name and still marked as changed.
    if (SaveGraphToFile(name)) {
        DocumentSaved();
        SetFileName(name);
    }
}

void TFuncWinAncestor::DocumentSaved()
{
    SetModified(false);
    History.MarkSaved();
}

// A changed window that was never saved is asked about too, by its caption,
// and saved under a name the user picks.
bool TFuncWinAncestor::QuerySaveChanges()
{
    ClearSelections();
    if (!ModifiedFlag)
        return true;
    const std::string name = FilePath.empty() ? FormCaption() : FileNamePart(FilePath);
    const TMsgResult answer =
        Prompt().Show(TMsgKind::Confirmation, "Save Changes To Graph " + name + "?", mbYes | mbNo | mbCancel);
    // The result tells the caller whether to go on: true after No or a completed save, false after
    // Cancel, a dismissed name dialog or a failed write.
    if (answer == TMsgResult::No)
        return true;
    if (answer != TMsgResult::Yes)
        return false;
    ClearSelections();
    if (FilePath.empty()) {
        std::string path;
        if (!ChooseGraphSaveName(path) || !SaveGraphToFile(path))
            return false;
        SetFileName(path);
    } else if (!SaveGraphToFile(FilePath)) {
        return false;
    }
    DocumentSaved();
    return true;
}

TColor TFuncWinAncestor::PickFunctionColor(int index) const
{
    // A palette colour not yet in use wins, whatever the index. Only when all are taken does the
    // index choose, wrapped round the palette.
    for (const TColor color : FunctionPalette) {
        if (!IsColorInUse(color))
            return color;
    }
    if (index < 0)
        return FunctionPalette[0];
    // A curve in the background colour would be invisible: take the next entry.
    const std::size_t entry = static_cast<std::size_t>(index) % FunctionPalette.size();
    // With a palette of 10 entries, say, index 12 gives entry 2, or entry 3 if entry 2 is the
    // background; the second modulo takes the last entry's successor back to entry 0.
    const TColor color = FunctionPalette[entry];
    return color == Background ? FunctionPalette[(entry + 1) % FunctionPalette.size()] : color;
}

bool TFuncWinAncestor::CheckFunctionLimit() const
{
    if (FunctionList.size() < MaxFunctions)
        return true;
    ShowError("This Window Can Not Accept More Than 50 Functions");
    return false;
}

void TFuncWinAncestor::NewFunction()
{
    if (!CheckFunctionLimit())
        return;
    std::unique_ptr<TGraphFuncObj> object = CreateFunction();
    // The colour is chosen from the count before the new function joins the list. If the dialog is
    // cancelled, the object is freed on return and nothing is redrawn.
    if (!object || !object->RunAddDialog(PickFunctionColor(static_cast<int>(FunctionList.size()))))
        return;
    FunctionList.push_back(std::move(object));
    RedrawGraph();
}

bool TFuncWinAncestor::AddFunction(std::unique_ptr<TGraphFuncObj> object)
{
    // Unlike NewFunction this neither shows a message nor redraws. On false the object is not
    // handed back: it is freed with the parameter.
    if (FunctionList.size() >= MaxFunctions)
        return false;
    FunctionList.push_back(std::move(object));
    return true;
}

void TFuncWinAncestor::ApplyBitmapSize(int width, int height)
{
    // A step shown again keeps the scroll position while the size stays.
    if (RestoringDocument) {
        if (QSize(width, height) != Bitmap.size()) {
            SetBitmapSize(width, height);
            CenterBitmap();
        }
        RedrawGraph();
        return;
    }
    SetBitmapSize(width, height);
    CenterBitmap();
    RedrawGraph();
    // RedrawWith marks the window as changed, so the flag is cleared and the history restarted
    // only after the redraw; in the other order a freshly loaded graph would count as modified.
    SetModified(false);
    History.Restart();
}

void TFuncWinAncestor::AdoptLoadedOverlay(TLabelList labels, TFloodFillList fills, QSize size)
{
    // Text boxes follow the fonts of this machine and stay on the bitmap.
    for (auto& label : labels) {
        if (label->LabelTypeCode() != LabelCodeText)
            continue;
        auto& text = static_cast<TDrawText&>(*label);
        // The box is measured first, since the next call needs its far corner. The size comes in
        // as a parameter because the bitmap still has its old size until ApplyBitmapSize runs.
        text.MeasureBox(Canvas());
        text.ForceTextToStayOnBmp(size);
    }
    // Labels and fills are put in place before ApplyBitmapSize, as its redraw already draws them.
    LabelEditor.Replace(std::move(labels));
    FillList = std::move(fills);
    ApplyBitmapSize(size.width(), size.height());
}

TDocumentState TFuncWinAncestor::CaptureDocument() const
{
    // Without a selected region the corners are stored as zero points, so the state does not carry
    // the leftover corners of an earlier region.
    return {GraphFileImage(KindEntry().Code, BitmapSize(), [this](TGraphFileWriter& file) { WriteGraphBody(file); }),
            Region.Selected, Region.Selected ? Region.TopLeft : QPoint(),
            Region.Selected ? Region.BottomRight : QPoint()};
}

bool TFuncWinAncestor::RestoreDocument(const TDocumentState& state)
{
    TGraphFileReader file;
    int kind = 0;
    if (!file.OpenImage(state.File, kind))
        return false;
    if (kind != KindEntry().Code) {
        file.Close();
        ReportCorruptFile();
        return false;
    }
    // Has to come before Region is overwritten: the old frame is removed by drawing it again at
    // its old corners.
    ClearSelections();
    // Set first, so that the redraw of the load frames it.
    Region = {state.RegionSelected, state.RegionTopLeft, state.RegionBottomRight};
    RestoringDocument = true;
    bool loaded = false;
    // The flag is reset on the throwing path too; if it stayed set, SetModified would ignore all
    // later changes.
    try {
        loaded = LoadGraphData(file);
    } catch (...) {
        RestoringDocument = false;
        throw;
    }
    RestoringDocument = false;
    // After a failed load the frame may not have been drawn, and ClearSelections would then draw
    // one instead of removing it.
    if (!loaded)
        Region.Selected = false;
    return loaded;
}

bool TFuncWinAncestor::InGesture() const
{
    const TMouseMode mode = MouseMode();
    // Typing does not count as a gesture here, because StepHistory ends it itself before it takes
    // the step.
    return (mode != TMouseMode::Idle && mode != TMouseMode::Typing) || Tools.GestureDepth > 0 || Tools.RotateDragging;
}

void TFuncWinAncestor::Undo() { StepHistory(&TUndoHistory::Undo); }

void TFuncWinAncestor::Redo() { StepHistory(&TUndoHistory::Redo); }

void TFuncWinAncestor::StepHistory(bool (TUndoHistory::*step)())
{
    if (InGesture())
        return;
    LabelEditor.FinishTyping();
    // ShowModified and not SetModified, which would note the undo or redo as a change of its own.
    // The flag can go off again when a step leads back to the saved state.
    if ((History.*step)())
        ShowModified(History.ChangedSinceSaved());
}

void TFuncWinAncestor::ClearBitmap(TColor color)
{
    TCanvas& canvas = Canvas();
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(color);
    // Kept so that PickFunctionColor can avoid curves in this colour, and as the first fill of a
    // bitmap made by SetBitmapSize.
    Background = color;
    canvas.FillRect(QRect(0, 0, Bitmap.width(), Bitmap.height()));
    canvas.SetBrushStyle(TBrushStyle::Clear);
}

void TFuncWinAncestor::DrawLabelsAndFills()
{
    TCanvas& canvas = Canvas();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    LabelEditor.DrawLabels(canvas);
    // The order decides what a fill can meet: label outlines are already drawn and can bound it,
    // while typed text, the region frame and the selection marks come later and cannot.
    if (!FillList.empty()) {
        canvas.SetPenMode(TPenMode::Copy);
        ReplayFloodFills(canvas, FillList);
    }
    LabelEditor.DrawTypedText();
    if (Region.Selected)
        DrawRegionFrame(canvas, Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
    LabelEditor.DrawSelectionMarks();
}

void TFuncWinAncestor::RedrawWith(TColor background, const std::function<void()>& drawKind)
{
    // With DrawingPicture set only the drawing steps run; no change is noted and neither the host
    // nor its listener is told.
    if (DrawingPicture) {
        ClearBitmap(background);
        drawKind();
        DrawLabelsAndFills();
        return;
    }
    SetModified(true);
    // Lives until the function returns, so the listener gets BusyChanged(false) after Redrawn.
    TBusyBracket busy(Host().Listener());
    ClearBitmap(background);
    drawKind();
    DrawLabelsAndFills();
    Host().ImageChanged(Bitmap.rect());
    RecordView();
    UpdateTrace(false);
    ShowStatus();
    Host().ViewToolsChanged();
    Host().Listener().Redrawn();
}

void TFuncWinAncestor::CenterBitmap()
{
    const QSize client = Host().ClientSize();
    // Half the difference in each axis: a bitmap 800 wide in a client area 600 wide is scrolled to
    // x = 100.
    Host().SetScrollPosition(
        QPoint(std::abs(Bitmap.width() - client.width()) / 2, std::abs(Bitmap.height() - client.height()) / 2));
}

void TFuncWinAncestor::SetBitmapSize(int width, int height)
{
    // Sizes out of range are adjusted, not refused: 0 becomes 1 and 5000 becomes 2000.
    width = std::clamp(width, 1, MaxBitmapSide);
    height = std::clamp(height, 1, MaxBitmapSide);
    // The new image is complete before the old one is given up, so a failed allocation throws with
    // bitmap and canvas unchanged; ResizeBitmap relies on this.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(ToRgb32(Background));
    // The canvas is bound to Bitmap, so it is destroyed before the image is replaced and made
    // again on the new one.
    CanvasPtr.reset();
    Bitmap = std::move(image);
    CanvasPtr = std::make_unique<TCanvas>(Bitmap);
    Host().ImageResized();
}

void TFuncWinAncestor::ChangeBitmapSize()
{
    int width = Bitmap.width(), height = Bitmap.height();
    if (!WindowDialogs().EditBitmapSize(width, height))
        return;
    ClearSelections();
    ResizeBitmap(width, height);
}

void TFuncWinAncestor::ResizeBitmap(int width, int height)
{
    const int oldWidth = Bitmap.width(), oldHeight = Bitmap.height();
    try {
        SetBitmapSize(width, height);
    } catch (const std::bad_alloc&) {
        // The old bitmap is still in place here, so the comparison below finds no smaller side,
        // nothing is dropped and the old picture is drawn again.
        ShowError("Out of Memory");
    }
    if (Bitmap.width() < oldWidth || Bitmap.height() < oldHeight)
        DropLabelsAndFillsBeyond(Bitmap.size());
    CenterBitmap();
    RedrawGraph();
}

void TFuncWinAncestor::DropLabelsAndFillsBeyond(QSize size)
{
    LabelEditor.DropLabelsBeyond(size);
    const int width = size.width(), height = size.height();
    // At width 300 a seed at x = 299 stays and one at 300 goes. Moving it to the edge instead
    // could fill quite another area.
    std::erase_if(FillList, [=](const TFloodFillRec& fill) { return fill.X > width - 1 || fill.Y > height - 1; });
}

QImage TFuncWinAncestor::RegionImage() const
{
    // Copies pixels as they stand, so the caller must have removed the frame and marks through
    // ClearSelections first.
    const QRect region = RegionRect(Region.TopLeft, Region.BottomRight);
    QImage image = Bitmap.copy(region);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

void TFuncWinAncestor::PrintGraph(bool selectionOnly, int copies, TPrinterTarget& printer)
{
    // Read before ClearSelections, which resets Region.Selected but leaves the corners, so
    // RegionRect can still use them further down.
    const bool useRegion = selectionOnly && Region.Selected;
    ClearSelections();
    const int percent = WindowSettings().PrintScalePercent;
    const QRect source = useRegion ? RegionRect(Region.TopLeft, Region.BottomRight) : Bitmap.rect();
    std::optional<TVectorPicture> picture;
    try {
        picture = VectorPicture();
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return;
    }
    // At 100 percent ScaledSide is bypassed, as it scales side - 1 and would turn 400 into 399.
    const QSize scaled = percent == 100
                             ? source.size()
                             : QSize(ScaledSide(source.width(), percent), ScaledSide(source.height(), percent));
    for (int copy = 0; copy < copies; ++copy) {
        // Each copy is a document of its own; when one cannot be started, the remaining copies are
        // given up too.
        QPainter* page = printer.BeginDocument();
        if (!page)
            return;
        // The painter's device is the printable area, its origin at the area's top left.
        const QPaintDevice* area = page->device();
        PaintPictureArea(*page, *picture, source, PlaceOnPage(scaled, QSizeF(area->width(), area->height())), true);
        printer.EndDocument();
    }
}

bool TFuncWinAncestor::ChooseOutputRegion(bool forClipboard, bool& useRegion)
{
    useRegion = Region.Selected;
    // If the query is cancelled, the function returns before ClearSelections, so the region stays
    // selected. Without a region no question is asked and the whole bitmap is used.
    if (Region.Selected && !WindowDialogs().UseRegionQuery(forClipboard, useRegion))
        return false;
    ClearSelections();
    return true;
}

bool TFuncWinAncestor::ChooseOutputImage(bool forClipboard, QImage& image)
{
    bool useSelected = false;
    if (!ChooseOutputRegion(forClipboard, useSelected))
        return false;
    try {
        image = useSelected ? RegionImage() : Bitmap;
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    return true;
}

std::optional<TImageFormat> KnownImageFormat(const std::string& path)
{
    // Only the part after the last dot counts, in upper or lower case: "a.b.PNG" is Png, while a
    // name without a dot has no known format.
    const QString suffix = QFileInfo(QString::fromLocal8Bit(path.c_str())).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TImageFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return TImageFormat::Bmp;
    if (suffix == QLatin1String("svg"))
        return TImageFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return TImageFormat::Pdf;
    return std::nullopt;
}

TImageFormat ImageFormatFor(const std::string& path, TImageFormat fallback)
{
    return KnownImageFormat(path).value_or(fallback);
}

bool TFuncWinAncestor::SaveBitmapToFile(const std::string& name, TImageFormat format)
{
    // Vector formats are passed an area to be drawn and not a pixel image, so they ask for the
    // region only and skip ChooseOutputImage.
    if (format == TImageFormat::Svg || format == TImageFormat::Pdf) {
        bool useRegion = false;
        if (!ChooseOutputRegion(false, useRegion))
            return false;
        const QRect area = useRegion ? RegionRect(Region.TopLeft, Region.BottomRight) : Bitmap.rect();
        return WriteVectorFile(area, name, format, "Unable to Write Bitmap File " + FileNamePart(name));
    }
    QImage image;
    return ChooseOutputImage(false, image) && WriteBitmapFile(image, name, format);
}

void TFuncWinAncestor::CopyBitmapToClipboard()
{
    QImage image;
    if (ChooseOutputImage(true, image))
        QGuiApplication::clipboard()->setImage(image);
}

// Writes a BMP or PNG file; an existing file is replaced only by a complete
// new one.
bool TFuncWinAncestor::WriteBitmapFile(const QImage& image, const std::string& name, TImageFormat format)
{
    return SaveImageFile(image, name, format == TImageFormat::Png ? "PNG" : "BMP",
                         "Unable to Write Bitmap File " + FileNamePart(name));
}

void TFuncWinAncestor::ClearSelections()
{
    // Drawing in NotXor removes the frame only if it is there now; the Selected flag stands for
    // that, so a second call in a row does not bring the frame back.
    if (Region.Selected) {
        Host().Listener().TextEditingChanged(false);
        Host().Listener().LabelPenReleased();
        Region.Selected = false;
        DrawRegionFrame(Canvas(), Region.TopLeft, Region.BottomRight, TPenMode::NotXor);
        Host().ImageChanged(Bitmap.rect());
    }
    LabelEditor.ClearLabelSelection();
    if (MouseMode() == TMouseMode::Typing) {
        Host().Listener().LabelPenReleased();
        LabelEditor.FinishTyping();
    }
}

void TFuncWinAncestor::GraphMouseDown(const TToolState& tools, unsigned shift, int x, int y)
{
    // Shift and the left button must be exactly what is held: with Ctrl added, only the
    // RegionSelect tool starts a region.
    if (shift == (ssShift | ssLeft) || tools.RegionSelect) {
        Host().Listener().RegionToggleUsed();
        ClearSelections();
        StartRegion(x, y);
        return;
    }
    const TLabelTool tool = tools.Tool;
    if (tool == TLabelTool::Off && StartZoomBox(shift, x, y))
        return;
    if (tool == TLabelTool::FloodFill) {
        ClearSelections();
        AddFloodFill(x, y, tools.Pen.Color);
        return;
    }
    // Tried before ClearSelections, so a press that starts a label drag leaves the current
    // selection in place.
    if (LabelEditor.TryStartLabelDrag(tool, x, y))
        return;
    ClearSelections();
    if (tool == TLabelTool::Text) {
        LabelEditor.StartTyping(tools, x, y);
    } else if (tool == TLabelTool::Off) {
        LabelEditor.SelectNearestLabel(x, y);
        // A further press during a rotation must not reset the start point or begin a second view
        // gesture.
        if (CanRotateByDrag() && (shift & ssLeft) && !Tools.RotateDragging) {
            Tools.RotateDragging = true;
            Tools.RotateFrom = QPoint(x, y);
            BeginViewGesture();
        }
    } else {
        LabelEditor.StartShape(x, y);
    }
}

void TFuncWinAncestor::GraphMouseMove(const TToolState& tools, unsigned, int x, int y)
{
    switch (MouseMode()) {
    case TMouseMode::RubberBand: LabelEditor.DragShape(tools, x, y); break;
    case TMouseMode::LabelDrag: LabelEditor.MoveDraggedLabel(x, y); break;
    case TMouseMode::RegionDrag: MoveRegion(x, y); break;
    case TMouseMode::ZoomBox: MoveZoomBox(x, y); break;
    default:
        // Rotation has its own flag and is no mouse mode, which is why it is handled under default
        // and InGesture tests it separately.
        if (Tools.RotateDragging)
            RotateDrag(x, y);
        break;
    }
}

void TFuncWinAncestor::GraphMouseUp(const TToolState& tools, unsigned, int x, int y)
{
    EndRotateDrag();
    switch (MouseMode()) {
    case TMouseMode::RubberBand: LabelEditor.EndShape(tools); break;
    case TMouseMode::LabelDrag: LabelEditor.EndLabelDrag(tools.Tool); break;
    case TMouseMode::RegionDrag: EndRegion(); break;
    case TMouseMode::ZoomBox: EndZoomBox(x, y); break;
    default: break;
    }
    // Typing begins with the press and has to survive the release of the same click; SetMouseMode
    // would drop it.
    if (MouseMode() != TMouseMode::Typing)
        SetMouseMode(TMouseMode::Idle);
    History.Resume();
}

void TFuncWinAncestor::GraphKeyPress(char key)
{
    // 27 is the Esc character. It goes on to the label editor even when it has cancelled a zoom
    // box.
    if (MouseMode() == TMouseMode::ZoomBox && key == 27)
        CancelZoomBox();
    LabelEditor.TypeKey(key);
}

void TFuncWinAncestor::MouseMovedOverImage(const TToolState& tools, unsigned shift, int x, int y)
{
    GraphMouseMove(tools, shift, x, y);
    LastMouse = QPoint(x, y);
    TraceAtPointer(tools, x, y);
    ShowStatus();
}

void TFuncWinAncestor::Activated()
{
    // A point off the bitmap stands for the pointer until the next move, so no old position
    // remains from before.
    LastMouse = QPoint(-1, -1);
    ShowStatus();
}

void TFuncWinAncestor::Deactivated() { ClearSelections(); }

} // namespace curvex
