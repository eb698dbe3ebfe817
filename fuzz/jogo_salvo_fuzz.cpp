// Any bytes as a saved game (confere_jogo_salvo). The seed is a game of the smallest world, a custom world
// of 40 clubs without national teams a few days in (about 560 KB, see the README); inputs larger than a real save of
// such a world are turned away, so each run stays fast and the fuzzer spends its time on the reader's
// branches rather than on copying megabytes. The large saves of real worlds are checked by CTest
// (simulador.jogo_salvo_grande).
#include <cstddef>
#include <cstdint>

#include "jogo_salvo_propriedades.h"

namespace {

constexpr std::size_t maior_entrada = 640 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    if (n > maior_entrada) return -1; // not kept in the corpus
    confere_jogo_salvo(bytes_de(dados, n));
    return 0;
}
