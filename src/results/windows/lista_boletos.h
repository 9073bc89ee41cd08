#pragma once
// The entries of a hit list: the ticket number of each listed bet, read from the check's
// own index vector when the view asks for a row. A full system lists tens of thousands
// of bets, so there is no item per entry.
#include <QAbstractListModel>
#include <cstdint>
#include <vector>

namespace mv {

class ModeloBoletosPremiados : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // The bets to list (0-based indexes, in bet order); the vector must outlive its use
    // here, until the next Mostrar or Vaciar.
    void Mostrar(const std::vector<std::uint32_t>* apuestas);
    void Vaciar() { Mostrar(nullptr); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    const std::vector<std::uint32_t>* apuestas_ = nullptr;
};

}  // namespace mv
