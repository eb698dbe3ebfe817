#pragma once
// Sound effects of the match screens. Each of the seven wave files is opened once at start-up under a
// fixed alias; screens then play an alias, from its beginning, when the game's sound option is on.
// A sound whose file is missing is never opened, and playing it later does nothing. No failure is ever
// shown: sound is decoration.
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct estado_jogo_;

// The platform part that really plays (Qt Multimedia in the game, a recorder in the tests).
class tocador_som {
  public:
    virtual ~tocador_som() = default;
    // Opens `arquivo` under `alias`; false when it cannot.
    virtual bool abre(const std::filesystem::path& arquivo, const std::string& alias) = 0;
    // Plays an opened alias from its beginning without waiting for it; one still playing restarts.
    virtual void toca(const std::string& alias) = 0;
};

struct som_jogo {
    std::string_view alias;
    std::string_view arquivo; // relative to the game folder
};

// Opened in this order at start-up.
inline constexpr std::array<som_jogo, 7> sons_jogo{{
    {"gol", "sons/gol1.wav"},
    {"goladv", "sons/goladv.wav"},
    {"fimjogo", "sons/fimjogo.wav"},
    {"penalty", "sons/penalty.wav"},
    {"contusao", "sons/contusao.wav"},
    {"intervalo", "sons/intervalo.wav"},
    {"expulsao", "sons/expulsao.wav"},
}};

class som {
  public:
    // Without a player (null) every request is silently dropped.
    explicit som(std::unique_ptr<tocador_som> tocador = nullptr);

    // Opens one file under an alias through the player; a failure leaves the alias closed.
    bool abre_som(const std::filesystem::path& arquivo, const std::string& alias);
    // Start-up: each sound of `sons_jogo` whose file exists under the game folder, in the table's order.
    void abre_sons(const std::filesystem::path& pasta_jogo);

    // Plays an opened alias when `ligado` (the option `opsom`); nothing otherwise.
    void toca_som(std::string_view alias, bool ligado);
    // The same, reading `opsom` from the game in progress at every request.
    void toca_som(std::string_view alias, const estado_jogo_& estado);

    bool aberto(std::string_view alias) const;

  private:
    std::unique_ptr<tocador_som> tocador_;
    std::set<std::string, std::less<>> abertos_;
};
