/*
 * Tests the photograph window: with the automatic switch on, choosing a station row shows the
 * bitmap named after that station from the data folder, or the stand-by picture Brak.bmp when it
 * has none, and loads again only when the station changes or browse mode is entered. Every test
 * starts through startWithStations, which writes five stations, the options file and three bitmaps
 * of different widths. The width of the image shown therefore tells which file was read.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"

namespace {

// Only the width marks the picture, so a test can tell by it which file was loaded; an ASSERT
// failure here returns from this helper only, not from the test.
void writePicture(const std::filesystem::path& file, int width) {
    QImage picture(width, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
}

} // namespace

class Photographs : public ProgramFixture {
protected:
    void startWithStations(bool automatic) {
        std::vector<TStacja> stations = {SampleStation(1, "Krak\xF3w"), SampleStation(2, "Hel"),
                                         SampleStation(3, "Bez zdj\xEA\x63ia"),
                                         SampleStation(4, "../Hel"), SampleStation(5, "Inna bez")};
        writeStations(stations);
        std::string options = DefaultOptionsBytes();
        // The third byte of the options file sets the automatic-photograph switch that these tests
        // turn on or off.
        options[2] = automatic ? 1 : 0;
        folder.write("Konf.bin", options);
        // Widths 11, 12 and 13 tell Kraków's picture, Hel's and the stand-by one apart.
        writePicture(folder.path() / "Kraków.bmp", 11);
        writePicture(folder.path() / "Hel.bmp", 12);
        writePicture(folder.path() / "Brak.bmp", 13);
        start();
    }
    int shownWidth() { return program->Fotografia().picture().image().width(); }
    void choose(int row) { baza().table().selectStationRow(row); }
};

TEST_F(Photographs, WithTheSwitchOffNothingChanges) {
    startWithStations(false);
    choose(1);
    EXPECT_TRUE(program->Fotografia().picture().isEmpty());
    EXPECT_EQ(program->Fotografia().windowTitle(), "Fotografia");
}

TEST_F(Photographs, TheStationsPhotographByItsPolishName) {
    startWithStations(true);
    choose(1);
    EXPECT_EQ(shownWidth(), 11);
    EXPECT_TRUE(program->Fotografia().windowTitle().startsWith("Kraków - Kraj 1"));
    EXPECT_EQ(state->OstatniaFotografia, "Krak\xF3w.bmp");
}

TEST_F(Photographs, TheSameStationTwiceLoadsItsFileOnce) {
    startWithStations(true);
    choose(2);
    // The file is rewritten at width 20 between the two choices, so width 12 afterwards proves the
    // second choice read nothing.
    writePicture(folder.path() / "Hel.bmp", 20);
    choose(2);
    EXPECT_EQ(shownWidth(), 12);
}

TEST_F(Photographs, WithoutAPhotographTheStandByPicture) {
    startWithStations(true);
    choose(3);
    EXPECT_EQ(shownWidth(), 13);
    writePicture(folder.path() / "Brak.bmp", 14);
    choose(3); // the same station: nothing
    EXPECT_EQ(shownWidth(), 13);
    choose(5); // another without a photograph: the stand-by picture again
    EXPECT_EQ(shownWidth(), 14);
}

TEST_F(Photographs, ANameThatLeadsElsewhereHasNoPhotograph) {
    // "../Hel.bmp" exists beside the folder's parent only through the name; it must not be read.
    startWithStations(true);
    writePicture(folder.path().parent_path() / "Hel.bmp", 30);
    choose(4);
    EXPECT_EQ(shownWidth(), 13);
    // EXPECT failures do not stop the test, so the stray file in the parent folder is removed
    // whatever the outcome above.
    std::filesystem::remove(folder.path().parent_path() / "Hel.bmp");
}

TEST_F(Photographs, WithoutTheStandByPictureTheOldOneStaysButTheCaptionMoves) {
    startWithStations(true);
    // With no stand-by picture, station 3 has nothing to show, so Kraków's width 11 is left in
    // place while the title follows station 3.
    std::filesystem::remove(folder.path() / "Brak.bmp");
    choose(1);
    choose(3);
    EXPECT_EQ(shownWidth(), 11);
    EXPECT_TRUE(program->Fotografia().windowTitle().startsWith("Bez zdjęcia"));
}

TEST_F(Photographs, AFileThatIsNoPictureCountsAsMissing) {
    startWithStations(true);
    // Text under a .bmp name fails to load and is treated like a missing file, so the stand-by
    // width 13 shows.
    folder.write("Hel.bmp", "not a bitmap");
    choose(2);
    EXPECT_EQ(shownWidth(), 13);
}

TEST_F(Photographs, EnteringBrowseModeLoadsThePictureAfresh) {
    startWithStations(true);
    choose(1);
    writePicture(folder.path() / "Kraków.bmp", 21);
    choose(1); // the same station: not loaded again
    EXPECT_EQ(shownWidth(), 11);
    baza().menu().browse->trigger(); // shows the current row's station, Kraków, anew
    EXPECT_EQ(shownWidth(), 21);
}
