#include "platform/texto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mv {

TEST(Texto, Cp1252AndUtf8RoundTrip) {
    const std::string cp =
        "Espa\xF1"
        "a \x80 \xBF";
    const std::string u = Cp1252AUtf8(cp);
    EXPECT_EQ(u, "España € ¿");
    EXPECT_EQ(Utf8ACp1252(u), cp);
    EXPECT_TRUE(EsUtf8(u));
    EXPECT_FALSE(EsUtf8(cp));
}

TEST(Texto, SplitsEveryLineEnd) {
    EXPECT_EQ(PartirLineas("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(PartirLineas("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Texto, ReadingAFolderOrAMissingFileFailsCleanly) {
    std::string t, e;
    EXPECT_FALSE(LeerTexto(std::filesystem::temp_directory_path(), t, e));
    EXPECT_FALSE(e.empty());
    EXPECT_FALSE(LeerTexto("/no/such/file.txt", t, e));
}

TEST(Texto, SafeSaveReplacesOnlyWhenComplete) {
    const auto dir = std::filesystem::temp_directory_path() / "mv_texto_test";
    std::filesystem::create_directories(dir);
    const auto f = dir / "a.txt";
    std::string e;
    ASSERT_TRUE(EscribirFicheroSeguro(f, "uno", e));
    ASSERT_TRUE(EscribirFicheroSeguro(f, "dos", e));
    std::string t;
    ASSERT_TRUE(LeerTexto(f, t, e));
    EXPECT_EQ(t, "dos");
    // A folder that does not exist: failure reported, nothing left behind.
    EXPECT_FALSE(EscribirFicheroSeguro(dir / "no" / "b.txt", "x", e));
    std::filesystem::remove_all(dir);
}

}  // namespace mv
