#include "app/station_table_model.h"

#include "base/program_state.h"
#include "data/table_texts.h"
#include "widgets/text.h"

#include <QSize>

StationTableModel::StationTableModel(const ProgramState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state) {}

int StationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int StationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TableColumns;
}

int StationTableModel::stationOfRow(int row) const {
    if (!built_ || row < 0 || row >= rows_ || row >= state_.LiczbaStacji) return 0;
    return row + 1;
}

QVariant StationTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        bool text = column == 1 || column == 2;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role != Qt::DisplayRole) return {};
    int station = stationOfRow(index.row());
    if (station == 0) return {};
    if (column == 0) return QString::fromStdString(TableRowNumber(station));
    return FromCodePage(TableCell(state_.Stacje[station], column));
}

QVariant StationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // The headings are a row of the table, as high as the others. Given, it also spares the
    // header measuring every heading in a bold font of its own when the table is made.
    if (role == Qt::SizeHintRole) return QSize(TableColumnWidth(section), TableRowHeight);
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(TableHeading(section));
}

Qt::ItemFlags StationTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void StationTableModel::rebuild() {
    // Rows are added or taken away at the end rather than the model reset, so that the
    // table keeps its current cell as a grid does when its row count is set.
    int wanted = std::max(0, static_cast<int>(state_.LiczbaStacji));
    built_ = true;
    if (wanted > rows_) {
        beginInsertRows({}, rows_, wanted - 1);
        rows_ = wanted;
        endInsertRows();
    } else if (wanted < rows_) {
        beginRemoveRows({}, wanted, rows_ - 1);
        rows_ = wanted;
        endRemoveRows();
    }
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, TableColumns - 1), {Qt::DisplayRole});
}

void StationTableModel::refill() {
    if (rows_ > 0)
        emit dataChanged(index(0, 1), index(rows_ - 1, TableColumns - 1), {Qt::DisplayRole});
}
