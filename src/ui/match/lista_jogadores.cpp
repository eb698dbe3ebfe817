/*
 * Builds and fills the read-only player grids of the match dialogs. cria_lista_jogadores turns
 * each requested coluna_jogador into a grid column through coluna_de and makes the name column
 * stretch; preenche_lista_jogadores then builds one row per player index, each cell from
 * celula_de, and replaces all the model's rows in one call. letra_em_campo and
 * indice_escalacao_clube find the line-up and pitch slot behind the slot-letter column.
 */
#include "match/lista_jogadores.h"

#include "match/escalacao.h"
#include "match/jogo.h"
#include "match/tema_partida.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHeaderView>

namespace {

// Both letter kinds share the key "posicao" and the header "P", so a list asking for both would
// get two columns under the same key.
coluna_grade coluna_de(coluna_jogador c) {
    const Qt::Alignment centro = Qt::AlignCenter;
    switch (c) {
    case coluna_jogador::letra_slot:
    case coluna_jogador::letra_posicao:
        return {QStringLiteral("posicao"), QStringLiteral("P"), false, false, {}, centro, 28};
    case coluna_jogador::jogador:
        return {QStringLiteral("nxnome"),
                QStringLiteral("Jogador"),
                false,
                false,
                {},
                Qt::AlignLeft | Qt::AlignVCenter,
                0};
    case coluna_jogador::forca:
        return {QStringLiteral("nxforca"), QStringLiteral("F"), false, false, {}, centro, 34};
    case coluna_jogador::energia:
        return {QStringLiteral("energia"), QStringLiteral("Energia"), false, false, {}, centro, 64};
    case coluna_jogador::caracteristicas:
        return {QStringLiteral("car"), QStringLiteral("Característ."), false, false, {}, centro, 88};
    }
    // Reached only for a value outside the enum; a default column is returned.
    return {};
}

celula_grade celula_de(coluna_jogador c, const opcoes_lista& o, const Mundo& m, std::int32_t p) {
    celula_grade r;
    // An index of 0 or below, or outside m.jogadores, gives an empty cell in every column, so the
    // row still keeps its place in the list.
    if (p <= 0 || !indice_valido(m.jogadores, p)) return r;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    switch (c) {
    case coluna_jogador::letra_slot:
        // Uses o.escalacao; with -1 or another invalid line-up, letra_em_campo falls back to the
        // position letter.
        r.texto = letra_em_campo(m, o.escalacao, p);
        break;
    case coluna_jogador::letra_posicao:
        r.texto = texto_qt(letra_posicao(j.posicao));
        break;
    case coluna_jogador::jogador:
        r.texto = texto_qt(j.nome.utf8());
        // The star needs both the list's option and the player's own flag.
        if (o.estrela && j.estrela) {
            r.icone = icone_estrela(14);
            r.dica = QStringLiteral("Estrela");
        }
        break;
    case coluna_jogador::forca:
        r.texto = QString::number(j.forca);
        break;
    case coluna_jogador::energia:
        // An energy of 87 shows as "87%".
        r.texto = QString::number(j.energia) + QStringLiteral("%");
        break;
    case coluna_jogador::caracteristicas:
        // The cell shows the two abbreviations, e.g. "A/B", and the tooltip the two full names in
        // the same order.
        r.texto = texto_qt(abrev_habilidade(j.habilidade1)) + QStringLiteral("/") +
                  texto_qt(abrev_habilidade(j.habilidade2));
        r.dica = texto_qt(nome_habilidade(j.habilidade1)) + QStringLiteral("/") +
                 texto_qt(nome_habilidade(j.habilidade2));
        break;
    }
    return r;
}

} // namespace

grade_ordenavel* cria_lista_jogadores(const opcoes_lista& opcoes, QWidget* pai) {
    std::vector<coluna_grade> colunas;
    for (coluna_jogador c : opcoes.colunas)
        colunas.push_back(coluna_de(c));
    auto* lista = new grade_ordenavel(std::move(colunas), pai);
    // Sorting stays off so row r always matches element r of the vector given to
    // preenche_lista_jogadores, which the dialogs use to map selections back.
    lista->setSortingEnabled(false);
    lista->setAlternatingRowColors(true);
    lista->setIconSize(QSize(14, 14));
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The name takes the room left by the short columns.
    lista->horizontalHeader()->setStretchLastSection(false);
    // Every "jogador" column found is set to stretch; the other columns keep their own widths.
    for (std::size_t i = 0; i < opcoes.colunas.size(); ++i)
        if (opcoes.colunas[i] == coluna_jogador::jogador)
            lista->horizontalHeader()->setSectionResizeMode(static_cast<int>(i), QHeaderView::Stretch);
    return lista;
}

void preenche_lista_jogadores(grade_ordenavel& lista, const opcoes_lista& opcoes, const Mundo& m,
                              const std::vector<std::int32_t>& jogadores) {
    std::vector<std::vector<celula_grade>> linhas;
    linhas.reserve(jogadores.size());
    for (std::int32_t p : jogadores) {
        std::vector<celula_grade> linha;
        for (coluna_jogador c : opcoes.colunas)
            linha.push_back(celula_de(c, opcoes, m, p));
        linhas.push_back(std::move(linha));
    }
    // All rows are built first and handed over together, replacing whatever the list showed
    // before.
    lista.modelo()->define_linhas(std::move(linhas));
}

QString letra_em_campo(const Mundo& m, std::int32_t escalacao, std::int32_t jogador) {
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return {};
    if (indice_valido(m.escalacoes, escalacao)) {
        const escalacao_& e = m.escalacoes[static_cast<std::size_t>(escalacao)];
        // Starters are read from index 1 to num_titulares; index 0 is not looked at.
        for (std::int32_t i = 1; i <= num_titulares; ++i) {
            if (e.titulares[static_cast<std::size_t>(i)] != jogador) continue;
            const std::int32_t s = e.posicao_campo[static_cast<std::size_t>(i)];
            // A starter on an invalid slot breaks out and gets his position letter, like a player
            // who is not starting.
            if (slot_valido(s))
                return texto_qt(letra_posicao(slot_posicao[static_cast<std::size_t>(s)].posicao));
            break;
        }
    }
    return texto_qt(letra_posicao(m.jogadores[static_cast<std::size_t>(jogador)].posicao));
}

std::int32_t indice_escalacao_clube(const Mundo& m, std::int32_t jogo, std::int32_t equipe,
                                    std::int32_t clube) {
    // The match record is used only when jogo is at least 1 and valid, equipe is 1 or 2, and that
    // side really is clube; otherwise the club's own line-up entry is tried.
    if (jogo >= 1 && indice_valido(m.jogos, jogo) && (equipe == 1 || equipe == 2)) {
        const jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
        const std::int32_t e = j.escalacao[static_cast<std::size_t>(equipe)];
        if (j.clube[static_cast<std::size_t>(equipe)] == clube && indice_valido(m.escalacoes, e)) return e;
    }
    // -1 when the club index or its line-up index is outside the day's lists.
    if (!indice_valido(m.times, clube)) return -1;
    const std::int32_t e = m.times[static_cast<std::size_t>(clube)].escalacao;
    return indice_valido(m.escalacoes, e) ? e : -1;
}
