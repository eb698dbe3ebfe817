#pragma once
// The human coach's line-up before a match day: 18 places (11 pitch shirts, 7 bench shirts), the squad
// list with each player's selection state, the ten formations of the automatic selection, the rules of
// dropping players and shirts, the confirmation that builds the club's line-up record, the club's
// default line-up and the tactics saved under a name. The screen draws this state and calls these
// routines; nothing here knows about pixels.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/escalacao.h"
#include "match/taticas.h"
#include "match/tecnico_computador.h"
#include "world/tipos.h"

struct Mundo;

inline constexpr std::int32_t num_formacoes_humanas = 10;
inline constexpr std::int32_t formacao_inicial = 4; // "4-4-2"

// Pitch slots of places 1..11 for the formations 1..10 of "Seleção tática automática".
inline constexpr std::array<std::array<std::int32_t, num_lugares_campo>, num_formacoes_humanas + 1>
    formacoes_humanas{{
        {},
        {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8},   // 5-4-1
        {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8},   // 5-3-2
        {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17},  // 4-5-1
        {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8},  // 4-4-2
        {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8},  // 4-4-2 Def.
        {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8},  // 4-4-2 Ofen.
        {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8},  // 4-3-3
        {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8},  // 4-3-3 Def.
        {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}, // 3-5-2
        {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}, // 3-4-3
    }};
inline constexpr std::array<std::string_view, num_formacoes_humanas + 1> nomes_formacoes_humanas{
    "",      "5-4-1",      "5-3-2", "4-5-1", "4-4-2", "4-4-2 Def.", "4-4-2 Ofen.",
    "4-3-3", "4-3-3 Def.", "3-5-2", "3-4-3"};

// The positions of bench places 12..18.
inline constexpr std::array<std::int32_t, num_reservas> banco_humano{
    goleiro, lateral, zagueiro, meio_campo, meio_campo, atacante, atacante};

// Texts of the screen's refusals.
inline constexpr std::string_view msg_selecione_onze =
    "Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.\n"
    "Ou selecionando uma tática  automática.";
inline constexpr std::string_view msg_selecione_titulares = "Selecione pelo menos 11 titulares";

// Selection state of a squad row.
inline constexpr std::int32_t nx_livre = 0;        // available, not placed
inline constexpr std::int32_t nx_campo = 1;        // on a pitch shirt
inline constexpr std::int32_t nx_banco = 2;        // on a bench shirt
inline constexpr std::int32_t nx_indisponivel = 3; // banned or injured
inline constexpr std::int32_t nx_bloqueado = 4;    // contract expired, or just moved between human clubs

// The picture of the condition column.
enum class condicao_jogador { nenhuma, tres_amarelos, suspenso, contundido, estrela };

// One shirt: its pitch slot (1..25 for places 1..11, 0 on the bench) and its player (0 = empty).
struct lugar_ {
    std::int32_t slot = 0;
    std::int32_t jogador = 0;
};

struct linha_elenco_ {
    std::int32_t jogador = 0;
    std::int32_t nxstatus = nx_livre;
    std::int32_t ordem = 0; // order key of position and role
};

// The screen's state for one club.
struct escalacao_humana_ {
    std::int32_t clube = -1;
    std::int32_t tecnico = -1;
    bool selecao = false;                          // a national team: no contracts, no goals column
    std::array<lugar_, num_lugares + 1> lugares{}; // places 1..18; entry 0 unused
    std::vector<linha_elenco_> linhas;             // in the list's order
    // The player the last loaded default line-up or saved tactic had on each place and had to leave
    // out (injured, banned, gone); 0 for none. The screen tells why the place is empty.
    std::array<std::int32_t, num_lugares + 1> ausentes{};
};

// A starter below this energy is marked tired on the pitch (he still plays; below 15 he also loses
// heart when the line-up is confirmed).
inline constexpr std::int32_t energia_cansado = 40;

// 1 pitch (places 1..11), 2 bench (12..18), 0 outside.
constexpr std::int32_t tipo_lugar(std::int32_t lugar) {
    return lugar >= 1 && lugar <= num_lugares_campo            ? 1
           : lugar > num_lugares_campo && lugar <= num_lugares ? 2
                                                               : 0;
}

// Order key of the squad list: goleiro 0, then laterais, zagueiros, meio-campos, atacantes by role.
std::int32_t chave_ordem(std::int32_t posicao, std::int32_t funcao);
// The condition picture of player p today (three yellows, suspension and injury make him unavailable).
condicao_jogador condicao_de(const Mundo& m, std::int32_t p);
// nxstatus of an unplaced player: 0 available, 3 banned or injured, 4 contract expired or just moved.
std::int32_t status_jogador(const Mundo& m, std::int32_t p, bool selecao);
// The hint under the list for player p ("Contrato expirado", "Jogador contundido"...); "" for none.
std::string dica_jogador(const Mundo& m, std::int32_t p, bool selecao);

// The screen's opening state: the club's rows ordered by key, strength and energy; the places of
// formation 4, all empty. A club index outside the array gives an empty state (clube -1).
escalacao_humana_ abre_escalacao_humana(Mundo& m, std::int32_t clube);

// The row of player p, or null.
linha_elenco_* linha_de(escalacao_humana_& e, std::int32_t p);
const linha_elenco_* linha_de(const escalacao_humana_& e, std::int32_t p);
// Place 1..18 that p occupies, 0 when none.
std::int32_t lugar_de(const escalacao_humana_& e, std::int32_t p);

// Sets the pitch slots of places 1..11 from formation f (1..10); false for another f.
bool define_formacao(escalacao_humana_& e, std::int32_t f);

// The first unused candidate who fits `req` on pitch slot `slot` (0 for a bench place), with the
// computer coach's alternative positions and relaxing passes, except that the goalkeeper's slot 1
// takes goalkeepers only. -1 when nobody fits.
std::int32_t melhor_para_lugar(const Mundo& m, candidatos_& c, const requisito_& req, std::int32_t slot);

// "Seleção tática automática": formation f's slots, then the best available player for each pitch and
// bench place; stores the default line-up afterwards. False (nothing changed) for f outside 1..10.
bool selecao_automatica(Mundo& m, escalacao_humana_& e, std::int32_t f);

// A squad row dropped on place `lugar`: the player leaves his old place, the place's previous player
// goes back to the list. False, changing nothing, for a player without a row, a row above nxstatus 2 or
// a place outside 1..18.
bool coloca_jogador(escalacao_humana_& e, std::int32_t p, std::int32_t lugar);
// A shirt dropped on another shirt: the two places swap their players (each keeps its slot).
bool troca_camisas(escalacao_humana_& e, std::int32_t a, std::int32_t b);
// Pitch shirt 2..11 moved to pitch slot 1..25. False for the goalkeeper's or a bench shirt, a slot
// outside 1..25 or a slot another shirt already stands on.
bool move_camisa(escalacao_humana_& e, std::int32_t lugar, std::int32_t slot);

// Letter of what the slot asks for (G, L, Z, M, A).
std::string_view letra_slot(std::int32_t slot);
// The pitch player of `lugar` stands on a slot of another position (a meio-campo on slot 10 or 17 is
// not counted as improvised).
bool improvisado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar);
// "Z improvisado como M", or "" when the place is not improvised.
std::string dica_improvisado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar);

// Places 1..11 all hold a player.
bool titulares_completos(const escalacao_humana_& e);
// The empty pitch places, in place order.
std::vector<std::int32_t> lugares_vazios(const escalacao_humana_& e);
// Why place `lugar` is empty: "Lugar de <name>: Jogador contundido" (the hint of the list, or "saiu do
// clube") when a loaded line-up had to leave someone out of it; "" when it is not empty or held nobody.
std::string motivo_vazio(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar);
// The same reason in a word or two for the shirt's label: "contundido", "suspenso", "sem contrato",
// "só no próximo jogo", "saiu do clube"; "" as above.
std::string motivo_vazio_curto(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar);
// The pitch player of `lugar` plays tired (energy below energia_cansado).
bool cansado(const Mundo& m, const escalacao_humana_& e, std::int32_t lugar);
// Fills the empty places by the automatic selection's rule, keeping the players already placed: each
// empty pitch place takes the best available player for its slot (a player from the bench included,
// whose bench place then counts as empty), then each empty bench place takes the best unplaced player of
// its position. Returns the number of places filled.
std::int32_t completa_escalacao(const Mundo& m, escalacao_humana_& e);
// "d-m-a": pitch places on slots 2..9, 10..17 and 18..25.
std::string texto_formacao(const escalacao_humana_& e);

// "Jogar >>": stores the default line-up when `padrao` is on; with a pitch place empty returns -1 and
// changes nothing else; otherwise builds the club's line-up record (goalkeeper in entry 11, starters'
// flags, low-energy morale, expired-contract energy, bench), recounts `disponiveis` and computes the
// strength. Returns the record's index.
std::int32_t confirma_escalacao(Mundo& m, escalacao_humana_& e, bool padrao);

// The club's players available for competition kind `tipo` (professionals without a ban who are not
// injured).
std::int32_t conta_disponiveis(const Mundo& m, std::int32_t clube, std::int32_t tipo);

// The club's default line-up: store the places (appending the club's entry when missing), or load it,
// first removing from the stored entry for good the players who left the club or are unavailable.
// Loading returns false when the club has no entry.
void salva_escalacao_padrao(Mundo& m, const escalacao_humana_& e);
bool carrega_escalacao_padrao(Mundo& m, escalacao_humana_& e);

// Saved tactics.
enum class resultado_tatica { salva, sem_nome, faltam_titulares };
// "Salvar tática atual": appends {club, coach, slots, players, name cut to 19 characters, formation}.
resultado_tatica salva_tatica(Mundo& m, const escalacao_humana_& e, std::string_view nome_utf8);
// Indices into m.taticas_salvas of the entries of this club and this coach, in list order.
std::vector<std::int32_t> taticas_visiveis(const Mundo& m, std::int32_t clube, std::int32_t tecnico);
// Loads entry `indice` (it must belong to the state's club and coach) with the same removal as the
// default line-up. False, changing nothing, otherwise.
bool carrega_tatica(Mundo& m, escalacao_humana_& e, std::int32_t indice);
// Marks entry `indice` deleted (club and coach -1).
bool exclui_tatica(Mundo& m, std::int32_t indice);

// The club's opponent in today's fixture of the day's kind, else in its next fixture; -1 when none.
std::int32_t adversario_do_dia(const Mundo& m, std::int32_t clube);
