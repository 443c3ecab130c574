#include "window/func_win_ancestor.h"

#include "platform/printer.h"
#include "platform/prompt.h"
#include "platform/safe_file.h"
#include "window/document_commands.h"
#include "window/print_scale.h"
#include "window/window_dialogs.h"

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
    return static_cast<int>(std::nearbyint(static_cast<long double>(side - 1) * percent * 0.01L));
}

} // namespace

TFuncWinAncestor::TFuncWinAncestor() : CanvasPtr(std::make_unique<TCanvas>(GraphImage)) {}

TFuncWinAncestor::~TFuncWinAncestor() { ClearSelections(); }

void TFuncWinAncestor::AttachHost(TWindowHost* host)
{
    CurrentHost = host ? host : &HeadlessHost;
    CurrentHost->SetCaption(CaptionText.empty() ? FormCaption() : CaptionText);
}

bool TFuncWinAncestor::IsColorInUse(TColor color) const { return color == BackgroundColor; }

void TFuncWinAncestor::SetFileName(const std::string& name)
{
    FileName = name.substr(0, 255);
    CaptionText = GetGraphKindName() + " - [" + FileNamePart(FileName) + "]";
    Host().SetCaption(CaptionText);
}

void TFuncWinAncestor::SaveGraph()
{
    ClearSelections();
    if (SaveGraphToFile(FileName))
        Modified = false;
}

void TFuncWinAncestor::SaveGraphAs(const std::string& name)
{
    ClearSelections();
    if (SaveGraphToFile(name)) {
        Modified = false;
        SetFileName(name);
    }
}

// A changed window that was never saved is asked about too, by its caption,
// and saved under a name the user picks.
bool TFuncWinAncestor::QuerySaveChanges()
{
    ClearSelections();
    if (!Modified)
        return true;
    const std::string name = FileName.empty() ? FormCaption() : FileNamePart(FileName);
    const TMsgResult answer =
        Prompt().Show(TMsgKind::Confirmation, "Save Changes To Graph " + name + "?", mbYes | mbNo | mbCancel);
    if (answer == TMsgResult::No)
        return true;
    if (answer != TMsgResult::Yes)
        return false;
    ClearSelections();
    if (FileName.empty()) {
        std::string path;
        if (!ChooseGraphSaveName(path) || !SaveGraphToFile(path))
            return false;
        SetFileName(path);
    } else if (!SaveGraphToFile(FileName)) {
        return false;
    }
    Modified = false;
    return true;
}

TColor TFuncWinAncestor::PickFunctionColor(int index) const
{
    for (const TColor color : FunctionPalette) {
        if (!IsColorInUse(color))
            return color;
    }
    if (index < 0)
        return FunctionPalette[0];
    // A curve in the background colour would be invisible: take the next entry.
    const std::size_t entry = static_cast<std::size_t>(index) % FunctionPalette.size();
    const TColor color = FunctionPalette[entry];
    return color == BackgroundColor ? FunctionPalette[(entry + 1) % FunctionPalette.size()] : color;
}

bool TFuncWinAncestor::CheckFunctionLimit() const
{
    if (FuncList.size() < MaxFunctions)
        return true;
    ShowError("This Window Can Not Accept More Than 50 Functions");
    return false;
}

void TFuncWinAncestor::NewFunction()
{
    if (!CheckFunctionLimit())
        return;
    std::unique_ptr<TGraphFuncObj> object = CreateFunction();
    if (!object || !object->RunAddDialog(PickFunctionColor(static_cast<int>(FuncList.size()))))
        return;
    FuncList.push_back(std::move(object));
    RedrawGraph();
}

bool TFuncWinAncestor::AddFunction(std::unique_ptr<TGraphFuncObj> object)
{
    if (FuncList.size() >= MaxFunctions)
        return false;
    FuncList.push_back(std::move(object));
    return true;
}

void TFuncWinAncestor::ApplyBitmapSize(int width, int height)
{
    SetBitmapSize(width, height);
    CenterBitmap();
    RedrawGraph();
    Modified = false;
}

void TFuncWinAncestor::AdoptLoadedOverlay(TLabelList labels, TFloodFillList fills, int width, int height)
{
    LabelList = std::move(labels);
    FloodFillList = std::move(fills);
    // Text boxes follow the fonts of this machine and stay on the bitmap.
    for (auto& label : LabelList) {
        if (label->LabelTypeCode() != LabelCodeText)
            continue;
        auto& text = static_cast<TDrawText&>(*label);
        text.MeasureBox(Canvas());
        text.ForceTextToStayOnBmp(height, width);
    }
    ApplyBitmapSize(width, height);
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
    BackgroundColor = color;
    canvas.FillRect(QRect(0, 0, BmpWidth, BmpHeight));
    canvas.SetBrushStyle(TBrushStyle::Clear);
}

void TFuncWinAncestor::DrawLabelsAndFills()
{
    TCanvas& canvas = Canvas();
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (const auto& label : LabelList)
        label->Draw(canvas, TPenMode::Copy);
    if (!FloodFillList.empty()) {
        canvas.SetPenMode(TPenMode::Copy);
        ReplayFloodFills(canvas, FloodFillList);
    }
    if (RegionSelected)
        DrawRegionFrame(canvas, RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
    LabelEditor.DrawSelectionMarks();
}

void TFuncWinAncestor::RedrawWith(TColor background, const std::function<void()>& drawKind)
{
    Modified = true;
    TBusyBracket busy(Host().Listener());
    ClearBitmap(background);
    drawKind();
    DrawLabelsAndFills();
    Host().ImageChanged(GraphImage.rect());
    RecordView();
    UpdateTrace(false);
    ShowStatus();
    Host().ViewToolsChanged();
    Host().Listener().Redrawn();
}

void TFuncWinAncestor::CenterBitmap()
{
    const QSize client = Host().ClientSize();
    Host().SetScrollPosition(
        QPoint(std::abs(BmpWidth - client.width()) / 2, std::abs(BmpHeight - client.height()) / 2));
}

void TFuncWinAncestor::SetBitmapSize(int width, int height)
{
    width = std::clamp(width, 1, MaxBitmapSide);
    height = std::clamp(height, 1, MaxBitmapSide);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(ToRgb32(BackgroundColor));
    CanvasPtr.reset();
    GraphImage = std::move(image);
    CanvasPtr = std::make_unique<TCanvas>(GraphImage);
    BmpWidth = GraphImage.width();
    BmpHeight = GraphImage.height();
    Host().ImageResized();
}

void TFuncWinAncestor::ChangeBitmapSize()
{
    int width = BmpWidth, height = BmpHeight;
    if (!WindowDialogs().EditBitmapSize(width, height))
        return;
    ClearSelections();
    ResizeBitmap(width, height);
}

void TFuncWinAncestor::ResizeBitmap(int width, int height)
{
    const int oldWidth = BmpWidth, oldHeight = BmpHeight;
    try {
        SetBitmapSize(width, height);
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
    }
    if (BmpWidth < oldWidth || BmpHeight < oldHeight)
        DropLabelsAndFillsBeyond(BmpWidth, BmpHeight);
    CenterBitmap();
    RedrawGraph();
}

void TFuncWinAncestor::DropLabelsAndFillsBeyond(int width, int height)
{
    std::erase_if(LabelList, [=](const auto& label) {
        return (label->X1 > width - 1 && label->X2 > width - 1) || (label->Y1 > height - 1 && label->Y2 > height - 1);
    });
    std::erase_if(FloodFillList, [=](const TFloodFillRec& fill) { return fill.X > width - 1 || fill.Y > height - 1; });
}

QImage TFuncWinAncestor::RegionImage() const
{
    const QRect region = RegionRect(RegionTopLeft, RegionBottomRight);
    QImage image = GraphImage.copy(region);
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

void TFuncWinAncestor::PrintGraph(bool selectionOnly, int copies, TPrinterTarget& printer)
{
    const bool useRegion = selectionOnly && RegionSelected;
    ClearSelections();
    const int percent = PrintScalePercent;
    QImage source;
    try {
        source = useRegion ? RegionImage() : GraphImage;
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return;
    }
    for (int copy = 0; copy < copies; ++copy) {
        QPainter* page = printer.BeginDocument();
        if (!page)
            return;
        if (percent == 100)
            page->drawImage(QPoint(0, 0), source);
        else
            page->drawImage(QRect(0, 0, ScaledSide(source.width(), percent), ScaledSide(source.height(), percent)),
                            source);
        printer.EndDocument();
    }
}

// With a region selected, asks whether it or the whole bitmap is wanted.
bool TFuncWinAncestor::ChooseOutputImage(bool forClipboard, QImage& image)
{
    if (!RegionSelected) {
        ClearSelections();
        image = GraphImage;
        return true;
    }
    bool useSelected = true;
    if (!WindowDialogs().UseRegionQuery(forClipboard, useSelected))
        return false;
    ClearSelections();
    try {
        image = useSelected ? RegionImage() : GraphImage;
    } catch (const std::bad_alloc&) {
        ShowError("Out of Memory");
        return false;
    }
    return true;
}

TImageFormat ImageFormatFor(const std::string& path, TImageFormat fallback)
{
    const QString suffix = QFileInfo(QString::fromLocal8Bit(path.c_str())).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TImageFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return TImageFormat::Bmp;
    return fallback;
}

bool TFuncWinAncestor::SaveBitmapToFile(const std::string& name, TImageFormat format)
{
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
    if (RegionSelected) {
        Host().Listener().TextEditingChanged(false);
        Host().Listener().LabelPenReleased();
        RegionSelected = false;
        DrawRegionFrame(Canvas(), RegionTopLeft, RegionBottomRight, TPenMode::NotXor);
        Host().ImageChanged(GraphImage.rect());
    }
    LabelEditor.ClearLabelSelection();
    if (MouseMode == TMouseMode::Typing) {
        Host().Listener().LabelPenReleased();
        LabelEditor.FinishTyping();
    }
}

void TFuncWinAncestor::GraphMouseDown(const TToolState& tools, unsigned shift, int x, int y)
{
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
    if (LabelEditor.TryStartLabelDrag(tool, x, y))
        return;
    ClearSelections();
    if (tool == TLabelTool::Text) {
        LabelEditor.StartTyping(tools, x, y);
    } else if (tool == TLabelTool::Off) {
        LabelEditor.SelectNearestLabel(x, y);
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
    switch (MouseMode) {
    case TMouseMode::RubberBand: LabelEditor.DragShape(tools, x, y); break;
    case TMouseMode::LabelDrag: LabelEditor.MoveDraggedLabel(x, y); break;
    case TMouseMode::RegionDrag: MoveRegion(x, y); break;
    case TMouseMode::ZoomBox: MoveZoomBox(x, y); break;
    default:
        if (Tools.RotateDragging)
            RotateDrag(x, y);
        break;
    }
}

void TFuncWinAncestor::GraphMouseUp(const TToolState& tools, unsigned, int x, int y)
{
    EndRotateDrag();
    switch (MouseMode) {
    case TMouseMode::RubberBand: LabelEditor.EndShape(tools); break;
    case TMouseMode::LabelDrag: LabelEditor.EndLabelDrag(tools.Tool); break;
    case TMouseMode::RegionDrag: EndRegion(); break;
    case TMouseMode::ZoomBox: EndZoomBox(x, y); break;
    default: break;
    }
    if (MouseMode != TMouseMode::Typing)
        MouseMode = TMouseMode::Idle;
}

void TFuncWinAncestor::GraphKeyPress(char key)
{
    if (MouseMode == TMouseMode::ZoomBox && key == 27)
        CancelZoomBox();
    LabelEditor.TypeKey(key);
}

void TFuncWinAncestor::MouseMovedOverImage(const TToolState& tools, unsigned shift, int x, int y)
{
    GraphMouseMove(tools, shift, x, y);
    LastMouseX = x;
    LastMouseY = y;
    TraceAtPointer(tools, x, y);
    ShowStatus();
}

void TFuncWinAncestor::Activated()
{
    LastMouseX = -1;
    LastMouseY = -1;
    ShowStatus();
}

void TFuncWinAncestor::Deactivated() { ClearSelections(); }

} // namespace curvex
