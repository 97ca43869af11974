// The real aurivel-cli in the data folder as its working directory, as a teacher runs it: what
// it does to the folder's own files. Nothing the program reads is ever an output, and two
// commands that change the database at once both keep their changes.
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/station_csv.h"
#include "fixture.h"
#include "process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A table of one new station for import, named name, written into the folder as file.
void WriteTable(const TempFolder& folder, const std::string& file, const std::string& name) {
    TStacja station = FixtureStations()[0];
    station.Nazwa.assign(cp1250::FromUtf8(name));
    folder.write(file, station_csv::Write(std::span(&station, 1)));
}

std::set<std::string> StationNames(const TempFolder& folder) {
    auto stations = std::make_unique<StationArray>();
    const int count = LoadStations(folder / "Baza.txt", *stations).value_or(0);
    std::set<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.insert(cp1250::ToUtf8((*stations)[i].Nazwa.view()));
    return names;
}

std::set<std::string> FixtureNames() {
    std::set<std::string> names;
    for (const TStacja& s : FixtureStations())
        names.insert(cp1250::ToUtf8(s.Nazwa.view()));
    return names;
}

// The database held as a command that changes it holds it.
class Holder {
public:
    explicit Holder(const std::filesystem::path& lockFile)
        : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~Holder() { letGo(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool holds() const { return held_; }
    void letGo() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    bool held_ = false;
};

} // namespace

// The program looks its files up under any case of their letters, so a bare name in the
// working folder is the program's file whether or not it is there yet, and whatever its case.
TEST(CliDataFolderProcess, NoBareNameOfAProgramsFileIsEverTheOutput) {
    DataFolder data; // no Konf.bin, no maps, no handbook, no photographs
    const auto before = Snapshot(data);
    struct Case {
        std::vector<std::string> args;
        const char* file; // the program's file it would replace; nullptr: allowed
    } cases[] = {
        {{"chart", "1", "--size", "20x20", "-o", "Konf.bin"}, "Konf.bin"},
        {{"chart", "1", "--size", "20x20", "-o", "./Konf.bin"}, "Konf.bin"},
        {{"chart", "1", "--size", "20x20", "-o", "BAZA.TXT"}, "Baza.txt"},
        {{"chart", "1", "--size", "20x20", "-o", "MAPA2.BMP"}, "mapa2.bmp"},
        {{"chart", "1", "--size", "20x20", "-o", "pomoc.HTML"}, "Pomoc.html"},
        {{"chart", "1", "--size", "20x20", "-o", "Łódź.bmp"}, "Łódź.bmp"},
        {{"chart", "1", "--size", "20x20", "-o", "ZAKOPANE.BMP"}, "Zakopane.bmp"},
        {{"chart", "1", "--size", "20x20", "-o", "Baza.txt.bak"}, "Baza.txt.bak"},
        {{"export", "1", "-o", "mapa3.BMP"}, "mapa3.bmp"},
        {{"import", "--template", "-o", "czolo.BMP"}, "czolo.bmp"},
        {{"chart", "1", "--size", "20x20", "-o", "wykres.png"}, nullptr},
    };
    for (const Case& c : cases) {
        const std::string& output = c.args.back();
        const Outcome r = RunCli(c.args, data.path());
        if (!c.file) {
            EXPECT_EQ(r.status, 0) << output << ": " << r.err;
            std::filesystem::remove(data / output);
            continue;
        }
        EXPECT_EQ(r.status, 1) << output;
        EXPECT_EQ(r.err, "aurivel-cli: plik wynikowy „" + output + "” zastąpiłby plik programu „" +
                             c.file + "”; podaj inną nazwę.\n");
    }
    EXPECT_TRUE(Snapshot(data) == before) << "a file of the program was written";
}

// The test holds the database as a command that changes it does, and replaces it meanwhile:
// an import started then waits, and adds its station to what the holder left.
TEST(CliDataFolderProcess, AnEditWaitsForTheOneThatHoldsTheDatabase) {
    DataFolder data;
    WriteTable(data, "nasze.csv", "Nowy Targ");
    // Let go before the import is waited for, also when an assertion ends the test early.
    std::optional<RunningCli> import;
    Holder holder(data / "Baza.txt.lock");
    ASSERT_TRUE(holder.holds());

    import.emplace(std::vector<std::string>{"import", "nasze.csv"}, data.path(), 120);
    ASSERT_TRUE(WaitUntil([&] { return import->ended() || !import->err().empty(); }));
    // The holder's own edit: the last station goes.
    std::vector<TStacja> fewer = FixtureStations();
    fewer.pop_back();
    data.write("Baza.txt.new", database::FormatStations(fewer));
    std::filesystem::rename(data / "Baza.txt.new", data / "Baza.txt");
    holder.letGo();

    const Outcome r = import->wait();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "aurivel-cli: baza w folderze „" + data.path().string() +
                         "” jest właśnie zmieniana przez inne polecenie; czekam, aż skończy.\n");
    std::set<std::string> expected = FixtureNames();
    expected.erase("abc");
    expected.insert("Nowy Targ");
    EXPECT_EQ(StationNames(data), expected);
}

// Two commands started together, as a teacher's two terminals or a script's "&" start them,
// on a database as large as the shipped one: whichever runs first, each keeps its change.
TEST(CliDataFolderProcess, TwoEditsAtOnceBothKeepTheirChanges) {
    std::vector<TStacja> full;
    for (int i = 1; i <= MaxStations; ++i) {
        TStacja s = FixtureStations()[0];
        s.Nazwa.assign("S" + std::to_string(1000 + i));
        s.Lp = i;
        full.push_back(s);
    }
    const std::string bytes = database::FormatStations(full);
    for (int round = 0; round < 5; ++round) {
        TempFolder data;
        data.write("Baza.txt", bytes);
        Outcome first, second;
        {
            RunningCli a({"remove", "S1010"}, data.path(), 120);
            RunningCli b({"remove", "S1500"}, data.path(), 120);
            first = a.wait();
            second = b.wait();
        }
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(second.status, 0) << second.err;
        const std::set<std::string> names = StationNames(data);
        EXPECT_EQ(names.size(), MaxStations - 2u) << "round " << round;
        EXPECT_FALSE(names.contains("S1010") || names.contains("S1500")) << "round " << round;
    }
}
