#pragma once
// The one test of whether a club or national-team file can be played. The new-game scan and the world
// construction both judge a file by it, so a file the scan offers is a file the construction accepts, and
// a damaged file (cut short by a failed copy, overwritten by garbage) drops out of play on its own while
// the rest of its country plays.
#include <cstdint>
#include <filesystem>
#include <string>

#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"

struct exame_clube_ {
    bool aberto = false;        // the file could be opened and read
    std::uintmax_t tamanho = 0; // bytes the file holds
    arquivo_clube_ arquivo{};   // what was read; zero after the bytes the file holds
    // Played at a new game: exactly 2008 bytes, version 15, the complete-squad flag set and the squad
    // complete once read.
    bool jogavel = false;
    // Why the file is damaged, for the player; empty for a playable file and for a club the editor saved
    // as incomplete (flag 0), which is a club still being built rather than a broken file.
    std::string defeito;
};

exame_clube_ examina_arquivo_clube(const std::filesystem::path& caminho);

struct exame_selecao_ {
    bool aberto = false;
    std::uintmax_t tamanho = 0;
    registro_selecao_ registro{};
    // Exactly 1752 bytes, version 11 and a country id 0..201.
    bool jogavel = false;
    std::string defeito; // empty when playable
};

exame_selecao_ examina_arquivo_selecao(const std::filesystem::path& caminho);
