/*
 * Checks where the font lookup finds its two faces: each test builds a throwaway installed prefix,
 * and the paths found from folders inside it are compared with those given for an empty folder.
 */
#include "platform/ui/ui_font_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

// An installed prefix holding the regular face only, and a folder where the bold one should be.
class UiFontFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going at the same time out of each other's prefix.
        prefix = fs::temp_directory_path() / ("courtside-fonts-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        // Also creates the fonts folder the next line needs, as a stream makes no folders. A bare
        // existence check would accept this directory as the bold face.
        fs::create_directories(prefix / "share/courtside/fonts/DejaVuSans-Bold.ttf");
        std::ofstream(prefix / "share/courtside/fonts/DejaVuSans.ttf") << "face";
    }
    void TearDown() override { fs::remove_all(prefix); }
    fs::path prefix;
};

TEST_F(UiFontFilesTest, TheInstalledCopyFirstElseTheBuildsFolder) {
    const std::string buildRegular = UiFontFiles::FindBeside("", false);
    const std::string buildBold = UiFontFiles::FindBeside("", true);
    EXPECT_EQ(fs::path(buildRegular).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(fs::path(buildBold).filename(), "DejaVuSans-Bold.ttf");
    struct Case {
        const char* what;
        std::string folder;
        bool bold;
        std::string expected;
    } cases[] = {
        {"installed face", (prefix / "bin").string(), false, (prefix / "share/courtside/fonts/DejaVuSans.ttf").string()},
        {"a folder of the face's name", (prefix / "bin").string(), true, buildBold},
        {"no prefix there", (prefix / "bin/deeper").string(), false, buildRegular},
        {"no executable known", "", false, buildRegular},
    };
    // From bin, the regular face is found at ../share/courtside/fonts; bin/deeper has no share
    // folder beside it, so buildRegular is expected.
    for (const Case& c : cases) EXPECT_EQ(UiFontFiles::FindBeside(c.folder, c.bold), c.expected) << c.what;
}

TEST(UiFontFiles, TheExecutableFolderHoldsThisProgram) {
    const std::string folder = UiFontFiles::ExecutableFolder();
    // With an empty folder, the next check would search the working directory instead.
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(fs::path(folder) / "courtside_tests"));
}
