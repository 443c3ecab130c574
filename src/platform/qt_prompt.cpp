/*
 * Shows a message box and waits for the answer. One table translates both ways, from the caller's
 * button bits to Qt's buttons and from the pressed button back to a result. The answer for a
 * dismissed box is worked out before the box is built, and serves both as its escape button and as
 * the fallback result.
 */
#include "platform/qt_prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace curvex {
namespace {

struct TButtonMap {
    TMsgButtons Bit;
    QMessageBox::StandardButton Qt;
    TMsgResult Result;
};

// In the order the buttons appear and the first one is the default.
constexpr TButtonMap ButtonMap[] = {
    {mbOK, QMessageBox::Ok, TMsgResult::OK},
    {mbYes, QMessageBox::Yes, TMsgResult::Yes},
    {mbNo, QMessageBox::No, TMsgResult::No},
    {mbAbort, QMessageBox::Abort, TMsgResult::Abort},
    {mbRetry, QMessageBox::Retry, TMsgResult::Retry},
    {mbIgnore, QMessageBox::Ignore, TMsgResult::Ignore},
    {mbCancel, QMessageBox::Cancel, TMsgResult::Cancel},
};

QMessageBox::Icon IconOf(TMsgKind kind)
{
    switch (kind) {
    case TMsgKind::Error: return QMessageBox::Critical;
    case TMsgKind::Information: return QMessageBox::Information;
    case TMsgKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only by a kind outside the cases above.
    return QMessageBox::NoIcon;
}

} // namespace

TMsgResult TQtPrompt::Show(TMsgKind kind, const std::string& text, unsigned buttons)
{
    constexpr unsigned known = mbOK | mbCancel | mbYes | mbNo | mbAbort | mbRetry | mbIgnore;
    // Without a known bit the box would get no button from the loop below. This must precede
    // CautiousAnswer, which has to see the buttons really shown.
    if (!(buttons & known))
        buttons = mbOK;
    const TMsgResult escape = CautiousAnswer(buttons);

    QMessageBox box(IconOf(kind), QStringLiteral("Curvex"), QString::fromLocal8Bit(text.c_str()), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName("PromptBox");
    QPushButton* defaultButton = nullptr;
    QPushButton* escapeButton = nullptr;
    for (const TButtonMap& entry : ButtonMap) {
        if (!(buttons & entry.Bit))
            continue;
        QPushButton* button = box.addButton(entry.Qt);
        // Only the first button added becomes the default: for mbAbort | mbRetry that is Abort,
        // whichever order the caller wrote the bits in.
        if (!defaultButton)
            defaultButton = button;
        if (entry.Result == escape)
            escapeButton = button;
    }
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.exec();

    // When no button was clicked this is NoButton, which matches no table row, so the escape
    // answer is returned.
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const TButtonMap& entry : ButtonMap)
        if (entry.Qt == pressed && (buttons & entry.Bit))
            return entry.Result;
    return escape;
}

} // namespace curvex
