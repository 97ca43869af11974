#include "app/main_window.h"

#include "app/main_window_layout.h"
#include "app/radio_items.h"
#include "app/raster_surface.h"
#include "app/station_table_model.h"
#include "app/station_table_view.h"
#include "app/stretched_picture.h"
#include "charts/system_colours.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>

namespace {

QFont arial(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TBaza::TBaza(const ProgramState& state, WindowPlacer& placer)
    : WindowAdapter<MainView>(*this, placer),
      client_(new RasterSurface(system_colours::ButtonFace, this)),
      Image1(new StretchedPicture(client_)), Label1(new QLabel(client_)),
      model_(new StationTableModel(state, this)),
      StringGrid1(new StationTableView(*model_, client_)) {
    setWindowTitle(QStringLiteral("Inicjacja..."));
    setFont(arial(13));
    setCentralWidget(client_);
    setMinimumSize(MainWindowMinWidth, MainWindowMinHeight);

    QFont labelFont = arial(13);
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    StringGrid1->hide();

    menu_ = BuildMainMenu(*this);
    popup_ = BuildTablePopupMenu(*StringGrid1);
    connect(client_, &RasterSurface::resized, this, &TBaza::FormResize);
    connect(StringGrid1, &StationTableView::stationChosen, this, &TBaza::rowChosen);
    connect(StringGrid1, &StationTableView::popupRequested, this,
            [this](const QPoint& at) { popup_.menu->popup(at); });
}

void TBaza::FormResize() {
    int w = client_->width();
    int h = client_->height();
    MainWindowLayout layout = LayoutMainWindow(w, h);
    StringGrid1->setGeometry(layout.table.left, layout.table.top, layout.table.width,
                             layout.table.height);
    Image1->setGeometry(0, 0, w, h);
    Label1->setGeometry(layout.label.left, layout.label.top, w - 2 * layout.label.left,
                        layout.label.height);
    QFont font = Label1->font();
    font.setPointSize(std::max(1, layout.labelFontPoints));
    Label1->setFont(font);
}

void TBaza::showProgramTitle() {
    setWindowTitle(QString::fromLatin1(ProgramTitle));
}

void TBaza::setBusy(bool busy) {
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void TBaza::setTableBusy(bool busy) {
    StringGrid1->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

bool TBaza::loadTitlePicture(const std::filesystem::path& file) {
    return Image1->load(file);
}

void TBaza::showTitlePicture(bool shown) {
    Image1->setVisible(shown);
}

void TBaza::rebuildTable() {
    model_->rebuild();
    StringGrid1->placeInitialCell();
}

void TBaza::refillTable() {
    model_->refill();
}

int TBaza::currentRow() const {
    return StringGrid1->currentRow();
}

void TBaza::setCurrentRow(int row) {
    StringGrid1->setCurrentRowQuietly(row);
}

void TBaza::showTable(bool shown) {
    StringGrid1->setVisible(shown);
    Label1->setVisible(shown);
}

void TBaza::setStationLabel(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

void TBaza::setStationHint(const std::string& text) {
    Label1->setToolTip(QString::fromStdString(text));
}

void TBaza::lowerStationLabel() {
    client_->syncSize();
    Label1->move(Label1->x(), client_->height() - Label1->height() - 4);
}

void TBaza::showTestControls(bool shown) {
    menu_.grade->setVisible(shown);
    keyPreview_ = shown;
}

Canvas& TBaza::client() {
    client_->syncSize();
    return client_->canvas();
}

void TBaza::updateClient() {
    client_->update();
}

void TBaza::setSoundMark(bool checked) {
    menu_.sound->setChecked(checked);
}

void TBaza::setAutoPhotoMark(bool checked) {
    menu_.autoPhoto->setChecked(checked);
}

void TBaza::setSeaLevelMark(bool checked) {
    menu_.seaLevel->setChecked(checked);
}

void TBaza::checkDifficulty(int n) {
    CheckRadioItem({menu_.difficulty[1], menu_.difficulty[2], menu_.difficulty[3]}, n);
}

void TBaza::checkMap(int n) {
    CheckRadioItem({menu_.maps[1], menu_.maps[2], menu_.maps[3]}, n);
}

void TBaza::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void TBaza::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    emit closed();
}
