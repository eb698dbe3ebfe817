#pragma once
// The world's one random generator. The same seed gives the same draws on every machine, so a game,
// a simulation or a bug report can be replayed. The core never reads the clock: the caller seeds it.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

    // Where the stream stands, so a saved game plays on with the draws it would have made. An all-zero
    // state is no state of this generator: restaura refuses it and changes nothing.
    std::array<std::uint64_t, 4> estado() const { return s_; }
    bool restaura(std::uint64_t semente, const std::array<std::uint64_t, 4>& estado);

    // Test hooks, so a test can put chosen numbers into a rule and check the order of its draws.
    // The next calls of Random return these values in order (each clamped to 0..n-1), then the stream
    // resumes where it was.
    void impoe(std::vector<std::int32_t> valores);
    // Every n > 0 asked of Random from now on is appended to `pedidos`; nullptr stops.
    void registra(std::vector<std::int32_t>* pedidos) { pedidos_ = pedidos; }

  private:
    std::uint64_t semente_ = 0;
    std::array<std::uint64_t, 4> s_{};
    std::vector<std::int32_t> impostos_;
    std::size_t proximo_imposto_ = 0;
    std::vector<std::int32_t>* pedidos_ = nullptr;
};

// A fixed seed given as "--semente N" (or "--semente=N") on the command line, else in the environment
// variable QUINTAVO_SEMENTE; nothing when neither holds a valid number.
std::optional<std::uint64_t> semente_fixada(int argc, char** argv);
