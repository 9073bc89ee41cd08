#pragma once
// Small pieces the group editors share: the "-", "+" and "Ir a" column, the image
// buttons, the "M" toggle of a member column and the picker call of a set.
#include <QString>

#include "common/aciertos.h"

class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace mv {

class RejillaGrupos;
struct Modelo;

// Loads (reemplazar) or adds to filter `filtro` from a base file the player picks. True
// when a file was read; what it changed of the filter marks the filters as changed.
bool LeerDeBase(QWidget* editor, Modelo& modelo, int filtro, bool reemplazar);

struct Navegacion {
    QToolButton* menos = nullptr;
    QToolButton* mas = nullptr;
    QLineEdit* numero = nullptr;  // txtNumeroGRUPO
};
Navegacion CrearNavegacion(QWidget* padre, const QString& etiquetaIrA, QVBoxLayout* destino);

struct Imagenes {
    QToolButton* abrir = nullptr;
    QToolButton* anadir = nullptr;
    QToolButton* volver = nullptr;
    QToolButton* iniPantalla = nullptr;
    QToolButton* iniTodos = nullptr;
};
Imagenes CrearImagenes(QWidget* padre, const QString& ayudaPantalla, const QString& ayudaTodos,
                       QVBoxLayout* destino);

// The number a text begins with (0 when it begins with none).
int NumeroInicial(const QString& texto);

// "M" over column i: the hidden item 0 holds the toggle; when it is ticked every item
// 0..15 is unticked, otherwise every item is ticked.
void MarcarColumna(RejillaGrupos* rejilla, int i);

// Edits a set through the picker offering 0..maximo; values above it leave the set.
void ElegirConjunto(QWidget* padre, const QString& titulo, Aciertos16& set, int maximo);

}  // namespace mv
