#pragma once
// The Quiniela Base as the filter editors show it: per match the label lblNumero ("1."),
// lblBase (" 1X2") and lblTooltip (the team's name cut to 15 characters and the signs),
// each an array 0..13. Editors build the labels with CrearPanelBase and refresh them
// with MostrarBaseEnFiltro on load.
#include <QString>

class QWidget;

namespace mv {

struct QuinielaBase;

// The four-character text of a match's allowed signs: a blank, then "1", "X", "2" or a
// blank in each place (a triple gives " 1X2", the double 1-2 gives " 1 2").
QString TextoBaseFiltro(const QuinielaBase& base, int partido);

// Builds the labels lblNumero_i, lblBase_i and lblTooltip_i (i = 0..13) in a grid of
// fixed-width cells; without names the lblTooltip column is left out.
QWidget* CrearPanelBase(QWidget* padre, bool conNombres = true);

// Writes the base's signs and team names into the editor's labels (those it has).
void MostrarBaseEnFiltro(QWidget* editor, const QuinielaBase& base);

}  // namespace mv
