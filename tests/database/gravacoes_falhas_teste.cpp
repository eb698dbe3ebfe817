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
    // The folder the file goes in is a file: no temporary file can be made there.
    const auto pasta_e_arquivo = [](const fs::path& alvo) {
        fs::remove_all(alvo.parent_path());
        grava_bruto(alvo.parent_path(), bytes_aleatorios(10, 3));
    };
    // A folder in the place of the file itself: the temporary file cannot be renamed over it.
    const auto pasta_no_lugar = [](const fs::path& alvo) {
        fs::remove(alvo);
        fs::create_directories(alvo / "dentro");
    };
    const std::function<void(const fs::path&)> nada;
    const std::vector<caso> casos = {
        {"clube: pasta teams é um arquivo", "teams/alvo.t15", salva_clube_teste, pasta_e_arquivo},
        {"clube: pasta no lugar do arquivo", "teams/alvo.t15", salva_clube_teste, pasta_no_lugar},
        {"clube: gravação direta, pasta teams é um arquivo", "teams/alvo.t15", grava_clube_teste,
         pasta_e_arquivo},
        {"clube: nome que sai da pasta", "teams/alvo.t15",
         [](const fs::path& pasta, std::string& erro) {
             arquivo_clube_ a = clube_exemplo("alvo", 1, 11);
             a.cabecalho.arquivo.define("../alvo");
             return salva_clube(pasta, a, {}, &erro);
         },
         nada},
        {"seleção: pasta selecoes é um arquivo", "teams/selecoes/42.s11", salva_selecao_teste,
         pasta_e_arquivo},
        {"seleção: pasta no lugar do arquivo", "teams/selecoes/42.s11", salva_selecao_teste, pasta_no_lugar},
        {"seleção: país fora da tabela", "teams/selecoes/42.s11",
         [](const fs::path& pasta, std::string& erro) {
             registro_selecao_ r = selecao_exemplo(-42, 2, 16);
             return salva_selecao(pasta, r, &erro);
         },
         nada},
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
        for (const auto& e : fs::directory_iterator(alvo.parent_path()))
            EXPECT_FALSE(eh_temporario_gravacao(e.path().filename().string()))
                << "arquivo temporário deixado para trás: " << e.path();
    }
}

// Symbolic links planted in the folder by someone else: at the fixed temporary name that earlier versions
// used, and at the file's own name. Every writer still writes its own file in its folder; what the links
// point to, outside the folder, is never touched.
TEST(GravacoesFalhas, AtalhosPlantadosNaoDesviamAGravacao) {
    const std::vector<std::string> nomes = {"Abel", "Bento"};
    struct caso {
        const char* nome;
        const char* alvo;
        escritor escreve;
    };
    const caso casos[] = {
        {"clube", "teams/alvo.t15",
         [](const fs::path& pasta, std::string& erro) {
             arquivo_clube_ a = clube_exemplo("alvo", 1, 11);
             return salva_clube(pasta, a, {}, &erro);
         }},
        {"seleção", "teams/selecoes/42.s11",
         [](const fs::path& pasta, std::string& erro) {
             registro_selecao_ r = selecao_exemplo(42, 2, 16);
             return salva_selecao(pasta, r, &erro);
         }},
        {"nomes", "confign1.nam",
         [&](const fs::path& pasta, std::string& erro) { return grava_nomes(pasta, nomes, &erro); }},
        {"bytes quaisquer", "sav/carreira.s15",
         [](const fs::path& pasta, std::string& erro) {
             erro = "falhou";
             const std::vector<std::byte> b = bytes_aleatorios(5000, 9);
             return grava_atomico(pasta / "sav/carreira.s15", std::span<const std::byte>(b), falha_gravacao_fn{});
         }},
    };
    const std::vector<std::byte> alheio = bytes_aleatorios(77, 4);
    for (const caso& c : casos)
        for (const bool no_proprio_nome : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (no_proprio_nome ? ": atalho no nome do arquivo"
                                                                : ": atalho no nome temporário antigo"));
            pasta_temporaria raiz;
            const fs::path pasta = raiz / "jogo";
            const fs::path alvo = pasta / c.alvo;
            fs::create_directories(alvo.parent_path());
            const fs::path fora = raiz / "fora.bin";
            grava_bruto(fora, alheio);
            const fs::path atalho =
                no_proprio_nome ? alvo : alvo.parent_path() / ("." + alvo.filename().string() + ".tmp");
            fs::create_symlink(fora, atalho);
            std::string erro;
            ASSERT_TRUE(c.escreve(pasta, erro)) << erro;
            EXPECT_EQ(le_bruto(fora), alheio) << "a gravação escreveu fora da pasta";
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(alvo))) << "o arquivo virou um atalho";
            EXPECT_NE(le_bruto(alvo), alheio);
        }
}
