// Any bytes as a name pool: taken whole or refused with a message; a pool taken is written again and
// reads back to the same names.
#include <string>
#include <vector>

#include "comum_fuzz.h"
#include "database/banco_nomes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    std::vector<std::string> nomes = {"antes"};
    std::string erro;
    if (!nomes_de_bytes(bytes_de(dados, n), nomes, erro)) {
        exige(!erro.empty(), "mensagem de recusa");
        exige(nomes == std::vector<std::string>{"antes"}, "lista mantida na recusa");
        return 0;
    }
    exige(!nomes.empty(), "banco aceito com nomes");
    for (const std::string& s : nomes)
        exige(s.size() <= 20 * 3, "nome dentro do campo");
    const std::vector<std::byte> regravado = bytes_banco_nomes(nomes);
    std::vector<std::string> relidos;
    exige(nomes_de_bytes(regravado, relidos, erro), "banco regravado aceito");
    exige(relidos == nomes, "banco regravado lido igual");
    return 0;
}
