#pragma once
// The frame the desktop's window manager puts around a window, in its own words: read off the
// X server (_NET_FRAME_EXTENTS), not what Qt last learnt of it. Off X11, or with a manager that
// declares no frames, there is no such word and the callers keep their own reckoning.
#include <QMargins>
#include <optional>

class QWidget;

namespace mv {

// The frame the manager declares around the top-level `ventana` now: the one it framed it with,
// or the one it foresaw for it (MarcoPrevisto); none while it has declared nothing.
std::optional<QMargins> MarcoDeclarado(const QWidget* ventana);

// The frame the manager will put around `ventana`, created and not yet mapped, asked of it
// before the window shows (_NET_REQUEST_FRAME_EXTENTS), so that the window is placed by its real
// frame from its first showing. The manager answers by the window's kind, size rules and
// decorations as they stand, so ask once they are set. Waits for the answer at most
// `esperaMs`; none where the manager does not offer it or does not answer within that time, and
// from then on none at once, without asking, until that manager answers: a manager that never
// answers is waited for once a run.
std::optional<QMargins> MarcoPrevisto(const QWidget* ventana, int esperaMs);

// How many times this run has asked the manager to foresee a frame and waited for its answer.
int EsperasMarcoPrevisto();

// Asks the X server for the native window of the top-level `ventana` where and as large as the
// widget is: Qt asks for nothing where it believes the window is already, and a window that was
// hidden may lie elsewhere (the manager, letting go of it, put it back where its frame was).
void PedirGeometria(const QWidget* ventana);

}  // namespace mv
