#pragma once
// The text viewer: a report is written to its fixed name in the program folder and
// opened with the desktop's default application; where none opens it, our own
// read-only window shows the text.
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace mv {

// Read-only viewer of a report, with a "Volver" button.
class frmVisorTexto : public QDialog {
    Q_OBJECT
  public:
    frmVisorTexto(QWidget* owner, const QString& titulo, const QString& texto);
    QString Texto() const;

  private:
    QPlainTextEdit* txtTexto_;
};

// Writes `texto` to `ruta` and opens it; where nothing opens it, our viewer window, a
// child of `owner`, shows the text (it deletes itself on close). The desktop is asked off
// the window thread (AbrirFicheroConEscritorio): the viewer may show after this returns. A
// failure to write shows "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (<error>)".
void VerEnBlocdeNotas(QWidget* owner, const QString& texto, const QString& ruta);
// The same for a report of the program folder, by its fixed name ("marvento_X.txt").
void VerInforme(QWidget* owner, const QString& texto, const QString& nombre);

}  // namespace mv
