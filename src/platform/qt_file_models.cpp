#include "platform/qt_file_models.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QWidget>

namespace curvex {
namespace {

constexpr const char* GuardName = "FileModelGuard";

// Icons and type names from the file's name and its kind as stat() tells it.
class TNameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        if (info.isFile()) {
            const QMimeType mime = MimeByName(info);
            if (!mime.isDefault()) {
                QIcon themed = QIcon::fromTheme(mime.iconName());
                if (themed.isNull())
                    themed = QIcon::fromTheme(mime.genericIconName());
                if (!themed.isNull())
                    return themed;
            }
        }
        return icon(File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Drive");
        if (info.isDir())
            return QStringLiteral("Folder");
        if (info.isFile()) {
            const QMimeType mime = MimeByName(info);
            if (mime.isDefault())
                return QStringLiteral("File");
            return mime.comment().isEmpty() ? mime.name() : mime.comment();
        }
        if (info.isSymLink() && !info.exists())
            return QStringLiteral("Shortcut"); // a link to nothing
        return QStringLiteral("Special File"); // FIFO, socket, device or a link to one
    }

private:
    QMimeType MimeByName(const QFileInfo& info) const
    {
        return Mimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase Mimes;
};

// True when model had another provider. The new one lives as long as the model.
bool Guard(QFileSystemModel& model)
{
    if (dynamic_cast<const TNameOnlyIconProvider*>(model.iconProvider()))
        return false;
    auto* provider = new TNameOnlyIconProvider;
    model.setIconProvider(provider);
    QObject::connect(&model, &QObject::destroyed, [provider] { delete provider; });
    return true;
}

class TFileModelGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            GuardFileModels(*watched);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void GuardFileModels(QObject& root)
{
    bool changed = false;
    for (QFileSystemModel* model : root.findChildren<QFileSystemModel*>())
        changed = Guard(*model) || changed;
    // The dialog's side bar keeps the icons it had; setting the provider
    // through the dialog redraws them.
    if (auto* dialog = qobject_cast<QFileDialog*>(&root); dialog && changed)
        dialog->setIconProvider(dialog->iconProvider());
}

void GuardFileModelsOnShow()
{
    if (!qApp || qApp->findChild<QObject*>(QLatin1String(GuardName), Qt::FindDirectChildrenOnly))
        return;
    auto* guard = new TFileModelGuard(qApp);
    guard->setObjectName(QLatin1String(GuardName));
    qApp->installEventFilter(guard);
}

} // namespace curvex
