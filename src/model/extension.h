#pragma once
// The savers' extension rule, applied to the file name only (never to the folders).
#include <string>

namespace mv {

// When the last six characters of the file name hold a ".", the name is cut before its
// last "."; then `extension` (with its dot, e.g. ".txt") is appended. "datos.TXT" ->
// "datos.txt", "datos" -> "datos.txt", "mis.porcentajes" -> "mis.porcentajes.txt".
// A "." in a folder name never counts: "/home/a.b/datos" -> "/home/a.b/datos.txt".
std::string AjustarExtension(const std::string& ruta, const std::string& extension);

}  // namespace mv
