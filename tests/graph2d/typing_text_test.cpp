// Text typed into a 2D window through the frame: what the bitmap and the
// caret show while typing goes on across redraws, and the label it ends in.

#include "shell/main_form.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/graph2d_kind.h"
#include "graph2d/graph2d_kind_view.h"
#include "platform/canvas.h"
#include "scripted_choosers.h"
#include "shell/edit_text_dlg.h"
#include "shell/qt_window_dialogs.h"
#include "ui_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace curvex {
namespace {

using testing::Child;

// In pixels of the bitmap, not of the widget; the expected pictures and carets start from this
// point.
const QPoint TypedAt{40, 60};

// Leaves each test with a window already in typing mode. Tests then compare the whole bitmap with
// Blank plus the text drawn independently, so stray pixels left by an earlier redraw fail too.
class TypingTextTest : public ::testing::Test {
protected:
    // The graph kind is registered and its view kind added before NewWindow asks for that kind by
    // code. Blank is copied before the click that starts typing, so it holds the graph without
    // text.
    TypingTextTest()
    {
        RegisterGraph2DKind();
        Form.Maker().AddViewKind(Cartesian2DViewKind());
        Previous = SetWindowDialogs(&Dialogs);
        Form.show();
        View = Form.Maker().NewWindow(Cartesian2DKind().Code);
        Blank = Window().Image().copy();
        Child<QAbstractButton>(Form, "TextButton")->click();
        QWidget* image = View->findChild<QWidget*>("Image1");
        // Mouse events use logical widget coordinates, so the bitmap point is divided by the pixel
        // ratio: at a ratio of 2, (40, 60) is clicked at (20, 30).
        QTest::mouseClick(image, Qt::LeftButton, {}, (QPointF(TypedAt) / View->BitmapPixelsPerLogical()).toPoint());
    }
    // Runs while Form and its views still exist. The previous dialogs are put back because Dialogs
    // is a member about to be destroyed, and the installed pointer would otherwise outlive it.
    ~TypingTextTest() override
    {
        for (TGraphWindowView* view : Form.Views()) {
            view->Window().ClearSelections();
            view->Window().SetModified(false);
        }
        SetWindowDialogs(Previous);
    }
    TFuncWinAncestor& Window() { return View->Window(); }
    // The picture before typing with text written over it in font.
    QImage BlankWith(const std::string& text, const TFontSpec& font) const
    {
        // Draws on a copy so that Blank can serve for further comparisons in the same test.
        QImage expected = Blank.copy();
        TCanvas canvas(expected);
        canvas.SetFont(font);
        // With a clear brush only the glyphs are drawn and the graph stays visible around them; a
        // filled background would change the pixels between them.
        canvas.SetBrushStyle(TBrushStyle::Clear);
        canvas.TextOut(TypedAt.x(), TypedAt.y(), text);
        return expected;
    }
    // The caret the text in font should have after it.
    QRect CaretAfter(const std::string& text, const TFontSpec& font) const
    {
        // Nothing is drawn here; the tiny image only gives the canvas something to measure text
        // on.
        QImage scratch(1, 1, QImage::Format_RGB32);
        TCanvas canvas(scratch);
        canvas.SetFont(font);
        // The height comes from a fixed sample string, so the caret depends on the font but not on
        // which letters were typed.
        return QRect(TypedAt.x() + canvas.TextWidth(text), TypedAt.y(), 2, canvas.TextHeight("ABCDE"));
    }
    // Lets the caller choose the text that goes with a key, which the control character test
    // needs. sendEvent delivers at once, so the effect can be checked on return.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(View, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(View, &release);
    }

    // The order matters: Form is built from Settings, and being declared after Settings and
    // Dialogs it is destroyed before them.
    TQtWindowDialogs Dialogs;
    TWindowDialogs* Previous = nullptr;
    testing::TScriptedChoosers Choosers;
    TWindowSettings Settings;
    TMainForm Form{Settings};
    TGraphWindowView* View = nullptr;
    QImage Blank;
    const TFontSpec Large{.Color = clBlue, .Style = 1, .Size = 20};
};

TEST_F(TypingTextTest, ANewFontRedrawsTheTypedTextAndEnterKeepsIt)
{
    ASSERT_EQ(Window().MouseMode(), TMouseMode::Typing);
    QTest::keyClicks(View, "MMMM");
    EXPECT_TRUE(Window().Image() == BlankWith("MMMM", CreateSystemFont()));

    // The font the scripted chooser will hand back, so it must be set before the button is
    // clicked.
    Choosers.NextFont = Large;
    Child<QAbstractButton>(Form, "FontButton")->click();
    EXPECT_TRUE(Window().Image() == BlankWith("MMMM", Large));
    EXPECT_EQ(View->CaretRect(), CaretAfter("MMMM", Large));

    // Enter turns the typed text into a label. The picture must not change by a pixel, while the
    // caret goes away.
    QTest::keyClick(View, Qt::Key_Return);
    ASSERT_EQ(Window().Labels().List().size(), 1u);
    EXPECT_TRUE(Window().Image() == BlankWith("MMMM", Large));
    EXPECT_TRUE(View->CaretRect().isEmpty());
}

TEST_F(TypingTextTest, EditingWhileTypingRedrawsTheTextAndMovesTheCaret)
{
    QTest::keyClicks(View, "MMMM");
    // Set up before the menu item is triggered, since the trigger waits for the modal dialog to
    // close.
    testing::OnModal<TEditTextDlg>([](TEditTextDlg* dialog) {
        testing::TypeInto(Child<QLineEdit>(dialog, "ETheLabel"), "Wide text");
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    Form.Item("EditSelectedTextLabel1")->trigger();
    // The edit replaces the pending text but typing goes on; the label list is checked only after
    // Enter.
    EXPECT_EQ(Window().Labels().TypedText(), "Wide text");
    EXPECT_TRUE(Window().Image() == BlankWith("Wide text", CreateSystemFont()));
    EXPECT_EQ(View->CaretRect(), CaretAfter("Wide text", CreateSystemFont()));

    QTest::keyClick(View, Qt::Key_Return);
    ASSERT_EQ(Window().Labels().List().size(), 1u);
    EXPECT_TRUE(Window().Image() == BlankWith("Wide text", CreateSystemFont()));
}

// Tab and Ctrl+letter come as control characters, which no font draws: they are dropped.
TEST_F(TypingTextTest, ControlCharactersAreNotTyped)
{
    // Letters before and after the control characters show that these are dropped without ending
    // the typing or losing what was there.
    QTest::keyClicks(View, "a");
    PressKey(Qt::Key_Tab, Qt::NoModifier, "\t");
    PressKey(Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
    PressKey(Qt::Key_G, Qt::ControlModifier, QString(QChar(7)));
    // These go straight to the window, past Qt's key handling. They include both edges of the
    // control range: 0x1f, the last code before the space, and 0x7f.
    for (const char key : {'\t', '\x02', '\x1f', '\x7f'})
        Window().GraphKeyPress(key);
    QTest::keyClicks(View, "b");
    EXPECT_EQ(Window().Labels().TypedText(), "ab");
    EXPECT_TRUE(Window().Image() == BlankWith("ab", CreateSystemFont()));
}

} // namespace
} // namespace curvex
