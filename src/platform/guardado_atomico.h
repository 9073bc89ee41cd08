#pragma once
// The save that replaces a file whole or not at all, and the clean-up of what killed saves left.
#include <filesystem>
#include <string>
#include <string_view>

namespace mv {

// Writes the bytes to a temporary file beside the target, flushes it to the disk, then
// renames it over the target: the previous file is never destroyed before the new one
// is complete, and a failed save leaves no temporary file behind. Every name the system
// takes is saved: the save works from the target's folder, reached a folder at a time, so a
// path longer than the system takes whole (through folders, or links that lead far) is
// saved as a plain open would write it, and the temporary's short name fits wherever the
// target's does; a name the system refuses is refused with its cause. The temporary has no
// name while it is written, where the file system allows, so a process killed mid-save
// leaves nothing; it is locked from before it has a name until the rename. The named ones
// that killed saves left in the folder (a file system without unnamed files names them from
// the start) go with the next save into that folder, whatever file it saves: those whose
// lock can be taken, or on a file system without locks those untouched for hours, so that
// a save running elsewhere on a shared folder keeps its own (one this process cannot open
// for reading and writing stays). A target that is a symbolic
// link has the file it points to written, the links on the path followed as the kernel
// follows them; but a link in a sticky folder that everyone may write (/tmp, /dev/shm), owned
// by neither the saver nor the folder's owner, is refused, as the kernel refuses it where the
// system protects such links, whatever the system's setting: another user may have planted it
// there aimed at the player's file; so is a file there of neither the saver nor the folder's
// owner, as the kernel refuses to open it where the system protects such files: another user
// may have planted it, and would write into what the player saves. An existing target's
// permissions are kept, but for the write permission of group and others (and the set-id
// bits) where it was another user's: the new file is the saver's. An
// existing target this user may not write, or that has no write permission for anyone (a
// file its owner made read-only, even when saving as root), is refused and stays as it was;
// so is one that is not a regular file (a folder, a named pipe, a device, a socket, or a link
// to one of them), looked at without opening it, before the save and again just before the
// rename: it is neither replaced nor written into.
// On failure, false and the cause in Spanish (disk full, no permission, the temporary removed
// by another program...).
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error);

// Whether there is a file where the save to `ruta` would write, the path followed as the save
// follows it: a caller that asks before a save asks of the very file, however long its path.
bool DestinoExiste(const std::filesystem::path& ruta);

// For the tests: every save names its temporary from the start, as on a file system
// without unnamed files (vfat, some network shares). Inherited by a forked child.
void FijarSoloTemporalesConNombre(bool soloConNombre);

// For the tests: saves that stand for those of another PID namespace or computer, their
// temporaries named with process id `proceso` (0: their own), and that call
// `antesDeRenombrar` (unless null) once the temporary is complete, named and locked, just
// before the rename. Inherited by a forked child.
void FijarGuardadoDePrueba(long proceso, void (*antesDeRenombrar)());

// For the tests: every clean-up of temporaries calls `antesDeQuitar` (unless null) once it
// has judged one abandoned, holding its lock, just before it removes it. Inherited by a
// forked child.
void FijarLimpiezaDePrueba(void (*antesDeQuitar)());

// Removes the temporary files of saves that a process of this program left in the
// folder when it ended mid-save (those of running saves, locked, stay). Returns how many.
int LimpiarTemporalesHuerfanos(const std::filesystem::path& carpeta);

}  // namespace mv
