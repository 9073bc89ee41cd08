#pragma once
// The one saver every save command uses: the save dialog, then the fixed extension.
#include <QString>

class QWidget;

namespace mv {

// Shows the save dialog (Dialogos::Actual) and returns the path to write, or "" when
// the player cancelled. The file NAME gets the fixed extension (see AjustarExtension;
// folders keep their dots). When that changed the name the dialog confirmed and a file
// of the adjusted name exists, the player is asked before it is replaced; No cancels.
QString GuardarConExtension(QWidget* owner, const QString& titulo, const QString& filtros,
                            const QString& propuesto, const QString& extension);

}  // namespace mv
