#pragma once
// Every save a player makes, each through its own function: the tests of the save hold for
// all of them, whatever each does with the path before it saves.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "basefile/escritura.h"
#include "filters/cb/fichero_grupo.h"
#include "model/porcentajes.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"

namespace mv::prueba {

// One save a player makes: the file it writes, and the save, which returns what it tells the
// player on failure ("" when it saved).
struct Guardado {
    const char* nombre;
    const char* fichero;
    std::function<std::string(const std::filesystem::path&)> guardar;
};

inline std::vector<Guardado> Guardados() {
    namespace fs = std::filesystem;
    return {
        {"base file", "base.xml",
         [](const fs::path& ruta) {
             Combinacion c;
             std::string motivo;
             GuardarTextoBase(ruta, GenerarXMLQuinielaBase(c, "f", "h"), motivo);
             return motivo;
         }},
        {"prize file", "premios.xml",
         [](const fs::path& ruta) {
             DatosFicheroPremios d;
             d.jornada = "5";
             d.temporada = "2024/2025";
             d.premios = PremiosSorteoVacios();
             std::string error;
             return GuardarFicheroPremios(ruta, d, error) ? std::string() : error;
         }},
        {"percentages", "porcentajes.txt",
         [](const fs::path& ruta) {
             return GuardarPorcentajes(ruta.string(), Porcentajes503020()).mensaje;
         }},
        {"group file", "grupo.xml",
         [](const fs::path& ruta) {
             GrupoCBFichero g;
             g.fichero = "apuestas.txt";
             std::string error;
             return GuardarFicheroGrupoCB(ruta, TextoFicheroGrupoCB(g, 1, 15, true, "f", "h"),
                                          error)
                        ? std::string()
                        : error;
         }},
        {"bets text", "apuestas.txt",
         [](const fs::path& ruta) {
             std::string error;
             return GuardarApuestasComprobar(ruta, {"1X21X21X21X21X"}, error) ? std::string()
                                                                              : error;
         }},
    };
}

}  // namespace mv::prueba
