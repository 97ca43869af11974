#pragma once

#include "app/main_menu.h"
#include "app/main_view.h"
#include "app/window_adapter.h"

#include <QMainWindow>

struct ProgramState;
class QLabel;
class RasterSurface;
class StationTableModel;
class StationTableView;
class StretchedPicture;

// The main window: title screen, station table and, in the test, the test board. It reports
// what the user did; the controllers tell it what to show.
class TBaza : public QMainWindow, public WindowAdapter<MainView> {
    Q_OBJECT

public:
    static constexpr const char* ProgramTitle = "Aurivel - Wendrow";

    TBaza(const ProgramState& state, WindowPlacer& placer);

    // MainView
    void showProgramTitle() override;
    void setBusy(bool busy) override;
    void setTableBusy(bool busy) override;
    bool loadTitlePicture(const std::filesystem::path& file) override;
    void showTitlePicture(bool shown) override;
    void rebuildTable() override;
    void refillTable() override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    void showTable(bool shown) override;
    void setStationLabel(const std::string& text) override;
    void setStationHint(const std::string& text) override;
    void lowerStationLabel() override;
    void showTestControls(bool shown) override;
    Canvas& client() override;
    void updateClient() override;
    void setSoundMark(bool checked) override;
    void setAutoPhotoMark(bool checked) override;
    void setSeaLevelMark(bool checked) override;
    void checkDifficulty(int n) override;
    void checkMap(int n) override;

    const MainMenu& menu() const { return menu_; }
    const TablePopupMenu& tablePopup() const { return popup_; }
    StationTableView& table() { return *StringGrid1; }
    StationTableModel& tableModel() { return *model_; }
    QLabel& bottomLabel() { return *Label1; }
    StretchedPicture& titlePicture() { return *Image1; }
    RasterSurface& surface() { return *client_; }
    bool keyPreview() const { return keyPreview_; }

signals:
    // The table's current cell moved to row r (1..), or the row was clicked.
    void rowChosen(int r);
    // The window became the active one.
    void activated();
    // The window was closed, by "&Koniec" or its title bar.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormResize();

    MainMenu menu_;
    TablePopupMenu popup_;
    RasterSurface* client_;
    StretchedPicture* Image1;
    QLabel* Label1;
    StationTableModel* model_;
    StationTableView* StringGrid1;
    bool keyPreview_ = true;
};
