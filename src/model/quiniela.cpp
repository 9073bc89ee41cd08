/*
 * Edits the Quiniela Base signs, normalises the Pleno goal text, trades positions in the filter
 * order and resets the model for a new base. CondicionadasComoFinales copies the conditioned
 * columns into the bet set and writes the base's Pleno code into each column's last byte. Under
 * SSE2 it does this sixteen columns per pass, and one column at a time otherwise.
 */
#include "model/quiniela.h"

#include "common/formato.h"
#include "platform/memoria.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

void AlternarSigno(QuinielaBase& base, int partido, int signo) {
    if (partido < 0 || partido >= kPartidos || signo < 0 || signo > 2) return;
    base.signos[partido][signo] = !base.signos[partido][signo];
}

void MarcarTodaLaBase(QuinielaBase& base) {
    bool variantes = false;
    // One X or 2 in any match is enough to turn the whole base into singles; only an all-1 base
    // becomes all triples.
    for (const auto& s : base.signos) variantes = variantes || s[1] || s[2];
    for (auto& s : base.signos)
        s = variantes ? std::array<bool, 3>{true, false, false}
                      : std::array<bool, 3>{true, true, true};
}

void PonerTriple(QuinielaBase& base, int partido) {
    if (partido < 0 || partido >= kPartidos) return;
    auto& s = base.signos[partido];
    // Only a full triple collapses; a double such as 1X becomes a triple just as a single does.
    s = base.NumSignos(partido) == 3 ? std::array<bool, 3>{true, false, false}
                                     : std::array<bool, 3>{true, true, true};
}

std::string NormalizarPlenoGoles(const std::string& texto) {
    const auto guion = texto.find('-');
    const std::string local = guion == std::string::npos ? texto : texto.substr(0, guion);
    // The away part ends at a further hyphen, if any.
    const std::string visitante =
        guion == std::string::npos
            ? ""
            : texto.substr(guion + 1, texto.find('-', guion + 1) - guion - 1);
    // With input "2-1-3" the sides are "2" and "1"; with "2" alone the away side is empty and so
    // becomes "0", giving "2-0".
    auto lado = [](const std::string& g) {
        return (g == "0" || g == "1" || g == "2" || g == "M") ? g : std::string("0");
    };
    return lado(local) + "-" + lado(visitante);
}

void InicializarQuinielaBase(Combinacion& comb) {
    comb.base = QuinielaBase{};
    for (int i = 0; i < kPartidos; ++i) comb.ColumnaGanadora[i] = 0;
    // Index 14, past the fourteen matches, holds the Pleno code.
    comb.ColumnaGanadora[14] = 1;
}

void ReiniciarOrdenFiltros(Combinacion& comb) {
    for (int k = 1; k <= kNumFiltros; ++k) comb.OrdenFiltros[k] = k;
}

void ReiniciarFiltros(Combinacion& comb) {
    comb.chkCondicionar.fill(false);
    ReiniciarOrdenFiltros(comb);
}

bool HayFiltroActivo(const Combinacion& comb) {
    for (bool b : comb.chkCondicionar)
        if (b) return true;
    return false;
}

void AplicarOrden(std::array<int, kNumFiltros + 1>& orden, int k, const std::string& texto) {
    // Texts longer than two characters are ignored, so "007" changes nothing while "07" reads as
    // 7.
    if (k < 1 || k > kNumFiltros || texto.empty() || texto.size() > 2) return;
    int v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kNumFiltros) return;
    // Example: with orden[3] = 3 and orden[7] = 5, typing "5" in box k = 3 sets orden[7] to 3 and
    // orden[3] to 5, so the two filters trade places.
    const int anterior = orden[k];
    for (int e = 1; e <= kNumFiltros; ++e) {
        if (orden[e] == v) {
            orden[e] = anterior;
            break;
        }
    }
    orden[k] = v;
}

void LimpiarIntervalosReduccion(Modelo& modelo) { modelo.IntervalosReduccion = {}; }

namespace {

// Copies n columns, each with its Pleno al 15 byte set to `codigo`, in one pass. Sixteen
// columns are fifteen 16-byte words, and the Pleno bytes fall at the same places of each
// group of sixteen: each word is taken with those places replaced.
void CopiarConPleno(const Columna* origen, Columna* destino, std::size_t n, std::uint8_t codigo) {
    static_assert(sizeof(Columna) == kPartidosConPleno, "a column is fifteen packed bytes");
    std::size_t i = 0;
#if defined(__SSE2__)
    constexpr int kPalabras = kPartidosConPleno;  // 16 columns = 15 words of 16 bytes
    alignas(16) std::uint8_t mascaras[kPalabras][16];
    alignas(16) std::uint8_t plenos[kPalabras][16];
    for (int k = 0; k < kPalabras; ++k)
        for (int j = 0; j < 16; ++j) {
            // Byte 16k+j is a Pleno byte when its offset mod 15 is 14: in word 0 that is byte 14,
            // in word 1 byte 13 (offset 29).
            const bool pleno = (16 * k + j) % kPartidosConPleno == kPartidosConPleno - 1;
            mascaras[k][j] = pleno ? 0xFF : 0;
            plenos[k][j] = pleno ? codigo : 0;
        }
    const auto* o = reinterpret_cast<const unsigned char*>(origen);
    auto* d = reinterpret_cast<unsigned char*>(destino);
    // Handles whole groups of sixteen columns; source and destination use unaligned loads and
    // stores, since the vector data need not sit on a 16-byte boundary.
    for (; i + 16 <= n; i += 16) {
        const auto* po = reinterpret_cast<const __m128i*>(o + i * kPartidosConPleno);
        auto* pd = reinterpret_cast<__m128i*>(d + i * kPartidosConPleno);
        for (int k = 0; k < kPalabras; ++k) {
            const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(mascaras[k]));
            const __m128i p = _mm_load_si128(reinterpret_cast<const __m128i*>(plenos[k]));
            // andnot clears the Pleno bytes of the source word and the OR writes the code into
            // them; every other byte passes through unchanged.
            _mm_storeu_si128(pd + k, _mm_or_si128(_mm_andnot_si128(m, _mm_loadu_si128(po + k)), p));
        }
    }
#endif
    // Copies the up to fifteen columns left after the vector groups, or every column when SSE2 is
    // absent.
    for (; i < n; ++i) {
        destino[i] = origen[i];
        destino[i][kPartidosConPleno - 1] = codigo;
    }
}

}  // namespace

void CondicionadasComoFinales(Modelo& modelo) {
    const std::vector<Columna>& origen = modelo.ApuestasCondicionadas;
    std::vector<Columna>& destino = modelo.ApuestasFinales;
    const std::size_t n = origen.size();
    // The bet set is made again at every opening of the tools that read it: the room of
    // the last copy is written over where it fits, its pages already there. A new table
    // of millions of columns asks for huge pages before it is first written.
    if (destino.capacity() < n || destino.capacity() / 2 > n) {
        // Rebuilt when the room is too small or over twice the need (capacity 1000 for 400 columns
        // is rebuilt, 700 is reused); swapping with an empty vector frees the old buffer, which
        // clear would keep.
        std::vector<Columna>().swap(destino);
        destino.reserve(n);
        PedirPaginasGrandes(destino.data(), n * sizeof(Columna));
    }
    destino.resize(n);
    CopiarConPleno(origen.data(), destino.data(), n, std::uint8_t(modelo.comb.base.CodigoPleno()));
}

void SoltarSistemaImportado(Modelo& m) {
    m.NumeroImportadas = 0;
    std::vector<std::uint8_t>().swap(m.MarcaColumnaSistema);
    std::vector<std::uint8_t>().swap(m.SistemaImportadoMarcas);
}

void EmpezarBase(Modelo& m) {
    m.cambiosFiltros = false;
    m.CombinacionGuardada = true;
    LimpiarIntervalosReduccion(m);
    SoltarSistemaImportado(m);
    m.comb.ficheroBase = "Sin guardar.xml";
    m.comb.ficheroImportado = "Sin cargar";
    m.EliminadasPorFiltro.fill(0);
    m.ContarDoblesTriples();
}

void NuevaQuinielaBase(Modelo& m, const std::string& temporada) {
    Combinacion& c = m.comb;
    c.nota.clear();
    c.jornada = 1;
    c.temporada = temporada;
    InicializarQuinielaBase(c);
    c.filtros = DefinicionesFiltros{};
    c.opciones = OpcionesReduccion{};
    ReiniciarFiltros(c);
    EmpezarBase(m);
}

Importe ImporteDe(double apuestas, double precio) {
    return {FormatoCuenta(apuestas), FormatoDinero(apuestas * precio),
            TooltipPesetas(apuestas * precio)};
}

}  // namespace mv
