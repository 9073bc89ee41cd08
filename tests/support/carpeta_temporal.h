#pragma once
// A test fixture with a folder of its own under the system's temporary folder: created
// before each test, removed with all it holds after it. The name carries the suite, the
// process id and a running number, so that tests run side by side never share a folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mv::prueba {

class CarpetaTemporal : public ::testing::Test {
  protected:
    void SetUp() override {
        static int n = 0;
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("mv_" + std::string(prueba ? prueba->test_suite_name() : "prueba") + "_" +
                std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes `bytes` as they are into the file `nombre` of the folder.
    std::filesystem::path Escribir(const std::string& nombre, const std::string& bytes) const {
        const std::filesystem::path p = dir_ / nombre;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    std::filesystem::path dir_;
};

}  // namespace mv::prueba
