#pragma once
// The default database the build writes into <build>/base, read once for all the tests that check it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"

namespace teste_gerabase {

inline std::filesystem::path pasta_build() {
    return std::filesystem::path(QUINTAVO_BUILD_DIR);
}
inline std::filesystem::path pasta_base() {
    return pasta_build() / "base";
}
inline std::filesystem::path gerador() {
    return pasta_build() / "quintavo-gerabase";
}

struct clube_lido {
    std::string arquivo; // file name without ".t15"
    arquivo_clube_ dados;
};

struct base_lida {
    std::vector<clube_lido> clubes;
    std::vector<registro_selecao_> selecoes;
    std::vector<std::string> arquivos_selecao; // file names without ".s11"
};

// The database read from <build>/base (empty when it is missing).
const base_lida& base();

} // namespace teste_gerabase

// Skips the test when the build has no generator (built without the game's screens); fails when the
// generator exists but the database was not written.
#define EXIGE_BASE()                                                                                         \
    do {                                                                                                     \
        if (!std::filesystem::exists(teste_gerabase::gerador()))                                             \
            GTEST_SKIP() << "compilado sem o gerador da base";                                               \
        ASSERT_TRUE(std::filesystem::exists(teste_gerabase::pasta_base() / "confign1.nam"))                  \
            << "base não gerada em " << teste_gerabase::pasta_base() << ": compile o alvo quintavo-base";    \
    } while (0)
