// The match's event log and what a logged event does to the player.
#include "match/disciplina.h"
#include "match/em_campo.h"
#include "match/partida.h"

namespace {

bool jogo_valido(const Mundo& m, std::int32_t jogo) {
    return jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size();
}

} // namespace

std::int32_t registra_evento(Mundo& m, std::int32_t equipe, std::int32_t jogador, std::int32_t jogo,
                             std::int32_t extra, std::int32_t tipo) {
    // Match 0 is the group's filler record, so valid matches start at 1.
    if (!jogo_valido(m, jogo)) return -1;
    const jogo_& j = m.jogos[jogo];
    // A side other than home or away logs the event with club -1.
    const std::int32_t clube = equipe == time_casa || equipe == time_fora ? j.clube[equipe] : -1;
    // A goal by a player whose club is not the logging side is stored as an own goal.
    if (tipo == evento_gol && jogador_existe(m, jogador) && m.jogadores[jogador].time != clube)
        tipo = evento_gol_contra;
    // The returned index is the main event's, even when a substitution is appended after it.
    const auto indice = static_cast<std::int32_t>(m.eventos_do_dia.size());
    m.eventos_do_dia.push_back({tipo, clube, jogador, extra, j.passo, jogo});

    // The player's share: cards and injuries cost him now.
    if (tipo == evento_cartao) {
        consequencias_cartao(m, jogador, extra);
    } else if (tipo == evento_lesao) {
        consequencias_lesao(m, jogador);
        // A positive extra on an injury adds a substitution event with the same step and match.
        if (extra > 0)
            m.eventos_do_dia.push_back({evento_substituicao_lesao, clube, jogador, extra, j.passo, jogo});
    }
    return indice;
}
