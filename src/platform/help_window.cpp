#include "platform/help_window.h"

#include "platform/help_topics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace curvex {
namespace {

// The narrowest help window placed beside a dialog rather than over it.
constexpr int MinBesideWidth = 420;
constexpr int AssumedBorders = 16;

QUrl TopicUrl(const THelpTopic& topic)
{
    QUrl url(QStringLiteral("qrc") + QString::fromLatin1(HelpResourcePrefix) + QString::fromLatin1(topic.Page));
    url.setFragment(QString::fromLatin1(topic.Section));
    return url;
}

// Shows a manual page: its headings carry their anchors, so that a topic or a
// link opens at its section, and pictures wider than the page are scaled
// down to its width, in proportion.
class THelpBrowser final : public QTextBrowser {
public:
    explicit THelpBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        document()->setUndoRedoEnabled(false);
        // A scroll bar that came and went with the pictures' height would
        // change the width they are fitted to.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Also after Back and Forward, which restore the place afterwards.
        connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { PageShown(url); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        FitPictures();
    }

private:
    void PageShown(const QUrl& url)
    {
        if (url.adjusted(QUrl::RemoveFragment) != ShownPage) {
            ShownPage = url.adjusted(QUrl::RemoveFragment);
            Originals.clear();
        }
        MarkSections();
        FitPictures();
        if (url.hasFragment())
            scrollToAnchor(url.fragment());
    }
    void MarkSections();
    void FitPictures();
    qreal RoomFor(const QTextBlock& block) const;
    QImage OriginalPicture(const QString& name);

    static constexpr const char* FittedMark = "?fitted";
    QUrl ShownPage;
    QHash<QUrl, QImage> Originals;
};

// A repeated heading gets "-1", "-2" ... after its anchor.
void THelpBrowser::MarkSections()
{
    QSet<QString> taken;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1)
            continue;
        const QString base = HeadingAnchor(block.text());
        QString anchor = base;
        for (int n = 1; taken.contains(anchor); ++n)
            anchor = base + '-' + QString::number(n);
        taken.insert(anchor);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchor});
        cursor.mergeCharFormat(named);
    }
}

// A picture too wide for its line shows a copy scaled down smoothly (a 1-pixel
// line scaled by the layout alone breaks up), named as the page names the
// picture with "?fitted" added.
void THelpBrowser::FitPictures()
{
    std::vector<std::pair<int, QTextImageFormat>> changes;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QString original = QUrl(picture.name()).adjusted(QUrl::RemoveQuery).toString();
            const QImage image = OriginalPicture(original);
            if (image.isNull())
                continue;
            const int width = std::clamp(static_cast<int>(RoomFor(block)), 1, image.width());
            const QString name = width < image.width() ? original + FittedMark : original;
            if (picture.width() == width && picture.name() == name)
                continue;
            const qreal height = qreal(image.height()) * width / image.width();
            if (name != original) {
                document()->addResource(
                    QTextDocument::ImageResource, document()->baseUrl().resolved(QUrl(name)),
                    image.scaled(width, std::max(1, qRound(height)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            picture.setName(name);
            picture.setWidth(width);
            picture.setHeight(height);
            changes.emplace_back(fragment.position(), picture);
        }
    }
    for (const auto& [position, picture] : changes) {
        QTextCursor cursor(document());
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture);
    }
}

// The width a line of block has in the viewport, as the layout leaves it.
qreal THelpBrowser::RoomFor(const QTextBlock& block) const
{
    const QTextDocument* doc = document();
    const QTextBlockFormat format = block.blockFormat();
    qreal indent = format.indent();
    if (const QTextList* list = block.textList())
        indent += list->format().indent();
    return viewport()->width() - 2 * doc->documentMargin() - format.leftMargin() - format.rightMargin() -
           std::max(0.0, format.textIndent()) - indent * doc->indentWidth();
}

// The picture as the page names it, kept while the page shows.
QImage THelpBrowser::OriginalPicture(const QString& name)
{
    const QUrl url = document()->baseUrl().resolved(QUrl(name));
    if (const auto known = Originals.constFind(url); known != Originals.constEnd())
        return *known;
    const QVariant resource = document()->resource(QTextDocument::ImageResource, QUrl(name));
    QImage image;
    switch (resource.userType()) {
    case QMetaType::QImage: image = resource.value<QImage>(); break;
    case QMetaType::QPixmap: image = resource.value<QPixmap>().toImage(); break;
    case QMetaType::QByteArray: image = QImage::fromData(resource.toByteArray()); break;
    default: break;
    }
    Originals.insert(url, image);
    return image;
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("HelpWindow");
    setWindowTitle("Curvex Help");
    // The program ends with its main window, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    TextBrowser = new THelpBrowser(this);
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
    TextBrowser->setSource(TopicUrl(HelpTopicFor(context)), QTextDocument::MarkdownResource);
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
