#pragma once
// A new game as data: the settings of the new-game screens and the choices of the human coaches. The
// game, the headless simulator and the tests all build their worlds from it, in two steps that follow
// the screens: prepara_ligas when the settings are confirmed (the club selection then shows the
// divisions of the prepared world), constroi_mundo when the last human coach has chosen. novo_jogo runs
// both for callers without screens.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/opcoes.h"
#include "season/temporada_nova.h"
#include "world/tipos.h"

struct Mundo;
struct lista_clubes_;

struct humano_novo_jogo_ {
    std::int32_t clube = -1;                  // index in the club array of the prepared world
    std::string nome;                         // UTF-8; the record keeps 25 characters
    std::int32_t nacionalidade = pais_brasil; // country id 0..201
};

struct config_novo_jogo_ {
    std::filesystem::path pasta; // game folder: teams/, teams/selecoes/, confign1.nam

    // Custom world ("modo fantasia"): the clubs of `paises` play together as country 202, in four
    // divisions of 10, with at most the national cup; the other settings below are then not used.
    bool personalizado = false;
    // Real mode: the countries whose leagues are played (ticked rows). Custom world: the countries whose
    // clubs take part.
    std::vector<std::int32_t> paises;
    std::int32_t pais_principal = pais_brasil;
    std::int32_t modo_divisoes = 2; // 2: divisions of 20 clubs; 4: of 10

    bool jogar_copa = false;
    bool jogar_estaduais = false; // only with main country 29
    bool jogar_continental1 = false;
    bool jogar_continental2 = false; // only with jogar_continental1
    bool jogar_copa_mundo = false;
    bool jogar_eurocopa = false;
    bool jogar_copa_america = false;
    bool grupos_copa_mundo = false;        // "Grupos reais em 2014"
    bool continental_1a_temporada = false; // `dt1`

    // The options file: the options of the game and the `ver41`..`ver44` flags.
    opcoes_ opcoes;

    std::int32_t num_humanos = 1; // 1..10
    // One entry per human coach, in the order they chose.
    std::vector<humano_novo_jogo_> humanos;
};

// Step (a), "Iniciar Jogo >>" / "Continuar >>": checks the settings against the scan of the club files
// and replaces `m` by a fresh world that keeps only `m`'s random generator: the settings in the
// game-state block, the referees table, one country-in-play record per country (in country-id order, or
// the single record 202 with its has-human flag in a custom world) and their divisions built by
// `monta_ligas`. Refused with the screens' messages ("Selecione pelo menos uma liga", "Selecione pelo
// menos uma liga com 42 times") or a message naming what is wrong; `m` is then unchanged.
bool prepara_ligas(const config_novo_jogo_& cfg, const lista_clubes_& lista, Mundo& m, std::string& erro);

// A human coach takes a club while the coaches choose in turn (the selection screen, `humano` 1..10):
// the club becomes human, it is the coach's entry of `clubes_humanos` and `clube_atual`, and its
// country record gets the has-human flag. Refused with "Este time já é de um treinador humano" when
// another human has the club, and with a message for a club that does not play in the prepared
// leagues or a coach number outside 1..10.
bool escolhe_clube(Mundo& m, std::int32_t humano, std::int32_t clube, std::string& erro);

// Step (b): the world construction. Works on a copy of the prepared world `m` and replaces `m` only
// when everything was built, so a failure leaves `m` as it was and returns the Portuguese message:
// a missing or broken name pool (the database's message), a club file that disappeared or no longer
// passes the scan's test (examina_arquivo_clube) since the scan (naming the file and the remedy), or
// human choices that do not fit the world.
// `progresso` is called with 10, 20, 30, 40, 60, 70, 80 and 100. After it the current day is the first
// playing slot of season 1 (see data_do_dia). The foreign clubs are chosen from `varredura`, the scan
// the leagues were prepared from, or from a new scan of cfg.pasta when it is not given; either way a
// club file must still be there when it is read.
bool constroi_mundo(Mundo& m, const config_novo_jogo_& cfg, std::string& erro,
                    const progresso_fn& progresso = {}, const lista_clubes_* varredura = nullptr);

// Both steps for callers without screens: scans cfg.pasta, prepares the leagues, lets each human of
// cfg.humanos take his club and builds the world. `m`'s random generator must be seeded by the caller;
// `m` is replaced only on success.
bool novo_jogo(const config_novo_jogo_& cfg, Mundo& m, std::string& erro, const progresso_fn& progresso = {});
