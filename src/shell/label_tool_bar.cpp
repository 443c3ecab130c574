/*
 * Builds the label tool bar and keeps two pens apart: the one for new labels and the one of a
 * selected label. SelLabelShown decides which of them the colour, style and width controls display
 * and change. Edits to the new pen are just stored; edits to the selected pen are stored and
 * reported through SelectedPenChanged. ShowSelectedLabelPen switches to the selected pen and
 * RestoreNewLabelPen back again. With a new pen of width 2, selecting a label of width 5 shows 5,
 * dragging to 7 reports 7, and releasing the label shows 2 again.
 */
#include "shell/label_tool_bar.h"

#include "platform/choosers.h"
#include "platform/color_grid_widget.h"
#include "platform/event_guard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace curvex {
namespace {

// A small glyph for a tool or pen-style button.
QIcon Glyph(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1.5));
    draw(painter);
    return QIcon(pixmap);
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& hint, const QIcon& icon,
                        const QString& caption = {})
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    // A button gets either an icon or a caption; an empty caption selects the icon.
    if (caption.isEmpty())
        button->setIcon(icon);
    else
        button->setText(caption);
    button->setFixedSize(26, 26);
    return button;
}

} // namespace

TLabelToolBar::TLabelToolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("LabelToolBar");
    setFixedHeight(33);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    ToolButtons = new QButtonGroup(this);
    const struct {
        const char* Name;
        const char* Hint;
        TLabelTool Tool;
        std::function<void(QPainter&)> Draw;
    } tools[] = {
        {"ShapeOffButton", "Label Tools Off", TLabelTool::Off, nullptr},
        {"LineButton", "Draw Line", TLabelTool::Line, [](QPainter& p) { p.drawLine(3, 17, 17, 3); }},
        {"RectangleButton", "Draw Rectangle", TLabelTool::Rectangle, [](QPainter& p) { p.drawRect(3, 5, 14, 10); }},
        {"EllipseButton", "Draw Ellipse", TLabelTool::Ellipse, [](QPainter& p) { p.drawEllipse(2, 5, 16, 10); }},
        {"RoundRectButton", "Draw Round Rectangle", TLabelTool::RoundRect,
         [](QPainter& p) { p.drawRoundedRect(3, 5, 14, 10, 4, 4); }},
        {"FloodFillButton", "Flood Fill", TLabelTool::FloodFill,
         [](QPainter& p) { p.fillRect(4, 6, 12, 10, Qt::darkGray); }},
        {"TextButton", "Text Label", TLabelTool::Text,
         [](QPainter& p) { p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, "A"); }},
    };
    // An entry without a drawing function gets the caption "off" in place of a glyph.
    for (const auto& tool : tools) {
        QToolButton* button = ToolButton(this, tool.Name, tool.Hint, tool.Draw ? Glyph(tool.Draw) : QIcon(),
                                         tool.Draw ? QString() : QString("off"));
        ToolButtons->addButton(button, static_cast<int>(tool.Tool));
        layout->addWidget(button);
    }
    // One of the tools must have the value 0, since the group returns null for an unknown id.
    ToolButtons->button(0)->setChecked(true);
    // A click only informs the callback and leaves CurrentTool as it is; the receiver has to call
    // SetTool. As idClicked is not emitted by setChecked, SetTool does not come back here.
    connect(ToolButtons, &QButtonGroup::idClicked, this, [this](int id) {
        GuardEvent([&] {
            if (ToolClicked)
                ToolClicked(static_cast<TLabelTool>(id));
        });
    });
    layout->addSpacing(8);
    auto* font = new QToolButton(this);
    font->setObjectName("FontButton");
    font->setText("Font");
    font->setToolTip("Change Text Font");
    connect(font, &QToolButton::clicked, this, [this] {
        GuardEvent([this] {
            if (FontClicked)
                FontClicked();
        });
    });
    layout->addWidget(font);
    layout->addSpacing(8);
    LabelColorGrid = new TColorGrid(this);
    LabelColorGrid->setObjectName("LabelColorGrid");
    LabelColorGrid->setToolTip("Label Color");
    connect(LabelColorGrid, &TColorGrid::Changed, this, [this] {
        const TColor color = LabelColorGrid->ForegroundColor();
        const int index = LabelColorGrid->ForegroundIndex();
        // The new pen takes each change silently. For a selected label, colour and index are both
        // compared, so a signal that changes neither is not reported.
        if (!SelLabelShown) {
            NewColor = color;
            NewColorIndex = index;
        } else if (color != SelColor || index != SelColorIndex) {
            // The values are stored before the report, so if the receiver calls
            // ShowSelectedLabelPen with the same pen, that call returns at once.
            SelColor = color;
            SelColorIndex = index;
            ApplySelectedPen();
        }
    });
    layout->addWidget(LabelColorGrid);
    layout->addSpacing(8);
    PenButtons = new QButtonGroup(this);
    const char* penNames[] = {"SolidPen", "DashPen", "DotPen", "DashDotPen", "DashDotDotPen"};
    const char* penHints[] = {"Solid Line", "Dash Line", "Dot Line", "Dash Dot Line", "Dash Dot Dot Line"};
    const Qt::PenStyle penStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    for (int i = 0; i < 5; ++i) {
        const Qt::PenStyle style = penStyles[i];
        QToolButton* button = ToolButton(this, penNames[i], penHints[i], Glyph([style](QPainter& p) {
                                             p.setPen(QPen(Qt::black, 1, style));
                                             p.drawLine(1, 10, 19, 10);
                                         }));
        // The id is the position in the arrays, 0 for solid to 4 for dash dot dot, and is what the
        // pens keep as their style. Qt::PenStyle numbers solid as 1, so the two are not
        // interchangeable.
        PenButtons->addButton(button, i);
        layout->addWidget(button);
    }
    PenButtons->button(0)->setChecked(true);
    connect(PenButtons, &QButtonGroup::idClicked, this, [this](int style) {
        if (!SelLabelShown) {
            NewPenStyle = style;
        } else if (style != SelPenStyle) {
            SelPenStyle = style;
            ApplySelectedPen();
        }
    });
    layout->addSpacing(8);
    LabelPenWidth = new QScrollBar(Qt::Horizontal, this);
    LabelPenWidth->setObjectName("LabelPenWidth");
    LabelPenWidth->setRange(1, 10);
    LabelPenWidth->setPageStep(2);
    LabelPenWidth->setValue(1);
    LabelPenWidth->setToolTip("Label Width");
    LabelPenWidth->setFixedWidth(90);
    LabelPenSize = new QLabel("1", this);
    LabelPenSize->setObjectName("LabelPenSize");
    LabelPenSize->setMinimumWidth(20);
    // Unlike the button groups' idClicked, this signal also follows setValue from code, which is
    // why ShowPen blocks it.
    connect(LabelPenWidth, &QScrollBar::valueChanged, this, [this](int width) {
        LabelPenSize->setText(QString::number(width));
        if (!SelLabelShown) {
            NewPenWidth = width;
        } else if (width != SelPenWidth) {
            SelPenWidth = width;
            ApplySelectedPen();
        }
    });
    layout->addWidget(LabelPenWidth);
    layout->addWidget(LabelPenSize);
    layout->addStretch();
    // The starting colour comes from the grid and replaces the member defaults, so the pen matches
    // what the grid shows. The selected pen starts as the same colour but is overwritten when a
    // label's pen is first shown.
    NewColor = LabelColorGrid->ForegroundColor();
    NewColorIndex = LabelColorGrid->ForegroundIndex();
    SelColor = NewColor;
    SelColorIndex = NewColorIndex;
}

void TLabelToolBar::SetTool(TLabelTool tool)
{
    // The tool is recorded even when no button stands for it; the previously checked button then
    // stays checked.
    CurrentTool = tool;
    if (QAbstractButton* button = ToolButtons->button(static_cast<int>(tool)))
        button->setChecked(true);
}

void TLabelToolBar::ApplySelectedPen()
{
    // The whole pen is passed although one control changed, so the receiver can apply it without
    // knowing which. Without a callback the change stays in the bar.
    if (SelectedPenChanged)
        SelectedPenChanged({SelPenStyle, SelColorIndex, SelColor, SelPenWidth});
}

void TLabelToolBar::ChooseNewTextFont()
{
    // The chooser works on a copy, so cancelling leaves NewFont as it was.
    TFontSpec font = NewFont;
    if (Choosers().ChooseFont(font)) {
        ForceSystemFace(font);
        NewFont = font;
    }
}

void TLabelToolBar::SetNewTextFont(const TFontSpec& font)
{
    NewFont = font;
    ForceSystemFace(NewFont);
}

void TLabelToolBar::ShowPen(int style, int colorIndex, int width)
{
    // A style outside 0 to 4 has no button and leaves the checked one alone.
    if (QAbstractButton* button = PenButtons->button(style))
        button->setChecked(true);
    // Unblocked, these setters would run the change handlers, which could store a half-updated pen
    // or report it as the user's edit. Blocking also silences the handler that updates the width
    // text, so that is set by hand below.
    const QSignalBlocker gridBlock(LabelColorGrid), widthBlock(LabelPenWidth);
    LabelColorGrid->SetForegroundIndex(colorIndex);
    LabelPenWidth->setValue(width);
    LabelPenSize->setText(QString::number(width));
}

void TLabelToolBar::ShowSelectedLabelPen(const TLabelPen& pen)
{
    // Showing the same pen again leaves the controls untouched. The flag is part of the test
    // because the stored values can match while the new pen is on display.
    if (SelLabelShown && SelPenStyle == pen.Style && SelColor == pen.Color && SelPenWidth == pen.Width &&
        SelColorIndex == pen.ColorIndex)
        return;
    SelLabelShown = true;
    SelPenStyle = pen.Style;
    SelColor = pen.Color;
    SelPenWidth = pen.Width;
    SelColorIndex = pen.ColorIndex;
    ShowPen(pen.Style, pen.ColorIndex, pen.Width);
}

void TLabelToolBar::SetNewLabelPen(const TLabelPen& pen)
{
    NewPenStyle = pen.Style;
    NewColorIndex = pen.ColorIndex;
    NewColor = pen.Color;
    NewPenWidth = pen.Width;
    // While a selected label's pen is on display the new pen is only stored, and appears with the
    // next RestoreNewLabelPen.
    if (!SelLabelShown)
        ShowPen(NewPenStyle, NewColorIndex, NewPenWidth);
}

void TLabelToolBar::RestoreNewLabelPen()
{
    if (!SelLabelShown)
        return;
    // The flag is cleared first, so later edits go to the new pen again.
    SelLabelShown = false;
    ShowPen(NewPenStyle, NewColorIndex, NewPenWidth);
}

} // namespace curvex
