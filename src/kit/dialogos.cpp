#include "kit/dialogos.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

namespace mv {

namespace {
Dialogos* g_dialogos = nullptr;

// The dialog's files as Qt lists them, with the sizes written as a Spanish desktop writes
// them ("5,13 kB"): Qt writes binary units ("5,13 KiB") that no Spanish desktop shows.
class ModeloFicheros : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override {
        constexpr int kColumnaTamano = 1;
        const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel != Qt::DisplayRole || indice.column() != kColumnaTamano || !ficheros)
            return QIdentityProxyModel::data(indice, papel);
        const QModelIndex origen = mapToSource(indice);
        if (ficheros->isDir(origen)) return QString();
        // The same locale as the dialog's dates.
        return QLocale::system().formattedDataSize(ficheros->size(origen), 2,
                                                   QLocale::DataSizeTraditionalFormat);
    }
};
}  // namespace

Dialogos& Dialogos::Actual() {
    static DialogosQt real;
    return g_dialogos ? *g_dialogos : real;
}

void Dialogos::Instalar(Dialogos* d) { g_dialogos = d; }

int& Dialogos::IndiceFiltro() {
    static int indice = 1;
    return indice;
}

QStringList FiltrosQt(const QString& lista) {
    const QStringList partes = lista.split('|');
    QStringList out;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        if (partes[i].isEmpty() && partes[i + 1].isEmpty()) continue;
        QString pats = partes[i + 1];
        pats.replace(';', ' ');
        // Patterns such as *.XML must also match lower-case names on Linux.
        QStringList todas;
        for (const QString& p : pats.split(' ', Qt::SkipEmptyParts)) {
            todas << p;
            if (p.toLower() != p) todas << p.toLower();
        }
        QString desc = partes[i];
        const int par = desc.indexOf('(');
        if (par > 0) desc = desc.left(par).trimmed();
        out << QStringLiteral("%1 (%2)").arg(desc, todas.join(' '));
    }
    return out;
}

std::unique_ptr<QFileDialog> CrearDialogoFichero(QWidget* owner, const QString& titulo,
                                                 const QString& filtros, const QString& propuesto,
                                                 bool guardar) {
    auto dlg = std::make_unique<QFileDialog>(owner, titulo);
    // A desktop's native dialog would speak the desktop's language and size itself.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setProxyModel(new ModeloFicheros(dlg.get()));
    dlg->setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg->setViewMode(QFileDialog::Detail);
    // The caller asks before replacing a file whose name it adjusts; Qt asks for the
    // name the player confirmed.
    const QStringList f = FiltrosQt(filtros);
    dlg->setNameFilters(f);
    const int idx = Dialogos::IndiceFiltro();
    if (idx >= 1 && idx <= f.size()) dlg->selectNameFilter(f[idx - 1]);
    if (!propuesto.isEmpty()) dlg->selectFile(propuesto);
    // Room for the sidebar and the four columns of the details view, inside 1280 x 800:
    // the names take what the size, type and date leave.
    if (auto* vista = dlg->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecera = vista->header();
        cabecera->setStretchLastSection(false);
        for (int c = 0; c < cabecera->count(); ++c)
            cabecera->setSectionResizeMode(
                c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    dlg->resize(940, 560);
    return dlg;
}

namespace {
QString Ejecutar(QWidget* owner, const QString& titulo, const QString& filtros,
                 const QString& propuesto, bool guardar) {
    const auto dlg = CrearDialogoFichero(owner, titulo, filtros, propuesto, guardar);
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return QString();
    const int elegido = dlg->nameFilters().indexOf(dlg->selectedNameFilter());
    if (elegido >= 0) Dialogos::IndiceFiltro() = elegido + 1;
    return dlg->selectedFiles().first();
}
}  // namespace

QString DialogosQt::Abrir(QWidget* owner, const QString& titulo, const QString& filtros) {
    return Ejecutar(owner, titulo, filtros, QString(), false);
}

QString DialogosQt::Guardar(QWidget* owner, const QString& titulo, const QString& filtros,
                            const QString& propuesto) {
    return Ejecutar(owner, titulo, filtros, propuesto, true);
}

DialogosGuion::DialogosGuion() { Dialogos::Instalar(this); }
DialogosGuion::~DialogosGuion() { Dialogos::Instalar(nullptr); }

QString DialogosGuion::Siguiente() {
    if (rutas_.empty()) return QString();
    auto [ruta, idx] = rutas_.front();
    rutas_.pop_front();
    if (idx > 0) Dialogos::IndiceFiltro() = idx;
    return ruta;
}

QString DialogosGuion::Abrir(QWidget*, const QString& titulo, const QString& filtros) {
    llamadas_.push_back({false, titulo, filtros, QString()});
    return Siguiente();
}

QString DialogosGuion::Guardar(QWidget*, const QString& titulo, const QString& filtros,
                               const QString& propuesto) {
    llamadas_.push_back({true, titulo, filtros, propuesto});
    return Siguiente();
}

}  // namespace mv
