// The saved-game fuzz target's check run over files: confere-jogo-salvo FILE... checks each file as the
// fuzz target checks an input and says whether it was accepted; a broken property aborts. CTest runs it
// on real saves (too large for the fuzzer to mutate usefully) and on the fuzzer's seed.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "jogo_salvo_propriedades.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("uso: confere-jogo-salvo ARQUIVO...\n", stderr);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "confere-jogo-salvo: não foi possível abrir %s\n", argv[i]);
            return 2;
        }
        const std::vector<char> c((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(c.data()), c.size());
        const bool aceito = confere_jogo_salvo(bytes);
        std::printf("%s: %zu bytes, %s\n", argv[i], c.size(), aceito ? "aceito" : "recusado");
    }
    return 0;
}
