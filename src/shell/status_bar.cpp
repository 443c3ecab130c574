/*
 * Puts a row of panels into the main window's status bar and looks after their texts, widths and
 * double clicks. Texts go through the cache in SetText, so one written to a panel directly would
 * leave the cache out of step. An event filter on the bar and its panels follows resizes and
 * passes double clicks to the callback.
 */
#include "shell/status_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>

namespace curvex {
namespace {

constexpr int ZoomPanelWidth = 144;
constexpr int CenterPanelWidth = 246;

} // namespace

TStatusBar::TStatusBar(QMainWindow& frame, std::function<void()> settingsAsked)
    : QObject(&frame), Bar(new QWidget(&frame)), SettingsAsked(std::move(settingsAsked))
{
    Bar->setObjectName("StatusBar");
    Bar->setFixedHeight(22);
    auto* layout = new QHBoxLayout(Bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The panel constants index these names, so order and number must match them.
    const char* names[] = {"ZoomStatusPanel", "CenterStatusPanel", "MouseStatusPanel"};
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(Bar);
        panel->setObjectName(names[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        panel->installEventFilter(this);
        Panels[i] = panel;
        layout->addWidget(panel, i == StatusPanelMouse ? 1 : 0);
    }
    Panels[StatusPanelZoom]->setFixedWidth(ZoomPanelWidth);
    Panels[StatusPanelCenter]->setFixedWidth(CenterPanelWidth);
    // Installed once the panels exist, as a resize of the bar makes the filter use the centre
    // panel.
    Bar->installEventFilter(this);
    frame.statusBar()->setSizeGripEnabled(true);
    frame.statusBar()->addWidget(Bar, 1);
}

void TStatusBar::SetText(int panel, const std::string& text)
{
    // Take refuses a panel out of range, so the index below is valid.
    if (Cache.Take(panel, text))
        Panels[panel]->setText(QString::fromLatin1(text.c_str()));
}

void TStatusBar::Clear()
{
    for (int panel = 0; panel < StatusPanelCount; ++panel)
        SetText(panel, {});
}

QString TStatusBar::Caption(int panel) const { return Panels.at(panel)->text(); }

void TStatusBar::Repaint() { Bar->repaint(); }

bool TStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Bar && event->type() == QEvent::Resize)
        UpdateCenterPanelWidth();
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == Bar || std::find(Panels.begin(), Panels.end(), watched) != Panels.end())) {
        if (SettingsAsked)
            SettingsAsked();
        // The event ends here; passed on from a panel, it could reach the bar and ask a second
        // time.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TStatusBar::UpdateCenterPanelWidth()
{
    const int width = Bar->width();
    // A bar 800 wide gives (800 - 144) / 2 = 328. At 639 the result is 247, so the width grows
    // almost without a jump from the fixed 246.
    Panels[StatusPanelCenter]->setFixedWidth(width < 639 ? CenterPanelWidth : (width - ZoomPanelWidth) / 2);
}

} // namespace curvex
