// How aurivel-cli writes its output: whole or not at all, never at the cost of the old file.
#include "cli/file_writing.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::size_t Entries(const TempFolder& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++count;
    return count;
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(WholeFileWriting, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder out;
    out.write("mapa.png", "the old picture");
    const std::string path = (out / "mapa.png").string();
    std::optional<cli::WriteError> error;
    {
        const FileSizeLimit nearlyFull(4096);
        error = cli::WriteWholeFile(path, std::string(100000, 'x'));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message,
              "nie można zapisać pliku „" + path + "”: plik byłby większy, niż pozwala system.");
    EXPECT_EQ(out.read("mapa.png"), "the old picture");
    EXPECT_EQ(Entries(out), 1u) << "a temporary file was left";

    // A new file that fails is not there at all.
    {
        const FileSizeLimit nearlyFull(4096);
        EXPECT_TRUE(cli::WriteWholeFile((out / "nowa.png").string(), std::string(100000, 'x')));
    }
    EXPECT_FALSE(out.exists("nowa.png"));
    EXPECT_EQ(Entries(out), 1u);
}

TEST(WholeFileWriting, ReplacesTheContentKeepsThePermissionsAndFollowsALinkOnlyWhenAllowed) {
    TempFolder out;
    out.write("stary.png", "old, and longer than the new content");
    std::filesystem::permissions(out / "stary.png", std::filesystem::perms(0640));
    EXPECT_FALSE(cli::WriteWholeFile((out / "stary.png").string(), "new"));
    EXPECT_EQ(out.read("stary.png"), "new");
    EXPECT_EQ(ModeOf(out / "stary.png"), 0640u);

    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_FALSE(cli::WriteWholeFile((out / "nowy.png").string(), "fresh"));
    EXPECT_EQ(ModeOf(out / "nowy.png"), 0666u & ~mask);

    // Through a link: the file it points to is replaced and the link stays.
    std::filesystem::create_symlink("stary.png", out / "link.png");
    EXPECT_FALSE(cli::WriteWholeFile((out / "link.png").string(), "via the link"));
    EXPECT_TRUE(std::filesystem::is_symlink(out / "link.png"));
    EXPECT_EQ(out.read("stary.png"), "via the link");
    // A file of a folder run may not be a link: refused, its target untouched.
    const auto refused =
        cli::WriteWholeFile((out / "link.png").string(), "no", cli::Reach::OwnFile);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->message.find("to jest dowiązanie symboliczne"), std::string::npos);
    EXPECT_EQ(out.read("stary.png"), "via the link");

    // A folder is no file; a device is written in place.
    std::filesystem::create_directory(out / "folder.png");
    const auto folder = cli::WriteWholeFile((out / "folder.png").string(), "x");
    ASSERT_TRUE(folder);
    EXPECT_NE(folder->message.find("to jest folder, a nie plik"), std::string::npos);
    EXPECT_FALSE(cli::WriteWholeFile("/dev/null", "discarded"));
    EXPECT_EQ(Entries(out), 4u) << "stary, nowy, link and the folder; no temporary file";
}

// aurivel-cli sets no locale: the system's own words would be English.
TEST(WholeFileWriting, EveryReasonIsGivenInPolish) {
    TempFolder out;
    const std::string path = (out / (std::string(250, 'n') + ".png")).string();
    const auto error = cli::WriteWholeFile(path, "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message.rfind("nie można zapisać pliku „" + out.path().string(), 0), 0u)
        << error->message;
    EXPECT_TRUE(error->message.ends_with(".png”: nazwa jest zbyt długa.")) << error->message;
    EXPECT_EQ(Entries(out), 0u);
}

// Root writing into a teacher's or a pupil's folder leaves their files theirs.
TEST(WholeFileWriting, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder out;
    out.write("karta.pdf", "the teacher's old sheet");
    ASSERT_EQ(::chown((out / "karta.pdf").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(cli::WriteWholeFile((out / "karta.pdf").string(), "new sheet"));
    struct stat info {};
    ASSERT_EQ(::stat((out / "karta.pdf").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(out.read("karta.pdf"), "new sheet");
}
