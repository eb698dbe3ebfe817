// Writes of the database files that fail: every writer refuses with a Portuguese message and leaves the
// folder exactly as it was (the old file whole, no temporary file left behind).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ajuda_base.h"
#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"
#include "database/banco_nomes.h"
#include "persistence/gravacao_atomica.h"

namespace fs = std::filesystem;

namespace {

// Every entry under the folder: a regular file with its bytes, anything else with no bytes.
std::map<fs::path, std::vector<std::byte>> retrato(const fs::path& pasta) {
    std::map<fs::path, std::vector<std::byte>> r;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        r[e.path()] = e.is_regular_file() ? le_bruto(e.path()) : std::vector<std::byte>{};
    return r;
}

using escritor = std::function<bool(const fs::path& pasta, std::string& erro)>;

} // namespace

TEST(GravacoesFalhas, PastaFicaComoEstava) {
    const std::vector<std::string> nomes = {"Abel", "Bento"};
    const escritor salva_clube_teste = [](const fs::path& pasta, std::string& erro) {
        arquivo_clube_ a = clube_exemplo("alvo", 1, 11);
        return salva_clube(pasta, a, {}, &erro);
    };
    const escritor grava_clube_teste = [](const fs::path& pasta, std::string& erro) {
        return grava_arquivo_clube(pasta / "teams/alvo.t15", clube_exemplo("alvo", 1, 11), &erro);
    };
    const escritor salva_selecao_teste = [](const fs::path& pasta, std::string& erro) {
        registro_selecao_ r = selecao_exemplo(42, 2, 16);
        return salva_selecao(pasta, r, &erro);
    };
    const escritor grava_nomes_teste = [&](const fs::path& pasta, std::string& erro) {
        return grava_nomes(pasta, nomes, &erro);
    };
    struct caso {
        const char* nome;
        const char* alvo; // the file the writer replaces, relative to the game folder
        escritor escreve;
        // Prepares the failure once the old file is in place; none when the write is refused by itself.
        std::function<void(const fs::path& alvo)> estraga;
    };
    // A folder in the place of the temporary file: the new bytes cannot be written.
    const auto bloqueia_temporario = [](const fs::path& alvo) {
        fs::create_directories(temporario_gravacao(alvo) / "dentro");
    };
    // A folder in the place of the file itself: the temporary file cannot be renamed over it.
    const auto pasta_no_lugar = [](const fs::path& alvo) {
        fs::remove(alvo);
        fs::create_directories(alvo / "dentro");
    };
    const std::function<void(const fs::path&)> nada;
    const std::vector<caso> casos = {
        {"clube: temporário bloqueado", "teams/alvo.t15", salva_clube_teste, bloqueia_temporario},
        {"clube: pasta no lugar do arquivo", "teams/alvo.t15", salva_clube_teste, pasta_no_lugar},
        {"clube: gravação direta, temporário bloqueado", "teams/alvo.t15", grava_clube_teste,
         bloqueia_temporario},
        {"clube: nome que sai da pasta", "teams/alvo.t15",
         [](const fs::path& pasta, std::string& erro) {
             arquivo_clube_ a = clube_exemplo("alvo", 1, 11);
             a.cabecalho.arquivo.define("../alvo");
             return salva_clube(pasta, a, {}, &erro);
         },
         nada},
        {"seleção: temporário bloqueado", "teams/selecoes/42.s11", salva_selecao_teste, bloqueia_temporario},
        {"seleção: pasta no lugar do arquivo", "teams/selecoes/42.s11", salva_selecao_teste, pasta_no_lugar},
        {"seleção: país fora da tabela", "teams/selecoes/42.s11",
         [](const fs::path& pasta, std::string& erro) {
             registro_selecao_ r = selecao_exemplo(-42, 2, 16);
             return salva_selecao(pasta, r, &erro);
         },
         nada},
        {"nomes: temporário bloqueado", "confign1.nam", grava_nomes_teste, bloqueia_temporario},
        {"nomes: pasta no lugar do arquivo", "confign1.nam", grava_nomes_teste, pasta_no_lugar},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pasta_temporaria pasta;
        const fs::path alvo = pasta / c.alvo;
        grava_bruto(alvo, bytes_aleatorios(321, 7));
        if (c.estraga) c.estraga(alvo);
        const auto antes = retrato(pasta.caminho());
        std::string erro;
        EXPECT_FALSE(c.escreve(pasta.caminho(), erro));
        EXPECT_FALSE(erro.empty());
        EXPECT_EQ(retrato(pasta.caminho()), antes);
    }
    // Without the obstacle the same writes succeed and leave only the file.
    for (const caso& c : casos) {
        if (!c.estraga) continue;
        SCOPED_TRACE(c.nome);
        pasta_temporaria pasta;
        const fs::path alvo = pasta / c.alvo;
        grava_bruto(alvo, bytes_aleatorios(321, 7));
        std::string erro;
        EXPECT_TRUE(c.escreve(pasta.caminho(), erro)) << erro;
        EXPECT_NE(le_bruto(alvo), bytes_aleatorios(321, 7));
        EXPECT_FALSE(fs::exists(temporario_gravacao(alvo)));
    }
}
