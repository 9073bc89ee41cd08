/*
 * Registers the marvento resources once, however often IniciarRecursos is called.
 */
#include "kit/recursos.h"

#include <QtGlobal>

static void RegistrarMarvento() { Q_INIT_RESOURCE(marvento); }

namespace mv {
void IniciarRecursos() {
    static const bool hecho = (RegistrarMarvento(), true);
    (void)hecho;
}
}  // namespace mv
