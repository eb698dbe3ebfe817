// Any bytes as a saved game: the loader refuses them or gives a world that passes every check, and a
// world it accepted saves and loads again to the same bytes.
#include <string>
#include <vector>

#include "comum_fuzz.h"
#include "persistence/jogo_salvo.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    Mundo m;
    std::string erro;
    if (!le_bytes_jogo(bytes_de(dados, n), m, erro)) {
        exige(erro == erro_jogo_invalido, "mensagem de arquivo inválido");
        return 0;
    }
    exige(verifica_mundo(m).ok, "mundo carregado verificado");
    const std::vector<std::byte> salvo = bytes_jogo(m);
    Mundo de_novo;
    exige(le_bytes_jogo(salvo, de_novo, erro), "jogo salvo carrega de novo");
    exige(bytes_jogo(de_novo) == salvo, "os mesmos bytes na segunda volta");
    return 0;
}
