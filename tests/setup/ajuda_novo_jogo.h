#pragma once
// A small game folder for the new-game tests: club files written by the database writer, a name pool,
// and the configuration of a new game over it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../database/ajuda_base.h"
#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"
#include "database/banco_nomes.h"
#include "setup/novo_jogo.h"

struct clube_teste_ {
    std::string arquivo; // file name without ".t15"
    std::uint8_t pais = 29;
    std::uint8_t nivel = 15;
    std::int32_t ranking = 0;
    std::int32_t capacidade = 30000;
    std::uint8_t versao = versao_arquivo_clube;
    bool completo = true;
};

// Writes teams/<arquivo>.t15: 2 goalkeepers and 20 outfield professionals (slots 1..11 starters;
// slot 2 a starting star, slot 15 a reserve star) and 5 juniors; an incomplete club has 1 goalkeeper
// and 5 outfield players.
inline void grava_clube_teste(const std::filesystem::path& pasta, const clube_teste_& c) {
    arquivo_clube_ a =
        c.completo ? clube_exemplo(c.arquivo, 2, 20, 5, c.pais) : clube_exemplo(c.arquivo, 1, 5, 0, c.pais);
    a.cabecalho.nivel = c.nivel;
    a.cabecalho.ranking = c.ranking;
    a.cabecalho.capacidade = c.capacidade;
    a.cabecalho.tecnico.define("Treinador " + c.arquivo);
    a.elenco.estrela[1] = 1;
    a.elenco.estrela[14] = 1;
    a.cabecalho.versao = c.versao;
    std::string erro;
    if (!grava_arquivo_clube(pasta / "teams" / (c.arquivo + ".t15"), a, &erro))
        throw std::runtime_error(erro);
}

// A national-team folder that is not empty, as in a sound database (the new-game screens then raise no
// notice about it), holding a team that forms no squad in the test worlds (one goalkeeper, of a country
// without players there): the world is built as without it.
inline void grava_selecao_sem_elenco(const std::filesystem::path& pasta) {
    registro_selecao_ r = selecao_exemplo(200, 1, 0);
    std::filesystem::create_directories(pasta / "teams" / "selecoes");
    std::string erro;
    if (!salva_selecao(pasta, r, &erro)) throw std::runtime_error(erro);
}

inline void grava_nomes_teste(const std::filesystem::path& pasta) {
    const std::vector<std::string> nomes = {"Abel", "Bento", "Caio", "Davi", "Elias"};
    std::string erro;
    if (!grava_nomes(pasta, nomes, &erro)) throw std::runtime_error(erro);
}

// `n` clubs of Brazil named b000..: levels 5..24 cycling, the last two level 1 (the regional pool in
// a world of 62); capacities as given for the first clubs.
inline void grava_brasil(const std::filesystem::path& pasta, int n) {
    for (int i = 0; i < n; ++i) {
        clube_teste_ c;
        const std::string numero = std::to_string(i);
        c.arquivo = "b" + std::string(3 - std::min<std::size_t>(3, numero.size()), '0') + numero;
        c.nivel = static_cast<std::uint8_t>(i >= n - 2 ? 1 : 5 + i % 20);
        c.capacidade = i == 0 ? 100 : i == 1 ? 0 : i == 2 ? 120000 : i == 3 ? 120001 : 30000;
        grava_clube_teste(pasta, c);
    }
}

inline config_novo_jogo_ config_brasil(const std::filesystem::path& pasta,
                                       std::vector<std::int32_t> clubes_humanos) {
    config_novo_jogo_ cfg;
    cfg.pasta = pasta;
    cfg.paises = {pais_brasil};
    cfg.pais_principal = pais_brasil;
    cfg.modo_divisoes = 2;
    cfg.num_humanos = static_cast<std::int32_t>(clubes_humanos.size());
    for (std::size_t h = 0; h < clubes_humanos.size(); ++h)
        cfg.humanos.push_back(
            {clubes_humanos[h], "Humano " + std::to_string(h + 1), static_cast<std::int32_t>(11 + h)});
    return cfg;
}
