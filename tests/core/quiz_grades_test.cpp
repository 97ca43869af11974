/*
 * Checks how points become a grade text, its sound, the closing picture and sound, and the menu
 * captions, then the slot check that ends a test, the code-page texts, and the result button that
 * grows over twelve steps. StartResultButton records the slot and resets the step. Each
 * NextAnimationStep then advances one step and reports its colour and geometry until step 12,
 * after which it only reports finished.
 */
#include "quiz/grades.h"
#include "quiz/quiz_texts.h"

#include "data/cp1250.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(QuizGrades, GradeTextSteppedFromEightToTwenty) {
    const char* expected[] = {"1+", "2-", "2",  "2+", "3-", "3", "3+",
                              "4-", "4",  "4+", "5-", "5",  "6"};
    // Points 8 to 20 index the table from 0, so 8 gives 1+ and 20 gives 6; anything outside, from
    // 7 down or from 21 up, is 1.
    for (int points = 8; points <= 20; ++points)
        EXPECT_EQ(TekstOceny(points), expected[points - 8]) << points;
    for (int points : {7, 0, -3, 21, INT_MIN, INT_MAX})
        EXPECT_EQ(TekstOceny(points), "1") << points;
}

TEST(QuizGrades, GradeSoundAndFinalPictureFollowDifferentTables) {
    struct Case {
        int points;
        const char* text;
        const char* gradeSound;
        const char* picture; // nullptr: nothing at the end
        const char* finalSound;
    } cases[] = {
        {7, "1", "1.wav", "1.bmp", "1.wav"},   {8, "1+", "1.wav", "2.bmp", "2.wav"},
        {9, "2-", "2.wav", "2.bmp", "2.wav"},  {19, "5", "5.mid", "5.bmp", "5.mid"},
        {20, "6", "6.mid", "6.bmp", "6.mid"},  {-3, "1", "1.wav", nullptr, nullptr},
        {16, "4", "4.wav", "4.bmp", "4.wav"},  {0, "1", "1.wav", "1.bmp", "1.wav"},
        {11, "2+", "2.wav", "2.bmp", "2.wav"}, {12, "3-", "3.wav", "3.bmp", "3.wav"},
        {14, "3+", "3.wav", "3.bmp", "3.wav"}, {15, "4-", "4.wav", "4.bmp", "4.wav"},
        {17, "4+", "4.wav", "4.bmp", "4.wav"}, {18, "5-", "5.mid", "5.bmp", "5.mid"},
        {21, "1", "1.wav", nullptr, nullptr},  {-1, "1", "1.wav", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TekstOceny(c.points), c.text) << c.points;
        // The grade sound follows the text, wav for 1 to 4 and mid for 5 and 6, while the end
        // keeps its own table: 8 points read 1+ with 1.wav yet end on 2.bmp and 2.wav, below 0 or
        // above 20 nothing is shown, and an unknown text such as 7 has no sound.
        EXPECT_EQ(GradeSound(TekstOceny(c.points)), c.gradeSound) << c.points;
        std::optional<FinalGrade> final = FinalGradeFor(c.points);
        if (c.picture) {
            EXPECT_EQ(final, (FinalGrade{c.picture, c.finalSound})) << c.points;
        } else {
            EXPECT_FALSE(final) << c.points;
        }
    }
    EXPECT_EQ(GradeSound("7"), "");
}

TEST(QuizGrades, MenuCaptions) {
    EXPECT_EQ(OpeningGradeCaption(), "Ocena : 1");
    // Captions join the grade text and the points; any points under 8, negative ones too, read 1.
    EXPECT_EQ(AnswerGradeCaption(14), "Ocena : 3+ / 14 pkt.");
    EXPECT_EQ(AnswerGradeCaption(-8), "Ocena : 1 / -8 pkt.");
    EXPECT_EQ(AnswerGradeCaption(0), "Ocena : 1 / 0 pkt.");
}

TEST(QuizGrades, TheTestIsCompleteWhenNoSlotIsOpen) {
    QuizState test;
    test.slotCaptions = {{"Kair", "Lima", "Oslo", "Perth"}};
    // Slots are one-based, 1 to 4, and one open or wrong caption in any of them leaves the test
    // unfinished.
    EXPECT_TRUE(AllSlotsTaken(test));
    for (std::string_view open : {quiz_texts::OpenSlot, quiz_texts::WrongSlot})
        for (int k = 1; k <= 4; ++k) {
            QuizState partly = test;
            partly.slotCaptions[k] = std::string(open);
            EXPECT_FALSE(AllSlotsTaken(partly)) << k;
        }
}

TEST(QuizGrades, FixedTextsAreCodePageBytes) {
    EXPECT_EQ(quiz_texts::WrongSlot, cp1250::FromUtf8("*** Ź L E ***"));
    EXPECT_EQ(quiz_texts::WrongSlot, "*** \x8F L E ***");
    // An open slot is twenty dots; the other texts are compared with the code-page form of
    // readable Polish.
    EXPECT_EQ(quiz_texts::OpenSlot, std::string(20, '.'));
    EXPECT_EQ(quiz_texts::DrawFailedCaption, cp1250::FromUtf8("Błąd"));
    EXPECT_EQ(quiz_texts::SlotTakenHint, cp1250::FromUtf8("To miejsce już jest zajęte"));
    EXPECT_EQ(quiz_texts::DropHereHint, cp1250::FromUtf8("Tutaj możesz upuścić"));
    EXPECT_EQ(quiz_texts::MarkerHint, cp1250::FromUtf8("Stąd możesz zabrać"));
}

TEST(QuizResultButton, GrowsFromStepOneToTwelve) {
    // On a 1000 by 400 area the step-12 button is 200 wide from 275, its middle at 375, the middle
    // of the second quarter; step 1 is 129 wide from 310.
    EXPECT_EQ(ResultButtonGeometry(1, 1000, 400, 2), (ButtonGeometry{129, 310, 32, 21, 184}));
    EXPECT_EQ(ResultButtonGeometry(12, 1000, 400, 2), (ButtonGeometry{200, 275, 57, 38, 172}));
    // Height 31: the font height 20.67 rounds up, the top 178.5 to the even 178.
    EXPECT_EQ(ResultButtonGeometry(1, 1000, 388, 2), (ButtonGeometry{129, 310, 31, 21, 178}));
    // Centred over the middle of each quarter.
    EXPECT_EQ(ResultButtonGeometry(12, 1000, 400, 1).left, 25);
    // Quarters of 1000 are 250 wide with middles at 125 and 875, each 100 right of these step-12
    // lefts.
    EXPECT_EQ(ResultButtonGeometry(12, 1000, 400, 4).left, 775);
}

TEST(QuizResultButton, BlinksRedAndYellowThenGrowsInBlackAndHides) {
    QuizState test;
    test.KrokAnimacji = 12;
    EXPECT_EQ(StartResultButton(test, 2, 1000, 400), ResultButtonGeometry(1, 1000, 400, 2));
    // Starting resets the step to 0 and records the slot, whatever step was there before.
    EXPECT_EQ(test.KrokAnimacji, 0);
    EXPECT_EQ(test.PoleAnimacji, 2);

    const Colour R = colours::Red, Y = colours::Yellow, B = colours::Black;
    // Red and yellow alternate for four steps, then the text stays black to step 12.
    const std::vector<Colour> colours = {R, Y, R, Y, B, B, B, B, B, B, B, B};
    for (int step = 1; step <= 12; ++step) {
        AnimationTick tick = NextAnimationStep(test, 1000, 400);
        ASSERT_FALSE(tick.finished) << step;
        EXPECT_EQ(tick.step, step);
        EXPECT_EQ(tick.textColour, colours[step - 1]) << step;
        EXPECT_EQ(tick.geometry, ResultButtonGeometry(step, 1000, 400, 2)) << step;
    }
    // Past step 12 every call reports finished and the step stays at 12.
    EXPECT_TRUE(NextAnimationStep(test, 1000, 400).finished);
    EXPECT_TRUE(NextAnimationStep(test, 1000, 400).finished);
    EXPECT_EQ(test.KrokAnimacji, 12);
}

TEST(QuizResultButton, ARestartMovesToTheNewSlotFromTheFirstStep) {
    QuizState test;
    StartResultButton(test, 1, 1000, 400);
    for (int n = 0; n < 5; ++n)
        NextAnimationStep(test, 1000, 400);
    // Starting again mid-animation drops the old slot and step.
    StartResultButton(test, 4, 1000, 400);
    AnimationTick tick = NextAnimationStep(test, 1000, 400);
    EXPECT_EQ(tick.step, 1);
    EXPECT_EQ(tick.textColour, colours::Red);
    EXPECT_EQ(tick.geometry, ResultButtonGeometry(1, 1000, 400, 4));
}
