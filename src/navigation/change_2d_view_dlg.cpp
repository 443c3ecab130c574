/*
 * Edits the centre and zoom of a 2D view, with the centre shown both in graph units and in pixels.
 * The pixel fields and ViewZoom are the master values; CenterX, CenterY and the graph fields are
 * derived from them by UpdateFromPixels. A field is committed when the focus moves to another
 * control of the dialog or when OK is pressed. A commit either passes and refreshes the derived
 * fields, or reports the problem, puts the focus back and returns false, which also keeps OK from
 * closing the dialog. LoadView comes before editing, and StoreView reads the committed result.
 */
#include "navigation/change_2d_view_dlg.h"

#include "engine/compiler.h"
#include "engine/number_text.h"
#include "engine/x87.h"
#include "navigation/zoom_2d.h"
#include "platform/qt_dialog_util.h"
#include "platform/spin_edit_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace curvex {
namespace {

constexpr int EditMaxLength = 50;
constexpr int PixelsMaxDigits = 9;
QLineEdit* MakeEdit(const char* name, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    // The limit applies to text set by the program too: QLineEdit cuts it to this length.
    edit->setMaxLength(EditMaxLength);
    return edit;
}

TSpinEdit* MakePixelsEdit(const char* name, QWidget* parent)
{
    auto* edit = Named(new TSpinEdit(parent), name);
    // The same limits as in WholePixel and in the Ignore branch of CommitGraphField, so those
    // values fit the control.
    edit->setRange(-MaxViewCenterPix, MaxViewCenterPix);
    edit->SetMaxDigits(PixelsMaxDigits);
    edit->setValue(0);
    return edit;
}

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) { return Named(new QLabel(text, parent), name); }

// X= [x]   Y= [y]
void AddCentreRow(QGroupBox* box, QLabel* labelX, QWidget* editX, QLabel* labelY, QWidget* editY)
{
    labelX->setBuddy(editX);
    labelY->setBuddy(editY);
    auto* row = new QGridLayout(box);
    row->addWidget(labelX, 0, 0);
    row->addWidget(editX, 0, 1);
    row->addItem(new QSpacerItem(16, 0), 0, 2);
    row->addWidget(labelY, 0, 3);
    row->addWidget(editY, 0, 4);
    // The two edit columns share the spare width equally; labels and spacer keep theirs.
    row->setColumnStretch(1, 1);
    row->setColumnStretch(4, 1);
}

void SetText(QLineEdit* edit, const std::string& text)
{
    edit->setText(QString::fromLatin1(text.c_str()));
    // setText leaves the cursor at the end; moving it to the start shows the leading digits of a
    // number too long for the field.
    edit->setCursorPosition(0);
}

// A centre pixel of a view as the spin edits hold it: toward zero, within the limits.
int WholePixel(long double pix)
{
    // A NaN would pass through the clamp unchanged, and converting it to int is undefined. The
    // clamp also has to come before the cast, for the same reason. A centre of -12.7 becomes -12.
    if (std::isnan(pix))
        return 0;
    return static_cast<int>(std::clamp<long double>(x87::Trunc(pix), -MaxViewCenterPix, MaxViewCenterPix));
}

} // namespace

TChange2DViewDlg::TChange2DViewDlg(QWidget* parent)
    : TChange2DViewDlg(parent, {"GraphBox", "View Center (Graph Units From Center)", "PixelsBox", HelpContext})
{
    setObjectName("Change2DViewDlg");
    setWindowTitle("Change 2D Cartesian View");
    ZoomEdit->setText("1");
}

// Builds the whole dialog; the public constructor delegates here and then sets its own object
// name, title and initial zoom text. The group names and help context are parameters, so a dialog
// with other names can share the layout and the commit logic.
TChange2DViewDlg::TChange2DViewDlg(QWidget* parent, const TGroupNames& names) : QDialog(parent)
{
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("-00000000000.000000000")) + 12;

    auto* graphBox = Named(new QGroupBox(names.GraphTitle, this), names.GraphBox);
    auto* graphXLabel = MakeLabel("Label6", "X=", graphBox);
    auto* graphYLabel = MakeLabel("Label7", "Y=", graphBox);
    GraphXEdit = MakeEdit("ECartesianX", graphBox);
    GraphYEdit = MakeEdit("ECartesianY", graphBox);
    GraphXEdit->setMinimumWidth(fieldWidth);
    GraphYEdit->setMinimumWidth(fieldWidth);
    AddCentreRow(graphBox, graphXLabel, GraphXEdit, graphYLabel, GraphYEdit);

    auto* pixelsBox = Named(new QGroupBox("View Center (Pixels From Center)", this), names.PixelsBox);
    auto* pixelsXLabel = MakeLabel("Label8", "X=", pixelsBox);
    auto* pixelsYLabel = MakeLabel("Label9", "Y=", pixelsBox);
    PixelsXEdit = MakePixelsEdit("EPixelsX", pixelsBox);
    PixelsYEdit = MakePixelsEdit("EPixelsY", pixelsBox);
    AddCentreRow(pixelsBox, pixelsXLabel, PixelsXEdit, pixelsYLabel, PixelsYEdit);

    auto* zoomBox = Named(new QGroupBox("View Zoom", this), "ZoomBox");
    auto* zoomUnitNote = MakeLabel("Label1", "Values given in Pixels Per Graph Unit.", zoomBox);
    auto* smallZoomNote = MakeLabel("Label2", "Values where (1 > Zoom > 0) Give", zoomBox);
    auto* smallZoomNoteEnd = MakeLabel("Label5", "Multiple Graph Units Per Pixel.", zoomBox);
    ZoomEdit = MakeEdit("EViewZoom", zoomBox);
    ZoomEdit->setMinimumWidth(fieldWidth);
    auto* zoomLayout = new QGridLayout(zoomBox);
    zoomLayout->addWidget(zoomUnitNote, 0, 0);
    zoomLayout->addWidget(smallZoomNote, 1, 0);
    zoomLayout->addWidget(smallZoomNoteEnd, 2, 0);
    zoomLayout->addWidget(ZoomEdit, 0, 2, 3, 1, Qt::AlignVCenter);
    zoomLayout->setColumnMinimumWidth(1, 16);
    zoomLayout->setColumnStretch(2, 1);

    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QDialogButtonBox* buttons = MakeOkCancelHelp(this, names.HelpContext, OkButton, cancelButton, helpButton);
    // A click leaves the focus in the field: OK checks it itself, Cancel and Help must not.
    for (QPushButton* button : {OkButton, cancelButton, helpButton})
        button->setFocusPolicy(Qt::TabFocus);

    DialogLayout = new QVBoxLayout(this);
    DialogLayout->addWidget(graphBox);
    DialogLayout->addWidget(pixelsBox);
    DialogLayout->addWidget(zoomBox);
    DialogLayout->addWidget(buttons);
    DialogLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Visits the fields from top to bottom, then the buttons. The buttons accept focus by Tab, so
    // tabbing out of the zoom field onto OK commits it.
    QWidget* order[] = {GraphXEdit, GraphYEdit, PixelsXEdit, PixelsYEdit, ZoomEdit, OkButton, cancelButton, helpButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The signal covers the whole application, so FocusChanged has to filter out moves that do not
    // concern this dialog.
    FocusConnection = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget* old, QWidget* now) { GuardEvent([&] { FocusChanged(old, now); }); });
}

// Destroying the child widgets can still move the focus. Without this disconnect the handler could
// run after this class's own part of the object is gone, since the base class drops connections
// only later.
TChange2DViewDlg::~TChange2DViewDlg() { disconnect(FocusConnection); }

void TChange2DViewDlg::LoadView(const TView2D& view)
{
    // A zoom beyond the limits is brought within them, so that OK never confirms one.
    ViewZoom = std::isnan(view.Zoom) ? 1.0L : std::clamp(view.Zoom, MinZoom2D, MaxZoom2D);
    SetText(ZoomEdit, FormatValue15(ViewZoom));
    PixelsXEdit->setValue(WholePixel(view.CenterPixX));
    PixelsYEdit->setValue(WholePixel(view.CenterPixY));
    // Must come last: it divides the pixel values by ViewZoom, so both have to be in place.
    UpdateFromPixels();
}

// Takes the committed ViewZoom rather than the zoom text, so an uncommitted or rejected entry is
// not stored.
void TChange2DViewDlg::StoreView(TView2D& view)
{
    view.Zoom = ViewZoom;
    view.CenterPixX = PixelsXEdit->Value();
    view.CenterPixY = PixelsYEdit->Value();
}

// Graph centre = pixels / zoom: 150 pixels at zoom 20 give 7.5. Changing the zoom to 10 keeps the
// 150 pixels and turns the graph value into 15. ViewZoom must not be zero here.
void TChange2DViewDlg::UpdateFromPixels()
{
    CenterX = PixelsXEdit->Value() / ViewZoom;
    CenterY = PixelsYEdit->Value() / ViewZoom;
    SetText(GraphXEdit, FormatValue15(CenterX));
    SetText(GraphYEdit, FormatValue15(CenterY));
}

std::optional<std::pair<int, int>> TChange2DViewDlg::GraphToPixels(long double x, long double y) const
{
    return CenterToPixels2D(x, y, ViewZoom);
}

// Recomputes the graph texts from whole pixels, so a typed centre settles on a multiple of 1 /
// zoom: at zoom 20 the values move in steps of 0.05.
void TChange2DViewDlg::SetPixels(const std::pair<int, int>& pixels)
{
    PixelsXEdit->setValue(pixels.first);
    PixelsYEdit->setValue(pixels.second);
    UpdateFromPixels();
}

// An empty message from EvalViewField means success; otherwise the message is shown and the caller
// handles the focus.
bool TChange2DViewDlg::EvalField(const char* name, QLineEdit* edit, long double& value)
{
    const std::string message = EvalViewField(name, Latin1(edit), value);
    if (message.empty())
        return true;
    ShowError(message);
    return false;
}

// Commits the zoom text. A text that cannot be evaluated leaves ViewZoom alone; a value out of
// range offers OK to correct the text, Cancel to restore the last good zoom, or Ignore to take a
// limit.
bool TChange2DViewDlg::CommitZoomField()
{
    long double zoom = 0;
    if (!EvalField("Zoom Value", ZoomEdit, zoom)) {
        ZoomEdit->setFocus();
        return false;
    }
    if (ViewZoomInRange(zoom)) {
        ViewZoom = zoom;
        UpdateFromPixels();
        return true;
    }
    constexpr unsigned buttons = mbOK | mbCancel | mbIgnore;
    switch (Prompt().Show(TMsgKind::Error, ViewZoomRangeText, buttons)) {
    case TMsgResult::Cancel: SetText(ZoomEdit, FormatValue15(ViewZoom)); break;
    case TMsgResult::Ignore:
        // A rejected value of 1 or more goes to the upper limit and one below 1 to the lower, so
        // the graph fields must be recomputed as well.
        ViewZoom = zoom >= 1 ? MaxZoom2D : MinZoom2D;
        SetText(ZoomEdit, FormatValue15(ViewZoom));
        UpdateFromPixels();
        break;
    default: break;
    }
    // Even after Cancel or Ignore has repaired the field the commit counts as failed: the user
    // sees the replaced value and has to leave the field or press OK again.
    ZoomEdit->setFocus();
    return false;
}

bool TChange2DViewDlg::CommitGraphField(bool isX)
{
    const char* name = isX ? "Cartesian X Center Value" : "Cartesian Y Center Value";
    QLineEdit* edit = isX ? GraphXEdit : GraphYEdit;
    long double value = 0;
    if (!EvalField(name, edit, value)) {
        edit->setFocus();
        return false;
    }
    // The conversion takes both coordinates, so the one not being edited comes from its stored
    // value, not from its rounded text.
    if (const auto pixels = isX ? GraphToPixels(value, CenterY) : GraphToPixels(CenterX, value)) {
        SetPixels(*pixels);
        return true;
    }
    const bool negative = value < 0;
    const std::string message = CenterRangeText(name, value, ViewZoom);
    switch (Prompt().Show(TMsgKind::Error, message, mbOK | mbCancel | mbIgnore)) {
    // CenterX and CenterY have not changed yet, so they still hold the value to restore.
    case TMsgResult::Cancel: SetText(edit, FormatValue15(isX ? CenterX : CenterY)); break;
    // Ignore takes the pixel limit on the side of the typed sign; the graph text then follows from
    // that limit.
    case TMsgResult::Ignore:
        (isX ? PixelsXEdit : PixelsYEdit)->setValue(negative ? -MaxViewCenterPix : MaxViewCenterPix);
        UpdateFromPixels();
        break;
    default: break;
    }
    edit->setFocus();
    return false;
}

bool TChange2DViewDlg::CommitPixelsField(TSpinEdit* edit)
{
    // Value() reads a text beyond the limits clamped, and one that is no whole number as the minimum.
    edit->setValue(edit->Value());
    UpdateFromPixels();
    return true;
}

// Maps a widget to the field it belongs to. The ancestor test covers a spin edit whose focus sits
// in an inner widget; null and widgets outside the five fields, such as the buttons, give null.
QWidget* TChange2DViewDlg::FieldOf(QWidget* widget) const
{
    for (QWidget* field :
         {static_cast<QWidget*>(GraphXEdit), static_cast<QWidget*>(GraphYEdit), static_cast<QWidget*>(PixelsXEdit),
          static_cast<QWidget*>(PixelsYEdit), static_cast<QWidget*>(ZoomEdit)})
        if (widget && (widget == field || field->isAncestorOf(widget)))
            return field;
    return nullptr;
}

bool TChange2DViewDlg::CommitLeftField(QWidget* field)
{
    // The focus moves while a check runs (boxes, focus back); those moves are no exits.
    const QScopedValueRollback<bool> busy(InCommit, true);
    return CommitField(field);
}

bool TChange2DViewDlg::CommitField(QWidget* field)
{
    if (field == ZoomEdit)
        return CommitZoomField();
    if (field == GraphXEdit)
        return CommitGraphField(true);
    if (field == GraphYEdit)
        return CommitGraphField(false);
    // The cast relies on the caller passing a result of FieldOf that is not null: what remains
    // after the three line edits is a pixel spin edit.
    return CommitPixelsField(static_cast<TSpinEdit*>(field));
}

// Index 0 puts the box above the graph centre group.
void TChange2DViewDlg::InsertTopBox(QWidget* box) { DialogLayout->insertWidget(0, box); }

void TChange2DViewDlg::FocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this dialog leaves a field; a box or
    // another window taking the focus, or the dialog closing, does not.
    if (InCommit || !now || now->window() != this || !isVisible())
        return;
    QWidget* field = FieldOf(old);
    // Equal fields mean the focus moved within one spin edit, which is no exit. The result is not
    // needed here, since a failed commit has already put the focus back.
    if (field && field != FieldOf(now))
        CommitLeftField(field);
}

void TChange2DViewDlg::accept()
{
    GuardEvent([this] {
        // Enter or a click on OK leaves the focus in the field: it is checked here.
        if (QWidget* field = FieldOf(QApplication::focusWidget()); field && !CommitLeftField(field))
            return;
        // Reached when no field has the focus or its commit passed; fields left earlier were
        // checked by FocusChanged.
        QDialog::accept();
    });
}

void TChange2DViewDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not recentre the dialog or take the focus from a field.
    if (event->spontaneous())
        return;
    CenterOnScreen(this);
    // Starting on OK lets Enter confirm the loaded view at once, with no field to check.
    OkButton->setFocus();
}

bool ShowChange2DViewDlg(TView2D& view, QWidget* parent)
{
    // Without a parent the active window becomes the owner.
    return RunViewDialog<TChange2DViewDlg>(view, parent ? parent : QApplication::activeWindow());
}

} // namespace curvex
