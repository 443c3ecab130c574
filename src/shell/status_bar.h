#pragma once

// The frame's status bar: the zoom, centre and mouse panels the active graph
// window's status texts go to, each with its cache. A double click on the bar
// asks for the status line settings.

#include "shell/status_line_cache.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QMainWindow;
class QWidget;

namespace curvex {

class TStatusBar : public QObject {
    Q_OBJECT
public:
    // Builds the panels into frame's status bar; settingsAsked runs on a
    // double click.
    TStatusBar(QMainWindow& frame, std::function<void()> settingsAsked);

    // Writes text to the panel unless the panel shows it already.
    void SetText(int panel, const std::string& text);
    // All three panels get the empty text.
    void Clear();
    QString Caption(int panel) const;
    // Paints the panels now, before the event loop runs again.
    void Repaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCenterPanelWidth();

    QWidget* Bar = nullptr;
    std::array<QLabel*, StatusPanelCount> Panels{};
    TStatusLineCache Cache;
    std::function<void()> SettingsAsked;
};

} // namespace curvex
