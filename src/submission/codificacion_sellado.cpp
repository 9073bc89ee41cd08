/*
 * Turns a bet set into the text the portal decodes. Each bet's match signs become five characters
 * taken from one of ten fixed alphabets, its Pleno al 15 becomes two goal characters, and a
 * separator joins consecutive bets. The alphabets are checked at compile time.
 * CodificarApuestasSellado validates the count, the alphabet index and every sign before it hands
 * anything over, so a failure always leaves the payload empty.
 */
#include "submission/codificacion_sellado.h"

namespace mv {

namespace {

// Fixed for good: the portal decodes with the same texts. Only the first 27 characters
// of each are used by the bets of La Quiniela.
constexpr AlfabetosSellado kAlfabetos = {
    ")yY}Set4D8-Ts_i@f|C6PLc:^zjQBUxZkM.~2[r$Wa*Fg3u(o5OHb,I1{mRdhVNqwl!X7JKn09p]GvEA/",
    "q8GTtFiX]_pJQg-uO$|}o{YN4V6D(hS3Le/f7:WUjC@mcr512z^nMvx,l9A0Ek.dbHBZ)P[y!~*IsKwaR",
    "KrSlY)G[|Fq78bfUP!uNdWRg.2:$i0}V-/@v{(_pcXD^zC941B],a6syt3oOjJIZ~wMTQAn5Hke*hExLm",
    "liC)1nqSRGY~g.m8,]KIsPM5$Q[!u_VXfh}*Jr0/69ayoEW:(O^eFj-Hw3xU7tDAdNvTBZ@k2z4Lcpb|{",
    "T,DNPl/sJZM5.Upa)VA4r78}oF^bg2X9|:dtQ0EY@BkG1]u3*!RLWz([qwi6Kcn~v$e{SmH_x-fIChyjO",
    "*r~LgKMq9$z71eIHhwZ4}DXm/@v0V|.EW)kfcAU8JBRF-x{QONjip[5Y2s_,!nl(oSt:]Pa3yCT^bd6Gu",
    "]zit^NIsyUA{WTB2_)*v,Df8VOFKS:!0u-ghjq1|XH(owxckE.3YLQRbmld46aGPeM[75rJ9C~pZ$@n/}",
    "3j6m~F[g^:yP_/A-]fE2MJbn$U!O,5zh(iL|vQ{7DNqsacp84kHw1Rx}VGYI)CKB9leruTtX.So@*W0dZ",
    ":lU3,NSQZ*C4wyW.~hx|mM-TVkL{1BH8pIO(aGt2E}u)z^]r@sec7dfbF0PKXq$/_![Y6RiJv59DojnAg",
    "a,G93psN]5.nte6xDkmJu4}_!h*IAZq0y~OWv@|$HgcP/(df1^[SXjCl)rMV2Rw-UTYQLEz8bi7F:o{BK",
};

// Fails the build if any alphabet has the wrong length, holds a character outside '!'..'~' or one
// a form value would need escaped, or repeats a character: find returning a position other than i
// means c already appeared earlier.
constexpr bool AlfabetosValidos() {
    for (std::string_view a : kAlfabetos) {
        if (a.size() != std::size_t(kLargoAlfabetoSellado)) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char c = a[i];
            if (c <= ' ' || c > '~') return false;
            for (char prohibido : std::string_view("&=+%#'\"<>\\"))
                if (c == prohibido) return false;
            if (a.find(c) != i) return false;
        }
    }
    return true;
}
static_assert(AlfabetosValidos());

// The goal characters of one side of the Pleno, indexed 0..3.
const char kGoles[4] = {'0', '1', '2', 'M'};

}  // namespace

const AlfabetosSellado& CargarAlfabetosSellado() { return kAlfabetos; }

int CalcularIndiceTrio(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // Reads the three signs as a base-3 number plus one: signs 2,1,0 give 18 + 3 + 0 + 1 = 22, and
    // 0,0,0 give 1, so every valid trio falls in 1..27.
    return 9 * a + 3 * b + c + 1;
}

std::string CompactarPleno(int codigo) {
    if (codigo < 1 || codigo > 16) return "00";
    // Codes run home-major in blocks of four: code 7 gives (6/4, 6%4) = (1, 2), so "12"; code 16
    // gives "MM".
    return {kGoles[(codigo - 1) / 4], kGoles[(codigo - 1) % 4]};
}

bool CodificarApuestasSellado(const std::vector<Columna>& apuestas, int indiceAlfabeto,
                              std::int64_t n, std::string& payload, std::string& error,
                              const std::function<void(std::int64_t)>& contador) {
    payload.clear();
    if (n < 1) {
        error = "no hay apuestas que enviar";
        return false;
    }
    if (static_cast<std::uint64_t>(n) != apuestas.size()) {
        error = "el número de apuestas no coincide con las apuestas generadas";
        return false;
    }
    if (indiceAlfabeto < 0 || indiceAlfabeto >= kNumAlfabetosSellado) {
        error = "alfabeto de codificación desconocido";
        return false;
    }
    const std::string_view a = kAlfabetos[std::size_t(indiceAlfabeto)];
    std::string s;
    // Only a size hint: the string grows by itself if the payload turns out longer.
    s.reserve(std::size_t(n) * 8);
    for (std::int64_t i = 1; i <= n; ++i) {
        // Bet numbers start at 1, so the counter hears 200, 400 and so on, never 0.
        if (contador && i % kPasoContadorSellado == 0) contador(i);
        const Columna& c = apuestas[std::size_t(i - 1)];
        // Checking the signs first keeps every trio index within 1..27, the part of the alphabet
        // that a[t - 1] may read.
        for (int p = 0; p < kPartidos; ++p)
            if (c[p] > 2) {
                error = "la apuesta " + std::to_string(i) + " tiene un signo no válido";
                return false;
            }
        const int trios[5] = {
            CalcularIndiceTrio(c[0], c[1], c[2]), CalcularIndiceTrio(c[3], c[4], c[5]),
            CalcularIndiceTrio(c[6], c[7], c[8]), CalcularIndiceTrio(c[9], c[10], c[11]),
            CalcularIndiceTrio(c[12], c[13], 0),
        };
        for (int t : trios) s += a[std::size_t(t - 1)];
        // The Pleno code is not validated here: an out-of-range code is sent as "00".
        s += CompactarPleno(c[kPartidos]);
        // The separator goes only between bets, never after the last one.
        if (i < n) s += kSeparadorSellado;
    }
    // Always reports n at the end; when n is a multiple of 200, the counter hears it twice.
    if (contador) contador(n);
    payload = std::move(s);
    return true;
}

}  // namespace mv
