#pragma once
// The fixed-pitch font of the aligned grids, lists and text reports.
#include <QFont>

namespace mv {

// A font that is fixed-pitch on any desktop: DejaVu Sans Mono where it is installed, else
// the desktop's own fixed font when it really is one, else the first family the font
// database reports as fixed-pitch. The desktop's "monospace" alone is not enough: it may
// name a family whose few wide glyphs make Qt measure it as proportional, and the columns
// of a report no longer line up.
QFont FuenteFija();
// The same family at the given size in points.
QFont FuenteFija(int puntos);

}  // namespace mv
