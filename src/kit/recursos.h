#pragma once
// The pictures of resources/marvento.qrc live in this static library; the linker keeps
// them only when something asks for them, so every user of a picture calls this first.
namespace mv {
void IniciarRecursos();
}
