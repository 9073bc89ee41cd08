#pragma once
// The program folder: the per-user data folder where the configuration, the help,
// the history and the text reports live.
#include <filesystem>
#include <string>

namespace mv {

// The folder; created on first use. The windows layer sets it at start-up, tests set
// a temporary folder.
const std::filesystem::path& CarpetaPrograma();
void FijarCarpetaPrograma(const std::filesystem::path& carpeta);

// A file in the program folder.
std::filesystem::path RutaPrograma(const std::string& nombre);

}  // namespace mv
