/*
 * Tests the sound module against a fake player that records each "open" and "play" request as text
 * instead of playing audio. Each test gets a temporary folder named after it, with a sons
 * subfolder holding stub files. The test opens the sounds from that folder, asks for sounds to be
 * played, and compares the recorded commands. The cases cover the opening order from sons_jogo,
 * missing files or folder, a file the player refuses, unknown aliases, the sound option turned
 * off, and a module with no player.
 */
#include "sound/som.h"

#include "world/estado_jogo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records every command instead of playing; `recusa` makes opening a file fail.
struct tocador_falso : tocador_som {
    // Points at the fixture's vector, so the commands can still be read after som takes ownership
    // of the fake.
    std::vector<std::string>* comandos;
    std::string recusa;

    explicit tocador_falso(std::vector<std::string>* c, std::string r = {})
        : comandos(c), recusa(std::move(r)) {}
    bool abre(const fs::path& arquivo, const std::string& alias) override {
        comandos->push_back("open " + arquivo.filename().string() + " " + alias);
        // The open command is recorded before the result is returned, so even a refused file shows
        // in the list.
        return arquivo.filename() != recusa;
    }
    void toca(const std::string& alias) override { comandos->push_back("play " + alias); }
};

class pasta_sons : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets a folder named after itself, and remove_all clears anything left there by
        // an earlier run.
        pasta =
            fs::temp_directory_path() /
            ("quintavo-som-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(pasta);
        fs::create_directories(pasta / "sons");
    }
    void TearDown() override { fs::remove_all(pasta); }
    // The fake never reads the file, so four bytes are enough for it to exist.
    void cria(const char* nome) { std::ofstream(pasta / "sons" / nome) << "RIFF"; }
    void cria_todos() {
        // Each arquivo of sons_jogo is joined to pasta directly, while cria adds the sons folder
        // itself.
        for (const auto& s : sons_jogo)
            std::ofstream(pasta / fs::path(s.arquivo)) << "RIFF";
    }

    fs::path pasta;
    std::vector<std::string> comandos;
};

} // namespace

TEST_F(pasta_sons, abre_os_sete_sons_na_ordem_da_tabela) {
    cria_todos();
    som s(std::make_unique<tocador_falso>(&comandos));
    s.abre_sons(pasta);
    const std::vector<std::string> esperados{"open gol1.wav gol",          "open goladv.wav goladv",
                                             "open fimjogo.wav fimjogo",   "open penalty.wav penalty",
                                             "open contusao.wav contusao", "open intervalo.wav intervalo",
                                             "open expulsao.wav expulsao"};
    EXPECT_EQ(comandos, esperados);
}

TEST_F(pasta_sons, arquivo_ausente_nunca_e_aberto_e_fica_mudo) {
    cria_todos();
    // With one file gone, six opens remain, and a later request for that alias sends no play.
    fs::remove(pasta / "sons" / "penalty.wav");
    som s(std::make_unique<tocador_falso>(&comandos));
    s.abre_sons(pasta);
    EXPECT_EQ(comandos.size(), 6u);
    for (const auto& c : comandos)
        EXPECT_EQ(c.find("penalty"), std::string::npos);
    comandos.clear();
    s.toca_som("penalty", true);
    s.toca_som("gol", true);
    EXPECT_EQ(comandos, std::vector<std::string>{"play gol"});
}

TEST_F(pasta_sons, sem_a_pasta_sons_tudo_e_ignorado) {
    fs::remove_all(pasta / "sons");
    som s(std::make_unique<tocador_falso>(&comandos));
    s.abre_sons(pasta);
    for (const auto& a : sons_jogo)
        s.toca_som(a.alias, true);
    EXPECT_TRUE(comandos.empty());
}

TEST_F(pasta_sons, opcao_desligada_nao_envia_comando) {
    cria("gol1.wav");
    som s(std::make_unique<tocador_falso>(&comandos));
    s.abre_sons(pasta);
    comandos.clear();
    // With opsom at 0 nothing is played, and the overload that takes a bool stays silent when
    // given false.
    estado_jogo_ estado{};
    estado.opsom = 0;
    s.toca_som("gol", estado);
    s.toca_som("gol", false);
    EXPECT_TRUE(comandos.empty());
    estado.opsom = 1;
    s.toca_som("gol", estado);
    EXPECT_EQ(comandos, std::vector<std::string>{"play gol"});
}

TEST_F(pasta_sons, dois_gols_seguidos_tocam_duas_vezes) {
    // The player restarts an alias that is still playing; the module must not swallow the second request.
    cria("gol1.wav");
    som s(std::make_unique<tocador_falso>(&comandos));
    s.abre_sons(pasta);
    comandos.clear();
    s.toca_som("gol", true);
    s.toca_som("gol", true);
    EXPECT_EQ(comandos, (std::vector<std::string>{"play gol", "play gol"}));
}

TEST_F(pasta_sons, falha_ao_abrir_e_alias_desconhecido_ficam_em_silencio) {
    cria_todos();
    // The fake refuses only fimjogo.wav, so aberto reports that alias closed while the others stay
    // open.
    som s(std::make_unique<tocador_falso>(&comandos, "fimjogo.wav"));
    s.abre_sons(pasta);
    EXPECT_FALSE(s.aberto("fimjogo"));
    EXPECT_TRUE(s.aberto("intervalo"));
    comandos.clear();
    s.toca_som("fimjogo", true);
    s.toca_som("nada", true);
    s.toca_som("", true);
    EXPECT_TRUE(comandos.empty());

    // A som built with no player still runs abre_sons and toca_som, sends no command, and reports
    // every alias closed.
    som mudo; // no player at all
    mudo.abre_sons(pasta);
    mudo.toca_som("gol", true);
    EXPECT_FALSE(mudo.aberto("gol"));
}
