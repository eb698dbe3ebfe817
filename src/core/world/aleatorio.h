#pragma once
// The world's one random generator. The same seed gives the same draws on every machine, so a game,
// a simulation or a bug report can be replayed. The core never reads the clock: the caller seeds it.
#include <array>
#include <cstdint>
#include <optional>

class aleatorio {
  public:
    aleatorio() { semeia(0); }
    explicit aleatorio(std::uint64_t semente) { semeia(semente); }

    void semeia(std::uint64_t semente);
    std::uint64_t semente() const { return semente_; }

    // Uniform integer 0..n-1; n <= 0 gives 0 without drawing.
    std::int32_t Random(std::int32_t n);
    // Uniform real in [0, 1).
    double real();
    // The next raw 64-bit word.
    std::uint64_t proximo();

  private:
    std::uint64_t semente_ = 0;
    std::array<std::uint64_t, 4> s_{};
};

// A fixed seed given as "--semente N" (or "--semente=N") on the command line, else in the environment
// variable QUINTAVO_SEMENTE; nothing when neither holds a valid number.
std::optional<std::uint64_t> semente_fixada(int argc, char** argv);
