/*
 * Picks one fixed-pitch family, once a run, and applies it to the system's fixed font.
 */
#include "kit/fuente_fija.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace mv {

namespace {
QString FamiliaFija(const QFont& sistema) {
    const QString preferida = QStringLiteral("DejaVu Sans Mono");
    if (QFontDatabase::hasFamily(preferida) && QFontDatabase::isFixedPitch(preferida))
        return preferida;
    const QFontInfo delSistema(sistema);
    if (delSistema.fixedPitch()) return delSistema.family();
    // Private families are skipped; the first public fixed-pitch family wins.
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f) && QFontDatabase::isFixedPitch(f)) return f;
    // The empty result leaves the system font's family as it is.
    return QString();
}
}  // namespace

QFont FuenteFija() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fonts do not change while the program runs: one look at the database is enough.
    static const QString familia = FamiliaFija(f);
    if (!familia.isEmpty()) f.setFamily(familia);
    // The hint and the fixed-pitch flag steer font matching when the family set is missing.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QFont FuenteFija(int puntos) {
    QFont f = FuenteFija();
    f.setPointSize(puntos);
    return f;
}

}  // namespace mv
