#include "platform/help_window.h"

#include "platform/help_topics.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace curvex {
namespace {

// The narrowest help window placed beside a dialog rather than over it.
constexpr int MinBesideWidth = 420;
constexpr int AssumedBorders = 16;

QUrl PageUrl(const std::string& page)
{
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(HelpResourcePrefix) + QString::fromStdString(page));
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle("Curvex Help");
    // The program ends with its main window, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    TextBrowser = new QTextBrowser(this);
    TextBrowser->setObjectName("HelpBrowser");
    TextBrowser->setOpenExternalLinks(true);

    auto* contentsButton = new QPushButton("&Contents", this);
    contentsButton->setObjectName("ContentsBtn");
    BackButton = new QPushButton("&Back", this);
    BackButton->setObjectName("BackBtn");
    BackButton->setEnabled(false);
    ForwardButton = new QPushButton("&Forward", this);
    ForwardButton->setObjectName("ForwardBtn");
    ForwardButton->setEnabled(false);
    connect(contentsButton, &QPushButton::clicked, this, [this] { ShowTopic(HelpContents); });
    connect(BackButton, &QPushButton::clicked, TextBrowser, &QTextBrowser::backward);
    connect(ForwardButton, &QPushButton::clicked, TextBrowser, &QTextBrowser::forward);
    connect(TextBrowser, &QTextBrowser::backwardAvailable, BackButton, &QPushButton::setEnabled);
    connect(TextBrowser, &QTextBrowser::forwardAvailable, ForwardButton, &QPushButton::setEnabled);

    auto* closeAction = new QAction(this);
    closeAction->setObjectName("CloseHelp");
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton);
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(TextBrowser);
    resize(680, 600);
}

// Over a modal dialog the help is modal itself, above the dialog, so that it
// takes the clicks; otherwise it stays beside the program's windows.
void THelpWindow::ShowTopic(int context)
{
    TextBrowser->setSource(PageUrl(HelpTopicPage(context)), QTextDocument::MarkdownResource);
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == this)
        dialog = Owner;
    const Qt::WindowModality modality = dialog ? Qt::ApplicationModal : Qt::NonModal;
    if (modality != windowModality() || dialog != Owner) {
        hide();
        setWindowModality(modality);
        Owner = dialog;
        create();
        windowHandle()->setTransientParent(dialog ? dialog->windowHandle() : nullptr);
    }
    const bool wasVisible = isVisible();
    if (!wasVisible)
        PlaceOnScreen(dialog ? dialog : QApplication::activeWindow(), dialog != nullptr);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // A window just shown is on top already.
    if (wasVisible)
        raise();
    activateWindow();
}

// Fits the window on the screen of near: beside a dialog when there is room,
// so that both can be read, else centred over near.
void THelpWindow::PlaceOnScreen(const QWidget* near, bool beside)
{
    const QScreen* shown = near ? near->screen() : screen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    resize(size().boundedTo(available.size() * 9 / 10));
    QRect frame(QPoint(0, 0), frameGeometry().size().boundedTo(available.size()));
    frame.moveCenter(near ? near->frameGeometry().center() : available.center());
    if (near && beside) {
        // The wider side, if it leaves a readable width.
        const QRect owner = near->frameGeometry();
        const int right = available.right() - owner.right();
        const int left = owner.left() - available.left();
        const int room = std::max(left, right);
        if (room >= MinBesideWidth) {
            // Before its first show the window manager's border is not known yet.
            const int decoration = std::max(frame.width() - width(), AssumedBorders);
            resize(std::min(width(), room - decoration), height());
            frame.setWidth(std::min(frame.width(), room));
            if (right >= left)
                frame.moveLeft(owner.right() + 1);
            else
                frame.moveRight(owner.left() - 1);
        }
    }
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    move(frame.topLeft());
}

} // namespace curvex
