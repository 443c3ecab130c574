#pragma once

// The view dialog of a 2D Cartesian window: the zoom and the view centre,
// shown at once in graph units and in whole pixels from the graph origin.

#include "navigation/view_state_2d.h"
#include "navigation/zoom_2d.h"

#include <QDialog>

#include <optional>
#include <utility>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace curvex {

class TSpinEdit;

// Each field is checked when the focus leaves it for another control of the
// dialog; a field that refuses its text shows why and takes the focus back.
// The centre always passes through the pixel form, so the centre in graph
// units follows the whole pixels. OK first checks the field that has the
// focus and stays open if it refuses; Cancel and Help check nothing.
class TChange2DViewDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 1010;

    explicit TChange2DViewDlg(QWidget* parent = nullptr);
    // Stops listening to the application's focus changes before the widgets
    // go, as ~QWidget moves the focus.
    ~TChange2DViewDlg() override;

    // Zoom (brought within 0.0001..10000) and the centre, truncated to whole pixels.
    void LoadView(const TView2D& view);
    // Writes the zoom and the whole-pixel centre as they stand into view.
    void StoreView(TView2D& view);

    void accept() override;

protected:
    // The names and caption of the centre groups, for a dialog that adds its own.
    struct TGroupNames {
        const char* GraphBox;
        const char* GraphTitle;
        const char* PixelsBox;
        int HelpContext;
    };
    TChange2DViewDlg(QWidget* parent, const TGroupNames& names);

    void showEvent(QShowEvent* event) override;
    // Recomputes every other form of the centre from the pixel spin edits.
    virtual void UpdateFromPixels();
    // The field widget belongs to, or nullptr.
    virtual QWidget* FieldOf(QWidget* widget) const;
    // Checks field as leaving it does and takes its value; false when it
    // refused its text or showed a box, the focus being back on it.
    virtual bool CommitField(QWidget* field);
    // The whole pixels of a centre in graph units, or nothing when beyond ±1,000,000.
    std::optional<std::pair<int, int>> GraphToPixels(long double x, long double y) const;
    bool EvalField(const char* name, QLineEdit* edit, long double& value);
    // Sets both pixel spin edits and everything that follows them.
    void SetPixels(const std::pair<int, int>& pixels);
    // The centre in graph units, x then y.
    std::pair<long double, long double> GraphCenter() const { return {CenterX, CenterY}; }
    // The graph X field, which a dialog that adds fields lines up with.
    QLineEdit* GraphXField() const { return GraphXEdit; }
    // Puts box above the centre groups.
    void InsertTopBox(QWidget* box);

private:
    bool CommitZoomField();
    bool CommitGraphField(bool isX);
    bool CommitPixelsField(TSpinEdit* edit);
    // CommitField, with the focus moves it makes taken for no exits.
    bool CommitLeftField(QWidget* field);
    void FocusChanged(QWidget* old, QWidget* now);

    QLineEdit* GraphXEdit;
    QLineEdit* GraphYEdit;
    TSpinEdit* PixelsXEdit;
    TSpinEdit* PixelsYEdit;
    QLineEdit* ZoomEdit;
    QPushButton* OkButton;
    QVBoxLayout* DialogLayout;
    long double CenterX = 0;
    long double CenterY = 0;
    long double ViewZoom = 1;
    bool InCommit = false;
    QMetaObject::Connection FocusConnection;
};

// Runs a view dialog on view; true when closed with OK, view then holding the
// zoom and the whole-pixel centre.
template <class Dialog> bool RunViewDialog(TView2D& view, QWidget* parent)
{
    Dialog dialog(parent);
    dialog.LoadView(view);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.StoreView(view);
    return true;
}

// Runs the dialog on view; true when closed with OK, view then holding the
// zoom and the whole-pixel centre. Any other close leaves view untouched.
bool ShowChange2DViewDlg(TView2D& view, QWidget* parent = nullptr);

} // namespace curvex
