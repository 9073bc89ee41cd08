#pragma once
// The rules of the reduction options window, kept apart from the widgets: the state of
// its controls, what each choice does to the others, the repairs made on leaving, and
// the captions that follow the options.
#include <cstdint>
#include <string>

#include "model/opciones_reduccion.h"

namespace mv {

// What the options window shows: list indexes, texts of the digit boxes, check boxes,
// and which controls accept input.
struct ControlesOpciones {
    int tipoReduccion = 1;   // cboTipoReduccion: 0 "Al 14" .. 5 "Al 9"
    int metodo = 1;          // cboMetodoReduccion: 0 MAXIMO, 1 REDOLA, 2 007Z
    int columnas = 1;        // cboColumnas: 0 "Internas", 1 "Externas"
    bool porNumero = false;  // optTipo(0) "Nº Columnas" chosen, else optTipo(1) "Porcentaje"
    int premiosIndice = 0;   // cboNumeroPremios: 0..3 for "1".."4"
    std::string nColumnas = "1";
    std::string porcentaje = "100";
    std::string sector = "60";
    std::string pasadas = "0";
    std::string semilla = "0";
    bool exactas = false;
    bool ciclos = true;
    bool aleatoria = false;
    bool masVariantes = false;

    bool nColumnasActivo = false;
    bool porcentajeActivo = true;
    bool exactasActivo = false;
    bool pasadasActivo = false;
    bool sectorActivo = true;
    bool columnasActivo = true;
};

inline constexpr int kMetodoMaximo = 0;
inline constexpr int kMetodoRedola = 1;
inline constexpr int kMetodo007Z = 2;

// Longest text each digit box accepts: enough for its field and never more than the
// field can hold.
inline constexpr int kLongitudPorcentaje = 3;
inline constexpr int kLongitudCaja = 9;

// The controls as the window opens on these options. A record that breaks the rules the
// window keeps (an exact count by percentage, a start cycle with REDOLA or random search,
// external columns with several prizes; possible from a base file) opens repaired.
ControlesOpciones CargarControles(const OpcionesReduccion& o);

// The click handlers.
void ElegirTipo(ControlesOpciones& c, bool porNumero);
void ElegirMetodo(ControlesOpciones& c, int metodo);
void MarcarAleatoria(ControlesOpciones& c, bool aleatoria);
void ElegirPremios(ControlesOpciones& c, int indice);

// The repairs of the digit boxes made on leaving through the return button.
void RepararCajas(ControlesOpciones& c);

// Repairs the boxes and stores every control into the options (UltimaSemilla and the
// method texts stay as they were).
void GuardarControles(ControlesOpciones& c, OpcionesReduccion& o);

// A digit box read as a whole number: digits only, an empty or non-digit text gives 0,
// a number too large for 32 bits gives the largest one.
std::int32_t LeerCaja(const std::string& texto);

// "REDUCIR Al " & (14 - TipoReduccion).
std::string TextoBotonReducir(int tipoReduccion);
// "Al " & (14 - TipoReduccion).
std::string TextoNivel(int tipoReduccion);
// Tooltip of the seed box: "Ultima semilla: " & UltimaSemilla, or "" when none was drawn.
std::string TooltipSemilla(const OpcionesReduccion& o);

}  // namespace mv
