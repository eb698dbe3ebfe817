#pragma once
// The simulator's command line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/opcoes_novo_jogo.h"

struct opcoes_sim_ {
    std::optional<std::filesystem::path> pasta;
    std::vector<std::int32_t> paises; // empty: Brazil
    bool todos_paises = false;        // "--paises todos": every country the database offers
    std::int32_t divisoes = 20;       // clubs per division: 20 or 10
    bool personalizado = false;       // the custom world of the countries' clubs (4 divisions of 10)
    std::int32_t humanos = 1;         // 1..10
    std::int64_t dias = -1;           // days to play; -1: whole seasons
    std::int32_t temporadas = 1;
    std::optional<std::uint64_t> semente;
    // "--sem-*": the competition boxes the run unticks.
    std::array<bool, num_caixas_competicao> sem{};
    bool continental_1a_temporada = false;
    bool resumo = false;
    bool calendario = false;
    bool partidas = false;
    bool verificar = false;
    bool mercado = false;    // the stand-in coaches trade at their turns
    bool silencioso = false; // only the asked listings, the digest and the figures
    bool ajuda = false;
    // "--carregar": play on from this saved game instead of a new one; "--salvar": save the world here at
    // the end of the run.
    std::optional<std::filesystem::path> carregar;
    std::optional<std::filesystem::path> salvar;
};

// Reads the arguments after the program's name. A bad option gives false and the Portuguese message.
bool le_opcoes_sim(const std::vector<std::string>& argumentos, opcoes_sim_& o, std::string& erro);

// The usage text of --ajuda.
std::string texto_ajuda_sim();
