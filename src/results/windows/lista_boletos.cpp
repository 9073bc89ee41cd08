/*
 * Lists a borrowed vector of bet indexes without copying it: each row shows the number that
 * BoletoDeApuesta gives for that index, formatted only when the view asks for it.
 */
#include "results/windows/lista_boletos.h"

#include "results/boletos.h"

namespace mv {

void ModeloBoletosPremiados::Mostrar(const std::vector<std::uint32_t>* apuestas) {
    // The reset makes attached views drop rows taken from the old vector before the pointer
    // changes.
    beginResetModel();
    apuestas_ = apuestas;
    endResetModel();
}

int ModeloBoletosPremiados::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !apuestas_) return 0;
    return int(apuestas_->size());
}

QVariant ModeloBoletosPremiados::data(const QModelIndex& index, int role) const {
    if (!apuestas_ || !index.isValid() || index.row() < 0 ||
        std::size_t(index.row()) >= apuestas_->size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::number(BoletoDeApuesta((*apuestas_)[std::size_t(index.row())]));
}

}  // namespace mv
