#include "platform/qt_application.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>

namespace curvex {
namespace {

// Room a title bar takes besides the caption: icon, buttons and margins.
constexpr int TitleBarExtra = 130;

// Fits each dialog's caption the first time it shows.
class TCaptionFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && !dialog->property("CaptionFitted").toBool()) {
                dialog->setProperty("CaptionFitted", true);
                FitCaption(*dialog);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QIcon CurvexIcon() { return QIcon::fromTheme(CURVEX_APP_ID, QIcon(":/icons/" CURVEX_APP_ID ".png")); }

void FitCaption(QDialog& dialog)
{
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + TitleBarExtra;
    if (dialog.width() >= needed && dialog.sizeHint().width() >= needed)
        return;
    // A layout of fixed size sets the dialog's width itself, so it gets the
    // minimum; any other dialog takes it directly.
    QLayout* layout = dialog.layout();
    const QMargins margins = layout ? layout->contentsMargins() : QMargins();
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->direction() == QBoxLayout::TopToBottom)
        box->addStrut(needed - margins.left() - margins.right());
    else if (auto* grid = qobject_cast<QGridLayout*>(layout); grid && grid->columnCount() > 0)
        grid->setColumnMinimumWidth(0, grid->cellRect(0, 0).width() + needed - dialog.width());
    dialog.setMinimumWidth(needed);
    if (layout)
        layout->activate();
    if (dialog.width() < needed)
        dialog.resize(needed, dialog.height());
}

void SetUpApplicationLook()
{
    QApplication::setWindowIcon(CurvexIcon());
    qApp->installEventFilter(new TCaptionFitter(qApp));
}

} // namespace curvex
