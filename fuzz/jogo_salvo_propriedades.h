#pragma once
// What must hold for any bytes handed to the saved-game loader: it refuses them with the message of a
// corrupt file, or gives a world that passes every check, and a world it accepted saves and loads again
// to the same bytes. Shared by the fuzz target (small inputs) and by the CTest run over real saves.
#include <span>
#include <string>
#include <vector>

#include "comum_fuzz.h"
#include "persistence/jogo_salvo.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

// True when the bytes were accepted as a saved game.
inline bool confere_jogo_salvo(std::span<const std::byte> bytes) {
    Mundo m;
    std::string erro;
    if (!le_bytes_jogo(bytes, m, erro)) {
        exige(erro == erro_jogo_invalido, "mensagem de arquivo inválido");
        return false;
    }
    exige(verifica_mundo(m).ok, "mundo carregado verificado");
    const std::vector<std::byte> salvo = bytes_jogo(m);
    Mundo de_novo;
    exige(le_bytes_jogo(salvo, de_novo, erro), "jogo salvo carrega de novo");
    exige(bytes_jogo(de_novo) == salvo, "os mesmos bytes na segunda volta");
    return true;
}
