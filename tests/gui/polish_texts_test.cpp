// Every text the program shows is Polish: its own, and Qt's standard ones.
#include "gui_fixture.h"

#include "app/polish_translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// Words that would betray an English text left over; none of them is a Polish word.
const QSet<QString> EnglishWords = {
    "the",   "and",   "of",      "file",    "files", "error",  "cancel", "open", "save",
    "close", "quit",  "exit",    "help",    "about", "window", "chart",  "map",  "station",
    "table", "grade", "loading", "warning", "yes",   "no",     "copy",   "paste"};

// Drops '&' so that a mnemonic marker does not split a word, lowers the case and splits on every
// run of non-letters; digits and punctuation separate words, and empty pieces are skipped.
QStringList WordsOf(const QString& text) {
    QString plain = text;
    plain.remove('&');
    return plain.toLower().split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts);
}

// findChildren searches recursively, so labels, actions and menus at any depth under the window
// count, besides the window's own title and tooltip.
void CollectTexts(QWidget& window, QStringList& texts) {
    texts << window.windowTitle() << window.toolTip();
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text() << label->toolTip();
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    for (QMenu* menu : window.findChildren<QMenu*>())
        texts << menu->title();
}

} // namespace

TEST(PolishTexts, QtsOwnButtonsSpeakPolish) {
    ASSERT_TRUE(UsePolishTranslations(*QCoreApplication::instance()))
        << "Qt's Polish translations (Debian package qt6-translations-l10n)";
    // These button texts come from Qt's translator, so they show whether the translation installed
    // above took effect.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Anuluj");
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove('&'), "Tak");
}

using PolishProgram = ProgramFixture;

TEST_F(PolishProgram, NoWindowShowsAnEnglishWord) {
    writeStations(SpreadStations());
    start();
    baza().menu().browse->trigger();
    // Browse and then test mode are entered before collecting, so that the windows and actions of
    // both modes exist.
    baza().menu().test->trigger();
    QStringList texts;
    // topLevelWidgets also returns hidden windows, so their texts are checked as well.
    for (QWidget* window : QApplication::topLevelWidgets())
        CollectTexts(*window, texts);
    for (const QString& text : texts)
        for (const QString& word : WordsOf(text))
            EXPECT_FALSE(EnglishWords.contains(word)) << text.toStdString();
}
