#pragma once

#include "app/main_menu.h"

#include <QImage>
#include <QMainWindow>

struct OptionMarks;
struct ProgramState;
struct UiPlatform;
class ProgramWindows;
class QLabel;
class StationTableModel;
class StationTableView;
class StretchedPicture;

// The main window's client area. Handlers may draw on it at any time, so it keeps what was
// drawn in a backing image and a paint only shows that image.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);
    QImage& board() { return board_; }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage board_;
};

// The main window: title screen, station table and, in the test, the test board.
class TBaza : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* ProgramTitle = "Aurivel - Wendrow";

    TBaza(ProgramState& state, UiPlatform& platform, ProgramWindows& windows);

    // Reads "Baza.txt" and rebuilds the table; on failure the error is shown and false given.
    bool WczytajBaze();
    // Writes every station's cells anew after the database changed in place.
    void WypelnijTabele();
    // Sorts the database by a key 1..32 and refills the table.
    void Sortuj(int KluczSortowania);
    // Chooses the station of the table's current row.
    void StringGrid1Click();

    // The foot line of the window in browse mode: the station in view.
    void SetStationLabel(const QString& text);

    // Option commands.
    void SetDifficulty(int difficulty);
    void ToggleSound();
    void ToggleAutoPhoto();
    void ChooseMap(int n);
    void ToggleSeaLevel();
    void ShowStatistics();
    void ShowAbout();
    void Quit();

    const MainMenu& menu() const { return menu_; }
    const TablePopupMenu& tablePopup() const { return popup_; }
    StationTableView& table() { return *StringGrid1; }
    StationTableModel& tableModel() { return *model_; }
    QLabel& bottomLabel() { return *Label1; }
    StretchedPicture& titlePicture() { return *Image1; }
    ClientArea& client() { return *client_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void applyOptionMarks(const OptionMarks& marks);
    void connectMenu();

    ProgramState& state_;
    UiPlatform& platform_;
    ProgramWindows& windows_;
    MainMenu menu_;
    TablePopupMenu popup_;
    ClientArea* client_;
    StretchedPicture* Image1;
    QLabel* Label1;
    StationTableModel* model_;
    StationTableView* StringGrid1;
};
