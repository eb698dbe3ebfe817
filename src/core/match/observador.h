#pragma once
// What happens in a match, told to whoever shows it: the live match-day screen draws the event lines and
// plays the sounds; the quick flow, the simulator and most tests use the silent default. The core calls
// these after the event is logged and the world is up to date; an observer only reads.
#include <cstdint>
#include <string_view>

struct Mundo;

// Sound aliases the core asks for (the files are opened by the sound module under the same names).
inline constexpr std::string_view som_gol = "gol"; // a goal of a human club
inline constexpr std::string_view som_gol_adversario =
    "goladv"; // a goal against a human club, a missed penalty
inline constexpr std::string_view som_penalti = "penalty";
inline constexpr std::string_view som_contusao = "contusao";
inline constexpr std::string_view som_expulsao = "expulsao";
inline constexpr std::string_view som_intervalo = "intervalo";
inline constexpr std::string_view som_fim_jogo = "fimjogo";

class observador_partida {
  public:
    virtual ~observador_partida() = default;

    // `jogo` indexes the day's match records; `evento` indexes the day's event list.
    // Open-play goal, own goal or free-kick goal (event kinds 4, 8, 14).
    virtual void gol(const Mundo&, std::int32_t /*jogo*/, std::int32_t /*evento*/) {}
    // Penalty scored or missed during a match (kinds 15, 16).
    virtual void penalti(const Mundo&, std::int32_t /*jogo*/, std::int32_t /*evento*/) {}
    // Yellow, straight red or second yellow (kind 13).
    virtual void cartao(const Mundo&, std::int32_t /*jogo*/, std::int32_t /*evento*/) {}
    // Injury (kind 18; its kind-20 substitution follows as `substituicao`).
    virtual void lesao(const Mundo&, std::int32_t /*jogo*/, std::int32_t /*evento*/) {}
    // Tactical substitution or substitution after an injury (kinds 19, 20).
    virtual void substituicao(const Mundo&, std::int32_t /*jogo*/, std::int32_t /*evento*/) {}
    // The clock reached the interval (step 92) of the group being played.
    virtual void intervalo(const Mundo&) {}
    // Match `jogo` played its last step.
    virtual void fim_partida(const Mundo&, std::int32_t /*jogo*/) {}
    // The group's 190 steps are over and its post-match processing is done.
    virtual void fim_grupo(const Mundo&) {}
    // A sound to play now (one of the aliases above); the screen decides whether sound is on.
    virtual void som(std::string_view /*alias*/) {}
};

// Tells `obs` about event `evento` (index into the day's event list) of match `jogo`, by its kind, and
// asks for the sounds of the live screen: "gol" for a goal, own goal or free-kick goal credited to a
// human club, otherwise "goladv" when the other club of the match is human; "expulsao" for a red card to
// a human club's player. An event or match index outside its list does nothing.
void anuncia_evento(const Mundo& m, observador_partida& obs, std::int32_t jogo, std::int32_t evento);
