/*
 * Builds the ANALISIS RANGOS tool window. It has a list of rangos 0..100 with their expected prize
 * and column count, a label totalling the selected rows, and a bar histogram of the same counts.
 * AnalizarRangos fills apuestasPorRango_ by computing Rango for every conditioned column of the
 * model, then rebuilds the list and repaints the histogram. The histogram holds a reference to
 * that array, so each repaint draws whatever the last analysis left there. ContarSeleccion maps
 * each selected row back to its rango through the row's first three characters.
 */
#include "filters/patterns/windows/frmAnalisisRANGOS.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/formato.h"
#include "filters/patterns/medidas.h"
#include "filters/patterns/windows/frmRangos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/combinacion.h"

namespace mv {

using namespace ui_patrones;

namespace {
QString Cuenta(double n) { return QString::fromStdString(FormatoCuenta(n)); }

// Bars of the columns per rango 0..100, so the shape of the conditioned set shows at a
// glance beside the exact counts of the list.
class HistogramaRangos : public QWidget {
  public:
    // datos is kept by reference, so the array must outlive the widget; here it is the owning
    // window's member.
    HistogramaRangos(const std::array<std::int64_t, 101>& datos, QWidget* padre)
        : QWidget(padre), datos_(datos) {
        setObjectName(QStringLiteral("picHistograma"));
        setMinimumSize(430, 220);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(rect(), QColor(255, 255, 255, 215));
        p.setPen(QColor(150, 150, 150));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QFontMetrics fm(font());
        // The left margin fits a seven-digit count label plus a gap, and the bottom margin fits
        // one text line of tick labels.
        const int izq = fm.horizontalAdvance(QStringLiteral("0000000")) + 8, der = 8, arriba = 10,
                  abajo = fm.height() + 8;
        const QRect area(izq, arriba, width() - izq - der, height() - arriba - abajo);
        // The maximum is at least 1, so an empty analysis scales by 1 and never divides by 0.
        const std::int64_t maximo =
            std::max<std::int64_t>(1, *std::max_element(datos_.begin(), datos_.end()));
        p.setPen(Qt::black);
        p.drawLine(area.bottomLeft(), area.bottomRight());
        p.drawLine(area.bottomLeft(), area.topLeft());
        p.drawText(QRect(0, area.top() - fm.height() / 2, izq - 6, fm.height()), Qt::AlignRight,
                   Cuenta(double(maximo)));
        p.drawText(QRect(0, area.bottom() - fm.height() / 2, izq - 6, fm.height()), Qt::AlignRight,
                   QStringLiteral("0"));
        // The plot is split into 101 equal slots, one per rango. For example, a width of 404 gives
        // 4 pixels each.
        const double ancho = double(area.width()) / 101.0;
        for (int r = 0; r <= 100; ++r) {
            if (datos_[r] == 0) continue;
            // Any nonzero count gets at least one pixel of height, so small counts stay visible.
            const int h =
                std::max(1, int(double(area.height()) * double(datos_[r]) / double(maximo)));
            const int x = area.left() + int(r * ancho);
            // Width comes from consecutive truncated slot edges minus one pixel of gap, and never
            // drops below 1 on a narrow plot.
            const int w = std::max(1, int((r + 1) * ancho) - int(r * ancho) - 1);
            p.fillRect(QRect(x + 1, area.bottom() - h + 1, w, h), QColor(52, 101, 164));
        }
        for (int r : {0, 25, 50, 75, 100}) {
            // Ticks sit at the centre of their slot. 100 is labelled "100+" because that rango
            // gathers every larger estimate.
            const int x = area.left() + int((r + 0.5) * ancho);
            p.drawLine(x, area.bottom(), x, area.bottom() + 3);
            const QString t = r == 100 ? QStringLiteral("100+") : QString::number(r);
            const int tw = fm.horizontalAdvance(t);
            // The clamp keeps the end labels inside the widget.
            p.drawText(std::clamp(x - tw / 2, 0, width() - tw - 2), area.bottom() + 4 + fm.ascent(),
                       t);
        }
    }

  private:
    const std::array<std::int64_t, 101>& datos_;
};
}  // namespace

frmAnalisisRANGOS::frmAnalisisRANGOS(QWidget* padre, const Modelo& modelo, const DefRangos& def)
    : VentanaHerramienta(padre), modelo_(modelo), def_(def) {
    setObjectName(QStringLiteral("frmAnalisisRANGOS"));
    setWindowTitle(QStringLiteral("ANALISIS RANGOS"));

    auto* raiz = new QHBoxLayout(this);
    auto* izq = new QVBoxLayout;
    raiz->addLayout(izq);
    auto* analizadas = Etiqueta(this, QStringLiteral("lblApuestasAnalizadas"),
                                QStringLiteral("Apuestas Condicionadas Analizadas .... : ") +
                                    Cuenta(double(modelo_.ApuestasCondicionadas.size())));
    izq->addWidget(analizadas);
    auto* fila = new QHBoxLayout;
    chkMayor0_ = new QCheckBox(QStringLiteral("Mostrar sólo Rangos con apuestas"), this);
    chkMayor0_->setObjectName(QStringLiteral("chkMayor0"));
    // Checked by default. Its state is read only when LlenarListaRangos rebuilds the list.
    chkMayor0_->setChecked(true);
    auto* analizar = new QPushButton(QStringLiteral("Analizar"), this);
    analizar->setObjectName(QStringLiteral("cmdAnalizar"));
    analizar->setAutoDefault(false);
    connect(analizar, &QPushButton::clicked, this, &frmAnalisisRANGOS::AnalizarRangos);
    fila->addWidget(chkMayor0_);
    fila->addStretch();
    fila->addWidget(analizar);
    izq->addLayout(fila);
    auto* cab = Etiqueta(this, QString(), frmRangos::TextoCabecera(true));
    cab->setFont(FuenteFija(10));
    izq->addWidget(cab);
    lstRangos_ = new QListWidget(this);
    lstRangos_->setObjectName(QStringLiteral("lstRangos"));
    // Extended selection lets several rangos be summed at once by ContarSeleccion.
    lstRangos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstRangos_->setFont(FuenteFija(10));
    lstRangos_->setMinimumSize(470, 420);
    connect(lstRangos_, &QListWidget::itemSelectionChanged, this,
            &frmAnalisisRANGOS::ContarSeleccion);
    izq->addWidget(lstRangos_, 1);
    AlinearConLista(cab, lstRangos_);
    lblApuestasTotales_ = Etiqueta(this, QStringLiteral("lblApuestasTotales"),
                                   QStringLiteral("Apuestas Seleccionadas : 0"));
    izq->addWidget(lblApuestasTotales_);

    auto* der = new QVBoxLayout;
    raiz->addLayout(der);
    auto* volver = BotonVolver(this);
    connect(volver, &QToolButton::clicked, this, &frmAnalisisRANGOS::Salir);
    der->addWidget(volver, 0, Qt::AlignRight);
    der->addSpacing(40);
    der->addWidget(Etiqueta(this, QString(), QStringLiteral("APUESTAS POR RANGO")));
    // Passed the member array, which stays in place for the window's whole life.
    picHistograma_ = new HistogramaRangos(apuestasPorRango_, this);
    der->addWidget(picHistograma_);
    der->addStretch();

    // Runs only once every widget exists, since it writes to the list, the label and the
    // histogram.
    AnalizarRangos();
}

void frmAnalisisRANGOS::AnalizarRangos() {
    // Zeroed first, so repeated analyses do not add up. The total is reset because the rebuilt
    // list has no selection.
    apuestasPorRango_.fill(0);
    lblApuestasTotales_->setText(QStringLiteral("Apuestas Seleccionadas : 0"));
    for (const Columna& c : modelo_.ApuestasCondicionadas)
        ++apuestasPorRango_[Rango(def_, modelo_.PrecioApuesta, c.data())];
    LlenarListaRangos();
    picHistograma_->update();
}

void frmAnalisisRANGOS::LlenarListaRangos() {
    // Selection signals are blocked while the list is cleared and refilled, so ContarSeleccion
    // does not run in mid-rebuild.
    const QSignalBlocker bloqueo(lstRangos_);
    lstRangos_->clear();
    for (int r = 0; r <= 100; ++r) {
        if (chkMayor0_->isChecked() && apuestasPorRango_[r] == 0) continue;
        const QString fila =
            frmRangos::TextoFila(r, def_.RangosRecaudacion, def_.RangosDestinado14);
        // Every prefix ("000", "001" .. "099", "100+" and the blanks) is 14 characters.
        lstRangos_->addItem(fila.left(14) + fila.mid(14).leftJustified(20, QLatin1Char(' ')) +
                            Cuenta(double(apuestasPorRango_[r])));
    }
}

void frmAnalisisRANGOS::ContarSeleccion() {
    std::int64_t suma = 0;
    for (const QListWidgetItem* it : lstRangos_->selectedItems()) {
        // The first three characters are the rango; "100+" reads as 100.
        const int r = it->text().left(3).toInt();
        if (r >= 0 && r <= 100) suma += apuestasPorRango_[r];
    }
    lblApuestasTotales_->setText(QStringLiteral("Apuestas Seleccionadas : ") +
                                 Cuenta(double(suma)));
}

}  // namespace mv
