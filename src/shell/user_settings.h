#pragma once

// What the program keeps between runs, in one INI file: by default
// ~/.config/Curvex/Curvex.conf. Every value is checked as it is read (its
// type and range); a value that is missing, of the wrong type or out of range
// reads as its default, and the others are kept. Nothing in the file can stop
// the program.

#include "platform/font.h"
#include "window/tool_state.h"
#include "window/window_settings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace curvex {

struct TDesktopSettings {
    // The frame's geometry as QWidget::saveGeometry gives it; empty on a first run.
    QByteArray FrameGeometry;
    bool LabelToolBarShown = false;
    // Most recent first, without duplicates, at most five of at most 255 bytes.
    std::vector<std::string> RecentFiles;
    // The folder each kind of file dialog starts in, by kind.
    std::map<std::string, std::string> LastFolders;
    // The pen of new labels and fills; its colour follows ColorIndex.
    TLabelPen LabelPen;
    // The font of new text labels; its face is always "System".
    TFontSpec LabelFont = CreateSystemFont();
    std::uint8_t FillStyle = 0;
    int PrintScalePercent = DefaultPrintScalePercent;

    bool operator==(const TDesktopSettings&) const;
};

class TUserSettings {
public:
    // The settings in fileName, which need not exist yet.
    explicit TUserSettings(const QString& fileName);
    ~TUserSettings();
    TUserSettings(const TUserSettings&) = delete;
    TUserSettings& operator=(const TUserSettings&) = delete;

    // Curvex/Curvex.conf in the user's configuration folder ($XDG_CONFIG_HOME,
    // else ~/.config).
    static QString DefaultFileName();
    QString FileName() const;

    TDesktopSettings Read() const;
    // False when the file could not be written.
    bool Write(const TDesktopSettings& settings);
    // Forgets every value; false when the file could not be written.
    bool Clear();

private:
    // Makes change and writes the file; false when it could not be written.
    bool Change(const std::function<void(QSettings&)>& change);

    std::unique_ptr<QSettings> Store;
};

} // namespace curvex
