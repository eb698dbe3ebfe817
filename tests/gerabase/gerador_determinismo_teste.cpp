// The generator writes the same bytes for the same seed: two runs into temporary folders are equal file
// for file, and a run limited to a few countries writes exactly the files of the full database the build
// made with the same (default) seed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "base_gerada.h"

using namespace teste_gerabase;

namespace fs = std::filesystem;

namespace {

class pasta_saida {
  public:
    pasta_saida() {
        static std::atomic<int> n{0};
        caminho_ = fs::temp_directory_path() /
                   ("quintavo-gerabase-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(caminho_);
    }
    ~pasta_saida() {
        std::error_code ec;
        fs::remove_all(caminho_, ec);
    }
    pasta_saida(const pasta_saida&) = delete;
    pasta_saida& operator=(const pasta_saida&) = delete;
    const fs::path& caminho() const { return caminho_; }

  private:
    fs::path caminho_;
};

std::string conteudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Scotland's league (88 clubs with their pictures) and Northern Ireland's national team, besides the shared
// files every run writes.
int gera(const fs::path& saida) {
    const std::string comando = "ASAN_OPTIONS=detect_leaks=0 \"" + gerador().string() + "\" --saida \"" +
                                saida.string() + "\" --semente 2015 --paises 62,101 > /dev/null";
    return std::system(comando.c_str());
}

} // namespace

TEST(gerador_base, mesma_semente_mesmos_bytes) {
    EXIGE_BASE();
    pasta_saida a, b;
    ASSERT_EQ(gera(a.caminho()), 0);
    ASSERT_EQ(gera(b.caminho()), 0);

    int arquivos = 0;
    for (const auto& item : fs::recursive_directory_iterator(a.caminho())) {
        if (!item.is_regular_file()) continue;
        const fs::path relativo = fs::relative(item.path(), a.caminho());
        const std::string bytes = conteudo(item.path());
        EXPECT_TRUE(bytes == conteudo(b.caminho() / relativo))
            << relativo << " difere entre as duas execuções";
        EXPECT_TRUE(bytes == conteudo(pasta_base() / relativo)) << relativo << " difere da base completa";
        ++arquivos;
    }
    // 88 club files with a crest and three shirts each, a national team with four pictures, 202 flags.
    EXPECT_GT(arquivos, 88 * 5 + 5 + 202);
    EXPECT_TRUE(fs::exists(a.caminho() / "teams" / "selecoes" / "101.s11"));
}

TEST(gerador_base, recusa_pasta_que_nao_e_base) {
    EXIGE_BASE();
    pasta_saida a;
    fs::create_directories(a.caminho());
    std::ofstream(a.caminho() / "documento.txt") << "não apagar";
    const std::string comando = "ASAN_OPTIONS=detect_leaks=0 \"" + gerador().string() + "\" --saida \"" +
                                a.caminho().string() + "\" > /dev/null 2>&1";
    EXPECT_NE(std::system(comando.c_str()), 0);
    EXPECT_TRUE(fs::exists(a.caminho() / "documento.txt"));
    EXPECT_FALSE(fs::exists(a.caminho() / "teams"));
}
