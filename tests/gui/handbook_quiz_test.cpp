// The handbook's words on the test's markers against the markers the map shows: what the pupil
// reads in "Pomoc" is what the pupil sees.

#include "gui_fixture.h"
#include "shipped_handbook.h"

#include "quiz/quiz_state.h"

#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The words of the shipped handbook's element with that id, as the help window shows them.
QString HandbookPassage(const std::string& id) {
    const std::string html = ShippedHandbook();
    const std::size_t element = html.find("id=\"" + id + "\"");
    if (element == std::string::npos) return {};
    const std::size_t from = html.find('>', element) + 1;
    const std::string inner = html.substr(from, html.find("</span>", from) - from);
    return QTextDocumentFragment::fromHtml(QString::fromStdString(inner))
        .toPlainText()
        .simplified();
}

// How the handbook names a marker's colour; a colour it has no word for is named by its code,
// which no sentence of the handbook holds.
QString ColourWord(const QColor& colour) {
    if (colour == QColor(Qt::red)) return QStringLiteral("czerwon");
    if (colour == QColor(Qt::yellow)) return QStringLiteral("żółt");
    return colour.name();
}

// The one colour a marker shows on screen; an invalid colour when anything, such as a number,
// stands out on it.
QColor OnlyColour(QLabel& marker) {
    const QImage look = marker.grab().toImage();
    const QColor first = look.pixelColor(0, 0);
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            if (look.pixelColor(x, y) != first) return {};
    return first;
}

class HandbookOnTheTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeStations(SpreadStations());
        start();
        QApplication::setActiveWindow(&baza());
        QTest::keyClick(&baza(), Qt::Key_F3);
        waitUntilPlaced();
        ASSERT_EQ(state->Tryb, 3);
    }
    QLabel& marker(int k) { return mapa().markerLabel(k); }
    void blink() { program->blinkTimer().tickNow(); }
    void press(Qt::Key key) { QTest::keyClick(&baza(), key); }
};

TEST_F(HandbookOnTheTest, DescribesTheMarkersAsTheMapShowsThem) {
    const QString markers = HandbookPassage("znaczniki-testu");
    ASSERT_FALSE(markers.isEmpty()) << "the handbook describes the test's markers";

    // Five alike: one colour, nothing drawn on them.
    const QColor look = OnlyColour(marker(1));
    ASSERT_TRUE(look.isValid()) << "marker 1 shows one colour only";
    for (int k = 2; k <= 5; ++k)
        EXPECT_EQ(OnlyColour(marker(k)), look) << k;
    EXPECT_TRUE(markers.contains(ColourWord(look))) << markers.toStdString();
    EXPECT_FALSE(markers.contains(QStringLiteral("numer"))) << markers.toStdString();

    // The current one blinks into a second colour and back.
    const int current = state->BiezacaStacja;
    blink();
    const QColor blinking = OnlyColour(marker(current));
    ASSERT_TRUE(blinking.isValid());
    ASSERT_NE(blinking, look);
    blink();
    EXPECT_EQ(OnlyColour(marker(current)), look);
    EXPECT_TRUE(markers.contains(QStringLiteral("miga"))) << markers.toStdString();
    EXPECT_TRUE(markers.contains(ColourWord(blinking))) << markers.toStdString();
}

// A right answer changes its marker's size, not its colour for good: once another station is
// current, the marker looks as the others do again but for its size.
TEST_F(HandbookOnTheTest, SaysWhatARightAnswerDoesToItsMarker) {
    const QString rightAnswer = HandbookPassage("dobra-odpowiedz");
    ASSERT_FALSE(rightAnswer.isEmpty()) << "the handbook describes a right answer";
    const QColor look = OnlyColour(marker(2));
    blink();
    const QColor blinking = OnlyColour(marker(state->BiezacaStacja));

    // Marker 1 into slot 1 by the keys, the blinking going on as it does while the pupil
    // chooses.
    while (state->BiezacaStacja != 1)
        press(Qt::Key_Down);
    blink();
    press(Qt::Key_Return);
    ASSERT_EQ(program->logic().quiz.Wynik, 8) << "the answer was right";
    press(Qt::Key_Down);
    blink();

    EXPECT_EQ(OnlyColour(marker(1)), look);
    EXPECT_FALSE(rightAnswer.contains(ColourWord(blinking))) << rightAnswer.toStdString();
    const int others = marker(2).width();
    ASSERT_NE(marker(1).width(), others) << "the right answer's marker has a size of its own";
    const QString sizeWord =
        marker(1).width() < others ? QStringLiteral("mniejszy") : QStringLiteral("większy");
    EXPECT_TRUE(rightAnswer.contains(sizeWord)) << rightAnswer.toStdString();
}

} // namespace
