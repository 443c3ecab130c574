#include "platform/qt_application.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace curvex {
namespace {

// Room a title bar takes besides the caption: icon, buttons and margins.
constexpr int TitleBarExtra = 130;

QPixmap IconPixmap(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = side / 16.0;
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), unit * 0.6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(unit * 0.5, unit * 0.5, side - unit, side - unit), unit * 2, unit * 2);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), unit * 0.6));
    painter.drawLine(QPointF(unit * 2, side / 2.0), QPointF(side - unit * 2, side / 2.0));
    painter.drawLine(QPointF(unit * 4, unit * 2), QPointF(unit * 4, side - unit * 2));
    QPainterPath curve;
    for (int i = 0; i <= 48; ++i) {
        const qreal x = unit * 2 + (side - unit * 4) * i / 48.0;
        const qreal y = side / 2.0 - std::sin(i / 48.0 * 2 * M_PI) * unit * 4.5;
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(0x00, 0x00, 0xFF), unit * 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    return pixmap;
}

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

QIcon CurvexIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(IconPixmap(side));
    return icon;
}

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
