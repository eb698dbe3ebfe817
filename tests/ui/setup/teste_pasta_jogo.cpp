#include "setup/pasta_jogo.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string le(const fs::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class pasta_jogo_teste : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        raiz = fs::path(dir.path().toStdString());
        base = raiz / "base";
        usuario = raiz / "usuario" / "quintavo";
        fs::create_directories(base / "teams" / "escudos");
        fs::create_directories(base / "sons");
        std::ofstream(base / "teams" / "a.t15") << "clube";
        std::ofstream(base / "teams" / "escudos" / "a.png") << "escudo";
        std::ofstream(base / "sons" / "gol1.wav") << "som";
    }
    QTemporaryDir dir;
    fs::path raiz, base, usuario;
};

} // namespace

TEST_F(pasta_jogo_teste, primeira_vez_copia_a_base_inteira) {
    const auto r = prepara_pasta_jogo(usuario, base);
    EXPECT_EQ(r.estado, estado_pasta::copiada);
    EXPECT_EQ(le(usuario / "teams" / "a.t15"), "clube");
    EXPECT_EQ(le(usuario / "teams" / "escudos" / "a.png"), "escudo");
    EXPECT_EQ(le(usuario / "sons" / "gol1.wav"), "som");
    EXPECT_TRUE(tem_base_times(usuario));
}

TEST_F(pasta_jogo_teste, pasta_com_times_fica_como_esta) {
    fs::create_directories(usuario / "teams");
    std::ofstream(usuario / "teams" / "meu.t15") << "meu";
    EXPECT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::pronta);
    EXPECT_FALSE(fs::exists(usuario / "teams" / "a.t15"));
    EXPECT_FALSE(fs::exists(usuario / "sons"));
}

TEST_F(pasta_jogo_teste, jogos_salvos_do_usuario_nao_sao_sobrescritos) {
    fs::create_directories(usuario / "sav");
    fs::create_directories(usuario / "sons");
    std::ofstream(usuario / "sav" / "j.s15") << "salvo";
    std::ofstream(usuario / "sons" / "gol1.wav") << "meu som";
    EXPECT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::copiada);
    EXPECT_EQ(le(usuario / "sav" / "j.s15"), "salvo");
    EXPECT_EQ(le(usuario / "sons" / "gol1.wav"), "meu som");
    EXPECT_EQ(le(usuario / "teams" / "a.t15"), "clube");
}

TEST_F(pasta_jogo_teste, sem_base_nada_e_criado) {
    fs::remove_all(base);
    EXPECT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::sem_base);
    EXPECT_FALSE(fs::exists(usuario));
}

TEST_F(pasta_jogo_teste, erro_de_copia_e_relatado) {
    // The game folder's place is taken by a file: nothing can be created there.
    fs::create_directories(usuario.parent_path());
    std::ofstream(usuario) << "arquivo";
    const auto r = prepara_pasta_jogo(usuario, base);
    EXPECT_EQ(r.estado, estado_pasta::erro_copia);
    EXPECT_FALSE(r.erro.empty());
}
