#pragma once
// Folders nested past the 4,096 bytes the system takes in one path, reached and removed a
// folder at a time: std::filesystem and Qt hand the system whole paths, and fail there.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mv::prueba {

// A descriptor closed at the end of its scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(Descriptor&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The folder `ruta` held open (-1 when it cannot be), reached a folder at a time, following
// no link.
inline Descriptor AbrirPorCarpetas(const std::filesystem::path& ruta) {
    Descriptor f(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const std::filesystem::path& n : ruta.relative_path()) {
        if (n.empty() || f.fd < 0) continue;
        Descriptor dentro(::openat(f.fd, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        std::swap(f.fd, dentro.fd);
    }
    return f;
}

// The names in the folder `carpeta`, sorted; {"(no se puede leer la carpeta)"} when it cannot
// be listed.
inline std::vector<std::string> NombresEn(int carpeta) {
    DIR* d = ::fdopendir(::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d) return {"(no se puede leer la carpeta)"};
    std::vector<std::string> n;
    while (const dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            n.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(n.begin(), n.end());
    return n;
}

// Makes `cuantas` folders one in the other, each named with 200 bytes of `letra`, in the
// folder `base`; the path of the last, empty when one could not be made.
inline std::filesystem::path Anidar(const std::filesystem::path& base, int cuantas, char letra) {
    Descriptor f = AbrirPorCarpetas(base);
    std::filesystem::path ruta = base;
    for (int i = 0; i < cuantas; ++i) {
        const std::string n(200, letra);
        if (::mkdirat(f.fd, n.c_str(), 0755) != 0) return {};
        Descriptor dentro(::openat(f.fd, n.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        std::swap(f.fd, dentro.fd);
        ruta /= n;
    }
    return ruta;
}

// Removes all the folder `carpeta` holds; false when something stays.
inline bool Vaciar(int carpeta) {
    bool todo = true;
    for (const std::string& n : NombresEn(carpeta)) {
        struct stat st {};
        if (::fstatat(carpeta, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (S_ISDIR(st.st_mode)) {
            const Descriptor dentro(
                ::openat(carpeta, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            todo = Vaciar(dentro.fd) && todo;
        }
        todo = ::unlinkat(carpeta, n.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) == 0 && todo;
    }
    return todo;
}

}  // namespace mv::prueba
