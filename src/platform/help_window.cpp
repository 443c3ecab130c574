#include "platform/help_window.h"

#include "platform/help_topics.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace curvex {
namespace {

QUrl PageUrl(const std::string& page)
{
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(HelpResourcePrefix) + QString::fromStdString(page));
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle("Curvex Help");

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

void THelpWindow::ShowTopic(int context)
{
    TextBrowser->setSource(PageUrl(HelpTopicPage(context)), QTextDocument::MarkdownResource);
    const bool wasVisible = isVisible();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // A window just shown is on top already.
    if (wasVisible)
        raise();
    activateWindow();
}

} // namespace curvex
