// How every file the program writes whole is replaced: all of it or nothing, durable before it
// takes the name, and with the old file's owner, group and mode; and the words for why not.
#include "data/error_reason.h"
#include "data/file_replacement.h"

#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

struct stat StatusOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info;
}

// Someone else than the running user, for the files root writes in another's folder.
constexpr uid_t Pupil = 65534;
constexpr gid_t PupilsGroup = 65534;

} // namespace

TEST(PolishErrorReason, SaysWhatWentWrongInPolishForReadingAndWritingAlike) {
    struct Case {
        int error;
        FileUse use;
        const char* reason;
    } cases[] = {
        {ENOENT, FileUse::Reading, "nie ma takiego pliku"},
        {ENOENT, FileUse::Writing, "nie ma takiego folderu"},
        {EACCES, FileUse::Reading, "brak uprawnień do odczytu"},
        {EPERM, FileUse::Writing, "brak uprawnień do zapisu"},
        {EACCES, FileUse::Running, "brak uprawnień do uruchomienia"},
        {EFBIG, FileUse::Writing, "plik byłby większy, niż pozwala system"},
        {ENOSPC, FileUse::Writing, "brak miejsca na dysku"},
        {ENAMETOOLONG, FileUse::Writing, "nazwa jest zbyt długa"},
        {ELOOP, FileUse::Reading, "dowiązania symboliczne tworzą pętlę"},
        {ETXTBSY, FileUse::Writing, "plik jest właśnie używany przez uruchomiony program"},
        // No words of its own: its number and symbol, never the system's English.
        {EREMOTEIO, FileUse::Writing, "błąd systemu nr 121 (EREMOTEIO)"},
        {4242, FileUse::Reading, "błąd systemu nr 4242"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolishErrorReason(c.error, c.use), c.reason) << c.error;
}

TEST(FileReplacement, TheNewBytesTakeTheNameWithTheOldFilesOwnerGroupAndMode) {
    TempFolder folder;
    folder.write("Baza.txt", "the old stations");
    const fs::path file = folder / "Baza.txt";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), Pupil, PupilsGroup), 0);
    }

    EXPECT_EQ(ReplaceFile(file, "new stations"), std::nullopt);
    EXPECT_EQ(folder.read("Baza.txt"), "new stations");
    const struct stat after = StatusOf(file);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, Pupil) << "root took the pupil's file over";
        EXPECT_EQ(after.st_gid, PupilsGroup);
    }
    EXPECT_EQ(Names(folder), std::set<std::string>{"Baza.txt"});

    // A new file is any new file; one made like another takes that one's owner and mode.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(ReplaceFile(folder / "nowy.png", "x"), std::nullopt);
    EXPECT_EQ(StatusOf(folder / "nowy.png").st_mode & 07777, 0666u & ~mask);
    EXPECT_EQ(StatusOf(folder / "nowy.png").st_uid, ::geteuid());
    EXPECT_EQ(ReplaceFile(folder / "Baza.txt.bak", "copy", &after), std::nullopt);
    EXPECT_EQ(StatusOf(folder / "Baza.txt.bak").st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(StatusOf(folder / "Baza.txt.bak").st_uid, Pupil);
    }
}

// Two teachers share a folder through a group: the one who did not make "Baza.txt" may still
// replace it, and the group keeps its say over the new file.
TEST(FileReplacement, AnotherUsersGroupWritableFileIsReplacedAndStaysTheGroups) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play two users";
    constexpr uid_t Colleague = 4711;
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    folder.write("Baza.txt", "the colleague's stations");
    const fs::path file = folder / "Baza.txt";
    ASSERT_EQ(::chown(file.c_str(), Pupil, PupilsGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664 | S_ISGID), 0);

    // The teacher, a user of the shared group, in a process of its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t groups[] = {PupilsGroup};
        const bool becameTeacher =
            ::setgroups(1, groups) == 0 && ::setgid(Colleague) == 0 && ::setuid(Colleague) == 0;
        ::_exit(!becameTeacher ? 2 : ReplaceFile(file, "the teacher's stations") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the replacement was refused";
    EXPECT_EQ(folder.read("Baza.txt"), "the teacher's stations");
    const struct stat after = StatusOf(file);
    EXPECT_EQ(after.st_uid, Colleague) << "only root may give a file away";
    EXPECT_EQ(after.st_gid, PupilsGroup) << "the shared group keeps the file";
    EXPECT_EQ(after.st_mode & 07777, 0664u) << "the mode, without a set-group bit for its owner";
    EXPECT_EQ(Names(folder), std::set<std::string>{"Baza.txt"});
}

TEST(FileReplacement, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    TempFolder folder;
    folder.write("mapa.png", "the old picture");
    folder.write("plik", "not a folder");
    fs::create_directory(folder / "folder.png");
    fs::create_symlink("mapa.png", folder / "link.png");
    struct Case {
        std::string name;
        rlim_t sizeLimit; // 0: none
        ReplaceStep step;
        int error;
    } cases[] = {
        {"mapa.png", 4096, ReplaceStep::Writing, EFBIG},
        {"nowa.png", 4096, ReplaceStep::Writing, EFBIG},
        {"brak/obraz.png", 0, ReplaceStep::Folder, ENOENT},
        {"plik/obraz.png", 0, ReplaceStep::Folder, ENOTDIR},
        {"folder.png", 0, ReplaceStep::Checking, EISDIR},
        // The name itself is replaced, and a link there is not the file it names.
        {"link.png", 0, ReplaceStep::Checking, ELOOP},
        {std::string(250, 'n') + ".png", 0, ReplaceStep::Temporary, ENAMETOOLONG},
    };
    const std::set<std::string> before = Names(folder);
    for (const Case& c : cases) {
        std::optional<ReplaceFailure> failure;
        {
            std::optional<FileSizeLimit> full;
            if (c.sizeLimit) full.emplace(c.sizeLimit);
            failure = ReplaceFile(folder / c.name, std::string(100000, 'x'));
        }
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->step, c.step) << c.name;
        EXPECT_EQ(failure->error, c.error) << c.name;
    }
    EXPECT_EQ(folder.read("mapa.png"), "the old picture");
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    EXPECT_EQ(Names(folder), before) << "a temporary file was left, or a failed file made";
}

TEST(FileReplacement, FilesReplacedTogetherAreAllWrittenOrNone) {
    TempFolder folder;
    folder.write("karty.pdf", "old sheets");
    folder.write("klucz.pdf", "old keys");
    // The second cannot be written: the first keeps its old bytes.
    {
        const std::vector<NewFileBytes> files = {{folder / "karty.pdf", "new sheets"},
                                                 {folder / "brak" / "klucz.pdf", "new keys"}};
        const auto failure = ReplaceFiles(files);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->index, 1u);
    }
    EXPECT_EQ(folder.read("karty.pdf"), "old sheets");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"karty.pdf", "klucz.pdf"}));

    // A later file that cannot take its name after the earlier ones took theirs (here one
    // made meanwhile under a new name) gives them their old files back and removes new ones.
    {
        const std::vector<NewFileBytes> files = {{folder / "karty.pdf", "new sheets"},
                                                 {folder / "nowy.pdf", "first"},
                                                 {folder / "nowy.pdf", "second"},
                                                 {folder / "klucz.pdf", "new keys"}};
        const auto failure = ReplaceFiles(files);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->index, 2u);
        EXPECT_EQ(failure->step, ReplaceStep::Renaming);
        EXPECT_EQ(failure->error, EEXIST);
    }
    EXPECT_EQ(folder.read("karty.pdf"), "old sheets");
    EXPECT_EQ(folder.read("klucz.pdf"), "old keys");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"karty.pdf", "klucz.pdf"}));

    const std::vector<NewFileBytes> files = {{folder / "karty.pdf", "new sheets"},
                                             {folder / "klucz.pdf", "new keys"}};
    EXPECT_EQ(ReplaceFiles(files), std::nullopt);
    EXPECT_EQ(folder.read("karty.pdf"), "new sheets");
    EXPECT_EQ(folder.read("klucz.pdf"), "new keys");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"karty.pdf", "klucz.pdf"}));
}

TEST(FileReplacement, FinalTargetFollowsLinksInTheLastPartOnly) {
    TempFolder folder;
    fs::create_directory(folder / "shared");
    folder.write("shared/Opcje.bin", "x");
    fs::create_symlink("shared/Opcje.bin", folder / "Konf.bin");
    fs::create_symlink("Konf.bin", folder / "second");
    fs::create_symlink("loop", folder / "loop");
    EXPECT_EQ(FinalTarget(folder / "second"), folder / "shared/Opcje.bin");
    EXPECT_EQ(FinalTarget(folder / "plain"), folder / "plain");
    EXPECT_EQ(FinalTarget(folder / "loop"), std::nullopt);
}
