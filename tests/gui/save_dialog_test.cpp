/*
 * Tests AskForPictureFile against a real QFileDialog. A timer polls every 5 ms until the modal
 * dialog appears inside its own event loop. It then records the offered name and filters, picks a
 * filter as a user would, types a name without a suffix and accepts. The test checks that the
 * returned path carries the chosen filter's suffix.
 */
#include "temp_folder.h"
#include "wait_until.h"
#include "widgets/picture_export.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next save dialog while its own event loop runs: the filter chosen, the name
// typed without a suffix, and Save.
void answerNextDialog(const QString& filter, const QString& name, QString* offeredName,
                      QStringList* offeredFilters) {
    // The timer lives on the heap and polls until a dialog is found; deleteLater then disposes of
    // it after this tick.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        *offeredName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        *offeredFilters = dialog->nameFilters();
        // The filter chosen as a user chooses it, in the list of file types.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Down steps through the file types until the text matches, stopping at the last item if
        // none does.
        while (types && types->currentText() != filter &&
               types->currentIndex() + 1 < types->count())
            QTest::keyClick(types, Qt::Key_Down);
        dialog->selectFile(name);
        // QFileDialog's accept is protected, so the call goes through QDialog's public one, which
        // still dispatches virtually to the file dialog's.
        static_cast<QDialog*>(dialog)->accept();
    });
    poll->start(5);
}

} // namespace

TEST(SaveDialog, OffersTheNameAndGivesTheChosenFiltersSuffix) {
    TempFolder folder;
    const QString offered = QString::fromStdString((folder / "Stacja 4.png").string());
    // Each filter in turn, with a fresh answerer for each call of the dialog.
    for (const QString& filter : {SvgFilter, PngFilter}) {
        QString shownName;
        QStringList shownFilters;
        answerNextDialog(filter, QStringLiteral("lekcja"), &shownName, &shownFilters);
        const ChosenFile chosen = AskForPictureFile(nullptr, offered, {PngFilter, SvgFilter});
        EXPECT_EQ(shownName.toStdString(), "Stacja 4.png");
        EXPECT_EQ(shownFilters, (QStringList{PngFilter, SvgFilter}));
        EXPECT_EQ(chosen.filter, filter);
        const QString suffix = filter == SvgFilter ? "svg" : "png";
        EXPECT_EQ(chosen.path.toStdString(),
                  (folder / ("lekcja." + suffix.toStdString())).string());
    }
}
