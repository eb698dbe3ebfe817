// The temporary files of the atomic writer: a name of its own per write, none left after a write, the
// ones a killed write left removed at the next start, and a full disk told apart from other failures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "../database/ajuda_base.h"
#include "persistence/gravacao_atomica.h"
#include "persistence/lista_jogos.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> nomes_em(const fs::path& pasta) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta))
        r.insert(e.path().filename().string());
    return r;
}

} // namespace

// While a write runs its bytes are in a hidden file of the target's folder with a name drawn for it (two
// writes of one target never share it); it is gone once the write ends, whether it succeeded or not.
TEST(Temporarios, UmNomeProprioPorGravacao) {
    pasta_temporaria pasta;
    const fs::path alvo = pasta / "sav/carreira.s15";
    fs::create_directories(alvo.parent_path());
    std::vector<std::string> vistos;
    const auto produz = [&](saida_atomica& s) {
        for (const std::string& n : nomes_em(alvo.parent_path()))
            vistos.push_back(n);
        return s.escreve("abc", 3);
    };
    ASSERT_TRUE(grava_atomico(alvo, produz));
    ASSERT_TRUE(grava_atomico(alvo, produz));
    EXPECT_FALSE(grava_atomico(alvo, [](saida_atomica&) { return false; }));
    // The first write sees its temporary file; the second its own and the target beside it.
    ASSERT_EQ(vistos.size(), 3u);
    const std::string primeiro = vistos[0];
    EXPECT_TRUE(eh_temporario_gravacao(primeiro)) << primeiro;
    EXPECT_EQ(primeiro.rfind(".carreira.s15.", 0), 0u) << primeiro;
    EXPECT_NE(primeiro, ".carreira.s15.tmp");
    EXPECT_TRUE(eh_temporario_gravacao(vistos[1])) << vistos[1];
    EXPECT_NE(vistos[1], primeiro);
    EXPECT_EQ(vistos[2], "carreira.s15");
    EXPECT_EQ(nomes_em(alvo.parent_path()), std::set<std::string>{"carreira.s15"});
}

// At start-up the temporary files of killed writes go, in the folders the game writes to, in both the
// current and the earlier form; a link named like one is removed without touching what it points to;
// everything else stays.
TEST(Temporarios, LimpezaNaPartida) {
    pasta_temporaria raiz;
    const fs::path pasta = raiz / "jogo";
    const fs::path fora = raiz / "fora.bin";
    const std::vector<std::byte> alheio = bytes_aleatorios(64, 1);
    grava_bruto(fora, alheio);
    struct entrada_ {
        const char* caminho; // relative to the game folder
        enum { arquivo, pasta, atalho } tipo;
        bool sai;
    };
    const entrada_ entradas[] = {
        {"sav/.carreira.s15.Xy12Zq.tmp", entrada_::arquivo, true},
        {"sav/.carreira.s15.tmp", entrada_::arquivo, true}, // the earlier fixed name
        {"sav/.outro.s15.tmp", entrada_::atalho, true},
        {"sav/carreira.s15", entrada_::arquivo, false},
        {"sav/.oculto", entrada_::arquivo, false},
        {"sav/anotacoes.tmp", entrada_::arquivo, false},
        {"sav/.pasta.tmp", entrada_::pasta, false},
        {"sav/sub/.fundo.s15.tmp", entrada_::arquivo, false}, // only the folders the game writes in
        {"teams/.time.t15.a1b2c3.tmp", entrada_::arquivo, true},
        {"teams/time.t15", entrada_::arquivo, false},
        {"teams/selecoes/.29.s11.q9w8e7.tmp", entrada_::arquivo, true},
        {".confign1.nam.k3j4h5.tmp", entrada_::arquivo, true},
        {"confign1.nam", entrada_::arquivo, false},
    };
    for (const entrada_& e : entradas) {
        const fs::path p = pasta / e.caminho;
        fs::create_directories(p.parent_path());
        if (e.tipo == entrada_::arquivo) grava_bruto(p, bytes_aleatorios(100, 2));
        if (e.tipo == entrada_::pasta) fs::create_directories(p);
        if (e.tipo == entrada_::atalho) fs::create_symlink(fora, p);
    }
    EXPECT_EQ(limpa_temporarios_jogo(pasta), 6u);
    for (const entrada_& e : entradas)
        EXPECT_EQ(fs::exists(fs::symlink_status(pasta / e.caminho)), !e.sai) << e.caminho;
    EXPECT_EQ(le_bruto(fora), alheio);
    // A folder without the game's subfolders, or none at all, is no error.
    EXPECT_EQ(limpa_temporarios_jogo(raiz / "nao_existe"), 0u);
}

// A real full device: the writer reports the system's "no space" code, which the save turns into the
// message about the disk.
TEST(Temporarios, DiscoCheioDeVerdade) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "sem /dev/full";
    const falha_gravacao_fn nenhuma;
    saida_atomica s(fd, nenhuma);
    const std::vector<std::byte> b(parte_gravacao + 1);
    EXPECT_FALSE(s.escreve(b.data(), b.size()));
    EXPECT_EQ(s.erro(), ENOSPC);
    ::close(fd);
}
