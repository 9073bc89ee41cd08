#pragma once
// "Informe General de Filtros": the set-up as text in a fixed-pitch box, rebuilt when the
// window shows and on every export to "marvento_INFORME.txt". It changes no data.
#include <QDialog>

#include "analysis/informe_general.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace mv {

class frmInforme : public QDialog {
    Q_OBJECT
  public:
    frmInforme(const Combinacion& comb, CabeceraInformeGeneral cabecera, QWidget* padre = nullptr);
    // The report as built now (what the export writes).
    QString TextoInforme() const;
    // The text the box shows.
    QString Texto() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Generar();
    void VerInformeEnBlocdeNotas();

    const Combinacion& comb_;
    CabeceraInformeGeneral cabecera_;
    bool generado_ = false;
    QPlainTextEdit* txtInformeModoTexto_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    QToolButton* imgVerBlocNotas_ = nullptr;
    QToolButton* imgVolver_ = nullptr;
};

}  // namespace mv
