/*
 * Tests MakeMissing, which writes each product's bytes into a folder only where no entry of that
 * name is present. It reports the names it made, kept and failed, logs the made ones and leaves no
 * temporary files. It also checks the sound product names. Fixture counts the make calls per
 * product, so a test can tell a product was never made at all rather than made and discarded.
 */
#include "products.h"

#include <sstream>

#include <gtest/gtest.h>

#include "file_bytes.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// Three small products; counts how often each was made.
struct Fixture {
    std::map<std::string, int> calls;
    std::vector<media::Product> products;

    Fixture() {
        // name is taken by value, so each lambda captures its own copy. The lambdas also capture
        // `this`, so their counts land in the Fixture that built them.
        for (const std::string name : {"a.wav", "b.bmp", "c.mid"})
            products.push_back({name, "test " + name, [this, name] {
                                    ++calls[name];
                                    return Text("made " + name);
                                }});
    }
};

TEST(MakeMissing, MakesEverythingInAnEmptyFolderAndListsIt) {
    TempFolder dir;
    Fixture f;
    std::ostringstream log;
    // Neither folder level exists yet, so MakeMissing has to create both.
    const fs::path folder = dir / "run" / "nested"; // not there yet
    const media::MakeReport r = media::MakeMissing(folder, f.products, log);
    EXPECT_EQ(r.made, (std::vector<std::string>{"a.wav", "b.bmp", "c.mid"}));
    EXPECT_TRUE(r.kept.empty());
    EXPECT_TRUE(r.failed.empty());
    for (const auto& p : f.products) {
        EXPECT_EQ(ReadBytes(folder / p.file), Text("made " + p.file));
        EXPECT_NE(log.str().find(p.file), std::string::npos);
    }
    // Nothing but the products: no temporary files left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST(MakeMissing, LeavesWhatIsAlreadyThereAndDoesNotEvenMakeIt) {
    TempFolder dir;
    Fixture f;
    WriteBytes(dir / "b.bmp", "the teacher's own picture");
    // Backdated by a day, so any rewrite would show as a changed time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(dir / "b.bmp", old);
    fs::create_directory(dir / "c.mid");                // a folder of that name
    // A regular file, a folder and a dangling link all count as present. Each is kept, and its
    // maker is never called.
    fs::create_symlink(dir / "nowhere", dir / "a.wav"); // a link to nothing

    std::ostringstream log;
    const media::MakeReport r = media::MakeMissing(dir.path(), f.products, log);
    EXPECT_TRUE(r.made.empty());
    EXPECT_EQ(r.kept.size(), 3u);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(ReadBytes(dir / "b.bmp"), Text("the teacher's own picture"));
    EXPECT_EQ(fs::last_write_time(dir / "b.bmp"), old);
    EXPECT_TRUE(fs::is_directory(dir / "c.mid"));
    EXPECT_TRUE(fs::is_symlink(dir / "a.wav"));
    // Nothing is logged when nothing is made.
    EXPECT_TRUE(log.str().empty());
}

TEST(MakeMissing, ASecondRunReusesTheFirstRunsFiles) {
    TempFolder dir;
    Fixture f;
    std::ostringstream log;
    media::MakeMissing(dir.path(), f.products, log);
    // The second run must neither call the maker again nor rewrite the file.
    const auto first = fs::last_write_time(dir / "a.wav");
    const media::MakeReport again = media::MakeMissing(dir.path(), f.products, log);
    EXPECT_TRUE(again.made.empty());
    EXPECT_EQ(again.kept.size(), 3u);
    EXPECT_EQ(f.calls["a.wav"], 1);
    EXPECT_EQ(fs::last_write_time(dir / "a.wav"), first);
}

TEST(MakeMissing, AFailedProductLeavesNoFileAndTheOthersAreStillMade) {
    TempFolder dir;
    Fixture f;
    // Only b.bmp's maker throws. The failure text must carry both the file name and the message,
    // and the other two products are still written.
    f.products[1].make = []() -> std::vector<std::uint8_t> {
        throw std::runtime_error("no fonts");
    };
    std::ostringstream log;
    const media::MakeReport r = media::MakeMissing(dir.path(), f.products, log);
    EXPECT_EQ(r.made, (std::vector<std::string>{"a.wav", "c.mid"}));
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_NE(r.failed[0].find("b.bmp"), std::string::npos);
    EXPECT_NE(r.failed[0].find("no fonts"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "b.bmp"));
    // No partial file remains under the name checked here.
    EXPECT_FALSE(fs::exists(dir / ".b.bmp.part"));

    // Once it can be made, the next run makes just that one.
    Fixture fixed;
    // A fresh fixture whose maker works makes only the one file still missing.
    const media::MakeReport next = media::MakeMissing(dir.path(), fixed.products, log);
    EXPECT_EQ(next.made, (std::vector<std::string>{"b.bmp"}));
}

TEST(MakeMissing, AFolderThatCannotBeMadeIsAnError) {
    TempFolder dir;
    Fixture f;
    WriteBytes(dir / "file", "x");
    std::ostringstream log;
    // The target is a plain file, and in the next line a path below one. Both throw before any
    // product is made.
    EXPECT_THROW(media::MakeMissing(dir / "file", f.products, log), std::runtime_error);
    EXPECT_THROW(media::MakeMissing(dir / "file" / "below", f.products, log), std::runtime_error);
    EXPECT_TRUE(f.calls.empty());
}

TEST(SoundProducts, NameEveryWaveAndMidiFileAsTheProgramLooksItUp) {
    std::vector<std::string> names;
    // The order of the list is checked as well as the names.
    for (const media::Product& p : media::SoundProducts())
        names.push_back(p.file);
    // Exact letter case: the program looks files up by these names.
    EXPECT_EQ(names,
              (std::vector<std::string>{"start.wav", "Przeg.wav", "starttest.wav", "wskaz.wav",
                                        "aplaus.wav", "zle.wav", "woda.wav", "1.wav", "2.wav",
                                        "3.wav", "4.wav", "5.mid", "6.mid"}));
}

} // namespace
