/*
 * Gives the database tests a throwaway game folder, whole-file byte helpers and sample club and
 * national-team records. pasta_temporaria makes a folder with a teams/selecoes subtree that tests
 * write club and national-team files into. grava_bruto and le_bruto move whole files as bytes, so
 * a test can compare exactly what reached disk. bytes_aleatorios gives repeatable garbage from a
 * seed, and bytes_de exposes a record's storage so a read record can be compared byte for byte
 * with expected file contents. clube_exemplo and selecao_exemplo fill fresh records and then run
 * the library's derivation or save-preparation step, so derived fields are already set.
 */
#pragma once
// Small fixtures for the database tests: a temporary game folder and club / national-team records built
// in memory.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class pasta_temporaria {
  public:
    pasta_temporaria() {
        // The process id keeps parallel test processes apart, and the shared counter keeps several
        // folders in one process apart; being atomic, the counter gives distinct numbers even when
        // folders are built from several threads.
        static std::atomic<int> contador{0};
        caminho_ = std::filesystem::temp_directory_path() /
                   ("quintavo-base-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
        // Clears any leftover from an earlier run that had the same process id and count, so each
        // test starts from an empty folder.
        std::filesystem::remove_all(caminho_);
        // This also creates the teams level, so club files under teams and national-team files
        // under teams/selecoes need no further setup.
        std::filesystem::create_directories(caminho_ / "teams" / "selecoes");
    }
    ~pasta_temporaria() {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    // Copying is deleted because two copies would both remove the same folder.
    pasta_temporaria(const pasta_temporaria&) = delete;
    pasta_temporaria& operator=(const pasta_temporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }
    // Lets tests write pasta / "teams/x.t15", appending the string as a relative path.
    std::filesystem::path operator/(const std::string& relativo) const { return caminho_ / relativo; }

  private:
    std::filesystem::path caminho_;
};

inline void grava_bruto(const std::filesystem::path& caminho, std::span<const std::byte> bytes) {
    // Missing parent folders are created first, and trunc makes the file exactly these bytes even
    // if a longer file was there.
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::byte> le_bruto(const std::filesystem::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    // Binary mode reads every byte unchanged; a missing file gives an empty vector.
    std::vector<char> c((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    std::vector<std::byte> b(c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        b[i] = static_cast<std::byte>(c[i]);
    return b;
}

inline std::vector<std::byte> bytes_aleatorios(std::size_t n, std::uint32_t semente) {
    // The same seed always yields the same bytes, since mt19937 is fully specified by the
    // standard; only the low 8 bits of each draw are kept.
    std::mt19937 gerador(semente);
    std::vector<std::byte> b(n);
    for (auto& x : b)
        x = static_cast<std::byte>(gerador() & 0xFF);
    return b;
}

template <typename T> std::vector<std::byte> bytes_de(const T& registro) {
    std::vector<std::byte> b(sizeof registro);
    // Copies the whole object, padding included, so comparisons see every byte a reader filled in.
    std::memcpy(b.data(), &registro, sizeof registro);
    return b;
}

// A club of country `pais` with `goleiros` goalkeepers then `linha` outfield professionals from slot 1,
// and `juniores` juniors from slot 26.
inline arquivo_clube_ clube_exemplo(const std::string& nome, int goleiros, int linha, int juniores = 0,
                                    std::uint8_t pais = 29) {
    // Starts from novo_arquivo_clube, so slots not filled below keep their initial free state.
    arquivo_clube_ a = novo_arquivo_clube();
    cabecalho_clube_& h = a.cabecalho;
    h.pais = pais;
    h.nivel = 15;
    h.nome.define(nome);
    h.nome_completo.define(nome + " Futebol Clube");
    h.estadio.define("Estádio " + nome);
    h.arquivo.define(nome);
    h.imagem.define(nome);
    h.tecnico.define("Técnico de " + nome);
    h.cor_fundo = 0x00112233;
    h.cor_texto = 0x00FFFFFF;
    h.reputacao = 2;
    h.id = 77;
    h.capacidade = 30000;
    // Slots are 1-based: slot k is index k-1 of every elenco column. Slots from primeiro_junior on
    // get age 17 and the rest 25, goalkeepers (posicao 0) get lower skills, and slots 1 to 11 are
    // starters.
    auto poe = [&](int slot, std::uint8_t posicao) {
        const auto i = static_cast<std::size_t>(slot - 1);
        a.elenco.nome[i].define("Jogador " + std::to_string(slot));
        a.elenco.posicao[i] = posicao;
        a.elenco.idade[i] = slot >= primeiro_junior ? 17 : 25;
        a.elenco.nacionalidade[i] = pais;
        a.elenco.habilidade1[i] = posicao == 0 ? 2 : 9;
        a.elenco.habilidade2[i] = posicao == 0 ? 2 : 5;
        a.elenco.talento[i] = 5;
        a.elenco.titular[i] = slot <= 11 ? 1 : 0;
    };
    int slot = 1;
    for (int g = 0; g < goleiros; ++g)
        poe(slot++, 0);
    for (int l = 0; l < linha; ++l)
        poe(slot++, static_cast<std::uint8_t>(1 + l % 4));
    for (int j = 0; j < juniores; ++j)
        poe(primeiro_junior + j, static_cast<std::uint8_t>(j % 5));
    // The flag is derived from the filled squad, so it always agrees with the goleiros, linha and
    // juniores given.
    a.cabecalho.elenco_completo = elenco_clube_completo(a.elenco) ? 1 : 0;
    return a;
}

// A national team of `pais` with `goleiros` goalkeepers then `linha` outfield players.
inline registro_selecao_ selecao_exemplo(std::int32_t pais, int goleiros, int linha,
                                         std::int32_t nivel = 20) {
    // Slots here are 0-based array indices, unlike the club's 1-based slots.
    registro_selecao_ r = novo_registro_selecao(pais);
    r.nivel = nivel;
    r.tecnico.define("Técnico Nacional");
    r.imagem.define("bandeira" + std::to_string(pais));
    r.cor_fundo = 0x0000FF00;
    r.cor_texto = 0x00000000;
    r.reputacao = 4;
    int slot = 0;
    auto poe = [&](std::int32_t posicao) {
        r.nome[slot].define("Convocado " + std::to_string(slot + 1));
        r.posicao[slot] = posicao;
        r.idade[slot] = 27;
        r.titular[slot] = slot < 11 ? 1 : 0;
        r.habilidade1[slot] = posicao == 0 ? 1 : 9;
        r.habilidade2[slot] = posicao == 0 ? 1 : 13;
        // Only index 1 is a star, and lado alternates 0, 1 by index.
        r.estrela[slot] = slot == 1 ? 1 : 0;
        r.lado[slot] = slot % 2;
        ++slot;
    };
    for (int g = 0; g < goleiros; ++g)
        poe(0);
    for (int l = 0; l < linha; ++l)
        poe(1 + l % 4);
    // The count is the number of filled entries; for example, 3 goalkeepers and 20 outfield
    // players give 23.
    r.num_jogadores = goleiros + linha;
    // Runs last, after every field is set, so whatever it derives reflects the final squad.
    prepara_gravacao_selecao(r);
    return r;
}
