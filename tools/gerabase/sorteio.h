#pragma once
// Draws of the generator. Every part of the database (one country's clubs, one national team, the
// pictures of one club) draws from its own stream, derived from the seed and a label, so the same seed
// gives the same bytes whatever else is generated and in whatever order the parts run.
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/aleatorio.h"

class sorteio {
  public:
    sorteio(std::uint64_t semente, std::string_view rotulo, std::int64_t numero = 0);

    // Uniform 0..n-1 (0 for n <= 0).
    int n(int limite) { return rng_.Random(limite); }
    // Uniform a..b (a when b < a).
    int entre(int a, int b) { return b < a ? a : a + rng_.Random(b - a + 1); }
    // True with the given percentage.
    bool chance(int porcento) { return rng_.Random(100) < porcento; }
    double real() { return rng_.real(); }

    template <class T> const T& um(const std::vector<T>& lista) {
        return lista[static_cast<std::size_t>(n(static_cast<int>(lista.size())))];
    }
    // An index drawn with the given weights (all zero gives 0).
    int ponderado(const std::vector<int>& pesos);

  private:
    aleatorio rng_;
};
