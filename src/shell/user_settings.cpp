/*
 * Keeps the desktop settings in an INI file through QSettings. Reading checks the type and range
 * of what it finds and otherwise keeps the default or drops the entry, so a damaged or hand-edited
 * file still gives usable settings. Writing and clearing go through Change, which applies an edit,
 * syncs it and starts a new file when the old one cannot be parsed. Read and Write each spell out
 * the keys, which must stay the same in both.
 */
#include "shell/user_settings.h"

#include "shell/recent_files.h"
#include "window/flood_fill.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace curvex {
namespace {

constexpr int MaxStoredFolders = 16;
constexpr qsizetype MaxFolderLength = 4096;
constexpr int PenStyleCount = 5;
constexpr int ColorCellCount = 16;
constexpr int MaxPenWidth = 10;
constexpr int MaxFontSize = 32767;
constexpr long long MaxColor = 0xFFFFFF;

// A whole number stored by this process (an int) or read from the file (text).
std::optional<long long> WholeNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        // The whole text must be a number once trimmed: " 12 " gives 12, while "12px" and an empty
        // text give nothing.
        const long long number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<long long>(number) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

// Takes a number from lo to hi, both included, and otherwise returns the fallback. The range is
// tested before the cast, since a narrow T could wrap a large number into range: 300 cut to eight
// bits would read as 44.
template <class T> T Number(const QSettings& store, const char* key, long long lo, long long hi, T fallback)
{
    const std::optional<long long> number = WholeNumber(store.value(key));
    return number && *number >= lo && *number <= hi ? static_cast<T>(*number) : fallback;
}

// Takes a bool set by this process, or the words true and false in any case, as the file gives
// back text. Anything else, 1 and yes included, gives the fallback.
bool Flag(const QSettings& store, const char* key, bool fallback)
{
    const QVariant value = store.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() != QMetaType::QString)
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") ? true : text == QLatin1String("false") ? false : fallback;
}

// Gives nothing for a missing key or another type; an INI value with unquoted commas, for example,
// comes back as a string list.
std::optional<QString> Text(const QSettings& store, const QString& key)
{
    const QVariant value = store.value(key);
    return value.typeId() == QMetaType::QString ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Paths are bytes in the file system's encoding in memory and Unicode text in the store; these two
// convert one into the other.
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QString RecentKey(std::size_t index) { return QStringLiteral("RecentFiles/File%1").arg(index + 1); }

std::vector<std::string> ReadRecentFiles(const QSettings& store)
{
    std::vector<std::string> files;
    for (std::size_t i = 0; i < TRecentFiles::MaxCount; ++i) {
        const std::optional<QString> text = Text(store, RecentKey(i));
        // A gap does not end the list; the entries after it move up.
        if (!text || text->isEmpty())
            continue;
        const std::string path = ToPath(*text);
        // An overlong path is dropped and not cut, as a cut path would name another file. The
        // length counts encoded bytes.
        if (path.size() <= TRecentFiles::MaxPathLength && std::find(files.begin(), files.end(), path) == files.end())
            files.push_back(path);
    }
    return files;
}

std::map<std::string, std::string> ReadFolders(QSettings& store)
{
    std::map<std::string, std::string> folders;
    // Inside the group, keys are read without their prefix. The endGroup below is essential,
    // because Read goes on using the same store and would look up its later keys under Folders.
    store.beginGroup(QStringLiteral("Folders"));
    for (const QString& kind : store.childKeys()) {
        const std::optional<QString> folder = Text(store, kind);
        // Once the limit is reached, further folders are ignored; relative paths and overlong ones
        // are left out at any time.
        if (folders.size() < MaxStoredFolders && folder && folder->size() <= MaxFolderLength &&
            QDir::isAbsolutePath(*folder))
            folders[kind.toStdString()] = ToPath(*folder);
    }
    store.endGroup();
    return folders;
}

} // namespace

bool TDesktopSettings::operator==(const TDesktopSettings& other) const
{
    // The pen is compared field by field. A setting added to the struct has to be added to this
    // comparison too, or a change to it goes unnoticed.
    const auto pen = [](const TLabelPen& p) { return std::tuple(p.Style, p.ColorIndex, p.Width); };
    return FrameGeometry == other.FrameGeometry && LabelToolBarShown == other.LabelToolBarShown &&
           RecentFiles == other.RecentFiles && LastFolders == other.LastFolders &&
           pen(LabelPen) == pen(other.LabelPen) && LabelFont == other.LabelFont && FillStyle == other.FillStyle &&
           PrintScalePercent == other.PrintScalePercent;
}

TUserSettings::TUserSettings(const QString& fileName)
    : Store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

// Deleting through the unique_ptr needs the complete QSettings type, which is included here.
TUserSettings::~TUserSettings() = default;

QString TUserSettings::DefaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Curvex/Curvex.conf");
}

QString TUserSettings::FileName() const { return Store->fileName(); }

TDesktopSettings TUserSettings::Read() const
{
    QSettings& store = *Store;
    // Starts out with the defaults, which serve as the fallbacks in the calls below.
    TDesktopSettings read;
    if (const QVariant geometry = store.value("Frame/Geometry"); geometry.typeId() == QMetaType::QByteArray)
        read.FrameGeometry = geometry.toByteArray();
    read.LabelToolBarShown = Flag(store, "Frame/LabelToolBar", read.LabelToolBarShown);
    read.RecentFiles = ReadRecentFiles(store);
    read.LastFolders = ReadFolders(store);
    read.LabelPen.Style = Number(store, "LabelPen/Style", 0, PenStyleCount - 1, read.LabelPen.Style);
    read.LabelPen.ColorIndex = Number(store, "LabelPen/Color", 0, ColorCellCount - 1, read.LabelPen.ColorIndex);
    read.LabelPen.Width = Number(store, "LabelPen/Width", 1, MaxPenWidth, read.LabelPen.Width);
    read.LabelFont.Size = Number(store, "LabelFont/Size", 1, MaxFontSize, read.LabelFont.Size);
    // The upper limit is all four style flags together, the largest value a combination of them
    // can have.
    read.LabelFont.Style =
        Number(store, "LabelFont/Style", 0, fsBold | fsItalic | fsUnderline | fsStrikeOut, read.LabelFont.Style);
    read.LabelFont.Color = Number(store, "LabelFont/Color", 0, MaxColor, read.LabelFont.Color);
    const auto fill = Number(store, "Fill/Style", 0, 255, read.FillStyle);
    // A number is taken only if FillStyleOrSolid gives it back unchanged; otherwise the default
    // stays.
    read.FillStyle = FillStyleOrSolid(fill) == fill ? fill : read.FillStyle;
    read.PrintScalePercent =
        Number(store, "Print/Scale", MinPrintScalePercent, MaxPrintScalePercent, read.PrintScalePercent);
    return read;
}

// Qt reads the file when it likes; a file it could not parse is replaced
// whole, as its error would otherwise hide whether the new one was written.
bool TUserSettings::Change(const std::function<void(QSettings&)>& change)
{
    // The edit may run twice, so it must give the same result when applied again to an empty
    // store.
    change(*Store);
    Store->sync();
    if (Store->status() == QSettings::FormatError) {
        const QString fileName = Store->fileName();
        // The old object goes before its file, because QSettings writes pending changes when
        // destroyed. The file name was copied first for the same reason: it is needed after the
        // object is gone.
        Store.reset();
        QFile::remove(fileName);
        Store = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
        // The first run of the edit went with the old store, so it is applied again to the new
        // one.
        change(*Store);
        Store->sync();
    }
    return Store->status() == QSettings::NoError;
}

bool TUserSettings::Write(const TDesktopSettings& settings)
{
    return Change([&settings](QSettings& store) {
        store.setValue("Frame/Geometry", settings.FrameGeometry);
        store.setValue("Frame/LabelToolBar", settings.LabelToolBarShown);
        // Clearing the group first matters when the list has become shorter: after five files and
        // then three, File4 and File5 would otherwise come back on the next read.
        store.remove("RecentFiles");
        for (std::size_t i = 0; i < settings.RecentFiles.size() && i < TRecentFiles::MaxCount; ++i)
            store.setValue(RecentKey(i), FromPath(settings.RecentFiles[i]));
        // In the same way, a kind that is no longer in the map must not keep its old folder.
        store.remove("Folders");
        for (const auto& [kind, folder] : settings.LastFolders)
            store.setValue(QStringLiteral("Folders/") + QString::fromStdString(kind), FromPath(folder));
        store.setValue("LabelPen/Style", settings.LabelPen.Style);
        store.setValue("LabelPen/Color", settings.LabelPen.ColorIndex);
        store.setValue("LabelPen/Width", settings.LabelPen.Width);
        store.setValue("LabelFont/Size", settings.LabelFont.Size);
        store.setValue("LabelFont/Style", settings.LabelFont.Style);
        store.setValue("LabelFont/Color", settings.LabelFont.Color);
        store.setValue("Fill/Style", settings.FillStyle);
        store.setValue("Print/Scale", settings.PrintScalePercent);
    });
}

bool TUserSettings::Clear()
{
    // Clearing also goes through Change, so a file that cannot be parsed is replaced here as well.
    return Change([](QSettings& store) { store.clear(); });
}

} // namespace curvex
