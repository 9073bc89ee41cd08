#pragma once
// Players' text files, in the Windows-1252 code page: converted to UTF-8 inside.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Windows-1252 bytes to UTF-8.
std::string Cp1252AUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters it cannot hold become '?'.
std::string Utf8ACp1252(std::string_view utf8);
// True when the bytes are valid UTF-8 and hold some non-ASCII character.
bool EsUtf8(std::string_view bytes);

// Reads a whole file as bytes; false (and the system's error text) on failure.
bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error);
// Reads a text file as UTF-8 (converting from Windows-1252 unless it proves to be UTF-8).
bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error);
// Splits at CR LF, LF or CR.
std::vector<std::string> PartirLineas(std::string_view texto);

// Writes the bytes to a temporary file beside the target, then renames it over the
// target: the previous file is never destroyed before the new one is complete.
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error);

}  // namespace mv
