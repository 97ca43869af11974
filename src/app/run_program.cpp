#include "app/run_program.h"

#include "app/controllers.h"
#include "app/polish_translations.h"
#include "app/program.h"
#include "base/platform.h"
#include "base/program_arguments.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "data/user_folder.h"
#include "side/loaded_sound_player.h"
#include "widgets/font_configuration.h"
#include "widgets/program_module.h"
#include "widgets/qt_platform.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

// The installed program reads the user's folder, then the shared one, and saves only in the
// user's; run where it was built, it stays in the working folder it was started in. Whether
// it is installed.
bool ChooseFolders(ProgramState& state, MessageSink& messages) {
    const DataFolders chosen =
        ChooseDataFolders(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
                          std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    state.folder = chosen.user;
    if (!chosen.shared.empty()) state.sharedFolders = {chosen.shared};
    state.schoolFolder = chosen.school;
    state.canSave = chosen.canSave;
    if (!chosen.message.empty()) messages.showError(chosen.message);
    return !chosen.shared.empty();
}

// Ends the font reading when it goes, however RunProgram ends: made after QApplication, it
// goes before it.
class FontReadingEnd {
public:
    explicit FontReadingEnd(FontConfigurationReading& reading) : reading_(reading) {}
    ~FontReadingEnd() { reading_.finish(); }
    FontReadingEnd(const FontReadingEnd&) = delete;
    FontReadingEnd& operator=(const FontReadingEnd&) = delete;

private:
    FontConfigurationReading& reading_;
};

} // namespace

std::string ProgramHelp() {
    return R"(Użycie: aurivel [OPCJE]

Aurivel: klimaty Ziemi na lekcji geografii. Baza stacji klimatycznych, klimatogram każdej
stacji, mapa świata z mapami tematycznymi i test z oceną. W programie klawisz F1 otwiera
pomoc.

Opcje:
  --seed N            pierwszy test (F3) losuje te same stacje, co karta pracy
                      „aurivel-cli worksheet --seed N” o tym samym poziomie trudności
  --difficulty 1|2|3  poziom trudności testu na czas tego uruchomienia: 1 łatwy,
                      2 losowy, 3 trudny (plik „Konf.bin” zachowuje swój)
  --quit-after-title  kończy pracę, gdy tylko pokaże się ekran tytułowy (do sprawdzenia
                      instalacji)
  -h, --help          wypisuje tę pomoc
  --version           wypisuje wersję programu

Pliki: baza „Baza.txt”, opcje „Konf.bin”, mapy „mapa1.bmp”–„mapa3.bmp” i pozostałe
w folderze użytkownika (~/.local/share/aurivel). Zobacz też: aurivel-cli(1).
)";
}

std::string ProgramVersion() {
    return "aurivel " AURIVEL_VERSION "\n";
}

int RunProgram(int& argc, char** argv, const ProgramArguments& arguments,
               std::function<void()> titleShown) {
    FontConfigurationReading fonts;
    QApplication app(argc, argv);
    const FontReadingEnd fontReadingEnd(fonts);
    fonts.applicationMade();
    // The desktop entry's name, by which a Wayland desktop finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.aurivel.Aurivel"));
    QApplication::setApplicationName(QStringLiteral("Aurivel"));
    UsePolishTranslations(app);
    // From here on a message box may measure its text.
    fonts.waitForConfiguration();

    auto state = std::make_unique<ProgramState>();
    MessageBoxSink messages;
    SetProgramInstalled(ChooseFolders(*state, messages));
    SoundModule sound(ModuleFolders(), messages);
    LoadedSoundPlayer mainPlayer(sound);
    LoadedSoundPlayer mapPlayer(sound);
    // Seeded once, from the clock: every run of the program draws other tests. Only the test
    // draws from it, so a teacher's seed makes the first test that of the printed sheet.
    MersenneRandom random(arguments.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
    Platform platform{PrimaryScreenSize(), &mainPlayer, &mapPlayer, &random, &messages};

    Program program(*state, platform);
    program.start(std::move(titleShown));
    if (arguments.difficulty) program.logic().options.takeDifficulty(*arguments.difficulty);
    for (const std::string& problem : arguments.problems)
        messages.showError(problem);
    return QApplication::exec();
}
