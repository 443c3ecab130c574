/*
 * Checks that desktop settings survive a trip through an ini file and that damaged or unusable
 * files do not stop the program from reading. Changed() supplies a full set of values,
 * TUserSettings writes it to a path in a temporary folder, raw QSettings or QFile access spoils
 * the file, and a TUserSettings reads it back for comparison with what should be left. The last
 * test looks only at where the default file lives.
 */
#include "shell/user_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace curvex {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of TDesktopSettings and not move into the unnamed one below. The geometry is
// binary and is shown by its length.
void PrintTo(const TDesktopSettings& s, std::ostream* out)
{
    *out << "{geometry " << s.FrameGeometry.size() << " bytes, tool bar " << s.LabelToolBarShown << ", recent";
    for (const std::string& path : s.RecentFiles)
        *out << ' ' << path;
    *out << ", folders";
    for (const auto& [kind, folder] : s.LastFolders)
        *out << ' ' << kind << '=' << folder;
    *out << ", pen " << s.LabelPen.Style << '/' << s.LabelPen.ColorIndex << '/' << s.LabelPen.Width << ", font "
         << s.LabelFont.Size << '/' << int(s.LabelFont.Style) << '/' << s.LabelFont.Color << ", fill "
         << int(s.FillStyle) << ", print " << s.PrintScalePercent << '}';
}

namespace {

// Every value away from its default.
TDesktopSettings Changed()
{
    TDesktopSettings settings;
    // The length of 14 counts 4 escaped bytes, 9 characters and the literal's closing zero, so the
    // round trip also covers a zero byte and bytes beyond ASCII.
    settings.FrameGeometry = QByteArray("\x01\xd9\xd0\xcb geometry", 14);
    settings.LabelToolBarShown = true;
    settings.RecentFiles = {"/tmp/b.cxf", "/tmp/a.cxf"};
    settings.LastFolders = {{"Graph", "/tmp/graphs"}, {"Bitmap", "/tmp/pictures"}};
    settings.LabelPen = {3, 9, 0, 7};
    settings.LabelFont.Size = 14;
    settings.LabelFont.Style = fsBold | fsItalic;
    settings.LabelFont.Color = 0x0000FF;
    settings.FillStyle = 5;
    settings.PrintScalePercent = 150;
    return settings;
}

class UserSettingsTest : public ::testing::Test {
protected:
    // Dir comes first because File is built from it. The Curvex folder inside it does not exist
    // yet, so the first write has to create it.
    QTemporaryDir Dir;
    QString File = Dir.filePath("Curvex/Curvex.conf");
};

TEST_F(UserSettingsTest, EveryValueSurvivesAWriteAndAFreshRead)
{
    EXPECT_EQ(TUserSettings(File).Read(), TDesktopSettings()); // no file yet: the defaults
    ASSERT_TRUE(TUserSettings(File).Write(Changed()));
    EXPECT_TRUE(QFile::exists(File));
    EXPECT_EQ(TUserSettings(File).Read(), Changed());
    // A shorter list replaces the longer one whole.
    TDesktopSettings fewer = Changed();
    // Entries left over from the first write, such as RecentFiles/File2 or Folders/Bitmap, would
    // turn up again in the read below.
    fewer.RecentFiles = {"/tmp/c.cxf"};
    fewer.LastFolders.erase("Bitmap");
    ASSERT_TRUE(TUserSettings(File).Write(fewer));
    EXPECT_EQ(TUserSettings(File).Read(), fewer);
    ASSERT_TRUE(TUserSettings(File).Clear());
    EXPECT_EQ(TUserSettings(File).Read(), TDesktopSettings());
}

// A value of the wrong type or out of range reads as its default; the others stay.
TEST_F(UserSettingsTest, ANonsenseValueFallsBackAloneToItsDefault)
{
    const TDesktopSettings defaults;
    // Expect turns a copy of Changed() into what the read must give after Stored is put under Key.
    // Single values go back to the default, while a bad list or folder entry is dropped and its
    // neighbours stay: with File1 spoilt, /tmp/a.cxf remains alone. Most lambdas hold defaults by
    // reference, so it must outlive the table.
    const struct {
        const char* Key;
        QVariant Stored;
        std::function<void(TDesktopSettings&)> Expect;
    } cases[] = {
        {"Frame/Geometry", "plain text", [](auto& s) { s.FrameGeometry.clear(); }},
        {"Frame/LabelToolBar", "perhaps", [&](auto& s) { s.LabelToolBarShown = defaults.LabelToolBarShown; }},
        {"Frame/LabelToolBar", 1, [&](auto& s) { s.LabelToolBarShown = defaults.LabelToolBarShown; }},
        {"LabelPen/Style", 5, [&](auto& s) { s.LabelPen.Style = defaults.LabelPen.Style; }},
        {"LabelPen/Style", -1, [&](auto& s) { s.LabelPen.Style = defaults.LabelPen.Style; }},
        {"LabelPen/Color", 16, [&](auto& s) { s.LabelPen.ColorIndex = defaults.LabelPen.ColorIndex; }},
        {"LabelPen/Width", 0, [&](auto& s) { s.LabelPen.Width = defaults.LabelPen.Width; }},
        {"LabelPen/Width", "wide", [&](auto& s) { s.LabelPen.Width = defaults.LabelPen.Width; }},
        {"LabelPen/Width", "4.5", [&](auto& s) { s.LabelPen.Width = defaults.LabelPen.Width; }},
        {"LabelPen/Width", QStringList{"4", "5"}, [&](auto& s) { s.LabelPen.Width = defaults.LabelPen.Width; }},
        {"LabelFont/Size", 0, [&](auto& s) { s.LabelFont.Size = defaults.LabelFont.Size; }},
        {"LabelFont/Size", 32768, [&](auto& s) { s.LabelFont.Size = defaults.LabelFont.Size; }},
        {"LabelFont/Style", 16, [&](auto& s) { s.LabelFont.Style = defaults.LabelFont.Style; }},
        {"LabelFont/Color", 0x1000000, [&](auto& s) { s.LabelFont.Color = defaults.LabelFont.Color; }},
        {"LabelFont/Color", "99999999999999999999", [&](auto& s) { s.LabelFont.Color = defaults.LabelFont.Color; }},
        {"Fill/Style", 1, [&](auto& s) { s.FillStyle = defaults.FillStyle; }}, // clear fills nothing
        {"Fill/Style", 8, [&](auto& s) { s.FillStyle = defaults.FillStyle; }},
        {"Print/Scale", 24, [&](auto& s) { s.PrintScalePercent = defaults.PrintScalePercent; }},
        {"Print/Scale", 501, [&](auto& s) { s.PrintScalePercent = defaults.PrintScalePercent; }},
        {"Print/Scale", "1e2", [&](auto& s) { s.PrintScalePercent = defaults.PrintScalePercent; }},
        {"Folders/Graph", "relative/folder", [](auto& s) { s.LastFolders.erase("Graph"); }},
        {"Folders/Graph", QString(5000, 'f').prepend('/'), [](auto& s) { s.LastFolders.erase("Graph"); }},
        {"RecentFiles/File1", QStringList{"/x", "/y"}, [](auto& s) { s.RecentFiles.erase(s.RecentFiles.begin()); }},
        {"RecentFiles/File2", "/tmp/b.cxf", [](auto& s) { s.RecentFiles.pop_back(); }}, // a duplicate
        {"RecentFiles/File2", QString(256, 'p'), [](auto& s) { s.RecentFiles.pop_back(); }},
    };
    for (const auto& c : cases) {
        // Writing the full set anew each round clears the damage of the round before, so each case
        // tests one bad value.
        ASSERT_TRUE(TUserSettings(File).Write(Changed()));
        {
            // The inner block ends the QSettings before the read, since its destructor writes
            // pending changes to the file.
            QSettings raw(File, QSettings::IniFormat);
            raw.setValue(c.Key, c.Stored);
        }
        TDesktopSettings expected = Changed();
        c.Expect(expected);
        EXPECT_EQ(TUserSettings(File).Read(), expected) << c.Key << " = " << c.Stored.toString().left(40).toStdString();
    }
}

TEST_F(UserSettingsTest, AFileOfGarbageReadsAsTheDefaultsAndIsWrittenAfresh)
{
    QByteArray noise;
    // A fixed formula gives the same noise in each run. 7919 is odd, so 256 steps pass through
    // every byte value once (0, 239, 222 ...) and the 4096 bytes hold each value 16 times.
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919) % 256));
    // Noise and a section never closed are format errors to the reader, an
    // error that then sticks to the store.
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"noise", "[LabelPen\n=\n\\\n[[]]\nWidth=\"three\n" + noise},
        {"a bad byte array", "[Frame]\nGeometry=@ByteArray(not a geometry\n"},
        {"a section never closed", "[Frame]\nLabelToolBar=true\n["},
        {"values spoilt, then noise",
         "[Frame]\nGeometry=@ByteArray(x)\nLabelToolBar=2\n[LabelPen]\nStyle=\x01\x02\n[RecentFiles]\nFile1=\n[" +
             noise},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File).path()));
    for (const auto& c : cases) {
        QFile garbage(File);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write(c.Bytes);
        garbage.close();
        // One store reads, then writes, as a run does.
        TUserSettings settings(File);
        // Only the recent files are compared, because a spoilt file can still hold readable
        // values, such as LabelToolBar=true in the third case.
        EXPECT_EQ(settings.Read().RecentFiles, TDesktopSettings().RecentFiles) << c.Name;
        EXPECT_TRUE(settings.Write(Changed())) << c.Name;
        EXPECT_EQ(TUserSettings(File).Read(), Changed()) << c.Name;
    }
}

TEST_F(UserSettingsTest, AFileThatCannotBeReadOrWrittenIsNoObstacle)
{
    // A folder at the path defeats opening even for root, whom file permissions would not stop.
    ASSERT_TRUE(QDir().mkpath(File)); // a folder where the file should be
    TUserSettings settings(File);
    EXPECT_EQ(settings.Read(), TDesktopSettings());
    EXPECT_FALSE(settings.Write(Changed()));
}

TEST(UserSettingsFile, LivesInTheConfigurationFolderWhichTestsKeepPrivate)
{
    const QString file = TUserSettings::DefaultFileName();
    EXPECT_TRUE(file.endsWith("/Curvex/Curvex.conf")) << file.toStdString();
    // The test program's main() points XDG_CONFIG_HOME at a temporary folder. Without that
    // variable Qt on Linux falls back to ~/.config, where the tests would reach the user's own
    // settings.
    EXPECT_FALSE(file.startsWith(QDir::homePath() + "/.config/")) << file.toStdString();
}

} // namespace
} // namespace curvex
