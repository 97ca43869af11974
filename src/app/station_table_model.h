#pragma once

#include <QAbstractTableModel>

struct ProgramState;

// The station table over the database: row r (0-based) shows station r + 1, column 0 its row
// number. Cells are made when shown, so a refill after a sort costs only a repaint. Until the
// first rebuild the table holds empty rows.
class StationTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int RowsBeforeFirstLoad = 100;

    explicit StationTableModel(const ProgramState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // After a load: the row count follows the database.
    void rebuild();
    // After a sort or the reduction: the same rows, new values.
    void refill();

    // The database number a row shows, or 0 for a row without a station.
    int stationOfRow(int row) const;

private:
    const ProgramState& state_;
    int rows_ = RowsBeforeFirstLoad;
    bool built_ = false;
};
