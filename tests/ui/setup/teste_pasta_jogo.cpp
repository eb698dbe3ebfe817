#include "setup/pasta_jogo.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// "Restaurar base padrão": the default database replaces the folder's, whatever the player keeps stays
// (saved games even where the default database ships a sav/ of its own, the options file, files of his
// own), and the replaced folder is kept aside.
TEST_F(pasta_jogo_teste, restaurar_traz_a_base_e_guarda_o_que_e_do_jogador) {
    fs::create_directories(base / "sav");
    std::ofstream(base / "sav" / "exemplo.s15") << "exemplo";
    ASSERT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::copiada);
    std::ofstream(usuario / "teams" / "a.t15") << "cortad";
    std::ofstream(usuario / "teams" / "meu.t15") << "meu";
    fs::remove(usuario / "sons" / "gol1.wav");
    std::ofstream(usuario / "sav" / "j.s15") << "salvo";
    std::ofstream(usuario / "sav" / "exemplo.s15") << "sobrescrito pelo jogador";
    std::ofstream(usuario / "quintavo.ini") << "[opcoes]";
    std::ofstream(usuario / "notas.txt") << "notas";

    const restauracao_base r = restaura_base_padrao(usuario, base);
    ASSERT_TRUE(r.feita) << r.erro;
    EXPECT_EQ(le(usuario / "teams" / "a.t15"), "clube");
    EXPECT_FALSE(fs::exists(usuario / "teams" / "meu.t15"));
    EXPECT_EQ(le(usuario / "sons" / "gol1.wav"), "som");
    EXPECT_EQ(le(usuario / "sav" / "j.s15"), "salvo");
    EXPECT_EQ(le(usuario / "sav" / "exemplo.s15"), "sobrescrito pelo jogador");
    EXPECT_EQ(le(usuario / "quintavo.ini"), "[opcoes]");
    EXPECT_EQ(le(usuario / "notas.txt"), "notas");
    EXPECT_EQ(r.anterior, pasta_anterior(usuario));
    EXPECT_EQ(le(r.anterior / "teams" / "meu.t15"), "meu");
    EXPECT_FALSE(fs::exists(pasta_restaurando(usuario)));

    // Again: the older copy kept aside gives way to the newer.
    std::ofstream(usuario / "teams" / "a.t15") << "outra vez";
    ASSERT_TRUE(restaura_base_padrao(usuario, base).feita);
    EXPECT_EQ(le(pasta_anterior(usuario) / "teams" / "a.t15"), "outra vez");
    EXPECT_FALSE(fs::exists(pasta_anterior(usuario) / "teams" / "meu.t15"));
}

// A restoration that cannot be done leaves the game folder as it was, without leftovers: no default
// database to copy, the game folder being the default database itself, and something of the player's
// that cannot be copied (a named pipe).
TEST_F(pasta_jogo_teste, restaurar_que_falha_deixa_a_pasta_como_estava) {
    ASSERT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::copiada);
    std::ofstream(usuario / "teams" / "a.t15") << "cortad";
    auto confere_intacta = [&](const restauracao_base& r) {
        EXPECT_FALSE(r.feita);
        EXPECT_FALSE(r.erro.empty());
        EXPECT_EQ(le(usuario / "teams" / "a.t15"), "cortad");
        EXPECT_FALSE(fs::exists(pasta_restaurando(usuario)));
        EXPECT_FALSE(fs::exists(pasta_anterior(usuario)));
    };
    confere_intacta(restaura_base_padrao(usuario, raiz / "nao_existe"));
    const restauracao_base propria = restaura_base_padrao(base, base);
    EXPECT_FALSE(propria.feita);
    EXPECT_EQ(le(base / "teams" / "a.t15"), "clube");
    ASSERT_EQ(::mkfifo((usuario / "fila").c_str(), 0600), 0);
    confere_intacta(restaura_base_padrao(usuario, base));
    EXPECT_TRUE(fs::is_fifo(usuario / "fila"));
}

// Stopped between its two renames (the old folder aside, the new one complete), a restoration is finished
// when the game next starts.
TEST_F(pasta_jogo_teste, restauracao_interrompida_e_concluida_na_partida) {
    fs::create_directories(pasta_anterior(usuario) / "teams");
    fs::copy(base, pasta_restaurando(usuario), fs::copy_options::recursive);
    EXPECT_EQ(prepara_pasta_jogo(usuario, base).estado, estado_pasta::pronta);
    EXPECT_EQ(le(usuario / "teams" / "a.t15"), "clube");
    EXPECT_FALSE(fs::exists(pasta_restaurando(usuario)));
}
