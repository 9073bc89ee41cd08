#include "platform/texto.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace mv {

namespace {
// Code points of 0x80..0x9F in Windows-1252 (0 where the code page leaves a hole).
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PonerUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns its length, 0 when invalid.
int Decodificar(std::string_view s, std::size_t i, char32_t& cp) {
    const unsigned char c = s[i];
    int n = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        const unsigned char d = s[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;
    return n;
}
}  // namespace

std::string Cp1252AUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0) {
            const char16_t cp = kAlto[c - 0x80];
            PonerUtf8(out, cp ? cp : c);
        } else {
            PonerUtf8(out, c);
        }
    }
    return out;
}

std::string Utf8ACp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        int n = Decodificar(s, i, cp);
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
            continue;
        }
        char b = '?';
        for (int k = 0; k < 32; ++k)
            if (kAlto[k] == cp && cp != 0) b = char(0x80 + k);
        out += b;
    }
    return out;
}

bool EsUtf8(std::string_view s) {
    bool alto = false;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const int n = Decodificar(s, i, cp);
        if (n == 0) return false;
        if (n > 1) alto = true;
        i += n;
    }
    return alto;
}

bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(ruta, ec)) {
        error = std::strerror(EISDIR);
        return false;
    }
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        error = std::strerror(errno ? errno : ENOENT);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) {
        error = "error de lectura";
        return false;
    }
    return true;
}

bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error) {
    std::string bytes;
    if (!LeerFichero(ruta, bytes, error)) return false;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        utf8 = bytes.substr(3);
    } else {
        utf8 = EsUtf8(bytes) ? bytes : Cp1252AUtf8(bytes);
    }
    return true;
}

std::vector<std::string> PartirLineas(std::string_view t) {
    std::vector<std::string> lineas;
    std::size_t ini = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || t[i] == '\r') {
            lineas.emplace_back(t.substr(ini, i - ini));
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            ini = i + 1;
        }
    }
    if (ini < t.size()) lineas.emplace_back(t.substr(ini));
    return lineas;
}

bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error) {
    std::filesystem::path tmp = ruta;
    tmp += ".tmp~";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            error = std::strerror(errno ? errno : EACCES);
            return false;
        }
        f.write(bytes.data(), std::streamsize(bytes.size()));
        f.flush();
        if (!f) {
            error = "error de escritura";
            f.close();
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, ruta, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace mv
