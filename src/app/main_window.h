#pragma once

#include "app/main_menu.h"
#include "base/board_view.h"
#include "base/main_view.h"
#include "widgets/window_adapter.h"

#include <QMainWindow>

struct ProgramState;
class QLabel;
class QMimeData;
class QPushButton;
class RasterSurface;
class StationTableModel;
class StationTableView;
class StretchedPicture;

// The main window: title screen, station table and, in the test, the test board. It reports
// what the user did; the controllers tell it what to show.
class TBaza : public QMainWindow, public WindowAdapter<MainView>, public BoardView {
    Q_OBJECT

public:
    static constexpr const char* ProgramTitle = "Aurivel - Wendrow";

    TBaza(const ProgramState& state, WindowPlacer& placer);

    // MainView
    void showProgramTitle() override;
    void setBusy(bool busy) override;
    void setTableBusy(bool busy) override;
    void loadTitlePicture(const std::filesystem::path& file) override;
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

    // BoardView
    Canvas& board() override { return client(); }
    void updateBoard() override { updateClient(); }
    PixelRect slot(int k) const override;
    void placeSlot(int k, int left, int top, int width) override;
    void setSlotCaption(int k, const std::string& text) override;
    void setSlotHint(int k, const std::string& text) override;
    void setGradeCaption(const std::string& text) override;
    void setFiguresText(const std::string& text) override;
    PixelRect figures() const override;
    void moveFigures(int left, int top) override;
    void showFigures(bool shown) override;
    void setResultText(const std::string& text) override;
    void setResultColour(Colour colour) override;
    void showResultButton(const ButtonGeometry& geometry) override;
    void hideResultButton() override;
    void takeFocus() override;

    const MainMenu& menu() const { return menu_; }
    const TablePopupMenu& tablePopup() const { return popup_; }
    // The station table, made when first needed: the title screen does without it.
    StationTableView& table();
    StationTableModel& tableModel() { return *model_; }
    QLabel& bottomLabel() { return *Label1; }
    StretchedPicture& titlePicture() { return *Image1; }
    RasterSurface& surface() { return *client_; }
    bool keyPreview() const { return keyPreview_; }
    QLabel& slotLabel(int k) { return *slots_.at(static_cast<std::size_t>(k - 1)); }
    QLabel& figuresLabel() { return *Obliczenia; }
    QPushButton& resultButton() { return *Button1; }
    // What a drop of map marker 1..5 at a point of the client area does: an answer into the
    // slot there, or onto the board.
    void dropMarker(int marker, const QPoint& at);

signals:
    // The table's current cell moved to row r (1..), or the row was clicked.
    void rowChosen(int r);
    // The window became the active one.
    void activated();
    // The window was closed, by "&Koniec" or its title bar.
    void closed();
    // The client area's new size.
    void resized();
    // The window's first picture is on screen: the title screen at start.
    void firstShown();
    // Keys while the window sees keys before its controls (in the test): a key's virtual key
    // number and the character it gave.
    void keyDown(int virtualKey);
    void keyPressed(int character);
    // A map marker dropped on slot k, or elsewhere on the client area at (x, y).
    void droppedOnSlot(int k, int marker);
    void droppedOnBoard(int x, int y, int marker);
    // The pointer over slot k, over the client area; a button released there.
    void slotHovered(int k);
    void boardMouseMoved(int x, int y);
    void boardMouseReleased();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormResize();
    void buildTestControls();
    // Where the table lies in the client area of its size.
    void placeTable();
    void fitSlotHeights() const;
    // The marker a drag carries, 0 for anything else.
    static int markerOf(const QMimeData* data);
    int slotAt(const QPoint& at) const;

    MainMenu menu_;
    TablePopupMenu popup_;
    RasterSurface* client_;
    StretchedPicture* Image1;
    QLabel* Label1; // the bottom label: the station in view (the map's Label1 is marker 1)
    StationTableModel* model_;
    StationTableView* StringGrid1 = nullptr; // see table()
    std::array<QLabel*, 4> slots_{};         // Label15..Label18
    mutable bool slotHeightsFitted_ = false; // see fitSlotHeights()
    QLabel* Obliczenia = nullptr;
    QPushButton* Button1 = nullptr;
    bool keyPreview_ = true;
    bool shownOnce_ = false;
};
