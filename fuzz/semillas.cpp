// Writes the fuzzer's seed corpus: base files the writer produced (the example set-up,
// a reset one) plus the hand-written golden file, one file each in the given folder.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "basefile/escritura.h"
#include "model/combinacion.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: semillas CARPETA\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    mv::Combinacion vacia;
    vacia.temporada = "2024/2025";
    std::ofstream(dir / "reiniciada.xml", std::ios::binary)
        << mv::GenerarXMLQuinielaBase(vacia, "01/01/2025", "00:00:00");
    mv::Combinacion llena = vacia;
    llena.nota = "semilla & <prueba>";
    llena.base.signos[0] = {true, true, true};
    llena.chkCondicionar[6] = true;
    llena.filtros.parejas.ParejasPorPartidoAciertos[1][1][2] = 1;
    llena.filtros.cuartetos.CuartetosApariciones[5][3] = 1;
    llena.filtros.rangos.RangosPorcentaje1[1] = 33.5;
    llena.filtros.numeroSignos.NumeroSignosEquis[4] = 1;
    std::ofstream(dir / "llena.xml", std::ios::binary)
        << mv::GenerarXMLQuinielaBase(llena, "01/01/2025", "00:00:00");
    return 0;
}
