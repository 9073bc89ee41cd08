// Writes every fuzz target's seed corpus, one folder per target under the given folder:
// files the program's own writers produce wherever the program writes that kind of file,
// and small answers of the servers' documented forms where only a server writes them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "basefile/escritura.h"
#include "filters/cb/fichero_grupo.h"
#include "model/combinacion.h"
#include "model/porcentajes.h"
#include "platform/codigo_pagina.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "support/textos_base.h"

namespace {

namespace fs = std::filesystem;

void Escribir(const fs::path& carpeta, const std::string& objetivo, const std::string& nombre,
              const std::string& bytes) {
    fs::create_directories(carpeta / objetivo);
    std::ofstream(carpeta / objetivo / nombre, std::ios::binary) << bytes;
}

std::string Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A bets text file as the scrutiny's list saves it.
std::string TextoApuestas(const fs::path& carpeta, const std::vector<std::string>& apuestas) {
    const fs::path ruta = carpeta / "apuestas.tmp";
    std::string error;
    mv::GuardarApuestasComprobar(ruta, apuestas, error);
    std::string t = Leer(ruta);
    fs::remove(ruta);
    return t;
}

// An AD243 file: a 124-byte header with the bets and the records, then records of up to
// eight bets, the Pleno al 15 in the last two bytes.
std::string TextoAD243(const std::vector<std::string>& apuestas) {
    std::string cabecera(124, ' ');
    const std::string total = std::string(6 - std::to_string(apuestas.size()).size(), '0') +
                              std::to_string(apuestas.size());
    cabecera.replace(21, 6, total);
    cabecera.replace(29, 6, "000001");
    std::string registro(124, ' ');
    registro[9] = char('0' + apuestas.size());
    for (std::size_t j = 0; j < apuestas.size(); ++j)
        registro.replace(10 + 14 * j, 14, apuestas[j].substr(0, 14));
    registro.replace(122, 2, "12");
    return cabecera + registro;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: semillas CARPETA\n";
        return 2;
    }
    const fs::path dir = argv[1];

    // The base file: a reset set-up and one with something in several filters.
    mv::Combinacion vacia;
    vacia.temporada = "2024/2025";
    Escribir(dir, "fuzz_carga", "reiniciada.xml",
             mv::GenerarXMLQuinielaBase(vacia, "01/01/2025", "00:00:00"));
    mv::Combinacion llena = vacia;
    llena.nota = "semilla & <prueba>";
    llena.base.signos[0] = {true, true, true};
    llena.base.equipos[0] = "Betis - Sevilla";
    llena.chkCondicionar[6] = true;
    llena.filtros.parejas.ParejasPorPartidoAciertos[1][1][2] = 1;
    llena.filtros.cuartetos.CuartetosApariciones[5][3] = 1;
    llena.filtros.rangos.RangosPorcentaje1[1] = 33.5;
    llena.filtros.numeroSignos.NumeroSignosEquis[4] = 1;
    llena.filtros.columnasBase.CBSignos[1][1] = "1X";
    llena.filtros.cbRelacionadas.CBRelacionadasSignos[1][2] = "X2";
    const std::string base = mv::GenerarXMLQuinielaBase(llena, "01/01/2025", "00:00:00");
    Escribir(dir, "fuzz_carga", "llena.xml", base);
    // Every free text in the player's code page, as an older program's file holds them: some
    // fill their fields exactly, some run past them (a field of fixed width is fitted by
    // characters); the same set-up in UTF-8 too.
    for (const bool largos : {false, true}) {
        mv::Combinacion textos = vacia;
        for (const auto& t : mv::prueba::TextosBase()) {
            t.enUso(textos);
            t.campo(textos) = t.ancho == 6   ? (largos ? "1->ÒÓÓ-" : "1->ÒÓÓ")
                              : t.ancho == 3 ? (largos ? "ÝÒÒÓ---" : "ÝÒÒ")
                                             : "Año Ýñ€ ÒÓ";
        }
        const std::string utf8 = mv::GenerarXMLQuinielaBase(textos, "01/01/2025", "00:00:00");
        const std::string nombre = largos ? "textos_largos" : "textos";
        Escribir(dir, "fuzz_carga", nombre + "_utf8.xml", utf8);
        Escribir(dir, "fuzz_carga", nombre + "_cp1252.xml", mv::Utf8ACp1252(utf8));
    }
    // The round file has the base file's matches.
    Escribir(dir, "fuzz_jornada", "partidos.xml", base);

    // Bets text files: the import, the scrutiny's list, the column-base editors, the groups.
    const std::vector<std::string> apuestas = {"1X21X21X21X21X", "11111111111111",
                                               "XXXXXXXXXXXXXX22", "2222222222222211"};
    const std::string texto = TextoApuestas(dir, apuestas);
    for (const char* t : {"fuzz_importacion", "fuzz_escrutinio", "fuzz_grupo_cb"})
        Escribir(dir, t, "apuestas.txt", texto);
    Escribir(dir, "fuzz_importacion", "AD243", TextoAD243({apuestas[0], apuestas[1]}));
    Escribir(dir, "fuzz_columnas_cb", "apuestas.txt", texto + "D3VT1X2D3VT1X2T\r\n");

    // Percentage files, both decimal marks.
    mv::TextosPorcentajes p = mv::Porcentajes503020();
    Escribir(dir, "fuzz_porcentajes", "503020.txt", mv::TextoFicheroPorcentajes(p));
    p[0] = {"33,5", "33,25", "33,25"};
    p[1] = {"60.5", "20", "19.5"};
    Escribir(dir, "fuzz_porcentajes", "decimales.txt", mv::TextoFicheroPorcentajes(p));

    // A group file of GRUPOS DE CBS.
    mv::GrupoCBFichero g;
    g.fichero = "grupo1.xml";
    g.minColumnas = 1;
    g.maxColumnas = 2;
    for (int m = 1; m <= 4; ++m) g.partidos[std::size_t(m)] = 1;
    g.columnas.push_back({{0, 1, 2, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 2, 4});
    g.columnas.push_back({{2, 2, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0, 3});
    Escribir(dir, "fuzz_grupo_cb", "grupo.xml",
             mv::TextoFicheroGrupoCB(g, 1, 15, true, "01/01/2025", "00:00:00"));

    // A player's prize file.
    mv::DatosFicheroPremios d;
    d.fecha = "01/01/2025";
    d.hora = "00:00:00";
    d.jornada = "5";
    d.temporada = "2024/2025";
    d.combinacion = "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2";
    d.premios.acertantes = {"1", "12", "1.234", "5.678", "0", "0"};
    d.premios.premios = {"1.005,01", "12.345,60", "100,00", "2,50", "0,00", "0,00"};
    Escribir(dir, "fuzz_premios", "premios.xml", mv::TextoFicheroPremios(d));

    // What only others write: the configuration, the list of teams, the servers' answers.
    Escribir(dir, "fuzz_configuracion", "marvento_CONFIG.txt",
             "PRECIOAPUESTA=0,75\r\nSERVIDORDESCARGAS=http://127.0.0.1/\r\nWEB=http://web/\r\n"
             "CODIGOPUNTOVENTA=1234\r\n");
    Escribir(dir, "fuzz_equipos", "equipos.txt",
             "Alav\xE9s\r\nAthletic\r\nBarcelona\r\nC\xF3rdoba\r\nDeportivo\r\n");
    Escribir(dir, "fuzz_equipos", "equipos_utf8.txt", "Alavés\nMálaga\nLeganés\n");
    Escribir(dir, "fuzz_sorteos", "sorteo.json",
             R"([{"dia_semana":"miércoles","fecha_sorteo":"2015-09-16 00:00:00",)"
             R"("id_sorteo":"1234567","recaudacion":null,"apuestas":1000000,)"
             R"("premio_bote":1234567.125,"combinacion":"1 - X - 2 - 1 - 1 - X - 2 - 2 - 1 - )"
             R"(X - 1 - 1 - 2 - X - M2","escrutinio":[{"premio":1005.005,"ganadores":1},)"
             R"({"premio":"12345.60","ganadores":"12"},{"premio":0.1e3,"ganadores":1234},)"
             R"({"premio":2.5,"ganadores":5678},{"premio":0,"ganadores":0},)"
             R"({"premio":0,"ganadores":0}]}])");
    Escribir(dir, "fuzz_sellado", "directorio.xml",
             "<REGISTROS><PUNTOS><RECEPTOR numero=\"1234\" url=\"https://portal.invalid/envio\" "
             "juegosactivados=\"quiniela,bonoloto\"/></PUNTOS></REGISTROS>");
    Escribir(dir, "fuzz_sellado", "respuesta.xml",
             "<RESPUESTA><DATOS><ESTADO codigo=\"OK\" descripcion=\"Leido\"/>"
             "<FICHERO nombre=\"apuestas_1.txt\"/></DATOS></RESPUESTA>");

    // Boxes.
    const char* const cajas[] = {
        "1.234,56",       "7.5",         "0,75", "60", "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2",
        "1X21X21X21X21X", "12345678901", "-3e5"};
    for (std::size_t i = 0; i < std::size(cajas); ++i)
        Escribir(dir, "fuzz_cajas", "caja" + std::to_string(i), cajas[i]);
    return 0;
}
