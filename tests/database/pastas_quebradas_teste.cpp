// Broken database folders, one row per damage: an entry named like a club or national-team file that is
// no file (a folder, a link that leads nowhere or round in a loop, a device), the national-team folder
// missing or empty, the "teams" folder missing or unreadable, a name pool that is a folder, a broken link
// or carries a negative count. Each one is told in a notice of its own, naming the damage and the remedy.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "../setup/ajuda_novo_jogo.h"
#include "database/arquivo_binario.h"
#include "database/arquivo_selecao.h"
#include "database/banco_nomes.h"
#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "setup/aviso_base.h"

namespace fs = std::filesystem;

namespace {

// A sound database: 42 clubs of Brazil, its national team, the name pool.
void base_sa(const fs::path& pasta) {
    grava_brasil(pasta, 42);
    registro_selecao_ brasil = selecao_exemplo(pais_brasil, 2, 16);
    std::string erro;
    if (!salva_selecao(pasta, brasil, &erro)) throw std::runtime_error(erro);
    grava_nomes_teste(pasta);
}

enum class aviso_ { arquivos_deixados, selecoes, sem_paises, nomes };

// The text of one notice for the folder, as the game shows it.
std::string aviso_da_pasta(aviso_ qual, const fs::path& pasta) {
    const lista_clubes_ lista = varre_clubes(pasta);
    switch (qual) {
    case aviso_::arquivos_deixados:
        return aviso_arquivos_deixados(lista);
    case aviso_::selecoes:
        return aviso_selecoes(lista);
    case aviso_::sem_paises:
        return aviso_sem_paises(lista);
    case aviso_::nomes: {
        std::vector<std::string> nomes;
        std::string erro;
        carrega_nomes(pasta, nomes, erro);
        return erro;
    }
    }
    return {};
}

} // namespace

TEST(PastasQuebradas, CadaDanoComSeuAviso) {
    struct caso_ {
        const char* nome;
        std::function<void(const fs::path& pasta)> estraga;
        aviso_ onde;
        std::string texto;
    };
    const caso_ casos[] = {
        {"time que é uma pasta", [](const fs::path& p) { fs::create_directories(p / "teams/pasta.t15"); },
         aviso_::arquivos_deixados, "  teams/pasta.t15 (é uma pasta, não um arquivo)\n"},
        {"time que é um atalho para nada",
         [](const fs::path& p) { fs::create_symlink(p / "teams/sumiu.t15", p / "teams/atalho.t15"); },
         aviso_::arquivos_deixados, "  teams/atalho.t15 (é um atalho para um arquivo que não existe)\n"},
        {"time que é um atalho em laço",
         [](const fs::path& p) { fs::create_symlink(p / "teams/laco.t15", p / "teams/laco.t15"); },
         aviso_::arquivos_deixados, "  teams/laco.t15 (é um atalho que volta para si mesmo)\n"},
        {"time que é um canal",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo((p / "teams/canal.t15").c_str(), 0644), 0); },
         aviso_::arquivos_deixados, "  teams/canal.t15 (não é um arquivo comum (é um dispositivo ou um canal))\n"},
        {"time que é um atalho para um dispositivo",
         [](const fs::path& p) { fs::create_symlink("/dev/null", p / "teams/nulo.t15"); },
         aviso_::arquivos_deixados, "  teams/nulo.t15 (é um atalho para algo que não é um arquivo comum)\n"},
        {"seleção que é uma pasta",
         [](const fs::path& p) { fs::create_directories(p / "teams/selecoes/10.s11"); },
         aviso_::arquivos_deixados, "  teams/selecoes/10.s11 (é uma pasta, não um arquivo)\n"},
        {"pasta das seleções ausente", [](const fs::path& p) { fs::remove_all(p / "teams/selecoes"); },
         aviso_::selecoes, "A pasta \"teams/selecoes\" da base de times não foi encontrada; sem os arquivos das "
                           "seleções o jogo não tem seleções nacionais nem as copas de seleções."},
        {"nenhum arquivo de seleção",
         [](const fs::path& p) { fs::remove(p / "teams/selecoes/29.s11"); }, aviso_::selecoes,
         "A pasta \"teams/selecoes\" da base de times não tem nenhum arquivo de seleção (.s11)"},
        {"pasta das seleções é um arquivo",
         [](const fs::path& p) {
             fs::remove_all(p / "teams/selecoes");
             grava_bruto(p / "teams/selecoes", bytes_aleatorios(10, 1));
         },
         aviso_::selecoes, "A pasta \"teams/selecoes\" da base de times não pôde ser lida"},
        {"pasta teams ausente", [](const fs::path& p) { fs::remove_all(p / "teams"); }, aviso_::sem_paises,
         "A pasta \"teams\" da base de times não foi encontrada na pasta do jogo; sem ela não há times para "
         "um novo jogo."},
        {"pasta teams é um arquivo",
         [](const fs::path& p) {
             fs::remove_all(p / "teams");
             grava_bruto(p / "teams", bytes_aleatorios(10, 1));
         },
         aviso_::sem_paises, "A pasta \"teams\" da base de times não pôde ser lida (não é uma pasta)"},
        {"pasta teams é um atalho em laço",
         [](const fs::path& p) {
             fs::remove_all(p / "teams");
             fs::create_symlink(p / "teams", p / "teams");
         },
         aviso_::sem_paises, "A pasta \"teams\" da base de times não pôde ser lida (é um atalho que volta para "
                             "si mesmo)"},
        {"pasta teams é um atalho para nada",
         [](const fs::path& p) {
             fs::remove_all(p / "teams");
             fs::create_directory_symlink(p / "sumiu", p / "teams");
         },
         aviso_::sem_paises, "A pasta \"teams\" da base de times não pôde ser lida (é um atalho para uma pasta "
                             "que não existe)"},
        {"banco de nomes que é uma pasta",
         [](const fs::path& p) {
             fs::remove(p / arquivo_nomes);
             fs::create_directories(p / arquivo_nomes);
         },
         aviso_::nomes, " é uma pasta, não um arquivo."},
        {"banco de nomes que é um atalho para nada",
         [](const fs::path& p) {
             fs::remove(p / arquivo_nomes);
             fs::create_symlink(p / "sumiu.nam", p / arquivo_nomes);
         },
         aviso_::nomes, " é um atalho para um arquivo que não existe."},
        {"banco de nomes com contagem negativa",
         [](const fs::path& p) {
             std::vector<std::byte> b = bytes_banco_nomes(std::vector<std::string>{"Abel", "Bento"});
             const std::int32_t n = -7;
             std::memcpy(b.data(), &n, sizeof n);
             grava_bruto(p / arquivo_nomes, b);
         },
         aviso_::nomes, "O arquivo de nomes \"confign1.nam\" está corrompido: anuncia -7 nomes."},
        {"banco de nomes sem nomes",
         [](const fs::path& p) { grava_bruto(p / arquivo_nomes, bytes_banco_nomes(std::vector<std::string>{})); },
         aviso_::nomes, "O arquivo de nomes \"confign1.nam\" não contém nenhum nome."},
    };
    // The sound database gives no notice at all.
    {
        pasta_temporaria pasta;
        base_sa(pasta.caminho());
        for (const aviso_ a : {aviso_::arquivos_deixados, aviso_::selecoes, aviso_::sem_paises, aviso_::nomes})
            EXPECT_EQ(aviso_da_pasta(a, pasta.caminho()), "") << static_cast<int>(a);
    }
    for (const caso_& c : casos) {
        SCOPED_TRACE(c.nome);
        pasta_temporaria pasta;
        base_sa(pasta.caminho());
        c.estraga(pasta.caminho());
        const std::string texto = aviso_da_pasta(c.onde, pasta.caminho());
        EXPECT_NE(texto.find(c.texto), std::string::npos) << texto;
        EXPECT_NE(texto.find(remedio_base), std::string::npos) << texto;
        // The damage is told once, in its own notice: the others stay as for a sound folder (a "teams"
        // that cannot be read has no national-team folder to tell about).
        for (const aviso_ outro : {aviso_::arquivos_deixados, aviso_::selecoes, aviso_::sem_paises}) {
            if (outro == c.onde) continue;
            EXPECT_EQ(aviso_da_pasta(outro, pasta.caminho()), "") << static_cast<int>(outro);
        }
    }
}
