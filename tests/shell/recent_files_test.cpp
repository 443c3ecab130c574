/*
 * Checks that the list of recent paths keeps its rules however it is filled: newest first, five at
 * most, no empty or repeated path, and each cut to 255 characters.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

using TPaths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstAtMostFiveAndNamelessWindowsAddNothing)
{
    TRecentFiles files;
    files.Add("");
    EXPECT_TRUE(files.Paths().empty());
    // Adding "f" pushes the first "a" out, so the last "a" enters as a new path and pushes out
    // "b".
    for (const char* path : {"a", "b", "c", "d", "e", "f", "a"})
        files.Add(path);
    EXPECT_EQ(files.Paths(), (TPaths{"a", "f", "e", "d", "c"}));
    files.Remove(1);
    EXPECT_EQ(files.Paths(), (TPaths{"a", "e", "d", "c"}));
    files.Remove(4); // beyond the list
    EXPECT_EQ(files.Paths().size(), 4u);
}

TEST(RecentFiles, AFileListedAgainMovesToTheTop)
{
    TRecentFiles files;
    for (const char* path : {"a", "b", "c", "b"})
        files.Add(path);
    EXPECT_EQ(files.Paths(), (TPaths{"b", "c", "a"}));
    files.Add(std::string(300, 'p'));
    files.Add(std::string(256, 'p')); // the same once cut
    EXPECT_EQ(files.Paths(), (TPaths{std::string(255, 'p'), "b", "c", "a"}));
}

TEST(RecentFiles, AStoredListKeepsItsOrderAndRules)
{
    TRecentFiles files;
    files.Add("old");
    // Assign replaces "old" and keeps the given order: the second "a" is skipped, not moved, and
    // "f" is one too many.
    files.Assign({"a", "b", "a", "", "c", "d", "e", "f"});
    EXPECT_EQ(files.Paths(), (TPaths{"a", "b", "c", "d", "e"}));
}

TEST(RecentFiles, LongPathsAreCutTo255)
{
    TRecentFiles files;
    files.Add(std::string(300, 'p'));
    ASSERT_EQ(files.Paths().size(), 1u);
    EXPECT_EQ(files.Paths()[0], std::string(255, 'p'));
}

} // namespace
} // namespace curvex
