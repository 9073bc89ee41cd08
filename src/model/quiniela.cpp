#include "model/quiniela.h"

#include "common/formato.h"

namespace mv {

void AlternarSigno(QuinielaBase& base, int partido, int signo) {
    if (partido < 0 || partido >= kPartidos || signo < 0 || signo > 2) return;
    base.signos[partido][signo] = !base.signos[partido][signo];
}

void MarcarTodaLaBase(QuinielaBase& base) {
    bool variantes = false;
    for (const auto& s : base.signos) variantes = variantes || s[1] || s[2];
    for (auto& s : base.signos)
        s = variantes ? std::array<bool, 3>{true, false, false}
                      : std::array<bool, 3>{true, true, true};
}

void PonerTriple(QuinielaBase& base, int partido) {
    if (partido < 0 || partido >= kPartidos) return;
    auto& s = base.signos[partido];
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
    auto lado = [](const std::string& g) {
        return (g == "0" || g == "1" || g == "2" || g == "M") ? g : std::string("0");
    };
    return lado(local) + "-" + lado(visitante);
}

void InicializarQuinielaBase(Combinacion& comb) {
    comb.base = QuinielaBase{};
    for (int i = 0; i < kPartidos; ++i) comb.ColumnaGanadora[i] = 0;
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
    if (k < 1 || k > kNumFiltros || texto.empty() || texto.size() > 2) return;
    int v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kNumFiltros) return;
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
