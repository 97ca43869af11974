#pragma once

#include "base/window_view.h"

#include <filesystem>
#include <string>

class Canvas;

// The main window as the controllers see it: the title picture, the station table with the
// station label at its foot, the test's controls and the options menu's marks.
class MainView : public WindowView {
public:
    // The program's title in the title bar.
    virtual void showProgramTitle() = 0;
    // The hourglass over the whole window (true) or the arrow.
    virtual void setBusy(bool busy) = 0;
    // The hourglass over the station table (true) or the arrow.
    virtual void setTableBusy(bool busy) = 0;

    // The title picture, read from the file (a picture that cannot be read is none).
    virtual void loadTitlePicture(const std::filesystem::path& file) = 0;
    virtual void showTitlePicture(bool shown) = 0;

    // After a load: as many rows as stations, the current cell where a grid starts.
    virtual void rebuildTable() = 0;
    // After the database changed in place: the same rows with new values.
    virtual void refillTable() = 0;
    // The row of the current cell, 1.., or 0 when there is none.
    virtual int currentRow() const = 0;
    // Makes a row current without reporting it as chosen.
    virtual void setCurrentRow(int row) = 0;
    // The station table and the station label at its foot.
    virtual void showTable(bool shown) = 0;
    virtual void setStationLabel(const std::string& text) = 0;
    virtual void setStationHint(const std::string& text) = 0;
    // Puts the station label 4 pixels above the bottom of the client area.
    virtual void lowerStationLabel() = 0;

    // The test's answer slots and "Ocena" menu item; with them, the window sees keys before
    // its controls do.
    virtual void showTestControls(bool shown) = 0;

    // The client area's drawing (the test board), shown at the next paint.
    virtual Canvas& client() = 0;
    virtual void updateClient() = 0;

    // Marks of the options menu; 0 checks none of a radio group.
    virtual void setSoundMark(bool checked) = 0;
    virtual void setAutoPhotoMark(bool checked) = 0;
    virtual void setSeaLevelMark(bool checked) = 0;
    virtual void checkDifficulty(int n) = 0;
    virtual void checkMap(int n) = 0;
};
