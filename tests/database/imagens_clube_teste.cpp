// Crest and shirt paths: found only when the picture exists, long names cut before ".png".
#include <gtest/gtest.h>

#include "ajuda_base.h"
#include "database/imagens_clube.h"
#include "world/mundo.h"

namespace {

void cria(const std::filesystem::path& caminho) {
    grava_bruto(caminho, std::vector<std::byte>(4));
}

} // namespace

// Only shirt sets 1 and 3 have a file here. The test shows that shirt 2 gives an empty path and
// never falls back to shirt 1. The crest is found only for the club name that has a file.
TEST(ImagensClube, EscudoECamisas) {
    pasta_temporaria pasta;
    // Four zero bytes are enough: these lookups are checked only for whether the picture exists,
    // never for what it holds.
    cria(pasta / "teams/escudos/leao.png");
    cria(pasta / "teams/camisas/leao.png");
    cria(pasta / "teams/camisas3/leao.png");
    const auto raiz = pasta.caminho();

    EXPECT_EQ(escudo_imagem(raiz, "leao", false), raiz / "teams/escudos/leao.png");
    EXPECT_TRUE(escudo_imagem(raiz, "tigre", false).empty());
    EXPECT_TRUE(escudo_imagem(raiz, "", false).empty());
    // With the national-team flag set, the crest is sought under teams/selecoes instead of
    // teams/escudos, and this folder has no such file.
    EXPECT_TRUE(escudo_imagem(raiz, "leao", true).empty());

    EXPECT_EQ(camisa_imagem(raiz, "leao", 1, false), raiz / "teams/camisas/leao.png");
    EXPECT_EQ(camisa_imagem(raiz, "leao", 0, false), raiz / "teams/camisas/leao.png"); // below 2 counts as 1
    EXPECT_EQ(camisa_imagem(raiz, "leao", -7, false), raiz / "teams/camisas/leao.png");
    EXPECT_EQ(camisa_imagem(raiz, "leao", 9, false), raiz / "teams/camisas/leao.png"); // beyond 3 as well
    // No teams/camisas2 folder exists here, so any count that maps to shirt 2 finds nothing.
    EXPECT_TRUE(camisa_imagem(raiz, "leao", 2, false).empty());
    EXPECT_EQ(camisa_imagem(raiz, "leao", 3, false), raiz / "teams/camisas3/leao.png");
    EXPECT_TRUE(tem_camisa_imagem(raiz, "leao", 3, false));
    EXPECT_FALSE(tem_camisa_imagem(raiz, "leao", 2, false));
}

// For a national team, the crest is teams/selecoes/<name>.png and shirt n is c<n>_<name>.png in
// the same folder.
TEST(ImagensClube, Selecoes) {
    pasta_temporaria pasta;
    const auto raiz = pasta.caminho();
    cria(pasta / "teams/selecoes/brasil.png");
    cria(pasta / "teams/selecoes/c2_brasil.png");
    cria(pasta / "teams/selecoes/chile.gif");
    EXPECT_EQ(escudo_imagem(raiz, "brasil", true), raiz / "teams/selecoes/brasil.png");
    EXPECT_EQ(camisa_imagem(raiz, "brasil", 2, true), raiz / "teams/selecoes/c2_brasil.png");
    // No c1_brasil.png exists, and brasil.png is not taken as shirt 1, so shirt 1 gives an empty
    // path.
    EXPECT_TRUE(camisa_imagem(raiz, "brasil", 1, true).empty());
    // escudo_imagem takes only a .png file, so chile.gif is not found, while emblema_selecao also
    // finds the .gif.
    EXPECT_TRUE(escudo_imagem(raiz, "chile", true).empty());
    EXPECT_EQ(emblema_selecao(raiz, "chile"), raiz / "teams/selecoes/chile.gif");
    EXPECT_EQ(emblema_selecao(raiz, "brasil"), raiz / "teams/selecoes/brasil.png");
}

TEST(ImagensClube, NomeLongoECortadoAntesDoPng) {
    pasta_temporaria pasta;
    const auto raiz = pasta.caminho();
    // Thirty-five characters is more than both limits (30 for teams/escudos and 29 for
    // teams/selecoes), so both cuts are tested with one name.
    const std::string nome35 = "abcdefghijklmnopqrstuvwxyz123456789";
    ASSERT_EQ(nome35.size(), 35u);
    cria(pasta / ("teams/escudos/" + nome35 + ".png"));
    // "teams\escudos\" is 14 characters: the name keeps 30 and the full-name file is not found.
    EXPECT_TRUE(escudo_imagem(raiz, nome35, false).empty());
    cria(pasta / ("teams/escudos/" + nome35.substr(0, 30) + ".png"));
    // 14 + 30 and 15 + 29 both come to 44, so in either folder the relative path before ".png"
    // stops at 44 characters.
    EXPECT_EQ(escudo_imagem(raiz, nome35, false), raiz / ("teams/escudos/" + nome35.substr(0, 30) + ".png"));
    // "teams\selecoes\" is 15 characters: 29 remain.
    cria(pasta / ("teams/selecoes/" + nome35.substr(0, 29) + ".png"));
    EXPECT_EQ(escudo_imagem(raiz, nome35, true), raiz / ("teams/selecoes/" + nome35.substr(0, 29) + ".png"));
}

TEST(ImagensClube, NomesComSeparadorNaoSaemDaPasta) {
    pasta_temporaria pasta;
    cria(pasta / "teams/fora.png");
    // "../fora" under teams/escudos would reach the teams/fora.png created above. An empty result
    // shows the name is refused, not just left unmatched.
    for (const char* nome : {"../fora", "..", "a/b", "a\\b"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(escudo_imagem(pasta.caminho(), nome, false).empty());
        EXPECT_TRUE(camisa_imagem(pasta.caminho(), nome, 1, false).empty());
        EXPECT_TRUE(emblema_selecao(pasta.caminho(), nome).empty());
    }
}

TEST(ImagensClube, PorIndiceDoMundo) {
    pasta_temporaria pasta;
    const auto raiz = pasta.caminho();
    cria(pasta / "teams/escudos/clube.png");
    cria(pasta / "teams/selecoes/clube.png");
    cria(pasta / "teams/camisas2/clube.png");
    cria(pasta / "teams/selecoes/c3_clube.png");

    // With num_clubes 1 and num_estrangeiros 1, index 0 is a club, index 1 is a foreign club and
    // index 2 is a national team. Every entry uses the same image name "clube".
    Mundo m;
    m.times.resize(3);
    for (auto& t : m.times)
        t.imagem.define("clube");
    m.estado.num_clubes = 1;
    m.estado.num_estrangeiros = 1; // index 2 is a national team

    EXPECT_FALSE(eh_selecao(m, 1));
    EXPECT_TRUE(eh_selecao(m, 2));
    EXPECT_EQ(escudo_clube(m, 0, raiz), raiz / "teams/escudos/clube.png");
    // A foreign club still uses teams/escudos: only the national-team index switches to
    // teams/selecoes.
    EXPECT_EQ(escudo_clube(m, 1, raiz), raiz / "teams/escudos/clube.png");
    EXPECT_EQ(escudo_clube(m, 2, raiz), raiz / "teams/selecoes/clube.png");
    // camisa_clube chooses the folder by the index. Shirt 2 of club 1 is in teams/camisas2, and
    // shirt 3 of national team 2 is c3_clube.png in teams/selecoes.
    EXPECT_EQ(camisa_clube(m, 1, 2, raiz), raiz / "teams/camisas2/clube.png");
    EXPECT_EQ(camisa_clube(m, 2, 3, raiz), raiz / "teams/selecoes/c3_clube.png");
    EXPECT_TRUE(tem_camisa_clube(m, 2, 3, raiz));
    // Indexes below 0 or at or past m.times.size() give an empty path instead of reading out of
    // range.
    EXPECT_TRUE(escudo_clube(m, -1, raiz).empty());
    EXPECT_TRUE(escudo_clube(m, 3, raiz).empty());
    EXPECT_TRUE(camisa_clube(m, 99, 1, raiz).empty());
}
