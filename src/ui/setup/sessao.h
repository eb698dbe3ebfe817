#pragma once
// What one run of the program shares between its screens: the game folder, the options file, the world,
// the sounds and the pictures loaded at start-up.
#include "persistence/salvamento_automatico.h"
#include "setup/recursos_jogo.h"
#include "sound/som.h"
#include "world/mundo.h"

#include <cstdint>
#include <filesystem>

struct sessao {
    std::filesystem::path pasta;          // game folder: teams/, img/, sons/, sav/...
    std::filesystem::path arquivo_opcoes; // quintavo.ini
    std::filesystem::path base_padrao;    // the default database that comes with the game
    std::uint64_t semente = 0;            // seeds the world's generator when the start screen is built
    Mundo mundo;
    som sons;
    recursos_jogo recursos;
    salvamento_automatico_ salvamento; // the count of "A cada 3 jogos", for the run
    // The notice of the damaged database files was shown in this run (it is shown once per start, and
    // again after the default database was restored).
    bool aviso_base_mostrado = false;
};
