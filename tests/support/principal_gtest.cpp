// The main of every GoogleTest program (tests/CMakeLists.txt links it in place of
// GoogleTest's own): a skipped or disabled test fails the program, however it is run. A test
// that skips passes having tested nothing; a missing prerequisite fails naming it instead.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Says, as each test ends, that its skip fails the program: the reason sits beside the test.
class SaltoEsFallo : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& prueba) override {
        if (prueba.result()->Skipped())
            std::fprintf(stderr, "FALLO: %s.%s skipped (a skipped test tested nothing)\n",
                         prueba.test_suite_name(), prueba.name());
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest& todas = *::testing::UnitTest::GetInstance();
    todas.listeners().Append(new SaltoEsFallo);
    int r = RUN_ALL_TESTS();
    if (todas.skipped_test_count() > 0) {
        std::fprintf(stderr, "FALLO: %d skipped test(s): a skip fails the program\n",
                     todas.skipped_test_count());
        r = 1;
    }
    if (todas.disabled_test_count() > 0) {
        std::fprintf(stderr,
                     "FALLO: %d disabled test(s) (DISABLED_): a disabled test fails the program\n",
                     todas.disabled_test_count());
        r = 1;
    }
    return r;
}
